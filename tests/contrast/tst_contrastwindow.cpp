#include "contrast/contrasttable.h"
#include "app/mainwindow.h"
#include "core/contrast.h"
#include "core/presetrecords.h"
#include "platform/previewlabel.h"

#include "core/datafiles.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/testfiles.h"
#include "support/userinput.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Six hexadecimal digits of a colour as the document keeps it.
QString hexOf(const ElementColor &color)
{
    return QStringLiteral("%1%2%3")
        .arg(color.color.red, 2, 16, QLatin1Char('0'))
        .arg(color.color.green, 2, 16, QLatin1Char('0'))
        .arg(color.color.blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

Rgb rgbOf(const ElementColor &color)
{
    return {color.color.red, color.color.green, color.color.blue};
}

} // namespace

// The contrast window on a real main window: its rows follow the page, Fix edits it, Copy Report
// copies the figures.
class tst_ContrastWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsOfAScheme_data();
    void rowsOfAScheme();
    void hoverWithABackgroundOfItsOwn();
    void linkAgainstText_data();
    void linkAgainstText();
    void pictureRange();
    void newPictureShowsNoOldRange();
    void unreadablePictureGivesNoRange();
    void fixTextColour_data();
    void fixTextColour();
    void fixLinkAgainstText();
    void fixByKeyboardAndScreenReader();
    void noColourCanPass_data();
    void noColourCanPass();
    void followsANamedScheme();
    void followsTheScrollBarsAndAReset();
    void copyReport_data();
    void copyReport();
    void reopenedWindowShowsCurrentFigures();
    void simulationColumns();

private:
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;

    // Opens the window as a user does, with F6 on the main window; the window takes the focus.
    QWidget *openContrast()
    {
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            return nullptr;
        QTest::keyClick(form.get(), Qt::Key_F6);
        QWidget *window = topLevel(QStringLiteral("frmContrast"));
        if (window && !QTest::qWaitForWindowActive(window))
            return nullptr;
        return window;
    }
    static QTableView *table()
    {
        return windowChild<QTableView>(QStringLiteral("frmContrast"), QStringLiteral("tblContrast"));
    }
    // The row of a pair in the table ("TextOnPicture"), by the key it carries.
    static int rowOf(const QString &pair)
    {
        const QAbstractItemModel *model = table()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(Qt::UserRole).toString() == pair)
                return row;
        }
        qFatal("The contrast table has no pair \"%s\"", qPrintable(pair));
    }
    // A cell named as its figure is: "lblRatioTextOnPicture" is the ratio of TextOnPicture; or a
    // label of the window ("lblMessage").
    static QString text(const QString &name)
    {
        static const std::pair<const char *, int> columns[] = {
            {"lblSeenRatio", 4}, {"lblSeenVerdict", 5}, {"lblPair", 0}, {"lblRatio", 2}, {"lblVerdict", 3}};
        for (const auto &[prefix, column] : columns) {
            if (name.startsWith(QLatin1String(prefix)))
                return table()->model()->index(rowOf(name.mid(qstrlen(prefix))), column).data().toString();
        }
        return windowChild<QLabel>(QStringLiteral("frmContrast"), name)->text();
    }
    static QPushButton *fixButton(const QString &row)
    {
        return windowChild<QPushButton>(QStringLiteral("frmContrast"), QStringLiteral("cmdFix") + row);
    }
    static bool rowShown(const QString &row) { return !table()->isRowHidden(rowOf(row)); }
    static bool seenColumnsShown() { return !table()->isColumnHidden(4) && !table()->isColumnHidden(5); }
    void useScheme(const QStringList &hex)
    {
        const char *options[] = {"OptBG", "OptText", "OptLink", "OptVlink", "OptALink", "optHover"};
        for (int i = 0; i < hex.size(); ++i)
            setElementColor(form.get(), QLatin1String(options[i]), hex[i]);
    }
    void dropPicture(const QString &file) { dropFiles(child<QWidget>(form, "PicBG"), {QUrl::fromLocalFile(file)}); }
};

