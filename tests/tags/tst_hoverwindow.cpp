#include "app/mainwindow.h"
#include "platform/systemcolors.h"
#include "platform/twips.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "tags/hoverwindow.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The hover window and the style tag, working on a real main window's hover label.
class tst_HoverWindow : public QObject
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
    void followsTheDocument();
    void hiddenWindowLeavesTheHoverLabel_data();
    void hiddenWindowLeavesTheHoverLabel();
    void pressOnSampleSelectsHover();
    void pressOnSampleOfAWindowAlone_data();
    void pressOnSampleOfAWindowAlone();

private:
    struct ShownInfo
    {
        QWidget *window = nullptr;
        QString caption;
        QStringList lines;
        QString selected;
    };
    // Runs the style tag command and answers the information window with Escape.
    ShownInfo showStyleTag();
    QString hoverRule() { return showStyleTag().lines.value(5); }
    // Opens the hover window as a user does, by a double click on the hover line.
    QWidget *display();
    // A control of the hover window.
    template <class T = QWidget> static T *control(const char *name) { return windowChild<T>("frmHover", name); }
    // A click on the box itself: only the box and its caption take clicks.
    static void click(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    // How a label shows the hover style: bold, underlined, opaque (1) or not, its background.
    struct Look
    {
        bool bold;
        bool underline;
        int backStyle;
        int32_t backColor;
        bool operator==(const Look &) const = default;
    };
    static Look hoverStyleOf(QWidget *label)
    {
        return {label->font().bold(), label->font().underline(), backStyle(label), backColor(label)};
    }

    std::unique_ptr<MainWindow> form;
    QWidget *hover = nullptr;
    QTemporaryDir dataDir;
};

void tst_HoverWindow::initTestCase()
{
    QVERIFY(dataDir.isValid());
    setDataDirectory(dataDir.path());
    QVERIFY(writeStartFiles(dataDir.path()));
}

void tst_HoverWindow::init()
{
    form = std::make_unique<MainWindow>(testDataDirectory());
    form->move(40, 30);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    hover = child(form, "lblHover");
    // A plain hover in orange: not bold, not underlined, no background.
    form->document().setElementColor(Element::Hover, QStringLiteral("FF8000"));
    setHoverStyle(*form, {false, false, false, numberRgb(0x0000FF)});
}

void tst_HoverWindow::cleanup()
{
    // The main window takes the secondary windows with it.
    form.reset();
    QVERIFY(!topLevel(QStringLiteral("frmHover")));
}

tst_HoverWindow::ShownInfo tst_HoverWindow::showStyleTag()
{
    ShownInfo shown;
    ModalAnswerer::answerNext([&shown](QWidget *dialog) {
        auto *text = child<QPlainTextEdit>(dialog, "txtInfo");
        shown.window = dialog;
        shown.caption = dialog->windowTitle();
        shown.lines = text->toPlainText().split(u'\n');
        shown.selected = text->textCursor().selectedText();
        shown.selected.replace(QChar::ParagraphSeparator, u'\n');
        QTest::keyClick(text, Qt::Key_Escape);
    });
    child<QAction>(form, "mnuStyleTag")->trigger();
    return shown;
}

