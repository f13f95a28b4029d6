/*
 * These tests check the main window's Colors and Schemes submenus, which are filled from
 * colors.crs and schemes.crs in a fresh data directory for each test. Each test writes the files
 * it needs and then calls start(), because the window reads the files while it is being built.
 * Helpers encode records with ColorPreset and SchemePreset, list a menu's visible captions, sample
 * an item's icon, and queue answers to the name prompt and message boxes through ModalAnswerer. An
 * answer must be queued before the action that opens its dialog is triggered, since the dialog
 * blocks inside that call.
 */
#include "app/mainwindow.h"
#include "core/presetrecords.h"
#include "platform/previewlabel.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"

#include "core/datafiles.h"
#include "platform/textbox.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Encodes one colours-file record. Going by the stored bytes the addCurrentColor rows expect, a
// record is the name padded with spaces to 20 characters followed by six hex digits, 26 bytes in
// all, so Sky becomes "Sky", 17 spaces and "87CEEB".
QByteArray colorRecord(const QString &name, const QString &hex)
{
    ColorPreset preset;
    preset.setName(name);
    preset.setColor(hex);
    return preset.encode();
}

// Name, then the colours in the order they are applied: text, link, visited, active, background.
QByteArray schemeRecord(const QString &name, const QStringList &colors)
{
    // Needs at least five colours, because colors[4] is read without a check. Going by
    // schemeAddedAndAppliedAgain, the encoded record is a 40-character name followed by
    // background, text, link, visited and active, 70 bytes in all.
    SchemePreset scheme;
    scheme.setName(name);
    scheme.text = colorField(colors[0]);
    scheme.link = colorField(colors[1]);
    scheme.vlink = colorField(colors[2]);
    scheme.alink = colorField(colors[3]);
    scheme.bg = colorField(colors[4]);
    return scheme.encode();
}

// Three 26-byte records make 78 bytes, so ThreeColors.first(26) is the Sky record on its own,
// which the tests use to shorten the file.
const QByteArray ThreeColors = colorRecord(QStringLiteral("Sky"), QStringLiteral("87CEEB")) +
                               colorRecord(QStringLiteral("Rose"), QStringLiteral("FF007F")) +
                               colorRecord(QStringLiteral("Moss"), QStringLiteral("8A9A5B"));
// The five Dusk colours, from text to background, which schemeGivesFiveColorsAndSelectsBackground
// expects to see applied.
const QStringList Dusk = {QStringLiteral("F0F0F0"), QStringLiteral("80C0FF"), QStringLiteral("C080FF"),
                          QStringLiteral("FF8080"), QStringLiteral("202040")};
const QByteArray TwoSchemes =
    schemeRecord(QStringLiteral("Dusk"), Dusk) +
    schemeRecord(QStringLiteral("Paper"), {QStringLiteral("101010"), QStringLiteral("0000C0"), QStringLiteral("600060"),
                                           QStringLiteral("C00000"), QStringLiteral("FFFFF0")});

// Hidden actions are skipped and separators become "-". Captions keep their & mnemonic markers,
// which is why "&Organi&ze" appears in the expected lists.
QStringList visibleItems(const QMenu *menu)
{
    QStringList items;
    for (const QAction *item : menu->actions()) {
        if (item->isVisible())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return items;
}

// The colour of a menu item's swatch at a point of its 24 by 16 pixels; invalid without one.
QColor swatchAt(const QAction *item, QPoint at)
{
    // The point is scaled by the pixmap's device pixel ratio, so high-DPI icons are sampled at the
    // same logical spot; at ratio 2, the point (12, 8) reads the pixel at (24, 16). An action
    // without an icon gives a null image and therefore an invalid colour.
    const QImage swatch = item->icon().pixmap(QSize(24, 16)).toImage();
    return swatch.isNull() ? QColor() : swatch.pixelColor(at * swatch.devicePixelRatio());
}

// Answers the next name prompt with text, or cancels it; keeps the prompt's text, and the text of
// the message box that the name brings, when asked for it.
void answerPrompt(std::optional<QString> text, QString *prompt = nullptr, QString *message = nullptr)
{
    // The lambda runs only when the dialog opens. A failing QVERIFY inside it returns from the
    // lambda, not from the test. The captured pointers must stay alive until the triggering call
    // returns.
    ModalAnswerer::answerNext([text, prompt, message](QWidget *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        QVERIFY(input);
        if (prompt)
            *prompt = input->labelText();
        if (text) {
            input->setTextValue(*text);
            // The message answer is queued before accept(), because the message box that the name
            // brings opens only after the dialog is accepted.
            if (message)
                ModalAnswerer::answerMessage(*message);
            input->accept();
        } else {
            input->reject();
        }
    });
}

} // namespace