void tst_ContrastWindow::init()
{
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
    form = std::make_unique<MainWindow>(testDataDirectory());
    form->move(20, 20);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void tst_ContrastWindow::cleanup()
{
    form.reset();
    QVERIFY(!topLevel(QStringLiteral("frmContrast")));
    dataDir.reset();
}

void tst_ContrastWindow::rowsOfAScheme_data()
{
    QTest::addColumn<QStringList>("scheme"); // background, text, link, visited, active, hover
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("verdict");

    const QStringList shipped = {QStringLiteral("FFFFFF"), QStringLiteral("000000"), QStringLiteral("0000FF"),
                                 QStringLiteral("800080"), QStringLiteral("FF0000"), QStringLiteral("FF0000")};
    QTest::newRow("black on white") << shipped << QStringLiteral("TextOnBackground") << QStringLiteral("21.00:1")
                                    << QStringLiteral("AA AA-large AAA AAA-large");
    QTest::newRow("blue link on white") << shipped << QStringLiteral("LinkOnBackground") << QStringLiteral("8.59:1")
                                        << QStringLiteral("AA AA-large AAA AAA-large");
    QTest::newRow("red active link passes large text only")
        << shipped << QStringLiteral("AlinkOnBackground") << QStringLiteral("4.00:1")
        << QStringLiteral("AA-large fails AA AAA AAA-large");
    // Links are underlined unless the page says otherwise: the ratio against the text is told in
    // brackets, and needs no 3:1.
    QTest::newRow("purple visited link against black text")
        << shipped << QStringLiteral("VlinkOnText") << QStringLiteral("(2.23:1)")
        << QStringLiteral("underlined, needs no 3:1");
    QTest::newRow("red active link against black text")
        << shipped << QStringLiteral("AlinkOnText") << QStringLiteral("(5.25:1)")
        << QStringLiteral("underlined, needs no 3:1");
    // Shown rounded, decided unrounded.
    QTest::newRow("4.478 shows 4.48 and fails AA")
        << QStringList{QStringLiteral("FFFFFF"), QStringLiteral("777777")} << QStringLiteral("TextOnBackground")
        << QStringLiteral("4.48:1") << QStringLiteral("AA-large fails AA AAA AAA-large");
    QTest::newRow("4.4994 shows 4.50 and still fails AA")
        << QStringList{QStringLiteral("FFFFFF"), QStringLiteral("158A00")} << QStringLiteral("TextOnBackground")
        << QStringLiteral("4.50:1") << QStringLiteral("AA-large fails AA AAA AAA-large");
    QTest::newRow("light text on a dark background")
        << QStringList{QStringLiteral("202040"), QStringLiteral("F0F0F0")} << QStringLiteral("TextOnBackground")
        << QStringLiteral("13.73:1") << QStringLiteral("AA AA-large AAA AAA-large");
}

void tst_ContrastWindow::rowsOfAScheme()
{
    QFETCH(QStringList, scheme);
    QFETCH(QString, row);
    QFETCH(QString, ratio);
    QFETCH(QString, verdict);

    useScheme(scheme);
    QVERIFY(openContrast());
    QCOMPARE(text(QStringLiteral("lblRatio") + row), ratio);
    QCOMPARE(text(QStringLiteral("lblVerdict") + row), verdict);
    // Without a picture there are no picture rows, and the hover has no background of its own.
    QVERIFY(!rowShown(QStringLiteral("TextOnPicture")));
    QVERIFY(!windowChild(QStringLiteral("frmContrast"), QStringLiteral("lblHoverNote"))->isVisible());
}

void tst_ContrastWindow::hoverWithABackgroundOfItsOwn()
{
    QVERIFY(openContrast());
    QCOMPARE(text(QStringLiteral("lblPairHoverOnBackground")), QStringLiteral("Hover on background"));
    QCOMPARE(text(QStringLiteral("lblRatioHoverOnBackground")), QStringLiteral("4.00:1")); // red on white

    // GIVEN a hover rule with a black background (colour number 0)
    setHoverStyle(*form, {false, true, true, numberRgb(0)});
    // THEN the red hover is measured against black, and the window says so
    QCOMPARE(text(QStringLiteral("lblPairHoverOnBackground")), QStringLiteral("Hover on hover background"));
    QCOMPARE(text(QStringLiteral("lblRatioHoverOnBackground")), QStringLiteral("5.25:1"));
    QCOMPARE(text(QStringLiteral("lblVerdictHoverOnBackground")), QStringLiteral("AA AA-large AAA-large fails AAA"));
    QVERIFY(windowChild(QStringLiteral("frmContrast"), QStringLiteral("lblHoverNote"))->isVisible());
    // The other rows keep the page's background.
    QCOMPARE(text(QStringLiteral("lblRatioAlinkOnBackground")), QStringLiteral("4.00:1"));

    setHoverStyle(*form, {false, true, false, numberRgb(0)});
    QCOMPARE(text(QStringLiteral("lblPairHoverOnBackground")), QStringLiteral("Hover on background"));
    QVERIFY(!windowChild(QStringLiteral("frmContrast"), QStringLiteral("lblHoverNote"))->isVisible());
}

void tst_ContrastWindow::linkAgainstText_data()
{
    QTest::addColumn<bool>("underlined");
    QTest::addColumn<QString>("hover");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("fixOffered");

    // Blue against black text: 2.44:1.
    QTest::newRow("plain hover must differ by 3:1")
        << false << QStringLiteral("0000FF") << QStringLiteral("fails 3:1") << true;
    QTest::newRow("underlined hover needs no 3:1")
        << true << QStringLiteral("0000FF") << QStringLiteral("underlined, needs no 3:1") << false;
    QTest::newRow("plain hover that differs enough")
        << false << QStringLiteral("FF0000") << QStringLiteral("passes 3:1") << false;
    QTest::newRow("underlined hover that differs enough")
        << true << QStringLiteral("FF0000") << QStringLiteral("underlined, needs no 3:1") << false;
}

void tst_ContrastWindow::linkAgainstText()
{
    QFETCH(bool, underlined);
    QFETCH(QString, hover);
    QFETCH(QString, verdict);
    QFETCH(bool, fixOffered);

    setElementColor(form.get(), QStringLiteral("optHover"), hover);
    QVERIFY(openContrast());
    // The underline is set as a user sets it: in the hover window.
    QTest::mouseDClick(child(form, "lblHover"), Qt::LeftButton);
    auto *underline = windowChild<QCheckBox>(QStringLiteral("frmHover"), QStringLiteral("chkUnderline"));
    underline->setChecked(!underlined);
    underline->setChecked(underlined);
    QCOMPARE(form->document().hoverStyle().underline, underlined);

    QCOMPARE(text(QStringLiteral("lblVerdictHoverOnText")), verdict);
    QCOMPARE(fixButton(QStringLiteral("HoverOnText"))->isVisibleTo(topLevel(QStringLiteral("frmContrast"))),
             fixOffered);
    // The links follow the page, not the hover: underlined, as the preview draws them, until the
    // window's check box says otherwise; then blue on black text fails. That is a step of its own.
    QCOMPARE(text(QStringLiteral("lblVerdictLinkOnText")), QStringLiteral("underlined, needs no 3:1"));
    auto *links = windowChild<QCheckBox>(QStringLiteral("frmContrast"), QStringLiteral("chkLinksUnderlined"));
    QVERIFY(links->isChecked());
    QCoreApplication::processEvents(); // the hover style's step is taken
    links->click();
    QVERIFY(!form->document().linksUnderlined());
    QCOMPARE(text(QStringLiteral("lblVerdictLinkOnText")), QStringLiteral("fails 3:1"));
    QVERIFY(!child<PreviewLabel>(form, "LblLink")->font().underline());
    QTRY_COMPARE(child<QAction>(form, "mnuUndo")->text(), QStringLiteral("&Undo Underlined Links"));
    child<QAction>(form, "mnuUndo")->trigger();
    QVERIFY(links->isChecked());
    QVERIFY(child<PreviewLabel>(form, "LblLink")->font().underline());
}

// White and #777777 side by side: black text is 4.69:1 on the grey and 21:1 on the white; the
// verdicts follow the grey.
void tst_ContrastWindow::pictureRange()
{
    QVERIFY(openContrast());
    // Without a picture its rows and their heading are not in the table.
    QVERIFY(!rowShown(QStringLiteral("TextOnPicture")));
    QVERIFY(table()->isRowHidden(rowOf(QStringLiteral("TextOnPicture")) - 1));

    dropPicture(QFINDTESTDATA("../data/contrast/twocolours.png"));
    QVERIFY(pictureShown(*form));
    QVERIFY(rowShown(QStringLiteral("TextOnPicture")));
    QTRY_COMPARE(text(QStringLiteral("lblRatioTextOnPicture")), QStringLiteral("4.69:1 to 21.00:1"));
    QCOMPARE(text(QStringLiteral("lblVerdictTextOnPicture")), QStringLiteral("AA AA-large AAA-large fails AAA"));
    QCOMPARE(text(QStringLiteral("lblRatioLinkOnPicture")), QStringLiteral("1.92:1 to 8.59:1"));
    QCOMPARE(text(QStringLiteral("lblVerdictLinkOnPicture")), QStringLiteral("fails AA AA-large AAA AAA-large"));
    // The range follows the text colour at once: the picture is read only once.
    setElementColor(form.get(), QStringLiteral("OptText"), QStringLiteral("FFFFFF"));
    QCOMPARE(text(QStringLiteral("lblRatioTextOnPicture")), QStringLiteral("1.00:1 to 4.48:1"));

    // Fix over the picture: black text on white and #777777 reaches AA but not AAA, and nothing
    // does; at AA the white text becomes a colour whose lowest ratio over the picture passes.
    auto *level = windowChild<QComboBox>(QStringLiteral("frmContrast"), QStringLiteral("cboLevel"));
    QVERIFY(fixButton(QStringLiteral("TextOnPicture"))->isVisible());
    QTest::mouseClick(fixButton(QStringLiteral("TextOnPicture")), Qt::LeftButton);
    const Rgb fixedText = rgbOf(elementColor(*form, Element::Text));
    const double onWhite = contrastRatio(fixedText, Rgb{255, 255, 255});
    const double onGrey = contrastRatio(fixedText, Rgb{0x77, 0x77, 0x77});
    QVERIFY2(std::min(onWhite, onGrey) >= 4.5, qPrintable(hexOf(elementColor(*form, Element::Text))));
    QVERIFY(!fixButton(QStringLiteral("TextOnPicture"))->isVisible());
    level->setCurrentIndex(2);
    QVERIFY(fixButton(QStringLiteral("TextOnPicture"))->isVisible());
    const QString before = hexOf(elementColor(*form, Element::Text));
    QTest::mouseClick(fixButton(QStringLiteral("TextOnPicture")), Qt::LeftButton);
    QCOMPARE(text(QStringLiteral("lblMessage")),
             QStringLiteral("No colour of this hue passes AAA on the background and AAA all over the picture: Text "
                            "is left as it is."));
    QCOMPARE(hexOf(elementColor(*form, Element::Text)), before);

    // A hover with its own background covers the picture: it has no row on it.
    setHoverStyle(*form, {false, true, true, numberRgb(0)});
    QVERIFY(!rowShown(QStringLiteral("HoverOnPicture")));
    QVERIFY(rowShown(QStringLiteral("AlinkOnPicture")));

    child<QAction>(form, "MnuCancelPicture")->trigger();
    QVERIFY(!rowShown(QStringLiteral("TextOnPicture")));
}

void tst_ContrastWindow::newPictureShowsNoOldRange()
{
    QVERIFY(openContrast());
    dropPicture(QFINDTESTDATA("../data/contrast/twocolours.png"));
    QTRY_COMPARE(text(QStringLiteral("lblRatioTextOnPicture")), QStringLiteral("4.69:1 to 21.00:1"));

    // A black picture: until it has been read, no range at all.
    QImage black(16, 16, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QString file = dataDir->filePath(QStringLiteral("black.png"));
    QVERIFY(black.save(file));
    dropPicture(file);
    QVERIFY(!text(QStringLiteral("lblRatioTextOnPicture")).contains(QStringLiteral("21.00")));
    QTRY_COMPARE(text(QStringLiteral("lblRatioTextOnPicture")), QStringLiteral("1.00:1 to 1.00:1"));
    QCOMPARE(text(QStringLiteral("lblVerdictTextOnPicture")), QStringLiteral("fails AA AA-large AAA AAA-large"));
}

void tst_ContrastWindow::unreadablePictureGivesNoRange()
{
    QVERIFY(openContrast());
    const QString file = dataDir->filePath(QStringLiteral("broken.png"));
    writeFile(file, QByteArray("not a picture at all"));
    QString message;
    ModalAnswerer::answerMessage(message);
    dropPicture(file);
    QCOMPARE(message, QStringLiteral("invalid Picture File"));
    QVERIFY(!pictureShown(*form));
    QVERIFY(!rowShown(QStringLiteral("TextOnPicture")));
    QCOMPARE(text(QStringLiteral("lblRatioTextOnBackground")), QStringLiteral("21.00:1"));
}

void tst_ContrastWindow::fixTextColour_data()
{
    QTest::addColumn<int>("level"); // the item of cboLevel: AA, AA large, AAA, AAA large
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<QString>("textColour");
    QTest::addColumn<QString>("fixed");

    // Grey on white stays grey: the lightest grey that passes.
    QTest::newRow("AA, normal text") << 0 << false << QStringLiteral("777777") << QStringLiteral("767676");
    QTest::newRow("AA, large text") << 1 << false << QStringLiteral("AAAAAA") << QStringLiteral("949494");
    QTest::newRow("AAA, normal text") << 2 << false << QStringLiteral("777777") << QStringLiteral("595959");
    QTest::newRow("AAA, large text") << 3 << false << QStringLiteral("777777") << QStringLiteral("767676");
    QTest::newRow("AA, web-safe") << 0 << true << QStringLiteral("777777") << QStringLiteral("666666");
    // In OKLab a dark green lies nearer to the grey than #333333, the nearest web-safe grey that passes.
    QTest::newRow("AAA, web-safe") << 2 << true << QStringLiteral("777777") << QStringLiteral("006633");
}

void tst_ContrastWindow::fixTextColour()
{
    QFETCH(int, level);
    QFETCH(bool, webSafe);
    QFETCH(QString, textColour);
    QFETCH(QString, fixed);

    useScheme({QStringLiteral("FFFFFF"), textColour});
    child<QRadioButton>(form, "OptBG")->setChecked(true);
    QVERIFY(openContrast());
    windowChild<QComboBox>(QStringLiteral("frmContrast"), QStringLiteral("cboLevel"))->setCurrentIndex(level);
    windowChild<QCheckBox>(QStringLiteral("frmContrast"), QStringLiteral("chkWebSafe"))->setChecked(webSafe);
    QPushButton *fix = fixButton(QStringLiteral("TextOnBackground"));
    QVERIFY(fix->isVisible());
    QTest::mouseClick(fix, Qt::LeftButton);

    // The edit went the editing road: the text is selected, the fields, body tag and preview follow.
    QCOMPARE(hexOf(elementColor(*form, Element::Text)), fixed);
    QVERIFY(child<QRadioButton>(form, "OptText")->isChecked());
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), fixed);
    QVERIFY(bodyTag(form.get()).contains(QStringLiteral("text=\"#") + fixed + u'"'));
    QCOMPARE(foreColor(child<QWidget>(form, "LblText")), colorNumber(QColor(u'#' + fixed)));
    // It passes now, so the row offers no more Fix; and no lighter grey would have passed.
    QVERIFY(!fix->isVisible());
    const ContrastLevel levels[] = {ContrastLevel::AA, ContrastLevel::AALarge, ContrastLevel::AAA,
                                    ContrastLevel::AAALarge};
    const Rgb white{255, 255, 255};
    QVERIFY(passes(contrastRatio(rgbOf(elementColor(*form, Element::Text)), white), levels[level]));
    if (!webSafe) {
        const int grey = elementColor(*form, Element::Text).color.red + 1;
        QVERIFY(!passes(contrastRatio(Rgb{grey, grey, grey}, white), levels[level]));
    }
    QCOMPARE(text(QStringLiteral("lblMessage")), QStringLiteral("Text is now #%1.").arg(fixed));
}