QWidget *tst_HoverWindow::display()
{
    QTest::mouseDClick(hover, Qt::LeftButton);
    QWidget *window = topLevel(QStringLiteral("frmHover"));
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void tst_HoverWindow::displayPlacesAndLoadsTheWindow()
{
    form->document().setElementColor(Element::BG, QStringLiteral("996633"));
    setHoverStyle(*form, {true, false, true, numberRgb(0x00FF00)});

    QWidget *window = display();
    QVERIFY(window);

    QCOMPARE(window->windowTitle(), QStringLiteral("Advanced Hover Color Settings"));
    // At the right of the main window, level with its top.
    const QRect main = twipsGeometry(*form);
    QCOMPARE(Twips::fromPixels(window->frameGeometry().x()), main.left() + main.width());
    QCOMPARE(Twips::fromPixels(window->frameGeometry().y()), main.top());
    QVERIFY(!window->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(control<QCheckBox>("chkBold")->isChecked());
    QVERIFY(!control<QCheckBox>("chkUnderline")->isChecked());
    QVERIFY(control<QCheckBox>("chkUseBGColor")->isChecked());
    QWidget *sample = control("lblPreview");
    QCOMPARE(foreColor(sample), 0x0080FF);
    QCOMPARE(hoverStyleOf(sample), (Look{true, false, 1, 0x00FF00}));
    QCOMPARE(sample->font().family(), hover->font().family());
    // The window's own background is the page's.
    const QImage shown = window->grab().toImage();
    QCOMPARE(shown.pixelColor(shown.width() - 3, shown.height() - 3), QColor(0x99, 0x66, 0x33));
    // Loading the window left the hover label as it was.
    QCOMPARE(hoverStyleOf(hover), (Look{true, false, 1, 0x00FF00}));
}

void tst_HoverWindow::checkBoxesTakeEffectAtOnce_data()
{
    QTest::addColumn<bool>("clickBold");
    QTest::addColumn<bool>("clickUnderline");
    QTest::addColumn<QString>("rule");

    QTest::newRow("bold") << true << false
                          << QStringLiteral("  A:Hover {color: #FF8000;font-weight: bold;text-decoration: none;}");
    QTest::newRow("underlined") << false << true << QStringLiteral("  A:Hover {color: #FF8000;}");
    QTest::newRow("bold and underlined") << true << true
                                         << QStringLiteral("  A:Hover {color: #FF8000;font-weight: bold;}");
}

void tst_HoverWindow::checkBoxesTakeEffectAtOnce()
{
    QFETCH(bool, clickBold);
    QFETCH(bool, clickUnderline);
    QFETCH(QString, rule);

    QCOMPARE(hoverRule(), QStringLiteral("  A:Hover {color: #FF8000;text-decoration: none;}"));
    QWidget *window = display();
    QVERIFY(window);
    if (clickBold)
        click(control<QCheckBox>("chkBold"));
    if (clickUnderline)
        click(control<QCheckBox>("chkUnderline"));

    QCOMPARE(hover->font().bold(), clickBold);
    QCOMPARE(hover->font().underline(), clickUnderline);
    QCOMPARE(control("lblPreview")->font().bold(), clickBold);
    QCOMPARE(control("lblPreview")->font().underline(), clickUnderline);

    const ShownInfo shown = showStyleTag();
    QCOMPARE(shown.window, topLevel(QStringLiteral("frmStyleTag")));
    QCOMPARE(shown.caption, QStringLiteral("<Style> Tag"));
    QCOMPARE(shown.lines.value(5), rule);
    QCOMPARE(shown.selected, shown.lines.join(u'\n'));
    QVERIFY(window->isVisible());
}

void tst_HoverWindow::useBackgroundTakesTheRememberedColour_data()
{
    QTest::addColumn<std::optional<Rgb>>("remembered");
    QTest::addColumn<QString>("background");

    QTest::newRow("colour from the default setting") << std::optional(numberRgb(0x00FFFF)) << QStringLiteral("#FFFF00");
    // The starting back colour of the hover label is the system's window colour: the page gets
    // the colour the sample shows.
    QTest::newRow("system window colour") << std::optional<Rgb>() << SystemColors::window().name().toUpper();
}

void tst_HoverWindow::useBackgroundTakesTheRememberedColour()
{
    QFETCH(std::optional<Rgb>, remembered);
    QFETCH(QString, background);

    setHoverDialogColor(remembered);
    QVERIFY(display());
    QWidget *sample = control("lblPreview");

    // WHEN the box is checked without a colour ever being chosen
    click(control<QCheckBox>("chkUseBGColor"));
    // THEN sample and hover label show the remembered colour (a system colour as the system
    // gives it)
    const int32_t shown = colorNumber(SystemColors::orWindow(remembered));
    QCOMPARE(backStyle(sample), 1);
    QCOMPARE(backColor(sample), shown);
    QCOMPARE(backStyle(hover), 1);
    QCOMPARE(backColor(hover), shown);
    QCOMPARE(hoverRule(),
             QStringLiteral("  A:Hover {color: #FF8000;background: %1;text-decoration: none;}").arg(background));

    // WHEN it is unchecked THEN the sample is transparent and the rule loses its background,
    // while the colour stays for the next time
    click(control<QCheckBox>("chkUseBGColor"));
    QCOMPARE(backStyle(sample), 0);
    QCOMPARE(backStyle(hover), 0);
    QCOMPARE(hoverRule(), QStringLiteral("  A:Hover {color: #FF8000;text-decoration: none;}"));
    QCOMPARE(hoverDialogColor(), remembered);
    QCOMPARE(backColor(hover), shown);
}

void tst_HoverWindow::backgroundButton_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

void tst_HoverWindow::backgroundButton()
{
    QFETCH(bool, confirm);

    setHoverDialogColor(numberRgb(0x00FFFF));
    QVERIFY(display());
    QColor initial;
    ModalAnswerer::answerNext([&](QWidget *dialog) {
        auto *colours = qobject_cast<QColorDialog *>(dialog);
        QVERIFY(colours);
        initial = colours->currentColor();
        colours->setCurrentColor(QColor(0x33, 0x66, 0x99));
        if (confirm)
            colours->accept();
        else
            colours->reject();
    });
    QTest::mouseClick(control("cmdSelectBackColor"), Qt::LeftButton);

    // The dialog opened on the sample's colour.
    QCOMPARE(initial, QColor(Qt::red));
    if (confirm) {
        QVERIFY(control<QCheckBox>("chkUseBGColor")->isChecked());
        QCOMPARE(backColor(control("lblPreview")), 0x996633);
        QCOMPARE(hoverDialogColor(), std::optional(numberRgb(0x996633)));
        QCOMPARE(hoverStyleOf(hover), (Look{false, false, 1, 0x996633}));
        QCOMPARE(hoverRule(), QStringLiteral("  A:Hover {color: #FF8000;background: #336699;text-decoration: none;}"));
    } else {
        QVERIFY(!control<QCheckBox>("chkUseBGColor")->isChecked());
        QCOMPARE(backColor(control("lblPreview")), 0x0000FF);
        QCOMPARE(hoverDialogColor(), std::optional(numberRgb(0x00FFFF)));
        QCOMPARE(hoverStyleOf(hover), (Look{false, false, 0, 0x0000FF}));
    }
}

void tst_HoverWindow::followsTheDocument()
{
    QWidget *window = display();
    QVERIFY(window);

    // The page background changes on the main window: the window's own background follows.
    form->document().setElementColor(Element::BG, QStringLiteral("336699"));
    const QImage shown = window->grab().toImage();
    QCOMPARE(shown.pixelColor(shown.width() - 3, shown.height() - 3), QColor(0x33, 0x66, 0x99));

    // The whole hover style changes at once, as a reset of the default setting does (it shows
    // every element again): the window takes it over, and writes none of its old settings back
    // while it loads.
    form->document().loadElement(Element::Hover, QStringLiteral("00AA00"));
    setHoverStyle(*form, {true, true, true, numberRgb(0x112233)});
    form->document().showSchemeElements();
    QCOMPARE(hoverStyleOf(hover), (Look{true, true, 1, 0x112233}));
    QCOMPARE(foreColor(hover), 0x00AA00);
    QVERIFY(control<QCheckBox>("chkBold")->isChecked());
    QVERIFY(control<QCheckBox>("chkUnderline")->isChecked());
    QVERIFY(control<QCheckBox>("chkUseBGColor")->isChecked());
    QCOMPARE(foreColor(control("lblPreview")), 0x00AA00);
    QCOMPARE(backColor(control("lblPreview")), 0x112233);

    // A refresh of another element leaves the window as it is.
    setHoverStyle(*form, {false, false, false, numberRgb(0x112233)});
    form->document().setElementColor(Element::Text, QStringLiteral("123456"));
    QVERIFY(control<QCheckBox>("chkBold")->isChecked());
}

void tst_HoverWindow::hiddenWindowLeavesTheHoverLabel_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("OK button") << 0;
    QTest::newRow("Enter") << 1;
    QTest::newRow("Escape") << 2;
}

void tst_HoverWindow::hiddenWindowLeavesTheHoverLabel()
{
    QFETCH(int, how);

    QWidget *window = display();
    QVERIFY(window);
    click(control<QCheckBox>("chkBold"));
    switch (how) {
    case 0:
        QTest::mouseClick(control("cmdOK"), Qt::LeftButton);
        break;
    case 1:
        QTest::keyClick(control("chkUnderline"), Qt::Key_Return);
        break;
    default:
        QTest::keyClick(control("chkUnderline"), Qt::Key_Escape);
        break;
    }
    QCOMPARE(topLevel(QStringLiteral("frmHover")), window);
    QVERIFY(!window->isVisible());
    QVERIFY(hover->font().bold());

    // Changes in the hidden window stay in it.
    control<QCheckBox>("chkBold")->setChecked(false);
    control<QCheckBox>("chkUnderline")->setChecked(true);
    control<QCheckBox>("chkUseBGColor")->setChecked(true);
    QVERIFY(!control("lblPreview")->font().bold());
    QCOMPARE(hoverStyleOf(hover), (Look{true, false, 0, 0x0000FF}));
}

void tst_HoverWindow::pressOnSampleSelectsHover()
{
    QVERIFY(display());
    child<QAbstractButton>(form, "OptBG")->setChecked(true);
    QTest::mousePress(control("lblPreview"), Qt::LeftButton);
    QVERIFY(child<QAbstractButton>(form, "optHover")->isChecked());
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("FF8000"));
    QCOMPARE(dragSource(*form), hover);
    QTest::mouseRelease(control("lblPreview"), Qt::LeftButton);
}

void tst_HoverWindow::pressOnSampleOfAWindowAlone_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

// The window tells which button pressed the sample, after it has selected the hover element.
void tst_HoverWindow::pressOnSampleOfAWindowAlone()
{
    QFETCH(Qt::MouseButton, button);

    PageDocument document;
    document.setElementColor(Element::Hover, QStringLiteral("FF8000"));
    document.select(Element::BG);
    HoverWindow window(document, nullptr);
    window.display();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    std::optional<Element> selectedThen;
    QList<Qt::MouseButton> pressed;
    connect(&window, &HoverWindow::samplePressed, this, [&](Qt::MouseButton which) {
        selectedThen = document.selectedElement();
        pressed << which;
    });
    QTest::mousePress(child(window, "lblPreview"), button);
    QCOMPARE(pressed, QList<Qt::MouseButton>{button});
    QCOMPARE(selectedThen, std::optional<Element>(Element::Hover));
    QTest::mouseRelease(child(window, "lblPreview"), button);
}

QTEST_MAIN(tst_HoverWindow)
#include "tst_hoverwindow.moc"
