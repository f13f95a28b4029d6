#pragma once

#include <QString>
#include <cstdint>

// Hands a web address or a mail address to the desktop, which opens it with the user's default
// browser or mail program. Only http, https and mailto addresses are handed on: the program opens
// its own addresses, never a file or a command.
class CShell
{
public:
    // Kept for the callers that set them; the desktop has no use for them when it opens an address.
    int16_t WindowState = 0; // show command
    QString Parameters;
    QString WorkingDirectory;

    void setWindowState(int32_t state) { WindowState = int16_t(state); }

    // Results of Execute, after the shell's convention: above 32 is success.
    static constexpr int32_t Opened = 33;
    static constexpr int32_t NotOpened = 0;    // the desktop has no program for it
    static constexpr int32_t NotAnAddress = 2; // not a web or mail address: nothing is opened

    int32_t Execute(const QString &target);
};
