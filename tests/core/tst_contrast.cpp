#include "core/contrast.h"

#include <QTest>

#include <cmath>

class tst_Contrast : public QObject
{
    Q_OBJECT

private slots:
    void ratioOfTwoColours_data();
    void ratioOfTwoColours();
    void levelThresholds_data();
    void levelThresholds();
};

void tst_Contrast::ratioOfTwoColours_data()
{
    QTest::addColumn<uint32_t>("foreground");
    QTest::addColumn<uint32_t>("background");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("shown");

    // Figures as WCAG 2.2 defines them; #777777 and #767676 on white straddle 4.5.
    QTest::newRow("black on white") << 0x000000u << 0xFFFFFFu << 21.0 << "21.00";
    QTest::newRow("#777777 on white just fails AA") << 0x777777u << 0xFFFFFFu << 4.4781 << "4.48";
    QTest::newRow("#767676 on white just passes AA") << 0x767676u << 0xFFFFFFu << 4.5422 << "4.54";
    QTest::newRow("#3366CC on black") << 0x3366CCu << 0x000000u << 3.9132 << "3.91";
    QTest::newRow("pure red on white") << 0xFF0000u << 0xFFFFFFu << 3.9985 << "4.00";
    QTest::newRow("a colour on itself") << 0x3366CCu << 0x3366CCu << 1.0 << "1.00";
    // Channels below the knee of the sRGB curve are divided by 12.92, not raised to 2.4.
    QTest::newRow("near-black below the knee") << 0x0A0A0Au << 0x000000u << 1.0607 << "1.06";
}

void tst_Contrast::ratioOfTwoColours()
{
    QFETCH(uint32_t, foreground);
    QFETCH(uint32_t, background);
    QFETCH(double, ratio);
    QFETCH(QString, shown);

    const double forward = ContrastRatio(Rgb::fromHex(foreground), Rgb::fromHex(background));
    QVERIFY2(std::abs(forward - ratio) < 5e-5, qPrintable(QString::number(forward, 'f', 6)));
    QCOMPARE(ContrastRatio(Rgb::fromHex(background), Rgb::fromHex(foreground)), forward);
    QCOMPARE(RatioText(forward), shown);
}

void tst_Contrast::levelThresholds_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("aa");
    QTest::addColumn<bool>("aaLarge");
    QTest::addColumn<bool>("aaa");
    QTest::addColumn<bool>("aaaLarge");

    QTest::newRow("below every level") << 2.99 << false << false << false << false;
    QTest::newRow("exactly 3") << 3.0 << false << true << false << false;
    // Shown as "4.50", but the unrounded ratio decides.
    QTest::newRow("a hair under 4.5") << 4.4999 << false << true << false << false;
    QTest::newRow("exactly 4.5") << 4.5 << true << true << false << true;
    QTest::newRow("a hair under 7") << 6.9999 << true << true << false << true;
    QTest::newRow("exactly 7") << 7.0 << true << true << true << true;
    QTest::newRow("black on white") << 21.0 << true << true << true << true;
}

void tst_Contrast::levelThresholds()
{
    QFETCH(double, ratio);
    QFETCH(bool, aa);
    QFETCH(bool, aaLarge);
    QFETCH(bool, aaa);
    QFETCH(bool, aaaLarge);

    QCOMPARE(Passes(ratio, ContrastLevel::AA), aa);
    QCOMPARE(Passes(ratio, ContrastLevel::AALarge), aaLarge);
    QCOMPARE(Passes(ratio, ContrastLevel::AAA), aaa);
    QCOMPARE(Passes(ratio, ContrastLevel::AAALarge), aaaLarge);
}

QTEST_APPLESS_MAIN(tst_Contrast)
#include "tst_contrast.moc"
