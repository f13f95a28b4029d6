/*
 * Drives a MainForm's colour editor through its own widgets and checks the page scheme, preview
 * labels and body tag that follow. A single data directory is set and filled with start files once
 * for the whole run, and each test gets a new, shown and active form. The option buttons choose
 * which element the scroll bars, the decimal fields and the hexadecimal field edit. Moving a bar
 * refreshes that element in the document and every view of it, while setting a bar to its current
 * value runs no refresh. Label colours are numbers with red in the low byte, so hover tag #FF0000
 * reads 0x0000FF.
 */
#include "app/mainform.h"
#include "app/previewlabel.h"

#include "core/datafiles.h"
#include "platform/datadirectory.h"
#include "platform/textbox.h"
#include "support/startfiles.h"

#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The colour editor and the page scheme, driven through the main window's own controls.
class tst_MainForm : public QObject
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
    void lblHoverClickSelectsHover();
    void setElementColor();
    void modifierFlags();
    void menuShortcutWinsOverTextField();

private:
    // Replaced in init and destroyed in cleanup, so every test starts from the default scheme with
    // the background selected.
    std::unique_ptr<MainForm> form;
    // Shared by all tests; it is filled once in initTestCase.
    QTemporaryDir dataDir;

    // Index 0, 1 and 2 are the red, green and blue bars.
    int bar(int index) const { return form->hsbRGB[index]->value(); }
    QString bodyTag() const { return form->TxtBodyTag->Text(); }
    // Bars are set one at a time, so each setValue that changes a value refreshes on its own.
    void setColour(int red, int green, int blue)
    {
        form->hsbRGB[0]->setValue(red);
        form->hsbRGB[1]->setValue(green);
        form->hsbRGB[2]->setValue(blue);
    }
};

void tst_MainForm::initTestCase()
{
    QVERIFY(dataDir.isValid());
    // Set before the start files are written and before any form is built, since the form reads
    // from this directory.
    SetDataDirectory(dataDir.path());
    QVERIFY(WriteStartFiles(dataDir.path()));
}

void tst_MainForm::init()
{
    form = std::make_unique<MainForm>();
    form->show();
    // The window must be active, not just shown, so that typed keys and menu shortcuts reach it.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void tst_MainForm::cleanup()
{
    form.reset();
}

void tst_MainForm::startsWithTheDefaultScheme()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Chromaset V2.1.684 -- By (Tovan Maretto)"));
    QCOMPARE(form->Width(), 5925);
    QCOMPARE(form->Height(), form->FullSize);
    QVERIFY(form->MnuFullSize->isChecked());
    QVERIFY(!form->MnuDefaultSize->isChecked());

    // The background is selected with its colour on the editor.
    QVERIFY(form->OptBG->isChecked());
    // The editor shows the background's digits without '#', and the red field its decimal value.
    QCOMPARE(form->HTMLTAG->text(), QStringLiteral("FFFFFF"));
    QCOMPARE(form->txtRed->text(), QStringLiteral("255"));
    QCOMPARE(bodyTag(), QStringLiteral("<Body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" "
                                       "vlink=\"#800080\" alink=\"#FF0000\">"));
    // Hover is in the scheme but not in the body tag above.
    QCOMPARE(form->document().scheme().Hover.Tag, QStringLiteral("#FF0000"));
    QCOMPARE(form->LblVlink->ForeColor(), 0x800080);
    QCOMPARE(form->lblHover->ForeColor(), 0x0000FF);
    // #FFFFFF reads the same in either byte order.
    QCOMPARE(form->PicBG->BackColor(), 0xFFFFFF);
}

