#pragma once

#include "core/rgb.h"

#include <QString>
#include <array>

// The six colour elements of a web page.
enum class Element { Text, Link, Vlink, Alink, Hover, BG };

// Every element, in the order of the enumeration.
inline constexpr Element AllElements[] = {Element::Text,  Element::Link,  Element::Vlink,
                                          Element::Alink, Element::Hover, Element::BG};

// One element's colour, and its tag: "#" and six hexadecimal digits of the same colour, as the
// last refresh wrote them (upper case) or as a stored scheme gave them.
struct ElementColor
{
    Rgb color;
    QString tag;

    bool operator==(const ElementColor &) const = default;
};

struct PageScheme
{
    ElementColor text, link, vlink, alink, hover, bg;

    ElementColor &operator[](Element element);
    const ElementColor &operator[](Element element) const;

    bool operator==(const PageScheme &) const = default;
};

// The body tag of the page: the five page colours and, when there is a background picture, its
// BackGround attribute (backgroundAttribute, with its leading space). The hover colour is not a
// body attribute.
QString bodyTag(const PageScheme &scheme, const QString &backgroundAttribute);

// " BackGround="path"" with the picture's path relative to the web site's root directory and
// written with "/"; empty when there is no picture. separator is the one the two paths use.
QString backgroundAttribute(const QString &pictureFile, const QString &root, const QString &separator);
