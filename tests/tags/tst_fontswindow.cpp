/*
 * Drives the font tag window on a real main window over a temporary data directory: fonts.crs is
 * read when the main window starts, and the window itself is built from it on the first use of its
 * menu item. launch starts the program only, while start also opens the window once through
 * prepareWindow and hides it, so tests can then set its controls directly. Controls are looked up
 * by name on every use through control and fonts, since the window may be destroyed and rebuilt
 * between uses. Modal boxes are answered by ModalAnswerer handlers armed before the call that
 * opens them.
 */
#include "app/mainwindow.h"
#include "core/datafiles.h"
#include "core/fontsfile.h"
#include "support/filesizelimit.h"
#include "support/find.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// The font tag window on a real main window: fonts.crs read at start-up, the window built from it
// when first opened, the choice of faces and size, the tag, OK and the close box.
class tst_FontsWindow : public QObject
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
    void unreadableFileIsToldAndKept_data();
    void unreadableFileIsToldAndKept();
    void copyTagAndFontName();
    void theListInUseIsWhite();
    void menuOpensTheWindowModallyWithThePageColours();

private:
    // Starts the main window on a fonts.crs of these bytes (none for a null array).
    void launch(const QByteArray &fontsFile);
    // Launches, then opens the font window through its menu item and hides it again, as a user
    // who closes it with OK unchanged would leave it.
    void start(const QByteArray &fontsFile);
    // Opens the window through its menu item and hides it, failing the test if any other dialog
    // comes up on the way.
    void prepareWindow();
    // Bytes of fonts.crs, or "<missing>" when it cannot be opened.
    QByteArray fontsFile() const;
    // Names in the chosen-faces list, top to bottom.
    QStringList chosen() const;
    static void click(QListWidget *list, int row, bool twice = false);
    // The font window, or nullptr while there is none.
    static QWidget *fonts() { return topLevel(QStringLiteral("frmFonts")); }
    // Looks the child up again on each call, so each call sees the window that exists at that
    // moment.
    template <class T> static T *control(const char *name) { return windowChild<T>(QStringLiteral("frmFonts"), name); }

    // Temporary data directory of one test.
    std::unique_ptr<QTemporaryDir> dataDir;
    // Main window of one test, released in cleanup before the directory.
    std::unique_ptr<MainWindow> form;
};

namespace {

// Answers the next message box with OK and keeps its text; a second answer may follow.
void answerMessage(QStringList &texts, int count = 1)
{
    // The next answer is armed before OK is clicked, so a box that the click leads to is answered
    // too; texts is held by reference and has to outlive every box counted.
    ModalAnswerer::answerNext([&texts, count](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            texts << box->text();
        if (count > 1)
            answerMessage(texts, count - 1);
        ModalAnswerer::clickButton(dialog, QStringLiteral("OK"));
    });
}

// Font family of each preview label, looked up by object name on the main window.
QList<QString> previewFonts(const std::unique_ptr<MainWindow> &form)
{
    QList<QString> names;
    for (const char *label : {"LblText", "LblLink", "LblVlink", "LblALink", "lblHover"})
        names << child(form, label)->font().family();
    return names;
}

} // namespace

void tst_FontsWindow::init()
{
    // A fresh directory per test keeps each test's fonts.crs apart.
    dataDir = std::make_unique<QTemporaryDir>();
    QVERIFY(dataDir->isValid());
    setDataDirectory(dataDir->path());
    // The configuration goes into the directory that setDataDirectory has just set.
    QVERIFY(writeConfig(dataDir->path()));
}

void tst_FontsWindow::cleanup()
{
    // The main window goes before the directory it reads from.
    form.reset();
    dataDir.reset();
}

void tst_FontsWindow::launch(const QByteArray &bytes)
{
    // A null array writes no file; an empty non-null one would write an empty file.
    if (!bytes.isNull())
        QVERIFY(putFontsFile(dataDir->path(), bytes));
    // Reading fonts.crs happens here, and any boxes it raises must already be answered.
    form = showMainWindow();
    QVERIFY(form);
    // The start reads fonts.crs; the window waits for its first use.
    QVERIFY(!fonts());
}

void tst_FontsWindow::start(const QByteArray &bytes)
{
    // launch checks that no window exists yet, and only then does prepareWindow build it.
    launch(bytes);
    prepareWindow();
}