// Each failing row's Fix is in the window's Tab order and pressed with the space bar; assistive
// technology reads the row's Fix cell as the action.
void tst_ContrastWindow::fixByKeyboardAndScreenReader()
{
    useScheme({QStringLiteral("FFFFFF"), QStringLiteral("AAAAAA")});
    QVERIFY(openContrast());
    QWidget *window = fixButton(QStringLiteral("TextOnBackground"))->window();
    const QModelIndex cell = table()->model()->index(rowOf(QStringLiteral("TextOnBackground")), ContrastTable::Fix);
    QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Fix Text on background"));
    QVERIFY(table()->model()->index(rowOf(QStringLiteral("LinkOnBackground")), ContrastTable::Fix)
                .data(Qt::AccessibleTextRole)
                .isNull());

    windowChild<QComboBox>(QStringLiteral("frmContrast"), QStringLiteral("cboLevel"))->setFocus();
    QWidget *reached = nullptr;
    for (int press = 0; press < 40 && reached != fixButton(QStringLiteral("TextOnBackground")); ++press) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        reached = window->focusWidget();
    }
    QCOMPARE(reached, fixButton(QStringLiteral("TextOnBackground")));
    QTest::keyClick(reached, Qt::Key_Space);
    QVERIFY(passes(contrastRatio(rgbOf(elementColor(*form, Element::Text)), Rgb{255, 255, 255}), ContrastLevel::AA));
    QVERIFY(cell.data(Qt::AccessibleTextRole).isNull());
}

