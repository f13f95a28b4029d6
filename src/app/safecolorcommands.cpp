#include "core/safecolor.h"

#include "mainform.h"
#include "pictures/safepalette.h"
#include "platform/textbox.h"

#include <QScrollBar>

// All three components are read before the first field moves its scroll bar; a component that
// is safe already leaves its field, and so the element, as it is.
void MainForm::mnuMakeSafeColor_Click()
{
    const int red = m_document.component(0), green = m_document.component(1), blue = m_document.component(2);
    txtRed->setText(QString::number(SafeValue(uint8_t(red))));
    txtGreen->setText(QString::number(SafeValue(uint8_t(green))));
    txtBlue->setText(QString::number(SafeValue(uint8_t(blue))));
}

// Ends with the background selected and its safe colour on the editor.
void MainForm::mnuMakeSchemeSafe_Click()
{
    for (Element element :
         {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::Hover, Element::BG}) {
        if (m_document.selectedElement() != element)
            m_document.select(element);
        mnuMakeSafeColor_Click();
    }
}

void MainForm::mnuFilePickSafeColor_Click()
{
    m_sampler->showPicture(safeColorsPicture(), tr("Pick a Safe Color"));
}
