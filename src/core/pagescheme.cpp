#include "pagescheme.h"
#include "webpath.h"

ElementColor &PageScheme::operator[](Element element)
{
    return const_cast<ElementColor &>(std::as_const(*this)[element]);
}

const ElementColor &PageScheme::operator[](Element element) const
{
    switch (element) {
    case Element::Text:
        return Text;
    case Element::Link:
        return Link;
    case Element::Vlink:
        return Vlink;
    case Element::Alink:
        return Alink;
    case Element::Hover:
        return Hover;
    case Element::BG:
        break;
    }
    return BG;
}

QString BodyTag(const PageScheme &scheme, const QString &backgroundAttribute)
{
    return QStringLiteral("<Body bgcolor=\"%1\" text=\"%2\" link=\"%3\" vlink=\"%4\" alink=\"%5\"")
               .arg(scheme.BG.Tag, scheme.Text.Tag, scheme.Link.Tag, scheme.Vlink.Tag, scheme.Alink.Tag) +
           backgroundAttribute + u'>';
}

QString BackgroundAttribute(const QString &pictureFile, const QString &root, const QString &separator)
{
    if (pictureFile.isEmpty())
        return {};
    return QStringLiteral(" BackGround=\"%1\"").arg(RelativeWebPath(root, pictureFile, separator, QStringLiteral("/")));
}
