#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

// The preferences as settings.crs holds them: one record of 112 bytes, integers little-endian,
// the text in Windows-1252.
//
//   offset  width  field
//        0      2  WindowLeft           signed, twips
//        2      2  WindowTop            signed, twips
//        4      8  RememberPosition, SaveWorkOnExit, MinimizeAfterCopy, ShowCopyMenu,
//                  StartupMini, StartupClassic, HideTagInAdvanced, GraphicalBackground: one byte each
//       12    100  RootDirectory        cut to 100 bytes or padded with spaces
//
// The eight preferences are 0 (off) or 1 (on). A file may hold other bytes: any byte but 0 counts
// as on and reads as 1, and a record is always written with 0 and 1.
struct SettingsRecord
{
    static constexpr qsizetype Size = 112;
    static constexpr qsizetype RootDirectoryWidth = 100;

    int16_t windowLeft = 0;
    int16_t windowTop = 0;
    uint8_t rememberPosition = 0;
    uint8_t saveWorkOnExit = 0;
    uint8_t minimizeAfterCopy = 0;
    uint8_t showCopyMenu = 0;
    uint8_t startupMini = 0;
    uint8_t startupClassic = 0;
    uint8_t hideTagInAdvanced = 0;
    uint8_t graphicalBackground = 0;
    // Any length here; the file keeps its first 100 characters.
    QString rootDirectory;

    // Takes a window position in twips; one beyond the signed 16-bit range is stored as the
    // nearest value the record can hold.
    void setWindowPosition(int left, int top);

    // Exactly Size bytes.
    QByteArray encode() const;
    // Only the first Size bytes count; bytes missing at the end read as 0 and an empty root.
    static SettingsRecord decode(QByteArrayView bytes);

    bool operator==(const SettingsRecord &) const = default;
};

// What reading settings.crs gives: the record, or on failure a message for the user (the record
// is then all zero).
struct SettingsReadResult
{
    SettingsRecord record;
    QString error;
};

// Reads the record at path. A missing file gives the all-zero record and is created empty (when
// it cannot be created, the record is the same and no error is reported: nothing is lost, and
// the next save tells whether the place can be written).
SettingsReadResult readSettingsFile(const QString &path);

// Replaces the file at path by the record, atomically: on failure the old file stays whole and
// the result is a message for the user; empty on success.
QString writeSettingsFile(const QString &path, const SettingsRecord &record);