// The Colors and Schemes submenus: built from colors.crs and schemes.crs, applying an entry,
// adding the current colour or scheme, and a file that cannot be read.
class tst_PresetMenus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void submenuFromTheFile_data();
    void submenuFromTheFile();
    void addCurrentColor_data();
    void addCurrentColor();
    void colorGoesToTheSelectedElement();
    void rightPressOnPreviewOffersTheColors();
    void unreadableFileHidesTheSubmenu();
    void fileShortenedSinceTheMenuWasBuilt();
    void unreadableAtStartUpLeavesListOfColors_data();
    void unreadableAtStartUpLeavesListOfColors();
    void addToAFileThatCannotBeWritten();
    void schemeGivesFiveColorsAndSelectsBackground();
    void schemeAddedAndAppliedAgain();
    void schemeNameIsCutTo40();
    void longListIsCompleteWhenShown();
    void itemsShowSwatchesOfTheirColours();
    void oversizedFileIsToldAndLeftAlone();

private:
    void start();
    QString colorsPath() const { return dataDir->filePath(QStringLiteral("colors.crs")); }
    QString schemesPath() const { return dataDir->filePath(QStringLiteral("schemes.crs")); }
    QString tag(Element element) const { return form->document().scheme()[element].tag; }

    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
};

void tst_PresetMenus::init()
{
    // Each test gets its own empty data directory, so files written by one test never reach
    // another.
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
}

void tst_PresetMenus::cleanup()
{
    // The window is destroyed before the directory whose files it reads.
    form.reset();
    dataDir.reset();
}

void tst_PresetMenus::start()
{
    // The window reads the data files here, so every file a test needs must already be written.
    // Messages the window shows while it is built must be queued before this call.
    form = std::make_unique<MainWindow>(testDataDirectory());
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void tst_PresetMenus::submenuFromTheFile_data()
{
    // An optional tells the absent file (nullopt) apart from an empty one; for nullopt nothing is
    // written at all.
    QTest::addColumn<std::optional<QByteArray>>("file");
    QTest::addColumn<QStringList>("items");

    const QString organize = QStringLiteral("&Organi&ze");
    QTest::newRow("three records in file order")
        << std::optional(ThreeColors)
        << QStringList{QStringLiteral("01 - Sky"), QStringLiteral("02 - Rose"), QStringLiteral("03 - Moss"),
                       QStringLiteral("-"), organize};
    // "Half a rec" is 10 bytes, too short for a 26-byte record, so only the three whole records
    // become items.
    QTest::newRow("a cut-off last record is not shown")
        << std::optional(ThreeColors + "Half a rec")
        << QStringList{QStringLiteral("01 - Sky"), QStringLiteral("02 - Rose"), QStringLiteral("03 - Moss"),
                       QStringLiteral("-"), organize};
    // With no colours, only the separator and Organize are visible.
    QTest::newRow("empty file") << std::optional(QByteArray()) << QStringList{QStringLiteral("-"), organize};
    QTest::newRow("absent file") << std::optional<QByteArray>() << QStringList{QStringLiteral("-"), organize};
}

void tst_PresetMenus::submenuFromTheFile()
{
    QFETCH(std::optional<QByteArray>, file);
    QFETCH(QStringList, items);
    // When the row is nullopt no file is written, so the window starts without colors.crs.
    if (file)
        writeFile(colorsPath(), *file);
    start();

    // Only the Organize item and its separator: the list is empty and the submenu disabled.
    QCOMPARE(child<QMenu>(form, QStringLiteral("mnuColors"))->menuAction()->isEnabled(), items.size() > 2);
    QCOMPARE(visibleItems(child<QMenu>(form, QStringLiteral("mnuColors"))), items);
    // A cut-off tail is still in the file after start-up, so reading the file does not rewrite it.
    QCOMPARE(readFile(colorsPath()), file.value_or(QByteArray()));
    // Without schemes.crs the Schemes submenu is disabled too, and the file is there now, empty.
    QVERIFY(!child<QMenu>(form, QStringLiteral("MnuSchemes"))->menuAction()->isEnabled());
    // start() never writes schemes.crs in this test, so empty contents show that the window
    // created it.
    QCOMPARE(readFile(schemesPath()), QByteArray());
}

void tst_PresetMenus::addCurrentColor_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("caption");

    // "Orange" is padded with 14 spaces to the 20-character name field, then FF8000 follows. It
    // becomes the fourth item, numbered 04.
    QTest::newRow("name") << std::optional(QStringLiteral("Orange")) << QByteArray("Orange              FF8000")
                          << QStringLiteral("04 - Orange");
    // Only the first 20 characters are kept, "A rather long colour", and the caption shows those
    // same 20.
    QTest::newRow("25 characters store and show 20")
        << std::optional(QStringLiteral("A rather long colour name")) << QByteArray("A rather long colourFF8000")
        << QStringLiteral("04 - A rather long colour");
    // " Orange  " is nine characters. It is padded to 20 with its leading space kept, so the
    // caption shows two spaces after the dash.
    QTest::newRow("trailing spaces are not shown, leading ones stay")
        << std::optional(QStringLiteral(" Orange  ")) << QByteArray(" Orange             FF8000")
        << QStringLiteral("04 -  Orange");
    // A cancelled prompt, a name of only spaces and an empty name each add nothing to the file or
    // the menu.
    QTest::newRow("cancelled") << std::optional<QString>() << QByteArray() << QString();
    QTest::newRow("spaces only") << std::optional(QStringLiteral("   ")) << QByteArray() << QString();
    QTest::newRow("empty") << std::optional(QString()) << QByteArray() << QString();
}

