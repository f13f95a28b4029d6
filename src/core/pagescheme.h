#pragma once

#include <QString>
#include <array>

// The six colour elements of a web page.
enum class Element { Text, Link, Vlink, Alink, Hover, BG };

// One element's colour: three components 0 to 255, and its tag, "#" and six upper-case
// hexadecimal digits of the same colour.
struct ElementColor
{
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    QString Tag;

    bool operator==(const ElementColor &) const = default;
};

struct PageScheme
{
    ElementColor Text, Link, Vlink, Alink, Hover, BG;

    ElementColor &operator[](Element element);
    const ElementColor &operator[](Element element) const;

    bool operator==(const PageScheme &) const = default;
};

// The body tag of the page: the five page colours and, when there is a background picture, its
// BackGround attribute (backgroundAttribute, with its leading space). The hover colour is not a
// body attribute.
QString BodyTag(const PageScheme &scheme, const QString &backgroundAttribute);

// " BackGround="path"" with the picture's path relative to the web site's root directory and
// written with "/"; empty when there is no picture. separator is the one the two paths use.
QString BackgroundAttribute(const QString &pictureFile, const QString &root, const QString &separator);
