/*
 * Drives the Help menu of a shown main window and checks what each command puts on screen: the
 * information window's caption and text for the mailing list, licence and release notes, and the
 * help viewer for the help file. Each test gets a fresh data directory and main window from init.
 * Cleanup deletes that window and then any help viewer still among the top-level widgets, so no
 * viewer carries over to the next test. Commands that open the modal information window go through
 * showInfo, which registers a ModalAnswerer callback before triggering so the modal window can be
 * read and dismissed instead of blocking. The data-driven tests write release.txt or help/crs.hlp
 * into the data directory before triggering the command.
 */
#include "app/mainwindow.h"
#include "core/helptexts.h"
#include "help/infowindow.h"
#include "platform/helpwindow.h"

#include "core/codepage.h"
#include "core/datafiles.h"
#include "support/find.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/testfiles.h"
#include "support/userinput.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

// The commands of the Help menu: the help file, the licence, the release notes and the mailing
// list, each shown for the user to read.
class tst_HelpCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mailingListIsFiveLines();
    void licenceIsTheSameFromMenuAndAboutWindow();
    void releaseNotesShownByteForByte_data();
    void releaseNotesShownByteForByte();
    void releaseNotesThatCannotBeShown_data();
    void releaseNotesThatCannotBeShown();
    void helpShowsTheHelpFileOfTheDataDirectory_data();
    void helpShowsTheHelpFileOfTheDataDirectory();
    void shippedHelpNamesEveryShortcutAndDataFile();
    void helpThatCannotBeShown_data();
    void helpThatCannotBeShown();

private:
    // What the information window showed when a command opened it; Escape then hid it.
    struct Shown
    {
        QString caption;
        QString text;
    };
    Shown showInfo(QAction *command);

    // Temporary directory the program reads release.txt and help/crs.hlp from; it is replaced in
    // every init, so each test row starts without files written by an earlier row.
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
};

void tst_HelpCommands::init()
{
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
    form = showMainWindow();
    QVERIFY(form);
}

void tst_HelpCommands::cleanup()
{
    // The main window goes first; then help viewers left as top-level widgets are deleted, so
    // shownHelp in the next test cannot find a leftover one.
    form.reset();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QTextBrowser *>(window))
            delete window;
    }
}

// The help viewer on the screen, or nullptr.
static QTextBrowser *shownHelp()
{
    // Returns the first visible QTextBrowser among the top-level widgets. A hidden viewer does not
    // count, which lets the Escape and Ctrl+W loop wait for the viewer to disappear.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *browser = qobject_cast<QTextBrowser *>(window); browser && browser->isVisible())
            return browser;
    }
    return nullptr;
}

tst_HelpCommands::Shown tst_HelpCommands::showInfo(QAction *command)
{
    Shown shown;
    // Registered before the trigger because the modal display does not return until the window is
    // hidden. The callback reads caption and text while the window is up, then Escape hides it and
    // lets trigger return; if no dialog appears, both fields stay empty.
    ModalAnswerer::answerNext([&shown](QWidget *dialog) {
        shown = {dialog->windowTitle(),
                 windowChild<InfoTextBox>(QStringLiteral("frmInfo"), QStringLiteral("txtInfo"))->text()};
        QTest::keyClick(windowChild(QStringLiteral("frmInfo"), QStringLiteral("txtInfo")), Qt::Key_Escape);
    });
    command->trigger();
    return shown;
}

void tst_HelpCommands::mailingListIsFiveLines()
{
    const Shown shown = showInfo(child<QAction>(form, QStringLiteral("mnuHelpMailingList")));

    QCOMPARE(shown.caption, QStringLiteral("CRS Mailing List"));
    // Split on CR LF only, so five lines give exactly five entries; a trailing CR LF would add a
    // sixth, empty entry and fail the count.
    const QStringList lines = shown.text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QStringLiteral("This program has a mailing list which informs subscribers of updates."));
    QCOMPARE(lines[1], QStringLiteral("If you wish to join then go to the following web site:"));
    QCOMPARE(lines[2], Addresses::MailingListWebSite);
    QCOMPARE(lines[3], QStringLiteral("OR"));
    QCOMPARE(lines[4], QStringLiteral("Send an e-mail to: ") + Addresses::MailingListMail);
    // No line end hides in a line: none after the last, no lone CR or LF.
    const QString withoutLineEnds = QString(shown.text).remove(QStringLiteral("\r\n"));
    QVERIFY(!withoutLineEnds.contains(u'\r') && !withoutLineEnds.contains(u'\n'));
}

