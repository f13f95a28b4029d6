#include "core/colorscale.h"
#include "core/oklab.h"
#include "support/wcagratio.h"

#include <QTest>

#include <cmath>

// Scales of colours made to target contrast ratios.
class tst_ColorScale : public QObject
{
    Q_OBJECT

private slots:
    void everyStepMeetsItsTarget_data();
    void everyStepMeetsItsTarget();
    void stepsKeepTheKeysHue_data();
    void stepsKeepTheKeysHue();
    void targetsNoColourReaches();
    void typedTargets_data();
    void typedTargets();
};

namespace {

double wcagRatio(const Rgb &a, const Rgb &b)
{
    const auto hex = [](const Rgb &color) {
        return QStringLiteral("#%1").arg(color.red * 65536 + color.green * 256 + color.blue, 6, 16, QLatin1Char('0'));
    };
    return wcagRatio(hex(a), hex(b));
}

// The colour of the hue at a lightness: the chroma, or as much of it as sRGB holds there.
LinearRgb ofHue(double l, double c, double h)
{
    double low = 0, high = c;
    if (inSrgbGamut(toLinearRgb(toOklab(Oklch{l, c, h}))))
        low = c;
    while (high - low > 1e-7) {
        const double middle = (low + high) / 2;
        (inSrgbGamut(toLinearRgb(toOklab(Oklch{l, middle, h}))) ? low : high) = middle;
    }
    return toLinearRgb(toOklab(Oklch{l, low, h}));
}

} // namespace

void tst_ColorScale::everyStepMeetsItsTarget_data()
{
    QTest::addColumn<uint32_t>("key");
    QTest::addColumn<uint32_t>("background");
    QTest::addColumn<QString>("preset");

    const uint32_t keys[] = {0x3B82F6, 0xDC2626, 0xF59E0B, 0x6B7280};
    for (uint32_t key : keys) {
        for (uint32_t background : {0xF8FAFCu, 0x111827u, 0x000000u}) {
            for (const QString &preset : scalePresetNames())
                QTest::addRow("#%06X on #%06X, %s", key, background, qPrintable(preset)) << key << background << preset;
        }
    }
}

// Each colour reaches its target after rounding, overshoots it by at most 0.05 unless no colour of
// the hue lies in between, is a colour of the key's hue (as gamut mapping leaves it), and the lightness moves one way
// along the scale.
void tst_ColorScale::everyStepMeetsItsTarget()
{
    QFETCH(uint32_t, key);
    QFETCH(uint32_t, background);
    QFETCH(QString, preset);
    const Rgb keyColor = Rgb::fromHex(key), under = Rgb::fromHex(background);
    const QList<ScaleStep> steps = scalePreset(preset);
    const QList<ScaleColor> scale = makeScale(keyColor, under, steps);
    QCOMPARE(scale.size(), steps.size());

    // The colours of the key's hue, sampled along a lightness path of another pace.
    const Oklch lch = toOklch(toOklab(keyColor));
    QList<Rgb> hue;
    for (int i = 0; i <= 9973; ++i) {
        const LinearRgb exact = ofHue(i / 9973.0, lch.c, lch.h);
        hue.append({linearToChannel(exact.r), linearToChannel(exact.g), linearToChannel(exact.b)});
    }

    const bool light = toOklab(under).l > 0.6;
    // The scale moves away from the background: a colour on its other side is no step of it.
    std::optional<double> lastLightness = toOklab(under).l;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const std::optional<Rgb> &color = scale[i].color;
        if (!color) {
            // Nothing of the hue reaches it on that side.
            for (const Rgb &candidate : hue) {
                const double l = toOklab(candidate).l;
                QVERIFY(wcagRatio(candidate, under) < steps[i].target ||
                        (light ? l > *lastLightness : l < *lastLightness));
            }
            continue;
        }
        const double ratio = wcagRatio(*color, under);
        QVERIFY2(ratio >= steps[i].target, qPrintable(steps[i].name));
        QVERIFY(std::abs(ratio - scale[i].ratio) < 1e-9);
        if (ratio > steps[i].target + 0.05) {
            for (const Rgb &candidate : hue) {
                const double r = wcagRatio(candidate, under);
                const double l = toOklab(candidate).l;
                const bool inOrder = light ? l <= *lastLightness : l >= *lastLightness;
                QVERIFY2(!(inOrder && r >= steps[i].target && r < ratio - 1e-9),
                         qPrintable(steps[i].name + QStringLiteral(": #%1").arg(
                                                        candidate.red * 65536 + candidate.green * 256 + candidate.blue,
                                                        6, 16, QLatin1Char('0'))));
            }
        }
        // The key's hue and chroma as far as sRGB holds them: within rounding of a colour of the path.
        const Oklab at = toOklab(*color);
        double nearest = 1;
        for (double l = at.l - 0.02; l <= at.l + 0.02; l += 0.0001)
            nearest = std::min(nearest, oklabDistance(toOklab(ofHue(l, lch.c, lch.h)), at));
        QVERIFY2(nearest < 0.004, qPrintable(steps[i].name));
        const Oklch found = toOklch(toOklab(*color));
        QVERIFY(light ? found.l <= *lastLightness : found.l >= *lastLightness);
        lastLightness = found.l;
    }
}

