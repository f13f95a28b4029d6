/*
 * Drives a MainWindow through its author style sheet feature. Each test writes a CSS or SCSS file
 * into a shared temporary directory, opens it through StyleSheetCommands and checks the result:
 * the page's colours, the window title and modified flag, the undo text, or the exact bytes
 * written back. Opens and saves run in the background, so the open and saveSheet helpers arm a
 * QSignalSpy before starting the work and then wait on its signal. Questions and notices are
 * answered ahead of time with ModalAnswerer, which also captures their text for checking. QtTest
 * runs init before and cleanup after every test function, so each one gets a fresh window and data
 * directory.
 */
#include "app/mainwindow.h"
#include "app/mainwindowtitle.h"
#include "app/stylesheetcommands.h"
#include "document/authorstylesheet.h"

#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/userinput.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The author's style sheet opened beside the page, edited through the window and saved back.
class tst_StyleSheet : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and cleanup after it, so no window carries over
    // from one test to the next.
    void init();
    void cleanup();

    void openGivesThePageTheSheetsColours();
    void editAndSaveWritesOnlyTheChangedValue();
    void undoBackToTheSavedColoursIsUnmodified();
    void unsavedChangesAreAskedAbout();
    // QtTest matches this to badFilesChangeNothing by name and runs that test once per row added
    // here.
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void recentStyleSheets();
    void aSheetThatSwallowsNewRulesIsNotSaved();
    // Paired by name with thePageFollowsTheFile, which runs once for each way of replacing the
    // file.
    void thePageFollowsTheFile_data();
    void thePageFollowsTheFile();
    void aChangeOnDiskWithUnsavedEditsIsAsked();
    void aDeletedFileIsToldAndSavedAgain();
    void coloursWindowShowsWhereEachColourIsGiven();
    void scssFilesAreReadAsScss();
    void aColourThatCannotBeEditedIsToldAndKept();
    void theDarkSchemeIsShownAndEdited();
    void aRoleIsPointedAtAnotherDeclaration();
    void workOnTheWorkerKeepsTheLatest();

private:
    // Writes bytes to name inside sheets, overwriting any file an earlier test left under that
    // name. Returns the path, or an empty string if the file could not be written completely.
    QString sheetFile(const QByteArray &bytes, const QString &name = QStringLiteral("site.css"));
    // Fires the window's action with that object name, as a menu click would.
    void trigger(const char *item) { child<QAction>(form, item)->trigger(); }
    // Opens the sheet and waits until it is read: whether it opened.
    bool open(const QString &path);
    // File > Save Stylesheet, waiting for the save that runs in the background.
    void saveSheet();
    // The window's modified flag stands for unsaved sheet changes here. It clears whenever the
    // colours match the last saved or read ones, not only when no edit was made.
    bool modified() const { return form->isWindowModified(); }

    // Recreated by init for each test, which checks it is non-null.
    std::unique_ptr<QTemporaryDir> dataDir;
    // Lives as long as the test object, so all tests share it and reuse names such as site.css.
    // sheetFile rewrites each file before it is used.
    QTemporaryDir sheets;
    // Recreated for each test; cleanup closes the sheet before destroying it.
    std::unique_ptr<MainWindow> form;
};

