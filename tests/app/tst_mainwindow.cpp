/*
 * Drives the main window end to end through its own controls, then reads back the page scheme, the
 * body tag and widget colours through the probe helpers. initTestCase prepares one data directory
 * with start files, and init builds a fresh, active window over it before every test; cleanup
 * destroys it, so no scheme or focus state passes from one test to the next. The three colour bars
 * write into the element chosen by the option buttons, and the decimal and hex fields write into
 * the bars. Most tests therefore follow one edit from a field or bar through to the scheme, the
 * labels and the tag. Each _data function fills columns that its test of the same name reads with
 * QFETCH, one row at a time.
 */
#include "app/mainwindow.h"
#include "app/startactions.h"
#include "app/stylesheetcommands.h"
#include "document/authorstylesheet.h"
#include "platform/previewlabel.h"

#include "core/datafiles.h"
#include "platform/textbox.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/userinput.h"

#include <QCommandLineParser>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

// The colour editor and the page scheme, driven through the main window's own controls.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithTheDefaultScheme();
    void menuBarCaptionsAndShortcuts();
    void decimalFieldTyping_data();
    void decimalFieldTyping();
    void decimalFieldText_data();
    void decimalFieldText();
    void negativeBlueEmptiesItsField();
    void hexadecimalFieldTypingAndEnter();
    void scrollBarRefreshesTheSelectedElement();
    void unchangedScrollBarRunsNoRefresh();
    void selectingAnElementLoadsItsColour();
    void hoverColourStaysOutOfTheBodyTag();
    void theBodyTagSettles();
    void lblHoverClickSelectsHover();
    void setElementColor();
    void modifierFlags();
    void menuShortcutWinsOverTextField();
    void startActionsFromTheCommandLine_data();
    void startActionsFromTheCommandLine();
    void controlsWithoutACaptionHaveATip_data();
    void controlsWithoutACaptionHaveATip();

private:
    // Owned here; init replaces it with a new window for each test and cleanup destroys it.
    std::unique_ptr<MainWindow> form;
    // Lives as long as the test object, so every window of the run reads the same prepared files.
    QTemporaryDir dataDir;

    // Reads the current value of the colour bar that colorBarName gives for index.
    int bar(int index) const { return child<QScrollBar>(form, colorBarName(index))->value(); }
    QString bodyTag() const { return ::bodyTag(form.get()); }
    // Sets red, green and blue in that order; each setValue that moves a bar refreshes the
    // selected element on its own, so the element passes through mixed colours before it reaches
    // the final one.
    void setColour(int red, int green, int blue)
    {
        child<QScrollBar>(form, "hsbRGB(0)")->setValue(red);
        child<QScrollBar>(form, "hsbRGB(1)")->setValue(green);
        child<QScrollBar>(form, "hsbRGB(2)")->setValue(blue);
    }
};

// Runs once before any test, because init needs the data directory to be set and filled before the
// first window reads testDataDirectory().
void tst_MainWindow::initTestCase()
{
    QVERIFY(dataDir.isValid());
    setDataDirectory(dataDir.path());
    // If the start files cannot be written, the whole case fails here rather than in each test.
    QVERIFY(writeStartFiles(dataDir.path()));
}

