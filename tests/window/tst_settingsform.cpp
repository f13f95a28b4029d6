#include "window/settingsform.h"

#include "app/mainform.h"
#include "platform/datafiles.h"
#include "support/fontsfixture.h"
#include "platform/textbox.h"
#include "support/filesizelimit.h"
#include "support/modalanswerer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// Answers the next message box with OK and keeps its text.
void answerMessage(QString &text)
{
    ModalAnswerer::answerNext([&text](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            text = box->text();
        ModalAnswerer::clickButton(dialog, QStringLiteral("OK"));
    });
}

} // namespace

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

private:
    std::unique_ptr<QTemporaryDir> dataDir;
    QString settingsPath() const { return dataDir->filePath(QStringLiteral("settings.crs")); }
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
    dataDir = std::make_unique<QTemporaryDir>();
    QVERIFY(dataDir->isValid());
    SetDataDirectory(dataDir->path());
    QVERIFY(PutFontsFile(dataDir->path()));
}

void tst_SettingsForm::cleanup()
{
    frmSettings.destroy();
    dataDir.reset();
}

void tst_SettingsForm::firstStartWithoutSettingsFile()
{
    QVERIFY(!QFileInfo::exists(settingsPath()));

    // The first read of a preference creates the window, hidden.
    QVERIFY(!frmSettings->chkStartup_MiniMode->isChecked());
    QVERIFY(!frmSettings->isVisible());
    QCOMPARE(frmSettings->windowTitle(), QStringLiteral("Chromaset Settings"));

    QCOMPARE(checked(), QList<bool>(8, false));
    QVERIFY(frmSettings->ChkHideBodyTag->isEnabled());
    QCOMPARE(frmSettings->txtRoot->text(), QString());
    QCOMPARE(frmSettings->Record, SettingsRecord());
    QVERIFY(QFileInfo(settingsPath()).isFile());
    QCOMPARE(QFileInfo(settingsPath()).size(), 0);
}

void tst_SettingsForm::savedValuesComeBackInANewWindow()
{
    // GIVEN a saved position and a form without a main window
    SettingsRecord stored;
    stored.WindowLeft = 300;
    stored.WindowTop = -45;
    writeFile(settingsPath(), stored.encode());
    const QStringList captions = {"&Remember Window Position",      "Save Work on E&xit",
                                  "&Minimize After Copy",           "Sh&ow Menu for Copy Button",
                                  "&Startup in Mini Mode",          "Startup in &Classical Mode",
                                  "&Hide Body Tag (advanced mode)", "Use a &Graphical Background"};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(boxes()[i]->text(), captions[i]);
    QCOMPARE(frmSettings->Label1->text(), QStringLiteral("Root Directory for Web Site"));

    // WHEN every other box is checked, the root set and the values saved
    const QList<bool> values = {true, false, true, true, false, true, false, true};
    for (int i = 0; i < 8; ++i)
        boxes()[i]->setChecked(values[i]);
    frmSettings->txtRoot->setText(QStringLiteral("C:\\web\\"));
    frmSettings->SaveSettings();

    // THEN the file holds them, with the position it had
    const QByteArray bytes = readFile(settingsPath());
    QCOMPARE(bytes.size(), 112);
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
    const QString longRoot = QStringLiteral("/srv/") + QString(110, u'r') + u'/';
    frmSettings->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*frmSettings));

    // A root set by the program, as the folder picker does, is shown whole and saved cut.
    frmSettings->txtRoot->setText(longRoot);
    QCOMPARE(frmSettings->txtRoot->text(), longRoot);
    frmSettings->SaveSettings();
    QCOMPARE(readFile(settingsPath()).mid(12), longRoot.left(100).toLatin1());

    // Typing does not make it longer, but may make it shorter.
    frmSettings->txtRoot->setFocus();
    QTest::keyClick(frmSettings->txtRoot, Qt::Key_End);
    QTest::keyClick(frmSettings->txtRoot, Qt::Key_Backspace);
    QTest::keyClicks(frmSettings->txtRoot, QStringLiteral("x"));
    QCOMPARE(frmSettings->txtRoot->text(), longRoot.chopped(1));

    // Typed into an empty field, at most 100 characters.
    frmSettings->txtRoot->clear();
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
    QTest::addColumn<int>("startupMini");
    QTest::addColumn<int>("startupClassic");
    QTest::addColumn<int>("hideTag");
    QTest::addColumn<bool>("hideChecked");
    QTest::addColumn<bool>("hideEnabled");

    QTest::newRow("mini without hiding ends unchecked") << 1 << 0 << 0 << false << true;
    QTest::newRow("hiding without mini stays checked") << 0 << 0 << 1 << true << true;
    QTest::newRow("classic disables it") << 0 << 1 << 1 << true << false;
    QTest::newRow("damaged byte 2 counts as checked") << 2 << 2 << 0 << false << false;
}

