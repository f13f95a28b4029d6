/*
 * Drives the font tag window through a real main window shown on a temporary data directory. It
 * checks how fonts.crs is read at start-up, how the chosen faces and size build the tag, and what
 * OK and the close box leave in the file and the preview. Each test gets a fresh directory in init
 * and a new main window from start, which first writes the fonts file when it is given bytes.
 * Modal boxes are answered ahead of time through ModalAnswerer, so an answer has to be armed
 * before the call that brings the box up. The helpers read the file back, list the chosen faces in
 * order and click list rows at their on-screen position.
 */
#include "app/mainform.h"
#include "app/previewlabel.h"
#include "core/datafiles.h"
#include "platform/colornumber.h"
#include "platform/datadirectory.h"
#include "support/filesizelimit.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "tags/fontsform.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The font tag window on a real main window: its preparation from fonts.crs at start-up, the
// choice of faces and size, the tag, OK and the close box.
class tst_FontsForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingFileIsToldAndRepaired();
    void repairThatCannotBeWrittenEndsUsable();
    void savedDefaultFontWithoutFaces();
    void damagedFileEndsUsable_data();
    void damagedFileEndsUsable();
    void thousandsOfNamesDoNotHoldUpTheStart();
    void tagForSelectionsAndSizes_data();
    void tagForSelectionsAndSizes();
    void addingFaces();
    void removingAndMovingFaces();
    void okSavesWhatIsShownAndSetsThePreviewFont();
    void okWhenTheFileCannotBeWritten();
    void closeBoxDiscards();
    void copyTagAndFontName();
    void theListInUseIsWhite();
    void menuOpensTheWindowModallyWithThePageColours();

private:
    void start(const QByteArray &fontsFile);
    QByteArray fontsFile() const;
    QStringList chosen() const;
    static void click(QListWidget *list, int row, bool twice = false);

    // Temporary data directory for one test; destroying it removes every file the test wrote.
    std::unique_ptr<QTemporaryDir> dataDir;
    // Main window of the running test, reset in cleanup before dataDir.
    std::unique_ptr<MainForm> form;
};

namespace {

// Answers the next message box with OK and keeps its text; a second answer may follow.
void answerMessage(QStringList &texts, int count = 1)
{
    // The handler arms the next answer before it clicks OK, so a box that the click itself brings
    // up is answered as well. With count 2 the texts arrive in the order the boxes appear. texts
    // is captured by reference and must outlive both boxes.
    ModalAnswerer::answerNext([&texts, count](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            texts << box->text();
        if (count > 1)
            answerMessage(texts, count - 1);
        ModalAnswerer::clickButton(dialog, QStringLiteral("OK"));
    });
}

// Font names of the five preview labels in the order LblText, LblLink, LblVlink, LblALink,
// lblHover; tests compare the list with five copies of one name.
QList<QString> previewFonts(const MainForm &form)
{
    return {form.LblText->FontName(), form.LblLink->FontName(), form.LblVlink->FontName(), form.LblALink->FontName(),
            form.lblHover->FontName()};
}

} // namespace

void tst_FontsForm::init()
{
    // A new directory for every test, so no fonts.crs carries over from the test before.
    dataDir = std::make_unique<QTemporaryDir>();
    QVERIFY(dataDir->isValid());
    SetDataDirectory(dataDir->path());
    // The configuration is written only after the data directory points at the new path, so it
    // lands there.
    QVERIFY(WriteConfig(dataDir->path()));
}

void tst_FontsForm::cleanup()
{
    // The main window is destroyed first, while the directory it reads from still exists.
    form.reset();
    dataDir.reset();
}

void tst_FontsForm::start(const QByteArray &bytes)
{
    // A null array, as start({}) passes, writes nothing and leaves fonts.crs absent; an empty but
    // non-null array would still write an empty file.
    if (!bytes.isNull())
        QVERIFY(PutFontsFile(dataDir->path(), bytes));
    // Tests read frmFonts straight after this and expect it filled from the file but not shown.
    form = ShowMainForm();
    QVERIFY(form);
}

