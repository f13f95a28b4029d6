#pragma once

#include "core/presetrecords.h"
#include "organizewindow.h"

class PreviewBox;
class PreviewLabel;

// "Organize Schemes": renames and removes the entries of schemes.crs. The preview shows the
// scheme's text and three link colours on its background.
class OrganizeSchemesWindow : public PresetOrganizeWindow<SchemePreset>
{
    Q_OBJECT

public:
    explicit OrganizeSchemesWindow(const QString &dataDirectory, QWidget *parent = nullptr);

protected:
    void showEntry(int index) override;

private:
    PreviewBox *m_page;
    PreviewLabel *m_text, *m_link, *m_visitedLink, *m_activeLink;
};
