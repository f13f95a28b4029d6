#pragma once

#include "core/pagescheme.h"
#include "core/rgb.h"
#include "core/schemereader.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// Every colour declaration of a style sheet, so that the user can say which of them gives a page
// role where the sheet's own rules do not say it the way the site works (links styled by
// ".content a", a text colour kept in a custom property of a theme class).

// Which declaration, in words that outlast other edits of the sheet: the group it stands in (its
// at-rule's keyword and prelude, "media (min-width: 40em)"; empty at the top level), the rule's
// selectors as written (whitespace collapsed), the property, and how many declarations of the same
// group, selectors and property come before it.
struct DeclarationKey
{
    QString condition;
    QString selector;
    QString property;
    int occurrence = 0;

    bool operator==(const DeclarationKey &) const = default;
    // "a.nav:hover { color }", with the group before it and the occurrence after a second one.
    QString describe() const;
};

struct ColorDeclaration
{
    DeclarationKey key;
    RoleSource source; // the declaration's colour tokens, in place
    Rgb color;
};

// The declarations whose value is one colour as written (a custom property's too; an SCSS
// variable's colour counts where a declaration uses it), in the order of the text; those inside
// at-rule groups (@media, @supports, @layer, @container) too, one group deep. The colour of one with
// an alpha below 1 is taken as opaque.
QList<ColorDeclaration> styleSheetColorDeclarations(QStringView text, StyleSheetSyntax syntax);

// The declarations the user chose for roles, by scheme and Element; none where the sheet's own
// rules say.
struct RolePointers
{
    std::array<std::optional<DeclarationKey>, 6> light;
    std::array<std::optional<DeclarationKey>, 6> dark;

    bool isEmpty() const;
    std::array<std::optional<DeclarationKey>, 6> &of(ColorScheme scheme)
    {
        return scheme == ColorScheme::Dark ? dark : light;
    }
    const std::array<std::optional<DeclarationKey>, 6> &of(ColorScheme scheme) const
    {
        return scheme == ColorScheme::Dark ? dark : light;
    }
    bool operator==(const RolePointers &) const = default;
};

// The reading with each role that pointers name taken from that declaration: its colour and its
// place, which a save then edits. A pointer to a declaration the text no longer has is passed over.
void pointRoles(SchemeReading &reading, ColorScheme scheme, const QList<ColorDeclaration> &declarations,
                const std::array<std::optional<DeclarationKey>, 6> &pointers);

// The pointers as chromaset.ini keeps them (JSON text), and read back; unknown or malformed entries
// are left out.
QString rolePointersText(const RolePointers &pointers);
RolePointers readRolePointers(const QString &text);
