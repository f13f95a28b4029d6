#include "styleblock.h"

#include "core/colorvalue.h"

#include <QStringList>

QString ColorNumberTag(int32_t color)
{
    clsColors colors;
    colors.setLongRGB(color);
    return u'#' + colors.HTMLColor();
}

// The spacing is kept exactly as the program has always written it: no space after
// "background-color:", "; color:" and in the link rule, one after "color:" in the others.
QString StyleBlock(const PageScheme &scheme, int32_t hoverColor, const HoverStyle &hover)
{
    QString hoverRule = QStringLiteral("  A:Hover {color: ") + ColorNumberTag(hoverColor) + u';';
    if (hover.BackStyle == 1)
        hoverRule += QStringLiteral("background: ") + ColorNumberTag(hover.BackColor) + u';';
    if (hover.Bold)
        hoverRule += QStringLiteral("font-weight: bold;");
    if (!hover.Underline)
        hoverRule += QStringLiteral("text-decoration: none;");
    hoverRule += u'}';

    const QStringList lines = {
        QStringLiteral("<STYLE>"),
        QStringLiteral("  Body {background-color:") + scheme.BG.Tag + QStringLiteral("; color:") + scheme.Text.Tag +
            u'}',
        QStringLiteral("  A:Link {color:") + scheme.Link.Tag + u'}',
        QStringLiteral("  A:Visited {color: ") + scheme.Vlink.Tag + u'}',
        QStringLiteral("  A:Active {color: ") + scheme.Alink.Tag + u'}',
        hoverRule,
        QStringLiteral("</STYLE>"),
    };
    return lines.join(QStringLiteral("\r\n"));
}
