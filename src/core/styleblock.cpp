#include "styleblock.h"

#include "core/csscolor.h"

#include <QStringList>

// The spacing is kept exactly as the program has always written it: no space after
// "background-color:", "; color:" and in the link rule, one after "color:" in the others.
QString styleBlock(const PageScheme &scheme, const HoverRule &hover)
{
    QString hoverRule = QStringLiteral("  A:Hover {color: #") + hexDigits(scheme.hover.color) + u';';
    if (hover.background)
        hoverRule += QStringLiteral("background: #") + hexDigits(*hover.background) + u';';
    if (hover.bold)
        hoverRule += QStringLiteral("font-weight: bold;");
    if (!hover.underline)
        hoverRule += QStringLiteral("text-decoration: none;");
    hoverRule += u'}';

    const QStringList lines = {
        QStringLiteral("<STYLE>"),
        QStringLiteral("  Body {background-color:") + scheme.bg.tag + QStringLiteral("; color:") + scheme.text.tag +
            u'}',
        QStringLiteral("  A:Link {color:") + scheme.link.tag + u'}',
        QStringLiteral("  A:Visited {color: ") + scheme.vlink.tag + u'}',
        QStringLiteral("  A:Active {color: ") + scheme.alink.tag + u'}',
        hoverRule,
        QStringLiteral("</STYLE>"),
    };
    return lines.join(QStringLiteral("\r\n"));
}
