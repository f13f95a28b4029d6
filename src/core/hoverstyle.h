#pragma once

#include "core/rgb.h"

#include <optional>

// How a link under the mouse looks beyond its colour, as a page's hover rule says it: what the
// style block and the exports write, the contrast audit measures and a pasted style sheet gives.
struct HoverRule
{
    bool Bold = false;
    bool Underline = true;
    std::optional<Rgb> Background; // none: the rule sets no background

    bool operator==(const HoverRule &) const = default;
};

// The hover style the page keeps: the rule's bold and underline, whether it has a background, and
// the background colour, which is remembered while the rule has none. A hover starts on the
// desktop's window colour, which is no fixed colour: Background is empty for it.
struct HoverStyle
{
    bool Bold = false;
    bool Underline = true;
    bool HasBackground = false;
    std::optional<Rgb> Background; // none: the window colour

    // The rule, with the colour the window colour stands for on this desktop.
    HoverRule rule(const Rgb &windowColor) const
    {
        return {Bold, Underline, HasBackground ? std::optional(Background.value_or(windowColor)) : std::nullopt};
    }
    // This style with a rule's look: a rule without a background leaves the remembered colour.
    HoverStyle withRule(const HoverRule &rule) const
    {
        return {rule.Bold, rule.Underline, rule.Background.has_value(), rule.Background ? rule.Background : Background};
    }

    bool operator==(const HoverStyle &) const = default;
};
