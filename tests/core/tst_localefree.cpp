/*
 * Runs the CSS tokenizer, the colour parser and formatter and the scheme reader under a German C
 * locale, whose decimal point is a comma. initTestCase builds that locale in m_folder and switches
 * LC_ALL to it before any test function runs, and cleanupTestCase switches back afterwards. Every
 * comparison here would therefore catch a number that was read or written through the locale.
 */
#include "core/csscolor.h"
#include "core/csstokenizer.h"
#include "core/schemereader.h"
#include "support/germanlocale.h"

#include <QTemporaryDir>
#include <QTest>

#include <clocale>

// CSS numbers are read and written as CSS writes them, whatever the user's locale: the program
// runs under the locale of the user's session, and a German one writes "0,5".
class tst_LocaleFree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void numbersReadAsCssWritesThem_data();
    void numbersReadAsCssWritesThem();
    void colorsReadBack_data();
    void colorsReadBack();
    void pastedSchemeIsRead();

private:
    // As a member it lives through all the test functions, and QTemporaryDir removes it when the
    // test object is destroyed.
    QTemporaryDir m_folder;
};

void tst_LocaleFree::initTestCase()
{
    QString error;
    const QString locale = makeGermanLocale(m_folder.path(), error);
    QVERIFY2(!locale.isEmpty(), qPrintable(error));
    // setlocale returns a null pointer when the locale cannot be set, which fails the test case
    // here.
    QVERIFY(std::setlocale(LC_ALL, locale.toLatin1().constData()));
    // The C library now writes and reads numbers with a decimal comma.
    QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));
}

void tst_LocaleFree::cleanupTestCase()
{
    std::setlocale(LC_ALL, "C");
}

void tst_LocaleFree::numbersReadAsCssWritesThem_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<double>("number");

    // Each row must tokenize to one number of exactly this value, including overflow to infinity
    // and underflow to zero.
    QTest::newRow("fraction") << QStringLiteral("0.35") << 0.35;
    QTest::newRow("fraction without a whole part, signed") << QStringLiteral("-.5") << -0.5;
    QTest::newRow("plus sign and exponent") << QStringLiteral("+1.5e2") << 150.0;
    QTest::newRow("beyond a double is infinite") << QStringLiteral("1e400") << qInf();
    QTest::newRow("below a double is zero") << QStringLiteral("-1e-400") << 0.0;
    // The value is a subnormal near 1.23e-322, while 10 to the power -330 on its own is below
    // every double, so the figures and the exponent must be combined before rounding.
    QTest::newRow("many figures before a tiny exponent") << QStringLiteral("123456789e-330") << 1.23456789e-322;
    // A hundred threes after the point must still round to the double nearest one third.
    QTest::newRow("long figures") << QStringLiteral("0.") + QString(100, u'3') << 1.0 / 3;
}

void tst_LocaleFree::numbersReadAsCssWritesThem()
{
    QFETCH(QString, css);
    QFETCH(double, number);
    const QList<CssToken> tokens = cssTokens(css);
    QCOMPARE(tokens.size(), 1);
    QCOMPARE(tokens.front().number, number);
}

void tst_LocaleFree::colorsReadBack_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("hex");

    QTest::newRow("oklch") << QStringLiteral("oklch(0.35 0.02 250)") << QStringLiteral("#333c45");
    QTest::newRow("hsl with a fraction") << QStringLiteral("hsl(210 80% 40.5%)") << QStringLiteral("#1567ba");
    QTest::newRow("rgb with alpha") << QStringLiteral("rgba(10, 20, 30, .5)") << QStringLiteral("#0a141e");
}

void tst_LocaleFree::colorsReadBack()
{
    QFETCH(QString, css);
    QFETCH(QString, hex);
    const std::optional<CssColorValue> read = parseCssColor(css);
    QVERIFY(read);
    QCOMPARE(formatCssColor(read->color, ColorNotation::Hex), hex);
    // Written in every notation with points, and read back as the same colour.
    for (const ColorNotationRow &row : ColorNotations) {
        const QString written = formatCssColor(read->color, row.notation);
        // No notation writes a comma, so one here would be a number formatted with the locale's
        // decimal comma.
        QVERIFY2(!written.contains(u','), qPrintable(written));
        const std::optional<CssColorValue> back = parseCssColor(written);
        QVERIFY2(back && back->color == read->color, qPrintable(written));
    }
}

void tst_LocaleFree::pastedSchemeIsRead()
{
    const SchemeReading reading = readScheme(
        QStringLiteral("body { background: #fff; color: oklch(0.35 0.02 250) } a { color: hsl(210 80% 40.5%) }"));
    QCOMPARE(reading.color(Element::Text), (Rgb{0x33, 0x3C, 0x45}));
    QCOMPARE(reading.color(Element::Link), (Rgb{0x15, 0x67, 0xBA}));
}

QTEST_GUILESS_MAIN(tst_LocaleFree)
#include "tst_localefree.moc"