void tst_MainForm::menuBarCaptionsAndShortcuts()
{
    QStringList menus;
    for (QAction *menu : form->menuBar()->actions())
        menus << menu->text();
    // The five top-level menus in order, with '&' marking their access keys.
    QCOMPARE(menus, QStringList({QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Options"),
                                 QStringLiteral("&Presettings"), QStringLiteral("&Help")}));

    // Each command with its caption, where "&&" shows a literal ampersand, and its shortcut; an
    // empty QKeySequence means none.
    const struct
    {
        QAction *item;
        const char *caption;
        QKeySequence shortcut;
    } items[] = {
        {form->MnuExit, "E&xit", QKeySequence(QStringLiteral("Ctrl+Q"))},
        {form->MnuCopy, "&Copy Color Code to Clipboard", QKeySequence(QStringLiteral("Ctrl+C"))},
        {form->MnuCopyBodyTag, "Copy &Body tag to Clipboard", QKeySequence(QStringLiteral("Ctrl+B"))},
        {form->mnuMakeSafeColor, "&Make Color a Safe Color", QKeySequence(QStringLiteral("Ctrl+M"))},
        {form->mnuSettings, "&Preferences", QKeySequence(QStringLiteral("F4"))},
        {form->MnuReset, "&Reset", QKeySequence(QStringLiteral("F2"))},
        {form->MnuAlwaysOnTop, "Always on &top", QKeySequence(QStringLiteral("F5"))},
        {form->mnuHelpReleaseNotes, "&Release Notes && Version History", QKeySequence()},
        {form->mnuSaveCurrentScheme, "A&dd Current Scheme to List", QKeySequence()},
    };
    for (const auto &expected : items) {
        QCOMPARE(expected.item->text(), QLatin1String(expected.caption));
        QCOMPARE(expected.item->shortcut(), expected.shortcut);
    }
    // These counts come from QMenu::actions(), which lists separators as well as commands.
    QCOMPARE(form->mnuFile->actions().size(), 8);
    QCOMPARE(form->MnuEdit->actions().size(), 5);
    QCOMPARE(form->mnuOptions->actions().size(), 11);
    QCOMPARE(form->mnuHelp->actions().size(), 5);
    QVERIFY(form->MnuExit->isEnabled());
}

void tst_MainForm::decimalFieldTyping_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    // The field is focused by Tab, which selects its whole text.
    QTest::newRow("digit overwrites the first character") << 128 << QStringLiteral("2") << QStringLiteral("228") << 228;
    QTest::newRow("three digits overwrite all") << 255 << QStringLiteral("128") << QStringLiteral("128") << 128;
    // Overwriting 255 with '3' gives 355, which is clamped to 255.
    QTest::newRow("above 255 clamps") << 255 << QStringLiteral("3") << QStringLiteral("255") << 255;
    // The field holds three characters: "155" fills it and the last '5' is dropped.
    QTest::newRow("no room after the end") << 255 << QStringLiteral("1555") << QStringLiteral("155") << 155;
    // A letter does replace the selection, and the text that is not a number reads as 0.
    QTest::newRow("letter replaces the selection and reads 0")
        << 128 << QStringLiteral("a") << QStringLiteral("0") << 0;
}

void tst_MainForm::decimalFieldTyping()
{
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, value);

    // The bar is set first, so the field shows the start value the row expects to be selected.
    form->hsbRGB[1]->setValue(start);
    form->hsbRGB[1]->setFocus(Qt::OtherFocusReason);
    // The Tab from the green bar is what moves focus to the green field and selects its text.
    QTest::keyClick(form->hsbRGB[1], Qt::Key_Tab);
    QVERIFY(form->txtGreen->hasFocus());
    QCOMPARE(form->txtGreen->selectedText(), QString::number(start));

    QTest::keyClicks(form->txtGreen, keys);
    QCOMPARE(form->txtGreen->text(), text);
    QCOMPARE(bar(1), value);
    // The background is the selected element, so the green field edits its green component.
    QCOMPARE(form->document().scheme().BG.Green, value);
}

