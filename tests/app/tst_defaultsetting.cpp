/*
 * Tests how the main window reads and writes config.crs, the default setting. It covers reading at
 * start-up and on Reset, saving by command or on closing, and how missing, damaged or unusable
 * files and pictures are reported. Each test gets a fresh data directory in init and writes any
 * config.crs it needs with writeConfig or configWith. Only then does it build the window, because
 * the file is read while the window is created. Message boxes are answered through ModalAnswerer,
 * which hands their text to the test, and the program-end handler records exit statuses in endings
 * instead of ending the process.
 */
#include "app/mainwindow.h"

#include "core/datafiles.h"
#include "core/helptexts.h"
#include "core/version.h"
#include "pictures/pictureloader.h"
#include "platform/programend.h"
#include "support/filesizelimit.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/userinput.h"

#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

// The default setting: config.crs read at start-up and on Reset, written by the save command and
// by closing the window when the preferences ask for it.
class tst_DefaultSetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveThenResetRestoresEverything();
    void savedBytesOfTheExampleScheme();
    void resetWithLinkSelectedAndAPicture();
    void resetShowsAHoverColourEqualToTheEditedOne();
    void shortAndLowerCaseColours();
    void missingPicture();
    void pictureThatIsNotAPicture();
    void hostilePictureAtStartUp_data();
    void picturePathTheFileCannotHold_data();
    void picturePathTheFileCannotHold();
    void hostilePictureAtStartUp();
    void missingFileEndsTheProgram_data();
    void missingFileEndsTheProgram();
    void damagedFileIsToldAndReadAsFarAsItGoes_data();
    void damagedFileIsToldAndReadAsFarAsItGoes();
    void failedSaveIsToldAndKeepsTheOldFile();
    void closingSavesOnlyWhenAsked_data();
    void closingSavesOnlyWhenAsked();

private:
    // Builds and shows the window. Callers write their config.crs first, since the file is read as
    // the window is built.
    void start();
    // Every test's config.crs lives in that test's own temporary directory, so files written or
    // removed here never touch another test.
    QString configPath() const { return dataDir->filePath(QStringLiteral("config.crs")); }
    // Gives raw file bytes so the tests can compare exact separators and quoting.
    QByteArray config() const;
    // Writes a small PNG into the data directory and returns its path, or an empty string when
    // saving fails.
    QString picture(const QString &name, QColor color);
    // The next message box's text, answered with OK.
    int bar(int index) const { return child<QScrollBar>(form, colorBarName(index))->value(); }

    // Replaced by init for each test; cleanup destroys the window first, so the window never
    // outlives the directory it read.
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
    // Exit statuses collected by the handler from initTestCase, in order; an empty list means
    // nothing asked the program to end.
    QList<int> endings;
};

namespace {

// Builds a config.crs in the layout the tests use. The lines are a flag, a fixed second line, the
// six quoted colours in the order bg, text, link, vlink, alink, hover, and the quoted picture
// path, each ending in CRLF. An empty picture leaves an empty quoted string.
QByteArray configWith(const QString &colors, const QString &picture = {})
{
    return "#FALSE#\r\n0,0,0,-2147483643\r\n" + colors.toLatin1() + "\r\n\"" + picture.toUtf8() + "\"\r\n";
}

} // namespace

void tst_DefaultSetting::initTestCase()
{
    // Installed once for the whole run; init clears the list, so each test sees only its own
    // endings.
    setProgramEndHandler([this](int status) { endings << status; });
}

void tst_DefaultSetting::init()
{
    // The tests rely on this directory's config.crs matching ShippedConfig, since the failed-save
    // and refused-save tests compare against it after their saves fail.
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
    endings.clear();
    // Clears whatever end request the previous test left, so programEndRequested and
    // programExitStatus report only this test.
    resetProgramEnd();
}

void tst_DefaultSetting::cleanup()
{
    form.reset();
}