namespace {

// CRLF line endings and a comment: saves must leave every byte alone except the changed values.
// Each rule gives a page role in a notation the reader must convert. For example, rgb(32, 32, 32)
// is 0x202020, #00c is 0x0000CC, rebeccapurple is 0x663399 and hsl(30deg 100% 50%) is 0xFF8000.
const QByteArray Site = "/* my site */\r\n"
                        "body { background: #FFFFF0; color: rgb(32, 32, 32) }\r\n"
                        "a { color: #00c }\r\n"
                        "a:visited { color: rebeccapurple }\r\n"
                        "a:hover, a:focus { color: hsl(30deg 100% 50%); text-decoration: none }\r\n"
                        "a:active { color: #c00 }\r\n";

// Reads the whole file. A file that cannot be opened yields the marker text <missing>, so a
// comparison with expected bytes fails instead of matching an empty read.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

QString tst_StyleSheet::sheetFile(const QByteArray &bytes, const QString &name)
{
    const QString path = sheets.filePath(name);
    QFile file(path);
    // A short write counts as failure, since a partly written sheet would test the wrong bytes.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

bool tst_StyleSheet::open(const QString &path)
{
    // The spy exists before the open starts, so the finish signal is caught even if it comes at
    // once.
    QSignalSpy finished(&form->styleSheetCommands(), &StyleSheetCommands::openFinished);
    // When openStyleSheet refuses the path outright, there is no finish signal to wait for.
    if (!form->styleSheetCommands().openStyleSheet(path))
        return false;
    // Waits up to five seconds. The first argument of the first emission is the success flag, so a
    // read that fails still ends with false.
    return finished.wait(5000) && finished.constFirst().constFirst().toBool();
}

void tst_StyleSheet::saveSheet()
{
    // Spying before the trigger keeps a quick finish from being missed.
    QSignalSpy finished(&form->styleSheet(), &AuthorStyleSheet::saveFinished);
    trigger("mnuSaveStyleSheet");
    // When no save is running after the trigger, no signal will come, so the wait is skipped.
    if (form->styleSheet().isSaving())
        QVERIFY(finished.wait(5000));
}

void tst_StyleSheet::init()
{
    // A fresh data directory per test keeps stored state from leaking between tests.
    // recentStyleSheets relies on this, since it compares the recent list exactly.
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
    form = std::make_unique<MainWindow>(testDataDirectory());
    form->show();
    // Later mouse and key clicks need the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void tst_StyleSheet::cleanup()
{
    form->styleSheet().close(); // no question at the end
    form.reset();
}

void tst_StyleSheet::openGivesThePageTheSheetsColours()
{
    // Taken before opening, so undo can be compared against the window's own earlier colours.
    const PageScheme before = pageScheme(*form);
    QVERIFY(open(sheetFile(Site)));

    const PageScheme page = pageScheme(*form);
    QCOMPARE(page.bg.color, Rgb::fromHex(0xFFFFF0));
    QCOMPARE(page.text.color, Rgb::fromHex(0x202020));
    QCOMPARE(page.link.color, Rgb::fromHex(0x0000CC));
    QCOMPARE(page.vlink.color, Rgb::fromHex(0x663399));
    QCOMPARE(page.hover.color, Rgb::fromHex(0xFF8000));
    QCOMPARE(page.alink.color, Rgb::fromHex(0xCC0000));
    // text-decoration: none in the hover rule turns the hover underline off.
    QVERIFY(!form->document().hoverStyle().underline);
    // The colour also reaches the page's body tag, written as full upper-case hex.
    QVERIFY(bodyTag(form.get()).contains(QStringLiteral("link=\"#0000CC\"")));
    // [*] is Qt's placeholder for the modified marker in a window title.
    QCOMPARE(form->windowTitle(), mainWindowTitle() + QStringLiteral(" - site.css[*]"));
    // A freshly read sheet is the saved state, so nothing counts as modified.
    QVERIFY(!modified());
    QVERIFY(child<QAction>(form, "mnuSaveStyleSheet")->isEnabled());

    // Opening is one step.
    QCOMPARE(child<QAction>(form, "mnuUndo")->text(), QStringLiteral("&Undo Open Stylesheet"));
    trigger("mnuUndo");
    QCOMPARE(pageScheme(*form).link.color, before.link.color);
    QVERIFY(modified()); // the page no longer shows the sheet's colours
}

void tst_StyleSheet::editAndSaveWritesOnlyTheChangedValue()
{
    const QString path = sheetFile(Site);
    QVERIFY(open(path));

    // #c00 becomes #800000, which has no three-digit form.
    setElementColor(form.get(), QStringLiteral("OptALink"), QStringLiteral("800000"));
    setElementColor(form.get(), QStringLiteral("optHover"), QStringLiteral("336699"));
    QVERIFY(modified());
    saveSheet();
    QVERIFY(!modified());
    QCOMPARE(child<QLabel>(form, "lblNotice")->text(), QStringLiteral("Saved site.css"));

    // The hover value 336699 goes back in the rule's own hsl notation. 0x33, 0x66 and 0x99 are
    // 20%, 40% and 60%, which give hue 210deg, saturation 50% and lightness 40%.
    QByteArray expected = Site;
    expected.replace("a:active { color: #c00 }", "a:active { color: #800000 }");
    expected.replace("hsl(30deg 100% 50%)", "hsl(210deg 50% 40%)");
    // Every other byte is kept, including the comment and the CRLF endings.
    QCOMPARE(fileBytes(path), expected);

    // A link colour of its own: the "a" rule gave all link colours, so the visited and active ones
    // stay as they were with the rules that give them already.
    setElementColor(form.get(), QStringLiteral("OptLink"), QStringLiteral("123456"));
    saveSheet();
    // Only the a rule changes; a:visited and a:active keep their own values.
    expected.replace("a { color: #00c }", "a { color: #123456 }");
    QCOMPARE(fileBytes(path), expected);
}

void tst_StyleSheet::undoBackToTheSavedColoursIsUnmodified()
{
    QVERIFY(open(sheetFile(Site)));
    setElementColor(form.get(), QStringLiteral("OptText"), QStringLiteral("000000"));
    QVERIFY(modified());
    // Undo returns the text to the sheet's 0x202020. That equals the saved state, so the modified
    // flag clears; redo sets it again.
    trigger("mnuUndo");
    QCOMPARE(pageScheme(*form).text.color, Rgb::fromHex(0x202020));
    QVERIFY(!modified());
    trigger("mnuRedo");
    QVERIFY(modified());
}

void tst_StyleSheet::unsavedChangesAreAskedAbout()
{
    const QString path = sheetFile(Site);
    QVERIFY(open(path));
    setElementColor(form.get(), QStringLiteral("OptBG"), QStringLiteral("EEEEEE"));

    QString asked;
    // Answers the coming question with Cancel and keeps its text in asked, which must name the
    // file.
    ModalAnswerer::answerMessage(asked, QStringLiteral("Cancel"));
    trigger("mnuCloseStyleSheet");
    QVERIFY(asked.contains(QStringLiteral("site.css")));
    // Cancel keeps the sheet open with its changes.
    QVERIFY(form->styleSheet().hasSheet());

    // Quitting is asked about too, and Cancel keeps the window.
    ModalAnswerer::answerMessage(asked, QStringLiteral("Cancel"));
    // close returns false when the window refuses to close.
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());

    // Discard closes without writing, so the file still holds Site.
    ModalAnswerer::answerMessage(asked, QStringLiteral("Discard"));
    trigger("mnuCloseStyleSheet");
    QVERIFY(!form->styleSheet().hasSheet());
    // Without a sheet, the title loses its file suffix.
    QCOMPARE(form->windowTitle(), mainWindowTitle());
    QCOMPARE(fileBytes(path), Site);

    // Save from the question writes the file, then closes.
    QVERIFY(open(path));
    setElementColor(form.get(), QStringLiteral("OptBG"), QStringLiteral("EEEEEE"));
    // Save writes the new background 0xEEEEEE into the body rule before the close goes through.
    ModalAnswerer::answerMessage(asked, QStringLiteral("Save"));
    trigger("mnuCloseStyleSheet");
    QVERIFY(!form->styleSheet().hasSheet());
    QVERIFY(fileBytes(path).contains("body { background: #EEEEEE;"));
}

void tst_StyleSheet::badFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told");

    // Each row pairs file bytes with words the error message must contain.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << QStringLiteral("no text file");
    // A lone \xE9 byte cannot stand as UTF-8, though the rest of the text is plain.
    QTest::newRow("not UTF-8") << QByteArray("a { color: red } /* \xE9 */") << QStringLiteral("not UTF-8");
    // One byte over 4 MiB, the smallest size that must be refused.
    QTest::newRow("too large") << QByteArray(4 * 1024 * 1024 + 1, ' ') << QStringLiteral("larger than 4 MiB");
}

void tst_StyleSheet::badFilesChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);

    const PageScheme before = pageScheme(*form);
    const QString path = sheetFile(bytes, QStringLiteral("bad.css"));
    QString message;
    // Captures the error message so its wording can be checked.
    ModalAnswerer::answerMessage(message);
    QVERIFY(!open(path));
    QVERIFY2(message.contains(told), qPrintable(message));
    QVERIFY(!form->styleSheet().hasSheet());
    // The page keeps its earlier link tag, so nothing from the bad file reached it.
    QCOMPARE(pageScheme(*form).link.tag, before.link.tag);
    QCOMPARE(form->windowTitle(), mainWindowTitle());

    ModalAnswerer::answerMessage(message);
    // A file that does not exist is refused with its own message.
    QVERIFY(!open(sheets.filePath(QStringLiteral("none.css"))));
    QVERIFY(message.contains(QStringLiteral("does not exist")));
}

