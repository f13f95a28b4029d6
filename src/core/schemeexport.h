#pragma once

#include "core/csscolor.h"
#include "core/enumtable.h"
#include "core/pagescheme.h"
#include "core/styleblock.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The page scheme as text for a web page, in one of three formats:
//
// - styleBlock: exactly styleBlock(), with its CR LF line ends and upper-case tags; it has no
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

// One row for every export format, in the order of the enumeration and of the style-tag window's
// list. To add a format: a value above, a row here, its writer in exportScheme, and its tests.
struct ExportFormatRow
{
    ExportFormat format;
    const char *settingsName; // as chromaset.ini keeps the choice
    const char *label;        // as the window lists it; translated in the "ExportFormat" context
    bool takesNotation;       // its colours are written in the chosen notation
    bool takesDarkVariant;    // it can carry a dark variant
};
inline constexpr ExportFormatRow ExportFormats[] = {
    {ExportFormat::StyleBlock, "style-block", QT_TRANSLATE_NOOP("ExportFormat", "Style block"), false, false},
    {ExportFormat::CustomProperties, "custom-properties", QT_TRANSLATE_NOOP("ExportFormat", "CSS custom properties"),
     true, true},
    {ExportFormat::TailwindTheme, "tailwind-theme", QT_TRANSLATE_NOOP("ExportFormat", "Tailwind theme"), true, true},
    // A token gives its colour as components and hex, whatever the notation.
    {ExportFormat::DesignTokens, "design-tokens", QT_TRANSLATE_NOOP("ExportFormat", "Design tokens"), false, true},
};
constexpr const ExportFormatRow &exportFormatInfo(ExportFormat format)
{
    return ExportFormats[int(format)];
}
static_assert(rowsFollowEnum(ExportFormats, &ExportFormatRow::format),
              "one row for every export format, in the order of the enumeration");

struct ExportOptions
{
    ExportFormat format = ExportFormat::CustomProperties;
    ColorNotation notation = ColorNotation::Hex;
    std::optional<PageScheme> dark; // five page colours, as a saved scheme has them
};

// picturePath: the background picture's path relative to the web site's root, "/" between
// folders, empty when there is none.
QString exportScheme(const PageScheme &scheme, const HoverRule &hover, const QString &picturePath,
                     const ExportOptions &options);
