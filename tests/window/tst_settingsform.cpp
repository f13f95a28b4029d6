/*
 * Tests the preferences window through frmSettings, which is created on first use and reads
 * settings.crs from the per-test data directory. The tests cover the eight check boxes and the
 * root field, the 112-byte record they are saved to, the rules that tie the start-up boxes to the
 * body-tag box, and OK, Cancel, Escape, the folder picker and the close box. init makes the
 * directory before any test touches frmSettings. cleanup destroys the window before dropping the
 * directory, so each test's first use reads a file of its own. Message boxes and file dialogs are
 * answered by ModalAnswerer, which must be armed before the call that opens them.
 */
#include "window/settingsform.h"

#include "app/mainform.h"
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
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The preference values: the check boxes and the root field of the preferences window, and
// settings.crs behind them.
class tst_SettingsForm : public QObject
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
    void okEndsTheRootWithASeparatorAndSaves_data();
    void okEndsTheRootWithASeparatorAndSaves();
    void cancelPutsTheSavedValuesBack();
    void rootBecomesTheCurrentDirectory_data();
    void rootBecomesTheCurrentDirectory();
    void folderPicker_data();
    void folderPicker();
    void closeBoxIsGreyed();
    void preferencesOpenModallyOverTheMainWindow();
    void okAppliesTheHeightAndTheStartupLayout();

private:
    std::unique_ptr<QTemporaryDir> dataDir;
    // The file that frmSettings reads and writes, inside this test's data directory.
    QString settingsPath() const { return dataDir->filePath(QStringLiteral("settings.crs")); }
    // Listed in the order of their flag bytes in the record. The copy-menu box, fourth in the
    // list, is byte 7, and the mini, classic and body-tag boxes are bytes 8 to 10.
    QList<QCheckBox *> boxes() const
    {
        return {frmSettings->chkRememberWindowsPosition,
                frmSettings->chkSaveWorkonExit,
                frmSettings->chkMinimizeAfterCopy,
                frmSettings->chkShowCopyMenu,
                frmSettings->chkStartup_MiniMode,
                frmSettings->ChkStartup_Classic,
                frmSettings->ChkHideBodyTag,
                frmSettings->ChkGraphicalBG};
    }
    // The boxes' states in the order of boxes(), so one QCOMPARE checks all eight at once.
    QList<bool> checked() const
    {
        QList<bool> values;
        for (QCheckBox *box : boxes())
            values << box->isChecked();
        return values;
    }
};

void tst_SettingsForm::init()
{
    dataDir = NewDataDirectory();
    QVERIFY(dataDir);
}

void tst_SettingsForm::cleanup()
{
    // Destroyed before the directory goes, so the next test's first use of frmSettings builds a
    // new window from that test's own file.
    frmSettings.destroy();
    dataDir.reset();
}

void tst_SettingsForm::firstStartWithoutSettingsFile()
{
    // A fresh directory holds no settings file yet.
    QVERIFY(!QFileInfo::exists(settingsPath()));

    // The first read of a preference creates the window, hidden.
    QVERIFY(!frmSettings->chkStartup_MiniMode->isChecked());
    QVERIFY(!frmSettings->isVisible());
    QCOMPARE(frmSettings->windowTitle(), QStringLiteral("Chromaset Settings"));

    // With no file, all eight boxes are unchecked.
    QCOMPARE(checked(), QList<bool>(8, false));
    // With classic start-up unchecked, the body-tag box is enabled.
    QVERIFY(frmSettings->ChkHideBodyTag->isEnabled());
    QCOMPARE(frmSettings->txtRoot->text(), QString());
    QCOMPARE(frmSettings->Record, SettingsRecord());
    // Reading with no file leaves an empty file behind.
    QVERIFY(QFileInfo(settingsPath()).isFile());
    QCOMPARE(QFileInfo(settingsPath()).size(), 0);
}