void tst_DefaultSetting::start()
{
    form = showMainWindow();
    QVERIFY(form);
}

QByteArray tst_DefaultSetting::config() const
{
    QFile file(configPath());
    // A missing or unreadable file yields an empty array, so a comparison with expected bytes
    // fails instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString tst_DefaultSetting::picture(const QString &name, QColor color)
{
    // A 4x4 solid image is enough for the loader to decode and show.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    const QString path = dataDir->filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

void tst_DefaultSetting::saveThenResetRestoresEverything()
{
    start();
    // GIVEN a scheme with every part of the setting changed, and saved
    setElementColor(form.get(), "OptText", QStringLiteral("112233"));
    setElementColor(form.get(), "OptLink", QStringLiteral("445566"));
    setElementColor(form.get(), "OptVlink", QStringLiteral("778899"));
    setElementColor(form.get(), "OptALink", QStringLiteral("AABBCC"));
    setElementColor(form.get(), "optHover", QStringLiteral("DDEEFF"));
    setElementColor(form.get(), "OptBG", QStringLiteral("FEDCBA"));
    setTextBold(*form, true); // no command changes it; the file keeps what it was given
    setHoverStyle(*form, {true, true, true, numberRgb(0x00CCFF)});
    const QString tile = picture(QStringLiteral("tile.png"), Qt::green);
    dropFiles(child<QWidget>(form, "PicBG"), {QUrl::fromLocalFile(tile)});
    // Captures the body tag right after the save, so the one produced after Reset can be compared
    // with it exactly.
    child<QAction>(form, "MnuSaveDefaultSetting")->trigger();
    const QString saved = bodyTag(form.get());

    // AND everything changed again, with Link selected
    child<QAction>(form, "MnuCancelPicture")->trigger();
    // Sets every element to 000001, a value none of the saved colours has.
    for (const char *option : {"OptText", "OptLink", "OptVlink", "OptALink", "optHover", "OptBG"})
        setElementColor(form.get(), QLatin1String(option), QStringLiteral("000001"));
    setHoverStyle(*form, {false, false, false, numberRgb(0)});
    // Link is edited last, so it is the selected element when Reset comes.
    setElementColor(form.get(), "OptLink", QStringLiteral("999999"));

    // WHEN the default setting is read again
    QTest::keyClick(form.get(), Qt::Key_F2);

    // THEN all of it is back, and the background is selected with its colour on the editor
    const PageScheme &scheme = pageScheme(*form);
    // Tags come back upper case with a leading '#', in the scheme's field order rather than the
    // file's.
    QCOMPARE(QStringList({scheme.text.tag, scheme.link.tag, scheme.vlink.tag, scheme.alink.tag, scheme.hover.tag,
                          scheme.bg.tag}),
             QStringList({"#112233", "#445566", "#778899", "#AABBCC", "#DDEEFF", "#FEDCBA"}));
    // Label colours are numbers with red in the low byte: tag #445566 reads 0x665544.
    QCOMPARE(foreColor(child<QWidget>(form, "LblLink")), 0x665544);
    QCOMPARE(foreColor(child<QWidget>(form, "lblHover")), 0xFFEEDD);
    QVERIFY(child<QWidget>(form, "LblVlink")->font().bold());
    QVERIFY(child<QWidget>(form, "lblHover")->font().bold());
    QVERIFY(child<QWidget>(form, "lblHover")->font().underline());
    // The hover back colour is compared with the very number given to setHoverStyle, 0x00CCFF,
    // with no byte swap, unlike the label fore colours.
    QCOMPARE(backStyle(child<QWidget>(form, "lblHover")), 1);
    QCOMPARE(backColor(child<QWidget>(form, "lblHover")), 0x00CCFF);
    QCOMPARE(hoverDialogColor(), std::optional(numberRgb(0x00CCFF)));
    QCOMPARE(picturePath(*form), tile);
    QVERIFY(pictureShown(*form));
    QVERIFY(!::picture(*form).isNull());
    // The preview swatch shows the background #FEDCBA as 0xBADCFE.
    QCOMPARE(backColor(child<QWidget>(form, "picPreviewBGColor")), 0xBADCFE);
    QVERIFY(child<QRadioButton>(form, "OptBG")->isChecked());
    QVERIFY(!child<QRadioButton>(form, "OptLink")->isChecked());
    // The bars hold the red, green and blue bytes of FEDCBA in that order.
    QCOMPARE(QList<int>({bar(0), bar(1), bar(2)}), QList<int>({0xFE, 0xDC, 0xBA}));
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("FEDCBA"));
    QCOMPARE(bodyTag(form.get()), saved);
}

void tst_DefaultSetting::savedBytesOfTheExampleScheme()
{
    // The program starts from another scheme, so that the bytes come from the save alone.
    QVERIFY(writeConfig(dataDir->path(), "#TRUE#\r\n1,1,1,255\r\n\"1\",\"2\",\"3\",\"4\",\"5\",\"6\"\r\n\"\"\r\n"));
    // The start-up file differs in every item, so a match below proves the save wrote every byte
    // itself.
    start();
    setElementColor(form.get(), "OptText", QStringLiteral("000000"));
    setElementColor(form.get(), "OptLink", QStringLiteral("0000FF"));
    setElementColor(form.get(), "OptVlink", QStringLiteral("800080"));
    setElementColor(form.get(), "OptALink", QStringLiteral("FF0000"));
    setElementColor(form.get(), "optHover", QStringLiteral("FF0000"));
    setElementColor(form.get(), "OptBG", QStringLiteral("FFFFFF"));
    setTextBold(*form, false);
    setHoverStyle(*form, {false, false, false, std::nullopt}); // the window colour

    child<QAction>(form, "MnuSaveDefaultSetting")->trigger();
    // With these colours, bold off and no hover effects, the saved file equals the shipped one
    // byte for byte, CRLFs and quotes included.
    QCOMPARE(config(), ShippedConfig);
}

void tst_DefaultSetting::resetWithLinkSelectedAndAPicture()
{
    const QString tile = picture(QStringLiteral("tile.png"), Qt::yellow);
    // Link is the third colour in the file, here 00FF00, and the last line names the picture.
    QVERIFY(writeConfig(dataDir->path(), configWith(QStringLiteral("\"FFFFFF\",\"000000\",\"00FF00\",\"800080\","
                                                                   "\"FF0000\",\"FF0000\""),
                                                    tile)));
    start();
    QVERIFY(pictureShown(*form));

    setElementColor(form.get(), "OptLink", QStringLiteral("123456"));
    // Reset runs while Link is selected and carries an edited colour.
    child<QAction>(form, "MnuReset")->trigger();

    QCOMPARE(pageScheme(*form).link.tag, QStringLiteral("#00FF00"));
    QCOMPARE(foreColor(child<QWidget>(form, "LblLink")), 0x00FF00);
    QVERIFY(bodyTag(form.get()).contains(QStringLiteral(" link=\"#00FF00\"")));
    // After Reset the background is selected, whichever element was selected before.
    QVERIFY(child<QRadioButton>(form, "OptBG")->isChecked());
    QCOMPARE(pageScheme(*form).bg.tag, QStringLiteral("#FFFFFF"));
}

void tst_DefaultSetting::resetShowsAHoverColourEqualToTheEditedOne()
{
    // The file's hover colour is the colour on the editor when Reset comes: selecting Hover moves
    // no scroll bar, and the refresh must run all the same.
    QVERIFY(writeConfig(dataDir->path(), configWith(QStringLiteral("\"FFFFFF\",\"000000\",\"0000FF\",\"800080\","
                                                                   "\"FF0000\",\"336699\""))));
    start();
    // Hover is edited to 00FF00, then the editor is left on BG at 336699, the file's hover colour.
    setElementColor(form.get(), "optHover", QStringLiteral("00FF00"));
    setElementColor(form.get(), "OptBG", QStringLiteral("336699"));
    QCOMPARE(foreColor(child<QWidget>(form, "lblHover")), 0x00FF00);

    child<QAction>(form, "MnuReset")->trigger();
    // Even though selecting Hover puts the same 33,66,99 on the bars, the label is repainted:
    // 336699 reads 0x996633.
    QCOMPARE(foreColor(child<QWidget>(form, "lblHover")), 0x996633);
    QCOMPARE(pageScheme(*form).hover.tag, QStringLiteral("#336699"));
}

void tst_DefaultSetting::shortAndLowerCaseColours()
{
    // The first item, the background, is two lower-case digits; the second, the text colour, is
    // lower case.
    QVERIFY(writeConfig(dataDir->path(), configWith(QStringLiteral("\"ff\",\"abcdef\",\"0000FF\",\"800080\","
                                                                   "\"FF0000\",\"FF0000\""))));
    start();
    // A short colour is padded with zeros on the left: "ff" becomes #0000FF, whose swatch number
    // is 0xFF0000.
    QCOMPARE(pageScheme(*form).bg.tag, QStringLiteral("#0000FF"));
    QCOMPARE(pageScheme(*form).text.tag, QStringLiteral("#ABCDEF"));
    QCOMPARE(backColor(child<QWidget>(form, "PicBG")), 0xFF0000);
    // The body tag lists bgcolor then text with the normalised tags.
    QVERIFY(bodyTag(form.get()).startsWith(QStringLiteral("<Body bgcolor=\"#0000FF\" text=\"#ABCDEF\"")));
}

void tst_DefaultSetting::missingPicture()
{
    const QString gone = dataDir->filePath(QStringLiteral("gone.gif"));
    QVERIFY(writeConfig(dataDir->path(), configWith(QStringLiteral("\"FFFFFF\",\"000000\",\"0000FF\",\"800080\","
                                                                   "\"FF0000\",\"FF0000\""),
                                                    gone)));
    // At start-up: told, and no picture.
    QString message;
    // Arms the answerer before start(), because the message box appears while the window is being
    // built.
    ModalAnswerer::answerMessage(message);
    start();
    QCOMPARE(message, QStringLiteral("The background image wasn't found, Press ok to remove reference"));
    QVERIFY(!pictureShown(*form));
    QCOMPARE(picturePath(*form), QString());
    // With no picture the body tag carries no BackGround attribute.
    QVERIFY(!bodyTag(form.get()).contains(QStringLiteral("BackGround")));

    // On Reset: told, and the picture shown before stays.
    const QString tile = picture(QStringLiteral("tile.png"), Qt::green);
    // A dropped picture sets the current picture without saving it.
    dropFiles(child<QWidget>(form, "PicBG"), {QUrl::fromLocalFile(tile)});
    message.clear();
    ModalAnswerer::answerMessage(message);
    // The same file is reread with its picture still missing.
    child<QAction>(form, "MnuReset")->trigger();
    QVERIFY(!message.isEmpty());
    // On Reset the missing picture only brings the message; the dropped picture and its path stay.
    QVERIFY(pictureShown(*form));
    QCOMPARE(picturePath(*form), tile);

    // The next save names the picture shown.
    child<QAction>(form, "MnuSaveDefaultSetting")->trigger();
    // The picture path is written as the last quoted line of the file.
    QVERIFY(config().endsWith("\"" + tile.toUtf8() + "\"\r\n"));
}

void tst_DefaultSetting::pictureThatIsNotAPicture()
{
    const QString notes = dataDir->filePath(QStringLiteral("notes.gif"));
    QFile file(notes);
    // A text file with a picture extension, so it exists but cannot be decoded.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("plain text") > 0);
    file.close();
    QVERIFY(writeConfig(dataDir->path(), configWith(QStringLiteral("\"FFFFFF\",\"000000\",\"0000FF\",\"800080\","
                                                                   "\"FF0000\",\"FF0000\""),
                                                    notes)));
    QString message;
    ModalAnswerer::answerMessage(message);
    start();
    // The message starts with the error number and a newline and names the file; QVERIFY2 prints
    // it on failure.
    QVERIFY2(message.startsWith(QStringLiteral("Error 481\n")) && message.contains(notes), qPrintable(message));
    QVERIFY(!pictureShown(*form));
    QCOMPARE(picturePath(*form), QString());
    // The colours are still taken from the file even though the picture failed.
    QCOMPARE(pageScheme(*form).link.tag, QStringLiteral("#0000FF"));
}

void tst_DefaultSetting::picturePathTheFileCannotHold_data()
{
    QTest::addColumn<QString>("name");

    // It used to be written unescaped and read back cut short at the quote.
    QTest::newRow("double quote") << "the \"best\" tile.png";
    // It used to be saved as ???.png and not found at the next start.
    QTest::newRow("Cyrillic") << "фон.png";
}

void tst_DefaultSetting::picturePathTheFileCannotHold()
{
    // Runs once per row: a quote in the name, and a name outside Latin-1.
    QFETCH(QString, name);
    start();
    // GIVEN a picture whose path config.crs cannot hold
    const QString tile = picture(name, Qt::green);
    // An empty path means the image could not be written under this name, and the rest would test
    // nothing.
    QVERIFY(!tile.isEmpty());

    // WHEN it is dropped, THEN it shows, and the user is told at once
    QString message;
    ModalAnswerer::answerMessage(message);
    dropFiles(child<QWidget>(form, "PicBG"), {QUrl::fromLocalFile(tile)});
    // QTRY_VERIFY keeps the event loop running until the message arrives or the default timeout
    // passes.
    QTRY_VERIFY(!message.isEmpty());
    QVERIFY2(message.contains(QStringLiteral("cannot be kept in the default setting")) && message.contains(tile),
             qPrintable(message));
    // The picture is shown and kept for this session despite the warning.
    QVERIFY(pictureShown(*form));
    QCOMPARE(picturePath(*form), tile);

    // WHEN the default setting is saved, THEN it is refused, and config.crs keeps what it held
    message.clear();
    ModalAnswerer::answerMessage(message);
    child<QAction>(form, "MnuSaveDefaultSetting")->trigger();
    QTRY_VERIFY(!message.isEmpty());
    QVERIFY2(message.contains(QStringLiteral("was not saved")), qPrintable(message));
    // A refused save leaves config.crs as it was, which here is ShippedConfig.
    QCOMPARE(config(), ShippedConfig);
}

void tst_DefaultSetting::hostilePictureAtStartUp_data()
{
    // The full path of the file config.crs names, or a relative name for a file the test makes
    // itself.
    QTest::addColumn<QString>("picture");
    // The start the message must have; the two rows expect different reports.
    QTest::addColumn<QString>("messageStart");

    // libwmf draws arcs with this pen for minutes; the decoder is stopped after a few seconds.
    QTest::newRow("WMF with a huge pen width")
        << QFINDTESTDATA("data/hostile/pictures/pen-width.wmf") << QStringLiteral("Error 481\n");
    // Opening it would block for ever; it is made in the data directory. Like anything that is no
    // regular file, it counts as missing.
    QTest::newRow("named pipe") << QStringLiteral("pipe.gif") << QStringLiteral("The background image wasn't found");
}

void tst_DefaultSetting::hostilePictureAtStartUp()
{
    QFETCH(QString, picture);
    QFETCH(QString, messageStart);
    // Relative names are made as a FIFO in the data directory; mkfifo returning 0 means it was
    // created.
    if (QFileInfo(picture).isRelative()) {
        picture = dataDir->filePath(picture);
        QCOMPARE(mkfifo(QFile::encodeName(picture).constData(), 0600), 0);
    }
    // The path must exist, so the reported failure is about its content or kind, not its absence.
    QVERIFY(QFileInfo::exists(picture));
    // Link 123456 lets the test check that colours were read even though the picture was rejected.
    QVERIFY(writeConfig(dataDir->path(), configWith(QStringLiteral("\"FFFFFF\",\"000000\",\"123456\",\"800080\","
                                                                   "\"FF0000\",\"FF0000\""),
                                                    picture)));
    // GIVEN config.crs naming a file that is no picture a decoder survives
    QString message;
    ModalAnswerer::answerMessage(message);
    // WHEN the program starts
    form = std::make_unique<MainWindow>(testDataDirectory());
    form->show();
    // THEN the window appears with the file's colours, and the picture is told as not a picture
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(pageScheme(*form).link.tag, QStringLiteral("#123456"));
    // Waits up to 20 seconds, longer than the decoder runs before it is stopped.
    QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 20000);
    QVERIFY2(message.startsWith(messageStart), qPrintable(message));
    QVERIFY(!pictureShown(*form));
    QCOMPARE(picturePath(*form), QString());
    // A rejected picture must not end the program.
    QVERIFY(endings.isEmpty());
}

