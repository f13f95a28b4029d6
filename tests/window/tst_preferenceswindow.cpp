/*
 * Tests the program's preferences as they pass between the settings.crs file, the Preferences
 * object that loads and saves it, the PreferencesWindow that edits one record, and the MainWindow
 * that opens that window and applies the result. Each test gets a fresh data directory in init and
 * drops the window, the Preferences and the directory in cleanup. A test either drives a
 * standalone window built by openPreferences, whose OK and Cancel signals save or reload through
 * the test's own Preferences, or triggers the main window's settings action with a ModalAnswerer
 * callback queued beforehand. Results are checked on the widgets, on the in-memory record and on
 * the raw or decoded file bytes.
 */
#include "window/preferenceswindow.h"

#include "document/preferences.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"

#include "app/mainwindow.h"
#include "core/datafiles.h"
#include "platform/textbox.h"
#include "support/filesizelimit.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/testfiles.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The preferences: settings.crs, the preferences window that edits them and the main window that
// saves and applies them.
class tst_PreferencesWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartWithoutSettingsFile();
    void savedValuesComeBackInANewWindow();
    void rootLongerThanTheField();
    void clickRulesOnChange();
    void loadingRunsTheClickRules_data();
    void loadingRunsTheClickRules();
    void savesTheMainWindowPosition();
    void unreadableFileIsToldAndTheLastValuesStay();
    void failedSaveIsToldAndKeepsTheOldFile();
    void fileChangedByAnotherCopy_data();
    void fileChangedByAnotherCopy();
    void okEndsTheRootWithASeparatorAndSaves_data();
    void okEndsTheRootWithASeparatorAndSaves();
    void cancelPutsTheSavedValuesBack();
    void rootIsWhereThePictureDialogsStart_data();
    void rootIsWhereThePictureDialogsStart();
    void folderPicker_data();
    void folderPicker();
    void closeBoxIsGreyed();
    void preferencesOpenModallyOverTheMainWindow();
    void okAppliesTheHeightAndTheStartupLayout();

private:
    // Fresh for every test; settingsPath and every file the tests write live under it, so no test
    // sees another's settings.
    std::unique_ptr<QTemporaryDir> dataDir;
    // A window over preferences of its own, without a main window: what OK and Cancel ask for is
    // done as the main window does it.
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<PreferencesWindow> window;
    // Text returned by the latest load or save, empty on success; each signal overwrites it, so a
    // check sees only the most recent outcome.
    QString lastError;

    // Can be called again within a test: it builds a new Preferences that reads the file anew and
    // a new window over it.
    void openPreferences()
    {
        preferences = std::make_unique<Preferences>(dataDir->path());
        lastError = preferences->load();
        window = std::make_unique<PreferencesWindow>(*preferences, nullptr);
        // OK passes the record shown in the window to save, while Cancel reloads from the file;
        // both store the returned error for the test to inspect.
        connect(window.get(), &PreferencesWindow::accepted, this,
                [this](const SettingsRecord &record) { lastError = preferences->save(record); });
        connect(window.get(), &PreferencesWindow::cancelled, this, [this] { lastError = preferences->load(); });
    }
    QString settingsPath() const { return dataDir->filePath(QStringLiteral("settings.crs")); }
    // The type defaults to QCheckBox because most lookups are the option boxes; buttons, labels
    // and the root field pass their type explicitly.
    template <class T = QCheckBox> T *control(const char *name) const { return child<T>(window.get(), name); }
    QList<QCheckBox *> boxes() const
    {
        QList<QCheckBox *> list;
        // This order is the index order used by checked() and by the caption and value lists in
        // savedValuesComeBackInANewWindow.
        for (const char *name :
             {"chkRememberWindowsPosition", "chkSaveWorkonExit", "chkMinimizeAfterCopy", "chkShowCopyMenu",
              "chkStartup_MiniMode", "ChkStartup_Classic", "ChkHideBodyTag", "ChkGraphicalBG"})
            list << control(name);
        return list;
    }
    QList<bool> checked() const
    {
        QList<bool> values;
        for (QCheckBox *box : boxes())
            values << box->isChecked();
        return values;
    }
    TextBox *root() const { return control<TextBox>("txtRoot"); }
};