QByteArray tst_FontsForm::fontsFile() const
{
    QFile file(DataFilePath(QStringLiteral("fonts.crs")));
    // An absent or unreadable file reads as "<missing>", so a comparison with expected bytes fails
    // instead of matching an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList tst_FontsForm::chosen() const
{
    QStringList names;
    // Top-to-bottom order, the same order the Face attribute of the tag lists them in.
    for (int row = 0; row < frmFonts->lstSelectedFonts->count(); ++row)
        names << frmFonts->lstSelectedFonts->item(row)->text();
    return names;
}

void tst_FontsForm::click(QListWidget *list, int row, bool twice)
{
    // The centre of the row's rectangle in viewport coordinates; the row must be in view for the
    // click to land on it.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // The double click follows a plain click, since a real double click begins with a press and
    // release.
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void tst_FontsForm::missingFileIsToldAndRepaired()
{
    QStringList messages;
    // Armed before start, because the notice about the absent file comes up while the main window
    // opens.
    answerMessage(messages);
    start({});

    QCOMPARE(messages, QStringList{QStringLiteral("Selected Fonts data doesn't exist.  Press okay to fix")});
    // The rewritten file holds size index 0 and the #TRUE# flag with no face lines, yet the list
    // still shows Times New Roman.
    QCOMPARE(fontsFile(), QByteArray("0,#TRUE#\r\n"));
    QVERIFY(!frmFonts->isVisible());
    QCOMPARE(chosen(), QStringList{QStringLiteral("Times New Roman")});
    QCOMPARE(frmFonts->lstSelectedFonts->currentRow(), 0);
    QCOMPARE(frmFonts->lblFontName->text(), QStringLiteral("Times New Roman"));
    QCOMPARE(frmFonts->cmbSize->currentText(), QStringLiteral("Normal"));
    QVERIFY(frmFonts->optUseFont->isChecked());
    // All five preview labels take the single chosen face.
    QCOMPARE(previewFonts(*form), QList<QString>(5, QStringLiteral("Times New Roman")));
    // Index 0 leaves the Size attribute out; the colour is the page text colour, black here.
    QCOMPARE(frmFonts->txtTag->Text(),
             QStringLiteral("<Font Face=\"Times New Roman\" Color=\"#000000\">Place Your Text Here</font>"));
}

void tst_FontsForm::repairThatCannotBeWrittenEndsUsable()
{
    QStringList messages;
    // Two boxes are expected: the notice about the absent file, then the failure to write its
    // replacement.
    answerMessage(messages, 2);
    {
        // While limit is in scope the write of the default file is expected to fail, as the second
        // message and the absent file confirm.
        FileSizeLimit limit(4);
        QVERIFY(limit.isActive());
        start({});
    }
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages[1].contains(QStringLiteral("could not be saved")), qPrintable(messages[1]));
    // The failed write leaves no file behind, but the window and the preview still use the default
    // face.
    QVERIFY(!QFile::exists(DataFilePath(QStringLiteral("fonts.crs"))));
    QCOMPARE(chosen(), QStringList{QStringLiteral("Times New Roman")});
    QCOMPARE(form->LblText->FontName(), QStringLiteral("Times New Roman"));
}

// Read under another case of its name, as an older copy of the program left it.
void tst_FontsForm::savedDefaultFontWithoutFaces()
{
    // Written under the capital-F name straight into the directory; start({}) then adds no file of
    // its own.
    QFile file(dataDir->filePath(QStringLiteral("Fonts.crs")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("0,#FALSE#\r\n");
    file.close();
    start({});

    QCOMPARE(frmFonts->cmbSize->currentIndex(), 0);
    QVERIFY(frmFonts->optDefaultFont->isChecked());
    QCOMPARE(chosen(), QStringList{QStringLiteral("Times New Roman")});
    // #FALSE# selects the default option, so the labels show MS Sans Serif while the list still
    // holds the default face.
    QCOMPARE(previewFonts(*form), QList<QString>(5, QStringLiteral("MS Sans Serif")));
    // With index 0 the tag has no Size attribute.
    QVERIFY(!frmFonts->txtTag->Text().contains(QStringLiteral("Size")));
}

void tst_FontsForm::damagedFileEndsUsable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("useFont");
    QTest::addColumn<QStringList>("faces");

    // Index 9 rejects the whole file: size, flag and face all fall back to the defaults.
    QTest::newRow("size index outside 0 to 7: nothing is taken")
        << QByteArray("9,#FALSE#\r\n\"Arial\"\r\n") << 0 << true << QStringList{"Times New Roman"};
    // With no flag after the size, index 5 and the face are kept and the use-font option stays
    // checked.
    QTest::newRow("missing flag: the default option, faces read")
        << QByteArray("5\r\n\"Arial\"\r\n") << 5 << true << QStringList{"Arial"};
    // The line with no closing quote is dropped along with what follows, while #FALSE# still
    // unchecks the use-font option.
    QTest::newRow("unterminated quote: the faces before it")
        << QByteArray("2,#FALSE#\r\n\"Arial\"\r\n\"Verdana\r\n") << 2 << false << QStringList{"Arial"};
    // Ten bytes that are not in the fonts format; the length argument keeps the embedded zeros in
    // the array. Every value falls back to the default.
    QTest::newRow("not a fonts file") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << 0 << true
                                      << QStringList{"Times New Roman"};
}

void tst_FontsForm::damagedFileEndsUsable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);
    QFETCH(bool, useFont);
    QFETCH(QStringList, faces);

    start(bytes);
    QCOMPARE(frmFonts->cmbSize->currentIndex(), size);
    QCOMPARE(frmFonts->optUseFont->isChecked(), useFont);
    QCOMPARE(chosen(), faces);
    QCOMPARE(frmFonts->lstSelectedFonts->currentRow(), 0);
    // Only the start of the tag is checked, since the Size attribute differs from row to row.
    QVERIFY(frmFonts->txtTag->Text().startsWith(QStringLiteral("<Font Face=\"") + faces.first()));
    // Nothing was written over the damaged file.
    QCOMPARE(fontsFile(), bytes);
}