void tst_PresetMenus::addCurrentColor()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(QByteArray, stored);
    QFETCH(QString, caption);
    writeFile(colorsPath(), ThreeColors);
    start();
    // The FF8000 in the expected record comes from this call.
    form->document().setElementColor(Element::Link, QStringLiteral("FF8000"));

    QString prompt;
    // Queued before the trigger, because the prompt opens inside trigger() and blocks until it is
    // answered.
    answerPrompt(answer, &prompt);
    child<QAction>(form, QStringLiteral("mnuSaveColor"))->trigger();

    QCOMPARE(prompt, QStringLiteral("Enter Color Name: "));
    QCOMPARE(readFile(colorsPath()), ThreeColors + stored);
    const QStringList items = visibleItems(child<QMenu>(form, QStringLiteral("mnuColors")));
    // No caption means no record was added: the five items are the three colours, the separator
    // and Organize. Otherwise there are six, and the new item sits at index 3.
    if (caption.isEmpty()) {
        QCOMPARE(items.size(), 5);
    } else {
        QCOMPARE(items.size(), 6);
        QCOMPARE(items[3], caption);
        // Counting by the mnuColor object name leaves out the separator and Organize, so 4 is the
        // three old colours plus the new one.
        QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("mnuColors")), QStringLiteral("mnuColor")).size(), 4);
    }
}

void tst_PresetMenus::colorGoesToTheSelectedElement()
{
    writeFile(colorsPath(), ThreeColors);
    start();
    // Taken first, so the body tag can be checked for exactly one change: the default #0000FF link
    // value becoming #FF007F.
    const QString before = child<MultiLineTextBox>(form, QStringLiteral("TxtBodyTag"))->text();
    child<QRadioButton>(form, QStringLiteral("OptLink"))->setChecked(true);

    // Index 1 is the second record in the file, Rose.
    menuItems(child<QMenu>(form, QStringLiteral("mnuColors")), QStringLiteral("mnuColor"))[1]->trigger(); // Rose

    // Applying a colour leaves the Link option checked and updates the tag, the hex field, the
    // preview label and the body tag together.
    QCOMPARE(tag(Element::Link), QStringLiteral("#FF007F"));
    QVERIFY(child<QRadioButton>(form, QStringLiteral("OptLink"))->isChecked());
    QCOMPARE(child<QLineEdit>(form, QStringLiteral("HTMLTAG"))->text(), QStringLiteral("FF007F"));
    QCOMPARE(child<PreviewLabel>(form, QStringLiteral("LblLink"))->foreColor(), QColor(0xFF, 0x00, 0x7F));
    QCOMPARE(child<MultiLineTextBox>(form, QStringLiteral("TxtBodyTag"))->text(),
             QString(before).replace(QStringLiteral("#0000FF"), QStringLiteral("#FF007F")));

    // The hover colour is an element like the others.
    child<QRadioButton>(form, QStringLiteral("optHover"))->setChecked(true);
    // Index 2 is Moss. Link still holds Rose afterwards, so a colour changes only the selected
    // element.
    menuItems(child<QMenu>(form, QStringLiteral("mnuColors")), QStringLiteral("mnuColor"))[2]->trigger(); // Moss
    QCOMPARE(tag(Element::Hover), QStringLiteral("#8A9A5B"));
    QCOMPARE(tag(Element::Link), QStringLiteral("#FF007F"));
}