void tst_PreferencesWindow::init()
{
    // A null result fails init, which skips the test that would have run.
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
}

void tst_PreferencesWindow::cleanup()
{
    // The window goes first, before the Preferences it was built over, and the directory last.
    window.reset();
    preferences.reset();
    dataDir.reset();
}

void tst_PreferencesWindow::firstStartWithoutSettingsFile()
{
    // A fresh data directory must start without the file for this test to mean anything.
    QVERIFY(!QFileInfo::exists(settingsPath()));

    // Reading the preferences creates the file, empty; the window shows them all off.
    openPreferences();
    QCOMPARE(lastError, QString());
    // Constructing the window does not show it; tests that click or type call show and wait for
    // exposure first.
    QVERIFY(!window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Chromaset Settings"));

    QCOMPARE(checked(), QList<bool>(8, false));
    QVERIFY(control("ChkHideBodyTag")->isEnabled());
    QCOMPARE(root()->text(), QString());
    QCOMPARE(preferences->record(), SettingsRecord());
    // Loading alone created the file, and the size check below confirms it is zero bytes long.
    QVERIFY(QFileInfo(settingsPath()).isFile());
    QCOMPARE(QFileInfo(settingsPath()).size(), 0);
}

void tst_PreferencesWindow::savedValuesComeBackInANewWindow()
{
    // GIVEN a saved position and a window without a main window
    SettingsRecord stored;
    stored.windowLeft = 300;
    // A negative top is stored as it is; the window never edits the position, so saving the shown
    // record must carry these values through.
    stored.windowTop = -45;
    writeFile(settingsPath(), stored.encode());
    openPreferences();
    const QStringList captions = {"&Remember Window Position",      "Save Work on E&xit",
                                  "&Minimize After Copy",           "Sh&ow Menu for Copy Button",
                                  "&Startup in Mini Mode",          "Startup in &Classical Mode",
                                  "&Hide Body Tag (advanced mode)", "Use a &Graphical Background"};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(boxes()[i]->text(), captions[i]);
    QCOMPARE(control<QLabel>("Label1")->text(), QStringLiteral("Root Directory for Web Site"));

    // WHEN every other box is checked, the root set and the values saved
    const QList<bool> values = {true, false, true, true, false, true, false, true};
    for (int i = 0; i < 8; ++i)
        boxes()[i]->setChecked(values[i]);
    root()->setText(QStringLiteral("C:\\web\\"));
    // Saving straight through the Preferences tests the record the window reports, without OK's
    // extra steps.
    QCOMPARE(preferences->save(window->shownPreferences()), QString());

    // THEN the file holds them, with the position it had
    const QByteArray bytes = readFile(settingsPath());
    // 112 bytes are a 12-byte block of fields followed by a 100-character root field; "C:\web\" is
    // 7 characters, so 93 spaces pad it to 100.
    QCOMPARE(bytes.size(), 112);
    QCOMPARE(bytes.left(12), QByteArray("\x2c\x01\xd3\xff\x01\x00\x01\x01\x00\x01\x00\x01", 12));
    QCOMPARE(bytes.mid(12), QByteArray("C:\\web\\") + QByteArray(93, ' '));

    // AND a new window shows them
    openPreferences();
    QCOMPARE(checked(), values);
    QCOMPARE(root()->text(), QStringLiteral("C:\\web\\"));
    // The second Preferences decoded the same bytes the first one wrote.
    QCOMPARE(preferences->record(), SettingsRecord::decode(bytes));
}

void tst_PreferencesWindow::rootLongerThanTheField()
{
    // 5 + 110 + 1 = 116 characters, which is 16 more than the 100-character field holds.
    const QString longRoot = QStringLiteral("/srv/") + QString(110, u'r') + u'/';
    openPreferences();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // A root set by the program, as the folder picker does, is shown whole and saved cut.
    root()->setText(longRoot);
    QCOMPARE(root()->text(), longRoot);
    QCOMPARE(preferences->save(window->shownPreferences()), QString());
    // With a root of at least 100 characters, the field is filled with the first 100 and gets no
    // padding.
    QCOMPARE(readFile(settingsPath()).mid(12), longRoot.left(100).toLatin1());

    // Typing does not make it longer, but may make it shorter.
    root()->setFocus();
    // End then Backspace drops the final '/', leaving 115 characters; the typed 'x' is refused
    // because the text is still over 100, so only the chop shows.
    QTest::keyClick(root(), Qt::Key_End);
    QTest::keyClick(root(), Qt::Key_Backspace);
    QTest::keyClicks(root(), QStringLiteral("x"));
    QCOMPARE(root()->text(), longRoot.chopped(1));

    // Typed into an empty field, at most 100 characters.
    root()->clear();
    // Of 105 typed characters, typing stops taking them at 100.
    QTest::keyClicks(root(), QString(105, u'a'));
    QCOMPARE(root()->text(), QString(100, u'a'));
}

void tst_PreferencesWindow::clickRulesOnChange()
{
    openPreferences();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCheckBox *hide = control("ChkHideBodyTag");
    QCheckBox *mini = control("chkStartup_MiniMode");
    QCheckBox *classic = control("ChkStartup_Classic");

    // Start-up in mini mode carries the hiding of the body tag along, both ways, also by a click.
    mini->setChecked(true);
    QVERIFY(hide->isChecked());
    mini->setChecked(false);
    QVERIFY(!hide->isChecked());
    QTest::mouseClick(mini, Qt::LeftButton);
    QVERIFY(mini->isChecked());
    QVERIFY(hide->isChecked());
    // Setting the value it has runs nothing: the box the user unchecked stays so.
    hide->setChecked(false);
    mini->setChecked(true);
    QVERIFY(!hide->isChecked());

    // Start-up in classic mode disables it while checked.
    QTest::mouseClick(classic, Qt::LeftButton);
    QVERIFY(!hide->isEnabled());
    classic->setChecked(false);
    QVERIFY(hide->isEnabled());

    // Minimize after copy has no rule.
    control("chkMinimizeAfterCopy")->setChecked(true);
    QVERIFY(!hide->isChecked());
    QVERIFY(hide->isEnabled());
}

void tst_PreferencesWindow::loadingRunsTheClickRules_data()
{
    // The flags are ints rather than bools so that a row can write a byte other than 0 or 1 into
    // the file.
    QTest::addColumn<int>("startupMini");
    QTest::addColumn<int>("startupClassic");
    QTest::addColumn<int>("hideTag");
    QTest::addColumn<bool>("hideChecked");
    QTest::addColumn<bool>("hideEnabled");

    // Mini start-up on and hiding off in the file: the box ends unchecked and enabled, so loading
    // does not leave the carried-along check in place.
    QTest::newRow("mini without hiding ends unchecked") << 1 << 0 << 0 << false << true;
    QTest::newRow("hiding without mini stays checked") << 0 << 0 << 1 << true << true;
    QTest::newRow("classic disables it") << 0 << 1 << 1 << true << false;
    // A byte of 2 still reads as checked for both start-up boxes, and the checked classic start-up
    // disables the body tag box.
    QTest::newRow("damaged byte 2 counts as checked") << 2 << 2 << 0 << false << false;
}

void tst_PreferencesWindow::loadingRunsTheClickRules()
{
    QFETCH(int, startupMini);
    QFETCH(int, startupClassic);
    QFETCH(int, hideTag);
    QFETCH(bool, hideChecked);
    QFETCH(bool, hideEnabled);

    // 112 bytes: the first 12 zeroed, the 100-character root field left as spaces.
    QByteArray bytes(112, ' ');
    bytes.replace(0, 12, QByteArray(12, '\0'));
    // Offsets 8, 9 and 10 hold mini start-up, classic start-up and hide body tag, as the checks
    // below read them back.
    bytes[8] = char(startupMini);
    bytes[9] = char(startupClassic);
    bytes[10] = char(hideTag);
    writeFile(settingsPath(), bytes);
    openPreferences();

    QCOMPARE(control("chkStartup_MiniMode")->isChecked(), startupMini != 0);
    QCOMPARE(control("ChkStartup_Classic")->isChecked(), startupClassic != 0);
    QCOMPARE(control("ChkHideBodyTag")->isChecked(), hideChecked);
    QCOMPARE(control("ChkHideBodyTag")->isEnabled(), hideEnabled);
}

void tst_PreferencesWindow::savesTheMainWindowPosition()
{
    SettingsRecord stored;
    // A stored position of 1,2 differs from where the window is moved, so a save that kept the old
    // position would be caught.
    stored.windowLeft = 1;
    stored.windowTop = 2;
    writeFile(settingsPath(), stored.encode());
    auto main = std::make_unique<MainWindow>(testDataDirectory());
    main->move(200, 100);
    const QRect place = twipsGeometry(*main);
    // Both coordinates above 15 ensure the window really is somewhere other than the stored 1,2.
    QVERIFY(place.left() > 15);
    QVERIFY(place.top() > 15);

    // Saves the window's current place and also updates the in-memory record, which the last check
    // reads.
    main->saveAndApplyPreferences();

    const SettingsRecord saved = SettingsRecord::decode(readFile(settingsPath()));
    QCOMPARE(saved.windowLeft, place.left());
    QCOMPARE(saved.windowTop, place.top());
    QCOMPARE(main->preferences().record().windowLeft, place.left());
}

void tst_PreferencesWindow::unreadableFileIsToldAndTheLastValuesStay()
{
    // GIVEN preferences that read a root and a checked box, changed in the window
    SettingsRecord stored;
    stored.rememberPosition = 1;
    stored.rootDirectory = QStringLiteral("C:\\web\\");
    writeFile(settingsPath(), stored.encode());
    openPreferences();
    QVERIFY(control("chkRememberWindowsPosition")->isChecked());
    control("chkRememberWindowsPosition")->setChecked(false);
    root()->setText(QStringLiteral("D:\\other\\"));

    // WHEN the file has become unreadable and the user cancels, which reads it again
    QVERIFY(QFile::remove(settingsPath()));
    QVERIFY(QDir(dataDir->path()).mkdir(QStringLiteral("settings.crs")));
    // Cancel reloads through the connection set up by openPreferences, which puts the load error
    // into lastError.
    QTest::mouseClick(control<QPushButton>("cmdCancel"), Qt::LeftButton);

    // THEN the user is told and the window shows the values last read
    QVERIFY2(lastError.contains(QStringLiteral("could not be read")), qPrintable(lastError));
    QVERIFY(control("chkRememberWindowsPosition")->isChecked());
    QCOMPARE(root()->text(), QStringLiteral("C:\\web\\"));

    // AND a save there is told as well
    QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton);
    QVERIFY2(lastError.contains(QStringLiteral("could not be saved")), qPrintable(lastError));
    // The failed save did not replace the directory with a file.
    QVERIFY(QFileInfo(settingsPath()).isDir());
}

