#include "configfile.h"
#include "core/codepage.h"

#include "core/textitems.h"

#include <limits>

namespace {

QString itemPlace(int index, const TextItems::Item &item)
{
    return QStringLiteral("item %1 on line %2, \"%3\",").arg(index).arg(item.line).arg(item.text.left(40));
}

} // namespace

DefaultSettingRead ReadDefaultSetting(QByteArrayView bytes, DefaultSetting &setting)
{
    DefaultSettingRead result;
    TextItems::Reader reader(bytes);
    auto fail = [&result](int number, const QString &description) {
        result.errorNumber = number;
        result.error = description;
        return result;
    };

    for (int index = 1; index <= DefaultSettingItems; ++index) {
        const std::optional<TextItems::Item> item = reader.next();
        if (!item) {
            return fail(62, QStringLiteral("Input past end of file: the file ends after %1 of its %2 items.")
                                .arg(index - 1)
                                .arg(DefaultSettingItems));
        }
        if (index == 1) {
            const std::optional<bool> bold = TextItems::toBool(*item);
            if (!bold)
                return fail(13,
                            QStringLiteral("Type mismatch: %1 is not #TRUE# or #FALSE#.").arg(itemPlace(index, *item)));
            setting.TextBold = *bold;
        } else if (index <= 5) {
            const std::optional<int64_t> number =
                TextItems::toNumber(*item, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
            if (!number) {
                return fail(13,
                            QStringLiteral("Type mismatch: %1 is not a whole number.").arg(itemPlace(index, *item)));
            }
            if (*number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max())
                return fail(6, QStringLiteral("Overflow: %1 is out of range.").arg(itemPlace(index, *item)));
            const auto value = int32_t(*number);
            if (index == 2) {
                setting.HoverBold = value != 0;
            } else if (index == 3) {
                setting.HoverUnderline = value != 0;
            } else if (index == 4) {
                if (value != 0 && value != 1) {
                    return fail(
                        380, QStringLiteral("Invalid property value: %1 is not 0 or 1.").arg(itemPlace(index, *item)));
                }
                setting.HoverBackStyle = value;
            } else {
                setting.HoverBackColor = value;
            }
        } else if (index <= 11) {
            setting.Colors[index - 6] = item->text;
        } else {
            setting.Picture = item->text;
        }
        result.items = index;
    }
    return result;
}

QByteArray WriteDefaultSetting(const DefaultSetting &setting)
{
    TextItems::Writer writer;
    writer.boolean(setting.TextBold);
    writer.endLine();
    writer.number(setting.HoverBold ? 1 : 0);
    writer.number(setting.HoverUnderline ? 1 : 0);
    writer.number(setting.HoverBackStyle);
    writer.number(setting.HoverBackColor);
    writer.endLine();
    for (const QString &color : setting.Colors)
        writer.text(color.right(6));
    writer.endLine();
    writer.text(setting.Picture);
    writer.endLine();
    return writer.bytes();
}

bool DefaultSettingCanHoldPicture(const QString &path)
{
    if (path.contains(u'"') || path.contains(u'\r') || path.contains(u'\n'))
        return false;
    return CodePage::toUnicode(CodePage::fromUnicode(path)) == path;
}
