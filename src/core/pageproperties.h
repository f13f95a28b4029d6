#pragma once

#include "core/pagescheme.h"

#include <QString>
#include <array>
#include <optional>

// The custom property names of the page colours, which the export writes and the reader knows
// again: "--page-bg" in a plain style sheet, "--color-page-bg" in a Tailwind theme (whose colour
// names must begin with "--color-").

// The page colours in the order the properties are written: background, text, the three link
// states, hover.
inline constexpr std::array<Element, 6> PagePropertyOrder = {Element::BG,    Element::Text,  Element::Link,
                                                             Element::Vlink, Element::Alink, Element::Hover};

// The name without any prefix: "page-bg", "page-text", "page-link", "page-visited", "page-active",
// "page-hover".
QString pagePropertyName(Element element);
// The hover rule's background: "page-hover-bg".
QString hoverBackgroundPropertyName();

// What a full custom property name ("--page-link", "--color-page-link") stands for: an element, or
// the hover background (isHoverBackground).
struct PageProperty
{
    std::optional<Element> element;
    bool isHoverBackground = false;
};
PageProperty pagePropertyOf(const QString &name);
