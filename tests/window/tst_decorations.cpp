#include "platform/surface.h"
#include "window/decorations.h"
#include "window/windowflags.h"

#include <QLabel>
#include <QtTest>

// The three-dimensional borders and the fade, checked on the pixels they paint.
class tst_Decorations : public QObject
{
    Q_OBJECT

private slots:
    void borderLinesOfTheExample();
    void bordersAroundAControl();
    void eraseRestoresTheBackground();
    void etchedLine();
    void fadeFromWhiteToBlue();
    void pointOutsideHasNoColor();
    void closeButton();
};

namespace {

constexpr QRgb Grey = Decorations::BorderGrey;
constexpr QRgb White = Decorations::White;

// A surface of 40 by 30 pixels with a control at 105, 195 twips (7, 13 pixels), 300 by 45 twips.
struct Fixture
{
    Surface surface;
    QLabel control{&surface};
    Fixture()
    {
        surface.resize(40, 30);
        surface.setBackColor(QColor(10, 20, 30));
        control.setGeometry(7, 13, 20, 3);
    }
    QRgb pixel(int x, int y) const { return surface.pointColor(x * 15, y * 15).value_or(0); }
};

} // namespace

// A control at L 100, T 200, 300 wide and 50 high: the top line reaches 20 twips further left
// than the left line, the right line 20 twips higher than the top line.
void tst_Decorations::borderLinesOfTheExample()
{
    const std::array<BorderLine, 4> sunken = {{
        {400, 190, 70, 190, Grey},
        {90, 200, 90, 250, Grey},
        {90, 250, 400, 250, White},
        {400, 250, 400, 170, White},
    }};
    QCOMPARE(borderLines(100, 200, 300, 50, Grey, White), sunken);
    const std::array<BorderLine, 4> raised = borderLines(100, 200, 300, 50, White, Grey);
    QCOMPARE(raised[0].color, White);
    QCOMPARE(raised[3].color, Grey);
    QCOMPARE(raised[3].y2, 170);
}

void tst_Decorations::bordersAroundAControl()
{
    Fixture f;
    // R = 405, B = 240 twips: top line at y 185 from x 405 to 75, left at x 95, bottom at y 240,
    // right at x 405 up to y 165.
    drawSunkenBorder(&f.control);
    QCOMPARE(f.pixel(15, 12), Grey);  // top
    QCOMPARE(f.pixel(5, 12), Grey);   // the top reaches 20 twips further left than the left line
    QCOMPARE(f.pixel(6, 14), Grey);   // left
    QCOMPARE(f.pixel(15, 16), White); // bottom
    QCOMPARE(f.pixel(27, 14), White); // right
    QCOMPARE(f.pixel(27, 11), White); // the right reaches 20 twips higher than the top
    QCOMPARE(f.pixel(15, 14), qRgb(10, 20, 30));

    drawRaisedBorder(&f.control);
    QCOMPARE(f.pixel(15, 12), White);
    QCOMPARE(f.pixel(6, 14), White);
    QCOMPARE(f.pixel(15, 16), Grey);
    QCOMPARE(f.pixel(27, 14), Grey);
}

void tst_Decorations::eraseRestoresTheBackground()
{
    Fixture f;
    const QImage before = f.surface.image().copy();
    drawRaisedBorder(&f.control);
    QVERIFY(f.surface.image() != before);
    eraseBorder(&f.control);
    QCOMPARE(f.surface.image(), before);
}

void tst_Decorations::etchedLine()
{
    Fixture f;
    drawEtchedLine(&f.surface, 0, 600, 150);
    QCOMPARE(f.pixel(20, 10), Decorations::EtchedGrey);
    QCOMPARE(f.pixel(20, 11), White);
    QCOMPARE(f.pixel(20, 12), qRgb(10, 20, 30));
}

void tst_Decorations::fadeFromWhiteToBlue()
{
    Surface surface;
    surface.resize(256, 10);
    drawFade(&surface);
    QCOMPARE(surface.scaleMode(), Surface::ScaleMode::Pixels);
    QCOMPARE(surface.pointColor(0, 5), std::optional(White));
    QCOMPARE(surface.pointColor(128, 5), std::optional(qRgb(1, 1, 255))); // in the middle
    QCOMPARE(surface.pointColor(128, 0), surface.pointColor(128, 9));     // the same down each column
    // Blue all the way, red and green growing towards the edges.
    const QRgb quarter = surface.pointColor(64, 5).value_or(0);
    QCOMPARE(qBlue(quarter), 255);
    QVERIFY(qRed(quarter) > 1 && qRed(quarter) < 255);
}

void tst_Decorations::pointOutsideHasNoColor()
{
    Fixture f;
    QVERIFY(!f.surface.pointColor(-15, 0));
    QVERIFY(!f.surface.pointColor(40 * 15, 0));
}

void tst_Decorations::closeButton()
{
    QWidget window;
    window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget child(&window);

    QCOMPARE(enableCloseButton(nullptr, false), int16_t(-1));
    QCOMPARE(enableCloseButton(&child, false), int16_t(-1));

    QCOMPARE(enableCloseButton(&window, false), int16_t(0));
    QVERIFY(closeButtonDisabled(&window));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(window.isVisible());
    // A second time finds nothing to change.
    QCOMPARE(enableCloseButton(&window, false), int16_t(0));
    QVERIFY(closeButtonDisabled(&window));

    QCOMPARE(enableCloseButton(&window, true), int16_t(0));
    QVERIFY(!closeButtonDisabled(&window));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(window.isVisible());
}

QTEST_MAIN(tst_Decorations)
#include "tst_decorations.moc"
