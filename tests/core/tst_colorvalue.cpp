/*
 * Checks that ColorValue keeps one colour behind several notations: writing any one of the long
 * RGB number, the HTML hex text, or the VB, C and Delphi style hex texts must change what every
 * other reader returns. Data-driven rows feed one test slot each. The anonymous write helper sends
 * a row's Notation to the matching setter, so one table covers all five notations. Further slots
 * cover components outside the byte range, the subtractive CMY and CMYK readers, and the free
 * hexToRgb and longToHex helpers.
 */
#include "core/colorvalue.h"

#include <QTest>

#include <utility>

// Selects which setter write() calls: LongRGB takes an int, the other four take text.
enum class Notation { LongRGB, HTMLColor, VBColor, CColor, DelphiColor };
Q_DECLARE_METATYPE(Notation)

namespace {

// The conversion is chosen by the notation, not by the variant's type, so a LongRGB row must carry
// an int and every other row a string.
void write(ColorValue &colors, Notation notation, const QVariant &value)
{
    switch (notation) {
    case Notation::LongRGB:
        colors.setLongRgb(value.toInt());
        break;
    case Notation::HTMLColor:
        colors.setHtmlColor(value.toString());
        break;
    case Notation::VBColor:
        colors.setVbColor(value.toString());
        break;
    case Notation::CColor:
        colors.setCColor(value.toString());
        break;
    case Notation::DelphiColor:
        colors.setDelphiColor(value.toString());
        break;
    }
}

// Components go through the int16_t setters one at a time, so a test can put values outside 0 to
// 255 into a component.
void setComponents(ColorValue &colors, int red, int green, int blue)
{
    colors.setRed(int16_t(red));
    colors.setGreen(int16_t(green));
    colors.setBlue(int16_t(blue));
}

} // namespace

class TestColorValue : public QObject
{
    Q_OBJECT

private slots:
    void newColourIsBlack();
    void writeNotation_data();
    void writeNotation();
    void programmingNotations_data();
    void programmingNotations();
    void componentOutsideByteRange_data();
    void componentOutsideByteRange();
    void subtractive_data();
    void subtractive();
    void hexAndNumberHelpers();
};

// A default-constructed value reads as black in both the text form and the number form.
void TestColorValue::newColourIsBlack()
{
    const ColorValue colors;
    QCOMPARE(colors.htmlColor(), QStringLiteral("000000"));
    QCOMPARE(colors.longRgb(), 0);
}

