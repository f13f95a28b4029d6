/*
 * Builds the window's captions from translated text and the version string, adding the simulation
 * and the style sheet name only when each is non-empty.
 */
#include "mainwindowtitle.h"

#include "core/version.h"

#include <QCoreApplication>

QString mainWindowTitle()
{
    return QCoreApplication::translate("MainWindow", "Chromaset V") + versionString() +
           QCoreApplication::translate("MainWindow", " -- By (Tovan Maretto)");
}

QString mainWindowCaption(const QString &simulation, const QString &styleSheetName)
{
    QString caption = mainWindowTitle();
    if (!simulation.isEmpty())
        caption += QStringLiteral(" [%1]").arg(simulation);
    // Any "[*]" in the file name becomes "[**]" before the trailing mark is added.
    if (!styleSheetName.isEmpty())
        caption += QStringLiteral(" - %1[*]")
                       .arg(QString(styleSheetName).replace(QStringLiteral("[*]"), QStringLiteral("[**]")));
    return caption;
}