void tst_ContrastWindow::fixLinkAgainstText()
{
    // Blue against black text, links without underline: 2.44:1. At AAA on white (8.59:1 now) no
    // blue can also reach 3:1 against black: the window says so and offers the underline.
    QVERIFY(openContrast());
    windowChild<QCheckBox>(QStringLiteral("frmContrast"), QStringLiteral("chkLinksUnderlined"))->click();
    auto *level = windowChild<QComboBox>(QStringLiteral("frmContrast"), QStringLiteral("cboLevel"));
    level->setCurrentIndex(2);
    QTest::mouseClick(fixButton(QStringLiteral("LinkOnText")), Qt::LeftButton);
    QCOMPARE(text(QStringLiteral("lblMessage")),
             QStringLiteral("No colour of this hue passes AAA on the background and 3:1 against the text: Link is "
                            "left as it is."));
    QCOMPARE(hexOf(elementColor(*form, Element::Link)), QStringLiteral("0000FF"));
    auto *keep = windowChild<QPushButton>(QStringLiteral("frmContrast"), QStringLiteral("cmdKeepUnderlined"));
    QVERIFY(keep->isVisible());
    QVERIFY(!windowChild(QStringLiteral("frmContrast"), QStringLiteral("cmdFixTextInstead"))->isVisible());

    // At AA there is room: the link passes both, and stays a blue.
    level->setCurrentIndex(0);
    QTest::mouseClick(fixButton(QStringLiteral("LinkOnText")), Qt::LeftButton);
    const Rgb link = rgbOf(elementColor(*form, Element::Link));
    QVERIFY(contrastRatio(link, Rgb{0, 0, 0}) >= 3.0);
    QVERIFY(contrastRatio(link, Rgb{255, 255, 255}) >= 4.5);
    QVERIFY(link.blue > link.red && link.blue > link.green);
    QVERIFY(child<QRadioButton>(form, "OptLink")->isChecked());
    QCOMPARE(text(QStringLiteral("lblVerdictLinkOnText")), QStringLiteral("passes 3:1"));
    QVERIFY(!fixButton(QStringLiteral("LinkOnText"))->isVisible());
    QVERIFY(!keep->isVisible());

    // Keeping the underline is the other way out.
    setElementColor(form.get(), QStringLiteral("OptLink"), QStringLiteral("0000FF"));
    level->setCurrentIndex(2);
    QTest::mouseClick(fixButton(QStringLiteral("LinkOnText")), Qt::LeftButton);
    QTest::mouseClick(keep, Qt::LeftButton);
    QVERIFY(form->document().linksUnderlined());
    QCOMPARE(text(QStringLiteral("lblVerdictLinkOnText")), QStringLiteral("underlined, needs no 3:1"));
}

