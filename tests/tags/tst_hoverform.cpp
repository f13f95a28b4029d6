/*
 * Drives the hover settings window and the style tag command against a live main window, checking
 * the window's check boxes, sample label, the main window's hover label and the generated hover
 * rule. Each test gets a fresh main window from init, whose document is set to an orange, plain
 * hover before the test runs. Secondary windows are reached through the global frmHover, which
 * cleanup expects to be unloaded once the main window is destroyed. Modal dialogs are answered by
 * callbacks queued with ModalAnswerer::answerNext before the action that opens them.
 */
#include "app/mainform.h"
#include "app/previewlabel.h"
#include "core/datafiles.h"
#include "help/infowindow.h"
#include "platform/colornumber.h"
#include "platform/datadirectory.h"
#include "platform/textbox.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "tags/hoverform.h"
#include "tags/styletag.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The hover window and the style tag, working on a real main window's hover label.
class tst_HoverForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void displayPlacesAndLoadsTheWindow();
    void checkBoxesTakeEffectAtOnce_data();
    void checkBoxesTakeEffectAtOnce();
    void useBackgroundTakesTheRememberedColour_data();
    void useBackgroundTakesTheRememberedColour();
    void backgroundButton_data();
    void backgroundButton();
    void updateFollowsTheMainWindow();
    void hiddenWindowLeavesTheHoverLabel_data();
    void hiddenWindowLeavesTheHoverLabel();
    void pressOnSampleSelectsHover();

private:
    // What the answer callback captured from the style tag's information window before closing it.
    struct ShownInfo
    {
        QWidget *window = nullptr;
        QString caption;
        QString text;
        QString selected;
    };
    // Runs the style tag command and answers the information window with Escape.
    ShownInfo showStyleTag();
    // The hover rule is the sixth line of the style text; value() yields an empty string when
    // there are fewer lines, so a missing rule fails the comparison instead of crashing.
    QString hoverRule() { return showStyleTag().text.split(QStringLiteral("\r\n")).value(5); }
    void display();
    // A click on the box itself: only the box and its caption take clicks.
    static void click(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

    std::unique_ptr<MainForm> form;
    PreviewLabel *hover = nullptr;
    // Lives for the whole run, because initTestCase points the data directory at it once for all
    // tests.
    QTemporaryDir dataDir;
};

void tst_HoverForm::initTestCase()
{
    QVERIFY(dataDir.isValid());
    // The data directory is set before the start files are written, and before any main window is
    // built in init.
    SetDataDirectory(dataDir.path());
    QVERIFY(WriteStartFiles(dataDir.path()));
}

void tst_HoverForm::init()
{
    // A new main window per test, so settings changed by one test never leak into the next.
    form = std::make_unique<MainForm>();
    form->move(40, 30);
    form->show();
    // Waiting for activation lets the simulated clicks and keys reach the window.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    hover = form->lblHover;
    // A plain hover in orange: not bold, not underlined, no background.
    form->document().setElementColor(Element::Hover, QStringLiteral("FF8000"));
    // The fields are bold, underline, back style and back colour; the colour 0x0000FF is kept even
    // with back style 0, and later tests expect it to survive.
    form->document().setHoverStyle({false, false, 0, 0x0000FF});
}

void tst_HoverForm::cleanup()
{
    // The main window takes the secondary windows with it.
    form.reset();
    // frmHover must be unloaded with its owner, or the next init would find a stale window.
    QVERIFY(!frmHover.isLoaded());
}

tst_HoverForm::ShownInfo tst_HoverForm::showStyleTag()
{
    ShownInfo shown;
    // The answer is queued before ShowStyleTag, because the modal dialog blocks that call until it
    // closes.
    ModalAnswerer::answerNext([&shown](QWidget *dialog) {
        shown.window = dialog;
        shown.caption = dialog->windowTitle();
        auto *text = dialog->findChild<InfoTextBox *>(QStringLiteral("txtInfo"));
        shown.text = text->text();
        shown.selected = text->textCursor().selectedText();
        // Replacing the paragraph separators makes a full selection compare equal to the text
        // split on "\r\n".
        shown.selected.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        // Escape closes the modal window, which lets ShowStyleTag return.
        QTest::keyClick(text, Qt::Key_Escape);
    });
    ShowStyleTag(*form);
    return shown;
}