void tst_FontsWindow::prepareWindow()
{
    // The window shows what the start read: no message comes on the way.
    QStringList unexpected;
    // A std::function, so the handler can arm itself again: any dialog other than the font window
    // is noted, closed, and the handler re-armed for the next one.
    std::function<void()> hideWindow = [&] {
        ModalAnswerer::answerNext([&](QWidget *dialog) {
            // Hiding the font window ends the menu's modal wait and keeps the window.
            if (dialog == fonts()) {
                dialog->hide();
                return;
            }
            unexpected << dialog->windowTitle();
            dialog->close();
            hideWindow();
        });
    };
    // Armed before the trigger, which returns only once the font window is hidden.
    hideWindow();
    child<QAction>(form, "mnuSelectFonts")->trigger();
    // Titles of any unexpected dialogs appear in the failure text.
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u',')));
    // The window now exists but is hidden, holding the state read from the file.
    QVERIFY(fonts() && !fonts()->isVisible());
}

QByteArray tst_FontsWindow::fontsFile() const
{
    QFile file(dataFilePath(testDataDirectory(), QStringLiteral("fonts.crs")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList tst_FontsWindow::chosen() const
{
    QStringList names;
    // The list is looked up by name for the count and for each item.
    for (int row = 0; row < control<QListWidget>("lstSelectedFonts")->count(); ++row)
        names << control<QListWidget>("lstSelectedFonts")->item(row)->text();
    return names;
}

void tst_FontsWindow::click(QListWidget *list, int row, bool twice)
{
    // Centre of the row in viewport coordinates; the row must be in view.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // A plain click comes before the double click, as with a real mouse.
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void tst_FontsWindow::missingFileIsToldAndRepaired()
{
    QStringList messages;
    answerMessage(messages);
    // Only launch: the notice comes while the main window starts, before the font window exists.
    launch({});
    QCOMPARE(messages, QStringList{QStringLiteral("Selected Fonts data doesn't exist.  Press okay to fix")});
    QCOMPARE(fontsFile(), QByteArray("0,#TRUE#\r\n"));
    // The preview labels show the default face before the window is built.
    QCOMPARE(previewFonts(form), QList<QString>(5, QStringLiteral("Times New Roman")));

    // Building the window afterwards raises no second notice, so the count stays at one.
    prepareWindow();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(chosen(), QStringList{QStringLiteral("Times New Roman")});
    QCOMPARE(control<QListWidget>("lstSelectedFonts")->currentRow(), 0);
    QCOMPARE(control<QLabel>("lblFontName")->text(), QStringLiteral("Times New Roman"));
    QCOMPARE(control<QComboBox>("cmbSize")->currentText(), QStringLiteral("Normal"));
    QVERIFY(control<QRadioButton>("optUseFont")->isChecked());
    QCOMPARE(previewFonts(form), QList<QString>(5, QStringLiteral("Times New Roman")));
    // Index 0 gives no Size attribute, and the colour is the page's black.
    QCOMPARE(control<QTextEdit>("txtTag")->toPlainText(),
             QStringLiteral("<Font Face=\"Times New Roman\" Color=\"#000000\">Place Your Text Here</font>"));
}

void tst_FontsWindow::repairThatCannotBeWrittenEndsUsable()
{
    QStringList messages;
    // Two boxes: the notice about the absent file, then the failed write of the new one.
    answerMessage(messages, 2);
    {
        FileSizeLimit limit(4);
        QVERIFY(limit.isActive());
        // start, not launch, so the window is also built after the failed write.
        start({});
    }
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages[1].contains(QStringLiteral("could not be saved")), qPrintable(messages[1]));
    // The failed write leaves no file, while the list and the preview use the default face.
    QVERIFY(!QFile::exists(dataFilePath(testDataDirectory(), QStringLiteral("fonts.crs"))));
    QCOMPARE(chosen(), QStringList{QStringLiteral("Times New Roman")});
    QCOMPARE(child(form, "LblText")->font().family(), QStringLiteral("Times New Roman"));
}

// Read under another case of its name, as an older copy of the program left it.
void tst_FontsWindow::savedDefaultFontWithoutFaces()
{
    // Written under the capital-F name; launch({}) adds no file of its own.
    QFile file(dataDir->filePath(QStringLiteral("Fonts.crs")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("0,#FALSE#\r\n");
    file.close();
    launch({});
    // The #FALSE# flag already reaches the preview at start, before the window is built.
    QCOMPARE(previewFonts(form), QList<QString>(5, QStringLiteral("MS Sans Serif")));
    prepareWindow();

    QCOMPARE(control<QComboBox>("cmbSize")->currentIndex(), 0);
    QVERIFY(control<QRadioButton>("optDefaultFont")->isChecked());
    QCOMPARE(chosen(), QStringList{QStringLiteral("Times New Roman")});
    QCOMPARE(previewFonts(form), QList<QString>(5, QStringLiteral("MS Sans Serif")));
    // Index 0 leaves Size out of the tag.
    QVERIFY(!control<QTextEdit>("txtTag")->toPlainText().contains(QStringLiteral("Size")));
}

void tst_FontsWindow::damagedFileEndsUsable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("useFont");
    QTest::addColumn<QStringList>("faces");

    // An index of 9 makes the whole file fall back to the defaults.
    QTest::newRow("size index outside 0 to 7: nothing is taken")
        << QByteArray("9,#FALSE#\r\n\"Arial\"\r\n") << 0 << true << QStringList{"Times New Roman"};
    // With no flag, index 5 and the face are kept and use-font stays checked.
    QTest::newRow("missing flag: the default option, faces read")
        << QByteArray("5\r\n\"Arial\"\r\n") << 5 << true << QStringList{"Arial"};
    // The unclosed quote drops that face, while #FALSE# still unchecks use-font.
    QTest::newRow("unterminated quote: the faces before it")
        << QByteArray("2,#FALSE#\r\n\"Arial\"\r\n\"Verdana\r\n") << 2 << false << QStringList{"Arial"};
    // Ten bytes outside the fonts format, zeros included through the length argument; everything
    // falls back to the defaults.
    QTest::newRow("not a fonts file") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << 0 << true
                                      << QStringList{"Times New Roman"};
}

void tst_FontsWindow::damagedFileEndsUsable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);
    QFETCH(bool, useFont);
    QFETCH(QStringList, faces);

    start(bytes);
    QCOMPARE(control<QComboBox>("cmbSize")->currentIndex(), size);
    QCOMPARE(control<QRadioButton>("optUseFont")->isChecked(), useFont);
    QCOMPARE(chosen(), faces);
    QCOMPARE(control<QListWidget>("lstSelectedFonts")->currentRow(), 0);
    // Only the start of the tag is compared, since Size varies by row.
    QVERIFY(control<QTextEdit>("txtTag")->toPlainText().startsWith(QStringLiteral("<Font Face=\"") + faces.first()));
    // Nothing was written over the damaged file.
    QCOMPARE(fontsFile(), bytes);
}

void tst_FontsWindow::thousandsOfNamesDoNotHoldUpTheStart()
{
    // Size index 1 and the flag, then 5000 quoted faces.
    QByteArray bytes = "1,#TRUE#\r\n";
    for (int i = 0; i < 5000; ++i)
        bytes += "\"Font " + QByteArray::number(i) + "\"\r\n";
    start(bytes);
    QCOMPARE(control<QListWidget>("lstSelectedFonts")->count(), 5000);
    // The tag joins the faces with commas in file order.
    QVERIFY(control<QTextEdit>("txtTag")->toPlainText().contains(QStringLiteral("Font 0,Font 1,")));
    // The preview takes the first face.
    QCOMPARE(child(form, "LblText")->font().family(), QStringLiteral("Font 0"));
}

void tst_FontsWindow::tagForSelectionsAndSizes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("textColour");
    QTest::addColumn<QString>("tag");

    // Index 3 shows as Size="3", and the faces are joined without a space.
    QTest::newRow("two faces, size 3, black")
        << QByteArray("0,#TRUE#\r\n\"Arial\"\r\n\"Verdana\"\r\n") << 3 << QStringLiteral("000000")
        << QStringLiteral("<Font Face=\"Arial,Verdana\" Size=\"3\" Color=\"#000000\">Place Your Text Here</font>");
    // The keys bring index 4 down to 0, so Size is left out, and the new page colour appears.
    QTest::newRow("one face, Normal, new text colour")
        << QByteArray("4,#TRUE#\r\n\"Georgia\"\r\n") << 0 << QStringLiteral("336699")
        << QStringLiteral("<Font Face=\"Georgia\" Color=\"#336699\">Place Your Text Here</font>");
    // The comma inside a name is written as it stands beside the joining comma.
    QTest::newRow("a name with a comma, size 7")
        << QByteArray("0,#FALSE#\r\n\"Foo, Bar\"\r\n\"serif\"\r\n") << 7 << QStringLiteral("FF0000")
        << QStringLiteral("<Font Face=\"Foo, Bar,serif\" Size=\"7\" Color=\"#FF0000\">Place Your Text Here</font>");
}

void tst_FontsWindow::tagForSelectionsAndSizes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);
    QFETCH(QString, textColour);
    QFETCH(QString, tag);

    start(bytes);
    // Set after start, so it can only reach the tag when the menu opens the window.
    form->document().setElementColor(Element::Text, textColour);
    // The window takes the text colour when it opens; the user then picks the size.
    ModalAnswerer::answerNext([size](QWidget *dialog) {
        // Runs while the menu holds the window open modally.
        QCOMPARE(dialog, fonts());
        control<QComboBox>("cmbSize")->setFocus();
        // Home first, so size Down presses reach exactly that index.
        QTest::keyClick(control<QComboBox>("cmbSize"), Qt::Key_Home);
        for (int i = 0; i < size; ++i)
            QTest::keyClick(control<QComboBox>("cmbSize"), Qt::Key_Down);
        // Hiding the window lets the trigger return with the chosen size kept.
        fonts()->hide();
    });
    child<QAction>(form, "mnuSelectFonts")->trigger();
    QCOMPARE(control<QComboBox>("cmbSize")->currentIndex(), size);
    QCOMPARE(control<QTextEdit>("txtTag")->toPlainText(), tag);
    // Index to points: 0 and 3 give 12, 1 gives 8, 7 gives 36.
    QCOMPARE(control<QLabel>("lblPreview")->font().pointSize(), QList<int>({12, 8, 10, 12, 14, 18, 24, 36})[size]);
}

