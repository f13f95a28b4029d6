/*
 * Qt Test cases for the style-sheet colour code. formatCssColor writes an Rgb in one
 * ColorNotation, parseCssColor reads text back into a CssColorValue with a colour and an alpha,
 * and namedCssColor looks names up in the namedCssColors table. Each *_data slot fills rows that
 * QTest feeds one at a time to the slot of the same name through QFETCH. Several checks run the
 * writer against the program's parser and against the OtherReaders, which read hsl exactly and
 * oklch in single precision. The Oklab conversions measure how far a clipped oklch colour lands
 * from the one asked for.
 */
#include "core/csscolor.h"
#include "core/namedcolors.h"
#include "core/oklab.h"
#include "support/otherreaders.h"

#include <QTest>

#include <cmath>
#include <cstring>

// Registers ColorNotation as a metatype; without it addColumn<ColorNotation> and QFETCH of that
// type would not compile.
Q_DECLARE_METATYPE(ColorNotation)

// Failures show the colour as hex.
char *toString(const Rgb &color)
{
    // QTest calls this overload when a QCOMPARE of two Rgb values fails. hex() is padded to six
    // digits with zeros, so 0x000A0B prints as #000a0b and not #a0b.
    return QTest::toString(QStringLiteral("#%1").arg(color.hex(), 6, 16, QChar(u'0')));
}

namespace {

// A colour that no lookup gives, for comparing a missing one.
constexpr Rgb kNone{-1, -1, -1};

} // namespace

// Colours written and read in the notations of style sheets.
class tst_CssColor : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs each *_data slot with its namesake by name, so renaming one of a pair drops its
    // rows.
    void format_data();
    void format();
    void oklchMatchesPublishedFigures_data();
    void oklchMatchesPublishedFigures();
    void everyNotationReadsBackExactly_data();
    void everyNotationReadsBackExactly();
    void otherReadersReadTheSameColour();
    void parse_data();
    void parse();
    void parseRejects_data();
    void parseRejects();
    void oklchBeyondSrgbKeepsLightnessAndHue_data();
    void oklchBeyondSrgbKeepsLightnessAndHue();
    void namedColours();
};

// rgb is a packed 0xRRGGBB value that Rgb::fromHex splits into channels; text is the exact string
// expected.
void tst_CssColor::format_data()
{
    QTest::addColumn<uint>("rgb");
    QTest::addColumn<ColorNotation>("notation");
    QTest::addColumn<QString>("text");

    // Hex output is lower case with a '#' and always six digits.
    QTest::newRow("hex in lower case") << 0xABCDEFu << ColorNotation::Hex << QStringLiteral("#abcdef");
    QTest::newRow("hex keeps leading zeros") << 0x000A0Bu << ColorNotation::Hex << QStringLiteral("#000a0b");
    // rgb() is written in the space syntax with whole channels, so 0x12 is 18, 0x34 is 52 and 0x56
    // is 86.
    QTest::newRow("rgb with spaces") << 0x123456u << ColorNotation::Rgb << QStringLiteral("rgb(18 52 86)");
    QTest::newRow("rgb white") << 0xFFFFFFu << ColorNotation::Rgb << QStringLiteral("rgb(255 255 255)");
    // hsl figures drop needless decimals; a decimal appears only where a whole figure would read
    // back as another colour.
    QTest::newRow("hsl red without decimals") << 0xFF0000u << ColorNotation::Hsl << QStringLiteral("hsl(0 100% 50%)");
    // Whole percentages would give green 51, not 52.
    QTest::newRow("hsl with the decimal it needs")
        << 0x123456u << ColorNotation::Hsl << QStringLiteral("hsl(210 65.4% 20.4%)");
    // 50% is 127.5 exactly, a tie that a reader may round either way.
    QTest::newRow("hsl grey 128 steps off the tie")
        << 0x808080u << ColorNotation::Hsl << QStringLiteral("hsl(0 0% 50.2%)");
    // 127/255 is 49.8%, while 50% would be the 127.5 tie of the row above.
    QTest::newRow("hsl grey 127 needs 49.8%") << 0x7F7F7Fu << ColorNotation::Hsl << QStringLiteral("hsl(0 0% 49.8%)");
    // hsl(5 72% 25%) is green 25.5 exactly, which browsers round up to 26.
    QTest::newRow("hsl off a tie in one channel")
        << 0x6E1912u << ColorNotation::Hsl << QStringLiteral("hsl(4.6 71.9% 25.1%)");
    // Black has no saturation or hue, so both are written as 0.
    QTest::newRow("hsl black") << 0x000000u << ColorNotation::Hsl << QStringLiteral("hsl(0 0% 0%)");
    // oklch figures carry as many digits as reading back to the same colour needs, which differs
    // from colour to colour.
    QTest::newRow("oklch red, the published figure")
        << 0xFF0000u << ColorNotation::Oklch << QStringLiteral("oklch(0.62796 0.25768 29.2339)");
    QTest::newRow("oklch blue") << 0x0000FFu << ColorNotation::Oklch << QStringLiteral("oklch(0.452 0.3132 264.052)");
    // Next to lime, where a reader in single precision goes wrong on fewer figures.
    QTest::newRow("oklch near the gamut edge")
        << 0x01FF00u << ColorNotation::Oklch << QStringLiteral("oklch(0.866475 0.294778 142.48641)");
    // With zero chroma the hue has no meaning and is written as 0.
    QTest::newRow("oklch white: no chroma, no hue")
        << 0xFFFFFFu << ColorNotation::Oklch << QStringLiteral("oklch(1 0 0)");
    QTest::newRow("oklch black") << 0x000000u << ColorNotation::Oklch << QStringLiteral("oklch(0 0 0)");
    // One decimal of lightness already reads back as grey 128, as everyNotationReadsBackExactly
    // confirms for every grey.
    QTest::newRow("oklch grey") << 0x808080u << ColorNotation::Oklch << QStringLiteral("oklch(0.6 0 0)");
}

