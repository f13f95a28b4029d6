#pragma once

#include "core/csscolor.h"
#include "core/csstokenizer.h"

#include <QString>
#include <optional>
#include <span>

// A background declaration's value (the shorthand, background-color or background-image) taken
// apart into what a page scheme holds of it: its colour and its picture. Positions, sizes and
// repeat keywords are passed over.
struct CssBackground
{
    bool hasColor = false;              // a colour is written, readable or not
    std::optional<CssColorValue> color; // unset with hasColor when the colour cannot be read
    bool transparent = false;           // "transparent" is written
    std::optional<QString> url;         // the picture's address as written
    // The colour's tokens, value[colorFrom, colorTo), when a readable colour is written.
    qsizetype colorFrom = 0;
    qsizetype colorTo = 0;
};

// tokens: the value, var() already resolved.
CssBackground readCssBackground(std::span<const CssToken> tokens);