void tst_FontsWindow::addingFaces()
{
    // No faces in the file, so the chosen list starts with only the default face.
    start("0,#TRUE#\r\n");
    QListWidget *fonts = control<QListWidget>("lstFonts");
    QVERIFY(fonts->count() > 1);
    const QString first = fonts->item(0)->text();
    const QString second = fonts->item(1)->text();
    // Needs two installed entries, expected in case-insensitive order.
    QVERIFY(first.compare(second, Qt::CaseInsensitive) <= 0);

    // Nothing selected: > adds nothing.
    control<QPushButton>("cmdAdd")->click();
    QCOMPARE(chosen(), QStringList{"Times New Roman"});

    // A click names the font; > adds it; a double click adds another.
    click(fonts, 0);
    QCOMPARE(control<QLabel>("lblFontName")->text(), first);
    QCOMPARE(control<QLabel>("lblPreview")->font().family(), first);
    control<QPushButton>("cmdAdd")->click();
    click(fonts, 1, true);
    // Added faces go to the end, and the tag follows that order.
    QCOMPARE(chosen(), QStringList({"Times New Roman", first, second}));
    QVERIFY(control<QTextEdit>("txtTag")->toPlainText().contains(QStringLiteral("Times New Roman,") + first + u',' +
                                                                 second));

    // A face already chosen, under other capital letters, is not added again.
    control<QListWidget>("lstSelectedFonts")->item(1)->setText(first.toLower());
    click(fonts, 0);
    control<QPushButton>("cmdAdd")->click();
    QCOMPARE(chosen(), QStringList({"Times New Roman", first.toLower(), second}));
}