void tst_DefaultSetting::missingFileEndsTheProgram_data()
{
    // False builds the window with the file already gone; true removes it under a running window
    // and triggers Reset.
    QTest::addColumn<bool>("onReset");
    QTest::newRow("at start-up") << false;
    QTest::newRow("on Reset") << true;
}

void tst_DefaultSetting::missingFileEndsTheProgram()
{
    QFETCH(bool, onReset);
    // For Reset the window is started first, and Link is edited so the test can check below that
    // the scheme was left alone.
    if (onReset) {
        start();
        setElementColor(form.get(), "OptLink", QStringLiteral("123456"));
    }
    // Removing the file must succeed, or the test would check the wrong case.
    QVERIFY(QFile::remove(configPath()));

    QString message;
    ModalAnswerer::answerMessage(message);
    if (onReset)
        child<QAction>(form, "MnuReset")->trigger();
    else
        form = std::make_unique<MainWindow>(testDataDirectory());

    // Exact text, ending with the mail address from Addresses::Mail in brackets.
    QCOMPARE(message, QStringLiteral("Configuration(config.crs) file is missing, Contact the Author (") +
                          Addresses::Mail + QStringLiteral(") for a copy"));
    // Exactly one end request with status 1; the handler records it, so the process keeps running
    // for the checks below.
    QCOMPARE(endings, QList<int>{1});
    QVERIFY(programEndRequested());
    QCOMPARE(programExitStatus(), 1);
    if (onReset) // nothing of the scheme was touched on the way out
        QCOMPARE(pageScheme(*form).link.tag, QStringLiteral("#123456"));
}

