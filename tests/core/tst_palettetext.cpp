/*
 * Tests the PaletteText helpers shared by the GIMP and KDE code. colorLine splits a line into
 * three numbers and an optional name, decode turns file bytes into text, lines splits text at line
 * ends, and oneLine flattens a name onto a single line. colorLine returns an empty optional unless
 * the line holds three decimal numbers from 0 to 255 in ASCII digits, each ended by whitespace or
 * the end of the line.
 */
#include "core/palettetext.h"

#include "support/palettefixtures.h"

#include <QTest>

// The text, lines and colour lines shared by the GIMP and KDE palettes.
class tst_PaletteText : public QObject
{
    Q_OBJECT

private slots:
    void colorLine_data();
    void colorLine();
    void notAColorLine_data();
    void notAColorLine();
    void decode_data();
    void decode();
    void linesEndInLfOrCrLf();
    void oneLine_data();
    void oneLine();
};

void tst_PaletteText::colorLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<NamedColor>("color");

    // Leading whitespace is allowed, and a tab may separate the numbers from the name.
    QTest::newRow("GIMP's own layout") << QStringLiteral(" 30 144 255\tSea Blue")
                                       << NamedColor{QStringLiteral("Sea Blue"), Rgb{30, 144, 255}};
    QTest::newRow("tabs between the numbers")
        << QStringLiteral("1\t2\t3\tTabbed") << NamedColor{QStringLiteral("Tabbed"), Rgb{1, 2, 3}};
    // The name is trimmed at both ends, but its inner runs of spaces stay.
    QTest::newRow("runs of spaces; inner spaces of the name stay")
        << QStringLiteral("   0    0  255     Deep   Blue   ")
        << NamedColor{QStringLiteral("Deep   Blue"), Rgb{0, 0, 255}};
    QTest::newRow("no name") << QStringLiteral("255 255 255") << NamedColor{QString(), Rgb{255, 255, 255}};
    // Whitespace alone after the numbers gives a null name.
    QTest::newRow("blanks after the numbers are no name")
        << QStringLiteral("9 9 9 \t ") << NamedColor{QString(), Rgb{9, 9, 9}};
    // "0255" reads as 255, so the range check is on the value, not on the number of digits.
    QTest::newRow("leading zeros") << QStringLiteral("007 0255 00 Agent")
                                   << NamedColor{QStringLiteral("Agent"), Rgb{7, 255, 0}};
    // Everything after the third number is the name, even when it starts with a digit.
    QTest::newRow("a name starting with a digit")
        << QStringLiteral("1 2 3 4 Seasons") << NamedColor{QStringLiteral("4 Seasons"), Rgb{1, 2, 3}};
}

void tst_PaletteText::colorLine()
{
    QFETCH(QString, line);
    QFETCH(NamedColor, color);
    const std::optional<NamedColor> read = PaletteText::colorLine(line);
    QVERIFY(read.has_value());
    QCOMPARE(*read, color);
}

void tst_PaletteText::notAColorLine_data()
{
    QTest::addColumn<QString>("line");

    QTest::newRow("two numbers") << QStringLiteral("255 255");
    QTest::newRow("two numbers and a name") << QStringLiteral("255 255 White");
    QTest::newRow("256") << QStringLiteral("256 0 0 Over");
    QTest::newRow("negative") << QStringLiteral("0 -1 0 Under");
    QTest::newRow("a fraction") << QStringLiteral("0.5 0 0");
    QTest::newRow("plus sign") << QStringLiteral("+5 0 0");
    QTest::newRow("hexadecimal") << QStringLiteral("0x10 0 0");
    // The third number must be followed by whitespace or the end of the line.
    QTest::newRow("name glued to the third number") << QStringLiteral("255 0 0Red");
    // A number too long for an int must not wrap round into 0..255.
    QTest::newRow("4294967296 would wrap to 0") << QStringLiteral("4294967296 0 0");
    // Only ASCII digits count; digits from other scripts make the line invalid.
    QTest::newRow("digits of another script") << QStringLiteral("\u0661 \u0662 \u0663");
    QTest::newRow("empty") << QString();
}

void tst_PaletteText::notAColorLine()
{
    QFETCH(QString, line);
    QVERIFY(!PaletteText::colorLine(line).has_value());
}

void tst_PaletteText::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("UTF-8") << QByteArray("Caf\xc3\xa9") << QStringLiteral("Caf\u00e9");
    // The UTF-8 byte order mark is dropped.
    QTest::newRow("byte order mark dropped") << QByteArray("\xef\xbb\xbfGIMP") << QStringLiteral("GIMP");
    QTest::newRow("Windows-1252 when not UTF-8")
        << QByteArray("Caf\xe9 \x80 5") << QStringLiteral("Caf\u00e9 \u20ac 5");
    // One bad byte makes the whole file Windows-1252, also its valid UTF-8 sequences.
    QTest::newRow("a stray byte after UTF-8") << QByteArray("\xc3\xa9\xe9") << QStringLiteral("\u00c3\u00a9\u00e9");
    // Empty bytes decode to an empty string.
    QTest::newRow("empty") << QByteArray() << QString();
}

void tst_PaletteText::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(PaletteText::decode(bytes), text);
}

void tst_PaletteText::linesEndInLfOrCrLf()
{
    // A trailing line end gives a final empty string, so the result always has one more entry than
    // the text has line ends.
    QCOMPARE(PaletteText::lines(QStringLiteral("a\r\nb\nc\r\n")),
             QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString()}));
    // Only the CR before a line end goes; one inside a line stays.
    QCOMPARE(PaletteText::lines(QStringLiteral("a\rb\r\r\n")), QStringList({QStringLiteral("a\rb\r"), QString()}));
}

void tst_PaletteText::oneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");

    // Each newline, carriage return and tab becomes one space, without collapsing, so "\r\t" gives
    // two spaces.
    QTest::newRow("line breaks and tabs") << QStringLiteral("Sea\nBlue\r\tDeep") << QStringLiteral("Sea Blue  Deep");
    // Spaces at both ends are trimmed after the replacement.
    QTest::newRow("ends trimmed") << QStringLiteral("  Sky \n") << QStringLiteral("Sky");
    QTest::newRow("letters beyond ASCII stay") << QStringLiteral("\u03a9 \u00e9") << QStringLiteral("\u03a9 \u00e9");
}

void tst_PaletteText::oneLine()
{
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(PaletteText::oneLine(text), line);
}

QTEST_APPLESS_MAIN(tst_PaletteText)
#include "tst_palettetext.moc"