void tst_MainForm::decimalFieldText_data()
{
    // Text put into the red field directly, without typing.
    QTest::addColumn<QString>("text");
    // What the field shows after the refresh the bar change causes.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << QStringLiteral("77") << QStringLiteral("77") << 77;
    QTest::newRow("above 255") << QStringLiteral("300") << QStringLiteral("255") << 255;
    QTest::newRow("below 0") << QStringLiteral("-5") << QStringLiteral("0") << 0;
    // The leading digits are read and the letters dropped.
    QTest::newRow("trailing letters") << QStringLiteral("12a") << QStringLiteral("12") << 12;
    // Text that does not start with a number reads as 0.
    QTest::newRow("leading letter") << QStringLiteral("a12") << QStringLiteral("0") << 0;
    QTest::newRow("empty") << QString() << QStringLiteral("0") << 0;
    // Halves round to even: 2.5 becomes 2 and 3.5 becomes 4.
    QTest::newRow("half rounds to even, down") << QStringLiteral("2.5") << QStringLiteral("2") << 2;
    QTest::newRow("half rounds to even, up") << QStringLiteral("3.5") << QStringLiteral("4") << 4;
    // 255.5 rounds to 256, which is then clamped to 255.
    QTest::newRow("fraction above 255") << QStringLiteral("255.5") << QStringLiteral("255") << 255;
}

void tst_MainForm::decimalFieldText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, value);

    // The bar starts at 100, a value no row expects, so every row moves it and runs a refresh.
    form->hsbRGB[0]->setValue(100);
    form->txtRed->setText(text);
    QCOMPARE(bar(0), value);
    QCOMPARE(form->txtRed->text(), shown);
}

void tst_MainForm::negativeBlueEmptiesItsField()
{
    // The blue bar starts at 255 on the white background, so -5 clamps to 0, moves the bar, and
    // the refresh writes "0" back.
    form->txtBlue->setText(QStringLiteral("-5"));
    QCOMPARE(bar(2), 0);
    QCOMPARE(form->txtBlue->text(), QStringLiteral("0"));

    // The bar is at 0 already: no refresh runs to write it back, and the field stays empty.
    form->txtBlue->setText(QStringLiteral("-7"));
    QCOMPARE(bar(2), 0);
    QCOMPARE(form->txtBlue->text(), QString());
}

void tst_MainForm::hexadecimalFieldTypingAndEnter()
{
    // A click on the option button loads Link's colour, 0000FF, onto the editor.
    QTest::mouseClick(form->OptLink, Qt::LeftButton);
    QVERIFY(form->OptLink->isChecked());
    // Clicking the field selects all of its text, so the typing below replaces it.
    QTest::mouseClick(form->HTMLTAG, Qt::LeftButton);
    QCOMPARE(form->HTMLTAG->selectedText(), QStringLiteral("0000FF"));

    // Only hex digits are kept and upper-cased: 'f' gives F, while 'g' and '#' are dropped,
    // leaving "FF".
    QTest::keyClicks(form->HTMLTAG, QStringLiteral("fg#f"));
    QCOMPARE(form->HTMLTAG->text(), QStringLiteral("FF"));
    QCOMPARE(form->document().scheme().Link.Tag, QStringLiteral("#0000FF")); // typing alone changes nothing

    // Enter pads the digits on the right: "FF" becomes FF0000. A short colour in config.crs is
    // padded on the left instead.
    QTest::keyClick(form->HTMLTAG, Qt::Key_Return);
    QCOMPARE(form->HTMLTAG->text(), QStringLiteral("FF0000"));
    QCOMPARE(form->HTMLTAG->selectedText(), QStringLiteral("FF0000"));
    QCOMPARE(QList<int>({bar(0), bar(1), bar(2)}), QList<int>({255, 0, 0}));
    QCOMPARE(form->txtRed->text() + u',' + form->txtGreen->text() + u',' + form->txtBlue->text(),
             QStringLiteral("255,0,0"));
    QCOMPARE(form->document().scheme().Link.Tag, QStringLiteral("#FF0000"));
    // #FF0000 reads 0x0000FF as a label colour.
    QCOMPARE(form->LblLink->ForeColor(), 0x0000FF);
    QVERIFY(bodyTag().contains(QStringLiteral(" link=\"#FF0000\"")));
}