void tst_StyleSheet::recentStyleSheets()
{
    const QString first = sheetFile(Site, QStringLiteral("first.css"));
    const QString second = sheetFile(Site, QStringLiteral("second.css"));
    QVERIFY(open(first));
    QVERIFY(open(second));
    QVERIFY(open(first));
    // Opening first again moves it to the front rather than adding a duplicate, so the list runs
    // latest first.
    QCOMPARE(form->preferences().recentStyleSheets(), QStringList({first, second}));
    // The submenu offers them at once, the latest first, and opens the one chosen.
    const QMenu *recent = child<QMenu>(form, "mnuRecentStyleSheets");
    QVERIFY(recent->menuAction()->isEnabled());
    QCOMPARE(recent->actions().size(), 2);
    // Index 1 is the older entry, second.css.
    QVERIFY(recent->actions().value(1)->text().endsWith(QStringLiteral("second.css")));
    QSignalSpy opened(&form->styleSheetCommands(), &StyleSheetCommands::openFinished);
    // A recent entry opens through the same background path, so the same signal is awaited.
    recent->actions().value(1)->trigger();
    QVERIFY(opened.wait(5000));
    QCOMPARE(form->styleSheet().sheetName(), QStringLiteral("second.css"));
    // After ten more additions, eight entries remain: the cap the preferences keep.
    for (int i = 0; i < 10; ++i)
        form->preferences().addRecentStyleSheet(QStringLiteral("/x/%1.css").arg(i));
    QCOMPARE(form->preferences().recentStyleSheets().size(), 8);
}