void tst_MainWindow::init()
{
    // A new window for each test; waiting until it is active matters because Tab focus moves and
    // menu shortcuts act only on an active window.
    form = std::make_unique<MainWindow>(testDataDirectory());
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void tst_MainWindow::cleanup()
{
    // Destroying the window here lets the next init start again from the default scheme.
    form.reset();
}

void tst_MainWindow::startsWithTheDefaultScheme()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Chromaset V2.1.684 -- By (Tovan Maretto)"));
    // Width in twips, and a height equal to the advanced layout's height.
    QCOMPARE(twipsGeometry(*form).width(), 5925);
    QCOMPARE(twipsGeometry(*form).height(), layoutHeights(*form).advanced);
    QVERIFY(child<QAction>(form, "MnuFullSize")->isChecked());
    QVERIFY(!child<QAction>(form, "MnuDefaultSize")->isChecked());

    // The background is selected with its colour on the editor.
    QVERIFY(child<QRadioButton>(form, "OptBG")->isChecked());
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("FFFFFF"));
    QCOMPARE(child<QLineEdit>(form, "txtRed")->text(), QStringLiteral("255"));
    // All five body attributes appear; the hover colour is kept in the scheme only and never
    // enters this tag.
    QCOMPARE(bodyTag(), QStringLiteral("<Body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" "
                                       "vlink=\"#800080\" alink=\"#FF0000\">"));
    QCOMPARE(pageScheme(*form).hover.tag, QStringLiteral("#FF0000"));
    QCOMPARE(foreColor(child<QWidget>(form, "LblVlink")), 0x800080);
    // foreColor and backColor read colours in blue-green-red order: the hover tag #FF0000 reads as
    // 0x0000FF here, while #800080 looks the same either way.
    QCOMPARE(foreColor(child<QWidget>(form, "lblHover")), 0x0000FF);
    QCOMPARE(backColor(child<QWidget>(form, "PicBG")), 0xFFFFFF);
}

