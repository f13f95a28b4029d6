#include "styletag.h"

#include "core/styleblock.h"
#include "document/pagedocument.h"
#include "help/infowindow.h"
#include "platform/colornumber.h"

#include <QCoreApplication>

namespace {

// A system colour (the hover label's starting background is the window colour) goes into the page
// as the colour the preview shows for it, not as the black its negative number would clamp to.
int32_t shownColorNumber(int32_t color)
{
    if (color >= 0)
        return color;
    const QColor shown = ColorNumber::toColor(color);
    return ColorNumber::fromColor(shown);
}

} // namespace

void showStyleTag(const PageDocument &document, InfoWindow &info, QWidget *owner)
{
    HoverStyle hover = document.hoverStyle();
    hover.BackColor = shownColorNumber(hover.BackColor);
    const QColor hoverColor = document.elementColor(Element::Hover);
    const QString block = StyleBlock(document.scheme(), ColorNumber::fromColor(hoverColor), hover);
    info.setText(block);
    info.selectAllText();
    info.display(owner, QCoreApplication::translate("StyleTag", "<Style> Tag"));
}