void tst_SettingsForm::savedValuesComeBackInANewWindow()
{
    // GIVEN a saved position and a form without a main window
    SettingsRecord stored;
    stored.WindowLeft = 300;
    // A negative top must come back unchanged from the saved record.
    stored.WindowTop = -45;
    // Written before frmSettings is first used, so the window loads these values.
    writeFile(settingsPath(), stored.encode());
    const QStringList captions = {"&Remember Window Position",      "Save Work on E&xit",
                                  "&Minimize After Copy",           "Sh&ow Menu for Copy Button",
                                  "&Startup in Mini Mode",          "Startup in &Classical Mode",
                                  "&Hide Body Tag (advanced mode)", "Use a &Graphical Background"};
    // The captions keep their '&' access-key markers.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(boxes()[i]->text(), captions[i]);
    QCOMPARE(frmSettings->Label1->text(), QStringLiteral("Root Directory for Web Site"));

    // WHEN every other box is checked, the root set and the values saved
    const QList<bool> values = {true, false, true, true, false, true, false, true};
    for (int i = 0; i < 8; ++i)
        boxes()[i]->setChecked(values[i]);
    frmSettings->txtRoot->setText(QStringLiteral("C:\\web\\"));
    // No main window exists here, so the saved position is the one read from the file.
    frmSettings->SaveSettings();

    // THEN the file holds them, with the position it had
    const QByteArray bytes = readFile(settingsPath());
    // 112 bytes: a 12-byte head, then 100 bytes of root. "C:\web\" is 7 characters, so 93 spaces
    // pad it to 100.
    QCOMPARE(bytes.size(), 112);
    // After the first four bytes, the eight flag bytes follow the order of values, 1 for checked
    // and 0 for unchecked.
    QCOMPARE(bytes.left(12), QByteArray("\x2c\x01\xd3\xff\x01\x00\x01\x01\x00\x01\x00\x01", 12));
    QCOMPARE(bytes.mid(12), QByteArray("C:\\web\\") + QByteArray(93, ' '));

    // AND a new window shows them
    frmSettings.destroy();
    QCOMPARE(checked(), values);
    QCOMPARE(frmSettings->txtRoot->text(), QStringLiteral("C:\\web\\"));
    QCOMPARE(frmSettings->Record, SettingsRecord::decode(bytes));
}

void tst_SettingsForm::rootLongerThanTheField()
{
    // 5 + 110 + 1 = 116 characters, more than the 100 the record holds.
    const QString longRoot = QStringLiteral("/srv/") + QString(110, u'r') + u'/';
    frmSettings->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*frmSettings));

    // A root set by the program, as the folder picker does, is shown whole and saved cut.
    frmSettings->txtRoot->setText(longRoot);
    QCOMPARE(frmSettings->txtRoot->text(), longRoot);
    frmSettings->SaveSettings();
    // Only the first 100 characters are written, with no padding, since they fill the space.
    QCOMPARE(readFile(settingsPath()).mid(12), longRoot.left(100).toLatin1());

    // Typing does not make it longer, but may make it shorter.
    frmSettings->txtRoot->setFocus();
    QTest::keyClick(frmSettings->txtRoot, Qt::Key_End);
    QTest::keyClick(frmSettings->txtRoot, Qt::Key_Backspace);
    QTest::keyClicks(frmSettings->txtRoot, QStringLiteral("x"));
    // 116 characters become 115 after Backspace. The 'x' is refused because the text is still over
    // the limit.
    QCOMPARE(frmSettings->txtRoot->text(), longRoot.chopped(1));

    // Typed into an empty field, at most 100 characters.
    frmSettings->txtRoot->clear();
    // Of the 105 characters typed, the last 5 are dropped.
    QTest::keyClicks(frmSettings->txtRoot, QString(105, u'a'));
    QCOMPARE(frmSettings->txtRoot->text(), QString(100, u'a'));
}

void tst_SettingsForm::clickRulesOnChange()
{
    frmSettings->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*frmSettings));
    QCheckBox *hide = frmSettings->ChkHideBodyTag;

    // Start-up in mini mode carries the hiding of the body tag along, both ways, also by a click.
    frmSettings->chkStartup_MiniMode->setChecked(true);
    QVERIFY(hide->isChecked());
    frmSettings->chkStartup_MiniMode->setChecked(false);
    QVERIFY(!hide->isChecked());
    // A real click on the unchecked box carries the body-tag box along, just as setChecked does.
    QTest::mouseClick(frmSettings->chkStartup_MiniMode, Qt::LeftButton);
    QVERIFY(frmSettings->chkStartup_MiniMode->isChecked());
    QVERIFY(hide->isChecked());
    // Setting the value it has runs nothing: the box the user unchecked stays so.
    hide->setChecked(false);
    frmSettings->chkStartup_MiniMode->setChecked(true);
    QVERIFY(!hide->isChecked());

    // Start-up in classic mode disables it while checked.
    QTest::mouseClick(frmSettings->ChkStartup_Classic, Qt::LeftButton);
    QVERIFY(!hide->isEnabled());
    frmSettings->ChkStartup_Classic->setChecked(false);
    QVERIFY(hide->isEnabled());

    // Minimize after copy has no rule.
    frmSettings->chkMinimizeAfterCopy->setChecked(true);
    QVERIFY(!hide->isChecked());
    QVERIFY(hide->isEnabled());
}