void tst_PresetMenus::rightPressOnPreviewOffersTheColors()
{
    writeFile(colorsPath(), ThreeColors);
    start();
    QStringList offered;
    // The popup is answered by triggering its first action, Sky, and then closing it, so the mouse
    // calls below return.
    ModalAnswerer::answerNext([&offered](QWidget *popup) {
        auto *menu = qobject_cast<QMenu *>(popup);
        QVERIFY(menu);
        offered = visibleItems(menu);
        menu->actions().at(0)->trigger(); // Sky
        menu->close();
    });
    // The right press on the visited-link preview both selects OptVlink and opens the colours
    // popup. The release completes the click.
    QTest::mousePress(child<QWidget>(form, QStringLiteral("LblVlink")), Qt::RightButton, {}, QPoint(3, 3));
    QTest::mouseRelease(child<QWidget>(form, QStringLiteral("LblVlink")), Qt::RightButton, {}, QPoint(3, 3));

    QCOMPARE(offered.first(), QStringLiteral("01 - Sky"));
    // Five visible entries are the three colours, the separator and Organize.
    QCOMPARE(offered.size(), 5);
    QVERIFY(child<QRadioButton>(form, QStringLiteral("OptVlink"))->isChecked());
    QCOMPARE(tag(Element::Vlink), QStringLiteral("#87CEEB"));
}

void tst_PresetMenus::unreadableFileHidesTheSubmenu()
{
    writeFile(colorsPath(), ThreeColors);
    start();
    child<QRadioButton>(form, QStringLiteral("OptText"))->setChecked(true);
    // The file is gone and something else takes its place.
    QVERIFY(QFile::remove(colorsPath()));
    // A directory now stands at the file's path, so opening colors.crs for reading fails.
    QVERIFY(QDir(dataDir->path()).mkdir(QStringLiteral("colors.crs")));

    QString message;
    // The message text is filled in when the box opens during the trigger below.
    ModalAnswerer::answerMessage(message);
    menuItems(child<QMenu>(form, QStringLiteral("mnuColors")), QStringLiteral("mnuColor"))[1]->trigger();

    QVERIFY(message.startsWith(QStringLiteral("Colors(colors.crs) file is missing, Contact the Author (")));
    QVERIFY(message.endsWith(QStringLiteral(") for a copy.   The colors menu will not be accessible")));
    QVERIFY(!child<QMenu>(form, QStringLiteral("mnuColors"))->menuAction()->isVisible());
    // The text colour keeps its default #000000, so the failed read applied nothing.
    QCOMPARE(tag(Element::Text), QStringLiteral("#000000"));

    // It stays hidden for the rest of the run, while its items follow the file.
    QVERIFY(QDir(dataDir->path()).rmdir(QStringLiteral("colors.crs")));
    // The first 26 bytes are one whole record, Sky.
    writeFile(colorsPath(), ThreeColors.first(26));
    reloadColorsMenu(*form);
    QVERIFY(!child<QMenu>(form, QStringLiteral("mnuColors"))->menuAction()->isVisible());
    // The hidden submenu still gets a single item rebuilt from the one-record file.
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("mnuColors")), QStringLiteral("mnuColor")).size(), 1);
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("mnuColors")), QStringLiteral("mnuColor"))[0]->text(),
             QStringLiteral("01 - Sky"));

    // The Schemes submenu has its own file and stays.
    QVERIFY(child<QMenu>(form, QStringLiteral("MnuSchemes"))->menuAction()->isVisible());
}

