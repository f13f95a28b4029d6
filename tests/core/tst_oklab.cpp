/*
 * Checks the sRGB to Oklab and Oklch conversions against known figures, and checks the sRGB
 * transfer curve on its own. Colours go in as 8-bit channels through toOklab and then toOklch. The
 * round trip comes back through toOklab and toLinearRgb and is encoded to 8 bits again with
 * linearToChannel.
 */
#include "core/oklab.h"

#include <QTest>

#include <cmath>

class tst_Oklab : public QObject
{
    Q_OBJECT

private slots:
    void oklchOfSrgb_data();
    void oklchOfSrgb();
    void everyGreyHasNoChroma();
    void roundTripKeepsEveryChannel();
    void transferCurve();
};

void tst_Oklab::oklchOfSrgb_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("hue");

    // Figures as CSS Color 4 and browsers give them for these colours.
    QTest::newRow("red") << 255 << 0 << 0 << 0.62796 << 0.25768 << 29.2339;
    QTest::newRow("lime") << 0 << 255 << 0 << 0.86644 << 0.29483 << 142.4953;
    QTest::newRow("blue") << 0 << 0 << 255 << 0.45201 << 0.31321 << 264.052;
    QTest::newRow("white") << 255 << 255 << 255 << 1.0 << 0.0 << 0.0;
    QTest::newRow("black") << 0 << 0 << 0 << 0.0 << 0.0 << 0.0;
}

void tst_Oklab::oklchOfSrgb()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(double, lightness);
    QFETCH(double, chroma);
    QFETCH(double, hue);

    const Oklch lch = toOklch(toOklab(red, green, blue));
    // Lightness and chroma may differ from the table by less than 1e-4, and hue by less than a
    // hundredth of a degree.
    QVERIFY2(std::abs(lch.l - lightness) < 1e-4, qPrintable(QString::number(lch.l, 'f', 6)));
    QVERIFY2(std::abs(lch.c - chroma) < 1e-4, qPrintable(QString::number(lch.c, 'f', 6)));
    QVERIFY2(std::abs(lch.h - hue) < 0.01, qPrintable(QString::number(lch.h, 'f', 4)));
}

void tst_Oklab::everyGreyHasNoChroma()
{
    for (int v = 0; v <= 255; ++v) {
        const Oklch lch = toOklch(toOklab(v, v, v));
        // These are exact comparisons: every grey from 0 to 255 must give a chroma and a hue of
        // exactly zero, with no tiny remainder.
        QCOMPARE(lch.c, 0.0);
        QCOMPARE(lch.h, 0.0);
    }
}

void tst_Oklab::roundTripKeepsEveryChannel()
{
    // Steps of 5 give 52 levels, each in three colour patterns, so 156 colours make the trip.
    for (int v = 0; v <= 255; v += 5) {
        for (const auto &[r, g, b] : {std::tuple{v, 0, 255 - v}, {255, v, 0}, {v, 255 - v, v / 2}}) {
            const LinearRgb back = toLinearRgb(toOklab(toOklch(toOklab(r, g, b))));
            QVERIFY(inSrgbGamut(back));
            QCOMPARE(linearToChannel(back.r), r);
            QCOMPARE(linearToChannel(back.g), g);
            QCOMPARE(linearToChannel(back.b), b);
        }
    }
}

void tst_Oklab::transferCurve()
{
    // The knee of the sRGB curve and a mid value (0.5 encodes 0.21404 linear).
    QCOMPARE(srgbToLinear(0.04045), 0.04045 / 12.92);
    QVERIFY(std::abs(srgbToLinear(0.5) - 0.214041) < 1e-6);
    QVERIFY(std::abs(linearToSrgb(srgbToLinear(0.5)) - 0.5) < 1e-12);
    // The curve is odd: a negative input gives the negation of the result for its magnitude.
    QCOMPARE(srgbToLinear(-0.5), -srgbToLinear(0.5));
    // Linear values outside 0..1 are clamped to the channel range.
    QCOMPARE(linearToChannel(2.0), 255);
    QCOMPARE(linearToChannel(-1.0), 0);
}

QTEST_APPLESS_MAIN(tst_Oklab)
#include "tst_oklab.moc"