// A sheet that ends inside an unfinished rule swallows the rule that keeps the link colour (the
// "a" rule takes the new active colour): the save says so and writes nothing, and the changes stay
// to be saved.
void tst_StyleSheet::aSheetThatSwallowsNewRulesIsNotSaved()
{
    const QByteArray unfinished = "a { color: #0645AD }\na:visited { color: #0B0080 }\na: rgb(250, 0, 0) }";
    const QString path = sheetFile(unfinished);
    // Opening still succeeds; the trouble shows only when the save has to add a rule at the end.
    QVERIFY(open(path));
    setElementColor(form.get(), QStringLiteral("OptALink"), QStringLiteral("800000"));
    QString message;
    ModalAnswerer::answerMessage(message);
    saveSheet();
    // The active link's own rule, added at the end, is swallowed by the unfinished rule.
    QVERIFY2(message.contains(QStringLiteral("the active link colour")) &&
                 message.contains(QStringLiteral("was not saved")),
             qPrintable(message));
    // Nothing was written, and the edit stays unsaved.
    QCOMPARE(fileBytes(path), unfinished);
    QVERIFY(modified());
}

void tst_StyleSheet::thePageFollowsTheFile_data()
{
    QTest::addColumn<int>("how");
    // Picks how the file is replaced. 0 truncates and rewrites it, 1 renames a new file over it,
    // and 2 deletes it and renames a new file in.
    QTest::newRow("written in place") << 0;
    QTest::newRow("renamed over the file") << 1;
    QTest::newRow("deleted and created again") << 2;
}

