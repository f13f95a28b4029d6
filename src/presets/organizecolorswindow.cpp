#include "organizecolorswindow.h"

#include "core/colorvalue.h"
#include "platform/colornumber.h"
#include "platform/previewlabel.h"
#include "platform/surface.h"

#include <QListWidget>
#include <QPushButton>

OrganizeColorsWindow::OrganizeColorsWindow(const QString &dataDirectory, QWidget *parent)
    : PresetOrganizeWindow(tr("Organize Colors"), dataDirectory, QStringLiteral("colors.crs"), ColorPreset::Size,
                           {2520, 1995, 810, 1}, parent)
{
    setObjectName(QStringLiteral("frmOrganizeColors"));
    m_list->setObjectName(QStringLiteral("lstColors"));
    m_list->setAccessibleName(tr("Colors"));
    m_removeButton->setObjectName(QStringLiteral("cmdRemoveColor"));

    m_colorPreview = new PreviewBox(m_client);
    m_colorPreview->setObjectName(QStringLiteral("picPreview"));
    m_colorPreview->setFrameStyle(QFrame::NoFrame);
    m_colorPreview->setGeometry(previewGeometry());
    m_preview = m_colorPreview;
    drawBorders();

    connect(m_list, &QListWidget::itemDoubleClicked, this, &OrganizeColorsWindow::editName);
}

void OrganizeColorsWindow::showEntry(int index)
{
    int16_t red, green, blue;
    HexToRGB(m_entries[index].color(), red, green, blue);
    m_colorPreview->setBackColor(QColor(red, green, blue));
}
