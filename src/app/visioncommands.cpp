/*
 * Builds the colour-vision submenu as one exclusive group of checkable items and passes the chosen
 * simulation to the preview, which keeps it. An item's VisionMode is its place in m_items, so the
 * captions must follow the enum's order. setMode moves the check mark first, then changes the
 * preview and emits modeChanged only on a real change.
 */
#include "visioncommands.h"
#include "commanditem.h"

#include "pagepreview.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

VisionCommands::VisionCommands(PagePreview &preview, QWidget *window) : m_preview(preview)
{
    QMenu *menu = newSubmenu(window, "mnuVision", tr("Simulate Colour V&ision"));
    const std::pair<const char *, QString> items[] = {
        {"mnuVisionNormal", tr("&Normal Vision")},        {"mnuVisionProtanopia", tr("&Protanopia")},
        {"mnuVisionDeuteranopia", tr("&Deuteranopia")},   {"mnuVisionTritanopia", tr("&Tritanopia")},
        {"mnuVisionAchromatopsia", tr("&Achromatopsia")},
    };
    auto *group = new QActionGroup(menu);
    for (const auto &[name, caption] : items) {
        // Read before the append: the first item gets mode 0, the second mode 1, and so on.
        const auto mode = VisionMode(m_items.size());
        QAction *item = newCommandItem(window, name, caption, {}, [this, mode] { setMode(mode); });
        item->setCheckable(true);
        group->addAction(item);
        menu->addAction(item);
        m_items.append(item);
    }
    m_items.first()->setChecked(true);
}

// The preview holds the mode: it draws with it.
VisionMode VisionCommands::mode() const
{
    return m_preview.visionMode();
}

void VisionCommands::setMode(VisionMode mode)
{
    // A mode with no item at its index gives a null action, and the check marks stay as they are.
    if (QAction *item = m_items.value(int(mode)))
        item->setChecked(true);
    // The check mark is set even for the current mode, so a call from outside the menu still shows
    // it.
    if (mode == m_preview.visionMode())
        return;
    m_preview.setVisionMode(mode);
    Q_EMIT modeChanged(mode);
}
