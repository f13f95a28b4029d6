/*
 * Reads colours from CSS custom property declarations with readCssPalette, and writes them with
 * writeCssPalette and cssPropertyName. rootRule wraps declarations in a :root rule, and most tests
 * feed it a single value or name. Other tests give whole style sheets to check comments, strings,
 * other rules and an unclosed comment, whose line is reported with no colours. The writing tests
 * read their output back, so names and colours must survive the round trip, and every written
 * property name must differ from the others.
 */
#include "core/palettecss.h"

#include "support/palettefixtures.h"

#include <QTest>

namespace {

QByteArray rootRule(const QByteArray &declarations)
{
    return ":root {\n  " + declarations + "\n}\n";
}

} // namespace

// CSS custom properties: which declarations are colours, their names both ways, and comments.
class tst_PaletteCss : public QObject
{
    Q_OBJECT

private slots:
    void handMadeFile();
    void colorValue_data();
    void colorValue();
    void propertyNameRead_data();
    void propertyNameRead();
    void commentsAndStrings_data();
    void commentsAndStrings();
    void commentLeftOpen_data();
    void commentLeftOpen();
    void propertyNameWritten_data();
    void propertyNameWritten();
    void writtenNamesAreAllDifferent();
    void paletteNameCannotEndItsComment();
};

void tst_PaletteCss::handMadeFile()
{
    // A declaration inside a comment, non-colour values, a string holding ";" and a declaration,
    // "!important", an @media block, a rule on one line, a name outside Windows-1252, escapes.
    const PaletteRead read = readCssPalette(paletteFixture(QStringLiteral("handmade.css")));
    QCOMPARE(read.error, QString());
    QCOMPARE(read.format, PaletteFormat::Css);
    const QList<NamedColor> expected = {
        {QStringLiteral("sea-blue"), Rgb::fromHex(0x1e90ff)},
        {QStringLiteral("short"), Rgb::fromHex(0xff8800)},
        {QStringLiteral("translucent"), Rgb::fromHex(0x112233)},
        {QStringLiteral("caf\u00e9"), Rgb::fromHex(0xc8aa82)},
        {QStringLiteral("\u0436\u0451\u043b\u0442\u044b\u0439"), Rgb::fromHex(0xffd700)},
        {QStringLiteral("sea-blue"), Rgb::fromHex(0x0b3d91)},
        {QStringLiteral("night-sky"), Rgb::fromHex(0xaabbcc)},
        {QStringLiteral("Mixed_Case"), Rgb::fromHex(0x00ff00)},
        {QStringLiteral("1st place"), Rgb::fromHex(0x010203)},
    };
    QCOMPARE(read.colors, expected);
}

