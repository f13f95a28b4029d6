#include "core/contrastaudit.h"

#include <QStringList>

namespace {

struct Link
{
    Element element;
    const char *name;
};

constexpr Link kLinks[] = {
    {Element::Link, "Link"},
    {Element::Vlink, "Visited link"},
    {Element::Alink, "Active link"},
    {Element::Hover, "Hover"},
};

} // namespace

QList<ContrastRow> ContrastAudit(const PageScheme &scheme, const HoverRule &hover, const PictureLuminances &picture,
                                 bool linksUnderlined)
{
    const Rgb text = scheme.Text.Color;
    const Rgb background = scheme.BG.Color;

    struct Foreground
    {
        Element element;
        QString name;
        Rgb color;
        bool ownBackground;
    };
    QList<Foreground> foregrounds = {{Element::Text, QStringLiteral("Text"), text, false}};
    for (const Link &link : kLinks)
        foregrounds.append({link.element, QString::fromLatin1(link.name), scheme[link.element].Color,
                            link.element == Element::Hover && hover.Background});

    QList<ContrastRow> rows;
    for (const Foreground &foreground : foregrounds) {
        ContrastRow row;
        row.element = foreground.element;
        row.name = foreground.name;
        row.surface = foreground.ownBackground ? QStringLiteral("hover background") : QStringLiteral("background");
        row.lowest = row.highest =
            ContrastRatio(foreground.color, foreground.ownBackground ? *hover.Background : background);
        rows.append(row);
    }
    for (const Foreground &foreground : foregrounds) {
        const std::optional<RatioRange> range = ContrastRange(foreground.color, picture);
        if (!range || foreground.ownBackground)
            continue;
        ContrastRow row;
        row.element = foreground.element;
        row.name = foreground.name;
        row.surface = QStringLiteral("picture");
        row.lowest = range->lowest;
        row.highest = range->highest;
        row.overPicture = true;
        rows.append(row);
    }
    for (const Link &link : kLinks) {
        ContrastRow row;
        row.element = link.element;
        row.name = QString::fromLatin1(link.name);
        row.surface = QStringLiteral("text");
        row.check = ContrastCheck::AgainstText;
        row.lowest = row.highest = ContrastRatio(scheme[link.element].Color, text);
        row.underlined = link.element == Element::Hover ? hover.Underline : linksUnderlined;
        rows.append(row);
    }
    return rows;
}

QString RatioCell(const ContrastRow &row)
{
    QString cell = RatioText(row.lowest) + QStringLiteral(":1");
    if (row.overPicture)
        cell += QStringLiteral(" to ") + RatioText(row.highest) + QStringLiteral(":1");
    if (row.check == ContrastCheck::AgainstText && row.underlined)
        cell = u'(' + cell + u')';
    return cell;
}

QString VerdictText(const ContrastRow &row)
{
    if (row.check == ContrastCheck::AgainstText) {
        if (row.underlined)
            return QStringLiteral("underlined");
        return row.passesAgainstText() ? QStringLiteral("passes 3:1") : QStringLiteral("fails 3:1");
    }
    QStringList passed;
    QStringList failed;
    for (ContrastLevel level : AllContrastLevels)
        (row.passes(level) ? passed : failed).append(LevelName(level));
    if (!failed.isEmpty())
        passed.append(QStringLiteral("fails ") + failed.join(u' '));
    return passed.join(u' ');
}

QString ContrastLine(const ContrastRow &row)
{
    const QString lead = row.name + QStringLiteral(" on ") + row.surface + QStringLiteral(": ");
    if (row.check == ContrastCheck::AgainstText && row.underlined)
        return lead + VerdictText(row) + u' ' + RatioCell(row);
    return lead + RatioCell(row) + u' ' + VerdictText(row);
}

QString ContrastReport(const QList<ContrastRow> &rows)
{
    QStringList lines;
    for (const ContrastRow &row : rows)
        lines.append(ContrastLine(row));
    return lines.join(u'\n');
}