void tst_PreferencesWindow::fileChangedByAnotherCopy_data()
{
    QTest::addColumn<QString>("answer");
    // The answer is the caption of the button that ModalAnswerer::clickButton presses in the
    // question.
    QTest::newRow("No reads the file again") << "No";
    QTest::newRow("Yes saves over it") << "Yes";
}

// The main window used to save the preferences it had read, dropping what another copy of the
// program saved meanwhile.
void tst_PreferencesWindow::fileChangedByAnotherCopy()
{
    QFETCH(QString, answer);

    // GIVEN the program started on settings.crs
    SettingsRecord first;
    // This copy's value is 0 and the other copy's is 1, so the file shows whose values won.
    first.showCopyMenu = 0;
    writeFile(settingsPath(), first.encode());
    // The main window reads settings.crs at start, so the file must be written before it opens.
    QVERIFY(writeStartFiles(dataDir->path()));
    setDataDirectory(dataDir->path());
    std::unique_ptr<MainWindow> form = showMainWindow();
    QVERIFY(form);
    // AND another copy saving other preferences meanwhile
    SettingsRecord other;
    other.showCopyMenu = 1;
    const QByteArray othersFile = other.encode();
    writeFile(settingsPath(), othersFile);

    // WHEN this copy saves its preferences, THEN the user is asked first
    QString question;
    // Records the question's text, if the next modal is a message box, then presses the chosen
    // button.
    ModalAnswerer::answerNext([&question, answer](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            question = box->text();
        ModalAnswerer::clickButton(dialog, answer);
    });
    form->saveAndApplyPreferences();
    QVERIFY2(question.contains(QStringLiteral("changed by another program")), qPrintable(question));

    if (answer == u"Yes") {
        // Yes writes this copy's value (0) over the other's.
        QCOMPARE(SettingsRecord::decode(readFile(settingsPath())).showCopyMenu, first.showCopyMenu);
    } else {
        // No leaves the other copy's bytes untouched and adopts its values in memory.
        QCOMPARE(readFile(settingsPath()), othersFile);
        QCOMPARE(form->preferences().record().showCopyMenu, other.showCopyMenu);
        // AND the next save goes without a question
        form->saveAndApplyPreferences();
        QCOMPARE(SettingsRecord::decode(readFile(settingsPath())).showCopyMenu, other.showCopyMenu);
    }
}

