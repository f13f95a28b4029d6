#include "fontsubstitutes.h"

#include <QFont>
#include <QStringList>

namespace {

// A substitute counts only where the family itself is missing, so it can be given without
// asking the font database first (which would load every installed font at start-up).
void substitute(const QString &missing, const QString &generic)
{
    if (QFont::substitutes(missing).isEmpty())
        QFont::insertSubstitution(missing, generic);
}

} // namespace

void installFontSubstitutes()
{
    substitute(QStringLiteral("MS Sans Serif"), QStringLiteral("sans-serif"));
    substitute(QStringLiteral("MS Serif"), QStringLiteral("serif"));
}
