#pragma once

#include "core/hoverstyle.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

// The default setting, as config.crs holds it: twelve items on four lines of text.
//   1: the text's bold (#TRUE# or #FALSE#)
//   2: the hover's bold, underline (0 or 1; any other number reads as 1), its background style
//      (1 opaque, 0 transparent) and background colour (a signed 32-bit colour number, red in the
//      low byte; a number with the high bit set names a system colour, 0x80000005 the window
//      background)
//   3: the colours of BG, Text, Link, Vlink, Alink and Hover, six hexadecimal digits each
//   4: the background picture's full path, empty for none
struct DefaultSetting
{
    bool textBold = false;
    HoverStyle hover{false, false, false, std::nullopt};
    // As written in the file; readers take them as ColorValue::setHtmlColor does.
    std::array<QString, 6> colors = {QStringLiteral("FFFFFF"), QStringLiteral("000000"), QStringLiteral("0000FF"),
                                     QStringLiteral("800080"), QStringLiteral("FF0000"), QStringLiteral("FF0000")};
    QString picture;

    bool operator==(const DefaultSetting &) const = default;
};

constexpr int DefaultSettingItems = 12;

// Why config.crs could not be read whole, each the number earlier versions showed the user for it.
enum class ConfigError {
    None = 0,
    FileNotFound = 53,          // there is no config.crs
    FileAccess = 75,            // it cannot be opened
    InputPastEnd = 62,          // it ends too soon
    TypeMismatch = 13,          // an item of the wrong kind
    Overflow = 6,               // a number out of range
    InvalidPropertyValue = 380, // a background style other than 0 or 1
    InvalidPicture = 481,       // the background picture it names cannot be read
};
constexpr int configErrorNumber(ConfigError error)
{
    return int(error);
}

// What reading config.crs came to: the number of items read (0 to 12) and, when it stopped early,
// the error and a description for the user (empty when all twelve were read).
struct DefaultSettingRead
{
    int items = 0;
    ConfigError error = ConfigError::None;
    QString description;
};

// Reads the items of the file over setting, one after the other, and stops at the first one
// that is missing or of the wrong kind: the items read before it are kept, the others keep the
// values setting had. Items after the twelfth are ignored. Any system colour reads as the window
// colour, a number above 0xFFFFFF as white.
DefaultSettingRead readDefaultSetting(QByteArrayView bytes, DefaultSetting &setting);

// True when config.crs can keep the picture path as it is. The file holds Windows-1252 text in
// double quotes, one item a line: a path with a double quote, a line end or a character outside
// that code page would read back as another path.
bool defaultSettingCanHoldPicture(const QString &path);

// The file's bytes for a setting; a colour is written as its last six characters, the window colour
// as 0x80000005.
QByteArray writeDefaultSetting(const DefaultSetting &setting);