void tst_SettingsForm::loadingRunsTheClickRules_data()
{
    // Each row sets bytes 8, 9 and 10 of the record, then gives the body-tag box's state expected
    // after loading has run the click rules.
    QTest::addColumn<int>("startupMini");
    QTest::addColumn<int>("startupClassic");
    QTest::addColumn<int>("hideTag");
    QTest::addColumn<bool>("hideChecked");
    QTest::addColumn<bool>("hideEnabled");

    QTest::newRow("mini without hiding ends unchecked") << 1 << 0 << 0 << false << true;
    QTest::newRow("hiding without mini stays checked") << 0 << 0 << 1 << true << true;
    QTest::newRow("classic disables it") << 0 << 1 << 1 << true << false;
    // A byte of 2 counts as checked for both start-up boxes, so classic start-up disables the
    // body-tag box.
    QTest::newRow("damaged byte 2 counts as checked") << 2 << 2 << 0 << false << false;
}

void tst_SettingsForm::loadingRunsTheClickRules()
{
    QFETCH(int, startupMini);
    QFETCH(int, startupClassic);
    QFETCH(int, hideTag);
    QFETCH(bool, hideChecked);
    QFETCH(bool, hideEnabled);

    // 12 zero bytes followed by 100 spaces: an empty root, with every box unchecked until the
    // bytes below are set.
    QByteArray bytes(112, ' ');
    bytes.replace(0, 12, QByteArray(12, '\0'));
    bytes[8] = char(startupMini);
    bytes[9] = char(startupClassic);
    bytes[10] = char(hideTag);
    writeFile(settingsPath(), bytes);

    // Any nonzero byte checks the box.
    QCOMPARE(frmSettings->chkStartup_MiniMode->isChecked(), startupMini != 0);
    QCOMPARE(frmSettings->ChkStartup_Classic->isChecked(), startupClassic != 0);
    QCOMPARE(frmSettings->ChkHideBodyTag->isChecked(), hideChecked);
    QCOMPARE(frmSettings->ChkHideBodyTag->isEnabled(), hideEnabled);
}

void tst_SettingsForm::savesTheMainWindowPosition()
{
    SettingsRecord stored;
    // A stored position of 1,2 cannot equal the main window's, which the checks below show to be
    // over 15 on both axes.
    stored.WindowLeft = 1;
    stored.WindowTop = 2;
    writeFile(settingsPath(), stored.encode());
    auto main = std::make_unique<MainForm>();
    main->move(200, 100);
    QVERIFY(main->Left() > 15);
    QVERIFY(main->Top() > 15);

    // With a main window present, the save takes the position from it rather than from the file.
    frmSettings->SaveSettings();

    const SettingsRecord saved = SettingsRecord::decode(readFile(settingsPath()));
    QCOMPARE(saved.WindowLeft, main->Left());
    QCOMPARE(saved.WindowTop, main->Top());
    // The in-memory record is updated too, not only the file.
    QCOMPARE(frmSettings->Record.WindowLeft, main->Left());
}