void tst_FontsForm::thousandsOfNamesDoNotHoldUpTheStart()
{
    // Size index 1 with the use-font flag, followed by 5000 quoted faces named Font 0 to Font
    // 4999.
    QByteArray bytes = "1,#TRUE#\r\n";
    for (int i = 0; i < 5000; ++i)
        bytes += "\"Font " + QByteArray::number(i) + "\"\r\n";
    start(bytes);
    QCOMPARE(frmFonts->lstSelectedFonts->count(), 5000);
    // The tag joins the faces with commas in file order.
    QVERIFY(frmFonts->txtTag->Text().contains(QStringLiteral("Font 0,Font 1,")));
    // The preview takes the first face in the list.
    QCOMPARE(form->LblText->FontName(), QStringLiteral("Font 0"));
}

void tst_FontsForm::tagForSelectionsAndSizes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("textColour");
    QTest::addColumn<QString>("tag");

    // Index 3 is written as Size="3", and the two faces are joined with no space.
    QTest::newRow("two faces, size 3, black")
        << QByteArray("0,#TRUE#\r\n\"Arial\"\r\n\"Verdana\"\r\n") << 3 << QStringLiteral("000000")
        << QStringLiteral("<Font Face=\"Arial,Verdana\" Size=\"3\" Color=\"#000000\">Place Your Text Here</font>");
    // The keys override the file's index 4 with 0, so Size is left out; the colour is the one set
    // on the page after start.
    QTest::newRow("one face, Normal, new text colour")
        << QByteArray("4,#TRUE#\r\n\"Georgia\"\r\n") << 0 << QStringLiteral("336699")
        << QStringLiteral("<Font Face=\"Georgia\" Color=\"#336699\">Place Your Text Here</font>");
    // The comma inside the name is kept as it stands, next to the comma that joins the faces.
    QTest::newRow("a name with a comma, size 7")
        << QByteArray("0,#FALSE#\r\n\"Foo, Bar\"\r\n\"serif\"\r\n") << 7 << QStringLiteral("FF0000")
        << QStringLiteral("<Font Face=\"Foo, Bar,serif\" Size=\"7\" Color=\"#FF0000\">Place Your Text Here</font>");
}