// Each row names the notation written, the value written, and the components, long number and HTML
// text expected back. The long number keeps red in its low byte, so orange FF8000 reads as
// 0x0080FF.
void TestColorValue::writeNotation_data()
{
    QTest::addColumn<Notation>("notation");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("longRgb");
    QTest::addColumn<QString>("html");

    const auto html = Notation::HTMLColor;
    QTest::newRow("html with # and lower case")
        << html << QVariant("#ff8000") << 255 << 128 << 0 << 0x0080FF << "FF8000";
    // Text shorter than six digits is padded with zeros on the left: F becomes 00000F, so blue is
    // 15 and the long number is 0x0F0000.
    QTest::newRow("html short text padded on the left")
        << html << QVariant("F") << 0 << 0 << 15 << 0x0F0000 << "00000F";
    QTest::newRow("html empty is black") << html << QVariant("") << 0 << 0 << 0 << 0 << "000000";
    // Only the last six characters count: 123456789 leaves 456789, giving red 0x45 = 69, green
    // 0x67 = 103 and blue 0x89 = 137.
    QTest::newRow("html long text keeps last six")
        << html << QVariant("123456789") << 69 << 103 << 137 << 0x896745 << "456789";
    // Each pair is read as hex up to its first non-hex character. GG has no such digit, so red is
    // 0, while green and blue still come from 80 and 00.
    QTest::newRow("html pair without leading digit")
        << html << QVariant("GG8000") << 0 << 128 << 0 << 0x008000 << "008000";
    // In 1Z only the 1 is read, so red is 1.
    QTest::newRow("html pair with one leading digit")
        << html << QVariant("1Z0000") << 1 << 0 << 0 << 0x000001 << "010000";

    const auto number = Notation::LongRGB;
    QTest::newRow("long red in low byte") << number << QVariant(0x0080FF) << 255 << 128 << 0 << 0x0080FF << "FF8000";
    // Long numbers are clamped to the range 0 to 0xFFFFFF rather than masked: -1 gives black and
    // 16777216 (0x1000000) gives white.
    QTest::newRow("long below range is black") << number << QVariant(-1) << 0 << 0 << 0 << 0 << "000000";
    QTest::newRow("long above range is white")
        << number << QVariant(16777216) << 255 << 255 << 255 << 0xFFFFFF << "FFFFFF";

    QTest::newRow("vb green") << Notation::VBColor << QVariant("&H8000") << 0 << 128 << 0 << 0x008000 << "008000";
    QTest::newRow("vb lower-case digits") << Notation::VBColor << QVariant("&hff") << 255 << 0 << 0 << 0xFF << "FF0000";
    // Hex digits after the prefix are read up to the first other character: &H12G4 yields 0x12,
    // which is red 18.
    QTest::newRow("vb digits up to first other character")
        << Notation::VBColor << QVariant("&H12G4") << 18 << 0 << 0 << 0x12 << "120000";
    QTest::newRow("vb prefix alone is black") << Notation::VBColor << QVariant("&H") << 0 << 0 << 0 << 0 << "000000";
    // More digits than any integer holds: the value must saturate, not wrap round to a small colour.
    QTest::newRow("vb over-long number clamps to white")
        << Notation::VBColor << QVariant("&HFFFFFFFFFFFFFFFFFFFFFFFF") << 255 << 255 << 255 << 0xFFFFFF << "FFFFFF";
    QTest::newRow("c blue") << Notation::CColor << QVariant("0xFF0000") << 0 << 0 << 255 << 0xFF0000 << "0000FF";
    QTest::newRow("c one past white clamps")
        << Notation::CColor << QVariant("0x1000000") << 255 << 255 << 255 << 0xFFFFFF << "FFFFFF";
    // Delphi text carries red in its low byte, like the long number, so $00FF is pure red.
    QTest::newRow("delphi red") << Notation::DelphiColor << QVariant("$00FF") << 255 << 0 << 0 << 0xFF << "FF0000";
    QTest::newRow("delphi over-long number clamps to white")
        << Notation::DelphiColor << QVariant("$0012345678901234567890123") << 255 << 255 << 255 << 0xFFFFFF << "FFFFFF";
    // The first three characters are dropped without being checked: $FF80 leaves 80, which is red
    // 128.
    QTest::newRow("delphi prefix is three characters, whatever they are")
        << Notation::DelphiColor << QVariant("$FF80") << 128 << 0 << 0 << 0x80 << "800000";
    // Text of three characters or fewer leaves no digits and reads as black.
    QTest::newRow("delphi shorter than its prefix is black")
        << Notation::DelphiColor << QVariant("$0") << 0 << 0 << 0 << 0 << "000000";
}

// Because every component starts at 77, a setter that failed to write a component would leave 77
// behind, and the row's expected value would catch it.
void TestColorValue::writeNotation()
{
    QFETCH(Notation, notation);
    QFETCH(QVariant, written);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, longRgb);
    QFETCH(QString, html);

    // GIVEN a colour other than black, so that every component has to be written
    ColorValue colors;
    setComponents(colors, 77, 77, 77);
    // WHEN one notation is written
    write(colors, notation, written);
    // THEN every other notation reads the new colour
    QCOMPARE(int(colors.red()), red);
    QCOMPARE(int(colors.green()), green);
    QCOMPARE(int(colors.blue()), blue);
    QCOMPARE(colors.longRgb(), longRgb);
    QCOMPARE(colors.htmlColor(), html);
}

// None of the texts is zero-padded after its prefix, but Delphi adds 00 after the $, so black is
// $000 and red is $00FF.
void TestColorValue::programmingNotations_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("vb");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("delphi");

    // clang-format off
    QTest::newRow("black") << 0 << 0 << 0 << "&H0" << "0x0" << "$000";
    QTest::newRow("pure red") << 255 << 0 << 0 << "&HFF" << "0xFF" << "$00FF";
    QTest::newRow("pure blue") << 0 << 0 << 255 << "&HFF0000" << "0xFF0000" << "$00FF0000";
    QTest::newRow("orange, digits in upper case") << 255 << 128 << 0 << "&H80FF" << "0x80FF" << "$0080FF";
    // clang-format on
}

// Reads each notation from the components, then writes each text back and checks that the long
// number is restored.
void TestColorValue::programmingNotations()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, vb);
    QFETCH(QString, c);
    QFETCH(QString, delphi);

    ColorValue colors;
    setComponents(colors, red, green, blue);
    QCOMPARE(colors.vbColor(), vb);
    QCOMPARE(colors.cColor(), c);
    QCOMPARE(colors.delphiColor(), delphi);

    // Each text written back gives the same colour.
    const int longRgb = colors.longRgb();
    const std::pair<Notation, QString> texts[] = {
        {Notation::VBColor, vb}, {Notation::CColor, c}, {Notation::DelphiColor, delphi}};
    for (const auto &[notation, text] : texts) {
        // Each write starts from a colour that no row uses, so a text that failed to parse cannot
        // pass by leaving the earlier colour in place.
        colors.setLongRgb(0x777777);
        write(colors, notation, text);
        QCOMPARE(colors.longRgb(), longRgb);
    }
}