void tst_FontsWindow::removingAndMovingFaces()
{
    // Four single-letter faces, so entries can move both ways.
    start("0,#TRUE#\r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"D\"\r\n");
    QListWidget *list = control<QListWidget>("lstSelectedFonts");

    // The first entry cannot move up, the last not down.
    click(list, 0);
    control<QPushButton>("cmdMoveUP")->click();
    QCOMPARE(chosen(), QStringList({"A", "B", "C", "D"}));
    click(list, 3);
    control<QPushButton>("cmdMoveDown")->click();
    QCOMPARE(chosen(), QStringList({"A", "B", "C", "D"}));

    // Moving keeps the entry selected at its new place and rewrites the tag.
    click(list, 1);
    control<QPushButton>("cmdMoveUP")->click();
    QCOMPARE(chosen(), QStringList({"B", "A", "C", "D"}));
    // The moved entry stays current at its new row, and the name label follows.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(control<QLabel>("lblFontName")->text(), QStringLiteral("B"));
    control<QPushButton>("cmdMoveDown")->click();
    control<QPushButton>("cmdMoveDown")->click();
    // Two moves down carry B from row 0 to row 2.
    QCOMPARE(chosen(), QStringList({"A", "C", "B", "D"}));
    QVERIFY(control<QTextEdit>("txtTag")->toPlainText().contains(QStringLiteral("Face=\"A,C,B,D\"")));

    // < removes the selected entry and leaves none selected; then it does nothing.
    control<QPushButton>("Command1")->click();
    QCOMPARE(chosen(), QStringList({"A", "C", "D"}));
    QVERIFY(list->selectedItems().isEmpty());
    // With no selection, remove and move-up leave the list unchanged.
    control<QPushButton>("Command1")->click();
    control<QPushButton>("cmdMoveUP")->click();
    QCOMPARE(chosen(), QStringList({"A", "C", "D"}));
    // A double click removes too.
    click(list, 0, true);
    // The double click on row 0 removed A.
    QCOMPARE(chosen(), QStringList({"C", "D"}));
    QVERIFY(control<QTextEdit>("txtTag")->toPlainText().contains(QStringLiteral("Face=\"C,D\"")));
}