void tst_SettingsForm::unreadableFileIsToldAndTheLastValuesStay()
{
    // GIVEN a window that read a root and a checked box
    SettingsRecord stored;
    stored.RememberPosition = 1;
    stored.RootDirectory = QStringLiteral("C:\\web\\");
    writeFile(settingsPath(), stored.encode());
    QVERIFY(frmSettings->chkRememberWindowsPosition->isChecked());
    // Changed after the read but never saved; the failed read below must undo these changes.
    frmSettings->chkRememberWindowsPosition->setChecked(false);
    frmSettings->txtRoot->setText(QStringLiteral("D:\\other\\"));

    // WHEN the file has become unreadable and is read again
    QVERIFY(QFile::remove(settingsPath()));
    // A folder in the file's place makes both the read and the save fail.
    QVERIFY(QDir(dataDir->path()).mkdir(QStringLiteral("settings.crs")));
    QString message;
    // Armed before LoadSettings, because the message box blocks inside it.
    ModalAnswerer::answerMessage(message);
    frmSettings->LoadSettings();

    // THEN the user is told and the controls show the values last read
    QVERIFY2(message.contains(QStringLiteral("could not be read")), qPrintable(message));
    QVERIFY(frmSettings->chkRememberWindowsPosition->isChecked());
    QCOMPARE(frmSettings->txtRoot->text(), QStringLiteral("C:\\web\\"));

    // AND a save there is told as well
    message.clear();
    ModalAnswerer::answerMessage(message);
    frmSettings->SaveSettings();
    QVERIFY2(message.contains(QStringLiteral("could not be saved")), qPrintable(message));
    // The failed save leaves the folder in place.
    QVERIFY(QFileInfo(settingsPath()).isDir());
}

void tst_SettingsForm::failedSaveIsToldAndKeepsTheOldFile()
{
    SettingsRecord stored;
    stored.ShowCopyMenu = 1;
    stored.RootDirectory = QStringLiteral("C:\\web\\");
    // Kept to check that the failed save leaves these bytes unchanged.
    const QByteArray old = stored.encode();
    writeFile(settingsPath(), old);
    frmSettings->chkSaveWorkonExit->setChecked(true);
    frmSettings->txtRoot->setText(QStringLiteral("C:\\new\\"));

    // The disk fills up half way through the record.
    QString message;
    ModalAnswerer::answerMessage(message);
    {
        // Writes stop at 50 bytes, short of the 112 the record needs. The block ends the limit
        // before the file is read back, and isActive fails the test if no limit took effect.
        FileSizeLimit limit(50);
        QVERIFY(limit.isActive());
        frmSettings->SaveSettings();
    }

    QVERIFY2(message.contains(QStringLiteral("could not be saved")), qPrintable(message));
    // The earlier record is intact, so nothing partial was left in the file.
    QCOMPARE(readFile(settingsPath()), old);
    // The program goes on with the values the user chose.
    QVERIFY(frmSettings->chkSaveWorkonExit->isChecked());
    QCOMPARE(frmSettings->txtRoot->text(), QStringLiteral("C:\\new\\"));
}

void tst_SettingsForm::okEndsTheRootWithASeparatorAndSaves_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("saved");

    // Each row gives the typed root, the field's text after OK and the 100 root bytes in the file.
    QTest::newRow("a separator is added")
        << QStringLiteral("/srv/web") << QStringLiteral("/srv/web/") << QByteArray("/srv/web/") + QByteArray(91, ' ');
    QTest::newRow("one is enough") << QStringLiteral("/srv/web/") << QStringLiteral("/srv/web/")
                                   << QByteArray("/srv/web/") + QByteArray(91, ' ');
    QTest::newRow("empty stays empty") << QString() << QString() << QByteArray(100, ' ');
    // The field shows the separator; the file has room for the first 100 characters only.
    QTest::newRow("100 characters") << QString(100, u'w') << QString(100, u'w') + u'/' << QByteArray(100, 'w');
}

void tst_SettingsForm::okEndsTheRootWithASeparatorAndSaves()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);

    const QString current = QDir::currentPath();
    QString message;
    if (!typed.isEmpty())
        ModalAnswerer::answerMessage(message); // none of these folders exists
    frmSettings->show();
    frmSettings->txtRoot->setText(typed);
    frmSettings->chkShowCopyMenu->setChecked(true);
    QTest::mouseClick(frmSettings->cmdOK, Qt::LeftButton);

    QCOMPARE(frmSettings->txtRoot->text(), shown);
    QVERIFY(!frmSettings->isVisible());
    const QByteArray bytes = readFile(settingsPath());
    QCOMPARE(bytes.size(), 112);
    // Byte 7 is the copy-menu box, checked just before OK.
    QCOMPARE(bytes[7], '\1');
    QCOMPARE(bytes.mid(12), saved);
    // None of these roots exists, so the current directory is left unchanged.
    QCOMPARE(QDir::currentPath(), current);
    if (!typed.isEmpty())
        QCOMPARE(message, QStringLiteral("Invalid Path was specified for root in preferences"));
}

