/*
 * Builds a page scheme's contrast audit as a list of rows and turns each row into table cells or a
 * report line. contrastAudit fills the rows in three passes: every foreground on its plain
 * background, the same foregrounds over the picture, then each link against the text colour.
 * ratioCell, verdictText and contrastLine read only a row's own fields, so the window's table and
 * contrastReport's plain text always agree.
 */
#include "core/contrastaudit.h"
#include "core/schemereader.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Exists only so that tr() translates these strings under the ContrastAudit context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ContrastAudit)
};

constexpr Element Links[] = {Element::Link, Element::Vlink, Element::Alink, Element::Hover};

} // namespace

QString contrastRoleName(Element element)
{
    QString name = pageRoleName(element); // "visited link"
    // Only the first letter is raised, so "visited link" becomes "Visited link".
    name[0] = name[0].toUpper();
    return name;
}

QString contrastSurfaceName(ContrastSurface surface)
{
    // Background breaks out to the final return, which also answers for any value outside the
    // enum.
    switch (surface) {
    case ContrastSurface::Background:
        break;
    case ContrastSurface::HoverBackground:
        return Text::tr("hover background");
    case ContrastSurface::Picture:
        return Text::tr("picture");
    case ContrastSurface::Text:
        return Text::tr("text");
    }
    return Text::tr("background");
}

QList<ContrastRow> contrastAudit(const PageScheme &scheme, const HoverRule &hover, const PictureLuminances &picture,
                                 bool linksUnderlined)
{
    const Rgb text = scheme.text.color;
    const Rgb background = scheme.bg.color;

    struct Foreground
    {
        Element element;
        Rgb color;
        bool ownBackground;
    };
    // Text comes first, then the links in Links order; only Hover can have its own background, and
    // only when the hover rule sets one.
    QList<Foreground> foregrounds = {{Element::Text, text, false}};
    for (const Element link : Links)
        foregrounds.append({link, scheme[link].color, link == Element::Hover && hover.background});

    QList<ContrastRow> rows;
    for (const Foreground &foreground : foregrounds) {
        ContrastRow row;
        row.element = foreground.element;
        row.surface = foreground.ownBackground ? ContrastSurface::HoverBackground : ContrastSurface::Background;
        // The hover background is dereferenced only when ownBackground is true, which requires it
        // to be set.
        row.lowest = row.highest =
            contrastRatio(foreground.color, foreground.ownBackground ? *hover.background : background);
        rows.append(row);
    }
    for (const Foreground &foreground : foregrounds) {
        // A hover with its own background is skipped here because that background covers the
        // picture.
        const std::optional<RatioRange> range = contrastRange(foreground.color, picture);
        if (!range || foreground.ownBackground)
            continue;
        ContrastRow row;
        row.element = foreground.element;
        row.surface = ContrastSurface::Picture;
        row.lowest = range->lowest;
        row.highest = range->highest;
        row.overPicture = true;
        rows.append(row);
    }
    for (const Element link : Links) {
        ContrastRow row;
        row.element = link;
        row.surface = ContrastSurface::Text;
        row.check = ContrastCheck::AgainstText;
        row.lowest = row.highest = contrastRatio(scheme[link].color, text);
        // Hover takes its underline from its own rule; every other link follows linksUnderlined.
        row.underlined = link == Element::Hover ? hover.underline : linksUnderlined;
        rows.append(row);
    }
    return rows;
}

QString ratioCell(const ContrastRow &row)
{
    // Off a picture, lowest equals highest, so one figure is shown.
    QString cell = row.overPicture ? Text::tr("%1:1 to %2:1").arg(ratioText(row.lowest), ratioText(row.highest))
                                   : Text::tr("%1:1").arg(ratioText(row.lowest));
    if (row.check == ContrastCheck::AgainstText && row.underlined)
        cell = u'(' + cell + u')';
    return cell;
}

QString verdictText(const ContrastRow &row)
{
    // An underlined link needs no ratio against the text, so its verdict ignores the number.
    if (row.check == ContrastCheck::AgainstText) {
        if (row.underlined)
            return Text::tr("underlined");
        return row.passesAgainstText() ? Text::tr("passes 3:1") : Text::tr("fails 3:1");
    }
    QStringList passed;
    QStringList failed;
    // Levels are split in AllContrastLevels order. For 3.5 only AA-large (3) passes, giving
    // "AA-large fails AA AAA AAA-large"; when every level fails, the text starts with "fails".
    for (ContrastLevel level : AllContrastLevels)
        (row.passes(level) ? passed : failed).append(levelName(level));
    if (!failed.isEmpty())
        passed.append(Text::tr("fails %1").arg(failed.join(u' ')));
    return passed.join(u' ');
}

QString contrastLine(const ContrastRow &row)
{
    //: The colour checked, the surface it is checked on: "Visited link on background: "
    const QString lead = Text::tr("%1 on %2: ").arg(contrastRoleName(row.element), contrastSurfaceName(row.surface));
    // An underlined link leads with its verdict, and its bracketed ratio comes after it.
    if (row.check == ContrastCheck::AgainstText && row.underlined)
        return lead + verdictText(row) + u' ' + ratioCell(row);
    return lead + ratioCell(row) + u' ' + verdictText(row);
}

QString contrastReport(const QList<ContrastRow> &rows)
{
    QStringList lines;
    for (const ContrastRow &row : rows)
        lines.append(contrastLine(row));
    // An empty row list gives an empty string.
    return lines.join(u'\n');
}