void tst_PresetMenus::fileShortenedSinceTheMenuWasBuilt()
{
    writeFile(colorsPath(), ThreeColors);
    start();
    child<QRadioButton>(form, QStringLiteral("OptText"))->setChecked(true);
    // The file is cut to the Sky record after the menu was built with three items, so the menu
    // still offers Moss at index 2.
    writeFile(colorsPath(), ThreeColors.first(26));

    // Moss's record is no longer in the file, so this trigger applies nothing.
    menuItems(child<QMenu>(form, QStringLiteral("mnuColors")), QStringLiteral("mnuColor"))[2]->trigger();

    // No colour from a record that is gone; the menu shows what the file holds now.
    QCOMPARE(tag(Element::Text), QStringLiteral("#000000"));
    QCOMPARE(visibleItems(child<QMenu>(form, QStringLiteral("mnuColors"))),
             (QStringList{QStringLiteral("01 - Sky"), QStringLiteral("-"), QStringLiteral("&Organi&ze")}));
    QVERIFY(child<QMenu>(form, QStringLiteral("mnuColors"))->menuAction()->isVisible());
}

void tst_PresetMenus::unreadableAtStartUpLeavesListOfColors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("missing");

    // Each row names a data file, its submenu, the object name of its items, the caption of the
    // first item and the start of the message shown when that item is chosen.
    QTest::newRow("colors") << QStringLiteral("colors.crs") << QStringLiteral("mnuColors") << QStringLiteral("mnuColor")
                            << QStringLiteral("List of Colors") << QStringLiteral("Colors(colors.crs) file is missing");
    QTest::newRow("schemes") << QStringLiteral("schemes.crs") << QStringLiteral("MnuSchemes")
                             << QStringLiteral("mnuScheme") << QStringLiteral("List of Schemes")
                             << QStringLiteral("Schemes(schemes.crs) file is missing");
}

// A file that cannot be read at start-up leaves the first item, which tells the user and hides the
// submenu when chosen from the shown submenu, as a user chooses it.
void tst_PresetMenus::unreadableAtStartUpLeavesListOfColors()
{
    QFETCH(QString, file);
    QFETCH(QString, submenu);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, missing);

    // A directory made in place of the file before start-up makes the first read fail.
    QVERIFY(QDir(dataDir->path()).mkdir(file));
    // The read error is told at once; it used to pass without a word.
    QString startMessage;
    // Queued before start(), because this message box opens while the window is being built.
    ModalAnswerer::answerMessage(startMessage);
    start();
    // The message names the file and contains its full path in the data directory.
    QVERIFY2(startMessage.startsWith(QStringLiteral("The menu of %1 could not be filled.\n").arg(file)) &&
                 startMessage.contains(QDir(dataDir->path()).filePath(file)),
             qPrintable(startMessage));
    auto *menu = child<QMenu>(form, submenu);
    QVERIFY(menu->menuAction()->isEnabled());
    // The submenu stays enabled, and its first visible item is the caption from the row.
    QCOMPARE(visibleItems(menu).first(), caption);

    QString message;
    ModalAnswerer::answerMessage(message);
    // The item is chosen by popping the menu up and pressing Return on it, as a user would.
    // QTRY_VERIFY2 then waits for the message, which may open after the key event.
    menu->popup(form->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    menu->setActiveAction(menuItems(menu, item)[0]);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY2(message.startsWith(missing), qPrintable(message));
    QVERIFY(!menu->menuAction()->isVisible());
}

void tst_PresetMenus::addToAFileThatCannotBeWritten()
{
    writeFile(schemesPath(), TwoSchemes);
    start();
    QVERIFY(QFile::remove(schemesPath()));
    // A directory now stands at schemes.crs, so the attempt to add a scheme cannot write the file.
    QVERIFY(QDir(dataDir->path()).mkdir(QStringLiteral("schemes.crs")));

    QString message;
    // A message pointer is passed so that the box following the accepted name is captured.
    answerPrompt(QStringLiteral("Mine"), nullptr, &message);
    child<QAction>(form, QStringLiteral("mnuSaveCurrentScheme"))->trigger();

    QVERIFY2(message.contains(QStringLiteral("not added")), qPrintable(message));
    QVERIFY2(message.contains(schemesPath()), qPrintable(message));
    // The program goes on; the submenu keeps what it showed.
    QVERIFY(child<QMenu>(form, QStringLiteral("MnuSchemes"))->menuAction()->isVisible());
    // The two schemes read at start-up are still listed; no third item is added.
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("MnuSchemes")), QStringLiteral("mnuScheme")).size(), 2);
}