// This hex check does not depend on the row, so it runs again for each row.
void tst_CssColor::format()
{
    // The program's own writing: capitals, no '#', leading zeros kept.
    QCOMPARE(hexDigits(Rgb{10, 188, 1}), QStringLiteral("0ABC01"));

    QFETCH(uint, rgb);
    QFETCH(ColorNotation, notation);
    QFETCH(QString, text);

    // The comparison is of exact strings, so any change in digits, spacing or case fails a row.
    QCOMPARE(formatCssColor(Rgb::fromHex(rgb), notation), text);
}

void tst_CssColor::oklchMatchesPublishedFigures_data()
{
    QTest::addColumn<uint>("rgb");
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("hue");

    // CSS Color 4's figures for the sRGB primaries.
    QTest::newRow("red") << 0xFF0000u << 0.62796 << 0.25768 << 29.2339;
    // The slot allows a difference of 0.001 in lightness and chroma and 0.2 in hue against these
    // figures.
    QTest::newRow("lime") << 0x00FF00u << 0.86644 << 0.29483 << 142.4953;
    QTest::newRow("blue") << 0x0000FFu << 0.45201 << 0.31321 << 264.052;
}

// Parses formatCssColor's own oklch text to compare each figure against published values within a
// tolerance, not as exact text.
void tst_CssColor::oklchMatchesPublishedFigures()
{
    QFETCH(uint, rgb);
    QFETCH(double, lightness);
    QFETCH(double, chroma);
    QFETCH(double, hue);

    const QString text = formatCssColor(Rgb::fromHex(rgb), ColorNotation::Oklch);
    QVERIFY2(text.startsWith(u"oklch(") && text.endsWith(u')'), qPrintable(text));
    // Drops the 6 characters of "oklch(" and the closing ")": for "oklch(1 0 0)", 12 characters
    // long, sliced(6, 5) gives "1 0 0".
    const QStringList numbers = text.sliced(6, text.size() - 7).split(u' ');
    // Exactly three space-separated figures; an alpha written as "/ a" would make five parts.
    QCOMPARE(numbers.size(), 3);
    QVERIFY2(std::abs(numbers[0].toDouble() - lightness) <= 0.001, qPrintable(text));
    QVERIFY2(std::abs(numbers[1].toDouble() - chroma) <= 0.001, qPrintable(text));
    QVERIFY2(std::abs(numbers[2].toDouble() - hue) <= 0.2, qPrintable(text));
}

