/*
 * Reads and writes KDE palettes through the shared PaletteText helpers. Reading decodes, splits
 * into lines, checks the header, then takes each further line as a comment or a colour line,
 * failing at the first bad one. Writing builds the same layout as UTF-8.
 */
#include "palettekde.h"

#include "core/palettetext.h"
#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PaletteFile)
};

} // namespace

PaletteRead readKdePalette(QByteArrayView bytes)
{
    const QStringList lines = PaletteText::lines(PaletteText::decode(bytes));
    // Splitting always gives at least one line, even for empty input, so first() has one to
    // compare and an empty file fails here.
    if (lines.first().trimmed() != QLatin1String("KDE RGB Palette"))
        return PaletteRead::failure(PaletteFormat::Kde,
                                    PaletteText::lineError(1, Text::tr("expected \"KDE RGB Palette\"")));

    PaletteRead read;
    read.format = PaletteFormat::Kde;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'#')) {
            // Only the first non-empty comment names the palette; a bare "#" leaves the name empty
            // for a later comment to set.
            if (read.paletteName.isEmpty())
                read.paletteName = line.sliced(1).trimmed();
            continue;
        }
        const std::optional<NamedColor> color = PaletteText::colorLine(line);
        if (!color)
            return PaletteRead::failure(PaletteFormat::Kde,
                                        PaletteText::lineError(i + 1, Text::tr("expected three numbers 0 to 255")));
        read.colors.append(*color);
    }
    return read;
}

QByteArray writeKdePalette(const QList<NamedColor> &colors, const QString &paletteName)
{
    // The name follows "#" on the line the reader takes its name from; an empty name still writes
    // a bare "#".
    QString text = QStringLiteral("KDE RGB Palette\n#") + PaletteText::oneLine(paletteName) + u'\n';
    for (const NamedColor &entry : colors) {
        text += QStringLiteral("%1 %2 %3").arg(entry.color.red).arg(entry.color.green).arg(entry.color.blue);
        const QString name = PaletteText::oneLine(entry.name);
        if (!name.isEmpty())
            text += u' ' + name;
        text += u'\n';
    }
    return text.toUtf8();
}