void tst_PresetMenus::schemeGivesFiveColorsAndSelectsBackground()
{
    writeFile(schemesPath(), TwoSchemes);
    start();
    QVERIFY(child<QMenu>(form, QStringLiteral("MnuSchemes"))->menuAction()->isEnabled());
    // Here the Organize caption is "Organi&ze", unlike the "&Organi&ze" of the Colors submenu.
    QCOMPARE(visibleItems(child<QMenu>(form, QStringLiteral("MnuSchemes"))),
             (QStringList{QStringLiteral("01 - Dusk"), QStringLiteral("02 - Paper"), QStringLiteral("-"),
                          QStringLiteral("Organi&ze")}));
    // Hover is set first, so its value surviving the scheme shows that a scheme carries only five
    // colours.
    form->document().setElementColor(Element::Hover, QStringLiteral("00FF00"));

    menuItems(child<QMenu>(form, QStringLiteral("MnuSchemes")), QStringLiteral("mnuScheme"))[0]->trigger();

    QCOMPARE(tag(Element::Text), QStringLiteral("#F0F0F0"));
    QCOMPARE(tag(Element::Link), QStringLiteral("#80C0FF"));
    QCOMPARE(tag(Element::Vlink), QStringLiteral("#C080FF"));
    QCOMPARE(tag(Element::Alink), QStringLiteral("#FF8080"));
    QCOMPARE(tag(Element::BG), QStringLiteral("#202040"));
    QCOMPARE(tag(Element::Hover), QStringLiteral("#00FF00"));
    // Applying a scheme selects the background, so OptBG is checked and the hex field shows
    // 202040.
    QVERIFY(child<QRadioButton>(form, QStringLiteral("OptBG"))->isChecked());
    // The bar's value, 0x40, equals the last two hex digits of the background 202040.
    QCOMPARE(child<QScrollBar>(form, colorBarName(2))->value(), 0x40);
    QCOMPARE(child<QLineEdit>(form, QStringLiteral("HTMLTAG"))->text(), QStringLiteral("202040"));
    // The body tag lists bgcolor first, then text, link, vlink and alink.
    QCOMPARE(child<MultiLineTextBox>(form, QStringLiteral("TxtBodyTag"))->text(),
             QStringLiteral("<Body bgcolor=\"#202040\" text=\"#F0F0F0\" link=\"#80C0FF\" "
                            "vlink=\"#C080FF\" alink=\"#FF8080\">"));
}

void tst_PresetMenus::schemeAddedAndAppliedAgain()
{
    writeFile(schemesPath(), TwoSchemes);
    start();
    const QStringList mine = {QStringLiteral("0A0B0C"), QStringLiteral("123456"), QStringLiteral("ABCDEF"),
                              QStringLiteral("FEDCBA"), QStringLiteral("F1F2F3")};
    form->document().setElementColor(Element::Text, mine[0]);
    form->document().setElementColor(Element::Link, mine[1]);
    form->document().setElementColor(Element::Vlink, mine[2]);
    form->document().setElementColor(Element::Alink, mine[3]);
    form->document().setElementColor(Element::BG, mine[4]);
    // Link is selected, but saving a scheme stores all five colours whichever element is selected.
    child<QRadioButton>(form, QStringLiteral("OptLink"))->setChecked(true);

    QString prompt;
    answerPrompt(QStringLiteral("Mine"), &prompt);
    child<QAction>(form, QStringLiteral("mnuSaveCurrentScheme"))->trigger();
    QCOMPARE(prompt, QStringLiteral("Enter Scheme Name: "));
    // The background is first in the file.
    QCOMPARE(readFile(schemesPath()), TwoSchemes + "Mine" + QByteArray(36, ' ') + "F1F2F30A0B0C123456ABCDEFFEDCBA");
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("MnuSchemes")), QStringLiteral("mnuScheme")).size(), 3);
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("MnuSchemes")), QStringLiteral("mnuScheme"))[2]->text(),
             QStringLiteral("03 - Mine"));

    // Dusk is applied first, so re-applying Mine visibly changes every element back.
    menuItems(child<QMenu>(form, QStringLiteral("MnuSchemes")), QStringLiteral("mnuScheme"))[0]->trigger();
    QCOMPARE(tag(Element::Text), QStringLiteral("#F0F0F0"));
    menuItems(child<QMenu>(form, QStringLiteral("MnuSchemes")), QStringLiteral("mnuScheme"))[2]->trigger();
    const Element elements[] = {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::BG};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(tag(elements[i]), u'#' + mine[i]);
}

