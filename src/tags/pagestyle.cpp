/*
 * Reads the saved schemes from the data directory's schemes.crs and builds the page's style text
 * for copying. readSavedSchemes decodes each fixed-size record into a name and five element
 * colours. pageStyleText turns the user's choice into export options, finds the dark scheme by
 * name in the list the caller passes, and hands the document's scheme, hover rule and picture path
 * to the exporter.
 */
#include "pagestyle.h"

#include "core/colorvalue.h"
#include "core/datafiles.h"
#include "core/presetrecords.h"
#include "core/recordfile.h"
#include "core/schemeexport.h"
#include "document/pagedocument.h"
#include "platform/systemcolors.h"

namespace {

// The field's text is read as an HTML colour and kept twice: as its RGB parts and as '#' followed
// by its HTML text.
ElementColor elementColor(QByteArrayView field)
{
    ColorValue colors;
    colors.setHtmlColor(colorFieldText(field));
    return {Rgb{colors.red(), colors.green(), colors.blue()}, u'#' + colors.htmlColor()};
}

} // namespace

QList<NamedScheme> readSavedSchemes(const QString &dataDirectory)
{
    const RecordFile::ReadResult read =
        RecordFile::read(dataFilePath(dataDirectory, QStringLiteral("schemes.crs")), SchemePreset::Size);
    QList<NamedScheme> schemes;
    for (const QByteArray &record : read.records) {
        const SchemePreset preset = SchemePreset::decode(record);
        PageScheme scheme;
        scheme.bg = elementColor(preset.bg);
        scheme.text = elementColor(preset.text);
        scheme.link = elementColor(preset.link);
        scheme.vlink = elementColor(preset.vlink);
        scheme.alink = elementColor(preset.alink);
        schemes.append({preset.name(), scheme});
    }
    return schemes;
}

QString pageStyleText(const PageDocument &document, const StyleChoice &choice, const QList<NamedScheme> &saved)
{
    ExportOptions options;
    options.format = choice.format;
    options.notation = choice.notation;
    // An empty name skips the search; when two saved schemes share a name, the first one in the
    // list is used.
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
    return exportScheme(document.scheme(), SystemColors::hoverRule(document.hoverStyle()), document.pictureWebPath(),
                        options);
}
