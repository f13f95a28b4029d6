#pragma once

#include "core/pagescheme.h"

#include <QString>
#include <cstdint>

// How a link under the mouse looks beyond its colour, as the hover label holds it and the
// default setting stores it.
struct HoverStyle
{
    bool Bold = false;
    bool Underline = true;
    int BackStyle = 0;     // 1: the hover rule has a background colour; 0: none
    int32_t BackColor = 0; // colour number (red in the low byte), used only when BackStyle is 1

    bool operator==(const HoverStyle &) const = default;
};

// "#" and six upper-case hexadecimal digits of a colour number (red in the low byte); numbers
// below 0 count as black, above 0xFFFFFF as white. Goes through the shared colour object.
QString ColorNumberTag(int32_t color);

// The page scheme as a style sheet block: seven lines joined by CR LF, without a line break
// after the last. The five page colours come from the scheme's tags; the hover rule from the
// hover colour number and the hover style.
QString StyleBlock(const PageScheme &scheme, int32_t hoverColor, const HoverStyle &hover);