void tst_FontsForm::tagForSelectionsAndSizes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);
    QFETCH(QString, textColour);
    QFETCH(QString, tag);

    start(bytes);
    // Set after start, so the tag can only pick it up when the menu opens the window.
    form->document().setElementColor(Element::Text, textColour);
    // The window takes the text colour when it opens; the user then picks the size.
    ModalAnswerer::answerNext([size](QWidget *dialog) {
        // Runs while the menu holds the window open modally; hiding it lets the trigger return.
        QCOMPARE(dialog, &*frmFonts);
        frmFonts->cmbSize->setFocus();
        // Home goes to index 0 first, so size presses of Down land on that index whatever the file
        // held.
        QTest::keyClick(frmFonts->cmbSize, Qt::Key_Home);
        for (int i = 0; i < size; ++i)
            QTest::keyClick(frmFonts->cmbSize, Qt::Key_Down);
        frmFonts->hide();
    });
    form->mnuSelectFonts->trigger();
    QCOMPARE(frmFonts->cmbSize->currentIndex(), size);
    QCOMPARE(frmFonts->txtTag->Text(), tag);
    // Index to point size: 0 (Normal) and 3 both give 12, 1 gives 8 and 7 gives 36.
    QCOMPARE(frmFonts->lblPreview->font().pointSize(), QList<int>({12, 8, 10, 12, 14, 18, 24, 36})[size]);
}

void tst_FontsForm::addingFaces()
{
    // A file with no faces, so the chosen list starts with only the default face.
    start("0,#TRUE#\r\n");
    QListWidget *fonts = frmFonts->lstFonts;
    QVERIFY(fonts->count() > 1);
    const QString first = fonts->item(0)->text();
    const QString second = fonts->item(1)->text();
    // The installed list needs at least two entries and is expected in case-insensitive order.
    QVERIFY(first.compare(second, Qt::CaseInsensitive) <= 0);

    // Nothing selected: > adds nothing.
    frmFonts->cmdAdd->click();
    QCOMPARE(chosen(), QStringList{"Times New Roman"});

    // A click names the font; > adds it; a double click adds another.
    click(fonts, 0);
    QCOMPARE(frmFonts->lblFontName->text(), first);
    QCOMPARE(frmFonts->lblPreview->font().family(), first);
    frmFonts->cmdAdd->click();
    click(fonts, 1, true);
    QCOMPARE(chosen(), QStringList({"Times New Roman", first, second}));
    // Added faces go to the end of the chosen list, and the tag follows that order.
    QVERIFY(frmFonts->txtTag->Text().contains(QStringLiteral("Times New Roman,") + first + u',' + second));

    // A face already chosen, under other capital letters, is not added again.
    frmFonts->lstSelectedFonts->item(1)->setText(first.toLower());
    click(fonts, 0);
    frmFonts->cmdAdd->click();
    QCOMPARE(chosen(), QStringList({"Times New Roman", first.toLower(), second}));
}

void tst_FontsForm::removingAndMovingFaces()
{
    // Four single-letter faces leave room to move an entry both ways.
    start("0,#TRUE#\r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"D\"\r\n");
    QListWidget *list = frmFonts->lstSelectedFonts;

    // The first entry cannot move up, the last not down.
    click(list, 0);
    frmFonts->cmdMoveUP->click();
    QCOMPARE(chosen(), QStringList({"A", "B", "C", "D"}));
    click(list, 3);
    frmFonts->cmdMoveDown->click();
    QCOMPARE(chosen(), QStringList({"A", "B", "C", "D"}));

    // Moving keeps the entry selected at its new place and rewrites the tag.
    click(list, 1);
    frmFonts->cmdMoveUP->click();
    QCOMPARE(chosen(), QStringList({"B", "A", "C", "D"}));
    // The moved entry stays current at row 0, and the name label follows it.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(frmFonts->lblFontName->text(), QStringLiteral("B"));
    frmFonts->cmdMoveDown->click();
    frmFonts->cmdMoveDown->click();
    // From row 0, two moves down carry B to row 2.
    QCOMPARE(chosen(), QStringList({"A", "C", "B", "D"}));
    QVERIFY(frmFonts->txtTag->Text().contains(QStringLiteral("Face=\"A,C,B,D\"")));

    // < removes the selected entry and leaves none selected; then it does nothing.
    frmFonts->Command1->click();
    QCOMPARE(chosen(), QStringList({"A", "C", "D"}));
    QVERIFY(list->selectedItems().isEmpty());
    // With nothing selected, neither removing nor moving up changes the list.
    frmFonts->Command1->click();
    frmFonts->cmdMoveUP->click();
    QCOMPARE(chosen(), QStringList({"A", "C", "D"}));
    // A double click removes too.
    click(list, 0, true);
    // Double-clicking row 0 removed A.
    QCOMPARE(chosen(), QStringList({"C", "D"}));
    QVERIFY(frmFonts->txtTag->Text().contains(QStringLiteral("Face=\"C,D\"")));
}

