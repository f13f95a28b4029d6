#include "presetrecords.h"

#include "core/codepage.h"
#include "core/colorvalue.h"

#include <algorithm>

namespace {

// The field at offset of a record, exactly width bytes (spaces where the record is short).
QByteArray field(QByteArrayView record, qsizetype offset, qsizetype width)
{
    const qsizetype held = qBound<qsizetype>(0, record.size() - offset, width);
    QByteArray bytes(width, ' ');
    std::copy_n(record.data() + offset, held, bytes.data());
    return bytes;
}

} // namespace

QString ColorPreset::name() const
{
    return CodePage::fieldText(Name);
}

void ColorPreset::setName(const QString &text)
{
    Name = CodePage::fixedField(text, NameWidth);
}

QString ColorPreset::color() const
{
    return ColorFieldText(Color);
}

void ColorPreset::setColor(const QString &hex)
{
    Color = ColorField(hex);
}

QByteArray ColorPreset::encode() const
{
    return Name + Color;
}

ColorPreset ColorPreset::decode(QByteArrayView record)
{
    ColorPreset preset;
    preset.Name = field(record, 0, NameWidth);
    preset.Color = field(record, NameWidth, ColorWidth);
    return preset;
}

QString SchemePreset::name() const
{
    return CodePage::fieldText(Name);
}

void SchemePreset::setName(const QString &text)
{
    Name = CodePage::fixedField(text, NameWidth);
}

QByteArray SchemePreset::encode() const
{
    return Name + BG + Text + Link + Vlink + Alink;
}

SchemePreset SchemePreset::decode(QByteArrayView record)
{
    SchemePreset preset;
    preset.Name = field(record, 0, NameWidth);
    QByteArray *const colors[] = {&preset.BG, &preset.Text, &preset.Link, &preset.Vlink, &preset.Alink};
    qsizetype offset = NameWidth;
    for (QByteArray *color : colors) {
        *color = field(record, offset, ColorWidth);
        offset += ColorWidth;
    }
    return preset;
}

QString ColorFieldText(QByteArrayView field)
{
    return CodePage::toUnicode(field);
}

QByteArray ColorField(const QString &hex)
{
    return CodePage::fixedField(hex, ColorPreset::ColorWidth);
}

Rgb FieldColor(QByteArrayView field)
{
    int16_t red, green, blue;
    HexToRGB(ColorFieldText(field), red, green, blue);
    return {red, green, blue};
}

QString PresetMenuCaption(int place, const QString &name)
{
    // A menu takes "&" as the mark of its access key; the name keeps its own.
    QString shown = name;
    shown.replace(u'&', QStringLiteral("&&"));
    return QString::number(100 + place).right(2) + QStringLiteral(" - ") + shown;
}
