/*
 * Gives indexed access to a page scheme's six colours and builds the HTML body tag from five of
 * them plus an optional background picture attribute.
 */
#include "pagescheme.h"
#include "webpath.h"

ElementColor &PageScheme::operator[](Element element)
{
    // The non-const form reuses the const switch and casts the constness away, which holds because
    // *this is itself non-const here.
    return const_cast<ElementColor &>(std::as_const(*this)[element]);
}

const ElementColor &PageScheme::operator[](Element element) const
{
    switch (element) {
    case Element::Text:
        return text;
    case Element::Link:
        return link;
    case Element::Vlink:
        return vlink;
    case Element::Alink:
        return alink;
    case Element::Hover:
        return hover;
    case Element::BG:
        break;
    }
    return bg;
}

QString bodyTag(const PageScheme &scheme, const QString &backgroundAttribute)
{
    return QStringLiteral("<Body bgcolor=\"%1\" text=\"%2\" link=\"%3\" vlink=\"%4\" alink=\"%5\"")
               .arg(scheme.bg.tag, scheme.text.tag, scheme.link.tag, scheme.vlink.tag, scheme.alink.tag) +
           backgroundAttribute + u'>';
}

QString backgroundAttribute(const QString &pictureFile, const QString &root, const QString &separator)
{
    // No picture gives no attribute, so bodyTag then closes the tag right after alink.
    if (pictureFile.isEmpty())
        return {};
    return QStringLiteral(" BackGround=\"%1\"").arg(relativeWebPath(root, pictureFile, separator, QStringLiteral("/")));
}