void tst_HelpCommands::licenceIsTheSameFromMenuAndAboutWindow()
{
    // GIVEN the licence as the Help menu shows it
    const Shown fromMenu = showInfo(child<QAction>(form, QStringLiteral("mnuHelpSoftwareLicense")));

    // WHEN the about window's button shows it, over the about window
    Shown fromAbout;
    bool overTheAboutWindow = false;
    // Two answers are nested: the outer one handles the about window, and it registers the inner
    // one before clicking the licence button, whose information window then opens on top of the
    // about window.
    ModalAnswerer::answerNext([&](QWidget *) {
        ModalAnswerer::answerNext([&](QWidget *dialog) {
            fromAbout = {dialog->windowTitle(),
                         windowChild<InfoTextBox>(QStringLiteral("frmInfo"), QStringLiteral("txtInfo"))->text()};
            // Checked inside the callback while the about window is still up; once it returns, the
            // outer callback dismisses the about window with Escape.
            overTheAboutWindow =
                dialog == topLevel(QStringLiteral("frmInfo")) && topLevel(QStringLiteral("FrmAbout"))->isVisible();
            QTest::keyClick(windowChild(QStringLiteral("frmInfo"), QStringLiteral("txtInfo")), Qt::Key_Escape);
        });
        QTest::mouseClick(windowChild(QStringLiteral("FrmAbout"), QStringLiteral("cmdLicense")), Qt::LeftButton);
        QTest::keyClick(windowChild(QStringLiteral("FrmAbout"), QStringLiteral("cmdOK")), Qt::Key_Escape);
    });
    child<QAction>(form, QStringLiteral("mnuHelpAbout"))->trigger();

    // THEN both show the same four paragraphs under the same caption
    QVERIFY(overTheAboutWindow);
    QCOMPARE(fromMenu.caption, QStringLiteral("License Information"));
    QCOMPARE(fromAbout.caption, fromMenu.caption);
    QCOMPARE(fromAbout.text, fromMenu.text);
    QCOMPARE(fromMenu.text, licenseText());
    // Paragraphs are separated by one blank line (CR LF CR LF). Each must be non-empty, have no
    // leading or trailing space and hold no other line end, so the licence is four single-line
    // paragraphs.
    const QStringList paragraphs = fromMenu.text.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(paragraphs.size(), 4);
    for (const QString &paragraph : paragraphs) {
        QVERIFY(!paragraph.trimmed().isEmpty());
        QCOMPARE(paragraph.trimmed(), paragraph);
        QVERIFY2(!paragraph.contains(u'\r') && !paragraph.contains(u'\n'), qPrintable(paragraph));
    }
}

