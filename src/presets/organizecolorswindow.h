#pragma once

#include "core/palettefile.h"
#include "core/presetrecords.h"
#include "organizewindow.h"

class PreviewBox;

// A palette file read, its colours named as the list will store them: all that an import needs
// before its preview, made on a worker thread for a large palette.
struct PaletteImport
{
    PaletteRead read;
    QList<NamedColor> colors; // those without a name named by their code
    QStringList storedNames;  // as colors.crs keeps them
};
PaletteImport readImport(const QString &path);
class QLabel;

// "Organize Colors": renames and removes the entries of colors.crs. A double click on a name
// starts editing it. Import adds the colours of a palette file (GIMP, KDE, Adobe Swatch Exchange,
// CSS custom properties, recognised by content) at the end of the list, after a preview, as
// changes of the window like any other: Save Changes writes them with the rest, Cancel drops
// them. A large palette is read on a worker thread, the window answering meanwhile. Export writes
// the list as the window shows it, unsaved changes included, in the format
// of the file type chosen in the save dialog.
class OrganizeColorsWindow : public PresetOrganizeWindow<ColorPreset>
{
    Q_OBJECT

public:
    explicit OrganizeColorsWindow(const QString &dataDirectory, QWidget *parent = nullptr);

protected:
    void showEntry(int index) override;
    QVariant entryDecoration(int index) const override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void importPalette();
    void exportPalette();

private:
    // Tells what cannot be imported, or previews what can and adds it when the user agrees.
    void takePalette(const QString &path, const PaletteImport &import);

    PreviewBox *m_colorPreview; // filled with the selected entry's colour
    QLabel *m_code;             // on the swatch: the colour's code
    QString m_folder;           // where the last palette was imported from or exported to
    quint64 m_imports = 0;      // the newest import; an older one's reading is dropped
};