// One row per notation, so a failure names the notation that did not read back.
void tst_CssColor::everyNotationReadsBackExactly_data()
{
    QTest::addColumn<ColorNotation>("notation");

    QTest::newRow("hex") << ColorNotation::Hex;
    QTest::newRow("rgb") << ColorNotation::Rgb;
    QTest::newRow("hsl") << ColorNotation::Hsl;
    QTest::newRow("oklch") << ColorNotation::Oklch;
}

// A grid through the whole cube (every fifth level, so 0 and 255 are on it), and every grey, where
// hue and chroma vanish.
void tst_CssColor::everyNotationReadsBackExactly()
{
    QFETCH(ColorNotation, notation);

    // Fails on text that does not parse, that parses to another colour, or that carries an alpha
    // other than exactly 1.
    const auto check = [&](const Rgb &color) {
        const QString text = formatCssColor(color, notation);
        const std::optional<CssColorValue> back = parseCssColor(text);
        if (!back || back->color != color || back->alpha != 1.0)
            QFAIL(qPrintable(
                QStringLiteral("%1 does not read back as #%2").arg(text).arg(color.hex(), 6, 16, QChar(u'0'))));
    };
    // Levels 0, 5, …, 255 give 52 values per channel, so 52³ = 140,608 colours per notation.
    for (int red = 0; red <= 255; red += 5) {
        for (int green = 0; green <= 255; green += 5) {
            for (int blue = 0; blue <= 255; blue += 5)
                check({red, green, blue});
        }
    }
    // All 256 greys, since the grid above holds only multiples of 5.
    for (int level = 0; level <= 255; ++level)
        check({level, level, level});
}

// Browsers read hsl() exactly and round halves up, and some compute oklch() in single precision:
// what we write must land on the same colour in those readers too, not only in ours. A sample of
// the whole cube with its corners; bench/csscolorreadback checks all of it.
void tst_CssColor::otherReadersReadTheSameColour()
{
    // exactHsl and singlePrecisionOklch each return the Rgb that reader would show for the written
    // text.
    const auto check = [](const Rgb &color) {
        const QString hsl = formatCssColor(color, ColorNotation::Hsl);
        const QString oklch = formatCssColor(color, ColorNotation::Oklch);
        if (OtherReaders::exactHsl(hsl) != color)
            QFAIL(qPrintable(hsl + QStringLiteral(" reads back as another colour in exact arithmetic")));
        if (OtherReaders::singlePrecisionOklch(oklch) != color)
            QFAIL(qPrintable(oklch + QStringLiteral(" reads back as another colour in single precision")));
    };
    // A step of 97 gives 172,961 samples; the last is 0xFFFFA0, so white is not among them.
    for (uint hex = 0; hex <= 0xFFFFFF; hex += 97)
        check(Rgb::fromHex(hex));
    // Adds the corners, the primaries and the tie and gamut-edge colours from format_data, which
    // the stepped sample misses.
    for (uint hex : {0x000000u, 0xFFFFFFu, 0x808080u, 0x6E1912u, 0x01FF00u, 0xFF0000u, 0x00FF00u, 0x0000FFu})
        check(Rgb::fromHex(hex));
}