void tst_SettingsForm::loadingRunsTheClickRules()
{
    QFETCH(int, startupMini);
    QFETCH(int, startupClassic);
    QFETCH(int, hideTag);
    QFETCH(bool, hideChecked);
    QFETCH(bool, hideEnabled);

    QByteArray bytes(112, ' ');
    bytes.replace(0, 12, QByteArray(12, '\0'));
    bytes[8] = char(startupMini);
    bytes[9] = char(startupClassic);
    bytes[10] = char(hideTag);
    writeFile(settingsPath(), bytes);

    QCOMPARE(frmSettings->chkStartup_MiniMode->isChecked(), startupMini != 0);
    QCOMPARE(frmSettings->ChkStartup_Classic->isChecked(), startupClassic != 0);
    QCOMPARE(frmSettings->ChkHideBodyTag->isChecked(), hideChecked);
    QCOMPARE(frmSettings->ChkHideBodyTag->isEnabled(), hideEnabled);
}

void tst_SettingsForm::savesTheMainWindowPosition()
{
    SettingsRecord stored;
    stored.WindowLeft = 1;
    stored.WindowTop = 2;
    writeFile(settingsPath(), stored.encode());
    auto main = std::make_unique<MainForm>();
    main->move(200, 100);
    QVERIFY(main->Left() > 15);
    QVERIFY(main->Top() > 15);

    frmSettings->SaveSettings();

    const SettingsRecord saved = SettingsRecord::decode(readFile(settingsPath()));
    QCOMPARE(saved.WindowLeft, main->Left());
    QCOMPARE(saved.WindowTop, main->Top());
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
    frmSettings->chkRememberWindowsPosition->setChecked(false);
    frmSettings->txtRoot->setText(QStringLiteral("D:\\other\\"));

    // WHEN the file has become unreadable and is read again
    QVERIFY(QFile::remove(settingsPath()));
    QVERIFY(QDir(dataDir->path()).mkdir(QStringLiteral("settings.crs")));
    QString message;
    answerMessage(message);
    frmSettings->LoadSettings();

    // THEN the user is told and the controls show the values last read
    QVERIFY2(message.contains(QStringLiteral("could not be read")), qPrintable(message));
    QVERIFY(frmSettings->chkRememberWindowsPosition->isChecked());
    QCOMPARE(frmSettings->txtRoot->text(), QStringLiteral("C:\\web\\"));

    // AND a save there is told as well
    message.clear();
    answerMessage(message);
    frmSettings->SaveSettings();
    QVERIFY2(message.contains(QStringLiteral("could not be saved")), qPrintable(message));
    QVERIFY(QFileInfo(settingsPath()).isDir());
}

void tst_SettingsForm::failedSaveIsToldAndKeepsTheOldFile()
{
    SettingsRecord stored;
    stored.ShowCopyMenu = 1;
    stored.RootDirectory = QStringLiteral("C:\\web\\");
    const QByteArray old = stored.encode();
    writeFile(settingsPath(), old);
    frmSettings->chkSaveWorkonExit->setChecked(true);
    frmSettings->txtRoot->setText(QStringLiteral("C:\\new\\"));

    // The disk fills up half way through the record.
    QString message;
    answerMessage(message);
    {
        FileSizeLimit limit(50);
        QVERIFY(limit.isActive());
        frmSettings->SaveSettings();
    }

    QVERIFY2(message.contains(QStringLiteral("could not be saved")), qPrintable(message));
    QCOMPARE(readFile(settingsPath()), old);
    // The program goes on with the values the user chose.
    QVERIFY(frmSettings->chkSaveWorkonExit->isChecked());
    QCOMPARE(frmSettings->txtRoot->text(), QStringLiteral("C:\\new\\"));
}

QTEST_MAIN(tst_SettingsForm)
#include "tst_settingsform.moc"