// Components are int16_t. red() returns the stored value, while the HTML text uses only its low
// eight bits.
void TestColorValue::componentOutsideByteRange_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<QString>("html");

    // 300 is 0x12C, and its low byte 2C is what the text shows.
    QTest::newRow("300 keeps its low eight bits") << 300 << "2C0000";
    // -1 as int16_t has all bits set, so its low byte is FF.
    QTest::newRow("-1 reads as two's complement") << -1 << "FF0000";
}

void TestColorValue::componentOutsideByteRange()
{
    QFETCH(int, red);
    QFETCH(QString, html);

    ColorValue colors;
    colors.setRed(int16_t(red));
    QCOMPARE(int(colors.red()), red);
    QCOMPARE(colors.htmlColor(), html);
}

// CMY is 255 minus each component. CMYK takes K as the smallest of the three CMY values and
// stretches the others to (value - K) * 255 / (255 - K), rounded to nearest.
void TestColorValue::subtractive_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QList<int>>("cmy");
    QTest::addColumn<QList<int>>("cmyk");

    // CMY 245, 235, 225 gives K 225 and a divisor of 30: cyan is 20 * 255 / 30 = 170 and magenta
    // is 10 * 255 / 30 = 85.
    QTest::newRow("dark blue-grey") << 10 << 20 << 30 << QList{245, 235, 225} << QList{170, 85, 0, 225};
    // Magenta is 100 * 255 / 200 = 127.5, which rounds up to 128.
    QTest::newRow("half rounds up") << 0 << 100 << 200 << QList{255, 155, 55} << QList{255, 128, 0, 55};
    // Cyan is 150 * 255 / 200 = 191.25, which rounds down to 191.
    QTest::newRow("rounds down below half") << 50 << 0 << 200 << QList{205, 255, 55} << QList{191, 255, 0, 55};
    QTest::newRow("pure red") << 255 << 0 << 0 << QList{0, 255, 255} << QList{0, 255, 255, 0};
    QTest::newRow("white") << 255 << 255 << 255 << QList{0, 0, 0} << QList{0, 0, 0, 0};
    // Full black leaves nothing to stretch back; the colour components read 0.
    QTest::newRow("black") << 0 << 0 << 0 << QList{255, 255, 255} << QList{0, 0, 0, 255};
}

// Checks both readers, that the CMYK setters leave the colour unchanged, and that the CMY setters
// rebuild the components exactly.
void TestColorValue::subtractive()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QList<int>, cmy);
    QFETCH(QList<int>, cmyk);

    ColorValue colors;
    setComponents(colors, red, green, blue);
    QCOMPARE((QList<int>{colors.cyanCmy(), colors.magentaCmy(), colors.yellowCmy()}), cmy);
    QCOMPARE((QList<int>{colors.cyanCmyk(), colors.magentaCmyk(), colors.yellowCmyk(), colors.blackCmyk()}), cmyk);

    // Writing CMYK is ignored.
    colors.setCyanCmyk(1);
    colors.setMagentaCmyk(2);
    colors.setYellowCmyk(3);
    colors.setBlackCmyk(4);
    QCOMPARE((QList<int>{colors.red(), colors.green(), colors.blue()}), (QList{red, green, blue}));

    // Writing CMY sets the components.
    ColorValue written;
    // A fresh value is used, so the check cannot pass on components left over from the first one.
    written.setCyanCmy(int16_t(cmy[0]));
    written.setMagentaCmy(int16_t(cmy[1]));
    written.setYellowCmy(int16_t(cmy[2]));
    QCOMPARE((QList<int>{written.red(), written.green(), written.blue()}), (QList{red, green, blue}));
}

// Every output starts at -1, so the comparison shows that hexToRgb accepts a leading # and
// overwrites all three components.
void TestColorValue::hexAndNumberHelpers()
{
    int16_t red = -1, green = -1, blue = -1;
    hexToRgb(QStringLiteral("#ff8000"), red, green, blue);
    QCOMPARE((QList<int>{red, green, blue}), (QList{255, 128, 0}));

    // longToHex puts the low byte first and clamps like setLongRgb: 0xFF0000 holds blue and gives
    // 0000FF, -1 gives black and 16777216 gives white.
    QCOMPARE(longToHex(0xFF0000), QStringLiteral("0000FF"));
    QCOMPARE(longToHex(-1), QStringLiteral("000000"));
    QCOMPARE(longToHex(16777216), QStringLiteral("FFFFFF"));
}

// No QApplication is created, because these tests need only QObject and the test library.
QTEST_APPLESS_MAIN(TestColorValue)
#include "tst_colorvalue.moc"
