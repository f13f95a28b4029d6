/*
 * Reads and writes the twelve items of the default setting through TextItems, one item after
 * another in file order. readDefaultSetting fills the caller's setting as it goes and returns at
 * the first missing or ill-typed item, so the setting can end up partly updated.
 * writeDefaultSetting puts out the same items on four lines. The helpers in the anonymous
 * namespace turn the hover background between its stored colour number and an optional Rgb, with
 * nullopt standing for the window colour.
 */
#include "configfile.h"
#include "core/codepage.h"

#include "core/textitems.h"

#include <QCoreApplication>
#include <limits>

namespace {

// Gives the free functions here tr() with the ConfigFile translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ConfigFile)
};

QString itemPlace(int index, const TextItems::Item &item)
{
    // The item's text is cut to forty characters to keep a long item from swamping the message.
    return Text::tr("item %1 on line %2, \"%3\",").arg(index).arg(item.line).arg(item.text.left(40));
}

// The hover background's colour number: red + 256 * green + 65536 * blue, or with the high bit set
// a system colour, of which the hover only ever starts on the window background.
constexpr int32_t WindowColorNumber = int32_t(0x80000005u);

std::optional<Rgb> hoverBackground(int32_t number)
{
    // Every negative number, that is any with the high bit set, reads as the window colour, not
    // only 0x80000005.
    if (number < 0)
        return std::nullopt;
    if (number > 0xFFFFFF)
        return Rgb{255, 255, 255};
    // Red is the low byte: 0x0080FF gives red 255, green 128 and blue 0.
    return Rgb{number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF};
}

int32_t colorNumber(const std::optional<Rgb> &color)
{
    // nullopt is written as 0x80000005, and that number reads back as nullopt.
    return color ? color->red + 256 * color->green + 65536 * color->blue : WindowColorNumber;
}

} // namespace

DefaultSettingRead readDefaultSetting(QByteArrayView bytes, DefaultSetting &setting)
{
    DefaultSettingRead result;
    TextItems::Reader reader(bytes);
    // fail records the error on result and returns a copy of it. Each early return therefore
    // carries the count of items stored before the failing one.
    auto fail = [&result](ConfigError error, const QString &description) {
        result.error = error;
        result.description = description;
        return result;
    };

    // Only twelve items are asked for, so anything after the twelfth is never read.
    for (int index = 1; index <= DefaultSettingItems; ++index) {
        const std::optional<TextItems::Item> item = reader.next();
        if (!item) {
            return fail(ConfigError::InputPastEnd,
                        Text::tr("Input past end of file: the file ends after %1 of its %2 items.")
                            .arg(index - 1)
                            .arg(DefaultSettingItems));
        }
        if (index == 1) {
            const std::optional<bool> bold = TextItems::toBool(*item);
            if (!bold)
                return fail(ConfigError::TypeMismatch,
                            Text::tr("Type mismatch: %1 is not #TRUE# or #FALSE#.").arg(itemPlace(index, *item)));
            setting.textBold = *bold;
        } else if (index <= 5) {
            // The item is read as 64-bit first, so a number that fits 64 bits but not 32 is
            // reported as Overflow and not as TypeMismatch.
            const std::optional<int64_t> number =
                TextItems::toNumber(*item, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
            if (!number) {
                return fail(ConfigError::TypeMismatch,
                            Text::tr("Type mismatch: %1 is not a whole number.").arg(itemPlace(index, *item)));
            }
            if (*number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max())
                return fail(ConfigError::Overflow,
                            Text::tr("Overflow: %1 is out of range.").arg(itemPlace(index, *item)));
            const auto value = int32_t(*number);
            if (index == 2) {
                // Any non-zero number, negatives included, reads as true.
                setting.hover.bold = value != 0;
            } else if (index == 3) {
                setting.hover.underline = value != 0;
            } else if (index == 4) {
                // Only the background style is checked for range; values other than 0 or 1 fail
                // here.
                if (value != 0 && value != 1) {
                    return fail(ConfigError::InvalidPropertyValue,
                                Text::tr("Invalid property value: %1 is not 0 or 1.").arg(itemPlace(index, *item)));
                }
                setting.hover.hasBackground = value == 1;
            } else {
                setting.hover.background = hoverBackground(value);
            }
        } else if (index <= 11) {
            // Items 6 to 11 go unchecked into colors[0] to colors[5], in the order BG, Text, Link,
            // Vlink, Alink, Hover.
            setting.colors[index - 6] = item->text;
        } else {
            setting.picture = item->text;
        }
        // This is raised only after an item has been stored, so it counts whole items.
        result.items = index;
    }
    return result;
}

QByteArray writeDefaultSetting(const DefaultSetting &setting)
{
    TextItems::Writer writer;
    writer.boolean(setting.textBold);
    writer.endLine();
    writer.number(setting.hover.bold ? 1 : 0);
    writer.number(setting.hover.underline ? 1 : 0);
    writer.number(setting.hover.hasBackground ? 1 : 0);
    writer.number(colorNumber(setting.hover.background));
    writer.endLine();
    for (const QString &color : setting.colors)
        writer.text(color.right(6));
    writer.endLine();
    writer.text(setting.picture);
    writer.endLine();
    return writer.bytes();
}

bool defaultSettingCanHoldPicture(const QString &path)
{
    if (path.contains(u'"') || path.contains(u'\r') || path.contains(u'\n'))
        return false;
    // A character the code page cannot hold comes back changed from the round trip, so the
    // comparison fails.
    return CodePage::toUnicode(CodePage::fromUnicode(path)) == path;
}
