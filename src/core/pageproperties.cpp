/*
 * Gives each page colour element its custom property name and turns a full property name back into
 * an element or the hover background. Both directions go through pagePropertyName, so they share
 * one spelling of each name.
 */
#include "pageproperties.h"

QString pagePropertyName(Element element)
{
    switch (element) {
    case Element::Text:
        return QStringLiteral("page-text");
    case Element::Link:
        return QStringLiteral("page-link");
    case Element::Vlink:
        return QStringLiteral("page-visited");
    case Element::Alink:
        return QStringLiteral("page-active");
    case Element::Hover:
        return QStringLiteral("page-hover");
    case Element::BG:
        break;
    }
    return QStringLiteral("page-bg");
}

QString hoverBackgroundPropertyName()
{
    return QStringLiteral("page-hover-bg");
}

PageProperty pagePropertyOf(const QString &name)
{
    QStringView bare = name;
    // The longer "--color-" prefix is tried first, since any such name also starts with "--" and
    // would otherwise keep "color-" and match nothing.
    if (bare.startsWith(u"--color-"))
        bare = bare.sliced(8);
    else if (bare.startsWith(u"--"))
        bare = bare.sliced(2);
    else
        return {};
    if (bare == hoverBackgroundPropertyName())
        return {std::nullopt, true};
    for (Element element : PagePropertyOrder) {
        if (bare == pagePropertyName(element))
            return {element, false};
    }
    return {};
}