void tst_PaletteCss::colorValue_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("isColor");
    QTest::addColumn<Rgb>("color");

    QTest::newRow("#rrggbb") << QByteArray("#1e90ff") << true << Rgb{30, 144, 255};
    QTest::newRow("upper case") << QByteArray("#1E90FF") << true << Rgb{30, 144, 255};
    // Each of the three digits is doubled: f 8 0 becomes ff 88 00, that is 255, 136, 0.
    QTest::newRow("#rgb doubles each digit") << QByteArray("#f80") << true << Rgb{255, 136, 0};
    // Four and eight digits carry alpha, which is read and then dropped; only 3, 4, 6 or 8 digits
    // make a colour.
    QTest::newRow("#rgba: alpha dropped") << QByteArray("#f80c") << true << Rgb{255, 136, 0};
    QTest::newRow("#rrggbbaa: alpha dropped") << QByteArray("#0a141e00") << true << Rgb{10, 20, 30};
    // The !important flag may follow with or without spaces and in any letter case, and it does
    // not change the colour.
    QTest::newRow("!important") << QByteArray("#abc !important") << true << Rgb{170, 187, 204};
    QTest::newRow("!IMPORTANT without a space") << QByteArray("#abc!IMPORTANT") << true << Rgb{170, 187, 204};
    QTest::newRow("! important with spaces") << QByteArray("#abc  !  important") << true << Rgb{170, 187, 204};
    QTest::newRow("spaces around") << QByteArray("   #000000   ") << true << Rgb{0, 0, 0};
    QTest::newRow("five digits") << QByteArray("#12345") << false << Rgb{};
    QTest::newRow("seven digits") << QByteArray("#1234567") << false << Rgb{};
    QTest::newRow("two digits") << QByteArray("#12") << false << Rgb{};
    QTest::newRow("not hexadecimal") << QByteArray("#ggg") << false << Rgb{};
    QTest::newRow("no #") << QByteArray("1e90ff") << false << Rgb{};
    QTest::newRow("# alone") << QByteArray("#") << false << Rgb{};
    QTest::newRow("a length") << QByteArray("4px") << false << Rgb{};
    QTest::newRow("a reference") << QByteArray("var(--sea)") << false << Rgb{};
    // The value must be exactly one colour and nothing more.
    QTest::newRow("two colours") << QByteArray("#fff #000") << false << Rgb{};
    QTest::newRow("empty") << QByteArray() << false << Rgb{};
    // Any colour notation of a style sheet.
    QTest::newRow("rgb() with commas") << QByteArray("rgb(30, 144, 255)") << true << Rgb{30, 144, 255};
    QTest::newRow("hsl()") << QByteArray("hsl(0 100% 50%)") << true << Rgb{255, 0, 0};
    // Any colour notation counts and is converted to 8-bit sRGB: this oklch rounds to pure red.
    QTest::newRow("oklch()") << QByteArray("oklch(0.628 0.258 29.23)") << true << Rgb{255, 0, 0};
    QTest::newRow("named colour in any case") << QByteArray("RebeccaPurple") << true << Rgb{102, 51, 153};
    // Too few arguments mean the whole value is not a colour, so the declaration is skipped.
    QTest::newRow("rgb() with too few numbers") << QByteArray("rgb(300, 0)") << false << Rgb{};
}

void tst_PaletteCss::colorValue()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, isColor);
    QFETCH(Rgb, color);

    // b sits between two known colours, so a value that is not a colour must drop only b and leave
    // a and c in place.
    const PaletteRead read = readCssPalette(rootRule("--a: #010203; --b: " + value + "; --c: #040506;"));
    QCOMPARE(read.error, QString());
    QList<NamedColor> expected = {{QStringLiteral("a"), Rgb{1, 2, 3}}, {QStringLiteral("c"), Rgb{4, 5, 6}}};
    // Inserted at index 1 to keep the declaration order.
    if (isColor)
        expected.insert(1, {QStringLiteral("b"), color});
    QCOMPARE(read.colors, expected);
}

void tst_PaletteCss::propertyNameRead_data()
{
    QTest::addColumn<QByteArray>("declaration");
    QTest::addColumn<QString>("name");

    QTest::newRow("hyphens stay") << QByteArray("--sea-blue: #000") << QStringLiteral("sea-blue");
    QTest::newRow("case stays") << QByteArray("--SeaBlue: #000") << QStringLiteral("SeaBlue");
    QTest::newRow("space before the colon") << QByteArray("--sea  : #000") << QStringLiteral("sea");
    // A backslash before a character that is not a hex digit takes that character literally, so
    // the colon belongs to the name.
    QTest::newRow("escaped character") << QByteArray("--a\\:b: #000") << QStringLiteral("a:b");
    // Hex 31 is '1', and the one space after a hex escape ends the escape and is not part of the
    // name.
    QTest::newRow("hexadecimal escape and its space") << QByteArray("--\\31 st: #000") << QStringLiteral("1st");
    // An escape takes at most six hex digits: 000041 is 'A', and the seventh digit, 1, is an
    // ordinary character.
    QTest::newRow("escape of six digits takes no more") << QByteArray("--\\0000411: #000") << QStringLiteral("A1");
    QTest::newRow("escape of a code point beyond Unicode")
        << QByteArray("--\\110000x: #000") << QStringLiteral("\ufffdx");
    QTest::newRow("escape of a letter beyond ASCII") << QByteArray("--caf\\e9: #000") << QStringLiteral("caf\u00e9");
    // The name's bytes are read as UTF-8.
    QTest::newRow("UTF-8 letters") << QByteArray("--\xe2\x82\xac: #000") << QStringLiteral("\u20ac");
}