void tst_ContrastWindow::noColourCanPass_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<QString>("message");

    // Against #777777 black reaches 4.69:1 and white 4.48:1: nothing reaches 7:1.
    QTest::newRow("any colour of the hue")
        << false << QStringLiteral("No colour of this hue passes AAA on the background: Text is left as it is.");
    QTest::newRow("web-safe") << true
                              << QStringLiteral(
                                     "No web-safe colour passes AAA on the background: Text is left as it is.");
}

void tst_ContrastWindow::noColourCanPass()
{
    QFETCH(bool, webSafe);
    QFETCH(QString, message);

    useScheme({QStringLiteral("777777"), QStringLiteral("203040")});
    const QString before = bodyTag(form.get());
    QVERIFY(openContrast());
    windowChild<QComboBox>(QStringLiteral("frmContrast"), QStringLiteral("cboLevel"))->setCurrentIndex(2);
    windowChild<QCheckBox>(QStringLiteral("frmContrast"), QStringLiteral("chkWebSafe"))->setChecked(webSafe);
    QTest::mouseClick(fixButton(QStringLiteral("TextOnBackground")), Qt::LeftButton);
    QCOMPARE(text(QStringLiteral("lblMessage")), message);
    QCOMPARE(hexOf(elementColor(*form, Element::Text)), QStringLiteral("203040"));
    QCOMPARE(bodyTag(form.get()), before);
    QVERIFY(fixButton(QStringLiteral("TextOnBackground"))->isVisible());

    // The message goes with the next change of the page.
    setElementColor(form.get(), QStringLiteral("OptText"), QStringLiteral("000000"));
    QCOMPARE(text(QStringLiteral("lblMessage")), QString());
}