void tst_FontsForm::okSavesWhatIsShownAndSetsThePreviewFont()
{
    start("0,#TRUE#\r\n\"Arial\"\r\n\"Verdana\"\r\n");
    // After start the preview uses the first face, Arial.
    QCOMPARE(form->LblLink->FontName(), QStringLiteral("Arial"));

    click(frmFonts->lstSelectedFonts, 1);
    frmFonts->cmdMoveUP->click();
    // Set in code; OK saves the index as the combo box shows it.
    frmFonts->cmbSize->setCurrentIndex(3);
    // Shown so that the hide done by OK can be checked.
    frmFonts->show();
    frmFonts->cmdClose->click();
    QVERIFY(!frmFonts->isVisible());
    // OK writes the index, the flag and the faces in list order.
    QCOMPARE(fontsFile(), QByteArray("3,#TRUE#\r\n\"Verdana\"\r\n\"Arial\"\r\n"));
    QCOMPARE(previewFonts(*form), QList<QString>(5, QStringLiteral("Verdana")));

    // The default preview font: the preview takes "MS Sans Serif", the file says so.
    frmFonts->optDefaultFont->setChecked(true);
    // Pressed again while the window is hidden, OK still saves and applies.
    frmFonts->cmdClose->click();
    QCOMPARE(fontsFile(), QByteArray("3,#FALSE#\r\n\"Verdana\"\r\n\"Arial\"\r\n"));
    QCOMPARE(previewFonts(*form), QList<QString>(5, QStringLiteral("MS Sans Serif")));
    // The window kept its state while hidden.
    QCOMPARE(chosen(), QStringList({"Verdana", "Arial"}));
}

void tst_FontsForm::okWhenTheFileCannotBeWritten()
{
    const QByteArray old = "0,#TRUE#\r\n\"Arial\"\r\n";
    start(old);
    // Index 6 and the default option both differ from the file, so any write that succeeds would
    // change it.
    frmFonts->cmbSize->setCurrentIndex(6);
    frmFonts->optDefaultFont->setChecked(true);
    frmFonts->show();

    QStringList messages;
    // Armed before OK, since the failed write brings up the box.
    answerMessage(messages);
    {
        FileSizeLimit limit(8);
        QVERIFY(limit.isActive());
        // While limit is in scope, this save is expected to fail.
        frmFonts->cmdClose->click();
    }
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QStringLiteral("could not be saved")), qPrintable(messages[0]));
    QCOMPARE(fontsFile(), old);
    // The choice is applied all the same, and kept for the next try.
    QCOMPARE(form->LblText->FontName(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(frmFonts->cmbSize->currentIndex(), 6);
}

void tst_FontsForm::closeBoxDiscards()
{
    // Index 2, the use-font flag and two faces: the state the reopened window has to show again.
    const QByteArray old = "2,#TRUE#\r\n\"Arial\"\r\n\"Verdana\"\r\n";
    start(old);
    frmFonts->show();
    // Waits until the window is on screen so its list rows can be clicked.
    QVERIFY(QTest::qWaitForWindowExposed(&*frmFonts));
    click(frmFonts->lstSelectedFonts, 1);
    frmFonts->cmdMoveUP->click();
    frmFonts->optDefaultFont->setChecked(true);

    QVERIFY(frmFonts->close());
    // close() is accepted, after which the window is unloaded; QTRY_VERIFY polls until it is.
    QTRY_VERIFY(!frmFonts.isLoaded());
    QCOMPARE(fontsFile(), old);
    // The preview keeps the file's first face, Arial.
    QCOMPARE(form->LblText->FontName(), QStringLiteral("Arial"));

    // The next use prepares the window anew from the file.
    QCOMPARE(chosen(), QStringList({"Arial", "Verdana"}));
    // Read after the unload, the window shows the file's flag and index 2 rather than the
    // discarded changes.
    QVERIFY(frmFonts->optUseFont->isChecked());
    QCOMPARE(frmFonts->cmbSize->currentIndex(), 2);
}

void tst_FontsForm::copyTagAndFontName()
{
    // Size index 1, so the tag carries Size="1".
    start("1,#TRUE#\r\n\"Arial\"\r\n");
    frmFonts->cmdCopyFontTag->click();
    // Copying the tag puts its current text on the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), frmFonts->txtTag->Text());

    // What the user typed into the tag is copied as it stands.
    frmFonts->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*frmFonts));
    frmFonts->txtTag->setFocus();
    // The cursor moves to the end so that the typed ! follows the closing tag.
    frmFonts->txtTag->moveCursor(QTextCursor::End);
    QTest::keyClicks(frmFonts->txtTag, QStringLiteral("!"));
    frmFonts->cmdCopyFontTag->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("<Font Face=\"Arial\" Size=\"1\" Color=\"#000000\">Place Your Text Here</font>!"));

    frmFonts->cmdCopyFontName->click();
    // Copying the name gives the current face, Arial, without the tag around it.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Arial"));
    QCOMPARE(frmFonts->cmdCopyFontName->toolTip(), QStringLiteral("Copy Font Name"));
    QCOMPARE(frmFonts->cmdCopyFontTag->toolTip(), QStringLiteral("Copy Font Tag"));
}

