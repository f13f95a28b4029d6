/*
 * Checks CodePage's mapping between Windows-1252 bytes and QString, and its helpers for
 * space-padded fixed-width fields. Most checks pair a _data table with a slot that fetches its
 * columns and compares one CodePage call against the expected value. Two slots sweep all 256 byte
 * values: one by a round trip, one against the system's iconv table. The iconv check is skipped
 * when the system lacks that table.
 */
#include "core/codepage.h"

#include <QTest>

#include <iconv.h>

// Text in the data files: Windows-1252 bytes and fixed-width fields.
class tst_CodePage : public QObject
{
    Q_OBJECT

private slots:
    void everyByteSurvivesAReadAndAWrite();
    void everyDefinedByteReadsAsTheSystemTableSays();
    void fromUnicode_data();
    void fromUnicode();
    void toUnicode_data();
    void toUnicode();
    void fixedField_data();
    void fixedField();
    void fieldText_data();
    void fieldText();
};

// Each of the 256 bytes must decode to exactly one UTF-16 unit and encode back to itself. This
// includes the bytes iconv leaves undefined, which the tables below map to their matching C1
// controls.
void tst_CodePage::everyByteSurvivesAReadAndAWrite()
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    const QString text = CodePage::toUnicode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(CodePage::fromUnicode(text), all);
}

// The system's own WINDOWS-1252 table, for the 251 bytes it defines.
void tst_CodePage::everyDefinedByteReadsAsTheSystemTableSays()
{
    iconv_t converter = iconv_open("UTF-16LE", "WINDOWS-1252");
    if (converter == reinterpret_cast<iconv_t>(-1))
        QSKIP("The system has no WINDOWS-1252 table");
    for (int byte = 0; byte < 256; ++byte) {
        char in = char(byte);
        char16_t unit = 0;
        char *input = &in;
        // iconv writes the converted unit's two bytes straight into unit, so at most one UTF-16
        // unit fits.
        char *output = reinterpret_cast<char *>(&unit);
        size_t inLeft = 1, outLeft = sizeof unit;
        // A byte iconv rejects makes it return size_t(-1), and that byte is skipped here.
        if (iconv(converter, &input, &inLeft, &output, &outLeft) == size_t(-1))
            continue; // undefined: covered by the round trip and the table below
        // Each defined byte is checked both ways: decoding gives iconv's unit, and encoding that
        // unit gives the byte back.
        QCOMPARE(CodePage::toUnicode(QByteArrayView(&in, 1)), QString(QChar(unit)));
        QCOMPARE(CodePage::fromUnicode(QString(QChar(unit))), QByteArray(1, in));
    }
    iconv_close(converter);
}

void tst_CodePage::fromUnicode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ASCII") << QStringLiteral("C:\\web\\") << QByteArray("C:\\web\\");
    QTest::newRow("Latin-1 letter") << QStringLiteral("Caf\u00e9") << QByteArray("Caf\xe9");
    QTest::newRow("euro sign is in the code page") << QStringLiteral("\u20ac5")
                                                   << QByteArray("\x80"
                                                                 "5");
    QTest::newRow("Y with diaeresis at 0x9F") << QStringLiteral("\u0178") << QByteArray("\x9f");
    // A character outside the code page becomes one "?" in its own place, and its neighbours are
    // unchanged.
    QTest::newRow("omega is not") << QStringLiteral("a\u03a9b") << QByteArray("a?b");
    QTest::newRow("CJK is not") << QStringLiteral("\u4e2d\u6587") << QByteArray("??");
    // A surrogate pair is one character: one "?", not two.
    QTest::newRow("emoji is one question mark") << QStringLiteral("x\U0001F600y") << QByteArray("x?y");
    QTest::newRow("lone surrogate is one question mark") << (QString(QChar(0xd800)) + u'a') << QByteArray("?a");
    // These bytes have no character of their own, so the C1 control with the same value encodes to
    // that byte.
    QTest::newRow("undefined byte's control character")
        << QStringLiteral("\u0081\u008d\u008f\u0090\u009d") << QByteArray("\x81\x8d\x8f\x90\x9d");
    // U+0080 has no byte because 0x80 already stands for the euro sign.
    QTest::newRow("other C1 control is not") << QStringLiteral("\u0080") << QByteArray("?");
    QTest::newRow("empty") << QString() << QByteArray();
}