void tst_CssColor::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("rgb");
    QTest::addColumn<double>("alpha");

    // Three digits double each one: #abc is #aabbcc.
    QTest::newRow("three hex digits") << QStringLiteral("#abc") << 0xAABBCCu << 1.0;
    QTest::newRow("hex in upper case") << QStringLiteral("#ABCDEF") << 0xABCDEFu << 1.0;
    // The fourth digit, doubled, is the alpha out of 255, so dd gives 221/255.
    QTest::newRow("four hex digits carry alpha") << QStringLiteral("#abcd") << 0xAABBCCu << 0xDD / 255.0;
    QTest::newRow("eight hex digits carry alpha") << QStringLiteral("#11223380") << 0x112233u << 0x80 / 255.0;
    QTest::newRow("rgb comma syntax") << QStringLiteral("rgb(255, 128, 0)") << 0xFF8000u << 1.0;
    QTest::newRow("rgba in capitals, no spaces") << QStringLiteral("RGBA(255,128,0,0.5)") << 0xFF8000u << 0.5;
    // 50% of 255 is 127.5, which rounds up to 128 (0x80).
    QTest::newRow("rgb percentages, 50% rounds up") << QStringLiteral("rgb(100%, 50%, 0%)") << 0xFF8000u << 1.0;
    QTest::newRow("rgb space syntax, percentage alpha") << QStringLiteral("rgb(255 128 0 / 50%)") << 0xFF8000u << 0.5;
    QTest::newRow("rgb space syntax mixes numbers and percentages")
        << QStringLiteral("rgb(255 50% 0)") << 0xFF8000u << 1.0;
    // 300 clamps to 255 and -20 to 0.
    QTest::newRow("rgb channels clamp to 0..255") << QStringLiteral("rgb(300 -20 0)") << 0xFF0000u << 1.0;
    // 127.5 rounds to 128, 0.49 to 0 and 254.6 to 255, giving 0x8000FF.
    QTest::newRow("rgb fractions round to nearest") << QStringLiteral("rgb(127.5 0.49 254.6)") << 0x8000FFu << 1.0;
    // An alpha above 1 is clamped and not rejected.
    QTest::newRow("alpha clamps to 1") << QStringLiteral("rgba(0 0 0 / 2)") << 0x000000u << 1.0;
    // none stands for 0 in its channel.
    QTest::newRow("none counts as zero") << QStringLiteral("rgb(none 128 255)") << 0x0080FFu << 1.0;
    QTest::newRow("hsl comma syntax") << QStringLiteral("hsl(120, 100%, 25%)") << 0x008000u << 1.0;
    QTest::newRow("hsla with degrees and alpha")
        << QStringLiteral("hsla(120deg, 100%, 25%, 0.25)") << 0x008000u << 0.25;
    // 0.5turn is 180 degrees, cyan; in the space syntax plain numbers for saturation and lightness
    // read as percentages.
    QTest::newRow("hsl space syntax with plain numbers") << QStringLiteral("hsl(0.5turn 100 50)") << 0x00FFFFu << 1.0;
    // -120 degrees wraps to 240, blue.
    QTest::newRow("negative hue wraps around") << QStringLiteral("hsl(-120 100% 50%)") << 0x0000FFu << 1.0;
    // π radians is 180 degrees, cyan.
    QTest::newRow("hue in radians") << QStringLiteral("hsl(3.14159265rad 100% 50%)") << 0x00FFFFu << 1.0;
    // 200 gradians is 180 degrees; the unit is matched in any case.
    QTest::newRow("hue in gradians") << QStringLiteral("hsl(200GRAD 100% 50%)") << 0x00FFFFu << 1.0;
    // 150% and 120% both clamp to 100%, and full lightness is white whatever the hue.
    QTest::newRow("hsl saturation and lightness clamp") << QStringLiteral("hsl(0 150% 120%)") << 0xFFFFFFu << 1.0;
    QTest::newRow("oklch numbers") << QStringLiteral("oklch(0.628 0.258 29.23)") << 0xFF0000u << 1.0;
    // 64.5% of 0.4 is 0.258, the chroma of the row above.
    QTest::newRow("oklch percentages: chroma 100% is 0.4")
        << QStringLiteral("oklch(62.8% 64.5% 29.23deg)") << 0xFF0000u << 1.0;
    QTest::newRow("oklch lightness above 1 is white") << QStringLiteral("oklch(1.5 0.2 30)") << 0xFFFFFFu << 1.0;
    // A negative chroma clamps to 0, leaving the grey of lightness 0.5, 0x63 per channel.
    QTest::newRow("oklch negative chroma is grey") << QStringLiteral("oklch(0.5 -0.1 30)") << 0x636363u << 1.0;
    QTest::newRow("oklch with alpha") << QStringLiteral("oklch(0 0 0 / 0.3)") << 0x000000u << 0.3;
    // Half blackness leaves green at 127.5, which rounds to 128 (0x80).
    QTest::newRow("hwb: green half black") << QStringLiteral("hwb(120 0% 50%)") << 0x008000u << 1.0;
    // 60 and 60 read as 60%; together they pass 100%, so the grey is 60/(60+60) = 0.5, which
    // rounds to 128.
    QTest::newRow("hwb: numbers are percent, and whiteness and blackness past 100% give their grey")
        << QStringLiteral("hwb(0 60 60 / 0.5)") << 0x808080u << 0.5;
    // CSS Color 4 gives sRGB red as lab(54.29% 80.82 69.91) and lch(54.29% 106.84 40.85).
    QTest::newRow("lab: sRGB red") << QStringLiteral("lab(54.29 80.82 69.91)") << 0xFF0000u << 1.0;
    // 50% lightness reads as L 50, which is 0x77 per channel.
    QTest::newRow("lab: L 100% is 100, a grey") << QStringLiteral("lab(50% 0 0)") << 0x777777u << 1.0;
    // 64.656% of 125 is 80.82 and 55.928% of 125 is 69.91, the figures of the row above.
    QTest::newRow("lab: a and b 100% is 125") << QStringLiteral("LAB(54.29% 64.656% 55.928%)") << 0xFF0000u << 1.0;
    QTest::newRow("lch: sRGB red") << QStringLiteral("lch(54.29% 106.84 40.85deg)") << 0xFF0000u << 1.0;
    // 71.227% of 150 is 106.84, the chroma of the row above.
    QTest::newRow("lch: chroma 100% is 150") << QStringLiteral("lch(54.29 71.227% 40.85)") << 0xFF0000u << 1.0;
    QTest::newRow("lab: lightness above 100 is white") << QStringLiteral("lab(120 0 0)") << 0xFFFFFFu << 1.0;
    QTest::newRow("oklab: sRGB red") << QStringLiteral("oklab(0.628 0.2249 0.1258)") << 0xFF0000u << 1.0;
    // 56.22% and 31.45% of 0.4 are 0.2249 and 0.1258; the alpha is 40%.
    QTest::newRow("oklab percentages: a and b 100% is 0.4")
        << QStringLiteral("oklab(62.8% 56.22% 31.45% / 40%)") << 0xFF0000u << 0.4;
    // 0.5 × 255 is 127.5, which rounds up to 128.
    QTest::newRow("color(srgb)") << QStringLiteral("color(srgb 1 0.5 0)") << 0xFF8000u << 1.0;
    // Linear 0.5 encodes to about 0.735 in sRGB, and × 255 rounds to 188 (0xBC).
    QTest::newRow("color(srgb-linear)") << QStringLiteral("color(srgb-linear 100% 50% 0%)") << 0xFFBC00u << 1.0;
    QTest::newRow("color(xyz) is D65 white") << QStringLiteral("color(xyz 0.9505 1 1.089)") << 0xFFFFFFu << 1.0;
    // The D50 white point, adapted, lands on sRGB white.
    QTest::newRow("color(xyz-d50) white") << QStringLiteral("color(xyz-d50 0.9642 1 0.8252)") << 0xFFFFFFu << 1.0;
    QTest::newRow("color(display-p3): sRGB red inside P3")
        << QStringLiteral("color(display-p3 0.9175 0.2003 0.1386)") << 0xFF0000u << 1.0;
    QTest::newRow("color(a98-rgb) white") << QStringLiteral("color(a98-rgb 1 1 1)") << 0xFFFFFFu << 1.0;
    QTest::newRow("color(prophoto-rgb) white") << QStringLiteral("color(prophoto-rgb 1 1 1)") << 0xFFFFFFu << 1.0;
    // The colour-space name is matched in any case.
    QTest::newRow("color(rec2020) black, with alpha")
        << QStringLiteral("color(Rec2020 0 0 0 / 0.5)") << 0x000000u << 0.5;
    // Names are matched in any case.
    QTest::newRow("named colour in mixed case") << QStringLiteral("RebeccaPurple") << 0x663399u << 1.0;
    QTest::newRow("grey spelt with e") << QStringLiteral("grey") << 0x808080u << 1.0;
    QTest::newRow("grey spelt with a") << QStringLiteral("gray") << 0x808080u << 1.0;
    // Surrounding whitespace, newlines and CSS comments are skipped.
    QTest::newRow("whitespace and comments around") << QStringLiteral("  /* mine */ #fff\n") << 0xFFFFFFu << 1.0;
}

