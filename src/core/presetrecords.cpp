/*
 * Converts preset records between fixed-width byte fields and text. Setters encode through the
 * code page into fields of exact width and getters decode them; decode() cuts a record into fields
 * by offset and encode() joins them in the same order, so a whole record read and written again is
 * unchanged.
 */
#include "presetrecords.h"

#include "core/codepage.h"
#include "core/colorvalue.h"

#include <algorithm>

namespace {

// The field at offset of a record, exactly width bytes (spaces where the record is short).
QByteArray field(QByteArrayView record, qsizetype offset, qsizetype width)
{
    // Clamped to 0..width: a record ending before offset copies nothing, a longer one only width
    // bytes. A 23-byte colour record gives a colour field of 3 bytes and 3 spaces.
    const qsizetype held = qBound<qsizetype>(0, record.size() - offset, width);
    QByteArray bytes(width, ' ');
    std::copy_n(record.data() + offset, held, bytes.data());
    return bytes;
}

} // namespace

QString ColorPreset::name() const
{
    return CodePage::fieldText(nameBytes);
}

void ColorPreset::setName(const QString &text)
{
    nameBytes = CodePage::fixedField(text, NameWidth);
}

QString ColorPreset::color() const
{
    return colorFieldText(colorBytes);
}

void ColorPreset::setColor(const QString &hex)
{
    colorBytes = colorField(hex);
}

QByteArray ColorPreset::encode() const
{
    return nameBytes + colorBytes;
}

ColorPreset ColorPreset::decode(QByteArrayView record)
{
    ColorPreset preset;
    preset.nameBytes = field(record, 0, NameWidth);
    preset.colorBytes = field(record, NameWidth, ColorWidth);
    return preset;
}

QString SchemePreset::name() const
{
    return CodePage::fieldText(nameBytes);
}

void SchemePreset::setName(const QString &text)
{
    nameBytes = CodePage::fixedField(text, NameWidth);
}

QByteArray SchemePreset::encode() const
{
    // The file's order, name then bg, text, link, vlink, alink, matching the offsets decode()
    // steps through.
    return nameBytes + bg + text + link + vlink + alink;
}

SchemePreset SchemePreset::decode(QByteArrayView record)
{
    SchemePreset preset;
    preset.nameBytes = field(record, 0, NameWidth);
    QByteArray *const colors[] = {&preset.bg, &preset.text, &preset.link, &preset.vlink, &preset.alink};
    qsizetype offset = NameWidth;
    for (QByteArray *color : colors) {
        *color = field(record, offset, ColorWidth);
        offset += ColorWidth;
    }
    return preset;
}

QString colorFieldText(QByteArrayView field)
{
    return CodePage::toUnicode(field);
}

QByteArray colorField(const QString &hex)
{
    return CodePage::fixedField(hex, ColorPreset::ColorWidth);
}

Rgb fieldColor(QByteArrayView field)
{
    int16_t red, green, blue;
    hexToRgb(colorFieldText(field), red, green, blue);
    return {red, green, blue};
}

QString presetMenuCaption(int place, const QString &name)
{
    // A menu takes "&" as the mark of its access key; the name keeps its own.
    QString shown = name;
    shown.replace(u'&', QStringLiteral("&&"));
    // 100 + place keeps the last two digits: place 7 gives "107", shown as "07"; place 123 gives
    // "223", shown as "23".
    return QString::number(100 + place).right(2) + QStringLiteral(" - ") + shown;
}