void tst_ContrastWindow::followsANamedScheme()
{
    SchemePreset dusk;
    dusk.setName(QStringLiteral("Dusk"));
    dusk.text = colorField(QStringLiteral("F0F0F0"));
    dusk.link = colorField(QStringLiteral("80C0FF"));
    dusk.vlink = colorField(QStringLiteral("C080FF"));
    dusk.alink = colorField(QStringLiteral("FF8080"));
    dusk.bg = colorField(QStringLiteral("202040"));
    writeFile(dataDir->filePath(QStringLiteral("schemes.crs")), dusk.encode());
    reloadSchemesMenu(*form);

    QVERIFY(openContrast());
    QCOMPARE(text(QStringLiteral("lblRatioTextOnBackground")), QStringLiteral("21.00:1"));
    menuItems(child<QMenu>(form, QStringLiteral("MnuSchemes")), QStringLiteral("mnuScheme"))[0]->trigger();
    QCOMPARE(text(QStringLiteral("lblRatioTextOnBackground")), QStringLiteral("13.73:1"));
    QCOMPARE(text(QStringLiteral("lblRatioLinkOnBackground")), QStringLiteral("8.12:1"));
    QCOMPARE(text(QStringLiteral("lblRatioVlinkOnBackground")), QStringLiteral("5.79:1"));
    QCOMPARE(text(QStringLiteral("lblRatioAlinkOnBackground")), QStringLiteral("6.45:1"));
    QCOMPARE(text(QStringLiteral("lblRatioLinkOnText")), QStringLiteral("(1.69:1)"));
    QCOMPARE(text(QStringLiteral("lblVerdictLinkOnText")), QStringLiteral("underlined, needs no 3:1"));
}

