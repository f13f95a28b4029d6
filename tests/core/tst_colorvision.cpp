#include "core/colorvision.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(VisionMode)

namespace {

constexpr VisionMode kModes[] = {VisionMode::Normal, VisionMode::Protanopia, VisionMode::Deuteranopia,
                                 VisionMode::Tritanopia, VisionMode::Achromatopsia};

QString hexName(const Rgb &color)
{
    return QStringLiteral("#%1").arg(color.hex(), 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace

class tst_ColorVision : public QObject
{
    Q_OBJECT

private slots:
    void referenceColours_data();
    void referenceColours();
    void whiteBlackAndGreysStay();
    void blueAndYellowStayForRedGreenDichromats();
    void bufferAgreesWithEachColour_data();
    void bufferAgreesWithEachColour();
    void normalLeavesTheBufferAlone();
};

void tst_ColorVision::referenceColours_data()
{
    QTest::addColumn<VisionMode>("mode");
    QTest::addColumn<uint32_t>("color");
    QTest::addColumn<uint32_t>("seen");

    // Viénot, Brettel and Mollon (1999) for protanopia and deuteranopia, Brettel, Viénot and
    // Mollon (1997) for tritanopia, worked through in double precision from the published
    // sources: Smith and Pokorny (1975) cone fundamentals, sRGB primaries and white in Judd-Vos
    // XYZ, and the Judd-Vos colour matching values at 485 and 660 nm (CVRL tables), as the
    // DaltonLens write-up sets them out; rounded to nearest. The program's matrices are the
    // 5-decimal ones published with libDaltonLens, so 1 of difference is allowed.
    QTest::newRow("protanopia: red") << VisionMode::Protanopia << 0xFF0000u << 0x5E5E0Du;
    QTest::newRow("protanopia: green") << VisionMode::Protanopia << 0x00FF00u << 0xF2F200u;
    QTest::newRow("protanopia: orange") << VisionMode::Protanopia << 0xFF8000u << 0x96960Au;
    QTest::newRow("protanopia: link blue") << VisionMode::Protanopia << 0x3366CCu << 0x6262CCu;
    QTest::newRow("deuteranopia: red") << VisionMode::Deuteranopia << 0xFF0000u << 0x939300u;
    QTest::newRow("deuteranopia: green") << VisionMode::Deuteranopia << 0x00FF00u << 0xDBDB29u;
    QTest::newRow("deuteranopia: purple") << VisionMode::Deuteranopia << 0x800080u << 0x47477Fu;
    QTest::newRow("deuteranopia: teal") << VisionMode::Deuteranopia << 0x008080u << 0x6D6D81u;
    // Red, magenta and yellow fall on the 660 nm side of the separating plane, the others on the
    // 485 nm side.
    QTest::newRow("tritanopia: red") << VisionMode::Tritanopia << 0xFF0000u << 0xFF004Eu;
    QTest::newRow("tritanopia: magenta") << VisionMode::Tritanopia << 0xFF00FFu << 0xEF667Au;
    QTest::newRow("tritanopia: green") << VisionMode::Tritanopia << 0x00FF00u << 0x79E9FFu;
    QTest::newRow("tritanopia: blue") << VisionMode::Tritanopia << 0x0000FFu << 0x006288u;
    QTest::newRow("tritanopia: yellow") << VisionMode::Tritanopia << 0xFFFF00u << 0xFFEEF1u;
    QTest::newRow("tritanopia: link blue") << VisionMode::Tritanopia << 0x3366CCu << 0x007792u;
    // Rec. 709 luminance: red is 0.2126 of white, which sRGB encodes as 127.
    QTest::newRow("achromatopsia: red") << VisionMode::Achromatopsia << 0xFF0000u << 0x7F7F7Fu;
    QTest::newRow("achromatopsia: green") << VisionMode::Achromatopsia << 0x00FF00u << 0xDCDCDCu;
    QTest::newRow("achromatopsia: blue") << VisionMode::Achromatopsia << 0x0000FFu << 0x4C4C4Cu;
    QTest::newRow("achromatopsia: orange") << VisionMode::Achromatopsia << 0xFF8000u << 0xA3A3A3u;
}

void tst_ColorVision::referenceColours()
{
    QFETCH(VisionMode, mode);
    QFETCH(uint32_t, color);
    QFETCH(uint32_t, seen);

    const Rgb simulated = simulateVision(Rgb::fromHex(color), mode);
    const Rgb expected = Rgb::fromHex(seen);
    const QByteArray what = (hexName(simulated) + QStringLiteral(" instead of ") + hexName(expected)).toLatin1();
    QVERIFY2(std::abs(simulated.red - expected.red) <= 1, what.constData());
    QVERIFY2(std::abs(simulated.green - expected.green) <= 1, what.constData());
    QVERIFY2(std::abs(simulated.blue - expected.blue) <= 1, what.constData());
}

void tst_ColorVision::whiteBlackAndGreysStay()
{
    for (VisionMode mode : kModes) {
        QCOMPARE(simulateVision(Rgb{255, 255, 255}, mode), (Rgb{255, 255, 255}));
        QCOMPARE(simulateVision(Rgb{0, 0, 0}, mode), (Rgb{0, 0, 0}));
        // Every mode keeps the neutral axis, so no grey takes on a tint or moves a step.
        for (int v = 1; v < 255; ++v)
            QCOMPARE(simulateVision(Rgb{v, v, v}, mode), (Rgb{v, v, v}));
    }
}

void tst_ColorVision::blueAndYellowStayForRedGreenDichromats()
{
    // Viénot et al. build the protan and deutan plane on the display's own blue and yellow.
    for (VisionMode mode : {VisionMode::Protanopia, VisionMode::Deuteranopia}) {
        QCOMPARE(simulateVision(Rgb{0, 0, 255}, mode), (Rgb{0, 0, 255}));
        QCOMPARE(simulateVision(Rgb{255, 255, 0}, mode), (Rgb{255, 255, 0}));
    }
}

void tst_ColorVision::bufferAgreesWithEachColour_data()
{
    QTest::addColumn<VisionMode>("mode");
    QTest::newRow("protanopia") << VisionMode::Protanopia;
    QTest::newRow("deuteranopia") << VisionMode::Deuteranopia;
    QTest::newRow("tritanopia") << VisionMode::Tritanopia;
    QTest::newRow("achromatopsia") << VisionMode::Achromatopsia;
}

void tst_ColorVision::bufferAgreesWithEachColour()
{
    QFETCH(VisionMode, mode);

    // GIVEN every 8-bit level on each channel, and many random colours with random alpha: more
    // colours than the cache has slots, so slots are shared and overwritten
    std::vector<uint32_t> pixels;
    for (uint32_t v = 0; v < 256; ++v)
        pixels.insert(pixels.end(), {0xFF000000u | v << 16, 0x80000000u | v << 8, v, 0x01000000u | v * 0x010101u});
    QRandomGenerator random(1999);
    for (int i = 0; i < 200000; ++i)
        pixels.push_back(random.generate());
    pixels.insert(pixels.end(), pixels.begin(), pixels.begin() + 5000);
    const std::vector<uint32_t> original = pixels;

    // WHEN the buffer is transformed in place
    simulateVision(pixels.data(), pixels.size(), mode);

    // THEN each pixel is what the per-colour function gives, alpha untouched
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Rgb expected = simulateVision(Rgb::fromHex(original[i] & 0xFFFFFF), mode);
        if (pixels[i] != ((original[i] & 0xFF000000u) | expected.hex()))
            QFAIL(qPrintable(QStringLiteral("pixel %1: %2 became %3, not %4")
                                 .arg(i)
                                 .arg(original[i], 8, 16, QLatin1Char('0'))
                                 .arg(pixels[i], 8, 16, QLatin1Char('0'))
                                 .arg(expected.hex(), 6, 16, QLatin1Char('0'))));
    }
}

void tst_ColorVision::normalLeavesTheBufferAlone()
{
    std::vector<uint32_t> pixels = {0x12345678u, 0xFF000000u, 0x00FFFFFFu, 0x80C0FFEEu};
    const std::vector<uint32_t> original = pixels;
    simulateVision(pixels.data(), pixels.size(), VisionMode::Normal);
    QCOMPARE(pixels, original);
    QCOMPARE(simulateVision(Rgb{18, 52, 86}, VisionMode::Normal), (Rgb{18, 52, 86}));
}

QTEST_APPLESS_MAIN(tst_ColorVision)
#include "tst_colorvision.moc"
