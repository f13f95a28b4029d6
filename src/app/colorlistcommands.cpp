#include "core/presetrecords.h"
#include "core/recordfile.h"
#include "presetmenus.h"

#include "core/colorvalue.h"
#include "core/datafiles.h"
#include "mainform.h"
#include "platform/dialogs.h"
#include "platform/textbox.h"

// The colour goes through the decimal fields, so it reaches the element selected now by the
// usual road: fields, scroll bars, refresh.
void MainForm::mnuColor_Click(int index)
{
    const RecordFile::ReadResult read = RecordFile::read(dataFile(QStringLiteral("colors.crs")), ColorPreset::Size);
    if (!read.error.isEmpty()) {
        ReportColorsFileError(*this, read.error);
        return;
    }
    if (index >= read.records.size()) {
        // The file has changed since the menu was built: show what it holds now.
        LoadColorsMenu(*this);
        return;
    }
    clsColors colors;
    colors.setHTMLColor(ColorPreset::decode(read.records[index]).color());
    const int16_t red = colors.Red(), green = colors.Green(), blue = colors.Blue();
    txtRed->setText(QString::number(red));
    txtGreen->setText(QString::number(green));
    txtBlue->setText(QString::number(blue));
}

void MainForm::mnuSaveColor_Click()
{
    ColorPreset preset;
    preset.setName(InputBox(QStringLiteral("Enter Color Name: "), QString(), QString(), this));
    if (preset.name().isEmpty())
        return;
    preset.setColor(HTMLTAG->text());
    const QString error = RecordFile::append(dataFile(QStringLiteral("colors.crs")), preset.encode());
    if (!error.isEmpty())
        MsgBox(QStringLiteral("The colour was not added to the list.\n%1").arg(error), MsgBoxButtons::Ok, this);
    LoadColorsMenu(*this);
}

void MainForm::mnuColorsOrganize_Click()
{
    m_organizeColors->display(true, this);
}

OrganizeColorsWindow *MainForm::newOrganizeColorsWindow()
{
    auto *window = new OrganizeColorsWindow(m_preferences.dataDirectory());
    connect(window, &OrganizeColorsWindow::listChanged, this, [this] { LoadColorsMenu(*this); });
    return window;
}
