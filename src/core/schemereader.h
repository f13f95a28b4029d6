#pragma once

#include "core/csstokenizer.h"
#include "core/htmltags.h"
#include "core/hoverstyle.h"
#include "core/pagescheme.h"
#include "core/rgb.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// Page colours found in text from the clipboard: a body tag (bgcolor, text, link, vlink, alink and
// background attributes, any case and order, any quotes), the program's own style block, style
// rules for body, a, a:link, a:visited, a:active and a:hover, and the custom properties of the
// exported style sheets and Tailwind theme. When the text holds <style> elements only their
// contents are read as CSS, else the whole text (with its tags blanked out).
//
// Where several places give one role, the rule whose selector is the more specific wins (a rule
// for a link state beats a rule for "a", which gives all four link roles; ":where()" adds nothing),
// and any rule beats a body tag attribute or a "--page-..." property; among equals the later wins. a:link counts for the hover and active colours too, as a hovered or pressed
// link that was not visited still matches it. A value that cannot be read never replaces one that can, as CSS drops
// it; a colour that inherits (inherit, unset, currentColor, a var() with nothing to give) takes
// the parent's: a link the text's, the text html's (or :root's) colour, and where body's
// background is transparent or not given, html's background shows, as a browser's canvas.
// Selectors are read as they apply to the page's own html, body and links, which carry no class,
// id or attribute: ":where(:root)", "a:is(:hover, :focus)" and ":root:not(.dark)" count. var() sees the custom properties of :root, html and @theme, body's over
// them, and for a link role those that its own rules set (a:hover { --link: ... }, the rules for
// "a" under those for a state); each property is computed once, and all substitutions of one
// reading share one budget of tokens. Other at-rules (@media with its dark variant, @supports ...)
// describe other conditions than the page as it is first shown, and are passed over (a style
// sheet's reader below reads the dark variant as a scheme of its own).

// The longest text read, in UTF-16 code units: 1 MiB, far more than any page's style sheet.
inline constexpr qsizetype MaxSchemeTextLength = 1024 * 1024;

// Where a role's colour is written in the text: the colour's tokens with var() followed (each
// token keeps its place, so the tokens that a custom property gives point into its definition),
// the selector of the rule and the property that give it.
struct RoleSource
{
    QList<CssToken> value;
    QString selector; // as written, whitespace collapsed: "a:hover"; ":root" for a page property
    QString property; // "color", "background-color", "background" or a "--page-..." property
    // Where the declaration's own value is written: text[valueStart, valueEnd).
    qsizetype valueStart = 0;
    qsizetype valueEnd = 0;
    // The colour is written where it counts for the scheme read alone: in a colour-scheme media
    // group, or as its argument of light-dark(). Otherwise both schemes share it.
    bool schemeOnly = false;
    // How much the rule's selector weighs, by its specificity (a: 2, a:hover: 102); 0 for a page
    // property. A rule that is to win over this one later in the sheet must weigh as much.
    int weight = 0;
};

struct SchemeReading
{
    bool tooLarge = false; // longer than MaxSchemeTextLength, so not read at all