void tst_CodePage::fromUnicode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(CodePage::fromUnicode(text), bytes);
}

void tst_CodePage::toUnicode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII") << QByteArray("Root") << QStringLiteral("Root");
    QTest::newRow("euro sign") << QByteArray("\x80") << QStringLiteral("\u20ac");
    QTest::newRow("curly quotes") << QByteArray("\x93x\x94") << QStringLiteral("\u201cx\u201d");
    QTest::newRow("Latin-1 range") << QByteArray("\xe9\xff") << QStringLiteral("\u00e9\u00ff");
    QTest::newRow("undefined bytes") << QByteArray("a\x81\x8d\x8f\x90\x9dz")
                                     << QStringLiteral("a\u0081\u008d\u008f\u0090\u009dz");
    // The explicit length keeps the zero byte; the plain constructor would stop reading at it.
    QTest::newRow("zero byte") << QByteArray("a\0b", 3) << QString(QStringLiteral("a")).append(QChar(0)).append(u'b');
}

void tst_CodePage::toUnicode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(CodePage::toUnicode(bytes), text);
}

void tst_CodePage::fixedField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("field");

    // The text is encoded first, then padded with spaces or cut to width bytes. For example, "ab"
    // at width 5 gets three spaces.
    QTest::newRow("padded") << QStringLiteral("ab") << 5 << QByteArray("ab   ");
    QTest::newRow("cut") << QStringLiteral("abcdef") << 3 << QByteArray("abc");
    QTest::newRow("exact") << QStringLiteral("abc") << 3 << QByteArray("abc");
    QTest::newRow("empty") << QString() << 4 << QByteArray("    ");
    // Trailing spaces are not trimmed before the cut, so "a  " at width 2 keeps one space.
    QTest::newRow("trailing spaces kept to the width") << QStringLiteral("a  ") << 2 << QByteArray("a ");
    QTest::newRow("euro sign takes one byte") << QStringLiteral("\u20ac\u20ac") << 3 << QByteArray("\x80\x80 ");
    QTest::newRow("characters outside the code page shift nothing")
        << QStringLiteral("\u03a9\u03a9ab") << 3 << QByteArray("??a");
    // Cut on the encoded bytes: the two UTF-16 units of an emoji are one byte of the field.
    QTest::newRow("emoji takes one byte") << QStringLiteral("\U0001F600xyz") << 3 << QByteArray("?xy");
}

void tst_CodePage::fixedField()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, field);
    QCOMPARE(CodePage::fixedField(text, width), field);
}

void tst_CodePage::fieldText_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");

    // Only trailing spaces are dropped before decoding, so the backslash and all earlier
    // characters stay.
    QTest::newRow("padding removed") << QByteArray("C:\\web\\   ") << QStringLiteral("C:\\web\\");
    QTest::newRow("leading and inner spaces kept") << QByteArray("  a b  ") << QStringLiteral("  a b");
    QTest::newRow("all spaces") << QByteArray("     ") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("no padding") << QByteArray("full") << QStringLiteral("full");
    // Padding is trimmed from the bytes, and then 0x80 and 0xE9 decode to the euro sign and
    // e-acute.
    QTest::newRow("code page text") << QByteArray("\x80 \xe9  ") << QStringLiteral("\u20ac \u00e9");
}

void tst_CodePage::fieldText()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QCOMPARE(CodePage::fieldText(field), text);
}

// The tests build no application object, since none of them needs an event loop.
QTEST_APPLESS_MAIN(tst_CodePage)
#include "tst_codepage.moc"
