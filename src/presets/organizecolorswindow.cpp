#include "organizecolorswindow.h"

#include "paletteimportdialog.h"

#include "core/colorvalue.h"
#include "core/contrast.h"
#include "core/palettefileio.h"
#include "core/paletteimport.h"
#include "core/recordfile.h"
#include "document/qtcolor.h"
#include "platform/background.h"
#include "platform/dialogs.h"
#include "platform/previewlabel.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "window/paletteexport.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

PaletteImport readImport(const QString &path)
{
    PaletteImport import{readPaletteFile(path), {}, {}};
    import.colors = nameUnnamedColors(import.read.colors);
    import.storedNames = storedPaletteNames(import.colors);
    return import;
}

OrganizeColorsWindow::OrganizeColorsWindow(const QString &dataDirectory, QWidget *parent)
    : PresetOrganizeWindow(tr("Organize Colors"), dataDirectory, QStringLiteral("colors.crs"), ColorPreset::Size,
                           {2520, 1995, 810, 1, {tr("&Import..."), tr("E&xport...")}}, parent),
      m_folder(QDir::homePath())
{
    setObjectName(QStringLiteral("frmOrganizeColors"));
    m_list->setObjectName(QStringLiteral("lstColors"));
    m_list->setAccessibleName(tr("Colors"));
    m_list->setIconSize(QSize(16, 12)); // a swatch beside each name, the lines as tight as without

    m_removeButton->setObjectName(QStringLiteral("cmdRemoveColor"));

    m_colorPreview = new PreviewBox(m_client);
    m_colorPreview->setObjectName(QStringLiteral("picPreview"));
    m_colorPreview->setFrameStyle(QFrame::NoFrame);
    m_colorPreview->setGeometry(previewGeometry());
    m_preview = m_colorPreview;
    drawBorders();
    m_code = new QLabel(m_colorPreview);
    m_code->setObjectName(QStringLiteral("lblColorCode"));
    m_code->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_code->setGeometry(m_colorPreview->rect().adjusted(0, 0, 0, -Twips::toPixels(45)));

    m_extraButtons[0]->setObjectName(QStringLiteral("cmdImport"));
    m_extraButtons[1]->setObjectName(QStringLiteral("cmdExport"));

    connect(m_list, &QListView::doubleClicked, this, &OrganizeColorsWindow::editName);
    connect(m_extraButtons[0], &QPushButton::clicked, this, &OrganizeColorsWindow::importPalette);
    connect(m_extraButtons[1], &QPushButton::clicked, this, &OrganizeColorsWindow::exportPalette);
}

QVariant OrganizeColorsWindow::entryDecoration(int index) const
{
    return toQColor(fieldColor(m_entries[index].colorBytes));
}

// The swatch, its code written on it in black or white, whichever reads better, and its name for
// assistive technology.
void OrganizeColorsWindow::showEntry(int index)
{
    const Rgb color = fieldColor(m_entries[index].colorBytes);
    const QString code = toQColor(color).name().toUpper();
    m_colorPreview->setBackColor(toQColor(color));
    m_colorPreview->setAccessibleName(tr("Colour %1").arg(code));
    m_code->setText(code);
    const bool dark = contrastRatio(color, Rgb{}) < contrastRatio(color, Rgb{255, 255, 255});
    QPalette colours = m_code->palette();
    colours.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    m_code->setPalette(colours);
}

void OrganizeColorsWindow::importPalette()
{
    if (refusedWhileEditing())
        return;
    const QString path = chooseFileToOpen(tr("Import Colors"), m_folder, paletteImportFilter(), 1, this);
    if (path.isEmpty())
        return;
    m_folder = QFileInfo(path).absolutePath();

    // A palette this large takes the reader longer than a frame of the screen: it is read on a
    // worker, and a reading that the window's closing or another import has overtaken is dropped.
    constexpr qint64 ReadInBackgroundFrom = 16 * 1024;
    const quint64 import = ++m_imports;
    // A file past the reader's limit is refused at once, without being read.
    const qint64 size = QFileInfo(path).size();
    if (size < ReadInBackgroundFrom || size > MaxPaletteFileSize) {
        takePalette(path, readImport(path));
        return;
    }
    runInBackground(
        this, [path] { return readImport(path); },
        [this, import, path](const PaletteImport &read) {
            if (import == m_imports && isVisible())
                takePalette(path, read);
        });
}

void OrganizeColorsWindow::hideEvent(QHideEvent *event)
{
    ++m_imports; // a palette still being read is not added to a window that has gone
    PresetOrganizeWindow::hideEvent(event);
}

void OrganizeColorsWindow::takePalette(const QString &path, const PaletteImport &import)
{
    const PaletteRead &read = import.read;
    if (!read.error.isEmpty()) {
        showMessage(tr("%1 cannot be imported: %2.").arg(shownPath(path), read.error), MessageButtons::Ok, this);
        return;
    }
    if (read.colors.isEmpty()) {
        QString message = tr("%1 holds no colors to import.").arg(shownPath(path));
        if (read.skipped > 0)
            message += u' ' + tr("Its %n colors in CMYK or LAB have no RGB value without the file's color profile.",
                                 nullptr, read.skipped);
        showMessage(message, MessageButtons::Ok, this);
        return;
    }

    // Only what the list can still hold: colors.crs is never written larger than it can be read.
    const int capacity = int(RecordFile::capacity(ColorPreset::Size));
    const int room = capacity - entryCount();
    if (room <= 0) {
        showMessage(tr("The list holds %n colors, as many as it can hold; remove some before importing more.", nullptr,
                       entryCount()),
                    MessageButtons::Ok, this);
        return;
    }
    const qsizetype taken = qMin(import.colors.size(), qsizetype(room));
    const QList<NamedColor> colors = import.colors.first(taken);
    const PaletteImportDialog::LeftOut leftOut{read.skipped, int(read.colors.size() - taken), capacity};
    if (!PaletteImportDialog::confirm(path, colors, import.storedNames.first(taken), leftOut, this))
        return;
    const int first = entryCount();
    const QList<ColorPreset> added = paletteColorPresets(colors);
    appendEntries(int(added.size()), [&] { m_entries.append(added); });
    const QModelIndex firstAdded = m_list->model()->index(first, 0);
    m_list->setCurrentIndex(firstAdded);
    m_list->scrollTo(firstAdded);
    m_list->setFocus();
}

void OrganizeColorsWindow::exportPalette()
{
    if (refusedWhileEditing())
        return;
    // What Save Changes would write: an entry whose name was emptied is no longer in the list.
    QList<ColorPreset> listed;
    for (const ColorPreset &entry : std::as_const(m_entries)) {
        if (!entry.name().isEmpty())
            listed.append(entry);
    }
    if (listed.isEmpty()) {
        showMessage(tr("The list holds no colors to export."), MessageButtons::Ok, this);
        return;
    }
    ::exportPalette(presetPalette(listed), tr("Export Colors"), QStringLiteral("colors"), m_folder, this);
}
