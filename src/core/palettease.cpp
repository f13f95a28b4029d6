/*
 * Reads and writes Adobe Swatch Exchange palettes held in memory. readAsePalette checks the
 * signature and version, then walks as many blocks as the header counts with one Cursor, taking
 * each block as a view of its stated length. Colour blocks go to readColor, and group starts only
 * give the palette name. Every inner reader gets such a sub-view, so a bad length inside a block
 * cannot read past that block. writeAsePalette emits one RGB colour block per entry.
 */
#include "palettease.h"

#include <QtEndian>

#include <QCoreApplication>
#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PaletteFile)
};

constexpr quint16 ColorBlock = 0x0001;
constexpr quint16 GroupStart = 0xC001;
// The header is 12 bytes: the four signature bytes, two uint16 version fields and the uint32 block
// count. A block header is a uint16 type and a uint32 length, 6 bytes.
constexpr qsizetype HeaderSize = 12;
constexpr qsizetype BlockHeaderSize = 6;

// Big-endian fields in order; each read checks that the field is all there first (has).
struct Cursor
{
    QByteArrayView bytes;
    qsizetype pos = 0;

    // Written as count <= size - pos rather than pos + count <= size, so a huge count taken from
    // the file cannot overflow the sum.
    bool has(qsizetype count) const { return count <= bytes.size() - pos; }
    quint16 u16() { return qFromBigEndian<quint16>(bytes.data() + std::exchange(pos, pos + 2)); }
    quint32 u32() { return qFromBigEndian<quint32>(bytes.data() + std::exchange(pos, pos + 4)); }
    float f32() { return std::bit_cast<float>(u32()); }
    QByteArrayView take(qsizetype count) { return bytes.sliced(std::exchange(pos, pos + count), count); }
};

// A name field: the length in UTF-16 units with the closing NUL, then the units. The name ends
// at the first NUL. Nothing when the field runs past the block.
std::optional<QString> readName(Cursor &block)
{
    if (!block.has(2))
        return std::nullopt;
    // units counts the closing NUL, so a well-formed three-character name gives 4. All units are
    // checked present before any is read.
    const qsizetype units = block.u16();
    if (!block.has(2 * units))
        return std::nullopt;
    QString name;
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t unit = block.u16();
        if (unit == 0) {
            // Skips the units after the NUL so the cursor lands after the whole field, where
            // readColor expects the model. For example, units 5 with the NUL at i 2 skips 2 more
            // units, 4 bytes.
            block.pos += 2 * (units - 1 - i);
            break;
        }
        name.append(QChar(unit));
    }
    return name;
}

// A value 0 to 1 as a channel 0 to 255: round(value × 255) to nearest, clamped to the range.
int channel(float value)
{
    // For example, 0.5 × 255 = 127.5 rounds away from zero to 128, while -0.2 clamps to 0 and 1.3
    // to 255.
    return int(std::lround(std::clamp(double(value), 0.0, 1.0) * 255.0));
}

// Reads the colour block's data into read. Empty on success, else what is wrong.
QString readColor(QByteArrayView data, PaletteRead &read)
{
    Cursor block{data};
    const std::optional<QString> name = readName(block);
    if (!name)
        return Text::tr("the name runs past the end of its block");
    if (!block.has(4))
        return Text::tr("the colour model is missing");
    const QByteArrayView model = block.take(4);
    int values = 0;
    if (model == "RGB ")
        values = 3;
    else if (model == "Gray" || model == "GRAY")
        values = 1;
    else if (model == "CMYK")
        values = 4;
    else if (model == "LAB ")
        values = 3;
    else
        return Text::tr("unknown colour model \"%1\"").arg(QString::fromLatin1(model));
    if (!block.has(4 * values + 2))
        return Text::tr("the colour's values run past the end of its block");
    float v[4] = {};
    for (int i = 0; i < values; ++i) {
        v[i] = block.f32();
        if (!std::isfinite(v[i]))
            return Text::tr("a colour value is not a number");
    }
    // The colour kind (global, spot, normal) follows; every kind reads alike.
    if (model == "RGB ")
        read.colors.append({*name, Rgb{channel(v[0]), channel(v[1]), channel(v[2])}});
    else if (values == 1)
        read.colors.append({*name, Rgb{channel(v[0]), channel(v[0]), channel(v[0])}});
    else
        ++read.skipped;
    return {};
}

void putU16(QByteArray &out, quint16 value)
{
    const quint16 big = qToBigEndian(value);
    out.append(reinterpret_cast<const char *>(&big), 2);
}

void putU32(QByteArray &out, quint32 value)
{
    const quint32 big = qToBigEndian(value);
    out.append(reinterpret_cast<const char *>(&big), 4);
}

} // namespace

PaletteRead readAsePalette(QByteArrayView bytes)
{
    const auto fail = [](const QString &message) { return PaletteRead::failure(PaletteFormat::Ase, message); };
    if (!bytes.startsWith("ASEF"))
        return fail(Text::tr("not an Adobe Swatch Exchange file"));
    Cursor file{bytes, 4};
    if (!file.has(HeaderSize - 4))
        return fail(Text::tr("the file ends inside its header"));
    const quint16 major = file.u16();
    const quint16 minor = file.u16();
    if (major != 1)
        return fail(Text::tr("version %1.%2 is not one this program reads").arg(major).arg(minor));
    const quint32 blocks = file.u32();

    PaletteRead read;
    read.format = PaletteFormat::Ase;
    bool named = false;
    // number starts at 1 so that messages name blocks as a user counts them. A block count of 0
    // gives an empty, successful read.
    for (quint32 number = 1; number <= blocks; ++number) {
        const QString place = Text::tr("block %1: ").arg(number);
        if (!file.has(BlockHeaderSize))
            return fail(place + Text::tr("the file ends inside the block's header"));
        const quint16 type = file.u16();
        const quint32 length = file.u32();
        if (!file.has(length))
            return fail(place + Text::tr("its length of %1 bytes runs past the end of the file").arg(length));
        const QByteArrayView data = file.take(length);
        if (type == ColorBlock) {
            const QString error = readColor(data, read);
            if (!error.isEmpty())
                return fail(place + error);
        } else if (type == GroupStart) {
            Cursor group{data};
            const std::optional<QString> name = readName(group);
            if (!name)
                return fail(place + Text::tr("the name runs past the end of its block"));
            // Only the first group start names the palette. Later groups are read for validity
            // only, and group ends and other types need nothing beyond being taken by their
            // length.
            if (!named)
                read.paletteName = *name;
            named = true;
        }
    }
    return read;
}

QByteArray writeAsePalette(const QList<NamedColor> &colors)
{
    QByteArray out("ASEF");
    putU16(out, 1);
    putU16(out, 0);
    putU32(out, quint32(colors.size()));
    for (const NamedColor &entry : colors) {
        const QString name = entry.name.left(0xFFFE); // the length field counts the NUL as well
        putU16(out, ColorBlock);
        // Block length is the name length field 2, the units with NUL 2 × (size + 1), the model 4,
        // three floats 12 and the kind 2. For example, a four-character name gives 2 + 10 + 4 + 12
        // + 2 = 30.
        putU32(out, quint32(2 + 2 * (name.size() + 1) + 4 + 3 * 4 + 2));
        putU16(out, quint16(name.size() + 1));
        for (QChar unit : name)
            putU16(out, unit.unicode());
        putU16(out, 0);
        out.append("RGB ");
        for (int value : {entry.color.red, entry.color.green, entry.color.blue})
            putU32(out, std::bit_cast<quint32>(float(value / 255.0)));
        putU16(out, 2);
    }
    return out;
}