void tst_HoverForm::display()
{
    // Display opens the window without blocking, so the test continues while it is shown.
    frmHover->Display();
    QVERIFY(QTest::qWaitForWindowExposed(&*frmHover));
}

void tst_HoverForm::displayPlacesAndLoadsTheWindow()
{
    form->document().setElementColor(Element::BG, QStringLiteral("996633"));
    form->document().setHoverStyle({true, false, 1, 0x00FF00});

    display();

    HoverForm &window = *frmHover;
    QCOMPARE(window.windowTitle(), QStringLiteral("Advanced Hover Color Settings"));
    // The window sits flush against the main window's right edge, with their tops level.
    QCOMPARE(window.Left(), form->Left() + form->Width());
    QCOMPARE(window.Top(), form->Top());
    QVERIFY(!window.isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(window.chkBold->isChecked());
    QVERIFY(!window.chkUnderline->isChecked());
    QVERIFY(window.chkUseBGColor->isChecked());
    // The hover colour "FF8000" reads back as 0x0080FF: colour numbers keep red in the low byte.
    QCOMPARE(window.lblPreview->ForeColor(), 0x0080FF);
    QCOMPARE(window.lblPreview->BackColor(), 0x00FF00);
    QCOMPARE(window.lblPreview->BackStyle(), 1);
    QVERIFY(window.lblPreview->FontBold());
    QVERIFY(!window.lblPreview->FontUnderline());
    QCOMPARE(window.lblPreview->FontName(), hover->font().family());
    // The page colour "996633" gives 0x336699 by the same byte order.
    QCOMPARE(window.BackColor(), 0x336699);
    // Loading the window left the hover label as it was.
    QCOMPARE(HoverStyleOf(*hover), (HoverStyle{true, false, 1, 0x00FF00}));
}

void tst_HoverForm::checkBoxesTakeEffectAtOnce_data()
{
    QTest::addColumn<bool>("clickBold");
    QTest::addColumn<bool>("clickUnderline");
    QTest::addColumn<QString>("rule");

    // Clicking bold adds font-weight; clicking underline drops "text-decoration: none" from the
    // rule.
    QTest::newRow("bold") << true << false
                          << QStringLiteral("  A:Hover {color: #FF8000;font-weight: bold;text-decoration: none;}");
    QTest::newRow("underlined") << false << true << QStringLiteral("  A:Hover {color: #FF8000;}");
    QTest::newRow("bold and underlined") << true << true
                                         << QStringLiteral("  A:Hover {color: #FF8000;font-weight: bold;}");
}

void tst_HoverForm::checkBoxesTakeEffectAtOnce()
{
    QFETCH(bool, clickBold);
    QFETCH(bool, clickUnderline);
    QFETCH(QString, rule);

    // The baseline rule before any click, with both boxes unchecked.
    QCOMPARE(hoverRule(), QStringLiteral("  A:Hover {color: #FF8000;text-decoration: none;}"));
    display();
    if (clickBold)
        click(frmHover->chkBold);
    if (clickUnderline)
        click(frmHover->chkUnderline);

    QCOMPARE(hover->FontBold(), clickBold);
    QCOMPARE(hover->FontUnderline(), clickUnderline);
    QCOMPARE(frmHover->lblPreview->FontBold(), clickBold);
    QCOMPARE(frmHover->lblPreview->FontUnderline(), clickUnderline);

    const ShownInfo shown = showStyleTag();
    // The style tag is shown in the main window's own information window.
    QCOMPARE(shown.window, static_cast<QWidget *>(&form->infoWindow()));
    QCOMPARE(shown.caption, QStringLiteral("<Style> Tag"));
    QCOMPARE(shown.text.split(QStringLiteral("\r\n")).value(5), rule);
    // The whole text arrives selected, ready to copy.
    QCOMPARE(shown.selected, shown.text);
    // The modal style tag window leaves the hover window open.
    QVERIFY(frmHover->isVisible());
}

void tst_HoverForm::useBackgroundTakesTheRememberedColour_data()
{
    QTest::addColumn<int>("remembered");
    QTest::addColumn<QString>("background");

    // The remembered number 0x00FFFF appears in the rule as "#FFFF00".
    QTest::newRow("colour from the default setting") << 0x00FFFF << QStringLiteral("#FFFF00");
    // The starting back colour of the hover label is the system's window colour: the page gets
    // the colour the sample shows, not the black a negative number would clamp to.
    QTest::newRow("system window colour")
        << int(ColorNumber::WindowBackground) << ColorNumber::toColor(ColorNumber::WindowBackground).name().toUpper();
}

void tst_HoverForm::useBackgroundTakesTheRememberedColour()
{
    QFETCH(int, remembered);
    QFETCH(QString, background);

    // The remembered dialog colour is set before the window loads, so checking the box picks it up
    // without the colour dialog.
    frmHover->CommonDialog1.Color = remembered;
    display();

    // WHEN the box is checked without a colour ever being chosen
    click(frmHover->chkUseBGColor);
    // THEN sample and hover label take the remembered colour
    QCOMPARE(frmHover->lblPreview->BackStyle(), 1);
    QCOMPARE(frmHover->lblPreview->BackColor(), remembered);
    QCOMPARE(hover->BackStyle(), 1);
    QCOMPARE(hover->BackColor(), remembered);
    QCOMPARE(hoverRule(),
             QStringLiteral("  A:Hover {color: #FF8000;background: %1;text-decoration: none;}").arg(background));

    // WHEN it is unchecked THEN the sample is transparent and the rule loses its background,
    // while the colour stays for the next time
    click(frmHover->chkUseBGColor);
    QCOMPARE(frmHover->lblPreview->BackStyle(), 0);
    QCOMPARE(hover->BackStyle(), 0);
    QCOMPARE(hoverRule(), QStringLiteral("  A:Hover {color: #FF8000;text-decoration: none;}"));
    // Unchecking changes only the back style; the remembered colour stays as it was.
    QCOMPARE(frmHover->CommonDialog1.Color, remembered);
    QCOMPARE(hover->BackColor(), remembered);
}

void tst_HoverForm::backgroundButton_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

void tst_HoverForm::backgroundButton()
{
    QFETCH(bool, confirm);

    frmHover->CommonDialog1.Color = 0x00FFFF;
    display();
    QColor initial;
    ModalAnswerer::answerNext([&](QWidget *dialog) {
        auto *colours = qobject_cast<QColorDialog *>(dialog);
        QVERIFY(colours);
        initial = colours->currentColor();
        // The choice QColor(0x33, 0x66, 0x99) is stored as 0x996633 and written to the rule as
        // "#336699".
        colours->setCurrentColor(QColor(0x33, 0x66, 0x99));
        if (confirm)
            colours->accept();
        else
            colours->reject();
    });
    QTest::mouseClick(frmHover->cmdSelectBackColor, Qt::LeftButton);

    // The dialog opened on the sample's colour.
    QCOMPARE(initial, QColor(Qt::red));
    if (confirm) {
        QVERIFY(frmHover->chkUseBGColor->isChecked());
        QCOMPARE(frmHover->lblPreview->BackColor(), 0x996633);
        QCOMPARE(frmHover->CommonDialog1.Color, 0x996633);
        QCOMPARE(HoverStyleOf(*hover), (HoverStyle{false, false, 1, 0x996633}));
        QCOMPARE(hoverRule(), QStringLiteral("  A:Hover {color: #FF8000;background: #336699;text-decoration: none;}"));
    } else {
        QVERIFY(!frmHover->chkUseBGColor->isChecked());
        // A cancelled dialog changes neither the sample, the remembered colour nor the hover
        // label.
        QCOMPARE(frmHover->lblPreview->BackColor(), 0x0000FF);
        QCOMPARE(frmHover->CommonDialog1.Color, 0x00FFFF);
        QCOMPARE(HoverStyleOf(*hover), (HoverStyle{false, false, 0, 0x0000FF}));
    }
}

void tst_HoverForm::updateFollowsTheMainWindow()
{
    display();
    HoverForm &window = *frmHover;

    // The page background changes on the main window: the window's own background follows.
    form->document().setElementColor(Element::BG, QStringLiteral("336699"));
    // Update reloads from the main window; "336699" becomes 0x996633.
    window.Update();
    QCOMPARE(window.BackColor(), 0x996633);
    const QImage shown = window.grab().toImage();
    // A pixel three in from the bottom right corner shows the window's background rather than a
    // control.
    QCOMPARE(shown.pixelColor(shown.width() - 3, shown.height() - 3), QColor(0x33, 0x66, 0x99));

    // The whole hover style changes at once, as a reset of the default setting does: the window
    // takes it over, and writes none of its old settings back while it loads.
    form->document().setElementColor(Element::Hover, QStringLiteral("00AA00"));
    form->document().setHoverStyle({true, true, 1, 0x112233});
    // After Update the hover label must still hold the new style, which shows the window did not
    // write its old check boxes back while loading.
    window.Update();
    QCOMPARE(HoverStyleOf(*hover), (HoverStyle{true, true, 1, 0x112233}));
    QCOMPARE(hover->ForeColor(), 0x00AA00);
    QVERIFY(window.chkBold->isChecked());
    QVERIFY(window.chkUnderline->isChecked());
    QVERIFY(window.chkUseBGColor->isChecked());
    QCOMPARE(window.lblPreview->ForeColor(), 0x00AA00);
    QCOMPARE(window.lblPreview->BackColor(), 0x112233);
}

void tst_HoverForm::hiddenWindowLeavesTheHoverLabel_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("OK button") << 0;
    QTest::newRow("Enter") << 1;
    QTest::newRow("Escape") << 2;
}