void tst_MainWindow::menuBarCaptionsAndShortcuts()
{
    QStringList menus;
    // Captions of the top-level menus, in menu bar order.
    for (QAction *menu : form->menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus, QStringList({QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Options"),
                                 QStringLiteral("&Presettings"), QStringLiteral("&Help")}));

    // Each row gives an action, its caption with & before the mnemonic letter, and its shortcut;
    // an empty QKeySequence asserts that the item has no shortcut.
    const struct
    {
        QAction *item;
        const char *caption;
        QKeySequence shortcut;
    } items[] = {
        {child<QAction>(form, "MnuExit"), "E&xit", QKeySequence(QStringLiteral("Ctrl+Q"))},
        {child<QAction>(form, "mnuOpenStyleSheet"), "&Open Stylesheet...", QKeySequence(QStringLiteral("Ctrl+O"))},
        {child<QMenu>(form, "mnuRecentStyleSheets")->menuAction(), "Recent S&tylesheets", QKeySequence()},
        {child<QAction>(form, "mnuSaveStyleSheet"), "Sa&ve Stylesheet", QKeySequence(QStringLiteral("Ctrl+S"))},
        {child<QAction>(form, "mnuSaveStyleSheetAs"), "Save Stylesheet &As...",
         QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
        {child<QAction>(form, "mnuReloadStyleSheet"), "Re&load Stylesheet", QKeySequence()},
        {child<QAction>(form, "mnuCloseStyleSheet"), "Close Styles&heet", QKeySequence()},
        {child<QAction>(form, "mnuDarkScheme"), "Dar&k Scheme", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)},
        {child<QAction>(form, "mnuPickFromScreen"), "Pick Color from Scree&n", QKeySequence(QStringLiteral("F3"))},
        {child<QAction>(form, "MnuCopy"), "&Copy Color Code to Clipboard", QKeySequence(QStringLiteral("Ctrl+C"))},
        {child<QAction>(form, "MnuCopyBodyTag"), "Copy &Body tag to Clipboard", QKeySequence(QStringLiteral("Ctrl+B"))},
        {child<QAction>(form, "mnuMakeSafeColor"), "&Make Color a Safe Color", QKeySequence(QStringLiteral("Ctrl+M"))},
        {child<QAction>(form, "mnuCopyStyleForPage"), "Copy &Style for Page",
         QKeySequence(QStringLiteral("Ctrl+Shift+C"))},
        {child<QAction>(form, "mnuPasteScheme"), "&Paste Scheme", QKeySequence(QStringLiteral("Ctrl+Shift+V"))},
        {child<QAction>(form, "mnuUndo"), "&Undo", QKeySequence(QStringLiteral("Ctrl+Z"))},
        {child<QAction>(form, "mnuRedo"), "&Redo", QKeySequence(QStringLiteral("Ctrl+Shift+Z"))},
        {child<QAction>(form, "mnuHistory"), "&History", QKeySequence()},
        {child<QAction>(form, "mnuSettings"), "&Preferences", QKeySequence(QStringLiteral("F4"))},
        {child<QAction>(form, "MnuReset"), "&Reset", QKeySequence(QStringLiteral("F2"))},
        {child<QAction>(form, "MnuAlwaysOnTop"), "Always on &top", QKeySequence(QStringLiteral("F5"))},
        {child<QAction>(form, "mnuContrast"), "Check C&ontrast", QKeySequence(QStringLiteral("F6"))},
        {child<QMenu>(form, "mnuVision")->menuAction(), "Simulate Colour V&ision", QKeySequence()},
        {child<QAction>(form, "mnuVisionNormal"), "&Normal Vision", QKeySequence()},
        {child<QAction>(form, "mnuVisionProtanopia"), "&Protanopia", QKeySequence()},
        {child<QAction>(form, "mnuVisionDeuteranopia"), "&Deuteranopia", QKeySequence()},
        {child<QAction>(form, "mnuVisionTritanopia"), "&Tritanopia", QKeySequence()},
        {child<QAction>(form, "mnuVisionAchromatopsia"), "&Achromatopsia", QKeySequence()},
        {child<QAction>(form, "mnuHelpReleaseNotes"), "&Release Notes && Version History", QKeySequence()},
        {child<QAction>(form, "mnuSaveCurrentScheme"), "A&dd Current Scheme to List", QKeySequence()},
    };
    for (const auto &expected : items) {
        // A doubled && in a caption stands for one literal ampersand in the menu.
        QCOMPARE(expected.item->text(), QLatin1String(expected.caption));
        QCOMPARE(expected.item->shortcut(), expected.shortcut);
    }
    // The style sheet's items and a line come first, then the program's own.
    QCOMPARE(child<QMenu>(form, "mnuFile")->actions().size(), 18);
    // The style sheet's items and the line take indices 0 to 8, so index 9 holds the first of the
    // program's own items.
    QCOMPARE(child<QMenu>(form, "mnuFile")->actions().value(9), child<QAction>(form, "MnuSaveDefaultSetting"));
    QVERIFY(!child<QAction>(form, "mnuSaveStyleSheet")->isEnabled()); // no style sheet is open
    // The dark scheme command is also disabled when the window opens.
    QVERIFY(!child<QAction>(form, "mnuDarkScheme")->isEnabled());
    // Right below the colour from a picture.
    const QList<QAction *> file = child<QMenu>(form, "mnuFile")->actions();
    QCOMPARE(file.indexOf(child<QAction>(form, "mnuPickFromScreen")),
             file.indexOf(child<QAction>(form, "MnuGetColorPicture")) + 1);
    // Undo, Redo, History and a line come first.
    QCOMPARE(child<QMenu>(form, "MnuEdit")->actions().size(), 11);
    // Undo, Redo, History and the line take indices 0 to 3, so the copy command comes fifth.
    QCOMPARE(child<QMenu>(form, "MnuEdit")->actions().value(4), child<QAction>(form, "MnuCopy"));
    QCOMPARE(child<QMenu>(form, "mnuOptions")->actions().size(), 15);
    // Hover Style, Check Contrast, the simulations and Generate Scale come right below View Style Tag.
    const QList<QAction *> options = child<QMenu>(form, "mnuOptions")->actions();
    // value() returns a null pointer past the end of the list, so a missing entry fails the
    // comparison instead of reading out of range.
    const qsizetype styleTag = options.indexOf(child<QAction>(form, "mnuStyleTag"));
    QCOMPARE(options.value(styleTag + 1), child<QAction>(form, "mnuHoverStyle"));
    QCOMPARE(options.value(styleTag + 2), child<QAction>(form, "mnuContrast"));
    QCOMPARE(options.value(styleTag + 3), child<QMenu>(form, "mnuVision")->menuAction());
    QCOMPARE(options.value(styleTag + 4), child<QAction>(form, "mnuGenerateScale"));
    QCOMPARE(child<QAction>(form, "mnuHoverStyle")->text(), QStringLiteral("&Hover Style..."));
    QCOMPARE(child<QAction>(form, "mnuGenerateScale")->text(), QStringLiteral("&Generate Scale..."));
    // Five simulations, with normal vision checked when the window opens.
    QCOMPARE(child<QMenu>(form, "mnuVision")->actions().size(), 5);
    QVERIFY(child<QAction>(form, "mnuVisionNormal")->isChecked());
    QCOMPARE(child<QMenu>(form, "mnuHelp")->actions().size(), 5);
    QVERIFY(child<QAction>(form, "MnuExit")->isEnabled());
}