void tst_MainForm::scrollBarRefreshesTheSelectedElement()
{
    form->OptLink->setChecked(true);
    setColour(0, 0, 0);
    // The bar moves from 0 to 1, then setValue takes it to 128; the checks show the same refresh
    // serves both.
    QTest::keyClick(form->hsbRGB[1], Qt::Key_Right); // keyboard moves the bar by one step
    form->hsbRGB[1]->setValue(128);

    // 128 is 0x80, so the tag is #008000.
    QCOMPARE(form->document().scheme().Link.Tag, QStringLiteral("#008000"));
    QCOMPARE((QList<int>{form->document().scheme().Link.Red, form->document().scheme().Link.Green,
                         form->document().scheme().Link.Blue}),
             (QList<int>{0, 128, 0}));
    QCOMPARE(form->LblLink->ForeColor(), 0x008000);
    QCOMPARE(form->HTMLTAG->text(), QStringLiteral("008000"));
    // The three component labels show two hex digits each.
    QCOMPARE(form->Red->text() + form->Green->text() + form->Blue->text(), QStringLiteral("008000"));
    QCOMPARE(form->txtGreen->text(), QStringLiteral("128"));
    QCOMPARE(bodyTag(), QStringLiteral("<Body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#008000\" "
                                       "vlink=\"#800080\" alink=\"#FF0000\">"));
    // Only the selected element changes; the background stays #FFFFFF.
    QCOMPARE(form->document().scheme().BG.Tag, QStringLiteral("#FFFFFF"));

    // The field shows the new tag once it is painted.
    form->TxtBodyTag->viewport()->repaint();
    // toPlainText matches Text only after the viewport has painted.
    QCOMPARE(form->TxtBodyTag->toPlainText(), bodyTag());
}

void tst_MainForm::unchangedScrollBarRunsNoRefresh()
{
    // A refresh would write the selected element's digits back into the field.
    form->HTMLTAG->setText(QStringLiteral("ABC"));
    // Setting a bar to its current value emits no change, so no refresh runs.
    form->hsbRGB[0]->setValue(bar(0));
    // Putting the same value in the red field leaves the bar unmoved and runs no refresh either.
    form->txtRed->setText(QString::number(bar(0)));
    QCOMPARE(form->HTMLTAG->text(), QStringLiteral("ABC"));

    form->hsbRGB[0]->setValue(bar(0) - 1);
    // The red bar drops from 255 to 254 (FE), and the refresh overwrites "ABC" with FEFFFF.
    QCOMPARE(form->HTMLTAG->text(), QStringLiteral("FEFFFF"));
}

void tst_MainForm::selectingAnElementLoadsItsColour()
{
    // GIVEN a background of 10, 20, 30 and a text colour differing in all three components
    setColour(10, 20, 30);
    // Taken before the selection changes, so it is the text colour as stored.
    const ElementColor text = form->document().scheme().Text;

    // WHEN the text element is selected by its option button
    QTest::mouseClick(form->OptText, Qt::LeftButton);

    // THEN its own colour is on the editor and stays its colour; the background keeps its own
    QCOMPARE((QList<int>{bar(0), bar(1), bar(2)}), (QList<int>{text.Red, text.Green, text.Blue}));
    QCOMPARE(form->document().scheme().Text.Tag, text.Tag);
    // The held colour after the switch is the text colour, 0,0,0.
    QCOMPARE((QList<int>{form->document().heldColor().red(), form->document().heldColor().green(),
                         form->document().heldColor().blue()}),
             (QList<int>{0, 0, 0}));
    QCOMPARE(form->HTMLTAG->text(), QStringLiteral("000000"));
    // 10, 20, 30 is 0A, 14, 1E, so the tag is #0A141E and the swatch reads 0x1E140A.
    QCOMPARE(form->document().scheme().BG.Tag, QStringLiteral("#0A141E"));
    QCOMPARE(form->PicBG->BackColor(), 0x1E140A);
    QVERIFY(!form->OptBG->isChecked());
}