void tst_HelpCommands::releaseNotesShownByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QFile shipped(QFINDTESTDATA("../../data/release.txt"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QTest::newRow("the notes the program ships") << shipped.readAll();
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("mixed line ends and no final one") << QByteArray("one\r\ntwo\nthree\rfour\r\n\r\nfive");
    // One byte of each value from 1 to 255, 255 bytes in all, so every code-page entry except NUL
    // must survive the round trip.
    QByteArray everyByte;
    for (int byte = 1; byte < 256; ++byte)
        everyByte.append(char(byte));
    QTest::newRow("every byte but NUL, Windows-1252") << everyByte;
}

void tst_HelpCommands::releaseNotesShownByteForByte()
{
    QFETCH(QByteArray, bytes);

    writeFile(dataDir->filePath(QStringLiteral("release.txt")), bytes);
    const Shown shown = showInfo(child<QAction>(form, QStringLiteral("mnuHelpReleaseNotes")));

    QCOMPARE(shown.caption, QStringLiteral("Release Notes"));
    // Equal lengths mean one character per byte, so no line end was converted or dropped. For
    // example, the mixed row's 27 bytes must give 27 characters with its CR and LF left as they
    // are; the CodePage comparisons then check each byte maps both ways.
    QCOMPARE(shown.text.size(), bytes.size());
    QCOMPARE(CodePage::fromUnicode(shown.text), bytes);
    QCOMPARE(shown.text, CodePage::toUnicode(bytes));
}

void tst_HelpCommands::releaseNotesThatCannotBeShown_data()
{
    // setUp picks what stands at release.txt: nothing, a folder of that name, or a file one byte
    // over MaxReleaseNotesBytes. saying is the phrase the error message must contain.
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("saying");

    QTest::newRow("missing") << ""
                             << "not found";
    QTest::newRow("a folder of that name") << "folder"
                                           << "could not be read";
    QTest::newRow("larger than a megabyte") << "large"
                                            << "too large";
}

void tst_HelpCommands::releaseNotesThatCannotBeShown()
{
    QFETCH(QString, setUp);
    QFETCH(QString, saying);

    const QString path = dataDir->filePath(QStringLiteral("release.txt"));
    if (setUp == u"folder")
        QVERIFY(QDir().mkdir(path));
    else if (setUp == u"large")
        writeFile(path, QByteArray(MaxReleaseNotesBytes + 1, 'x'));

    QString message;
    // The error box is dismissed with its OK button. If the dialog is not a QMessageBox, message
    // stays empty and the check below fails.
    ModalAnswerer::answerNext([&message](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            message = box->text();
        ModalAnswerer::clickButton(dialog, QStringLiteral("OK"));
    });
    child<QAction>(form, QStringLiteral("mnuHelpReleaseNotes"))->trigger();

    QVERIFY2(message.contains(saying), qPrintable(message));
    QVERIFY2(message.contains(path), qPrintable(message));
    // After the error, no information window exists and the main window is still up.
    QVERIFY(!topLevel(QStringLiteral("frmInfo")));
    QVERIFY(form->isVisible());
}

void tst_HelpCommands::helpShowsTheHelpFileOfTheDataDirectory_data()
{
    QTest::addColumn<QString>("stored");

    QTest::newRow("as shipped") << "help/crs.hlp";
    // The directory and file names are stored in another case, so the lookup must find the file
    // regardless of the case of its name.
    QTest::newRow("names in other case") << "Help/CRS.HLP";
}

void tst_HelpCommands::helpShowsTheHelpFileOfTheDataDirectory()
{
    QFETCH(QString, stored);

    QFile shipped(QFINDTESTDATA("../../data/help/crs.hlp"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QString path = dataDir->filePath(stored);
    writeFile(path, shipped.readAll());

    child<QAction>(form, QStringLiteral("mnuHelpHelp"))->trigger();

    QTextBrowser *viewer = shownHelp();
    QVERIFY(viewer);
    // Canonical paths are compared so that symbolic links or relative parts in the temporary path
    // do not make the same file look different.
    QCOMPARE(QFileInfo(viewer->source().toLocalFile()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    // Read as HTML, not as plain text.
    QCOMPARE(viewer->documentTitle(), QStringLiteral("Chromaset Help"));
    QVERIFY(!viewer->toPlainText().contains(QStringLiteral("<h2>")));

    // Escape closes it, and so does Ctrl+W: each is a shortcut of the window that closes it.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        // Each pass reopens the viewer, because the previous pass closed it. QTRY_VERIFY retries
        // while the event loop runs, since the viewer need not be gone at once.
        child<QAction>(form, QStringLiteral("mnuHelpHelp"))->trigger();
        QTextBrowser *shown = shownHelp();
        QVERIFY(shown);
        QVERIFY(pressShortcut(shown, keys));
        QTRY_VERIFY(!shownHelp());
    }
}

void tst_HelpCommands::helpThatCannotBeShown_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("saying");

    QTest::newRow("missing") << ""
                             << "was not found";
    // A file of 100 MB used to take a minute and 5 GB to lay out.
    QTest::newRow("larger than the limit") << "large"
                                           << "is too large to show";
    // Opening it would block for ever.
    QTest::newRow("a named pipe") << "pipe"
                                  << "was not found";
}

void tst_HelpCommands::helpThatCannotBeShown()
{
    QFETCH(QString, setUp);
    QFETCH(QString, saying);

    QVERIFY(QDir(dataDir->path()).mkpath(QStringLiteral("help")));
    const QString path = dataDir->filePath(QStringLiteral("help/crs.hlp"));
    // Any file left at the path is removed, so the missing row has no file and the other rows
    // create theirs fresh.
    QFile::remove(path);
    if (setUp == u"large") {
        QFile file(path);
        // resize extends the empty file to one byte past the limit without writing any content.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(HelpWindow::MaxHelpFileBytes + 1));
    } else if (setUp == u"pipe") {
        // Makes a named pipe readable and writable by the owner only; mkfifo returns 0 on success.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }

    child<QAction>(form, QStringLiteral("mnuHelpHelp"))->trigger();

    QTextBrowser *viewer = shownHelp();
    // Even when the file cannot be shown, the viewer still opens, with the reason as its text.
    QVERIFY(viewer);
    QVERIFY2(viewer->toPlainText().contains(saying), qPrintable(viewer->toPlainText()));
}

// The help tells the user every shortcut the menus offer and every file the program keeps.
void tst_HelpCommands::shippedHelpNamesEveryShortcutAndDataFile()
{
    QFile shipped(QFINDTESTDATA("../../data/help/crs.hlp"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QTextDocument help;
    // Parsed as HTML and searched as plain text, so tags cannot split the names being looked for.
    help.setHtml(QString::fromUtf8(shipped.readAll()));
    const QString text = help.toPlainText();

    int shortcuts = 0;
    // Each menu-bar action that has a shortcut must have it written in the help in portable text
    // form, such as Ctrl+W. The count guards against passing when no shortcut is found at all.
    for (const QMenu *menu : form->menuBar()->findChildren<QMenu *>()) {
        for (const QAction *item : menu->actions()) {
            if (item->shortcut().isEmpty())
                continue;
            ++shortcuts;
            const QString keys = item->shortcut().toString(QKeySequence::PortableText);
            QVERIFY2(text.contains(keys), qPrintable(keys + u' ' + item->text()));
        }
    }
    QVERIFY(shortcuts > 0);
    // Every data file, the default data folder and the command-line option must be named somewhere
    // in the help text.
    for (const char *file : {"config.crs", "settings.crs", "colors.crs", "schemes.crs", "fonts.crs", "release.txt",
                             "help/crs.hlp", "~/.local/share/chromaset", "--data-dir"})
        QVERIFY2(text.contains(QLatin1String(file)), file);
}

QTEST_MAIN(tst_HelpCommands)
#include "tst_helpcommands.moc"