void tst_MainWindow::decimalFieldTyping_data()
{
    // The green bar's value before Tab moves focus into the field.
    QTest::addColumn<int>("start");
    // Keys typed after Tab, while the whole text is still selected.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    // The field is focused by Tab, which selects its whole text.
    QTest::newRow("digit overwrites the first character") << 128 << QStringLiteral("2") << QStringLiteral("228") << 228;
    // Three digits overwrite all three places one after the other.
    QTest::newRow("three digits overwrite all") << 255 << QStringLiteral("128") << QStringLiteral("128") << 128;
    // Overwriting the first digit of 255 gives 355, above the bar's maximum, so the field and the
    // bar both read 255.
    QTest::newRow("above 255 clamps") << 255 << QStringLiteral("3") << QStringLiteral("255") << 255;
    // The first three keys fill the field as 155, and the fourth finds no place after the end and
    // is dropped.
    QTest::newRow("no room after the end") << 255 << QStringLiteral("1555") << QStringLiteral("155") << 155;
    QTest::newRow("letter replaces the selection and reads 0")
        << 128 << QStringLiteral("a") << QStringLiteral("0") << 0;
}

void tst_MainWindow::decimalFieldTyping()
{
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, value);

    child<QScrollBar>(form, "hsbRGB(1)")->setValue(start);
    // Focus goes to the bar first, so a single Tab reaches txtGreen; the tab order must lead from
    // hsbRGB(1) to txtGreen.
    child<QScrollBar>(form, "hsbRGB(1)")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(child<QScrollBar>(form, "hsbRGB(1)"), Qt::Key_Tab);
    QVERIFY(child<QLineEdit>(form, "txtGreen")->hasFocus());
    // Tab selects the field's whole text, which is the bar's start value.
    QCOMPARE(child<QLineEdit>(form, "txtGreen")->selectedText(), QString::number(start));

    QTest::keyClicks(child<QLineEdit>(form, "txtGreen"), keys);
    QCOMPARE(child<QLineEdit>(form, "txtGreen")->text(), text);
    QCOMPARE(bar(1), value);
    // The background is selected when the window opens, so the green bar writes into the
    // background's green component.
    QCOMPARE(pageScheme(*form).bg.color.green, value);
}

void tst_MainWindow::decimalFieldText_data()
{
    // Text set by program, without any key events.
    QTest::addColumn<QString>("text");
    // What the field holds after the bar's refresh has written the normalised number back.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << QStringLiteral("77") << QStringLiteral("77") << 77;
    QTest::newRow("above 255") << QStringLiteral("300") << QStringLiteral("255") << 255;
    QTest::newRow("below 0") << QStringLiteral("-5") << QStringLiteral("0") << 0;
    // Digits before the first letter are kept; the letters are dropped.
    QTest::newRow("trailing letters") << QStringLiteral("12a") << QStringLiteral("12") << 12;
    QTest::newRow("leading letter") << QStringLiteral("a12") << QStringLiteral("0") << 0;
    QTest::newRow("empty") << QString() << QStringLiteral("0") << 0;
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("half rounds to even, down") << QStringLiteral("2.5") << QStringLiteral("2") << 2;
    QTest::newRow("half rounds to even, up") << QStringLiteral("3.5") << QStringLiteral("4") << 4;
    // 255.5 rounds to the even 256, which the bar's maximum then clamps to 255.
    QTest::newRow("fraction above 255") << QStringLiteral("255.5") << QStringLiteral("255") << 255;
}

