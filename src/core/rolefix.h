#pragma once

#include "core/contrast.h"
#include "core/contrastfix.h"
#include "core/hoverstyle.h"
#include "core/pagescheme.h"
#include "core/picturecontrast.h"

#include <QList>
#include <optional>

// Fix for a page role as a whole: the role's colour is made to pass every contrast check it is part
// of at once, so that fixing one check never breaks another, and where no colour of its hue can,
// the ways out are found.

// The page as the contrast checks see it.
struct ContrastPage
{
    PageScheme scheme;
    HoverRule hover;
    bool linksUnderlined = true;                // link, visited and active; the hover follows its rule
    const PictureLuminances *picture = nullptr; // the background picture's, or none
};

// Whether the role (a link colour) is underlined on the page; the text and background are not links.
bool isUnderlined(const ContrastPage &page, Element role);

// Every check the role's colour takes part in, at level: on the background (the hover on its own
// background where its rule has one, which also covers the picture), over the picture, and, for a
// link that is not underlined, 3:1 against the text. For the text: its own checks, and 3:1 against
// each link that is not underlined and passes that now, so that a new text colour breaks no link.
QList<ContrastRequirement> roleRequirements(const ContrastPage &page, Element role, ContrastLevel level);

struct RoleFix
{
    // The nearest colour of the role's hue that passes all its checks; the role's own when it does
    // already; none when no colour of its hue can.
    std::optional<Rgb> color;
    // When there is none, for a link: keeping it underlined drops the check against the text, and
    // a colour of its hue then passes the rest.
    bool keepUnderlined = false;
    // When there is none, for a link that passes its other checks: the nearest text colour with
    // which the link passes against the text, the text keeping its own checks and every link that
    // passes against it now.
    std::optional<Rgb> textInstead;
};
RoleFix fixRole(const ContrastPage &page, Element role, ContrastLevel level, bool webSafe = false);