void tst_PresetMenus::schemeNameIsCutTo40()
{
    start();
    // With no schemes.crs the Schemes submenu starts disabled. Saving the first scheme enables it.
    QVERIFY(!child<QMenu>(form, QStringLiteral("MnuSchemes"))->menuAction()->isEnabled());
    const QString name = QStringLiteral("A scheme with a name of forty-five letters...");
    // Checks the test data itself, so that the cut to 40 characters really removes five of them.
    QCOMPARE(name.size(), 45);
    answerPrompt(name);
    child<QAction>(form, QStringLiteral("mnuSaveCurrentScheme"))->trigger();

    QVERIFY(child<QMenu>(form, QStringLiteral("MnuSchemes"))->menuAction()->isEnabled());
    // The file keeps the first 40 characters of the name, and the caption shows the same 40.
    QCOMPARE(readFile(schemesPath()).first(40), name.left(40).toLatin1());
    QCOMPARE(visibleItems(child<QMenu>(form, QStringLiteral("MnuSchemes"))).first(),
             QStringLiteral("01 - ") + name.left(40));
}

void tst_PresetMenus::longListIsCompleteWhenShown()
{
    // GIVEN 12345 colours, the last one unlike the others
    QByteArray colors;
    // Records 1 to 12344 are grey, and the 12345th, Last, has its own colour, so it can be told
    // apart when applied.
    for (int i = 1; i < 12345; ++i)
        colors += colorRecord(QStringLiteral("Grey %1").arg(i), QStringLiteral("808080"));
    colors += colorRecord(QStringLiteral("Last"), QStringLiteral("123456"));
    writeFile(colorsPath(), colors);
    start();
    child<QRadioButton>(form, QStringLiteral("OptText"))->setChecked(true);

    // THEN the submenu lists the first 100 in file order, then submenus of 10000 (more than a
    // hundred submenus of 100 would not fit)
    auto *submenu = child<QMenu>(form, QStringLiteral("mnuColors"));
    const QList<QAction *> items = menuItems(submenu, QStringLiteral("mnuColor"));
    QCOMPARE(items.size(), 100);
    QCOMPARE(items[0]->text(), QStringLiteral("01 - Grey 1"));
    // Numbers keep two digits in captions, so the 100th item reads "00".
    QCOMPARE(items[99]->text(), QStringLiteral("00 - Grey 100"));
    // Past the first 100, "101 to 10100" groups the next 10000 entries and "10101 to 12345" the
    // remaining 2245.
    QCOMPARE(visibleItems(submenu).mid(100), QStringList({"101 to 10100", "10101 to 12345", "-", "&Organi&ze"}));

    // AND each, when it first shows, holds its entries or submenus of 100; the last entry applies
    // its own colour
    const auto shown = [](QAction *item) {
        QMenu *menu = item->menu();
        emit menu->aboutToShow();
        return menu;
    };
    QMenu *last = shown(submenu->actions()[101]);
    // 2245 entries in groups of 100 give 22 full groups plus one of 45, so 23 submenus.
    QCOMPARE(last->actions().size(), 23);
    QCOMPARE(last->actions()[0]->text(), QStringLiteral("10101 to 10200"));
    QCOMPARE(last->actions()[22]->text(), QStringLiteral("12301 to 12345"));
    QMenu *lastHundred = shown(last->actions()[22]);
    // 12301 to 12345 are 45 entries, numbered 01 to 45 within their group.
    QCOMPARE(lastHundred->actions().size(), 45);
    QCOMPARE(lastHundred->actions()[0]->text(), QStringLiteral("01 - Grey 12301"));
    QCOMPARE(lastHundred->actions().last()->text(), QStringLiteral("45 - Last"));
    lastHundred->actions().last()->trigger();
    QCOMPARE(tag(Element::Text), QStringLiteral("#123456"));
    // The item got its swatch when its submenu was filled, and the swatch shows the record's own
    // colour.
    QCOMPARE(swatchAt(lastHundred->actions().last(), {12, 8}), QColor(0x12, 0x34, 0x56));
    QCOMPARE(shown(last->actions()[22])->actions().size(), 45); // shown again: built once

    // AND a shorter file rebuilds it whole again
    writeFile(colorsPath(), ThreeColors);
    reloadColorsMenu(*form);
    emit submenu->aboutToShow();
    QCOMPARE(visibleItems(submenu), QStringList({"01 - Sky", "02 - Rose", "03 - Moss", "-", "&Organi&ze"}));
    QCOMPARE(swatchAt(menuItems(submenu, QStringLiteral("mnuColor"))[0], {12, 8}), QColor(0x87, 0xCE, 0xEB));
}

