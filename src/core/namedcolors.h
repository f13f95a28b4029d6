#pragma once

#include "core/rgb.h"

#include <QStringView>
#include <optional>
#include <span>

// The named colours of CSS Color 4 (the 148 names, with the grey / gray twins and rebeccapurple).
// "transparent" and "currentcolor" are left out: they are no colour a page element can be given.

struct NamedColor
{
    const char *name; // lower case
    uint32_t rgb;     // 0xRRGGBB
};

// Every name in alphabetical order.
std::span<const NamedColor> namedCssColors();

// The colour of a name, compared without regard to ASCII case; nullopt for any other word.
std::optional<Rgb> namedCssColor(QStringView name);