void tst_FontsWindow::okSavesWhatIsShownAndSetsThePreviewFont()
{
    start("0,#TRUE#\r\n\"Arial\"\r\n\"Verdana\"\r\n");
    // At start the preview uses the first face, Arial.
    QCOMPARE(child(form, "LblLink")->font().family(), QStringLiteral("Arial"));

    click(control<QListWidget>("lstSelectedFonts"), 1);
    control<QPushButton>("cmdMoveUP")->click();
    control<QComboBox>("cmbSize")->setCurrentIndex(3);
    // Shown so the hide done by OK can be checked.
    fonts()->show();
    control<QPushButton>("cmdClose")->click();
    QVERIFY(!fonts()->isVisible());
    // OK writes the index, the flag and the faces in list order.
    QCOMPARE(fontsFile(), QByteArray("3,#TRUE#\r\n\"Verdana\"\r\n\"Arial\"\r\n"));
    QCOMPARE(previewFonts(form), QList<QString>(5, QStringLiteral("Verdana")));

    // The default preview font: the preview takes "MS Sans Serif", the file says so.
    control<QRadioButton>("optDefaultFont")->setChecked(true);
    // OK works again while the window is hidden, and saves the #FALSE# flag.
    control<QPushButton>("cmdClose")->click();
    QCOMPARE(fontsFile(), QByteArray("3,#FALSE#\r\n\"Verdana\"\r\n\"Arial\"\r\n"));
    QCOMPARE(previewFonts(form), QList<QString>(5, QStringLiteral("MS Sans Serif")));
    // The window kept its state while hidden.
    QCOMPARE(chosen(), QStringList({"Verdana", "Arial"}));
}

void tst_FontsWindow::okWhenTheFileCannotBeWritten()
{
    const QByteArray old = "0,#TRUE#\r\n\"Arial\"\r\n";
    start(old);
    control<QComboBox>("cmbSize")->setCurrentIndex(6);
    // Index 6 and the default option both differ from the file.
    control<QRadioButton>("optDefaultFont")->setChecked(true);
    fonts()->show();

    QStringList messages;
    // Armed before OK, whose failed write brings up the box.
    answerMessage(messages);
    {
        // While limit is in scope this save is expected to fail.
        FileSizeLimit limit(8);
        QVERIFY(limit.isActive());
        control<QPushButton>("cmdClose")->click();
    }
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QStringLiteral("could not be saved")), qPrintable(messages[0]));
    QCOMPARE(fontsFile(), old);
    // The choice is applied all the same, and kept for the next try.
    QCOMPARE(child(form, "LblText")->font().family(), QStringLiteral("MS Sans Serif"));
    // The window keeps index 6, so pressing OK again tries the same save.
    QCOMPARE(control<QComboBox>("cmbSize")->currentIndex(), 6);
}

