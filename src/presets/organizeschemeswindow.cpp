/*
 * Builds the schemes window on the generic organize window and adds exporting to it. The
 * constructor asks the base for one extra button, Export, and allows several lines to be selected.
 * It builds a white preview box with four captions and gives the box to the base as its preview.
 * showEntry paints the background and the captions from the selected scheme. exportSchemes gathers
 * the named schemes, either the selected ones or all of them, asks for a file and writes them as
 * CSS, remembering the folder for the next export.
 */
#include "organizeschemeswindow.h"

#include "core/colorvalue.h"
#include "core/presetrecords.h"
#include "core/savefile.h"
#include "core/schemepresetcss.h"
#include "document/qtcolor.h"
#include "platform/dialogs.h"
#include "platform/previewlabel.h"
#include "platform/surface.h"
#include "platform/twips.h"

#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QPushButton>

namespace {

// Turns a record's colour field into a QColor through the global fieldColor that this helper
// shadows, hence the ::.
QColor fieldColor(const QByteArray &field)
{
    return toQColor(::fieldColor(field));
}

} // namespace

// The list in the layout holds the one extra button, which becomes m_extraButtons[0]; exports
// start in the home folder.
OrganizeSchemesWindow::OrganizeSchemesWindow(const QString &dataDirectory, QWidget *parent)
    : PresetOrganizeWindow(tr("Organize Schemes"), dataDirectory, QStringLiteral("schemes.crs"), SchemePreset::Size,
                           {3600, 2790, 1230, 2, {tr("E&xport...")}}, parent),
      m_folder(QDir::homePath())
{
    setObjectName(QStringLiteral("frmOrganizeSchemes"));
    m_centreOnOwner = false;
    m_list->setObjectName(QStringLiteral("lstSchemes"));
    m_list->setAccessibleName(tr("Schemes"));
    // Ctrl and Shift select several lines for Export, while renaming and removing still act on the
    // current row alone.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_removeButton->setObjectName(QStringLiteral("cmdRemoveScheme"));
    m_extraButtons[0]->setObjectName(QStringLiteral("cmdExport"));
    connect(m_extraButtons[0], &QPushButton::clicked, this, &OrganizeSchemesWindow::exportSchemes);

    m_page = new PreviewBox(m_client);
    m_page->setObjectName(QStringLiteral("PicPreview"));
    m_page->setFrameStyle(QFrame::NoFrame);
    m_page->setBackColor(Qt::white);
    m_page->setGeometry(previewGeometry());
    // Set before drawBorders, which draws a border around this box.
    m_preview = m_page;

    struct LabelLayout
    {
        // A reference to the member pointer, so the loop's assignment creates m_text and the
        // others.
        PreviewLabel *&label;
        const char *name;
        QString caption;
        bool underline;
    };
    const LabelLayout labels[] = {
        {m_text, "LblText", tr("Text Color"), false},
        {m_link, "LblLink", tr("Link Color"), true},
        {m_visitedLink, "LblVlink", tr("Visited Link"), true},
        {m_activeLink, "LblALink", tr("Active Link Color"), true},
    };
    // The captions are placed at tops 90, 360, 630 and 900 twips.
    int top = 90;
    for (const LabelLayout &entry : labels) {
        entry.label = new PreviewLabel(entry.caption, m_page);
        entry.label->setObjectName(QLatin1String(entry.name));
        entry.label->setFontUnderline(entry.underline);
        Twips::place(entry.label, 120, top);
        top += 270;
    }
    drawBorders();
}

void OrganizeSchemesWindow::showEntry(int index)
{
    const SchemePreset &scheme = m_entries[index];
    m_page->setBackColor(fieldColor(scheme.bg));
    m_text->setForeColor(fieldColor(scheme.text));
    m_link->setForeColor(fieldColor(scheme.link));
    m_visitedLink->setForeColor(fieldColor(scheme.vlink));
    m_activeLink->setForeColor(fieldColor(scheme.alink));
}

void OrganizeSchemesWindow::exportSchemes()
{
    // While a name is being edited, Export is refused just as the base's buttons are.
    if (refusedWhileEditing())
        return;
    QList<SchemePreset> schemes;
    // Only selected entries with a name are exported; unnamed ones are skipped.
    for (int i = 0; i < entryCount(); ++i) {
        if (!m_entries[i].name().isEmpty() && m_list->selectionModel()->isRowSelected(i))
            schemes.append(m_entries[i]);
    }
    // When no named line is selected, every named scheme is exported instead.
    if (schemes.isEmpty()) {
        for (const SchemePreset &scheme : std::as_const(m_entries)) {
            if (!scheme.name().isEmpty())
                schemes.append(scheme);
        }
    }
    // This is reached only when the list is empty or no entry has a name.
    if (schemes.isEmpty()) {
        showMessage(tr("The list holds no schemes to export."), MessageButtons::Ok, this);
        return;
    }
    // Offers "schemes" as the file name, with the CSS filter, the first in the list, chosen.
    const SaveFileChoice choice = chooseFileToSave(tr("Export Schemes"), m_folder, QStringLiteral("schemes"),
                                                   tr("CSS Custom Properties|*.css"), 1, this);
    // An empty path means the user cancelled.
    if (choice.path.isEmpty())
        return;
    // The folder is remembered even when the write below fails.
    m_folder = QFileInfo(choice.path).absolutePath();
    // The CSS is written as UTF-8 and replaces the file; an empty error string means success.
    const QString error = replaceFile(choice.path, schemePresetsCss(schemes).toUtf8());
    if (!error.isEmpty()) {
        showMessage(tr("%1 was not written: %2").arg(QDir::toNativeSeparators(choice.path), error), MessageButtons::Ok,
                    this);
    }
}
