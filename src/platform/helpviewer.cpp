/*
 * Shows help files in one shared text-browser window, held by a function-level QPointer. The
 * window is made on first use and deletes itself on close, so the call after a close makes a new
 * one. Each call retitles the window, loads the file or shows a message in its place, and brings
 * the window to the front.
 */
#include "helpviewer.h"
#include "closekeys.h"
#include "core/version.h"
#include "systemcolors.h"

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
        viewer->setObjectName(QStringLiteral("frmHelp"));
        CloseByKeyboard(viewer);
        QPalette colours = viewer->palette();
        // The link colour is worked out from the viewer's base and text colours, so links are set
        // against the window's own background.
        colours.setColor(QPalette::Link, SystemColors::readableLink(colours, QPalette::Base, QPalette::Text));
        viewer->setPalette(colours);
    }
    viewer->setWindowTitle(ProgramTitle() + QCoreApplication::translate("HelpViewer", " Help"));
    const QFileInfo info(helpFile);
    // A path that is not a regular file, such as a directory, gets the not-found message.
    if (info.isFile() && info.size() > HelpViewer::MaxHelpFileBytes) {
        // The viewer lays out the whole document at once: a file of 100 MB took a minute and
        // gigabytes.
        viewer->setHtml(QCoreApplication::translate(
                            "HelpViewer", "<p>The help file <b>%1</b> is too large to show (%2 bytes; at most %3).</p>")
                            .arg(helpFile.toHtmlEscaped())
                            .arg(info.size())
                            .arg(HelpViewer::MaxHelpFileBytes));
    } else if (info.isFile()) {
        // An absolute file URL lets relative links in the help resolve against the file's own
        // directory.
        viewer->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    } else {
        // The path is HTML-escaped so that its characters show literally in the message.
        viewer->setHtml(QCoreApplication::translate("HelpViewer", "<p>The help file <b>%1</b> was not found.</p>")
                            .arg(helpFile.toHtmlEscaped()));
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}
