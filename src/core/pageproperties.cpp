#include "pageproperties.h"

QString PagePropertyName(Element element)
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

QString HoverBackgroundPropertyName()
{
    return QStringLiteral("page-hover-bg");
}

PageProperty PagePropertyOf(const QString &name)
{
    QStringView bare = name;
    if (bare.startsWith(u"--color-"))
        bare = bare.sliced(8);
    else if (bare.startsWith(u"--"))
        bare = bare.sliced(2);
    else
        return {};
    if (bare == HoverBackgroundPropertyName())
        return {std::nullopt, true};
    for (Element element : PagePropertyOrder) {
        if (bare == PagePropertyName(element))
            return {element, false};
    }
    return {};
}