void tst_PreferencesWindow::failedSaveIsToldAndKeepsTheOldFile()
{
    SettingsRecord stored;
    stored.showCopyMenu = 1;
    stored.rootDirectory = QStringLiteral("C:\\web\\");
    const QByteArray old = stored.encode();
    writeFile(settingsPath(), old);
    openPreferences();
    control("chkSaveWorkonExit")->setChecked(true);
    root()->setText(QStringLiteral("C:\\new\\"));

    // The disk fills up half way through the record.
    {
        // Writes are capped at 50 of the record's 112 bytes while this object is in scope; the
        // closing brace lifts the cap before the file is read back.
        FileSizeLimit limit(50);
        QVERIFY(limit.isActive());
        QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton);
    }

    QVERIFY2(lastError.contains(QStringLiteral("could not be saved")), qPrintable(lastError));
    // The failed save left no partial record behind.
    QCOMPARE(readFile(settingsPath()), old);
    // The program goes on with the values the user chose.
    QVERIFY(preferences->record().saveWorkOnExit);
    // Only the prefix is compared because OK may append a separator to the root (see
    // okEndsTheRootWithASeparatorAndSaves).
    QCOMPARE(preferences->record().rootDirectory, root()->text());
    QVERIFY(root()->text().startsWith(QStringLiteral("C:\\new\\")));
}

