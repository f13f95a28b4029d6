#pragma once

#include "core/hoverstyle.h"

#include <QColor>
#include <optional>

// The desktop's colours that the program's windows start from; they follow the palette in use.
namespace SystemColors {

// The background of a window's content: what the hover label starts on.
QColor window();
// The face of a button: a window's own background before it is given one.
QColor buttonFace();

// A colour, or the window colour where there is none.
QColor orWindow(const std::optional<Rgb> &color);
// The hover rule a hover style makes on this desktop.
HoverRule hoverRule(const HoverStyle &style);

} // namespace SystemColors
