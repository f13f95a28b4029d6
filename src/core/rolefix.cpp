#include "rolefix.h"

namespace {

constexpr Element Links[] = {Element::Link, Element::Vlink, Element::Alink, Element::Hover};

bool isLink(Element role)
{
    return role != Element::Text && role != Element::BG;
}

std::optional<Rgb> nearest(const Rgb &color, const QList<ContrastRequirement> &requirements, bool webSafe)
{
    return webSafe ? FixContrastJointlyWebSafe(color, requirements) : FixContrastJointly(color, requirements);
}

using Kind = ContrastRequirement::Kind;

} // namespace

bool IsUnderlined(const ContrastPage &page, Element role)
{
    if (role == Element::Hover)
        return page.hover.Underline;
    return isLink(role) && page.linksUnderlined;
}

QList<ContrastRequirement> RoleRequirements(const ContrastPage &page, Element role, ContrastLevel level)
{
    QList<ContrastRequirement> requirements;
    if (role == Element::BG)
        return requirements;
    const double ratio = RequiredRatio(level);
    const bool ownBackground = role == Element::Hover && page.hover.Background;
    if (ownBackground) {
        requirements.append({Kind::OnHoverBackground, page.hover.Background, nullptr, ratio});
    } else {
        requirements.append({Kind::OnBackground, page.scheme.BG.Color, nullptr, ratio});
        if (page.picture && !page.picture->isEmpty())
            requirements.append({Kind::OverPicture, std::nullopt, page.picture, ratio});
    }
    if (isLink(role) && !IsUnderlined(page, role))
        requirements.append({Kind::AgainstText, page.scheme.Text.Color, nullptr, LinkAgainstTextRatio});
    if (role == Element::Text) {
        for (Element link : Links) {
            const ContrastRequirement keep{Kind::AgainstLink, page.scheme[link].Color, nullptr, LinkAgainstTextRatio};
            if (!IsUnderlined(page, link) && keep.passes(page.scheme.Text.Color))
                requirements.append(keep);
        }
    }
    return requirements;
}

RoleFix FixRole(const ContrastPage &page, Element role, ContrastLevel level, bool webSafe)
{
    RoleFix fix;
    const Rgb color = page.scheme[role].Color;
    const QList<ContrastRequirement> requirements = RoleRequirements(page, role, level);
    fix.color = nearest(color, requirements, webSafe);
    if (fix.color || !isLink(role) || IsUnderlined(page, role))
        return fix;

    QList<ContrastRequirement> others = requirements;
    others.removeIf([](const ContrastRequirement &r) { return r.kind == Kind::AgainstText; });
    fix.keepUnderlined = nearest(color, others, webSafe).has_value();
    const bool passesOthers =
        std::all_of(others.cbegin(), others.cend(), [&](const ContrastRequirement &r) { return r.passes(color); });
    if (passesOthers) {
        QList<ContrastRequirement> text = RoleRequirements(page, Element::Text, level);
        text.append({Kind::AgainstLink, color, nullptr, LinkAgainstTextRatio});
        fix.textInstead = nearest(page.scheme.Text.Color, text, webSafe);
    }
    return fix;
}
