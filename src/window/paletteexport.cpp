/*
 * Builds the file types of the palette open and save dialogs from the PaletteFormats table, and
 * writes a palette in the format of the chosen type. Each type is a translated name and a pattern
 * joined by '|', and the types are joined by '|' again.
 */
#include "paletteexport.h"

#include "core/palettefileio.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString fileType(const PaletteFormatRow &row)
{
    return QCoreApplication::translate("PaletteFormat", row.typeName) + u'|' + QLatin1String(row.pattern);
}

} // namespace

QString paletteImportFilter()
{
    QStringList types{QCoreApplication::translate("PaletteFormat", "All Files") + QStringLiteral("|*.*")};
    for (const PaletteFormatRow &row : PaletteFormats) {
        // The "*.*" row is left out because "All Files" already comes first.
        if (QLatin1String(row.pattern) != QLatin1String("*.*"))
            types.append(fileType(row));
    }
    return types.join(u'|');
}

bool exportPalette(const QList<NamedColor> &colors, const QString &title, const QString &suggestedName, QString &folder,
                   QWidget *owner)
{
    QStringList types;
    for (const PaletteFormatRow &row : PaletteFormats)
        types.append(fileType(row));
    const SaveFileChoice choice = chooseFileToSave(title, folder, suggestedName, types.join(u'|'), 1, owner);
    if (choice.path.isEmpty())
        return false;
    // The folder is updated before the write, so it keeps the chosen folder even when writing
    // fails.
    folder = QFileInfo(choice.path).absolutePath();
    // The dialog counts the types it was given from 1, one for each row: no other index comes back.
    const bool known = choice.filterIndex >= 1 && choice.filterIndex <= int(std::size(PaletteFormats));
    Q_ASSERT(known);
    if (!known)
        return false;
    const PaletteFormat format = PaletteFormats[choice.filterIndex - 1].format;
    // The palette is named after the file: "report.v2.gpl" gives "report.v2".
    const QString error = writePaletteFile(choice.path, format, colors, QFileInfo(choice.path).completeBaseName());
    if (!error.isEmpty()) {
        showMessage(QCoreApplication::translate("PaletteExport", "%1 was not written: %2")
                        .arg(QDir::toNativeSeparators(choice.path), error),
                    MessageButtons::Ok, owner);
        return false;
    }
    return true;
}
