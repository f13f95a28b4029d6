/*
 * Tests readKdePalette on a hand-made fixture and on small inputs. The palette name comes from a
 * comment line with text after the '#', trimmed, wherever that line appears in the file. Damaged
 * input reports a one-based line number, counting blank lines, and yields no colours.
 */
#include "core/palettekde.h"

#include "support/palettefixtures.h"

#include <QTest>

// KDE colour palettes: the header, the description and the colour lines.
class tst_PaletteKde : public QObject
{
    Q_OBJECT

private slots:
    void handMadeFile();
    void description_data();
    void description();
    void damage_data();
    void damage();
};

void tst_PaletteKde::handMadeFile()
{
    // Two description lines, a line of spaces, runs of spaces, a tab, an empty comment, a colour
    // without a name.
    const PaletteRead read = readKdePalette(paletteFixture(QStringLiteral("handmade.kde")));
    QCOMPARE(read.error, QString());
    QCOMPARE(read.format, PaletteFormat::Kde);
    QCOMPARE(read.paletteName, QStringLiteral("Harbour at night"));
    const QList<NamedColor> expected = {
        {QStringLiteral("White"), Rgb{255, 255, 255}},
        {QStringLiteral("Black"), Rgb{0, 0, 0}},
        {QStringLiteral("Sea Blue"), Rgb{30, 144, 255}},
        {QString(), Rgb{10, 20, 30}},
    };
    QCOMPARE(read.colors, expected);
}

void tst_PaletteKde::description_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("paletteName");

    QTest::newRow("as KDE writes it") << QByteArray("KDE RGB Palette\n#Sea\n1 2 3 A\n") << QStringLiteral("Sea");
    // An empty "#" line gives no name, and the name found later is trimmed of its spaces.
    QTest::newRow("empty first comment") << QByteArray("KDE RGB Palette\n#\n#  Sea  \n") << QStringLiteral("Sea");
    QTest::newRow("comment after the colours")
        << QByteArray("KDE RGB Palette\n1 2 3\n# Sea\n") << QStringLiteral("Sea");
    // With no comment, the palette name is a null QString; CR LF line ends are accepted.
    QTest::newRow("none") << QByteArray("KDE RGB Palette\r\n1 2 3\r\n") << QString();
    // Blanks after the header are allowed.
    QTest::newRow("header with trailing blanks") << QByteArray("KDE RGB Palette \t\n#Sea\n") << QStringLiteral("Sea");
}

void tst_PaletteKde::description()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, paletteName);
    const PaletteRead read = readKdePalette(bytes);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.paletteName, paletteName);
}

void tst_PaletteKde::damage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    QTest::newRow("GIMP header") << QByteArray("GIMP Palette\n1 2 3\n")
                                 << QStringLiteral("line 1: expected \"KDE RGB Palette\"");
    QTest::newRow("header not on the first line")
        << QByteArray("\nKDE RGB Palette\n") << QStringLiteral("line 1: expected \"KDE RGB Palette\"");
    QTest::newRow("over 255") << QByteArray("KDE RGB Palette\n#Sea\n1 2 3 A\n\n1 2 256 B\n")
                              << QStringLiteral("line 5: expected three numbers 0 to 255");
    // A name with no numbers is a bad colour line, not a comment.
    QTest::newRow("a name alone") << QByteArray("KDE RGB Palette\r\n#Sea\r\nWhite\r\n")
                                  << QStringLiteral("line 3: expected three numbers 0 to 255");
}

void tst_PaletteKde::damage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const PaletteRead read = readKdePalette(bytes);
    QCOMPARE(read.error, error);
    QVERIFY(read.colors.isEmpty());
}

QTEST_APPLESS_MAIN(tst_PaletteKde)
#include "tst_palettekde.moc"
