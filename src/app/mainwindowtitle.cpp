#include "mainwindowtitle.h"

#include "core/version.h"

#include <QCoreApplication>

QString MainWindowTitle()
{
    return QCoreApplication::translate("MainWindow", "Chromaset V") + VersionString() +
           QCoreApplication::translate("MainWindow", " -- By (Tovan Maretto)");
}
