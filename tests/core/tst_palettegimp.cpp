/*
 * Tests readGimpPalette and writeGimpPalette on a hand-made fixture with an irregular layout, on
 * header variants with Name: and Columns: lines, and on damaged files. Errors give a one-based
 * line number counted over every line, comments and blank lines included. A failed read returns no
 * colours at all, not the ones before the fault. The last test shows the writer flattening names
 * that would otherwise break the layout of a colour line.
 */
#include "core/palettegimp.h"

#include "support/palettefixtures.h"

#include <QTest>

// GIMP palettes: the header lines, comments and colour lines, and the messages for damage.
class tst_PaletteGimp : public QObject
{
    Q_OBJECT

private slots:
    void handMadeFile();
    void header_data();
    void header();
    void damage_data();
    void damage();
    void writtenNamesStayOnTheirLine();
};

void tst_PaletteGimp::handMadeFile()
{
    // CR LF line ends, tabs and runs of spaces, comments between colours, a blank line,
    // Columns:, a colour without a name, a name outside Windows-1252, a duplicate.
    const PaletteRead read = readGimpPalette(paletteFixture(QStringLiteral("handmade-crlf.gpl")));
    QCOMPARE(read.error, QString());
    QCOMPARE(read.format, PaletteFormat::Gimp);
    QCOMPARE(read.paletteName, QStringLiteral("Harbour lights"));
    const QList<NamedColor> expected = {
        {QStringLiteral("Black"), Rgb{0, 0, 0}},
        {QStringLiteral("White"), Rgb{255, 255, 255}},
        {QStringLiteral("Sea   Blue"), Rgb{30, 144, 255}},
        {QString(), Rgb{7, 7, 7}},
        {QStringLiteral("Caf\u00e9 cr\u00e8me"), Rgb{200, 170, 130}},
        {QStringLiteral("\u0416\u0451\u043b\u0442\u044b\u0439 \u0444\u043e\u043d\u0430\u0440\u044c"), Rgb{1, 2, 3}},
        {QStringLiteral("Black"), Rgb{0, 0, 0}},
    };
    QCOMPARE(read.colors, expected);
}

void tst_PaletteGimp::header_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("paletteName");
    QTest::addColumn<int>("colors");

    QTest::newRow("header only") << QByteArray("GIMP Palette\n") << QString() << 0;
    // The header alone is valid even without a line end, and gives no name and no colours.
    QTest::newRow("header without a line end") << QByteArray("GIMP Palette") << QString() << 0;
    // The Name: value is trimmed ("  Sea " becomes "Sea"), and Columns: is accepted without being
    // reported.
    QTest::newRow("name and columns") << QByteArray("GIMP Palette\nName:  Sea \nColumns: 16\n#\n1 2 3 A\n")
                                      << QStringLiteral("Sea") << 1;
    QTest::newRow("name in UTF-8") << QByteArray("GIMP Palette\nName: \xce\xa9mega\n") << QStringLiteral("\u03a9mega")
                                   << 0;
    // Older palettes saved on Windows are not UTF-8.
    QTest::newRow("name in Windows-1252")
        << QByteArray("GIMP Palette\nName: Caf\xe9\n") << QStringLiteral("Caf\u00e9") << 0;
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbfGIMP Palette\r\nName: Sea\r\n1 2 3\r\n")
                                     << QStringLiteral("Sea") << 1;
    // Comment lines may be indented with spaces or a tab, and a lone "#" is a comment.
    QTest::newRow("comment lines indented") << QByteArray("GIMP Palette\n  # note\n\t#\n1 2 3\n") << QString() << 1;
    QTest::newRow("columns not a number is not kept anyway")
        << QByteArray("GIMP Palette\nColumns: many\n1 2 3\n") << QString() << 1;
}

void tst_PaletteGimp::header()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, paletteName);
    QFETCH(int, colors);

    const PaletteRead read = readGimpPalette(bytes);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.paletteName, paletteName);
    QCOMPARE(read.colors.size(), colors);
}

void tst_PaletteGimp::damage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    QTest::newRow("no header") << QByteArray("0 0 0 Black\n") << QStringLiteral("line 1: expected \"GIMP Palette\"");
    QTest::newRow("header in another case")
        << QByteArray("Gimp Palette\n0 0 0 Black\n") << QStringLiteral("line 1: expected \"GIMP Palette\"");
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("line 1: expected \"GIMP Palette\"");
    QTest::newRow("two numbers") << QByteArray("GIMP Palette\nName: Sea\n0 0 0 Black\n255 255 White\n")
                                 << QStringLiteral("line 4: expected three numbers 0 to 255");
    QTest::newRow("over 255 after CR LF comments")
        << QByteArray("GIMP Palette\r\n#\r\n# note\r\n\r\n0 0 0 Black\r\n300 0 0 Red\r\n")
        << QStringLiteral("line 6: expected three numbers 0 to 255");
    QTest::newRow("negative") << QByteArray("GIMP Palette\n0 -5 0\n")
                              << QStringLiteral("line 2: expected three numbers 0 to 255");
    // After the colours begin, an unknown key such as "Description:" is treated as a bad colour
    // line.
    QTest::newRow("a word for a line") << QByteArray("GIMP Palette\n1 2 3\nDescription: sea\n")
                                       << QStringLiteral("line 3: expected three numbers 0 to 255");
    // A line starting with '#' is a comment even when it looks like a colour, but hexadecimal
    // colour codes are not accepted.
    QTest::newRow("hexadecimal colour") << QByteArray("GIMP Palette\n#ff0000 is a comment\nff0000 Red\n")
                                        << QStringLiteral("line 3: expected three numbers 0 to 255");
}

void tst_PaletteGimp::damage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    const PaletteRead read = readGimpPalette(bytes);
    QCOMPARE(read.error, error);
    // Nothing of what came before the damage.
    QVERIFY(read.colors.isEmpty());
}

void tst_PaletteGimp::writtenNamesStayOnTheirLine()
{
    // A line break or tab inside a name would start a new colour line or shift the name.
    const QList<NamedColor> colors = {{QStringLiteral("Sea\nBlue\t2"), Rgb{1, 2, 3}},
                                      {QStringLiteral("  Padded  "), Rgb{4, 5, 6}}};
    // The newline and tab in the name and palette name are written as spaces, and the outer spaces
    // of " Padded " are dropped.
    const QByteArray bytes = writeGimpPalette(colors, QStringLiteral("Two\nlines"));
    // Each channel is right-aligned in three characters with a space between them, then a tab and
    // the name; a lone "#" line follows the header lines.
    QCOMPARE(bytes, QByteArray("GIMP Palette\nName: Two lines\n#\n  1   2   3\tSea Blue 2\n  4   5   6\tPadded\n"));
    const PaletteRead read = readGimpPalette(bytes);
    QCOMPARE(read.paletteName, QStringLiteral("Two lines"));
    QCOMPARE(read.colors.size(), 2);
}

QTEST_APPLESS_MAIN(tst_PaletteGimp)
#include "tst_palettegimp.moc"