void tst_HoverForm::hiddenWindowLeavesTheHoverLabel()
{
    QFETCH(int, how);

    display();
    click(frmHover->chkBold);
    // Three ways to hide the window: the OK button, or Return or Escape sent to a check box inside
    // it.
    switch (how) {
    case 0:
        QTest::mouseClick(frmHover->cmdOK, Qt::LeftButton);
        break;
    case 1:
        QTest::keyClick(frmHover->chkUnderline, Qt::Key_Return);
        break;
    default:
        QTest::keyClick(frmHover->chkUnderline, Qt::Key_Escape);
        break;
    }
    // Hiding keeps the window loaded, so it can be shown again without reloading.
    QVERIFY(frmHover.isLoaded());
    QVERIFY(!frmHover->isVisible());
    // The bold click made before hiding stays on the hover label.
    QVERIFY(hover->FontBold());

    // Changes in the hidden window stay in it.
    frmHover->chkBold->setChecked(false);
    frmHover->chkUnderline->setChecked(true);
    frmHover->chkUseBGColor->setChecked(true);
    // Even an explicit UpdateMainForm from the hidden window leaves the hover label with the style
    // it had when hidden.
    frmHover->UpdateMainForm();
    QVERIFY(!frmHover->lblPreview->FontBold());
    QCOMPARE(HoverStyleOf(*hover), (HoverStyle{true, false, 0, 0x0000FF}));
}

void tst_HoverForm::pressOnSampleSelectsHover()
{
    // The page background is selected first, so the switch to the hover option is visible.
    form->OptBG->setChecked(true);
    display();
    QTest::mousePress(frmHover->lblPreview, Qt::LeftButton);
    QVERIFY(form->optHover->isChecked());
    // The colour field shows the hover element's colour once hover is selected.
    QCOMPARE(form->HTMLTAG->text(), QStringLiteral("FF8000"));
    // The press starts a drag whose source is the main window's hover label, not the sample.
    QCOMPARE(form->preview().dragSource(), static_cast<QWidget *>(hover));
    // The release ends the press begun above.
    QTest::mouseRelease(frmHover->lblPreview, Qt::LeftButton);
}

QTEST_MAIN(tst_HoverForm)
#include "tst_hoverform.moc"
