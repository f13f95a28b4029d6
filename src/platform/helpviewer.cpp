#include "helpviewer.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

void HelpViewer::show(const QString &helpFile, QWidget *owner)
{
    static QPointer<QTextBrowser> viewer;
    if (!viewer) {
        viewer = new QTextBrowser(owner);
        viewer->setWindowFlag(Qt::Window);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setOpenExternalLinks(true);
        viewer->resize(640, 560);
    }
    viewer->setWindowTitle(ProgramTitle() + QCoreApplication::translate("HelpViewer", " Help"));
    if (QFileInfo(helpFile).isFile()) {
        viewer->setSource(QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath()));
    } else {
        viewer->setHtml(QCoreApplication::translate("HelpViewer", "<p>The help file <b>%1</b> was not found.</p>")
                            .arg(helpFile.toHtmlEscaped()));
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}