void tst_PreferencesWindow::okEndsTheRootWithASeparatorAndSaves_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("saved");

    // "/srv/web" is 8 characters; with the added '/' it is 9, and 91 spaces fill the field to 100.
    QTest::newRow("a separator is added")
        << QStringLiteral("/srv/web") << QStringLiteral("/srv/web/") << QByteArray("/srv/web/") + QByteArray(91, ' ');
    QTest::newRow("one is enough") << QStringLiteral("/srv/web/") << QStringLiteral("/srv/web/")
                                   << QByteArray("/srv/web/") + QByteArray(91, ' ');
    // An empty root gets no separator and saves as 100 spaces.
    QTest::newRow("empty stays empty") << QString() << QString() << QByteArray(100, ' ');
    // The field shows the separator; the file has room for the first 100 characters only.
    QTest::newRow("100 characters") << QString(100, u'w') << QString(100, u'w') + u'/' << QByteArray(100, 'w');
}

void tst_PreferencesWindow::okEndsTheRootWithASeparatorAndSaves()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);

    // Kept to show that OK and the root check never change the process's working folder.
    const QString current = QDir::currentPath();
    MainWindow main(testDataDirectory());
    QString message;
    // Sets the root through setText, which the field shows whole, and checks the copy-menu box so
    // its byte can be checked in the file.
    ModalAnswerer::answerNext([&typed](QWidget *dialog) {
        child<QLineEdit>(dialog, "txtRoot")->setText(typed);
        child<QCheckBox>(dialog, "chkShowCopyMenu")->setChecked(true);
        QTest::mouseClick(child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    });
    // A non-empty root names a folder that does not exist, so a message is expected; an empty root
    // raises none.
    if (!typed.isEmpty())
        ModalAnswerer::answerMessage(message); // none of these folders exists
    // Opens the settings dialog modally; the queued answerer runs inside it and clicks OK.
    child<QAction>(main, "mnuSettings")->trigger();

    // After OK the dialog remains as a hidden top-level window, so its fields can still be read.
    QWidget *window = topLevel(QStringLiteral("frmSettings"));
    QVERIFY(window);
    QCOMPARE(child<QLineEdit>(window, "txtRoot")->text(), shown);
    QVERIFY(!window->isVisible());
    const QByteArray bytes = readFile(settingsPath());
    QCOMPARE(bytes.size(), 112);
    // Offset 7 is 1 because the answerer checked the show-copy-menu box.
    QCOMPARE(bytes[7], '\1');
    QCOMPARE(bytes.mid(12), saved);
    QCOMPARE(QDir::currentPath(), current);
    if (!typed.isEmpty())
        QCOMPARE(message, QStringLiteral("Invalid Path was specified for root in preferences"));
}

