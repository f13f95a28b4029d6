#include "fontsubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

void substitute(const QString &missing, const QString &generic)
{
    if (QFontDatabase::hasFamily(missing) || !QFont::substitutes(missing).isEmpty())
        return;
    // The family the system draws the generic name in.
    const QString family = QFontInfo(QFont(generic)).family();
    if (!family.isEmpty())
        QFont::insertSubstitution(missing, family);
}

} // namespace

void InstallFontSubstitutes()
{
    substitute(QStringLiteral("MS Sans Serif"), QStringLiteral("sans-serif"));
    substitute(QStringLiteral("MS Serif"), QStringLiteral("serif"));
}
