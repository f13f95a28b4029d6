#include "core/contrast.h"
#include "core/contrastaudit.h"
#include "core/contrastfix.h"
#include "core/oklab.h"
#include "core/picturecontrast.h"
#include "core/rolefix.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(ContrastLevel)
Q_DECLARE_METATYPE(HoverRule)

namespace {

ElementColor element(uint32_t rrggbb)
{
    const Rgb color = Rgb::fromHex(rrggbb);
    return {color.red, color.green, color.blue, QString()};
}

PageScheme scheme(uint32_t text, uint32_t background, uint32_t link, uint32_t vlink, uint32_t alink, uint32_t hover)
{
    PageScheme page;
    page.text = element(text);
    page.bg = element(background);
    page.link = element(link);
    page.vlink = element(vlink);
    page.alink = element(alink);
    page.hover = element(hover);
    return page;
}

HoverRule hoverStyle(bool underline, std::optional<Rgb> background = std::nullopt)
{
    return {false, underline, background};
}

QString hexName(const Rgb &color)
{
    return QStringLiteral("#%1").arg(color.hex(), 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace

class tst_Contrast : public QObject
{
    Q_OBJECT

private slots:
    void ratioOfTwoColours_data();
    void ratioOfTwoColours();
    void levelThresholds_data();
    void levelThresholds();

    void pictureLuminancesAreDistinctAndSorted();
    void pictureRange_data();
    void pictureRange();
    void pictureRangeMatchesEveryPixel();

    void fixOfGreyIsNearestPassingGrey_data();
    void fixOfGreyIsNearestPassingGrey();
    void fixKeepsHueAndJustPasses_data();
    void fixKeepsHueAndJustPasses();
    void fixLeavesAPassingColour();
    void fixTakesTheNearestRoundedColour();
    void fixWebSafe_data();
    void fixWebSafe();
    void nothingPassesAgainstMidGrey();
    void fixOverPictureIsNearestPassingGrey_data();
    void fixOverPictureIsNearestPassingGrey();
    void fixOverPictureWebSafe_data();
    void fixOverPictureWebSafe();

    void report_data();
    void report();
    void hoverAgainstText_data();
    void hoverAgainstText();
    void hoverOwnBackgroundHidesThePicture();
    void jointFix_data();
    void jointFix();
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

    const double forward = contrastRatio(Rgb::fromHex(foreground), Rgb::fromHex(background));
    QVERIFY2(std::abs(forward - ratio) < 5e-5, qPrintable(QString::number(forward, 'f', 6)));
    QCOMPARE(contrastRatio(Rgb::fromHex(background), Rgb::fromHex(foreground)), forward);
    QCOMPARE(ratioText(forward), shown);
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

    QCOMPARE(passes(ratio, ContrastLevel::AA), aa);
    QCOMPARE(passes(ratio, ContrastLevel::AALarge), aaLarge);
    QCOMPARE(passes(ratio, ContrastLevel::AAA), aaa);
    QCOMPARE(passes(ratio, ContrastLevel::AAALarge), aaaLarge);
}

void tst_Contrast::pictureLuminancesAreDistinctAndSorted()
{
    // GIVEN pixels with repeats, differing only in alpha, and two colours of equal luminance
    const std::vector<uint32_t> pixels = {0xFFFFFFFF, 0x00FFFFFF, 0xFF777777, 0x80777777, 0xFF000000,
                                          0xFF777777, 0xFFFF0000, 0x7FFF0000, 0xFF000000};
    // WHEN the picture is prepared
    const PictureLuminances picture = preparePictureLuminances(pixels.data(), pixels.size());
    // THEN each luminance appears once, ascending, equal to the colour's own
    const std::vector<double> expected = {0.0, relativeLuminance(Rgb::fromHex(0x777777)),
                                          relativeLuminance(Rgb::fromHex(0xFF0000)), 1.0};
    QCOMPARE(picture.levels, expected);

    QVERIFY(preparePictureLuminances(pixels.data(), 0).isEmpty());
    QVERIFY(!contrastRange(Rgb{}, PictureLuminances{}).has_value());
}

void tst_Contrast::pictureRange_data()
{
    QTest::addColumn<QList<uint32_t>>("colors");
    QTest::addColumn<uint32_t>("text");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");

    const QList<uint32_t> greys = {0xFFFFFF, 0xEEEEEE, 0x777777};
    QTest::newRow("darker than the whole picture") << greys << 0x000000u << 4.6895 << 21.0;
    QTest::newRow("between two picture colours") << greys << 0xFF0000u << 1.1199 << 3.9985;
    QTest::newRow("lighter than the whole picture")
        << QList<uint32_t>{0x000000, 0x333333} << 0xFFFFFFu << 12.6347 << 21.0;
    QTest::newRow("a colour of the picture itself") << greys << 0xEEEEEEu << 1.0 << 3.8597;
    QTest::newRow("one-colour picture") << QList<uint32_t>{0x777777} << 0xFFFFFFu << 4.4781 << 4.4781;
}

void tst_Contrast::pictureRange()
{
    QFETCH(QList<uint32_t>, colors);
    QFETCH(uint32_t, text);
    QFETCH(double, lowest);
    QFETCH(double, highest);

    const PictureLuminances picture = preparePictureLuminances(colors.constData(), size_t(colors.size()));
    const std::optional<RatioRange> range = contrastRange(Rgb::fromHex(text), picture);
    QVERIFY(range.has_value());
    QVERIFY2(std::abs(range->lowest - lowest) < 5e-5, qPrintable(QString::number(range->lowest, 'f', 6)));
    QVERIFY2(std::abs(range->highest - highest) < 5e-5, qPrintable(QString::number(range->highest, 'f', 6)));
}

void tst_Contrast::pictureRangeMatchesEveryPixel()
{
    // GIVEN a picture of a few hundred colours repeated over many pixels with random alpha
    QRandomGenerator random(20240611);
    std::vector<uint32_t> palette(300);
    for (uint32_t &color : palette)
        color = random.generate() & 0xFFFFFF;
    std::vector<uint32_t> pixels(20000);
    for (uint32_t &pixel : pixels)
        pixel = (random.generate() & 0xFF000000u) | palette[random.bounded(quint32(palette.size()))];
    const PictureLuminances picture = preparePictureLuminances(pixels.data(), pixels.size());

    // THEN for any text colour the range is the lowest and highest ratio over the pixels one by one
    for (int i = 0; i < 200; ++i) {
        const Rgb text = Rgb::fromHex(random.generate() & 0xFFFFFF);
        double lowest = 21.0;
        double highest = 1.0;
        for (uint32_t pixel : pixels) {
            const double ratio = contrastRatio(text, Rgb::fromHex(pixel & 0xFFFFFF));
            lowest = std::min(lowest, ratio);
            highest = std::max(highest, ratio);
        }
        const std::optional<RatioRange> range = contrastRange(text, picture);
        QVERIFY(range.has_value());
        QCOMPARE(range->lowest, lowest);
        QCOMPARE(range->highest, highest);
    }
}

void tst_Contrast::fixOfGreyIsNearestPassingGrey_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("background");
    QTest::addColumn<ContrastLevel>("level");

    QTest::newRow("#777777 on white at AA") << 0x77 << 0xFF << ContrastLevel::AA;
    QTest::newRow("#767676 on white at AAA") << 0x76 << 0xFF << ContrastLevel::AAA;
    QTest::newRow("#999999 on #808080 at AA large, lighter is nearer") << 0x99 << 0x80 << ContrastLevel::AALarge;
    QTest::newRow("#555555 on #808080 at AA large, darker is nearer") << 0x55 << 0x80 << ContrastLevel::AALarge;
    QTest::newRow("white on #CCCCCC at AA, only darker") << 0xFF << 0xCC << ContrastLevel::AA;
    QTest::newRow("black on #333333 at AAA, only lighter") << 0x00 << 0x33 << ContrastLevel::AAA;
    QTest::newRow("#808080 on itself at AA") << 0x80 << 0x80 << ContrastLevel::AA;
}

void tst_Contrast::fixOfGreyIsNearestPassingGrey()
{
    QFETCH(int, text);
    QFETCH(int, background);
    QFETCH(ContrastLevel, level);

    // The grey that passes with the least change of OKLab lightness, by trying all 256.
    const Rgb backgroundColor{background, background, background};
    const double textLightness = toOklab(text, text, text).l;
    int nearest = -1;
    double nearestChange = 2.0;
    for (int v = 0; v < 256; ++v) {
        const double change = std::abs(toOklab(v, v, v).l - textLightness);
        if (passes(contrastRatio(Rgb{v, v, v}, backgroundColor), level) && change < nearestChange) {
            nearest = v;
            nearestChange = change;
        }
    }
    QVERIFY(nearest >= 0);

    const std::optional<Rgb> fixed = fixContrast(Rgb{text, text, text}, backgroundColor, level);
    QVERIFY(fixed.has_value());
    QCOMPARE(hexName(*fixed), hexName(Rgb{nearest, nearest, nearest}));
}

void tst_Contrast::fixKeepsHueAndJustPasses_data()
{
    QTest::addColumn<uint32_t>("text");
    QTest::addColumn<uint32_t>("background");
    QTest::addColumn<ContrastLevel>("level");
    QTest::addColumn<bool>("lighter");

    QTest::newRow("#777777 on white at AA") << 0x777777u << 0xFFFFFFu << ContrastLevel::AA << false;
    QTest::newRow("orange on white at AAA") << 0xFF6600u << 0xFFFFFFu << ContrastLevel::AAA << false;
    QTest::newRow("#3366CC on black at AA") << 0x3366CCu << 0x000000u << ContrastLevel::AA << true;
    QTest::newRow("red on white at AA") << 0xFF0000u << 0xFFFFFFu << ContrastLevel::AA << false;
    // Lighter blues of this hue lie outside sRGB at full chroma: chroma gives way, hue stays.
    QTest::newRow("blue on navy at AA large") << 0x0000FFu << 0x000080u << ContrastLevel::AALarge << true;
    QTest::newRow("yellow on white at AA") << 0xFFFF00u << 0xFFFFFFu << ContrastLevel::AA << false;
    QTest::newRow("pink on white at AAA large") << 0xFFC0CBu << 0xFFFFFFu << ContrastLevel::AAALarge << false;
    QTest::newRow("dark green on black at AAA") << 0x006400u << 0x000000u << ContrastLevel::AAA << true;
}

void tst_Contrast::fixKeepsHueAndJustPasses()
{
    QFETCH(uint32_t, text);
    QFETCH(uint32_t, background);
    QFETCH(ContrastLevel, level);
    QFETCH(bool, lighter);

    const Rgb original = Rgb::fromHex(text);
    const Rgb backgroundColor = Rgb::fromHex(background);
    QVERIFY(!passes(contrastRatio(original, backgroundColor), level));

    const std::optional<Rgb> fixed = fixContrast(original, backgroundColor, level);
    QVERIFY(fixed.has_value());
    const double ratio = contrastRatio(*fixed, backgroundColor);
    const QByteArray what = (hexName(*fixed) + QStringLiteral(" at ") + QString::number(ratio, 'f', 4)).toLatin1();
    QVERIFY2(passes(ratio, level), what.constData());

    const Oklch before = toOklch(toOklab(original));
    const Oklch after = toOklch(toOklab(*fixed));
    QVERIFY2((after.l > before.l) == lighter, what.constData());
    // Only the lightness was asked to change: chroma may shrink to fit sRGB but never grows,
    // and the hue stays, give or take what rounding to 8 bits does to it.
    QVERIFY2(after.c <= before.c + 0.005, what.constData());
    if (after.c > 0.03) {
        const double hueShift = std::abs(std::remainder(after.h - before.h, 360.0));
        QVERIFY2(hueShift < 3.0, (what + " hue moved " + QByteArray::number(hueShift)).constData());
    }
    // The least change passes only just: no further past the threshold than an 8-bit step.
    if (*fixed != Rgb{0, 0, 0} && *fixed != Rgb{255, 255, 255})
        QVERIFY2(ratio < requiredRatio(level) * 1.06, what.constData());
}

void tst_Contrast::fixLeavesAPassingColour()
{
    const Rgb text = Rgb::fromHex(0x767676);
    QCOMPARE(fixContrast(text, Rgb::fromHex(0xFFFFFF), ContrastLevel::AA), std::optional<Rgb>(text));
    QCOMPARE(fixContrast(Rgb::fromHex(0x777777), Rgb::fromHex(0xFFFFFF), ContrastLevel::AA),
             std::optional<Rgb>(Rgb::fromHex(0x767676)));
}

// The colour of a hue at an OKLab lightness with as much of its chroma as sRGB holds, rounded to
// 8 bits: found by plain bisection, for the brute-force walk below.
Rgb roundedAtLightness(const Oklch &hue, double lightness)
{
    double inside = 0, outside = hue.c;
    if (inSrgbGamut(toLinearRgb(toOklab(Oklch{lightness, hue.c, hue.h}))))
        inside = hue.c;
    for (int i = 0; i < 50 && inside != hue.c; ++i) {
        const double middle = (inside + outside) / 2;
        (inSrgbGamut(toLinearRgb(toOklab(Oklch{lightness, middle, hue.h}))) ? inside : outside) = middle;
    }
    const LinearRgb linear = toLinearRgb(toOklab(Oklch{lightness, inside, hue.h}));
    return {linearToChannel(linear.r), linearToChannel(linear.g), linearToChannel(linear.b)};
}

// No 8-bit colour met on the way from the text's lightness to the fix's passes already: the fix
// used to start its last search where the unrounded colours pass and so stepped over a rounded
// colour short of that which passes.
void tst_Contrast::fixTakesTheNearestRoundedColour()
{
    const Rgb reported = Rgb::fromHex(0x5c6c09), reportedBackground = Rgb::fromHex(0x908b37);
    QCOMPARE(hexName(fixContrast(reported, reportedBackground, ContrastLevel::AALarge).value()),
             QStringLiteral("#394300"));

    QRandomGenerator random(20261213);
    int checked = 0;
    while (checked < 40) {
        const Rgb text = Rgb::fromHex(random.bounded(1u << 24)), background = Rgb::fromHex(random.bounded(1u << 24));
        const ContrastLevel level = checked % 2 ? ContrastLevel::AA : ContrastLevel::AALarge;
        const std::optional<Rgb> fixed = fixContrast(text, background, level);
        if (!fixed || *fixed == text)
            continue;
        ++checked;
        const Oklch from = toOklch(toOklab(text));
        const double to = toOklab(*fixed).l;
        const double step = (to > from.l ? 1 : -1) * 2e-4;
        for (double lightness = from.l + step; (to - lightness) * step > 0; lightness += step) {
            const Rgb passed = roundedAtLightness(from, lightness);
            const bool nearer = std::abs(toOklab(passed).l - from.l) < std::abs(to - from.l) - 1e-9;
            QVERIFY2(!nearer || !passes(contrastRatio(passed, background), level),
                     qPrintable(QStringLiteral("%1 on %2: %3 passes before %4")
                                    .arg(hexName(text), hexName(background), hexName(passed), hexName(*fixed))));
        }
    }
}

void tst_Contrast::fixWebSafe_data()
{
    QTest::addColumn<uint32_t>("text");
    QTest::addColumn<uint32_t>("background");
    QTest::addColumn<ContrastLevel>("level");
    QTest::addColumn<QString>("expected");

    // Worked out by hand over the 216 colours with Björn Ottosson's direct sRGB-to-OKLab matrices.
    QTest::newRow("#777777 on white at AA") << 0x777777u << 0xFFFFFFu << ContrastLevel::AA << "#666666";
    QTest::newRow("#3366CC on black at AA") << 0x3366CCu << 0x000000u << ContrastLevel::AA << "#6666FF";
    QTest::newRow("orange on white at AAA") << 0xFF6600u << 0xFFFFFFu << ContrastLevel::AAA << "#993300";
    QTest::newRow("#0066CC on #CCCCCC at AA") << 0x0066CCu << 0xCCCCCCu << ContrastLevel::AA << "#3333CC";
    QTest::newRow("red on white at AA, #CC3300 close behind")
        << 0xFF0000u << 0xFFFFFFu << ContrastLevel::AA << "#CC3333";
    QTest::newRow("none against mid-grey at AAA") << 0x777777u << 0x777777u << ContrastLevel::AAA << "";
}

void tst_Contrast::fixWebSafe()
{
    QFETCH(uint32_t, text);
    QFETCH(uint32_t, background);
    QFETCH(ContrastLevel, level);
    QFETCH(QString, expected);

    const std::optional<Rgb> fixed = fixContrastWebSafe(Rgb::fromHex(text), Rgb::fromHex(background), level);
    QCOMPARE(fixed ? hexName(*fixed) : QString(), expected);
}

void tst_Contrast::nothingPassesAgainstMidGrey()
{
    // Against #777777 neither black (4.69) nor white (4.48) reaches 7, so no colour does.
    const Rgb midGrey = Rgb::fromHex(0x777777);
    for (uint32_t text : {0x000000u, 0xFFFFFFu, 0xFF0000u, 0x3366CCu, 0x777777u}) {
        QVERIFY(!fixContrast(Rgb::fromHex(text), midGrey, ContrastLevel::AAA).has_value());
        QVERIFY(!fixContrastWebSafe(Rgb::fromHex(text), midGrey, ContrastLevel::AAA).has_value());
    }
    // At AA black reaches it, so there is an answer, and it is darker.
    const std::optional<Rgb> darker = fixContrast(Rgb::fromHex(0x3366CC), midGrey, ContrastLevel::AA);
    QVERIFY(darker.has_value());
    QVERIFY(passes(contrastRatio(*darker, midGrey), ContrastLevel::AA));
}

namespace {

// A picture of the given colours, one pixel each.
PictureLuminances pictureOf(const QList<uint32_t> &colors)
{
    std::vector<uint32_t> pixels;
    for (uint32_t color : colors)
        pixels.push_back(0xFF000000u | color);
    return preparePictureLuminances(pixels.data(), pixels.size());
}

} // namespace

void tst_Contrast::fixOverPictureIsNearestPassingGrey_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<QList<uint32_t>>("picture");
    QTest::addColumn<ContrastLevel>("level");

    QTest::newRow("#333333 over white and #777777 at AA, darker than both")
        << 0x33 << QList<uint32_t>{0xFFFFFF, 0x777777} << ContrastLevel::AA;
    QTest::newRow("#777777 over black and white at AA, a grey between them")
        << 0x77 << QList<uint32_t>{0x000000, 0xFFFFFF} << ContrastLevel::AA;
    QTest::newRow("#606060 over #202020 and #404040 at AAA, lighter than both")
        << 0x60 << QList<uint32_t>{0x202020, 0x404040} << ContrastLevel::AAA;
    QTest::newRow("black over white and #777777 at AA passes already")
        << 0x00 << QList<uint32_t>{0xFFFFFF, 0x777777} << ContrastLevel::AA;
    QTest::newRow("#808080 over black and white at AAA, nothing passes")
        << 0x80 << QList<uint32_t>{0x000000, 0xFFFFFF} << ContrastLevel::AAA;
}

void tst_Contrast::fixOverPictureIsNearestPassingGrey()
{
    QFETCH(int, text);
    QFETCH(QList<uint32_t>, picture);
    QFETCH(ContrastLevel, level);

    // The grey whose lowest ratio over the picture passes with the least change of OKLab lightness,
    // by trying all 256.
    const PictureLuminances luminances = pictureOf(picture);
    const double textLightness = toOklab(text, text, text).l;
    int nearest = -1;
    double nearestChange = 2.0;
    for (int v = 0; v < 256; ++v) {
        const double change = std::abs(toOklab(v, v, v).l - textLightness);
        if (passes(contrastRange(Rgb{v, v, v}, luminances)->lowest, level) && change < nearestChange) {
            nearest = v;
            nearestChange = change;
        }
    }

    const std::optional<Rgb> fixed = fixContrast(Rgb{text, text, text}, luminances, level);
    QCOMPARE(fixed ? hexName(*fixed) : QString(), nearest < 0 ? QString() : hexName(Rgb{nearest, nearest, nearest}));
    QVERIFY(!fixContrast(Rgb{text, text, text}, PictureLuminances{}, level).has_value());
}

void tst_Contrast::fixOverPictureWebSafe_data()
{
    QTest::addColumn<uint32_t>("text");
    QTest::addColumn<QList<uint32_t>>("picture");
    QTest::addColumn<ContrastLevel>("level");
    QTest::addColumn<QString>("expected");

    // Over white and #777777 at AA a colour must be darker than luminance 0.002: of the web-safe
    // colours only black is (#000033 is 0.0024).
    QTest::newRow("#333333 over white and #777777 at AA")
        << 0x333333u << QList<uint32_t>{0xFFFFFF, 0x777777} << ContrastLevel::AA << "#000000";
    // Over a single colour the picture asks what that colour asks.
    QTest::newRow("#777777 over white alone at AA, as on a white background")
        << 0x777777u << QList<uint32_t>{0xFFFFFF} << ContrastLevel::AA << "#666666";
    QTest::newRow("nothing over black and white at AAA")
        << 0x808080u << QList<uint32_t>{0x000000, 0xFFFFFF} << ContrastLevel::AAA << "";
}

void tst_Contrast::fixOverPictureWebSafe()
{
    QFETCH(uint32_t, text);
    QFETCH(QList<uint32_t>, picture);
    QFETCH(ContrastLevel, level);
    QFETCH(QString, expected);

    const std::optional<Rgb> fixed = fixContrastWebSafe(Rgb::fromHex(text), pictureOf(picture), level);
    QCOMPARE(fixed ? hexName(*fixed) : QString(), expected);
}

void tst_Contrast::report_data()
{
    QTest::addColumn<QList<uint32_t>>("colors"); // text, background, link, visited, active, hover
    QTest::addColumn<HoverRule>("hover");
    QTest::addColumn<QList<uint32_t>>("picture");
    QTest::addColumn<bool>("linksUnderlined");
    QTest::addColumn<QString>("expected");

    const QList<uint32_t> classic = {0x000000, 0xFFFFFF, 0x0000FF, 0x800080, 0xFF0000, 0x008000};
    // Links drawn without their underline: colour alone tells them from the text.
    QTest::newRow("classic colours on white") << classic << hoverStyle(true) << QList<uint32_t>{} << false
                                              << "Text on background: 21.00:1 AA AA-large AAA AAA-large\n"
                                                 "Link on background: 8.59:1 AA AA-large AAA AAA-large\n"
                                                 "Visited link on background: 9.42:1 AA AA-large AAA AAA-large\n"
                                                 "Active link on background: 4.00:1 AA-large fails AA AAA AAA-large\n"
                                                 "Hover on background: 5.14:1 AA AA-large AAA-large fails AAA\n"
                                                 "Link on text: 2.44:1 fails 3:1\n"
                                                 "Visited link on text: 2.23:1 fails 3:1\n"
                                                 "Active link on text: 5.25:1 passes 3:1\n"
                                                 "Hover on text: underlined (4.09:1)";

    // Underlined, as browsers draw links unless the page says otherwise: no 3:1 needed.
    QTest::newRow("underlined links") << classic << hoverStyle(false) << QList<uint32_t>{} << true
                                      << "Text on background: 21.00:1 AA AA-large AAA AAA-large\n"
                                         "Link on background: 8.59:1 AA AA-large AAA AAA-large\n"
                                         "Visited link on background: 9.42:1 AA AA-large AAA AAA-large\n"
                                         "Active link on background: 4.00:1 AA-large fails AA AAA AAA-large\n"
                                         "Hover on background: 5.14:1 AA AA-large AAA-large fails AAA\n"
                                         "Link on text: underlined (2.44:1)\n"
                                         "Visited link on text: underlined (2.23:1)\n"
                                         "Active link on text: underlined (5.25:1)\n"
                                         "Hover on text: 4.09:1 passes 3:1";

    // The hover background 0x000080 has red in the low byte: dark red, not navy (that would give 2.67).
    QTest::newRow("grey page, hover with its own background")
        << QList<uint32_t>{0x333333, 0xCCCCCC, 0x0066CC, 0x663399, 0xCC0000, 0x336699}
        << hoverStyle(false, Rgb{128, 0, 0}) << QList<uint32_t>{} << false
        << "Text on background: 7.87:1 AA AA-large AAA AAA-large\n"
           "Link on background: 3.47:1 AA-large fails AA AAA AAA-large\n"
           "Visited link on background: 5.23:1 AA AA-large AAA-large fails AAA\n"
           "Active link on background: 3.67:1 AA-large fails AA AAA AAA-large\n"
           "Hover on hover background: 1.83:1 fails AA AA-large AAA AAA-large\n"
           "Link on text: 2.27:1 fails 3:1\n"
           "Visited link on text: 1.50:1 fails 3:1\n"
           "Active link on text: 2.15:1 fails 3:1\n"
           "Hover on text: 2.11:1 fails 3:1";

    QTest::newRow("classic colours over a grey picture")
        << classic << hoverStyle(true) << QList<uint32_t>{0xFFFFFFFF, 0xFFEEEEEE, 0x80777777, 0xFFEEEEEE} << false
        << "Text on background: 21.00:1 AA AA-large AAA AAA-large\n"
           "Link on background: 8.59:1 AA AA-large AAA AAA-large\n"
           "Visited link on background: 9.42:1 AA AA-large AAA AAA-large\n"
           "Active link on background: 4.00:1 AA-large fails AA AAA AAA-large\n"
           "Hover on background: 5.14:1 AA AA-large AAA-large fails AAA\n"
           "Text on picture: 4.69:1 to 21.00:1 AA AA-large AAA-large fails AAA\n"
           "Link on picture: 1.92:1 to 8.59:1 fails AA AA-large AAA AAA-large\n"
           "Visited link on picture: 2.10:1 to 9.42:1 fails AA AA-large AAA AAA-large\n"
           "Active link on picture: 1.12:1 to 4.00:1 fails AA AA-large AAA AAA-large\n"
           "Hover on picture: 1.15:1 to 5.14:1 fails AA AA-large AAA AAA-large\n"
           "Link on text: 2.44:1 fails 3:1\n"
           "Visited link on text: 2.23:1 fails 3:1\n"
           "Active link on text: 5.25:1 passes 3:1\n"
           "Hover on text: underlined (4.09:1)";
}

void tst_Contrast::report()
{
    QFETCH(QList<uint32_t>, colors);
    QFETCH(HoverRule, hover);
    QFETCH(QList<uint32_t>, picture);
    QFETCH(bool, linksUnderlined);
    QFETCH(QString, expected);

    const PageScheme page = scheme(colors[0], colors[1], colors[2], colors[3], colors[4], colors[5]);
    const PictureLuminances luminances = preparePictureLuminances(picture.constData(), size_t(picture.size()));
    QCOMPARE(contrastReport(contrastAudit(page, hover, luminances, linksUnderlined)), expected);
}

void tst_Contrast::hoverAgainstText_data()
{
    QTest::addColumn<uint32_t>("hoverColor");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("expected");

    // An underline marks a link without colour: the verdict says so instead of failing, and the
    // ratio follows in brackets.
    QTest::newRow("underlined, below 3:1") << 0x111111u << true << "Hover on text: underlined (1.11:1)";
    QTest::newRow("not underlined, below 3:1") << 0x111111u << false << "Hover on text: 1.11:1 fails 3:1";
    QTest::newRow("underlined, above 3:1") << 0x3366CCu << true << "Hover on text: underlined (3.91:1)";
    QTest::newRow("not underlined, above 3:1") << 0x3366CCu << false << "Hover on text: 3.91:1 passes 3:1";
}

void tst_Contrast::hoverAgainstText()
{
    QFETCH(uint32_t, hoverColor);
    QFETCH(bool, underline);
    QFETCH(QString, expected);

    const PageScheme page = scheme(0x000000, 0xFFFFFF, 0x0000FF, 0x800080, 0xFF0000, hoverColor);
    const QList<ContrastRow> rows = contrastAudit(page, hoverStyle(underline), {}, false);
    const ContrastRow &last = rows.last();
    QCOMPARE(last.element, Element::Hover);
    QCOMPARE(last.surface, ContrastSurface::Text);
    QCOMPARE(contrastLine(last), expected);
    // The hover follows its own rule; the other links follow the page, here without underline.
    QCOMPARE(contrastLine(rows[rows.size() - 4]), QStringLiteral("Link on text: 2.44:1 fails 3:1"));
}

void tst_Contrast::hoverOwnBackgroundHidesThePicture()
{
    // GIVEN a picture and a hover rule with a background of its own, which covers the picture
    const PageScheme page = scheme(0x000000, 0xFFFFFF, 0x0000FF, 0x800080, 0xFF0000, 0xFFFFFF);
    const std::vector<uint32_t> pixels = {0xFF808080, 0xFFC0C0C0};
    const PictureLuminances picture = preparePictureLuminances(pixels.data(), pixels.size());
    const QList<ContrastRow> rows = contrastAudit(page, hoverStyle(true, Rgb{0, 0, 0}), picture);

    // THEN the hover is measured on its own background only, the others on both surfaces
    QStringList lines;
    for (const ContrastRow &row : rows)
        lines.append(contrastRoleName(row.element) + QStringLiteral(" on ") + contrastSurfaceName(row.surface));
    const QStringList expected = {
        "Text on background",
        "Link on background",
        "Visited link on background",
        "Active link on background",
        "Hover on hover background",
        "Text on picture",
        "Link on picture",
        "Visited link on picture",
        "Active link on picture",
        "Link on text",
        "Visited link on text",
        "Active link on text",
        "Hover on text",
    };
    QCOMPARE(lines, expected);
    QCOMPARE(ratioCell(rows[4]), QStringLiteral("21.00:1"));
    // A table shows the same text the report does.
    for (const ContrastRow &row : rows)
        QVERIFY(contrastLine(row).contains(verdictText(row)) && contrastLine(row).contains(ratioCell(row)));
}

void tst_Contrast::jointFix_data()
{
    QTest::addColumn<QList<uint32_t>>("colors"); // text, background, link, visited, active, hover
    QTest::addColumn<bool>("underlined");        // the links (and the hover)
    QTest::addColumn<int>("role");               // an Element
    // "keeps" (the colour passes already), "fixed" (another colour passes every check) or "none";
    // then whether keeping the underline and fixing the text instead are offered.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("keepUnderlined");
    QTest::addColumn<bool>("textInstead");

    // A documentation theme: its links differ from the text by hue alone (1.00:1). No link colour
    // of that hue passes both AA on white and 3:1 against #555555, nor does any text colour.
    const QList<uint32_t> documentation = {0x555555, 0xFFFFFF, 0x005B81, 0x005B81, 0x005B81, 0x005B81};
    QTest::newRow("documentation theme, links without underline")
        << documentation << false << int(Element::Link) << "none" << true << false;
    QTest::newRow("documentation theme, links underlined")
        << documentation << true << int(Element::Link) << "keeps" << false << false;
    // A darker text leaves room: the link cannot pass both, the text can be darkened for it.
    QTest::newRow("the text can make room")
        << QList<uint32_t>{0x444444, 0xFFFFFF, 0x0077CC, 0x0077CC, 0x0077CC, 0x0077CC} << false << int(Element::Link)
        << "none" << true << true;
    // A light link on black: lighter still, it passes on the background and against the text.
    QTest::newRow("a link lighter on both counts")
        << QList<uint32_t>{0x777777, 0x000000, 0x4477FF, 0x4477FF, 0x4477FF, 0x4477FF} << false << int(Element::Link)
        << "fixed" << false << false;
    QTest::newRow("an underlined link against the background only")
        << QList<uint32_t>{0x000000, 0xFFFFFF, 0x66AAFF, 0x551A8B, 0xFF0000, 0x0000EE} << true << int(Element::Link)
        << "fixed" << false << false;
    // Lighter text on black would pass AA but fall below 3:1 against the grey link that passes now:
    // the text's Fix does not break it.
    QTest::newRow("the text keeps the links it passes")
        << QList<uint32_t>{0x595959, 0x000000, 0xBBBBBB, 0xBBBBBB, 0xBBBBBB, 0xBBBBBB} << false << int(Element::Text)
        << "none" << false << false;
    QTest::newRow("the text with underlined links")
        << QList<uint32_t>{0x595959, 0x000000, 0xBBBBBB, 0xBBBBBB, 0xBBBBBB, 0xBBBBBB} << true << int(Element::Text)
        << "fixed" << false << false;
}

// A role's Fix passes every check the role is part of, or says what can.
void tst_Contrast::jointFix()
{
    QFETCH(QList<uint32_t>, colors);
    QFETCH(bool, underlined);
    QFETCH(int, role);
    QFETCH(QString, answer);
    QFETCH(bool, keepUnderlined);
    QFETCH(bool, textInstead);

    const PageScheme scheme_ = scheme(colors[0], colors[1], colors[2], colors[3], colors[4], colors[5]);
    const ContrastPage page{scheme_, HoverRule{false, underlined, std::nullopt}, underlined, nullptr};
    const Element element = Element(role);
    const RoleFix fix = fixRole(page, element, ContrastLevel::AA);
    const Rgb before = scheme_[element].color;
    QCOMPARE(answer == u"none", !fix.color.has_value());
    QCOMPARE(fix.keepUnderlined, keepUnderlined);
    QCOMPARE(fix.textInstead.has_value(), textInstead);

    // Every row that passed before still passes, and the role's own rows pass.
    const auto rowsPassing = [&](const PageScheme &colours) {
        QList<bool> passing;
        for (const ContrastRow &row : contrastAudit(colours, page.hover, {}, underlined))
            passing.append(row.check == ContrastCheck::AgainstText ? row.underlined || row.passesAgainstText()
                                                                   : row.passes(ContrastLevel::AA));
        return passing;
    };
    const QList<bool> passedBefore = rowsPassing(scheme_);
    const auto checkAfter = [&](Element changed, const Rgb &color) {
        PageScheme after = scheme_;
        after[changed].color = color;
        const QList<bool> passing = rowsPassing(after);
        for (qsizetype i = 0; i < passing.size(); ++i)
            QVERIFY2(passing[i] || !passedBefore[i], qPrintable(QString::number(i)));
        const QList<ContrastRow> rows = contrastAudit(after, page.hover, {}, underlined);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i].element == element && changed == element)
                QVERIFY2(passing[i], qPrintable(contrastLine(rows[i])));
        }
    };
    if (fix.color) {
        QCOMPARE(answer == u"keeps", *fix.color == before);
        checkAfter(element, *fix.color);
        // Found along lightness: the hue stays.
        const Oklch was = toOklch(toOklab(before)), now = toOklch(toOklab(*fix.color));
        if (was.c > 0.02 && now.c > 0.02)
            QVERIFY(std::abs(std::remainder(was.h - now.h, 360.0)) < 3.0);
    }
    if (fix.textInstead) {
        PageScheme after = scheme_;
        after.text.color = *fix.textInstead;
        QVERIFY(contrastRatio(*fix.textInstead, scheme_.bg.color) >= 4.5);
        QVERIFY(contrastRatio(*fix.textInstead, before) >= 3.0);
        checkAfter(Element::Text, *fix.textInstead);
    }
}

QTEST_APPLESS_MAIN(tst_Contrast)
#include "tst_contrast.moc"