void tst_PaletteCss::propertyNameRead()
{
    QFETCH(QByteArray, declaration);
    QFETCH(QString, name);
    const PaletteRead read = readCssPalette(rootRule(declaration + ";"));
    QCOMPARE(read.error, QString());
    QCOMPARE(read.colors.size(), 1);
    QCOMPARE(read.colors.first().name, name);
}

void tst_PaletteCss::commentsAndStrings_data()
{
    QTest::addColumn<QByteArray>("css");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("declaration in a comment")
        << QByteArray("/* --hidden: #fff; */ :root { --shown: #000; }") << QStringList{QStringLiteral("shown")};
    QTest::newRow("comment inside a declaration") << QByteArray(":root { --a: /* note */ #000; --b/**/: #fff }")
                                                  << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("semicolon in a string")
        << QByteArray(":root { --q: \"x; --fake: #000\"; --real: #fff; }") << QStringList{QStringLiteral("real")};
    QTest::newRow("escaped quote in a string")
        << QByteArray(":root { --q: 'it\\'s; --fake: #000'; --real: #fff; }") << QStringList{QStringLiteral("real")};
    QTest::newRow("comment opener in a string")
        << QByteArray(":root { --q: \"/*\"; --real: #fff; }") << QStringList{QStringLiteral("real")};
    QTest::newRow("declarations of other rules and selectors")
        << QByteArray("a:hover { color: #f00; --hover: #f00 }\n.x{--y:#123}")
        << QStringList{QStringLiteral("hover"), QStringLiteral("y")};
    QTest::newRow("duplicates kept") << QByteArray(":root{--a:#000;--a:#fff}")
                                     << QStringList{QStringLiteral("a"), QStringLiteral("a")};
    QTest::newRow("a reference is not a declaration")
        << QByteArray(".x { color: var(--a); }\n:root { --b: #000; }") << QStringList{QStringLiteral("b")};
    QTest::newRow("no colour at all") << QByteArray(":root { --gap: 4px; }") << QStringList();
}

void tst_PaletteCss::commentsAndStrings()
{
    QFETCH(QByteArray, css);
    QFETCH(QStringList, names);
    const PaletteRead read = readCssPalette(css);
    QCOMPARE(read.error, QString());
    QStringList readNames;
    for (const NamedColor &entry : read.colors)
        readNames.append(entry.name);
    QCOMPARE(readNames, names);
}

void tst_PaletteCss::commentLeftOpen_data()
{
    QTest::addColumn<QByteArray>("css");
    QTest::addColumn<QString>("error");

    QTest::newRow("on the first line") << QByteArray("/* Harbour\n:root { --a: #000; }\n")
                                       << QStringLiteral("line 1: comment not closed");
    QTest::newRow("after colours, CR LF")
        << QByteArray(":root {\r\n  --a: #000;\r\n}\r\n/* end\r\n") << QStringLiteral("line 4: comment not closed");
    QTest::newRow("after a closed comment of two lines")
        << QByteArray("/* one\ntwo */\n:root { --a: #000; }\n\n/*") << QStringLiteral("line 5: comment not closed");
    QTest::newRow("after a string of two lines")
        << QByteArray(":root { --q: \"a\\\nb\"; }\n/*") << QStringLiteral("line 3: comment not closed");
}

void tst_PaletteCss::commentLeftOpen()
{
    QFETCH(QByteArray, css);
    QFETCH(QString, error);
    const PaletteRead read = readCssPalette(css);
    QCOMPARE(read.error, error);
    // Colours declared before the open comment are not returned either.
    QVERIFY(read.colors.isEmpty());
}

