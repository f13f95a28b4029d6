#include "mainwindowtitle.h"

#include "core/version.h"

#include <QCoreApplication>

QString MainWindowTitle()
{
    return QCoreApplication::translate("MainWindow", "Chromaset V") + VersionString() +
           QCoreApplication::translate("MainWindow", " -- By (Tovan Maretto)");
}

QString MainWindowCaption(const QString &simulation, const QString &styleSheetName)
{
    QString caption = MainWindowTitle();
    if (!simulation.isEmpty())
        caption += QStringLiteral(" [%1]").arg(simulation);
    if (!styleSheetName.isEmpty())
        caption += QStringLiteral(" - %1[*]")
                       .arg(QString(styleSheetName).replace(QStringLiteral("[*]"), QStringLiteral("[**]")));
    return caption;
}