void tst_MainWindow::decimalFieldText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, value);

    // Every row's value differs from 100, so each setText moves the bar and a refresh rewrites the
    // field.
    child<QScrollBar>(form, "hsbRGB(0)")->setValue(100);
    child<QLineEdit>(form, "txtRed")->setText(text);
    QCOMPARE(bar(0), value);
    QCOMPARE(child<QLineEdit>(form, "txtRed")->text(), shown);
}

void tst_MainWindow::negativeBlueEmptiesItsField()
{
    // The background starts white, so blue moves from 255 to 0 and the refresh writes "0" back
    // into the field.
    child<QLineEdit>(form, "txtBlue")->setText(QStringLiteral("-5"));
    QCOMPARE(bar(2), 0);
    QCOMPARE(child<QLineEdit>(form, "txtBlue")->text(), QStringLiteral("0"));

    // The bar is at 0 already: no refresh runs to write it back, and the field stays empty.
    child<QLineEdit>(form, "txtBlue")->setText(QStringLiteral("-7"));
    QCOMPARE(bar(2), 0);
    QCOMPARE(child<QLineEdit>(form, "txtBlue")->text(), QString());
}

void tst_MainWindow::hexadecimalFieldTypingAndEnter()
{
    // Selecting the link element loads its colour, 0000FF, into the hex field.
    QTest::mouseClick(child<QRadioButton>(form, "OptLink"), Qt::LeftButton);
    QVERIFY(child<QRadioButton>(form, "OptLink")->isChecked());
    QTest::mouseClick(child<QLineEdit>(form, "HTMLTAG"), Qt::LeftButton);
    // A click into the hex field selects its whole text.
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->selectedText(), QStringLiteral("0000FF"));

    // The first f replaces the selection, g and # are not hex digits and are rejected, and the
    // last f is appended; the field shows letters in upper case.
    QTest::keyClicks(child<QLineEdit>(form, "HTMLTAG"), QStringLiteral("fg#f"));
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("FF"));
    QCOMPARE(pageScheme(*form).link.tag, QStringLiteral("#0000FF")); // typing alone changes nothing

    QTest::keyClick(child<QLineEdit>(form, "HTMLTAG"), Qt::Key_Return);
    // Enter pads the short entry with zeros on the right, so FF becomes FF0000, and then selects
    // the whole text again.
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("FF0000"));
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->selectedText(), QStringLiteral("FF0000"));
    QCOMPARE(QList<int>({bar(0), bar(1), bar(2)}), QList<int>({255, 0, 0}));
    QCOMPARE(child<QLineEdit>(form, "txtRed")->text() + u',' + child<QLineEdit>(form, "txtGreen")->text() + u',' +
                 child<QLineEdit>(form, "txtBlue")->text(),
             QStringLiteral("255,0,0"));
    QCOMPARE(pageScheme(*form).link.tag, QStringLiteral("#FF0000"));
    // In blue-green-red order 0x0000FF is the new link colour, #FF0000.
    QCOMPARE(foreColor(child<QWidget>(form, "LblLink")), 0x0000FF);
    QVERIFY(bodyTag().contains(QStringLiteral(" link=\"#FF0000\"")));
}

void tst_MainWindow::scrollBarRefreshesTheSelectedElement()
{
    child<QRadioButton>(form, "OptLink")->setChecked(true);
    setColour(0, 0, 0);
    // The key moves the green bar from 0 to 1 before setValue takes it to 128.
    QTest::keyClick(child<QScrollBar>(form, "hsbRGB(1)"), Qt::Key_Right); // keyboard moves the bar by one step
    child<QScrollBar>(form, "hsbRGB(1)")->setValue(128);

    // Green 128 is 0x80 in hex, hence #008000.
    QCOMPARE(pageScheme(*form).link.tag, QStringLiteral("#008000"));
    QCOMPARE((QList<int>{pageScheme(*form).link.color.red, pageScheme(*form).link.color.green,
                         pageScheme(*form).link.color.blue}),
             (QList<int>{0, 128, 0}));
    QCOMPARE(foreColor(child<QWidget>(form, "LblLink")), 0x008000);
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("008000"));
    // Each of the three labels shows two hex digits of the selected colour.
    QCOMPARE(child<QLabel>(form, "Red")->text() + child<QLabel>(form, "Green")->text() +
                 child<QLabel>(form, "Blue")->text(),
             QStringLiteral("008000"));
    QCOMPARE(child<QLineEdit>(form, "txtGreen")->text(), QStringLiteral("128"));
    QCOMPARE(bodyTag(), QStringLiteral("<Body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#008000\" "
                                       "vlink=\"#800080\" alink=\"#FF0000\">"));
    // Moving a bar changes only the selected element; the background keeps its colour.
    QCOMPARE(pageScheme(*form).bg.tag, QStringLiteral("#FFFFFF"));

    // The field shows the new tag once it is painted.
    child<QPlainTextEdit>(form, "TxtBodyTag")->viewport()->repaint();
    QCOMPARE(child<QPlainTextEdit>(form, "TxtBodyTag")->toPlainText(), bodyTag());
}

