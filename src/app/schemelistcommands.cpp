/*
 * Handles the scheme list commands. Choosing a menu entry reads schemes.crs as records of
 * SchemePreset::Size bytes, decodes the one at that index and gives the page its text, link,
 * visited, active and background colours. Saving the current scheme asks for a name and appends
 * one record built from the tags' hex digits. The organize window and every failed or stale lookup
 * rebuild the schemes menu from the file.
 */
#include "core/presetrecords.h"
#include "core/recordfile.h"
#include "presetmenus.h"

#include "core/datafiles.h"
#include "mainform.h"
#include "platform/dialogs.h"
#include "platform/previewlabel.h"

namespace {

// The six hexadecimal digits of an element's tag, without its "#".
QByteArray tagDigits(const ElementColor &color)
{
    // Takes the tag's last six characters, so "#1A2B3C" gives "1A2B3C".
    return ColorField(color.Tag.right(6));
}

} // namespace

// The background comes last, so it is the selected element afterwards and the editor shows it.
void MainForm::mnuScheme_Click(int index)
{
    const RecordFile::ReadResult read = RecordFile::read(dataFile(QStringLiteral("schemes.crs")), SchemePreset::Size);
    // On a read error the file's error is reported and no colour changes.
    if (!read.error.isEmpty()) {
        ReportSchemesFileError(*this, read.error);
        return;
    }
    // When no record exists at this index, the colours stay as they are and the menu is rebuilt
    // from the file as it is now.
    if (index >= read.records.size()) {
        LoadSchemesMenu(*this);
        return;
    }
    // Hover is not among the colours set here, so it keeps its current value.
    const SchemePreset scheme = SchemePreset::decode(read.records[index]);
    m_document.setElementColor(Element::Text, ColorFieldText(scheme.Text));
    m_document.setElementColor(Element::Link, ColorFieldText(scheme.Link));
    m_document.setElementColor(Element::Vlink, ColorFieldText(scheme.Vlink));
    m_document.setElementColor(Element::Alink, ColorFieldText(scheme.Alink));
    m_document.setElementColor(Element::BG, ColorFieldText(scheme.BG));
    PicBG->update();
}

void MainForm::mnuSaveCurrentScheme_Click()
{
    SchemePreset scheme;
    scheme.setName(InputBox(QStringLiteral("Enter Scheme Name: "), QString(), QString(), this));
    // An empty name, which is also what a cancelled box gives, saves nothing and leaves the menu
    // as it is.
    if (scheme.name().isEmpty())
        return;
    const PageScheme &current = m_document.scheme();
    scheme.BG = tagDigits(current.BG);
    scheme.Text = tagDigits(current.Text);
    scheme.Link = tagDigits(current.Link);
    scheme.Vlink = tagDigits(current.Vlink);
    scheme.Alink = tagDigits(current.Alink);
    const QString error = RecordFile::append(dataFile(QStringLiteral("schemes.crs")), scheme.encode());
    // On failure the message is shown, and the menu is still rebuilt after it.
    if (!error.isEmpty())
        MsgBox(QStringLiteral("The scheme was not added to the list.\n%1").arg(error), MsgBoxButtons::Ok, this);
    LoadSchemesMenu(*this);
}

void MainForm::mnuSchemesOrganize_Click()
{
    m_organizeSchemes->display(true, this);
}

OrganizeSchemesWindow *MainForm::newOrganizeSchemesWindow()
{
    auto *window = new OrganizeSchemesWindow(m_preferences.dataDirectory());
    // Each change of the list in the organize window reloads the schemes menu.
    connect(window, &OrganizeSchemesWindow::listChanged, this, [this] { LoadSchemesMenu(*this); });
    return window;
}
