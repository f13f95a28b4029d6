#pragma once

#include "core/presetrecords.h"
#include "organizeform.h"

#include "platform/formref.h"

class PreviewBox;

// "Organize Colors": renames and removes the entries of colors.crs. A double click on a name
// starts editing it.
class OrganizeColorsForm : public PresetOrganizeForm<ColorPreset>
{
public:
    OrganizeColorsForm();

    QListWidget *lstColors;
    QPushButton *cmdRemoveColor;
    PreviewBox *picPreview; // filled with the selected entry's colour

    void cmdRemoveColor_Click() { cmdRemove_Click(); }

protected:
    void showEntry(int index) override;
    void rebuildMenu() override;
};

inline FormRef<OrganizeColorsForm> frmOrganizeColors;