void tst_PaletteCss::propertyNameWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");

    QTest::newRow("lower case, space to hyphen") << QStringLiteral("Sea Blue") << QStringLiteral("sea-blue");
    // Any run of blanks and hyphens collapses to one hyphen, and leading or trailing ones are
    // removed.
    QTest::newRow("runs of blanks and hyphens") << QStringLiteral("  Sea \t - Blue  ") << QStringLiteral("sea-blue");
    QTest::newRow("punctuation dropped") << QStringLiteral("#1 Red!") << QStringLiteral("1-red");
    // Dropped punctuation leaves no hyphen, so Sea/Sky becomes seasky, while the space before
    // (light) becomes one.
    QTest::newRow("punctuation between words") << QStringLiteral("Sea/Sky (light)") << QStringLiteral("seasky-light");
    QTest::newRow("underscore stays") << QStringLiteral("snake_case") << QStringLiteral("snake_case");
    QTest::newRow("letters beyond ASCII stay")
        << QStringLiteral("Caf\u00e9 Cr\u00e8me") << QStringLiteral("caf\u00e9-cr\u00e8me");
    // Letters of any script are lower-cased; & and . are dropped, and the blanks around & collapse
    // into one hyphen.
    QTest::newRow("other scripts") << QStringLiteral("\u03a9 & Co.") << QStringLiteral("\u03c9-co");
    QTest::newRow("symbols beyond ASCII dropped")
        << QStringLiteral("Sky \u2192 \U0001F600 Sea") << QStringLiteral("sky-sea");
    QTest::newRow("letters beyond the first plane")
        << QStringLiteral("\U00020000 Sea") << QStringLiteral("\U00020000-sea");
    QTest::newRow("no hyphen at the ends") << QStringLiteral("-Sea-") << QStringLiteral("sea");
    QTest::newRow("nothing left") << QStringLiteral("!?*") << QString();
}

void tst_PaletteCss::propertyNameWritten()
{
    QFETCH(QString, name);
    QFETCH(QString, property);
    QCOMPARE(cssPropertyName(name), property);
    // What is written reads back as the same name.
    if (!property.isEmpty()) {
        const PaletteRead read = readCssPalette(writeCssPalette({{name, Rgb{1, 2, 3}}}, QString()));
        QCOMPARE(read.colors, QList<NamedColor>({{property, Rgb{1, 2, 3}}}));
    }
}

void tst_PaletteCss::writtenNamesAreAllDifferent()
{
    // A later declaration of the same property would hide the earlier colour in a browser.
    QList<NamedColor> colors;
    for (const QString &name : {QStringLiteral("Sky"), QStringLiteral("sky"), QStringLiteral("SKY "), QString(),
                                QStringLiteral("color-4"), QStringLiteral("?"), QStringLiteral("sky-2")})
        colors.append({name, Rgb{}});
    const PaletteRead read = readCssPalette(writeCssPalette(colors, QString()));
    QStringList names;
    for (const NamedColor &entry : read.colors)
        names.append(entry.name);
    // A clashing name gets -2, -3 and so on, and an empty result becomes color- plus its 1-based
    // position. So Sky, sky and SKY give sky, sky-2 and sky-3, and the empty name in place 4 gives
    // color-4, which pushes the real color-4 to color-4-2. ? in place 6 gives color-6, and sky-2,
    // already taken, becomes sky-2-2.
    QCOMPARE(names, QStringList({QStringLiteral("sky"), QStringLiteral("sky-2"), QStringLiteral("sky-3"),
                                 QStringLiteral("color-4"), QStringLiteral("color-4-2"), QStringLiteral("color-6"),
                                 QStringLiteral("sky-2-2")}));
}

void tst_PaletteCss::paletteNameCannotEndItsComment()
{
    const QByteArray css = writeCssPalette({{QStringLiteral("Sea"), Rgb{1, 2, 3}}}, QStringLiteral("a */ b\n*/"));
    QVERIFY2(css.startsWith("/* a * / b * / */\n:root {\n"), css.constData());
    const PaletteRead read = readCssPalette(css);
    QCOMPARE(read.error, QString());
    // Only the one colour is read, under its lower-cased property name sea.
    QCOMPARE(read.colors, QList<NamedColor>({{QStringLiteral("sea"), Rgb{1, 2, 3}}}));
}

QTEST_APPLESS_MAIN(tst_PaletteCss)
#include "tst_palettecss.moc"