void tst_MainWindow::unchangedScrollBarRunsNoRefresh()
{
    // A refresh would write the selected element's digits back into the field.
    child<QLineEdit>(form, "HTMLTAG")->setText(QStringLiteral("ABC"));
    // The bar is set to the value it already has; no change happens, so no refresh overwrites the
    // marker text.
    child<QScrollBar>(form, "hsbRGB(0)")->setValue(bar(0));
    // Typing the bar's own value into the decimal field leaves the bar where it was, so again no
    // refresh runs.
    child<QLineEdit>(form, "txtRed")->setText(QString::number(bar(0)));
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("ABC"));

    // The white background's red is 255; one step down gives 254, which is FE, and the refresh
    // replaces the marker.
    child<QScrollBar>(form, "hsbRGB(0)")->setValue(bar(0) - 1);
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("FEFFFF"));
}

void tst_MainWindow::selectingAnElementLoadsItsColour()
{
    // GIVEN a background of 10, 20, 30 and a text colour differing in all three components
    setColour(10, 20, 30);
    const ElementColor text = pageScheme(*form).text;

    // WHEN the text element is selected by its option button
    QTest::mouseClick(child<QRadioButton>(form, "OptText"), Qt::LeftButton);

    // THEN its own colour is on the editor and stays its colour; the background keeps its own
    QCOMPARE((QList<int>{bar(0), bar(1), bar(2)}), (QList<int>{text.color.red, text.color.green, text.color.blue}));
    QCOMPARE(pageScheme(*form).text.tag, text.tag);
    QCOMPARE(heldColor(*form), (std::array<int, 3>{0, 0, 0}));
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("000000"));
    // The background's 10, 20, 30 are 0A, 14, 1E in hex.
    QCOMPARE(pageScheme(*form).bg.tag, QStringLiteral("#0A141E"));
    // The same colour in blue-green-red order.
    QCOMPARE(backColor(child<QWidget>(form, "PicBG")), 0x1E140A);
    QVERIFY(!child<QRadioButton>(form, "OptBG")->isChecked());
}

void tst_MainWindow::hoverColourStaysOutOfTheBodyTag()
{
    const QString before = bodyTag();
    child<QRadioButton>(form, "optHover")->setChecked(true);
    setColour(1, 2, 3);
    QCOMPARE(pageScheme(*form).hover.tag, QStringLiteral("#010203"));
    // #010203 in blue-green-red order.
    QCOMPARE(foreColor(child<QWidget>(form, "lblHover")), 0x030201);
    QCOMPARE(bodyTag(), before);
}

namespace {

// Counts a widget's shows and hides.
class Toggles : public QObject
{
public:
    // Shows and hides seen since the last reset.
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds one for a Show or a Hide event and zero for any other event.
        count += event->type() == QEvent::Show || event->type() == QEvent::Hide;
        // Returning false lets every event reach the scroll bar unchanged.
        return false;
    }
};

} // namespace