void tst_ColorScale::stepsKeepTheKeysHue_data()
{
    QTest::addColumn<uint32_t>("key");
    QTest::addColumn<uint32_t>("background");
    // A step of 1.5:1 came out #B7D5FF, 5.5 degrees off: the browser's clip of the pale blue.
    QTest::newRow("blue on white") << 0x3366CCu << 0xFFFFFFu;
    QTest::newRow("red on white") << 0xDC2626u << 0xFFFFFFu;
    QTest::newRow("amber on night") << 0xF59E0Bu << 0x111827u;
    QTest::newRow("blue on night") << 0x3B82F6u << 0x111827u;
}

// Of the colours that meet a step's target closely, the nearest to the key's hue: within 2 degrees
// wherever the step has chroma enough for 8 bits to hold a hue that closely (an 8-bit step moves a
// and b by up to about 0.003, which at low chroma turns the hue further).
void tst_ColorScale::stepsKeepTheKeysHue()
{
    QFETCH(uint32_t, key);
    QFETCH(uint32_t, background);
    const QList<ScaleStep> steps = {{QStringLiteral("a"), 1.5}, {QStringLiteral("b"), 2},  {QStringLiteral("c"), 3},
                                    {QStringLiteral("d"), 4.5}, {QStringLiteral("e"), 7},  {QStringLiteral("f"), 10},
                                    {QStringLiteral("g"), 15}};
    const double keyHue = toOklch(toOklab(Rgb::fromHex(key))).h;
    for (const ScaleColor &step : makeScale(Rgb::fromHex(key), Rgb::fromHex(background), steps)) {
        if (!step.color)
            continue;
        const Oklch found = toOklch(toOklab(*step.color));
        if (found.c < 0.01)
            continue;
        const double off = std::abs(std::remainder(found.h - keyHue, 360.0));
        QVERIFY2(off <= std::max(2.0, qRadiansToDegrees(0.003 / found.c)), qPrintable(QStringLiteral("#%1 is %2 degrees off")
                                          .arg(step.color->hex(), 6, 16, QLatin1Char('0'))
                                          .arg(off)));
    }
}

void tst_ColorScale::targetsNoColourReaches()
{
    // Against mid-grey nothing reaches 7:1, nor anything 21:1 but on black or white.
    const QList<ScaleColor> scale = makeScale(Rgb::fromHex(0x3B82F6), Rgb::fromHex(0x777777),
                                              {{QStringLiteral("a"), 4.5}, {QStringLiteral("b"), 7}});
    QVERIFY(scale[0].color);
    QVERIFY(!scale[1].color);
}

void tst_ColorScale::typedTargets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read"); // the targets, or the error
    QTest::newRow("a list") << "1.5, 3,4.5 , 7"
                            << "1.5 3 4.5 7";
    QTest::newRow("falling") << "3, 2"
                             << "The ratios must rise: 2 comes after 3.";
    QTest::newRow("below 1") << "0.5"
                             << "\"0.5\" is no contrast ratio from 1 to 21.";
    QTest::newRow("above 21") << "22"
                              << "\"22\" is no contrast ratio from 1 to 21.";
    QTest::newRow("a word") << "4.5, AA"
                            << "\"AA\" is no contrast ratio from 1 to 21.";
    QTest::newRow("nothing") << " , "
                             << "No contrast ratio was given.";
    QString many;
    for (int i = 0; i < 101; ++i)
        many += QString::number(1 + i * 0.19) + u',';
    QTest::newRow("more steps than a scale has") << many << "A scale has at most 100 steps.";
}

void tst_ColorScale::typedTargets()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    const ScaleTargets targets = readScaleTargets(text);
    QStringList figures;
    for (const ScaleStep &step : targets.steps)
        figures.append(QString::number(step.target));
    QCOMPARE(targets.error.isEmpty() ? figures.join(u' ') : targets.error, read);
}

QTEST_APPLESS_MAIN(tst_ColorScale)
#include "tst_colorscale.moc"
