#include "pagestyle.h"

#include "core/colorvalue.h"
#include "core/datafiles.h"
#include "core/presetrecords.h"
#include "core/recordfile.h"
#include "core/schemeexport.h"
#include "document/pagedocument.h"
#include "platform/systemcolors.h"

namespace {

ElementColor elementColor(QByteArrayView field)
{
    clsColors colors;
    colors.setHTMLColor(ColorFieldText(field));
    return {Rgb{colors.Red(), colors.Green(), colors.Blue()}, u'#' + colors.HTMLColor()};
}

} // namespace

QList<NamedScheme> ReadSavedSchemes(const QString &dataDirectory)
{
    const RecordFile::ReadResult read =
        RecordFile::read(DataFilePath(dataDirectory, QStringLiteral("schemes.crs")), SchemePreset::Size);
    QList<NamedScheme> schemes;
    for (const QByteArray &record : read.records) {
        const SchemePreset preset = SchemePreset::decode(record);
        PageScheme scheme;
        scheme.BG = elementColor(preset.BG);
        scheme.Text = elementColor(preset.Text);
        scheme.Link = elementColor(preset.Link);
        scheme.Vlink = elementColor(preset.Vlink);
        scheme.Alink = elementColor(preset.Alink);
        schemes.append({preset.name(), scheme});
    }
    return schemes;
}

QString PageStyleText(const PageDocument &document, const StyleChoice &choice, const QList<NamedScheme> &saved)
{
    ExportOptions options;
    options.format = choice.format;
    options.notation = choice.notation;
    if (!choice.darkScheme.isEmpty()) {
        for (const NamedScheme &named : saved) {
            if (named.name == choice.darkScheme) {
                options.dark = named.scheme;
                break;
            }
        }
    }
    // The window colour (where the hover label's background starts) goes into the page as the
    // colour the preview shows for it.
    return ExportScheme(document.scheme(), SystemColors::hoverRule(document.hoverStyle()), document.pictureWebPath(),
                        options);
}
