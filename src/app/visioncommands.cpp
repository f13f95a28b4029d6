#include "visioncommands.h"

#include "mainwindowtitle.h"
#include "pagepreview.h"

#include "contrast/visionmodename.h"

#include <QAction>
#include <QWidget>

VisionCommands::VisionCommands(PagePreview &preview, const QList<QAction *> &items, QWidget *window)
    : m_preview(preview), m_items(items), m_window(window)
{
}

// The preview holds the mode: it draws with it.
VisionMode VisionCommands::mode() const
{
    return m_preview.visionMode();
}

void VisionCommands::setMode(VisionMode mode)
{
    if (QAction *item = m_items.value(int(mode)))
        item->setChecked(true);
    if (mode == m_preview.visionMode())
        return;
    m_preview.setVisionMode(mode);
    m_window->setWindowTitle(mode == VisionMode::Normal
                                 ? MainWindowTitle()
                                 : MainWindowTitle() + QStringLiteral(" [%1]").arg(VisionModeName(mode)));
    Q_EMIT modeChanged(mode);
}