    std::array<std::optional<Rgb>, 6> colors; // indexed by Element
    // Roles the text gives a value for that is no readable colour ("#12345", "rgb(300, 0)",
    // "transparent", lab() ...), in Element order.
    QList<Element> skipped;
    // From a hover rule, or from the hover background property: what the text does not say takes
    // a link's usual look (not bold, underlined, no background).
    std::optional<HoverRule> hover;
    // Where the hover background's colour is written in the text; -1 when nowhere.
    qsizetype hoverBackgroundStart = -1;
    // The background picture's path as the text writes it (a web path, "/" between folders).
    std::optional<QString> picture;
    // A colour was given with an alpha below 1 and is taken as opaque.
    bool alphaIgnored = false;
    // The alpha each role's colour is written with, 0..1 (1 when opaque); a reader that measures
    // what a browser shows composites the colour over what it stands on.
    std::array<double, 6> alpha{1, 1, 1, 1, 1, 1};
    // For each link role (by Element): its colour is the text's, as its value inherits it
    // ("inherit", "unset", "currentColor", or a var() with nothing to give, which a browser makes
    // invalid at computed-value time); colors holds the text's colour where the text gives one.
    std::array<bool, 6> inheritsText{};
    // Where the text-decoration that says whether a link role is underlined is written; -1 where
    // none says.
    std::array<qsizetype, 6> underlineStart{-1, -1, -1, -1, -1, -1};
    // Where the body tag attribute that gives a role's colour is written; -1 where none does.
    std::array<qsizetype, 6> attributeStart{-1, -1, -1, -1, -1, -1};
    // For each link role (by Element), whether its rules' text-decoration underlines it or takes
    // the underline away; none where they do not say, and a link keeps a browser's underline.
    std::array<std::optional<bool>, 6> underline;
    // A style sheet's page rules change with the reader's colour scheme: some stand in
    // "@media (prefers-color-scheme: ...)", or a value the reading used holds light-dark().
    bool hasDarkScheme = false;

    // Where each role read from a style rule or a page property is written; none for a body tag's
    // attribute.
    std::array<std::optional<RoleSource>, 6> sources;
    // Where a role is given by a value this program cannot read or write (transparent,
    // currentColor, inherit, color-mix() ...) that outweighs every readable one; the role then has
    // no source, and its colour (if any) is the one the readable declarations under it give.
    std::array<std::optional<RoleSource>, 6> readOnly;

    std::optional<Rgb> color(Element element) const { return colors[size_t(element)]; }
    // The declaration that gives the role, editable or not; none for a body tag attribute or the
    // browser's colour.
    const std::optional<RoleSource> &givenBy(Element element) const
    {
        return sources[size_t(element)] ? sources[size_t(element)] : readOnly[size_t(element)];
    }
    // Neither a colour, a hover style nor a picture was found.
    bool foundNothing() const;
};

SchemeReading readScheme(QStringView text);

// A style sheet file's text read as readScheme reads a page's CSS, but without looking for HTML
// in it and without its length limit (the file's reader has its own), so that every token's place
// is its place in css.
// An SCSS file is read with its "//" comments and top-level variables (scss.h).
// The page is read as a browser shows it to a reader who prefers the light or the dark scheme: the
// rules inside "@media (prefers-color-scheme: light)" or "(... dark)" count for that scheme alone,
// in their places (also with "screen and" or "all and" before the condition; a group with any other
// condition is passed over), and light-dark(light, dark) gives the scheme's own colour.
// A web page's <body> attributes (bgcolor, text, link ...) count as its body tag's do, under every
// rule: a browser takes them as presentational hints.
// activeAsPressed reads the active colour as a link pressed with the mouse shows it: hovered too,
// so that a:hover gives it where no a:active follows (a check of what readers see). Otherwise it
// is the colour the rules give a:active (shown on a press from the keyboard), which an edit
// changes and the program's own style block, with A:Active before A:Hover, reads back as.
enum class StyleSheetSyntax { Css, Scss };
enum class ColorScheme { Light, Dark };
SchemeReading readStyleSheetScheme(QStringView css, StyleSheetSyntax syntax = StyleSheetSyntax::Css,
                                   ColorScheme scheme = ColorScheme::Light,
                                   const QList<HtmlAttribute> &bodyAttributes = {}, bool activeAsPressed = false);

// A role as the messages name it: "background", "text", "link", "visited link", "active link",
// "hover".
QString pageRoleName(Element element);
// Several, joined by commas: "link, hover".
QString pageRoleNames(const QList<Element> &elements);

// What to tell the user after reading, one sentence a line; empty when everything found was read.
// "No page colours found on the clipboard." when nothing was found; a line naming the skipped
// roles; a line when alpha was ignored; a line alone when the text was too large.
QString schemeReadingMessage(const SchemeReading &reading);
