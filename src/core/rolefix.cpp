/*
 * Gathers the contrast requirements a page's colour role must meet and searches for the nearest
 * colour meeting them all. When a link finds none, fixRole also asks whether underlining it, or
 * changing the text colour instead, would give an answer.
 */
#include "rolefix.h"

namespace {

constexpr Element Links[] = {Element::Link, Element::Vlink, Element::Alink, Element::Hover};

bool isLink(Element role)
{
    // Every role other than Text and BG counts as a link, Hover included.
    return role != Element::Text && role != Element::BG;
}

std::optional<Rgb> nearest(const Rgb &color, const QList<ContrastRequirement> &requirements, bool webSafe)
{
    return webSafe ? fixContrastJointlyWebSafe(color, requirements) : fixContrastJointly(color, requirements);
}

using Kind = ContrastRequirement::Kind;

} // namespace

bool isUnderlined(const ContrastPage &page, Element role)
{
    if (role == Element::Hover)
        return page.hover.underline;
    // Other links follow the page-wide setting; Text and BG are never underlined.
    return isLink(role) && page.linksUnderlined;
}

QList<ContrastRequirement> roleRequirements(const ContrastPage &page, Element role, ContrastLevel level)
{
    QList<ContrastRequirement> requirements;
    if (role == Element::BG)
        return requirements;
    const double ratio = requiredRatio(level);
    const bool ownBackground = role == Element::Hover && page.hover.background;
    // A hover with its own background is checked against that alone, not the page background or
    // picture.
    if (ownBackground) {
        requirements.append({Kind::OnHoverBackground, page.hover.background, nullptr, ratio});
    } else {
        requirements.append({Kind::OnBackground, page.scheme.bg.color, nullptr, ratio});
        if (page.picture && !page.picture->isEmpty())
            requirements.append({Kind::OverPicture, std::nullopt, page.picture, ratio});
    }
    if (isLink(role) && !isUnderlined(page, role))
        requirements.append({Kind::AgainstText, page.scheme.text.color, nullptr, LinkAgainstTextRatio});
    if (role == Element::Text) {
        for (Element link : Links) {
            const ContrastRequirement keep{Kind::AgainstLink, page.scheme[link].color, nullptr, LinkAgainstTextRatio};
            // Only pairs the current text already passes are added, so a text fix keeps them but
            // need not repair one that fails.
            if (!isUnderlined(page, link) && keep.passes(page.scheme.text.color))
                requirements.append(keep);
        }
    }
    return requirements;
}

RoleFix fixRole(const ContrastPage &page, Element role, ContrastLevel level, bool webSafe)
{
    RoleFix fix;
    const Rgb color = page.scheme[role].color;
    const QList<ContrastRequirement> requirements = roleRequirements(page, role, level);
    fix.color = nearest(color, requirements, webSafe);
    // Stops here when a colour was found, and for Text, BG and underlined links, which have no
    // other way out.
    if (fix.color || !isLink(role) || isUnderlined(page, role))
        return fix;

    QList<ContrastRequirement> others = requirements;
    others.removeIf([](const ContrastRequirement &r) { return r.kind == Kind::AgainstText; });
    // Underlining makes the ratio against text unneeded, so a colour found without it means
    // underlining would allow a fix.
    fix.keepUnderlined = nearest(color, others, webSafe).has_value();
    const bool passesOthers =
        std::all_of(others.cbegin(), others.cend(), [&](const ContrastRequirement &r) { return r.passes(color); });
    if (passesOthers) {
        // The link already meets all but the text ratio, so the text is searched instead, under
        // its own requirements plus the ratio against this link.
        QList<ContrastRequirement> text = roleRequirements(page, Element::Text, level);
        text.append({Kind::AgainstLink, color, nullptr, LinkAgainstTextRatio});
        fix.textInstead = nearest(page.scheme.text.color, text, webSafe);
    }
    return fix;
}