void tst_SettingsForm::cancelPutsTheSavedValuesBack()
{
    // GIVEN saved preferences: classic start-up, which disables the body tag box
    SettingsRecord stored;
    stored.StartupClassic = 1;
    stored.GraphicalBackground = 1;
    stored.RootDirectory = QStringLiteral("/srv/web/");
    writeFile(settingsPath(), stored.encode());
    // Loading a classic start-up disables the body-tag box before the window is shown.
    QVERIFY(!frmSettings->ChkHideBodyTag->isEnabled());

    // WHEN the user changes boxes, whose click rules run, and the root, then cancels
    frmSettings->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*frmSettings));
    // Clicked at a fixed point near the box's corner.
    QTest::mouseClick(frmSettings->ChkStartup_Classic, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(frmSettings->chkStartup_MiniMode, Qt::LeftButton, {}, QPoint(6, 6));
    // Classic unchecked enables the body-tag box, and mini checked checks it.
    QVERIFY(frmSettings->ChkHideBodyTag->isEnabled());
    QVERIFY(frmSettings->ChkHideBodyTag->isChecked());
    frmSettings->ChkGraphicalBG->setChecked(false);
    frmSettings->txtRoot->setText(QStringLiteral("/elsewhere/"));
    QTest::mouseClick(frmSettings->cmdCancel, Qt::LeftButton);

    // THEN the saved values are back, and the rules ran for the boxes that changed back
    QVERIFY(!frmSettings->isVisible());
    QVERIFY(frmSettings->ChkStartup_Classic->isChecked());
    QVERIFY(!frmSettings->chkStartup_MiniMode->isChecked());
    // Cancel puts classic back (disabling the body-tag box) and mini back to unchecked (unchecking
    // it).
    QVERIFY(!frmSettings->ChkHideBodyTag->isChecked());
    QVERIFY(!frmSettings->ChkHideBodyTag->isEnabled());
    QVERIFY(frmSettings->ChkGraphicalBG->isChecked());
    QCOMPARE(frmSettings->txtRoot->text(), QStringLiteral("/srv/web/"));
    // Cancel writes nothing, so the file still holds the stored record.
    QCOMPARE(readFile(settingsPath()), stored.encode());

    // Escape cancels too.
    frmSettings->show();
    // Escape goes to the window by key, so the test waits until the window is active, not just
    // exposed.
    QVERIFY(QTest::qWaitForWindowActive(&*frmSettings));
    frmSettings->ChkGraphicalBG->setChecked(false);
    QTest::keyClick(&*frmSettings, Qt::Key_Escape);
    QVERIFY(!frmSettings->isVisible());
    QVERIFY(frmSettings->ChkGraphicalBG->isChecked());
}

void tst_SettingsForm::rootBecomesTheCurrentDirectory_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("told");

    QTest::newRow("a folder") << QStringLiteral("folder") << false;
    QTest::newRow("no such folder") << QStringLiteral("missing") << true;
    QTest::newRow("a file") << QStringLiteral("file") << true;
}

void tst_SettingsForm::rootBecomesTheCurrentDirectory()
{
    QFETCH(QString, kind);
    QFETCH(bool, told);

    const QString before = QDir::currentPath();
    // The root is a path in the data directory named after the row: a made folder, a file, or
    // nothing.
    QString root = dataDir->filePath(kind);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dataDir->path()).mkdir(kind));
    else if (kind == QLatin1String("file"))
        writeFile(root, "not a folder");
    frmSettings->txtRoot->setText(root);

    QString message;
    if (told)
        ModalAnswerer::answerMessage(message);
    // Calls the OK handler directly, without clicking the button.
    frmSettings->cmdOK_Click();

    QCOMPARE(message.isEmpty(), !told);
    if (told) {
        QCOMPARE(message, QStringLiteral("Invalid Path was specified for root in preferences"));
        QCOMPARE(QDir::currentPath(), before);
        // The root stays as typed, and saved.
        QCOMPARE(frmSettings->txtRoot->text(), root + u'/');
        QCOMPARE(SettingsRecord::decode(readFile(settingsPath())).RootDirectory, root + u'/');
    } else {
        // Compared with the root's canonical path.
        QCOMPARE(QDir::currentPath(), QFileInfo(root).canonicalFilePath());
    }
    // The current directory is restored so that later tests do not run inside the data directory.
    QVERIFY(QDir::setCurrent(before));
}

