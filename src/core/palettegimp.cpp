/*
 * Reads and writes GIMP palette text. The reader requires "GIMP Palette" on the first line. It
 * then takes each later line as a Name: line, a skipped comment or Columns: line, or a colour line
 * parsed by PaletteText::colorLine, failing on the first line that is none of these.
 */
#include "palettegimp.h"

#include "core/palettetext.h"
#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PaletteFile)
};

} // namespace

PaletteRead readGimpPalette(QByteArrayView bytes)
{
    const QStringList lines = PaletteText::lines(PaletteText::decode(bytes));
    if (!lines.first().startsWith(QLatin1String("GIMP Palette")))
        return PaletteRead::failure(PaletteFormat::Gimp,
                                    PaletteText::lineError(1, Text::tr("expected \"GIMP Palette\"")));

    PaletteRead read;
    read.format = PaletteFormat::Gimp;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Lines are trimmed first, so an indented comment or a blank line of spaces is skipped
        // too.
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(QLatin1String("Columns:")))
            continue;
        if (line.startsWith(QLatin1String("Name:"))) {
            read.paletteName = line.sliced(5).trimmed();
            continue;
        }
        const std::optional<NamedColor> color = PaletteText::colorLine(line);
        if (!color)
            return PaletteRead::failure(PaletteFormat::Gimp,
                                        PaletteText::lineError(i + 1, Text::tr("expected three numbers 0 to 255")));
        read.colors.append(*color);
    }
    return read;
}

QByteArray writeGimpPalette(const QList<NamedColor> &colors, const QString &paletteName)
{
    QString text = QStringLiteral("GIMP Palette\n");
    const QString title = PaletteText::oneLine(paletteName);
    if (!title.isEmpty())
        text += QStringLiteral("Name: ") + title + u'\n';
    text += QStringLiteral("#\n");
    for (const NamedColor &entry : colors) {
        // %3d pads each channel to three columns; for example, 5 30 255 becomes "  5  30 255".
        text += QString::asprintf("%3d %3d %3d", entry.color.red, entry.color.green, entry.color.blue);
        const QString name = PaletteText::oneLine(entry.name);
        if (!name.isEmpty())
            text += u'\t' + name;
        text += u'\n';
    }
    return text.toUtf8();
}
