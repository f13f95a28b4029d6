#include "mainform.h"
#include "preview.h"
#include "previewlabel.h"

#include "platform/colornumber.h"

#include <QApplication>

void MainForm::Label_MouseDown(Element element, int button)
{
    // Selecting the pressed element again, even when it is selected, keeps the drag colour
    // equal to its current colour.
    if (option(element)->isChecked())
        SelectElement(element);
    else
        option(element)->setChecked(true);
    ShowColorsMenu(button);
    DragSource = label(element);
    if (button == 4 || (button == 1 && ShiftDown))
        BeginDrag(DragSource);
}

void MainForm::PicBG_MouseDown(int button, const QPoint &globalPosition)
{
    if (OptBG->isChecked())
        SelectElement(Element::BG);
    else
        OptBG->setChecked(true);
    ShowColorsMenu(button);
    if (button == 1 && CtrlDown && AltDown && !ShiftDown)
        BeginWindowMove(PicBG, globalPosition);
    if (button == 4 || (button == 1 && ShiftDown))
        BeginDrag(PicBG);
}

void MainForm::BeginDrag(QWidget *source)
{
    DragSource = source;
    if (!m_dragging)
        QApplication::setOverrideCursor(Qt::DragCopyCursor);
    m_dragging = true;
}

void MainForm::EndDrag()
{
    if (m_dragging)
        QApplication::restoreOverrideCursor();
    m_dragging = false;
}

void MainForm::BeginWindowMove(QWidget *control, const QPoint &pressedAt)
{
    m_moving = control;
    m_movedFrom = pressedAt;
}

void MainForm::Preview_MouseMove(const QPoint &globalPosition)
{
    if (!m_moving)
        return;
    // The new place is not kept: the layouts put the control back in its own.
    m_moving->move(m_moving->pos() + globalPosition - m_movedFrom);
    m_movedFrom = globalPosition;
}

// A release ends a drag: over one of the six elements it drops the colour there, elsewhere it
// does nothing.
void MainForm::Preview_MouseUp(const QPoint &globalPosition)
{
    m_moving = nullptr;
    if (!m_dragging)
        return;
    EndDrag();
    Element target;
    if (elementAt(globalPosition, target))
        Element_DragDrop(target);
}

bool MainForm::elementAt(const QPoint &globalPosition, Element &element) const
{
    const QWidget *client = centralWidget();
    for (const QWidget *under = client->childAt(client->mapFromGlobal(globalPosition)); under;
         under = under->parentWidget()) {
        for (Element candidate :
             {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::Hover, Element::BG}) {
            const QWidget *shown = candidate == Element::BG ? static_cast<const QWidget *>(PicBG) : label(candidate);
            if (under == shown && shown->isVisible()) {
                element = candidate;
                return true;
            }
        }
    }
    return false;
}

// The target takes the colour of the element the press selected, whatever was dragged.
void MainForm::Element_DragDrop(Element target)
{
    ElementColor &color = Scheme[target];
    color.Red = tempred;
    color.Green = tempgreen;
    color.Blue = tempblue;
    const int32_t number = ColorNumber::fromRGB(tempred, tempgreen, tempblue);
    if (target == Element::BG)
        PicBG->setBackColor(number);
    else
        label(target)->setForeColor(number);
    option(target)->setChecked(true);
    UpdatePreview(*this);
}