void tst_PreferencesWindow::cancelPutsTheSavedValuesBack()
{
    // GIVEN saved preferences: classic start-up, which disables the body tag box
    SettingsRecord stored;
    stored.startupClassic = 1;
    stored.graphicalBackground = 1;
    stored.rootDirectory = QStringLiteral("/srv/web/");
    writeFile(settingsPath(), stored.encode());
    openPreferences();
    QVERIFY(!control("ChkHideBodyTag")->isEnabled());

    // WHEN the user changes boxes, whose click rules run, and the root, then cancels
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(control("ChkStartup_Classic"), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(control("chkStartup_MiniMode"), Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(control("ChkHideBodyTag")->isEnabled());
    QVERIFY(control("ChkHideBodyTag")->isChecked());
    control("ChkGraphicalBG")->setChecked(false);
    root()->setText(QStringLiteral("/elsewhere/"));
    QTest::mouseClick(control<QPushButton>("cmdCancel"), Qt::LeftButton);

    // THEN the saved values are back, and the rules ran for the boxes that changed back
    QVERIFY(!window->isVisible());
    QVERIFY(control("ChkStartup_Classic")->isChecked());
    QVERIFY(!control("chkStartup_MiniMode")->isChecked());
    QVERIFY(!control("ChkHideBodyTag")->isChecked());
    QVERIFY(!control("ChkHideBodyTag")->isEnabled());
    QVERIFY(control("ChkGraphicalBG")->isChecked());
    QCOMPARE(root()->text(), QStringLiteral("/srv/web/"));
    QCOMPARE(preferences->record(), SettingsRecord::decode(stored.encode()));
    QCOMPARE(readFile(settingsPath()), stored.encode());

    // Escape cancels too.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    control("ChkGraphicalBG")->setChecked(false);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(control("ChkGraphicalBG")->isChecked());
}

void tst_PreferencesWindow::rootIsWhereThePictureDialogsStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("told");

    QTest::newRow("a folder") << QStringLiteral("folder") << false;
    QTest::newRow("no such folder") << QStringLiteral("missing") << true;
    QTest::newRow("a file") << QStringLiteral("file") << true;
}

void tst_PreferencesWindow::rootIsWhereThePictureDialogsStart()
{
    QFETCH(QString, kind);
    QFETCH(bool, told);

    const QString before = QDir::currentPath();
    // The root lies inside the data directory and is made a folder, a file, or left missing
    // according to the row.
    QString root = dataDir->filePath(kind);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dataDir->path()).mkdir(kind));
    else if (kind == QLatin1String("file"))
        writeFile(root, "not a folder");
    MainWindow main(testDataDirectory());
    SettingsRecord record = main.preferences().record();
    record.rootDirectory = root;
    // The main window's record gets the new root, which the following saveAndApplyPreferences then
    // saves and applies.
    main.preferences().setForThisRun(record);

    QString message;
    // Only the rows with a bad root queue an answer for the message box.
    if (told)
        ModalAnswerer::answerMessage(message);
    main.saveAndApplyPreferences();

    QCOMPARE(message.isEmpty(), !told);
    // The program's working folder is never changed.
    QCOMPARE(QDir::currentPath(), before);
    if (told) {
        QCOMPARE(message, QStringLiteral("Invalid Path was specified for root in preferences"));
        // The root stays as typed, and saved.
        QCOMPARE(main.preferences().record().rootDirectory, root + u'/');
        QCOMPARE(SettingsRecord::decode(readFile(settingsPath())).rootDirectory, root + u'/');
    } else {
        // Both picture dialogs start in it.
        for (const char *item : {"MnuOpenPicture", "MnuGetColorPicture"}) {
            ModalAnswerer::OpenDialogSeen seen;
            // Captures the directory the open dialog starts in into seen.
            ModalAnswerer::answerOpen(QString(), &seen);
            child<QAction>(main, QLatin1String(item))->trigger();
            // Canonical paths are compared so that differing spellings of the same folder, such as
            // through links in the temporary path, still match.
            QCOMPARE(QFileInfo(seen.directory).canonicalFilePath(), QFileInfo(root).canonicalFilePath());
        }
    }
}