void tst_FontsWindow::unreadableFileIsToldAndKept_data()
{
    // answer is the button pressed on the replace question; replaced says whether the file should
    // change.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("OK, then keep the file") << "No" << false;
    QTest::newRow("OK, then replace the file") << "Yes" << true;
}

// A fonts.crs over 4 MiB used to be passed over in silence, and the next OK replaced the user's
// selection with the defaults.
void tst_FontsWindow::unreadableFileIsToldAndKept()
{
    QFETCH(QString, answer);
    QFETCH(bool, replaced);

    // GIVEN a fonts.crs larger than the program reads
    const QByteArray big = "0,#TRUE#\r\n" + QByteArray("\"Arial\"\r\n").repeated(MaxFontsFileSize / 9 + 1);
    QVERIFY(big.size() > MaxFontsFileSize);
    QStringList messages;
    // One box is expected, during start, telling that the file is too large to read.
    answerMessage(messages);
    // WHEN the program starts, THEN the user is told, and the preview takes the default face
    start(big);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QStringLiteral("could not be read")) &&
                 messages[0].contains(QStringLiteral("too large")),
             qPrintable(messages[0]));
    // Nothing is written over the oversized file at start.
    QCOMPARE(fontsFile(), big);

    // WHEN OK is pressed in the font window, THEN the user is asked before the file is replaced
    fonts()->show();
    QString question;
    // The answer captures the row's button by value, so it does not depend on the fetched variable
    // living on.
    ModalAnswerer::answerNext([&question, answer](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            question = box->text();
        ModalAnswerer::clickButton(dialog, answer);
    });
    control<QPushButton>("cmdClose")->click();
    QVERIFY2(question.contains(QStringLiteral("Replace the file")), qPrintable(question));
    // With No the large file stays as it was; with Yes it is replaced.
    QCOMPARE(fontsFile() == big, !replaced);
    if (replaced)
        QCOMPARE(fontsFile(), QByteArray("0,#TRUE#\r\n\"Times New Roman\"\r\n"));
}

void tst_FontsWindow::closeBoxDiscards()
{
    // Index 2, the use-font flag and two faces: the state a rebuilt window must show.
    const QByteArray old = "2,#TRUE#\r\n\"Arial\"\r\n\"Verdana\"\r\n";
    start(old);
    fonts()->show();
    // Waits until the window is on screen so its rows can be clicked.
    QVERIFY(QTest::qWaitForWindowExposed(fonts()));
    click(control<QListWidget>("lstSelectedFonts"), 1);
    control<QPushButton>("cmdMoveUP")->click();
    control<QRadioButton>("optDefaultFont")->setChecked(true);

    QVERIFY(fonts()->close());
    // Polls until the closed window no longer exists.
    QTRY_VERIFY(!fonts());
    QCOMPARE(fontsFile(), old);
    // The preview keeps the file's first face, Arial.
    QCOMPARE(child(form, "LblText")->font().family(), QStringLiteral("Arial"));

    // The next use prepares the window anew from the file.
    QStringList faces;
    bool useFont = false;
    int size = -1;
    // The window exists only while the menu has it open, so its state is read inside the answer.
    ModalAnswerer::answerNext([&](QWidget *dialog) {
        faces = chosen();
        useFont = control<QRadioButton>("optUseFont")->isChecked();
        size = control<QComboBox>("cmbSize")->currentIndex();
        // Hiding lets the trigger return.
        dialog->hide();
    });
    child<QAction>(form, "mnuSelectFonts")->trigger();
    QCOMPARE(faces, QStringList({"Arial", "Verdana"}));
    QVERIFY(useFont);
    QCOMPARE(size, 2);
}

