/*
 * Keeps the end request in file-level state: endProgram records the flag and status first, then
 * calls the handler if one is set, otherwise QCoreApplication::exit.
 */
#include "programend.h"

#include <QCoreApplication>

namespace {

bool g_requested = false;
int g_status = 0;
std::function<void(int)> g_handler;

} // namespace

void endProgram(int status)
{
    g_requested = true;
    g_status = status;
    if (g_handler)
        g_handler(status);
    else
        QCoreApplication::exit(status);
}

bool programEndRequested()
{
    return g_requested;
}

int programExitStatus()
{
    return g_status;
}

void setProgramEndHandler(std::function<void(int)> handler)
{
    g_handler = std::move(handler);
}

void resetProgramEnd()
{
    // Clears the request so that a later test starts with no end pending.
    g_requested = false;
    g_status = 0;
}
