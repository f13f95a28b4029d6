#pragma once

#include "core/pagescheme.h"
#include "document/preferences.h"

#include <QList>
#include <QString>

class PageDocument;

// A saved scheme of schemes.crs: its name and its five page colours.
struct NamedScheme
{
    QString name;
    PageScheme scheme;
};

// The saved schemes in file order; none when the file cannot be read.
QList<NamedScheme> readSavedSchemes(const QString &dataDirectory);

// The page's style as the user chose to copy it: the style block, or the CSS custom properties or
// Tailwind theme in the chosen notation, with the dark variant from the saved scheme of that name
// when there is one (a name no longer in the list gives no dark variant).
QString pageStyleText(const PageDocument &document, const StyleChoice &choice, const QList<NamedScheme> &saved);