// A body tag whose last word wraps only when a scroll bar takes its room made the scroll bar show
// and hide itself without end, a core busy and the window deaf.
void tst_MainWindow::theBodyTagSettles()
{
    auto *box = child<QPlainTextEdit>(form, QStringLiteral("TxtBodyTag"));
    Toggles toggles;
    // Both bars are watched, since either one can take room from the text.
    box->verticalScrollBar()->installEventFilter(&toggles);
    box->horizontalScrollBar()->installEventFilter(&toggles);
    // The tag of the page where it was found: a dark page whose link becomes #7CC4FF.
    for (auto [option, hex] : {std::pair{"OptBG", "202B38"}, std::pair{"OptText", "DBDBDB"},
                               std::pair{"OptVlink", "41ADFF"}, std::pair{"OptALink", "41ADFF"},
                               std::pair{"OptLink", "7CC4FF"}}) {
        ::setElementColor(form.get(), QLatin1String(option), QLatin1String(hex));
        // Zeroed after each colour change, so only toggles that happen during the wait below are
        // counted.
        toggles.count = 0;
        // Gives the event loop 100 ms; a bar that keeps showing and hiding itself passes two
        // toggles well within that time.
        QTest::qWait(100);
        // One show and one hide are allowed as the tag's layout settles; the hex value names the
        // failing step.
        QVERIFY2(toggles.count <= 2, hex);
    }
}

void tst_MainWindow::lblHoverClickSelectsHover()
{
    // A click on the hover label selects the hover option and loads the hover colour, #FF0000,
    // into the hex field.
    QTest::mouseClick(child<QWidget>(form, "lblHover"), Qt::LeftButton);
    QVERIFY(child<QRadioButton>(form, "optHover")->isChecked());
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("FF0000"));
}

void tst_MainWindow::setElementColor()
{
    ::setElementColor(form.get(), "OptVlink", QStringLiteral("00ff00"));
    QVERIFY(child<QRadioButton>(form, "OptVlink")->isChecked());
    QCOMPARE(pageScheme(*form).vlink.tag, QStringLiteral("#00FF00"));
    QVERIFY(bodyTag().contains(QStringLiteral("vlink=\"#00FF00\"")));
    // Only the chosen element changes; the background stays white.
    QCOMPARE(pageScheme(*form).bg.tag, QStringLiteral("#FFFFFF"));
}

