#pragma once

#include "core/hoverstyle.h"
#include "core/pagescheme.h"

#include <QString>

// The page scheme as a style sheet block: seven lines joined by CR LF, without a line break
// after the last. The five page colours come from the scheme's tags; the hover rule from the hover
// element's colour and the hover rule's look.
QString styleBlock(const PageScheme &scheme, const HoverRule &hover);
