#include "styleblock.h"

#include "core/csscolor.h"

#include <QStringList>

// The spacing is kept exactly as the program has always written it: no space after
// "background-color:", "; color:" and in the link rule, one after "color:" in the others.
QString StyleBlock(const PageScheme &scheme, const HoverRule &hover)
{
    QString hoverRule = QStringLiteral("  A:Hover {color: #") + HexDigits(scheme.Hover.Color) + u';';
    if (hover.Background)
        hoverRule += QStringLiteral("background: #") + HexDigits(*hover.Background) + u';';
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
