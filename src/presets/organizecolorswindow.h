#pragma once

#include "core/presetrecords.h"
#include "organizewindow.h"

class PreviewBox;

// "Organize Colors": renames and removes the entries of colors.crs. A double click on a name
// starts editing it.
class OrganizeColorsWindow : public PresetOrganizeWindow<ColorPreset>
{
    Q_OBJECT

public:
    explicit OrganizeColorsWindow(const QString &dataDirectory, QWidget *parent = nullptr);

protected:
    void showEntry(int index) override;

private:
    PreviewBox *m_colorPreview; // filled with the selected entry's colour
};
