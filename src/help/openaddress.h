#pragma once

#include <QString>

// How handing an address to the desktop went.
enum class AddressOpening {
    Opened,
    NotOpened,    // the desktop has no program for it
    NotAnAddress, // not a web or mail address: nothing is opened
};

// Hands a web address or a mail address to the desktop, which opens it with the user's default
// browser or mail program. Only http, https and mailto addresses are handed on: the program opens
// its own addresses, never a file or a command.
AddressOpening openAddress(const QString &target);
