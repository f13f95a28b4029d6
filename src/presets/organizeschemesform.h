#pragma once

#include "core/presetrecords.h"
#include "organizeform.h"

#include "platform/formref.h"

class PreviewBox;
class PreviewLabel;

// "Organize Schemes": renames and removes the entries of schemes.crs. The preview shows the
// scheme's text and three link colours on its background.
class OrganizeSchemesForm : public PresetOrganizeForm<SchemePreset>
{
public:
    OrganizeSchemesForm();

    QListWidget *lstSchemes;
    QPushButton *cmdRemoveScheme;
    PreviewBox *PicPreview;
    PreviewLabel *LblText, *LblLink, *LblVlink, *LblALink;

    void cmdRemoveScheme_Click() { cmdRemove_Click(); }

protected:
    void showEntry(int index) override;
    void rebuildMenu() override;
};

inline FormRef<OrganizeSchemesForm> frmOrganizeSchemes;
