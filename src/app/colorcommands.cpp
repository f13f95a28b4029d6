#include "colorcommands.h"

#include "coloreditor.h"

#include "core/safecolor.h"
#include "document/pagedocument.h"
#include "pictures/safepalette.h"
#include "platform/dialogs.h"

ColorCommands::ColorCommands(PageDocument &document, ColorEditor &editor, QWidget *window)
    : m_document(document), m_editor(editor), m_window(window),
      m_sampler([this] { return new ColorSamplerWindow(m_document, m_window); })
{
}

void ColorCommands::pickColor()
{
    if (const std::optional<QColor> chosen = ChooseColor(m_editor.barColor(), m_window))
        m_editor.enterColor(chosen->red(), chosen->green(), chosen->blue());
}

void ColorCommands::colorFromPicture()
{
    m_sampler->choosePicture();
}

void ColorCommands::pickSafeColor()
{
    m_sampler->showPicture(safeColorsPicture(), tr("Pick a Safe Color"));
}

void ColorCommands::makeColorSafe()
{
    const int red = m_document.component(0), green = m_document.component(1), blue = m_document.component(2);
    m_editor.enterColor(SafeValue(uint8_t(red)), SafeValue(uint8_t(green)), SafeValue(uint8_t(blue)));
}

void ColorCommands::makeSchemeSafe()
{
    for (Element element :
         {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::Hover, Element::BG}) {
        if (m_document.selectedElement() != element)
            m_document.select(element);
        makeColorSafe();
    }
}
