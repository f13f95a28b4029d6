#include "programend.h"

#include <QCoreApplication>

namespace {

bool g_requested = false;
int g_status = 0;
std::function<void(int)> g_handler;

} // namespace

void EndProgram(int status)
{
    g_requested = true;
    g_status = status;
    if (g_handler)
        g_handler(status);
    else
        QCoreApplication::exit(status);
}

bool ProgramEndRequested()
{
    return g_requested;
}

int ProgramExitStatus()
{
    return g_status;
}

void SetProgramEndHandler(std::function<void(int)> handler)
{
    g_handler = std::move(handler);
}

void ResetProgramEnd()
{
    g_requested = false;
    g_status = 0;
}