void tst_CssColor::parse()
{
    QFETCH(QString, text);
    QFETCH(uint, rgb);
    QFETCH(double, alpha);

    // QCOMPARE on double alpha is a fuzzy compare, so 0xDD / 255.0 need not match to the last bit.
    const std::optional<CssColorValue> color = parseCssColor(text);
    QVERIFY(color);
    QCOMPARE(color->color, Rgb::fromHex(rgb));
    QCOMPARE(color->alpha, alpha);
}

void tst_CssColor::parseRejects_data()
{
    QTest::addColumn<QString>("text");

    // Only 3, 4, 6 or 8 hex digits are accepted.
    QTest::newRow("five hex digits") << QStringLiteral("#12345");
    QTest::newRow("seven hex digits") << QStringLiteral("#1234567");
    QTest::newRow("not hex digits") << QStringLiteral("#ggg");
    QTest::newRow("hash alone") << QStringLiteral("#");
    QTest::newRow("two arguments") << QStringLiteral("rgb(300, 0)");
    QTest::newRow("two arguments, space syntax") << QStringLiteral("rgb(1 2)");
    QTest::newRow("four arguments without a slash") << QStringLiteral("rgb(1 2 3 4)");
    QTest::newRow("commas mixed with spaces") << QStringLiteral("rgb(1, 2 3)");
    QTest::newRow("slash in the comma syntax") << QStringLiteral("rgb(1, 2, 3 / 1)");
    QTest::newRow("trailing comma") << QStringLiteral("rgb(1, 2, 3,)");
    QTest::newRow("slash without alpha") << QStringLiteral("rgb(1 2 3 /)");
    // The comma syntax needs all channels as numbers or all as percentages.
    QTest::newRow("numbers mixed with percentages, comma syntax") << QStringLiteral("rgb(10%, 20, 30)");
    QTest::newRow("none in the comma syntax") << QStringLiteral("rgb(none, 0, 0)");
    QTest::newRow("hsl comma syntax wants percentages") << QStringLiteral("hsl(120, 50, 50)");
    // A hue must be a plain number or an angle.
    QTest::newRow("length as a hue") << QStringLiteral("hsl(1px 2% 3%)");
    QTest::newRow("percentage as a hue") << QStringLiteral("hsl(10% 50% 50%)");
    QTest::newRow("oklch has no comma syntax") << QStringLiteral("oklch(0.5, 0.1, 20)");
    QTest::newRow("nested function") << QStringLiteral("rgb(calc(1) 2 3)");
    // 1e999 overflows to infinity and is rejected, while the finite 300 above is clamped.
    QTest::newRow("infinite channel") << QStringLiteral("rgb(1e999 0 0)");
    QTest::newRow("unclosed function") << QStringLiteral("rgb(1 2 3");
    // These keywords are rejected, as they give no fixed colour.
    QTest::newRow("transparent is no page colour") << QStringLiteral("transparent");
    QTest::newRow("currentcolor is no page colour") << QStringLiteral("currentColor");
    QTest::newRow("lab has no comma syntax") << QStringLiteral("lab(50, 20, 30)");
    QTest::newRow("hwb has no comma syntax") << QStringLiteral("hwb(120, 0%, 50%)");
    QTest::newRow("an unknown colour space") << QStringLiteral("color(cmyk 0 0 0)");
    QTest::newRow("color() without a space") << QStringLiteral("color(1 0 0)");
    QTest::newRow("color-mix() is no colour of its own") << QStringLiteral("color-mix(in srgb, red, blue)");
    QTest::newRow("a relative colour") << QStringLiteral("rgb(from red r g b)");
    QTest::newRow("unknown word") << QStringLiteral("notacolor");
    // Anything after the first colour makes the whole text fail.
    QTest::newRow("two colours") << QStringLiteral("#fff #000");
    QTest::newRow("empty") << QString();
}

