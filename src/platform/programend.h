#pragma once

#include <functional>

// Ending the program from anywhere, with the status the process exits with. The request is kept:
// a window that asks for the end while it is being created (before the event loop runs) cannot
// end the loop, so main() asks ProgramEndRequested() before it enters the loop.
void EndProgram(int status);
bool ProgramEndRequested();
int ProgramExitStatus();

// What EndProgram does after it has noted the request; by default it stops the event loop
// (QCoreApplication::exit). Tests put a handler of their own in its place, since a stopped loop
// would end every modal dialog that follows, and forget the request with ResetProgramEnd(). An
// empty function brings the default back.
void SetProgramEndHandler(std::function<void(int status)> handler);
void ResetProgramEnd();