void tst_ContrastWindow::followsTheScrollBarsAndAReset()
{
    QVERIFY(openContrast());
    child<QRadioButton>(form, "OptText")->setChecked(true);
    for (int i = 0; i < 3; ++i)
        child<QScrollBar>(form, colorBarName(i))->setValue(0x77);
    QCOMPARE(text(QStringLiteral("lblRatioTextOnBackground")), QStringLiteral("4.48:1"));
    // Back to the default setting, with F2 on the main window.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F2);
    QCOMPARE(text(QStringLiteral("lblRatioTextOnBackground")), QStringLiteral("21.00:1"));
}

void tst_ContrastWindow::copyReport_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Copy Report button") << false;
    QTest::newRow("Ctrl+C in the window") << true;
}

void tst_ContrastWindow::copyReport()
{
    QFETCH(bool, byKey);

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QWidget *window = openContrast();
    QVERIFY(window);
    if (byKey)
        QTest::keyClick(windowChild(QStringLiteral("frmContrast"), QStringLiteral("cboLevel")), Qt::Key_C,
                        Qt::ControlModifier);
    else
        QTest::mouseClick(windowChild<QPushButton>(QStringLiteral("frmContrast"), QStringLiteral("cmdCopyReport")),
                          Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Text on background: 21.00:1 AA AA-large AAA AAA-large\n"
                            "Link on background: 8.59:1 AA AA-large AAA AAA-large\n"
                            "Visited link on background: 9.42:1 AA AA-large AAA AAA-large\n"
                            "Active link on background: 4.00:1 AA-large fails AA AAA AAA-large\n"
                            "Hover on background: 4.00:1 AA-large fails AA AAA AAA-large\n"
                            "Link on text: underlined (2.44:1)\n"
                            "Visited link on text: underlined (2.23:1)\n"
                            "Active link on text: underlined (5.25:1)\n"
                            "Hover on text: 5.25:1 passes 3:1"));

    // With the picture read, its lines come after the background's.
    dropPicture(QFINDTESTDATA("../data/contrast/twocolours.png"));
    QTRY_VERIFY(!text(QStringLiteral("lblRatioTextOnPicture")).startsWith(u'\u2014'));
    QTest::mouseClick(windowChild<QPushButton>(QStringLiteral("frmContrast"), QStringLiteral("cmdCopyReport")),
                      Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines[5], QStringLiteral("Text on picture: 4.69:1 to 21.00:1 AA AA-large AAA-large fails AAA"));
}