void tst_PreferencesWindow::folderPicker_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("a folder chosen") << true;
    QTest::newRow("cancelled") << false;
}

void tst_PreferencesWindow::folderPicker()
{
    QFETCH(bool, choose);
    // The chosen folder has a subfolder, so the picker has folders to list.
    const QString folder = dataDir->filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/inner")));
    openPreferences();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A prior value lets the cancelled row show that the root is left alone.
    root()->setText(QStringLiteral("/before/"));

    bool foldersOnly = false;
    ModalAnswerer::answerNext([&](QWidget *dialog) {
        auto *picker = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(picker);
        // Counts only when the picker is limited to directories and uses Qt's own dialog rather
        // than the platform's.
        foldersOnly =
            picker->fileMode() == QFileDialog::Directory && picker->testOption(QFileDialog::DontUseNativeDialog);
        if (!choose) {
            picker->reject();
            return;
        }
        picker->setDirectory(dataDir->path());
        picker->selectFile(folder);
        static_cast<QDialog *>(picker)->accept();
    });
    QTest::mouseClick(control<QPushButton>("cmdBrowse"), Qt::LeftButton);
    QVERIFY(foldersOnly);
    // Accepting puts the chosen folder's path in the field as it is; cancelling keeps "/before/".
    QCOMPARE(root()->text(), choose ? folder : QStringLiteral("/before/"));
    QCOMPARE(control<QPushButton>("cmdBrowse")->text(), QStringLiteral("&..."));
}

