#pragma once

#include <functional>

// Ending the program from anywhere, with the status the process exits with. The request is kept:
// a window that asks for the end while it is being created (before the event loop runs) cannot
// end the loop, so main() asks programEndRequested() before it enters the loop.
void endProgram(int status);
bool programEndRequested();
int programExitStatus();

// What endProgram does after it has noted the request; by default it stops the event loop
// (QCoreApplication::exit). Tests put a handler of their own in its place, since a stopped loop
// would end every modal dialog that follows, and forget the request with resetProgramEnd(). An
// empty function brings the default back.
void setProgramEndHandler(std::function<void(int status)> handler);
void resetProgramEnd();