void tst_ContrastWindow::reopenedWindowShowsCurrentFigures()
{
    QWidget *window = openContrast();
    QVERIFY(window);
    window->close(); // the close box
    QTRY_VERIFY(!topLevel(QStringLiteral("frmContrast")));
    setElementColor(form.get(), QStringLiteral("OptText"), QStringLiteral("777777"));
    dropPicture(QFINDTESTDATA("../data/contrast/twocolours.png"));
    QVERIFY(openContrast());
    QCOMPARE(text(QStringLiteral("lblRatioTextOnBackground")), QStringLiteral("4.48:1"));
    QTRY_COMPARE(text(QStringLiteral("lblRatioTextOnPicture")), QStringLiteral("1.00:1 to 4.48:1"));
}

// Red looks dark to a reader without red cones: red on white has more contrast for them than the
// 4.00:1 others see. Under achromatopsia each colour becomes the grey of its own luminance, so the
// ratios stay as they are (to 8-bit rounding).
void tst_ContrastWindow::simulationColumns()
{
    QVERIFY(openContrast());
    QWidget *window = topLevel(QStringLiteral("frmContrast"));
    QVERIFY(!seenColumnsShown());

    child<QAction>(form, "mnuVisionProtanopia")->trigger();
    QVERIFY(seenColumnsShown());
    QCOMPARE(table()->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Seen with protanopia"));
    QCOMPARE(text(QStringLiteral("lblRatioAlinkOnBackground")), QStringLiteral("4.00:1"));
    const double seen = text(QStringLiteral("lblSeenRatioAlinkOnBackground")).section(u':', 0, 0).toDouble();
    QVERIFY2(seen > 5.0, qPrintable(text(QStringLiteral("lblSeenRatioAlinkOnBackground"))));
    QCOMPARE(text(QStringLiteral("lblSeenRatioTextOnBackground")), QStringLiteral("21.00:1"));

    child<QAction>(form, "mnuVisionAchromatopsia")->trigger();
    const double grey = text(QStringLiteral("lblSeenRatioAlinkOnBackground")).section(u':', 0, 0).toDouble();
    QVERIFY2(qAbs(grey - 4.00) <= 0.05, qPrintable(QString::number(grey)));

    // The picture's range is read again for the reader: white and #777777 are greys already.
    dropPicture(QFINDTESTDATA("../data/contrast/twocolours.png"));
    QTRY_COMPARE(text(QStringLiteral("lblSeenRatioTextOnPicture")), QStringLiteral("4.69:1 to 21.00:1"));

    // The report keeps the real colours.
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("cmdCopyReport")), Qt::LeftButton);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Active link on background: 4.00:1")));

    child<QAction>(form, "mnuVisionNormal")->trigger();
    QVERIFY(!seenColumnsShown());
}

QTEST_MAIN(tst_ContrastWindow)
#include "tst_contrastwindow.moc"