void tst_PreferencesWindow::closeBoxIsGreyed()
{
    openPreferences();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The window is shown without a close button.
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // The window system's close request is refused: the window stays, with its state.
    control("chkSaveWorkonExit")->setChecked(true);
    // The close event goes to the QWindow handle, the route a window system's close request takes.
    QCloseEvent request;
    QCoreApplication::sendEvent(window->windowHandle(), &request);
    QVERIFY(window->isVisible());
    QVERIFY(control("chkSaveWorkonExit")->isChecked());
    QCOMPARE(control<QPushButton>("cmdOK")->text(), QStringLiteral("OK"));
    QCOMPARE(control<QPushButton>("cmdCancel")->text(), QStringLiteral("Cancel"));
    // Being the default button, OK is what Enter presses.
    QVERIFY(control<QPushButton>("cmdOK")->isDefault());
}

void tst_PreferencesWindow::preferencesOpenModallyOverTheMainWindow()
{
    MainWindow main(testDataDirectory());
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    bool modal = false;
    ModalAnswerer::answerNext([&modal](QWidget *dialog) {
        // The flag holds only if the next dialog is the settings window and it is modal.
        modal = dialog->objectName() == QLatin1String("frmSettings") && dialog->isModal();
        child<QCheckBox>(dialog, "chkMinimizeAfterCopy")->setChecked(true);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // F4 opens the settings dialog; the answerer changes a box and presses Escape inside it.
    QTest::keyClick(&main, Qt::Key_F4);
    QVERIFY(modal);
    QWidget *window = topLevel(QStringLiteral("frmSettings"));
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    // Escape cancelled, so the box was put back and the main window's record never took the
    // change.
    QVERIFY(!child<QCheckBox>(window, "chkMinimizeAfterCopy")->isChecked());
    QVERIFY(!main.preferences().record().minimizeAfterCopy);
}

void tst_PreferencesWindow::okAppliesTheHeightAndTheStartupLayout()
{
    MainWindow main(testDataDirectory());
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Reference heights are measured once, before any preferences change the layout.
    const LayoutHeights heights = layoutHeights(main);

    // Hiding the body tag makes the advanced window DefaultSize tall, elements and marks kept.
    ModalAnswerer::answerNext([](QWidget *dialog) {
        child<QCheckBox>(dialog, "ChkHideBodyTag")->setChecked(true);
        QTest::mouseClick(child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    });
    child<QAction>(main, "mnuSettings")->trigger();
    // The window now has the classic height while staying in the full-size layout, as the checked
    // MnuFullSize item shows.
    QCOMPARE(twipsGeometry(main).height(), heights.classic);
    QVERIFY(!child(main, "OptText")->isHidden());
    QVERIFY(child<QAction>(main, "MnuFullSize")->isChecked());
    QVERIFY(!child<QAction>(main, "MnuDefaultSize")->isChecked());

    // A classic start-up confirmed with OK switches the window to classic now.
    ModalAnswerer::answerNext([](QWidget *dialog) {
        child<QCheckBox>(dialog, "ChkStartup_Classic")->setChecked(true);
        QTest::mouseClick(child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    });
    child<QAction>(main, "mnuSettings")->trigger();
    // Confirming classic start-up switches the layout now: DefaultSize becomes checked, OptText is
    // hidden and the height stays classic.
    QVERIFY(child<QAction>(main, "MnuDefaultSize")->isChecked());
    QVERIFY(child(main, "OptText")->isHidden());
    QCOMPARE(twipsGeometry(main).height(), heights.classic);
}

// Creates the application and runs each private slot in turn, with init before and cleanup after
// every one.
QTEST_MAIN(tst_PreferencesWindow)
#include "tst_preferenceswindow.moc"