void tst_FontsWindow::copyTagAndFontName()
{
    // Size index 1, so the tag carries Size="1".
    start("1,#TRUE#\r\n\"Arial\"\r\n");
    control<QPushButton>("cmdCopyFontTag")->click();
    // The tag is copied as it currently reads.
    QCOMPARE(QGuiApplication::clipboard()->text(), control<QTextEdit>("txtTag")->toPlainText());

    // What the user typed into the tag is copied as it stands.
    fonts()->show();
    QVERIFY(QTest::qWaitForWindowExposed(fonts()));
    control<QTextEdit>("txtTag")->setFocus();
    // The cursor goes to the end so the typed ! follows the closing tag.
    control<QTextEdit>("txtTag")->moveCursor(QTextCursor::End);
    QTest::keyClicks(control<QTextEdit>("txtTag"), QStringLiteral("!"));
    control<QPushButton>("cmdCopyFontTag")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("<Font Face=\"Arial\" Size=\"1\" Color=\"#000000\">Place Your Text Here</font>!"));

    control<QPushButton>("cmdCopyFontName")->click();
    // Copying the name gives the current face without the tag.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Arial"));
    QCOMPARE(control<QPushButton>("cmdCopyFontName")->toolTip(), QStringLiteral("Copy Font Name"));
    QCOMPARE(control<QPushButton>("cmdCopyFontTag")->toolTip(), QStringLiteral("Copy Font Tag"));
}

void tst_FontsWindow::theListInUseIsWhite()
{
    // Only launch: the checks run inside the modal opening of the window.
    launch("0,#TRUE#\r\n");
    // Base colours of both lists, taken at the same moment.
    struct Bases
    {
        QColor installed, chosen;
    } installedInUse, chosenInUse;
    const auto bases = [] {
        return Bases{control<QListWidget>("lstFonts")->palette().color(QPalette::Base),
                     control<QListWidget>("lstSelectedFonts")->palette().color(QPalette::Base)};
    };
    // Waits for focus to arrive, since setFocus takes effect only in an active window.
    const auto focus = [](const char *list) {
        control<QListWidget>(list)->setFocus();
        QTRY_VERIFY(control<QListWidget>(list)->hasFocus());
    };
    ModalAnswerer::answerNext([&](QWidget *dialog) {
        // The guard hides the window on every way out of the handler, a failed check included, so
        // the trigger still returns.
        const auto hide = qScopeGuard([dialog] { dialog->hide(); });
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Focus leaves lstFonts first, so focusing it is a real change even if it started with
        // focus.
        focus("lstSelectedFonts");
        focus("lstFonts");
        installedInUse = bases();
        focus("lstSelectedFonts");
        chosenInUse = bases();
    });
    child<QAction>(form, "mnuSelectFonts")->trigger();
    // The focused list is expected white, the other grey at 200, 200, 200.
    const QColor white(255, 255, 255), grey(200, 200, 200);
    QCOMPARE(installedInUse.installed, white);
    QCOMPARE(installedInUse.chosen, grey);
    QCOMPARE(chosenInUse.installed, grey);
    QCOMPARE(chosenInUse.chosen, white);
}

void tst_FontsWindow::menuOpensTheWindowModallyWithThePageColours()
{
    start("0,#TRUE#\r\n\"Arial\"\r\n");
    form->document().setElementColor(Element::Text, QStringLiteral("112233"));
    // Both colours are set after start, so they reach the window only when the menu opens it.
    form->document().setElementColor(Element::BG, QStringLiteral("FFEECC"));
    QColor sampleBack, sampleText;
    bool modal = false;
    // Sampled while the window is open and modal.
    ModalAnswerer::answerNext([&](QWidget *dialog) {
        modal = dialog == fonts() && dialog->isModal();
        sampleBack = control<QLabel>("lblPreview")->palette().color(QPalette::Window);
        sampleText = control<QLabel>("lblPreview")->palette().color(QPalette::WindowText);
        // Clicking OK lets the trigger return.
        ModalAnswerer::clickButton(dialog, QStringLiteral("OK"));
    });
    child<QAction>(form, "mnuSelectFonts")->trigger();
    QVERIFY(modal);
    QCOMPARE(fonts()->windowTitle(), QStringLiteral("Select Font"));
    // Background from the BG colour, text from the Text colour.
    QCOMPARE(sampleBack, QColor(0xFF, 0xEE, 0xCC));
    QCOMPARE(sampleText, QColor(0x11, 0x22, 0x33));
    QVERIFY(control<QTextEdit>("txtTag")->toPlainText().contains(QStringLiteral("Color=\"#112233\"")));
}

// QTEST_MAIN supplies the application object the windows and the clipboard need.
QTEST_MAIN(tst_FontsWindow)
#include "tst_fontswindow.moc"
