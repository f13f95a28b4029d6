#pragma once

#include "core/colorvision.h"

#include <QList>
#include <QObject>

class PagePreview;
class QAction;
class QWidget;

// Options > Simulate Colour Vision: the preview is drawn as a reader with a colour-vision
// deficiency sees it (the main window's caption names the simulation, see modeChanged). Only the drawing
// changes: the colour fields, the body tag and every copied text keep the real colours. The choice
// lasts for the run and is not saved. Makes the submenu (mnuVision) with one exclusive item per
// simulation.
class VisionCommands : public QObject
{
    Q_OBJECT

public:
    VisionCommands(PagePreview &preview, QWidget *window);

    VisionMode mode() const;
    void setMode(VisionMode mode);

Q_SIGNALS:
    void modeChanged(VisionMode mode);

private:
    PagePreview &m_preview;
    QList<QAction *> m_items; // in the order of VisionMode
};
