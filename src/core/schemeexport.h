#pragma once

#include "core/csscolor.h"
#include "core/pagescheme.h"
#include "core/styleblock.h"

#include <QString>
#include <optional>

// The page scheme as text for a web page, in one of three formats:
//
// - StyleBlock: exactly StyleBlock(), with its CR LF line ends and upper-case tags; it has no
//   notation, picture or dark variant.
// - CustomProperties: a :root block with --page-bg, --page-text, --page-link, --page-visited,
//   --page-active, --page-hover (and --page-hover-bg when the hover style has a background), then
//   rules that use them: body (with the picture as background-image when there is one), a:link,
//   a:visited, a:hover, a:active in that order (so that a link being clicked, which is always
//   under the pointer, shows the active colour), and a:focus-visible with an outline in the hover
//   colour for keyboard users.
// - TailwindTheme: a Tailwind CSS v4 @theme block with the same colours named --color-page-bg ...,
//   which gives utilities such as bg-page-bg and text-page-link. A theme holds values only, so the
//   hover rule's bold and underline and the picture are not in it.
//
// Both new formats write LF line ends, two spaces of indentation, the colours in the chosen
// notation, and end with a line end. A dark scheme adds
// "@media (prefers-color-scheme: dark) { :root { ... } }" setting the five page colours again; the
// hover colours stay. In the Tailwind theme this block overrides the theme's variables, which
// Tailwind puts on :root and every utility reads through var() (as long as the theme is not
// declared "inline"); it is plain CSS, and it follows the same system setting as Tailwind's own
// dark: variant. (@theme itself cannot stand inside @media.)
//
// The colours come from the elements' components, not their tags.

enum class ExportFormat { StyleBlock, CustomProperties, TailwindTheme, DesignTokens };

struct ExportOptions
{
    ExportFormat format = ExportFormat::CustomProperties;
    ColorNotation notation = ColorNotation::Hex;
    std::optional<PageScheme> dark; // five page colours, as a saved scheme has them
};

// picturePath: the background picture's path relative to the web site's root, "/" between
// folders, empty when there is none.
QString ExportScheme(const PageScheme &scheme, const HoverRule &hover, const QString &picturePath,
                     const ExportOptions &options);