void tst_FontsForm::theListInUseIsWhite()
{
    start("0,#TRUE#\r\n");
    frmFonts->show();
    // Focus checks need the window active, not just exposed.
    QVERIFY(QTest::qWaitForWindowActive(&*frmFonts));
    // The focused list is expected to have a white base and the other a grey one of 200, 200, 200.
    const QColor white(255, 255, 255), grey(200, 200, 200);
    frmFonts->lstFonts->setFocus();
    QCOMPARE(frmFonts->lstFonts->palette().color(QPalette::Base), white);
    QCOMPARE(frmFonts->lstSelectedFonts->palette().color(QPalette::Base), grey);
    frmFonts->lstSelectedFonts->setFocus();
    QCOMPARE(frmFonts->lstFonts->palette().color(QPalette::Base), grey);
    QCOMPARE(frmFonts->lstSelectedFonts->palette().color(QPalette::Base), white);
}

void tst_FontsForm::menuOpensTheWindowModallyWithThePageColours()
{
    start("0,#TRUE#\r\n\"Arial\"\r\n");
    form->document().setElementColor(Element::Text, QStringLiteral("112233"));
    // Both colours are set after start, so they reach the window only when the menu opens it.
    form->document().setElementColor(Element::BG, QStringLiteral("FFEECC"));
    QColor sampleBack, sampleText;
    bool modal = false;
    // Sampled inside the answer, while the window is open and modal.
    ModalAnswerer::answerNext([&](QWidget *dialog) {
        modal = dialog == &*frmFonts && dialog->isModal();
        sampleBack = frmFonts->lblPreview->palette().color(QPalette::Window);
        sampleText = frmFonts->lblPreview->palette().color(QPalette::WindowText);
        // Clicking OK lets the trigger return.
        ModalAnswerer::clickButton(dialog, QStringLiteral("OK"));
    });
    form->mnuSelectFonts->trigger();
    QVERIFY(modal);
    QCOMPARE(frmFonts->windowTitle(), QStringLiteral("Select Font"));
    // The preview's background comes from the BG colour and its text from the Text colour.
    QCOMPARE(sampleBack, QColor(0xFF, 0xEE, 0xCC));
    QCOMPARE(sampleText, QColor(0x11, 0x22, 0x33));
    QVERIFY(frmFonts->txtTag->Text().contains(QStringLiteral("Color=\"#112233\"")));
}

// QTEST_MAIN supplies the application object that the windows and the clipboard need.
QTEST_MAIN(tst_FontsForm)
#include "tst_fontsform.moc"
