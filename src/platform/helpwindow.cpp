/*
 * A text-browser window that shows one help file at a time. The constructor sets it up once, and
 * display fills it again, retitles it, shows it and brings it to the front.
 */
#include "helpwindow.h"
#include "closekeys.h"
#include "core/version.h"
#include "systemcolors.h"

#include <QFileInfo>
#include <QUrl>

HelpWindow::HelpWindow(QWidget *owner) : QTextBrowser(owner)
{
    setWindowFlag(Qt::Window);
    // Links to outside addresses are handed to the desktop rather than opened inside the help
    // window.
    setOpenExternalLinks(true);
    resize(640, 560);
    setObjectName(QStringLiteral("frmHelp"));
    closeByKeyboard(this);
    QPalette colours = palette();
    // The link colour is worked out from the window's base and text colours.
    colours.setColor(QPalette::Link, SystemColors::readableLink(colours, QPalette::Base, QPalette::Text));
    setPalette(colours);
}

void HelpWindow::display(const QString &helpFile)
{
    setWindowTitle(programTitle() + tr(" Help"));
    const QFileInfo info(helpFile);
    // A path that is not a regular file, such as a directory, gets the not-found message.
    if (info.isFile() && info.size() > MaxHelpFileBytes) {
        // The viewer lays out the whole document at once: a file of 100 MB took a minute and
        // gigabytes.
        setHtml(tr("<p>The help file <b>%1</b> is too large to show (%2 bytes; at most %3).</p>")
                    .arg(helpFile.toHtmlEscaped())
                    .arg(info.size())
                    .arg(MaxHelpFileBytes));
    } else if (info.isFile()) {
        // An absolute file URL lets relative links in the help resolve against the file's own
        // directory.
        setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    } else {
        setHtml(tr("<p>The help file <b>%1</b> was not found.</p>").arg(helpFile.toHtmlEscaped()));
    }
    show();
    raise();
    activateWindow();
}