// As editors save: the page takes the file's new colours, one step of the history. (The program
// follows within a fifth of a second; the tests leave room for a slow machine.)
void tst_StyleSheet::thePageFollowsTheFile()
{
    QFETCH(int, how);
    const QString path = sheetFile(Site);
    QVERIFY(open(path));
    QByteArray changed = Site;
    changed.replace("a:active { color: #c00 }", "a:active { color: #0c0 }");
    if (how == 0) {
        QFile file(path);
        // The file is closed when this block ends, before the wait starts.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(changed);
    } else {
        const QString written = sheetFile(changed, QStringLiteral("site.css.new"));
        if (how == 2)
            QVERIFY(QFile::remove(path));
        // QFile::rename refuses an existing target, so when renaming over the file fails, the file
        // is removed first. In case 2 the path is already gone, so the first rename succeeds.
        QVERIFY(QFile::rename(written, path) || (QFile::remove(path) && QFile::rename(written, path)));
    }
    // #0c0 is 0x00CC00; the page is polled for up to three seconds.
    QTRY_COMPARE_WITH_TIMEOUT(pageScheme(*form).alink.color, Rgb::fromHex(0x00CC00), 3000);
    // A reload from disk becomes the new saved state rather than an edit, yet it is still one undo
    // step.
    QVERIFY(!modified());
    QCOMPARE(child<QAction>(form, "mnuUndo")->text(), QStringLiteral("&Undo Reload Stylesheet"));

    // It goes on following after the file was replaced.
    changed.replace("#0c0", "#00c");
    const QString again = sheetFile(changed, QStringLiteral("site.css.new"));
    QVERIFY(QFile::remove(path) && QFile::rename(again, path));
    // #00c is 0x0000CC.
    QTRY_COMPARE_WITH_TIMEOUT(pageScheme(*form).alink.color, Rgb::fromHex(0x0000CC), 3000);
}