void tst_CssColor::parseRejects()
{
    QFETCH(QString, text);

    const std::optional<CssColorValue> color = parseCssColor(text);
    // On a wrong success the message shows the colour that was read, in hex.
    QVERIFY2(!color, qPrintable(QString::number(color ? color->color.hex() : 0, 16)));
}

void tst_CssColor::oklchBeyondSrgbKeepsLightnessAndHue_data()
{
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("hue");

    QTest::newRow("vivid green") << 0.7 << 0.4 << 150.0;
    QTest::newRow("deep red") << 0.5 << 0.4 << 30.0;
    QTest::newRow("pale blue") << 0.9 << 0.3 << 260.0;
    QTest::newRow("violet") << 0.4 << 0.37 << 300.0;
}

// Lowering the chroma keeps the colour within a just noticeable difference (0.02, and a little for
// the 8-bit rounding) of one with the lightness and hue asked for; clipping the channels alone
// would shift the lightness by 0.05 to 0.12 for these colours.
void tst_CssColor::oklchBeyondSrgbKeepsLightnessAndHue()
{
    QFETCH(double, lightness);
    QFETCH(double, chroma);
    QFETCH(double, hue);

    // Each row must lie outside sRGB, or the test below would check nothing.
    QVERIFY(!inSrgbGamut(toLinearRgb(toOklab(Oklch{lightness, chroma, hue}))));
    const std::optional<CssColorValue> color =
        parseCssColor(QStringLiteral("oklch(%1 %2 %3)").arg(lightness).arg(chroma).arg(hue));
    QVERIFY(color);
    // Converts the 8-bit colour actually shown back to Oklab and OkLCh.
    const Oklab shown = toOklab(color->color);
    const Oklch shownLch = toOklch(shown);
    // The chroma must have been lowered to fit the gamut.
    QVERIFY(shownLch.c < chroma);
    // The reference keeps the asked lightness and hue but uses the shown chroma, so only drift in
    // lightness and hue counts.
    const double distance = oklabDistance(shown, toOklab(Oklch{lightness, shownLch.c, hue}));
    QVERIFY2(distance < 0.025, qPrintable(QStringLiteral("%1 away").arg(distance)));
}

