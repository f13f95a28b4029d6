#pragma once

#include "core/rgb.h"

#include <optional>

// How a link under the mouse looks beyond its colour, as a page's hover rule says it: what the
// style block and the exports write, the contrast audit measures and a pasted style sheet gives.
struct HoverRule
{
    bool bold = false;
    bool underline = true;
    std::optional<Rgb> background; // none: the rule sets no background

    bool operator==(const HoverRule &) const = default;
};

// The hover style the page keeps: the rule's bold and underline, whether it has a background, and
// the background colour, which is remembered while the rule has none. A hover starts on the
// desktop's window colour, which is no fixed colour: Background is empty for it.
struct HoverStyle
{
    bool bold = false;
    bool underline = true;
    bool hasBackground = false;
    std::optional<Rgb> background; // none: the window colour

    // The rule, with the colour the window colour stands for on this desktop.
    HoverRule rule(const Rgb &windowColor) const
    {
        return {bold, underline, hasBackground ? std::optional(background.value_or(windowColor)) : std::nullopt};
    }
    // This style with a rule's look: a rule without a background leaves the remembered colour.
    HoverStyle withRule(const HoverRule &rule) const
    {
        return {rule.bold, rule.underline, rule.background.has_value(), rule.background ? rule.background : background};
    }

    bool operator==(const HoverStyle &) const = default;
};