// A colour's item shows the colour; a scheme's shows its text and link colours as bars on its
// background. They are drawn when the submenu first shows, and follow a changed file.
void tst_PresetMenus::itemsShowSwatchesOfTheirColours()
{
    writeFile(colorsPath(), ThreeColors);
    writeFile(schemesPath(), TwoSchemes);
    start();
    auto *colors = child<QMenu>(form, QStringLiteral("mnuColors"));
    auto *schemes = child<QMenu>(form, QStringLiteral("MnuSchemes"));
    // Before the submenu first shows, its items have no icon, so the sample is invalid.
    QVERIFY(!swatchAt(menuItems(colors, QStringLiteral("mnuColor"))[0], {12, 8}).isValid());
    emit colors->aboutToShow();
    emit schemes->aboutToShow();

    const QList<QAction *> colorItems = menuItems(colors, QStringLiteral("mnuColor"));
    QCOMPARE(swatchAt(colorItems[0], {12, 8}), QColor(0x87, 0xCE, 0xEB));
    QCOMPARE(swatchAt(colorItems[1], {12, 8}), QColor(0xFF, 0x00, 0x7F));
    QCOMPARE(swatchAt(colorItems[2], {12, 8}), QColor(0x8A, 0x9A, 0x5B));
    const QAction *dusk = menuItems(schemes, QStringLiteral("mnuScheme"))[0];
    // The 24 by 16 swatch is sampled at a corner for the background and at heights 5 and 10 in the
    // middle for the text and link bars.
    QCOMPARE(swatchAt(dusk, {2, 2}), QColor(0x20, 0x20, 0x40));   // background
    QCOMPARE(swatchAt(dusk, {12, 5}), QColor(0xF0, 0xF0, 0xF0));  // text
    QCOMPARE(swatchAt(dusk, {12, 10}), QColor(0x80, 0xC0, 0xFF)); // link

    // The new file holds only Moss, so after the reload the first item shows Moss's colour instead
    // of Sky's.
    writeFile(colorsPath(), colorRecord(QStringLiteral("Moss"), QStringLiteral("8A9A5B")));
    reloadColorsMenu(*form);
    emit colors->aboutToShow();
    QCOMPARE(swatchAt(menuItems(colors, QStringLiteral("mnuColor"))[0], {12, 8}), QColor(0x8A, 0x9A, 0x5B));
}

void tst_PresetMenus::oversizedFileIsToldAndLeftAlone()
{
    // GIVEN a colors.crs larger than the program reads
    const QByteArray colors = ThreeColors.repeated(15000);
    writeFile(colorsPath(), colors);
    QString message;
    ModalAnswerer::answerMessage(message);
    // WHEN the program starts, THEN the user is told, the menu keeps only its first item
    start();
    QVERIFY2(message.startsWith(QStringLiteral("The menu of colors.crs could not be filled.\n")) &&
                 message.contains(QStringLiteral("1170000 bytes")),
             qPrintable(message));
    // Only the first item is left; no colour records were read.
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("mnuColors")), QStringLiteral("mnuColor")).size(), 1);

    // AND adding a colour is refused, the file untouched
    message.clear();
    answerPrompt(QStringLiteral("Mine"), nullptr, &message);
    child<QAction>(form, QStringLiteral("mnuSaveColor"))->trigger();
    // QTRY_VERIFY waits, because the refusal arrives through the queued message answer.
    QTRY_VERIFY(message.startsWith(QStringLiteral("The colour was not added to the list.")));
    QFile file(colorsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read back whole and compared, so any change to the file would fail the test.
    QCOMPARE(file.readAll(), colors);
}

// QTEST_MAIN supplies main() and runs each slot between init() and cleanup(). The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_PresetMenus)
#include "tst_presetmenus.moc"