// The names are looked up by halves, so the table must stay sorted, and hold CSS Color 4's 148.
void tst_CssColor::namedColours()
{
    const std::span<const NamedColor> names = namedCssColors();
    // 148 names.
    QCOMPARE(names.size(), size_t(148));
    // Strictly increasing strcmp order also rules out duplicate names.
    for (size_t i = 1; i < names.size(); ++i)
        QVERIFY2(std::strcmp(names[i - 1].name, names[i].name) < 0, names[i].name);
    for (const NamedColor &named : names) {
        const QString name = QString::fromLatin1(named.name);
        // Looking up the upper-case name shows lookup ignores case; value_or(kNone) turns a
        // missing name into a failed compare.
        QCOMPARE(namedCssColor(name.toUpper()).value_or(kNone), Rgb::fromHex(named.rgb));
        // A failed parse gives kNone's channels of -1, which no table colour has.
        QCOMPARE(parseCssColor(name).value_or(CssColorValue{kNone}).color, Rgb::fromHex(named.rgb));
    }
    QCOMPARE(namedCssColor(u"rebeccapurple").value_or(kNone), Rgb::fromHex(0x663399));
    QCOMPARE(namedCssColor(u"aliceblue").value_or(kNone), Rgb::fromHex(0xF0F8FF));
    QCOMPARE(namedCssColor(u"yellowgreen").value_or(kNone), Rgb::fromHex(0x9ACD32));
    // transparent is not in the table.
    QVERIFY(!namedCssColor(u"transparent"));
    // A name with a non-ASCII letter finds nothing.
    QVERIFY(!namedCssColor(u"r\u00E9d"));
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object, since none is needed
// here.
QTEST_APPLESS_MAIN(tst_CssColor)
#include "tst_csscolor.moc"