void tst_SettingsForm::folderPicker_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("a folder chosen") << true;
    QTest::newRow("cancelled") << false;
}

void tst_SettingsForm::folderPicker()
{
    QFETCH(bool, choose);
    const QString folder = dataDir->filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/inner")));
    frmSettings->txtRoot->setText(QStringLiteral("/before/"));
    frmSettings->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*frmSettings));

    bool foldersOnly = false;
    // The callback answers the next modal dialog, so it is armed before the click that opens the
    // picker.
    ModalAnswerer::answerNext([&](QWidget *dialog) {
        auto *picker = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(picker);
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
    QTest::mouseClick(frmSettings->cmdBrowse, Qt::LeftButton);
    QVERIFY(foldersOnly);
    // Cancelling leaves the earlier root unchanged.
    QCOMPARE(frmSettings->txtRoot->text(), choose ? folder : QStringLiteral("/before/"));
    // The browse button keeps its caption after the picker closes.
    QCOMPARE(frmSettings->cmdBrowse->text(), QStringLiteral("&..."));
}

void tst_SettingsForm::closeBoxIsGreyed()
{
    frmSettings->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*frmSettings));
    // The window's flags leave out the close button.
    QVERIFY(!frmSettings->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // The window system's close request is refused: the window stays, with its state.
    frmSettings->chkSaveWorkonExit->setChecked(true);
    QCloseEvent request;
    // Sent to the window's QWindow, the path a close request from the window system takes.
    QCoreApplication::sendEvent(frmSettings->windowHandle(), &request);
    // The window is neither destroyed nor hidden, and its unsaved check box is kept.
    QVERIFY(frmSettings.isLoaded());
    QVERIFY(frmSettings->isVisible());
    QVERIFY(frmSettings->chkSaveWorkonExit->isChecked());
    QCOMPARE(frmSettings->cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(frmSettings->cmdCancel->text(), QStringLiteral("Cancel"));
    QVERIFY(frmSettings->cmdOK->isDefault());
}

void tst_SettingsForm::preferencesOpenModallyOverTheMainWindow()
{
    MainForm main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    bool modal = false;
    // Answers the window that F4 opens: it records whether that window is frmSettings shown
    // modally, changes a box, then presses Escape.
    ModalAnswerer::answerNext([&modal](QWidget *dialog) {
        modal = dialog == &*frmSettings && dialog->isModal();
        frmSettings->chkMinimizeAfterCopy->setChecked(true);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // F4 on the main window opens the preferences.
    QTest::keyClick(&main, Qt::Key_F4);
    QVERIFY(modal);
    QVERIFY(!frmSettings->isVisible());
    // Escape cancelled, so the box changed while the window was open is unchecked again.
    QVERIFY(!frmSettings->chkMinimizeAfterCopy->isChecked());
}

void tst_SettingsForm::okAppliesTheHeightAndTheStartupLayout()
{
    MainForm main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    // Hiding the body tag makes the advanced window DefaultSize tall, elements and marks kept.
    frmSettings->ChkHideBodyTag->setChecked(true);
    // Calls the OK handler directly, which saves the settings and applies them to the main window.
    frmSettings->cmdOK_Click();
    QCOMPARE(main.Height(), main.DefaultSize);
    QVERIFY(!main.OptText->isHidden());
    QVERIFY(main.MnuFullSize->isChecked());
    QVERIFY(!main.MnuDefaultSize->isChecked());

    // A classic start-up confirmed with OK switches the window to classic now.
    frmSettings->ChkStartup_Classic->setChecked(true);
    frmSettings->cmdOK_Click();
    // The switch to classic checks the default-size menu item and hides OptText, and the height
    // stays DefaultSize.
    QVERIFY(main.MnuDefaultSize->isChecked());
    QVERIFY(main.OptText->isHidden());
    QCOMPARE(main.Height(), main.DefaultSize);
}

QTEST_MAIN(tst_SettingsForm)
#include "tst_settingsform.moc"
