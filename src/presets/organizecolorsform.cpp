/*
 * Sets up the colours organizer on the shared PresetOrganizeForm. It gives the base's list and
 * remove button their colour names and adds a preview box filled with the selected entry's colour.
 * After a save, it rebuilds the main window's colours menu.
 */
#include "organizecolorsform.h"
#include "presetmenus.h"

#include "app/mainform.h"
#include "core/colorvalue.h"
#include "platform/colornumber.h"
#include "platform/previewlabel.h"
#include "platform/surface.h"

#include <QListWidget>
#include <QPushButton>

OrganizeColorsForm::OrganizeColorsForm()
    : PresetOrganizeForm(QStringLiteral("Organize Colors"), QStringLiteral("colors.crs"), ColorPreset::Size,
                         {2520, 1995, 810, 1})
{
    setObjectName(QStringLiteral("frmOrganizeColors"));
    lstColors = list;
    lstColors->setObjectName(QStringLiteral("lstColors"));
    lstColors->setAccessibleName(QStringLiteral("Colors"));
    cmdRemoveColor = cmdRemove;
    cmdRemoveColor->setObjectName(QStringLiteral("cmdRemoveColor"));

    picPreview = new PreviewBox(client);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->setFrameStyle(QFrame::NoFrame);
    picPreview->setGeometry(previewGeometry());
    // The base draws its sunken border around preview, so preview must point to the box before
    // drawBorders runs.
    preview = picPreview;
    drawBorders();

    connect(lstColors, &QListWidget::itemDoubleClicked, this, [this] { cmdEditName_Click(); });
}

void OrganizeColorsForm::showEntry(int index)
{
    int16_t red, green, blue;
    // The entry's colour is split into channels by HexToRGB and joined again as a colour number
    // for the box.
    HexToRGB(Entries[index].color(), red, green, blue);
    picPreview->setBackColor(ColorNumber::fromRGB(red, green, blue));
}

void OrganizeColorsForm::rebuildMenu()
{
    // Without a loaded main window there is no menu to rebuild.
    if (MainForm *main = LoadedMainForm())
        LoadColorsMenu(*main);
}