void tst_MainWindow::modifierFlags()
{
    QTest::keyPress(child<QLineEdit>(form, "txtRed"), Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(heldKeys(*form).shift);
    QVERIFY(!heldKeys(*form).ctrl);
    // The flags follow each event's modifiers rather than adding up: shift was held before, but
    // this event carries only Ctrl and Alt, so shift clears.
    QTest::keyPress(child<QLineEdit>(form, "txtRed"), Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(heldKeys(*form).ctrl && heldKeys(*form).alt && !heldKeys(*form).shift);

    // Any key release clears all three.
    QTest::keyRelease(child<QLineEdit>(form, "txtRed"), Qt::Key_Alt, Qt::ControlModifier);
    QVERIFY(!heldKeys(*form).shift && !heldKeys(*form).ctrl && !heldKeys(*form).alt);
}

void tst_MainWindow::menuShortcutWinsOverTextField()
{
    // A text field copies its selection on Ctrl+C unless a menu command claims the keys.
    int copies = 0;
    // Enabled here so the first key press has an active command to claim it.
    child<QAction>(form, "MnuCopy")->setEnabled(true);
    connect(child<QAction>(form, "MnuCopy"), &QAction::triggered, this, [&copies] { ++copies; });
    // Shortcuts only fire in the active window.
    form->activateWindow();
    child<QLineEdit>(form, "HTMLTAG")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(child<QLineEdit>(form, "HTMLTAG"), Qt::Key_C, Qt::ControlModifier);
    // The shortcut went to the menu command, not to the field's own copy.
    QCOMPARE(copies, 1);

    // A disabled command leaves the keys to the field.
    child<QAction>(form, "MnuCopy")->setEnabled(false);
    QTest::keyClick(child<QLineEdit>(form, "HTMLTAG"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies, 1);
}

// Builds a main function with a QApplication that runs every private slot; the macro needs only
// the class declaration, so it may stand between the definitions.
QTEST_MAIN(tst_MainWindow)
void tst_MainWindow::startActionsFromTheCommandLine_data()
{
    // Program arguments after its name; the placeholder "page.css" is replaced by a real path in
    // the test.
    QTest::addColumn<QStringList>("arguments");
    // Whether the contrast window ends up visible.
    QTest::addColumn<bool>("contrastShown");
    QTest::addColumn<bool>("sheetOpened"); // through the open dialog, or as the file named

    QTest::newRow("nothing") << QStringList() << false << false;
    QTest::newRow("--contrast") << QStringList{"--contrast"} << true << false;
    QTest::newRow("--open-stylesheet") << QStringList{"--open-stylesheet"} << false << true;
    QTest::newRow("a file") << QStringList{"page.css"} << false << true;
    // With a file named, the sheet is opened directly and no open dialog appears.
    QTest::newRow("both and a file: no dialog")
        << QStringList{"--contrast", "--open-stylesheet", "page.css"} << true << true;
}

// The desktop entry's actions start the program with these options.
void tst_MainWindow::startActionsFromTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, contrastShown);
    QFETCH(bool, sheetOpened);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A real sheet whose background, #123456, shows whether it was loaded.
    const QString sheet = folder.filePath(QStringLiteral("page.css"));
    QFile file(sheet);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("body { background: #123456; color: #fff }\n");
    file.close();
    // Replaces the placeholder with the path of the sheet just written.
    for (QString &argument : arguments) {
        if (argument == QLatin1String("page.css"))
            argument = sheet;
    }

    QCommandLineParser parser;
    // The parser gets the same start options the program itself registers.
    addStartOptions(parser);
    // parse treats the first entry as the program's name, so one is put in front.
    QVERIFY(parser.parse(QStringList{QStringLiteral("chromaset")} + arguments));
    const StartActions actions = readStartActions(parser);
    // When the actions will show the open dialog, ModalAnswerer is set up first to answer it with
    // the sheet's path.
    if (actions.chooseStyleSheet)
        ModalAnswerer::answerOpen(sheet);
    runStartActions(*form, actions);
    QTest::qWait(20); // the actions wait for the event loop
    // QTRY_COMPARE keeps polling until the comparison holds or it times out; the background equals
    // 0x123456 only after the sheet has loaded.
    QTRY_COMPARE(form->document().scheme().bg.color == Rgb::fromHex(0x123456), sheetOpened);
    // A null pointer when no window of that name exists, which counts as not shown.
    QWidget *contrast = topLevel(QStringLiteral("frmContrast"));
    QCOMPARE(contrast && contrast->isVisible(), contrastShown);
    // Closes the sheet so no open sheet is left when cleanup destroys the window.
    form->styleSheet().close();
}

void tst_MainWindow::controlsWithoutACaptionHaveATip_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("classic") << QStringLiteral("classic");
    QTest::newRow("advanced") << QStringLiteral("advanced");
    QTest::newRow("mini") << QStringLiteral("mini");
}

// A control the keyboard reaches that shows no words of its own tells what it is for when the
// mouse rests on it.
void tst_MainWindow::controlsWithoutACaptionHaveATip()
{
    QFETCH(QString, layout);
    // The classic row checks the window as init left it; the other rows switch layout first.
    if (layout == QLatin1String("advanced"))
        switchClassicAdvanced(*form);
    else if (layout == QLatin1String("mini"))
        switchToMini(*form);
    QStringList silent;
    for (QWidget *control : form->findChildren<QWidget *>()) {
        const auto *button = qobject_cast<QAbstractButton *>(control);
        // A button with text counts as captioned, except a radio button, which must still have a
        // tip.
        const bool captioned = button && !button->text().isEmpty() && !button->inherits("QRadioButton");
        // Collects only controls shown within the form, reachable by Tab, with no caption of their
        // own and no tip.
        if (control->isVisibleTo(form.get()) && (control->focusPolicy() & Qt::TabFocus) && !captioned &&
            control->toolTip().isEmpty())
            silent << control->objectName();
    }
    // On failure the message lists the names of the controls that have no tip.
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(u' ')));
    // Checked on its own, since the loop's filter may leave PicBG out.
    QVERIFY(!child(form, "PicBG")->toolTip().isEmpty());
}

#include "tst_mainwindow.moc"
