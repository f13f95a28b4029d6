/*
 * Maps SettingsRecord to and from its fixed byte layout and reads or writes the preferences file,
 * giving translated messages on failure. encode and decode share the offsets below for the two
 * positions, the eight flag bytes in one fixed order, and the root field. readSettingsFile and
 * writeSettingsFile wrap them with file handling.
 */
#include "settingsrecord.h"

#include "core/codepage.h"
#include "core/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <limits>

namespace {

// Gives tr() for this file's messages under the translation context SettingsRecord.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SettingsRecord)
};

constexpr qsizetype FlagsOffset = 4;
constexpr qsizetype RootOffset = 12;

// Clamps to the int16_t range instead of wrapping: 40000 becomes 32767 and -40000 becomes -32768.
int16_t toInt16(int value)
{
    return int16_t(std::clamp<int>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// Any nonzero byte becomes 1; 0xFF reads as 1.
uint8_t flag(uint8_t value)
{
    return value != 0 ? 1 : 0;
}

} // namespace

void SettingsRecord::setWindowPosition(int left, int top)
{
    windowLeft = toInt16(left);
    windowTop = toInt16(top);
}

QByteArray SettingsRecord::encode() const
{
    QByteArray bytes(Size, '\0');
    qToLittleEndian<int16_t>(windowLeft, bytes.data());
    qToLittleEndian<int16_t>(windowTop, bytes.data() + 2);
    // This order must match the one in decode, since it fixes each flag's byte at offsets 4 to 11.
    const uint8_t flags[] = {rememberPosition, saveWorkOnExit, minimizeAfterCopy, showCopyMenu,
                             startupMini,      startupClassic, hideTagInAdvanced, graphicalBackground};
    for (qsizetype i = 0; i < qsizetype(std::size(flags)); ++i)
        bytes[FlagsOffset + i] = char(flag(flags[i]));
    bytes.replace(RootOffset, RootDirectoryWidth, CodePage::fixedField(rootDirectory, RootDirectoryWidth));
    return bytes;
}

SettingsRecord SettingsRecord::decode(QByteArrayView bytes)
{
    bytes = bytes.first(std::min(bytes.size(), Size));
    // Zero-filled copy of up to the first 12 bytes, so a short input still yields numbers; from 3
    // bytes, windowTop takes byte 2 with a zero high byte.
    std::array<char, RootOffset> numbers{}; // bytes missing at the end stay 0
    std::copy_n(bytes.data(), std::min(bytes.size(), RootOffset), numbers.data());

    SettingsRecord record;
    record.windowLeft = qFromLittleEndian<int16_t>(numbers.data());
    record.windowTop = qFromLittleEndian<int16_t>(numbers.data() + 2);
    uint8_t *const flags[] = {&record.rememberPosition,  &record.saveWorkOnExit,     &record.minimizeAfterCopy,
                              &record.showCopyMenu,      &record.startupMini,        &record.startupClassic,
                              &record.hideTagInAdvanced, &record.graphicalBackground};
    for (qsizetype i = 0; i < qsizetype(std::size(flags)); ++i)
        *flags[i] = flag(uint8_t(numbers[FlagsOffset + i]));
    // The root is read only when bytes remain past offset 12; otherwise it stays empty.
    if (bytes.size() > RootOffset)
        record.rootDirectory = CodePage::fieldText(bytes.sliced(RootOffset));
    return record;
}

SettingsReadResult readSettingsFile(const QString &path)
{
    QFile file(path);
    if (!file.exists()) {
        // A missing file is created empty, as the first start leaves it.
        static_cast<void>(file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        return {};
    }
    // A named pipe would block the open.
    if (!QFileInfo(path).isFile())
        return {{}, Text::tr("The preferences could not be read from \"%1\": It is not a regular file.").arg(path)};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, Text::tr("The preferences could not be read from \"%1\": %2").arg(path, file.errorString())};
    // Reads at most Size bytes; a shorter file is decoded with zeros for what is missing.
    const QByteArray bytes = file.read(SettingsRecord::Size);
    if (file.error() != QFileDevice::NoError)
        return {{}, Text::tr("The preferences could not be read from \"%1\": %2").arg(path, file.errorString())};
    return {SettingsRecord::decode(bytes), {}};
}

QString writeSettingsFile(const QString &path, const SettingsRecord &record)
{
    // replaceFile gives an empty reason on success, which is passed on as the empty result.
    const QString reason = replaceFile(path, record.encode());
    if (reason.isEmpty())
        return {};
    return Text::tr("The preferences could not be saved to \"%1\": %2").arg(path, reason);
}