void tst_DefaultSetting::damagedFileIsToldAndReadAsFarAsItGoes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("errorStart");
    QTest::addColumn<QString>("linkTag");
    QTest::addColumn<bool>("hoverOpaque");

    // What the file does not give comes from the built-in scheme at start-up.
    QTest::newRow("too few items") << QByteArray("#FALSE#\r\n0,0,1,255\r\n\"FFFFFF\",\"000000\",\"00FF00\"\r\n")
                                   << QStringLiteral("Error 62\n") << QStringLiteral("#00FF00") << true;
    // A word in the second line stops reading there, so link stays the built-in #0000FF and hover
    // is not opaque.
    QTest::newRow("item of the wrong kind") << QByteArray("#FALSE#\r\n0,0,maybe,255\r\n")
                                            << QStringLiteral("Error 13\n") << QStringLiteral("#0000FF") << false;
    // The length is given because the bytes contain a zero; without it the array would stop at the
    // first zero byte.
    QTest::newRow("garbage") << QByteArray("\x7f\x45\x4c\x46\x02\x01\x01\x00\r\n\xff\xfe", 12)
                             << QStringLiteral("Error 13\n") << QStringLiteral("#0000FF") << false;
}

void tst_DefaultSetting::damagedFileIsToldAndReadAsFarAsItGoes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, errorStart);
    QFETCH(QString, linkTag);
    QFETCH(bool, hoverOpaque);

    // The damaged bytes replace config.crs before the window reads it.
    QVERIFY(writeConfig(dataDir->path(), bytes));
    QString message;
    ModalAnswerer::answerMessage(message);
    start();

    QVERIFY2(message.startsWith(errorStart), qPrintable(message));
    // The file is named with native separators.
    QVERIFY2(message.contains(QDir::toNativeSeparators(configPath())), qPrintable(message));
    // A damaged file is reported but, unlike a missing one, does not end the program.
    QVERIFY(!programEndRequested());
    QCOMPARE(pageScheme(*form).link.tag, linkTag);
    // Compares the hover label's back style with the row's expectation, style 1 meaning opaque.
    QCOMPARE(backStyle(child<QWidget>(form, "lblHover")) == 1, hoverOpaque);
    // In every row the background ends up #FFFFFF and selected.
    QCOMPARE(pageScheme(*form).bg.tag, QStringLiteral("#FFFFFF"));
    QVERIFY(child<QRadioButton>(form, "OptBG")->isChecked());
    // The file is left as it was.
    QCOMPARE(config(), bytes);
}