void tst_StyleSheet::aChangeOnDiskWithUnsavedEditsIsAsked()
{
    const QString path = sheetFile(Site);
    QVERIFY(open(path));
    setElementColor(form.get(), QStringLiteral("OptText"), QStringLiteral("000000"));
    QByteArray changed = Site;
    changed.replace("a:active { color: #c00 }", "a:active { color: #0c0 }");

    // Keep the changes made here...
    QString asked;
    // No keeps the edits made in the window, and the page keeps its colours.
    ModalAnswerer::answerMessage(asked, QStringLiteral("No"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(changed);
    }
    // The question comes only once the change is noticed, so its text is polled for.
    QTRY_VERIFY_WITH_TIMEOUT(asked.contains(QStringLiteral("changed by another program")), 3000);
    // The active colour stays 0xCC0000 from #c00; the disk's #0c0 was not taken.
    QCOMPARE(pageScheme(*form).alink.color, Rgb::fromHex(0xCC0000));
    QVERIFY(modified());

    // ... and a save over the other program's change asks first.
    ModalAnswerer::answerMessage(asked, QStringLiteral("No"));
    saveSheet();
    // No to Save over leaves the other program's bytes in place.
    QVERIFY(asked.contains(QStringLiteral("Save over")));
    QCOMPARE(fileBytes(path), changed);
    ModalAnswerer::answerMessage(asked, QStringLiteral("Yes"));
    saveSheet();
    // Yes writes the text colour 000000 in the rule's rgb notation, and the page matches the file
    // again.
    QVERIFY(fileBytes(path).contains("color: rgb(0, 0, 0)"));
    QVERIFY(!modified());
}

void tst_StyleSheet::aDeletedFileIsToldAndSavedAgain()
{
    const QString path = sheetFile(Site);
    QVERIFY(open(path));
    QString told;
    // Captures the notice about the deletion.
    ModalAnswerer::answerMessage(told);
    QVERIFY(QFile::remove(path));
    QTRY_VERIFY_WITH_TIMEOUT(told.contains(QStringLiteral("deleted or moved")), 3000);
    // The sheet stays open after its file goes away.
    QVERIFY(form->styleSheet().hasSheet());
    saveSheet();
    // With no edits, the save writes back exactly the bytes that were read.
    QCOMPARE(fileBytes(path), Site);
}

void tst_StyleSheet::coloursWindowShowsWhereEachColourIsGiven()
{
    // The text comes from #333 and the background from currentColor, both on the sheet's fourth
    // line. The link colour comes from a custom property on the fifth.
    const QByteArray sheet = ":root {\n  --brand: 13, 110, 253;\n}\n"
                             "body { color: #333; background-color: currentColor }\n"
                             "a { color: rgb(var(--brand)) }\n";
    QVERIFY(open(sheetFile(sheet)));
    trigger("mnuStyleSheetColours");
    QWidget *window = topLevel(QStringLiteral("frmStyleSheet"));
    QVERIFY(window && window->isVisible());
    // Each row reads, left to right: role name, the declaration giving it, its line in the sheet,
    // and the value as written.
    const QAbstractItemModel *rows = child<QTableView>(window, "tblStyleSheetRoles")->model();
    const auto row = [rows](int index) {
        QStringList cells;
        for (int column = 0; column < rows->columnCount(); ++column)
            cells << rows->index(index, column).data().toString();
        return cells;
    };
    // One row per page colour, six in all.
    QCOMPARE(rows->rowCount(), 6);
    QCOMPARE(row(0), QStringList({"Background", "body { background-color }, which cannot be edited here", "4",
                                  "currentColor"}));
    QCOMPARE(row(1), QStringList({"Text", "body { color }", "4", "#333"}));
    // For a var() value, the resolved custom property is shown after the equals sign.
    QCOMPARE(row(2), QStringList({"Link", "a { color }", "5 (2)", "rgb(var(--brand)) = 13, 110, 253"}));
    QCOMPARE(row(3), QStringList({"Visited link", "a { color }", "5 (2)", "rgb(var(--brand)) = 13, 110, 253"}));
    // The accessible text spells the colour out in full: #333 becomes #333333.
    QCOMPARE(rows->index(1, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Text, #333333"));
    QCOMPARE(child<QLabel>(window, "lblStyleSheetSummary")->text(),
             QStringLiteral("site.css gives 5 of the page's six colours."));

    // The swatches follow the page.
    setElementColor(form.get(), QStringLiteral("OptText"), QStringLiteral("123456"));
    QCOMPARE(rows->index(1, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Text, #123456"));
}

void tst_StyleSheet::scssFilesAreReadAsScss()
{
    // The text colour reaches body through the $ink variable, behind an SCSS line comment.
    const QByteArray scss = "$ink: #222; // text\nbody { color: $ink; }\n";
    const QString path = sheetFile(scss, QStringLiteral("site.scss"));
    QVERIFY(open(path));
    QCOMPARE(pageScheme(*form).text.color, Rgb::fromHex(0x222222));
    setElementColor(form.get(), QStringLiteral("OptText"), QStringLiteral("444444"));
    saveSheet();
    // The edit rewrites the variable's value, kept in three digits because 444444 allows it, and
    // the comment stays.
    QCOMPARE(fileBytes(path), QByteArray("$ink: #444; // text\nbody { color: $ink; }\n"));
}

void tst_StyleSheet::aColourThatCannotBeEditedIsToldAndKept()
{
    // transparent gives the visited link a value the editor cannot rewrite as a colour.
    const QByteArray sheet = "a { color: blue }\na:visited { color: transparent }\n";
    const QString path = sheetFile(sheet);
    QVERIFY(open(path));
    setElementColor(form.get(), QStringLiteral("OptVlink"), QStringLiteral("FF0000"));
    QString told;
    ModalAnswerer::answerMessage(told);
    saveSheet();
    QVERIFY2(told.contains(QStringLiteral("visited link colour in a way that cannot be edited")), qPrintable(told));
    // The save reports the problem and leaves the file as it was.
    QCOMPARE(fileBytes(path), sheet);
}

// File > Dark Scheme shows the dark scheme's colours; each scheme keeps its edits, the switch is a
// step of its own, and a save writes the dark edit where the sheet gives the dark colour.
void tst_StyleSheet::theDarkSchemeIsShownAndEdited()
{
    const QByteArray sheet = "body { background: #fff; color: #222 }\n"
                             "a { color: #06c }\n"
                             "@media (prefers-color-scheme: dark) {\n"
                             "  body { background: #121212; color: #ddd }\n"
                             "}\n";
    const QString path = sheetFile(sheet);
    QAction *dark = child<QAction>(form, "mnuDarkScheme");
    // Before any sheet is open, the switch is not offered.
    QVERIFY(!dark->isEnabled());
    QVERIFY(open(path));
    QVERIFY(dark->isEnabled() && !dark->isChecked());

    dark->trigger();
    QVERIFY(dark->isChecked());
    // Background and text come from the @media block.
    QCOMPARE(pageScheme(*form).bg.color, Rgb::fromHex(0x121212));
    QCOMPARE(pageScheme(*form).text.color, Rgb::fromHex(0xDDDDDD));
    QCOMPARE(pageScheme(*form).link.color, Rgb::fromHex(0x0066CC)); // both schemes share it
    // Switching schemes is not an edit, though it is an undo step.
    QVERIFY(!modified());
    QCOMPARE(child<QAction>(form, "mnuUndo")->text(), QStringLiteral("&Undo Dark Scheme"));

    setElementColor(form.get(), QStringLiteral("OptText"), QStringLiteral("EEEEEE"));
    QVERIFY(modified());
    dark->trigger();
    // Back on the light scheme, the light colours show and the dark edit is still pending.
    QCOMPARE(pageScheme(*form).text.color, Rgb::fromHex(0x222222));
    QCOMPARE(pageScheme(*form).bg.color, Rgb::fromHex(0xFFFFFF));
    QVERIFY(modified()); // the dark scheme's edit is kept

    // Undo goes back across the switch, to the dark scheme as it was left.
    trigger("mnuUndo");
    QVERIFY(dark->isChecked());
    QCOMPARE(pageScheme(*form).text.color, Rgb::fromHex(0xEEEEEE));

    saveSheet();
    QVERIFY(!modified());
    QByteArray expected = sheet;
    // Only the dark block's text changes. 0xEEEEEE is written as #eee, matching the three-digit
    // form of #ddd.
    expected.replace("color: #ddd", "color: #eee");
    QCOMPARE(fileBytes(path), expected);
    dark->trigger();
    QCOMPARE(pageScheme(*form).text.color, Rgb::fromHex(0x222222));
    // The light scheme shows the saved light colours, so nothing is modified.
    QVERIFY(!modified());

    // The Colours window switches too, and says which scheme it shows.
    trigger("mnuStyleSheetColours");
    QWidget *window = topLevel(QStringLiteral("frmStyleSheet"));
    QVERIFY(window && window->isVisible());
    QVERIFY(child<QRadioButton>(window, "optLightScheme")->isChecked());
    // The radio button drives the same switch as the menu.
    QTest::mouseClick(child<QRadioButton>(window, "optDarkScheme"), Qt::LeftButton);
    QCOMPARE(pageScheme(*form).bg.color, Rgb::fromHex(0x121212));
    QVERIFY(dark->isChecked());
    QVERIFY(child<QLabel>(window, "lblStyleSheetSummary")->text().startsWith(u"The dark scheme of site.css"));
    const QAbstractItemModel *rows = child<QTableView>(window, "tblStyleSheetRoles")->model();
    // The fourth line of the sheet holds the dark body rule.
    QCOMPARE(rows->index(0, 2).data().toString(), QStringLiteral("4")); // the dark background's line
}

// The site styles its links with ".content a": the user points the link colour at it, which is
// one step, remembered for the file, and where a save writes the link colour.
void tst_StyleSheet::aRoleIsPointedAtAnotherDeclaration()
{
    const QByteArray sheet = "body { color: #222 }\n"
                             "a { color: #00e }\n"
                             ".content a { color: #0a58ca }\n";
    const QString path = sheetFile(sheet);
    QVERIFY(open(path));
    trigger("mnuStyleSheetColours");
    QWidget *window = topLevel(QStringLiteral("frmStyleSheet"));
    QVERIFY(window && window->isVisible());
    auto *roles = child<QTableView>(window, "tblStyleSheetRoles");
    // Row 2 is the Link role, as the next check confirms.
    roles->setCurrentIndex(roles->model()->index(2, 0)); // the link
    QCOMPARE(roles->model()->index(2, 0).data().toString(), QStringLiteral("Link"));
    QTest::mouseClick(child<QPushButton>(window, "cmdPointRole"), Qt::LeftButton);

    QDialog *picker = window->findChild<QDialog *>(QStringLiteral("frmDeclarations"));
    QVERIFY(picker && picker->isVisible());
    auto *declarations = child<QTableView>(picker, "tblDeclarations");
    // All three colour declarations in the sheet are offered.
    QCOMPARE(declarations->model()->rowCount(), 3);
    QCOMPARE(declarations->currentIndex().data().toString(), QStringLiteral("#00e")); // where it stands now
    QTest::keyClicks(child<QLineEdit>(picker, "txtDeclarationFilter"), QStringLiteral(".content"));
    QCOMPARE(declarations->model()->rowCount(), 1);
    // Column 1 holds the declaration's line; the .content a rule is on the third.
    QCOMPARE(declarations->model()->index(0, 1).data().toInt(), 3);
    declarations->selectRow(0);
    // Return accepts the selected declaration.
    QTest::keyClick(declarations, Qt::Key_Return);

    QCOMPARE(pageScheme(*form).link.color, Rgb::fromHex(0x0A58CA));
    // Only the link role moves; the visited link still comes from the a rule's #00e, 0x0000EE.
    QCOMPARE(pageScheme(*form).vlink.color, Rgb::fromHex(0x0000EE));
    // Pointing changes where a colour is read from, not its value, so there is nothing to save.
    QVERIFY(!modified());
    QCOMPARE(child<QAction>(form, "mnuUndo")->text(), QStringLiteral("&Undo Point Link Colour"));
    QCOMPARE(roles->model()->index(2, 1).data().toString(), QStringLiteral(".content a { color }"));

    // Remembered for the file: opened again, the link is still the one ".content a" gives.
    form->styleSheet().close();
    QVERIFY(open(path));
    QCOMPARE(pageScheme(*form).link.color, Rgb::fromHex(0x0A58CA));
    setElementColor(form.get(), QStringLiteral("OptLink"), QStringLiteral("004488"));
    saveSheet();
    QByteArray expected = sheet;
    // The save writes into .content a and leaves the a rule's #00e.
    expected.replace("#0a58ca", "#004488");
    QCOMPARE(fileBytes(path), expected);
}

// Sheets are read and written on a worker thread: a sheet read for an open that a newer one
// overtook is dropped, and a colour changed while a save runs stays a change to save.
void tst_StyleSheet::workOnTheWorkerKeepsTheLatest()
{
    const QString first = sheetFile("body { color: #111 }\n", QStringLiteral("first.css"));
    const QString second = sheetFile("body { color: #222 }\n", QStringLiteral("second.css"));
    // One spy covers both opens, because the first read is overtaken by the second.
    QSignalSpy finished(&form->styleSheetCommands(), &StyleSheetCommands::openFinished);
    QVERIFY(form->styleSheetCommands().openStyleSheet(first));
    QVERIFY(form->styleSheetCommands().openStyleSheet(second));
    QVERIFY(finished.wait(5000));
    // The extra pause lets any late signal for the dropped read arrive before the count is
    // checked.
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(form->styleSheet().sheetName(), QStringLiteral("second.css"));
    QCOMPARE(pageScheme(*form).text.color, Rgb::fromHex(0x222222));

    setElementColor(form.get(), QStringLiteral("OptText"), QStringLiteral("333333"));
    QSignalSpy saved(&form->styleSheet(), &AuthorStyleSheet::saveFinished);
    trigger("mnuSaveStyleSheet");
    QVERIFY(!child<QAction>(form, "mnuSaveStyleSheet")->isEnabled()); // one save at a time
    // This change is made while the save of 333333 is still running.
    setElementColor(form.get(), QStringLiteral("OptText"), QStringLiteral("444444"));
    QVERIFY(saved.wait(5000));
    // The file holds the value the save started with.
    QCOMPARE(fileBytes(second), QByteArray("body { color: #333 }\n"));
    // The later 444444 is not in the file, so the window stays modified and Save is offered again.
    QVERIFY(modified());
    QVERIFY(child<QAction>(form, "mnuSaveStyleSheet")->isEnabled());
    setElementColor(form.get(), QStringLiteral("OptText"), QStringLiteral("333333"));
    QVERIFY(!modified()); // the colour saved
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(tst_StyleSheet)
#include "tst_stylesheet.moc"
