#pragma once

#include "core/presetrecords.h"
#include "organizewindow.h"

class PreviewBox;
class PreviewLabel;

// "Organize Schemes": renames and removes the entries of schemes.crs. The preview shows the
// scheme's text and three link colours on its background. Several lines can be selected (with
// Ctrl or Shift) for Export, which writes the selected schemes, or all when none is selected, as
// a style sheet of :root blocks (schemePresetsCss); renaming and removing act on the current line.
class OrganizeSchemesWindow : public PresetOrganizeWindow<SchemePreset>
{
    Q_OBJECT

public:
    explicit OrganizeSchemesWindow(const QString &dataDirectory, QWidget *parent = nullptr);

protected:
    void showEntry(int index) override;

private slots:
    void exportSchemes();

private:
    PreviewBox *m_page;
    PreviewLabel *m_text, *m_link, *m_visitedLink, *m_activeLink;
    QString m_folder; // where the last export went
};
