#include "paletteexport.h"

#include "core/palettefileio.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The save dialog's file types, each with the format it writes.
struct ExportType
{
    const char *filter;
    PaletteFormat format;
};
constexpr ExportType ExportTypes[] = {
    {QT_TRANSLATE_NOOP("PaletteExport", "GIMP Palette|*.gpl"), PaletteFormat::Gimp},
    {QT_TRANSLATE_NOOP("PaletteExport", "KDE Color Palette|*.*"), PaletteFormat::Kde},
    {QT_TRANSLATE_NOOP("PaletteExport", "Adobe Swatch Exchange|*.ase"), PaletteFormat::Ase},
    {QT_TRANSLATE_NOOP("PaletteExport", "CSS Custom Properties|*.css"), PaletteFormat::Css},
};

} // namespace

bool ExportPalette(const QList<NamedColor> &colors, const QString &title, const QString &suggestedName,
                   QString &folder, QWidget *owner)
{
    QStringList filters;
    for (const ExportType &type : ExportTypes)
        filters.append(QCoreApplication::translate("PaletteExport", type.filter));
    const SaveFileChoice choice = ChooseFileToSave(title, folder, suggestedName, filters.join(u'|'), 1, owner);
    if (choice.path.isEmpty())
        return false;
    folder = QFileInfo(choice.path).absolutePath();
    // The dialog counts its types from 1; one it does not know writes the first format.
    const qsizetype type = choice.filterIndex >= 1 && choice.filterIndex <= qsizetype(std::size(ExportTypes))
                               ? choice.filterIndex - 1
                               : 0;
    const QString error =
        WritePaletteFile(choice.path, ExportTypes[type].format, colors, QFileInfo(choice.path).completeBaseName());
    if (!error.isEmpty()) {
        MsgBox(QCoreApplication::translate("PaletteExport", "%1 was not written: %2")
                   .arg(QDir::toNativeSeparators(choice.path), error),
               MsgBoxButtons::Ok, owner);
        return false;
    }
    return true;
}
