#pragma once

#include "core/contrast.h"
#include "core/hoverstyle.h"
#include "core/pagescheme.h"
#include "core/picturecontrast.h"

#include <QList>
#include <QString>

// The contrast audit of a whole page scheme: one row per colour pair, for a window to show as a
// table and for the plain-text report, which is built from the same rows.

// What a row checks.
enum class ContrastCheck {
    Levels,      // a text colour on what lies under it: AA, AA large, AAA and AAA large
    AgainstText, // a link colour against the text colour: 3:1, unless the link is underlined
};

// What a colour is checked against.
enum class ContrastSurface { Background, HoverBackground, Picture, Text };

struct ContrastRow
{
    Element element = Element::Text; // the colour checked: text, a link or the hover
    ContrastSurface surface = ContrastSurface::Background;
    ContrastCheck check = ContrastCheck::Levels;
    double lowest = 1.0;  // the unrounded ratio; over a picture the lowest, which the verdicts follow
    double highest = 1.0; // equal to lowest except over a picture
    bool overPicture = false;
    bool underlined = false; // AgainstText: the link keeps its underline, so colour need not distinguish it

    bool passes(ContrastLevel level) const { return ::passes(lowest, level); }
    bool passesAgainstText() const { return lowest >= LinkAgainstTextRatio; }
};

// The names the reports give: "Text", "Link", "Visited link", "Active link", "Hover"; and
// "background", "hover background", "picture", "text".
QString contrastRoleName(Element element);
QString contrastSurfaceName(ContrastSurface surface);

// The rows, in this order: Text, Link, Visited link, Active link and Hover on the background
// (Hover on the hover rule's own background when it has one); when picture is not empty, the same
// on the picture (not Hover when it has its own background, which covers the picture); then Link,
// Visited link, Active link and Hover against the text. The links are underlined as the page has
// them (linksUnderlined), the hover when its rule keeps the underline.
QList<ContrastRow> contrastAudit(const PageScheme &scheme, const HoverRule &hover,
                                 const PictureLuminances &picture = {}, bool linksUnderlined = true);

// The ratio column: "21.00:1", or over a picture "4.48:1 to 4.69:1"; in brackets for an underlined
// link against the text, which needs no ratio: "(1.00:1)".
QString ratioCell(const ContrastRow &row);

// The verdict column. Levels: those passed, then "fails" and those failed, each group in the order
// AA, AA-large, AAA, AAA-large ("AA-large fails AA AAA AAA-large"). Against text: "passes 3:1",
// "fails 3:1", or "underlined" for an underlined link, which needs no ratio against the text.
QString verdictText(const ContrastRow &row);

// One line of the report: "Text on background: 21.00:1 AA AA-large AAA AAA-large"; an underlined
// link gives its ratio after ("Hover on text: underlined (1.20:1)").
QString contrastLine(const ContrastRow &row);

// The lines of all rows joined by "\n", without a line break after the last.
QString contrastReport(const QList<ContrastRow> &rows);
