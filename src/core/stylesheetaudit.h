#pragma once

#include "core/contrast.h"
#include "core/rgb.h"
#include "core/schemereader.h"
#include "core/textlines.h"

#include <QList>
#include <QString>
#include <QStringView>

// The contrast check of an author's style sheet without a window, for scripts and CI: the page
// roles the sheet gives, in its light scheme and, where it has one, its dark scheme, each pair
// checked by the contrast window's own audit.

// The pairs, in the order they are reported: each colour on its background (the hover on its own
// background where its rule has one), then each link colour against the text.
enum class AuditPair { Text, Link, Visited, Active, Hover, LinkText, VisitedText, ActiveText, HoverText };

// "text", "link", "visited", "active", "hover", "link-text", "visited-text", "active-text",
// "hover-text".
QString auditPairName(AuditPair pair);

struct AuditResult
{
    ColorScheme scheme = ColorScheme::Light;
    AuditPair pair = AuditPair::Text;
    Rgb foreground;
    Rgb background;
    double ratio = 1.0;    // unrounded
    double required = 4.5; // 4.5 (AA) or 7 (AAA) on a background, 3 against the text
    bool pass = false;
    // Where the foreground colour is written (through var() and SCSS variables, where the variable
    // that gives it is set); where the background's is when the foreground is the browser's own.
    TextPlace place;
    // Where the background colour (for a link against the text, the text colour) is written.
    TextPlace backgroundPlace;
};

struct StyleSheetAudit
{
    QList<AuditResult> results; // the light scheme's pairs, then the dark scheme's
    bool noPageColors = false;  // the sheet gives no page colour at all
};

// A role the sheet does not give has the browser's colour: a white background, black text, links
// #0000EE, visited #551A8B, active #FF0000, the hover as the link. A pair of two browser colours
// is the sheet's no more and is left out, and so is a link against the text where the link is
// underlined (as links are unless their rules say otherwise), which colour need not tell apart.
// level is ContrastLevel::AA (4.5:1) or ContrastLevel::AAA (7:1).
// A colour written with an alpha below 1 is measured as a browser composites it: the background
// over the white canvas, the text and links over the background. The active link is measured as a
// mouse press shows it, hovered too (a:hover gives its colour where no a:active follows).
StyleSheetAudit auditStyleSheet(QStringView css, StyleSheetSyntax syntax, ContrastLevel level);

// A web page's <style> elements in their places, with its <body> tag's colour attributes under
// them; places are the page's lines and columns.
StyleSheetAudit auditWebPage(QStringView html, ContrastLevel level);