void tst_DefaultSetting::failedSaveIsToldAndKeepsTheOldFile()
{
    start();
    setElementColor(form.get(), "OptLink", QStringLiteral("123456"));

    // The disk fills up part way through the file.
    QString message;
    ModalAnswerer::answerMessage(message);
    {
        // Caps file size at 30 bytes only within this block; leaving the block lifts the cap
        // before the file is read back.
        FileSizeLimit limit(30);
        // Without an active limit the save would succeed and the test would prove nothing.
        QVERIFY(limit.isActive());
        child<QAction>(form, "MnuSaveDefaultSetting")->trigger();
    }
    QVERIFY2(message.contains(QStringLiteral("could not be saved")) && message.contains(QStringLiteral("config.crs")),
             qPrintable(message));
    // The old file survives a save that fails part way.
    QCOMPARE(config(), ShippedConfig);
    // The failed save leaves the edited scheme in memory.
    QCOMPARE(pageScheme(*form).link.tag, QStringLiteral("#123456"));
}

void tst_DefaultSetting::closingSavesOnlyWhenAsked_data()
{
    // The preference that asks for the work to be saved on exit.
    QTest::addColumn<bool>("saveOnExit");
    // True quits through the Exit command, false through the window's close box.
    QTest::addColumn<bool>("byExit");
    // Whether the edited link colour is expected in config.crs afterwards.
    QTest::addColumn<bool>("saved");

    QTest::newRow("close box, save asked") << true << false << true;
    QTest::newRow("close box, save not asked") << false << false << false;
    // Exit does not save even when saving on exit is asked; only the close box does.
    QTest::newRow("Exit, save asked") << true << true << false;
}

void tst_DefaultSetting::closingSavesOnlyWhenAsked()
{
    QFETCH(bool, saveOnExit);
    QFETCH(bool, byExit);
    QFETCH(bool, saved);

    start();
    // The preference is changed through the window, so the close path reads the value set here.
    changePreferences(*form, [saveOnExit](SettingsRecord &record) { record.saveWorkOnExit = saveOnExit; });
    // The edited link 123456 marks whether a save happened.
    setElementColor(form.get(), "OptLink", QStringLiteral("123456"));
    if (byExit)
        child<QAction>(form, "MnuExit")->trigger();
    else
        form->close();

    // Both ways of closing end the program once with status 0.
    QCOMPARE(endings, QList<int>{0});
    // Looks for the quoted link colour, which only a save on closing could have written.
    QCOMPARE(config().contains("\"123456\""), saved);
}

QTEST_MAIN(tst_DefaultSetting)
#include "tst_defaultsetting.moc"