void tst_MainForm::hoverColourStaysOutOfTheBodyTag()
{
    const QString before = bodyTag();
    // Checking the button from code selects Hover just as a click does.
    form->optHover->setChecked(true);
    // Each bar change refreshes Hover: 1, 2, 3 gives #010203, and the label reads 0x030201.
    setColour(1, 2, 3);
    QCOMPARE(form->document().scheme().Hover.Tag, QStringLiteral("#010203"));
    QCOMPARE(form->lblHover->ForeColor(), 0x030201);
    // Changing Hover never alters the body tag.
    QCOMPARE(bodyTag(), before);
}

void tst_MainForm::lblHoverClickSelectsHover()
{
    // A click on the hover label selects Hover and loads its colour, FF0000.
    QTest::mouseClick(form->lblHover, Qt::LeftButton);
    QVERIFY(form->optHover->isChecked());
    QCOMPARE(form->HTMLTAG->text(), QStringLiteral("FF0000"));
}

void tst_MainForm::setElementColor()
{
    // The lower-case colour is stored upper case, and setting it selects Vlink's option button.
    form->document().setElementColor(Element::Vlink, QStringLiteral("00ff00"));
    QVERIFY(form->OptVlink->isChecked());
    QCOMPARE(form->document().scheme().Vlink.Tag, QStringLiteral("#00FF00"));
    QVERIFY(bodyTag().contains(QStringLiteral("vlink=\"#00FF00\"")));
    // Setting another element leaves the background's tag alone.
    QCOMPARE(form->document().scheme().BG.Tag, QStringLiteral("#FFFFFF"));
}

void tst_MainForm::modifierFlags()
{
    // The flags follow the key event's modifiers, not the key pressed.
    QTest::keyPress(form->txtRed, Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(form->modifierKeys().shift);
    QVERIFY(!form->modifierKeys().ctrl);
    // The Alt press carries Ctrl and Alt but not Shift, so Shift clears while Ctrl and Alt are
    // set.
    QTest::keyPress(form->txtRed, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(form->modifierKeys().ctrl && form->modifierKeys().alt && !form->modifierKeys().shift);

    // Any key release clears all three.
    QTest::keyRelease(form->txtRed, Qt::Key_Alt, Qt::ControlModifier);
    QVERIFY(!form->modifierKeys().shift && !form->modifierKeys().ctrl && !form->modifierKeys().alt);
}

void tst_MainForm::menuShortcutWinsOverTextField()
{
    // A text field copies its selection on Ctrl+C unless a menu command claims the keys.
    int copies = 0;
    // Enabled explicitly, so the shortcut is claimed whatever state the form started with.
    form->MnuCopy->setEnabled(true);
    // Counts triggers instead of reading the clipboard, so only the path the keys take is tested.
    connect(form->MnuCopy, &QAction::triggered, this, [&copies] { ++copies; });
    // The window must be active for its shortcuts to be matched.
    form->activateWindow();
    form->HTMLTAG->setFocus(Qt::TabFocusReason);
    // Sent to the focused field with its text selected, where it would otherwise copy.
    QTest::keyClick(form->HTMLTAG, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies, 1);

    // A disabled command leaves the keys to the field.
    form->MnuCopy->setEnabled(false);
    // With the command disabled the keys go to the field, and the count stays at 1.
    QTest::keyClick(form->HTMLTAG, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies, 1);
}

QTEST_MAIN(tst_MainForm)
#include "tst_mainform.moc"
