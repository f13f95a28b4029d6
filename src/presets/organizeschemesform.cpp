/*
 * Fills the shared organize form with a schemes list and a colour preview. The constructor gives
 * the base's list and remove button this window's names, builds a white preview box with four
 * captions on it and hands the box to the base as its preview. showEntry paints the box and the
 * captions from the selected scheme's colour fields. rebuildMenu refreshes the main window's
 * schemes submenu, but only when that window is loaded.
 */
#include "organizeschemesform.h"
#include "presetmenus.h"

#include "app/mainform.h"
#include "core/colorvalue.h"
#include "platform/colornumber.h"
#include "platform/previewlabel.h"
#include "platform/surface.h"
#include "platform/twips.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// Turns one colour field of a record into a colour number: the field's text is read as hex into
// red, green and blue, which are then combined.
int32_t colorNumber(const QByteArray &field)
{
    int16_t red, green, blue;
    HexToRGB(ColorFieldText(field), red, green, blue);
    return ColorNumber::fromRGB(red, green, blue);
}

} // namespace

OrganizeSchemesForm::OrganizeSchemesForm()
    : PresetOrganizeForm(QStringLiteral("Organize Schemes"), QStringLiteral("schemes.crs"), SchemePreset::Size,
                         {3600, 2790, 1230, 2})
{
    setObjectName(QStringLiteral("frmOrganizeSchemes"));
    // This window opens where the system puts it instead of centred on its owner.
    centreOnOwner = false;
    lstSchemes = list;
    lstSchemes->setObjectName(QStringLiteral("lstSchemes"));
    lstSchemes->setAccessibleName(QStringLiteral("Schemes"));
    cmdRemoveScheme = cmdRemove;
    cmdRemoveScheme->setObjectName(QStringLiteral("cmdRemoveScheme"));

    PicPreview = new PreviewBox(client);
    PicPreview->setObjectName(QStringLiteral("PicPreview"));
    PicPreview->setFrameStyle(QFrame::NoFrame);
    PicPreview->setBackColor(0xFFFFFF);
    PicPreview->setGeometry(previewGeometry());
    preview = PicPreview;

    struct LabelLayout
    {
        // A reference to the member pointer, so the loop's assignment sets LblText and the others
        // themselves.
        PreviewLabel *&label;
        const char *name;
        const char *caption;
        bool underline;
    };
    const LabelLayout labels[] = {
        {LblText, "LblText", "Text Color", false},
        {LblLink, "LblLink", "Link Color", true},
        {LblVlink, "LblVlink", "Visited Link", true},
        {LblALink, "LblALink", "Active Link Color", true},
    };
    // The captions stand 270 twips apart from a top of 90, at 90, 360, 630 and 900.
    int top = 90;
    for (const LabelLayout &entry : labels) {
        entry.label = new PreviewLabel(QLatin1String(entry.caption), PicPreview);
        entry.label->setObjectName(QLatin1String(entry.name));
        entry.label->setFontUnderline(entry.underline);
        Twips::place(entry.label, 120, top);
        top += 270;
    }
    // Runs after preview is set, because the borders are drawn around it.
    drawBorders();
}

void OrganizeSchemesForm::showEntry(int index)
{
    const SchemePreset &scheme = Entries[index];
    PicPreview->setBackColor(colorNumber(scheme.BG));
    LblText->setForeColor(colorNumber(scheme.Text));
    LblLink->setForeColor(colorNumber(scheme.Link));
    LblVlink->setForeColor(colorNumber(scheme.Vlink));
    LblALink->setForeColor(colorNumber(scheme.Alink));
}

void OrganizeSchemesForm::rebuildMenu()
{
    // Without a loaded main window there is no submenu to rebuild, and nothing happens.
    if (MainForm *main = LoadedMainForm())
        LoadSchemesMenu(*main);
}
