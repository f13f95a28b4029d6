#pragma once

#include "core/hoverstyle.h"

#include <QColor>
#include <QPalette>
#include <optional>

// The desktop's colours that the program's windows start from; they follow the palette in use.
namespace SystemColors {

// The background of a window's content: what the hover label starts on.
QColor window();
// The face of a button: a window's own background before it is given one.
QColor buttonFace();

// A colour, or the window colour where there is none.
QColor orWindow(const std::optional<Rgb> &color);
// The palette's link colour, mixed toward its text colour (textRole) until it reads at 4.5:1 on
// background: a dark desktop's link colour is often too dim on its own backgrounds.
QColor readableLink(const QPalette &palette, QPalette::ColorRole background, QPalette::ColorRole textRole);
// The hover rule a hover style makes on this desktop.
HoverRule hoverRule(const HoverStyle &style);

} // namespace SystemColors
