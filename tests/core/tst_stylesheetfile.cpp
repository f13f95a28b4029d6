#include "core/csscolor.h"
#include "core/csscolorrewrite.h"
#include "core/stylesheetfile.h"

#include "support/filesizelimit.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// An author's style sheet read and written back: every byte but the colours that changed stays.
class tst_StyleSheetFile : public QObject
{
    Q_OBJECT

private slots:
    void decodeFaults_data();
    void decodeFaults();
    void unchangedSheetsComeBackByteForByte_data();
    void unchangedSheetsComeBackByteForByte();
    void wholeFiles_data();
    void wholeFiles();
    void rolesSharingAValue();
    void scssVariablesAndComments();
    void rolesGivenInAWayThatCannotBeEdited();
    void colorSchemes_data();
    void colorSchemes();
    void bothSchemesWritten_data();
    void bothSchemesWritten();
    void nestedRulesAreEditedWhereTheyStand();
    void anEditLeavesTheOtherSchemeAlone_data();
    void anEditLeavesTheOtherSchemeAlone();
    void rolesPointedAtDeclarations();
    void savingKeepsTheFilesWays();
    void aFailedSaveLosesNothing();
};

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("../data/stylesheets/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

using Colors = std::array<std::optional<Rgb>, 6>;

Colors changing(std::initializer_list<std::pair<Element, uint32_t>> changes)
{
    Colors colors;
    for (const auto &[role, rgb] : changes)
        colors[size_t(role)] = Rgb::fromHex(rgb);
    return colors;
}

QByteArray saved(const QByteArray &bytes, const Colors &colors)
{
    const StyleSheetDecoding decoding = decodeStyleSheet(bytes);
    StyleSheetText sheet = decoding.sheet;
    sheet.text = writeStyleSheetColors(sheet.text, readStyleSheetScheme(sheet.text), colors);
    return encodeStyleSheet(sheet);
}

} // namespace

Q_DECLARE_METATYPE(Colors)

void tst_StyleSheetFile::decodeFaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("fault");

    QTest::newRow("plain text") << QByteArray("a { color: red }") << int(StyleSheetFault::None);
    QTest::newRow("a NUL byte") << QByteArray("a { color: red }\0", 17) << int(StyleSheetFault::Binary);
    QTest::newRow("Latin-1, not UTF-8") << QByteArray("/* caf\xE9 */") << int(StyleSheetFault::NotUtf8);
    QTest::newRow("a cut UTF-8 sequence") << QByteArray("a{}\xE2\x82") << int(StyleSheetFault::NotUtf8);
    QTest::newRow("one byte too many") << QByteArray(MaxStyleSheetBytes + 1, ' ') << int(StyleSheetFault::TooLarge);
    QTest::newRow("at the limit") << QByteArray(MaxStyleSheetBytes, ' ') << int(StyleSheetFault::None);
    QTest::newRow("a byte order mark") << QByteArray("\xEF\xBB\xBF" "a{}") << int(StyleSheetFault::None);
    // The second is the file's text, and is written back with it.
    QTest::newRow("two byte order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a{}")
                                          << int(StyleSheetFault::None);
}

void tst_StyleSheetFile::decodeFaults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, fault);
    const StyleSheetDecoding decoding = decodeStyleSheet(bytes);
    QCOMPARE(int(decoding.fault), fault);
    if (decoding.fault == StyleSheetFault::None)
        QCOMPARE(encodeStyleSheet(decoding.sheet), bytes);
    else
        QVERIFY(!styleSheetFaultMessage(decoding.fault, QStringLiteral("x.css")).isEmpty());
}

void tst_StyleSheetFile::unchangedSheetsComeBackByteForByte_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"framework.css", "crlf-bom.css", "theme.css"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_StyleSheetFile::unchangedSheetsComeBackByteForByte()
{
    QFETCH(QString, name);
    const QByteArray bytes = fixture(name);
    QCOMPARE(saved(bytes, {}), bytes);
    // A colour set to the colour it has is no change either.
    const SchemeReading reading = readStyleSheetScheme(decodeStyleSheet(bytes).sheet.text);
    QCOMPARE(saved(bytes, reading.colors), bytes);
}

void tst_StyleSheetFile::wholeFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Colors>("colors");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QByteArray>("added");

    QTest::newRow("text colour: the property it comes from")
        << "framework.css" << changing({{Element::Text, 0x333333}}) << QByteArray("--fw-body-color: #212529;")
        << QByteArray("--fw-body-color: #333333;") << QByteArray();
    QTest::newRow("background: three digits where they do")
        << "framework.css" << changing({{Element::BG, 0xEEEEEE}}) << QByteArray("--fw-body-bg: #fff;")
        << QByteArray("--fw-body-bg: #eee;") << QByteArray();
    QTest::newRow("hover: the triple that a:hover puts in place")
        << "framework.css" << changing({{Element::Hover, 0x0A3D8F}})
        << QByteArray("--fw-link-hover-color-rgb: 10, 88, 202;")
        << QByteArray("--fw-link-hover-color-rgb: 10, 61, 143;") << QByteArray();
    QTest::newRow("all link colours at once: one triple")
        << "framework.css"
        << changing({{Element::Link, 0x123456}, {Element::Vlink, 0x123456}, {Element::Alink, 0x123456}})
        << QByteArray("--fw-link-color-rgb: 13, 110, 253;") << QByteArray("--fw-link-color-rgb: 18, 52, 86;")
        << QByteArray();
    // The triple the visited and active links share stays: the link gets a rule that weighs what
    // "a" weighs, and the hovered and pressed links, which match :link too, keep theirs after it.
    QTest::newRow("link alone: a rule of its own, the shared triple as it was")
        << "framework.css" << changing({{Element::Link, 0x123456}}) << QByteArray("--fw-link-color-rgb: 13, 110, 253;")
        << QByteArray("--fw-link-color-rgb: 13, 110, 253;")
        << QByteArray("\na:where(:link) {\n  color: #123456;\n}\na:where(:hover) {\n  color: #0a58ca;\n}\n"
                      "a:where(:active) {\n  color: #0d6efd;\n}\n");
    QTest::newRow("shorthand background keeps its case, CR LF and the BOM")
        << "crlf-bom.css" << changing({{Element::BG, 0xEEEEEE}}) << QByteArray("background: #FFF url")
        << QByteArray("background: #EEE url") << QByteArray();
    QTest::newRow("hover in a selector list, hsl with degrees")
        << "crlf-bom.css" << changing({{Element::Hover, 0x336699}}) << QByteArray("hsl(210deg 100% 40%)")
        << QByteArray("hsl(210deg 50% 40%)") << QByteArray();
    QTest::newRow("visited in capitals") << "crlf-bom.css" << changing({{Element::Vlink, 0x551A8B}})
                                         << QByteArray("#0B0080") << QByteArray("#551A8B") << QByteArray();
    QTest::newRow("active in the comma syntax")
        << "crlf-bom.css" << changing({{Element::Alink, 0x800000}}) << QByteArray("rgb(250, 0, 0)")
        << QByteArray("rgb(128, 0, 0)") << QByteArray();
}

void tst_StyleSheetFile::wholeFiles()
{
    QFETCH(QString, name);
    QFETCH(Colors, colors);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QByteArray, added);

    const QByteArray bytes = fixture(name);
    QCOMPARE(bytes.count(from), 1);
    QByteArray expected = bytes;
    expected.replace(from, to);
    expected += added;
    QCOMPARE(saved(bytes, colors), expected);

    // Read again, the sheet gives the colours that were written.
    const SchemeReading reading = readStyleSheetScheme(decodeStyleSheet(expected).sheet.text);
    for (size_t i = 0; i < colors.size(); ++i) {
        if (colors[i])
            QCOMPARE(reading.colors[i], colors[i]);
    }
}

// Roles given by one written value: the value takes the changed role's colour and the others keep
// theirs with rules of their own; a sheet without a final line end gets one before them.
void tst_StyleSheetFile::rolesSharingAValue()
{
    const QByteArray bytes = fixture(QStringLiteral("theme.css"));
    const QString text = decodeStyleSheet(bytes).sheet.text;
    const SchemeReading reading = readStyleSheetScheme(text);
    QCOMPARE(reading.colors[size_t(Element::Hover)], reading.colors[size_t(Element::Link)]);
    // The hover alone changes: the value it shares with the link stays, and the hover gets a rule of
    // its own that weighs as much as the one it overrides.
    const Colors colors = changing({{Element::Hover, 0xFF0000}});
    const QString written = writeStyleSheetColors(text, reading, colors);
    const Rgb link = *reading.colors[size_t(Element::Link)];
    QCOMPARE(written, text + QStringLiteral("\na:hover {\n  color: #ff0000;\n}\n"));
    const SchemeReading again = readStyleSheetScheme(written);
    QCOMPARE(again.colors[size_t(Element::Hover)], std::optional(Rgb{255, 0, 0}));
    QCOMPARE(again.colors[size_t(Element::Link)], std::optional(link));

    // Figures that two roles share where they are written, but which each would write otherwise:
    // the first role's edit stands, the other role gets a rule.
    const QString shared = QStringLiteral(":root { --r: 255 }\na { color: rgb(var(--r) 0 0) }\na:hover { --r: 0 }\n");
    QCOMPARE(writeStyleSheetColors(shared, readStyleSheetScheme(shared),
                                   changing({{Element::Link, 0x123456},
                                             {Element::Vlink, 0x123456},
                                             {Element::Alink, 0x123456},
                                             {Element::Hover, 0x00FF00}})),
             QStringLiteral(":root { --r: 18 }\na { color: rgb(var(--r) 52 86) }\na:hover { --r: 0 }\n\n"
                            "a:where(:hover) {\n  color: #00ff00;\n}\n"));

    const QString bare = QStringLiteral("a { color: red }");
    QCOMPARE(writeStyleSheetColors(bare, readStyleSheetScheme(bare), changing({{Element::BG, 0x123456}})),
             QStringLiteral("a { color: red }\n\nbody {\n  background-color: #123456;\n}\n"));
}

// SCSS: the variables set at the top level are followed (through one another) and edited where
// they are set; "//" comments, also after a value, stay, and a "//" inside a string is no comment.
void tst_StyleSheetFile::scssVariablesAndComments()
{
    const QByteArray bytes = fixture(QStringLiteral("theme.scss"));
    const QString text = decodeStyleSheet(bytes).sheet.text;
    const SchemeReading reading = readStyleSheetScheme(text, StyleSheetSyntax::Scss);
    QCOMPARE(reading.colors[size_t(Element::Text)], std::optional(Rgb::fromHex(0x212529)));
    QCOMPARE(reading.colors[size_t(Element::BG)], std::optional(Rgb::fromHex(0xFFFFFF)));
    QCOMPARE(reading.colors[size_t(Element::Link)], std::optional(Rgb::fromHex(0x0D6EFD)));
    QCOMPARE(reading.colors[size_t(Element::Hover)], std::optional(Rgb::fromHex(0x0D6EFD)));
    QCOMPARE(reading.picture, std::optional(QStringLiteral("//cdn.example.com/paper.png")));

    const QString written = writeStyleSheetColors(text, reading,
                                                  changing({{Element::Text, 0x333333},
                                                            {Element::Link, 0x123456},
                                                            {Element::Vlink, 0x123456},
                                                            {Element::Alink, 0x123456},
                                                            {Element::Hover, 0x123456}}));
    QString expected = text;
    expected.replace(QStringLiteral("$text: #212529 !default;"), QStringLiteral("$text: #333333 !default;"));
    expected.replace(QStringLiteral("$brand: #0d6efd;"), QStringLiteral("$brand: #123456;"));
    QCOMPARE(written, expected);
    QVERIFY(missingStyleSheetColors(readStyleSheetScheme(written, StyleSheetSyntax::Scss),
                                    changing({{Element::Text, 0x333333}, {Element::Hover, 0x123456}}))
                .isEmpty());

    // Read as plain CSS the same text gives nothing that SCSS sets.
    QVERIFY(!readStyleSheetScheme(text).colors[size_t(Element::Link)]);

    // Variables that each use the one before twice would double forty times: the value stops
    // growing, and the reading ends at once.
    QString doubling = QStringLiteral("$v0: red;\n");
    for (int i = 1; i <= 40; ++i)
        doubling += QStringLiteral("$v%1: $v%2 $v%2;\n").arg(i).arg(i - 1);
    doubling += QStringLiteral("a { color: $v40 }\n");
    QVERIFY(!readStyleSheetScheme(doubling, StyleSheetSyntax::Scss).colors[size_t(Element::Link)]);
}

// A value the program cannot write (transparent, currentColor, inherit) that outweighs a readable
// one makes the role read-only: no edit and no added rule undoes what the author wrote.
void tst_StyleSheetFile::rolesGivenInAWayThatCannotBeEdited()
{
    const QString text = QStringLiteral("a { color: blue }\na:visited { color: transparent }\n");
    const SchemeReading reading = readStyleSheetScheme(text);
    QVERIFY(reading.readOnly[size_t(Element::Vlink)]);
    QCOMPARE(reading.readOnly[size_t(Element::Vlink)]->selector, QStringLiteral("a:visited"));
    QVERIFY(!reading.sources[size_t(Element::Vlink)]);
    QVERIFY(reading.sources[size_t(Element::Link)] && !reading.readOnly[size_t(Element::Link)]);
    // Paste Scheme reads it as before: the readable colour stays.
    QCOMPARE(reading.colors[size_t(Element::Vlink)], std::optional(Rgb{0, 0, 255}));

    QCOMPARE(writeStyleSheetColors(text, reading, changing({{Element::Vlink, 0xFF0000}})), text);
    QCOMPARE(writeStyleSheetColors(text, reading,
                                   changing({{Element::Link, 0xFF0000},
                                             {Element::Vlink, 0xFF0000},
                                             {Element::Alink, 0xFF0000},
                                             {Element::Hover, 0xFF0000}})),
             QStringLiteral("a { color: red }\na:visited { color: transparent }\n"));

    // A readable value written later gives the role back.
    const QString later = text + QStringLiteral("a:visited { color: purple }\n");
    QVERIFY(!readStyleSheetScheme(later).readOnly[size_t(Element::Vlink)]);
}

// "background text link" as read for one scheme, "-" for a role not given.
QString schemeColors(const QString &text, ColorScheme scheme)
{
    const SchemeReading reading = readStyleSheetScheme(text, StyleSheetSyntax::Css, scheme);
    QStringList colors;
    for (Element role : {Element::BG, Element::Text, Element::Link}) {
        const std::optional<Rgb> color = reading.colors[size_t(role)];
        colors.append(color ? u'#' + hexDigits(*color) : QStringLiteral("-"));
    }
    return colors.join(u' ') + (reading.hasDarkScheme ? QStringLiteral(" +dark") : QString());
}

void tst_StyleSheetFile::colorSchemes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("dark");
    QTest::newRow("media dark") << QStringLiteral("body { background: #fff; color: #111 }\n"
                                                  "@media (prefers-color-scheme: dark) {\n"
                                                  "  body { background: #000; color: #eee }\n}\n")
                                << "#FFFFFF #111111 - +dark"
                                << "#000000 #EEEEEE - +dark";
    QTest::newRow("light-dark()") << QStringLiteral(":root { color-scheme: light dark }\n"
                                                    "body { background: light-dark(#fff, #121212);\n"
                                                    "  color: light-dark(rgb(0 0 0), light-dark(red, #ddd)) }")
                                  << "#FFFFFF #000000 - +dark"
                                  << "#121212 #DDDDDD - +dark";
    QTest::newRow("properties set for dark")
        << QStringLiteral(":root { --bg: #fff; --ink: light-dark(#222, #ccc) }\n"
                          "@media screen and (prefers-color-scheme:DARK) { :root { --bg: #000 } }\n"
                          "body { background-color: var(--bg); color: var(--ink) }")
        << "#FFFFFF #222222 - +dark"
        << "#000000 #CCCCCC - +dark";
    QTest::newRow("a later plain rule wins")
        << QStringLiteral("@media (prefers-color-scheme: dark) { a { color: #fff } }\na { color: #00f }")
        << "- - #0000FF +dark"
        << "- - #0000FF +dark";
    QTest::newRow("light group") << QStringLiteral("a { color: #000 }\n@media (prefers-color-scheme: light) "
                                                   "{ a { color: #00f } }")
                                 << "- - #0000FF +dark"
                                 << "- - #000000 +dark";
    QTest::newRow("other conditions") << QStringLiteral("body { color: #123 }\n@media (min-width: 40em) { body "
                                                        "{ color: red } }\n@media print and (prefers-color-scheme: "
                                                        "dark) { body { color: red } }")
                                      << "- #112233 -"
                                      << "- #112233 -";
    QTest::newRow("a group's rules of no page") << QStringLiteral("@media (prefers-color-scheme: dark) { .x { color: "
                                                                  "red } }\nbody { color: #123 }")
                                                << "- #112233 -"
                                                << "- #112233 -";
    QTest::newRow("light-dark() of one colour") << QStringLiteral("body { color: light-dark(#fff) }") << "- - - +dark"
                                                << "- - - +dark";
    QTest::newRow("a group cut short") << QStringLiteral("@media (prefers-color-scheme: dark) { a { color: #fff } b "
                                                         "}\nbody { color: #123 }")
                                       << "- #112233 - +dark"
                                       << "- #112233 #FFFFFF +dark";
}

// A sheet read for a reader who prefers the light or the dark scheme, as browsers show it.
void tst_StyleSheetFile::colorSchemes()
{
    QFETCH(QString, text);
    QFETCH(QString, light);
    QFETCH(QString, dark);
    QCOMPARE(schemeColors(text, ColorScheme::Light), light);
    QCOMPARE(schemeColors(text, ColorScheme::Dark), dark);

    // What is edited in the dark scheme is where its colour is written.
    const SchemeReading reading = readStyleSheetScheme(text, StyleSheetSyntax::Css, ColorScheme::Dark);
    for (const std::optional<RoleSource> &source : reading.sources) {
        if (source && !source->value.isEmpty()) {
            const qsizetype start = source->value.constFirst().start;
            QVERIFY(parseCssColor(QStringView(text).sliced(start, source->value.constLast().end - start)));
        }
    }
}

void tst_StyleSheetFile::bothSchemesWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Colors>("light");
    QTest::addColumn<Colors>("dark");
    QTest::addColumn<QString>("expected");

    const QString grouped = QStringLiteral("body { color: #111 }\n@media (prefers-color-scheme: dark) {\n"
                                           "  body { color: #eee }\n}\n");
    QTest::newRow("each scheme where it is written")
        << grouped << changing({{Element::Text, 0x222222}}) << changing({{Element::Text, 0xDDDDDD}})
        << QStringLiteral("body { color: #222 }\n@media (prefers-color-scheme: dark) {\n  body { color: #ddd }\n}\n");
    const QString lightDark = QStringLiteral(":root { --ink: light-dark(#111, #eee) }\nbody { color: var(--ink) }");
    QTest::newRow("light-dark(), dark only") << lightDark << Colors{} << changing({{Element::Text, 0xDDDDDD}})
                                             << QStringLiteral(":root { --ink: light-dark(#111, #ddd) }\n"
                                                               "body { color: var(--ink) }");
    QTest::newRow("light-dark(), both") << lightDark << changing({{Element::Text, 0x000000}})
                                        << changing({{Element::Text, 0xFFFFFF}})
                                        << QStringLiteral(":root { --ink: light-dark(#000, #fff) }\n"
                                                          "body { color: var(--ink) }");
    // A colour both schemes share: an edit of one scheme changes it for that scheme alone; the
    // other gets a group of its own that gives its colours again (and the dark hover and active
    // keep theirs after the dark link).
    const QString shared =
        QStringLiteral("a { color: #06c }\n@media (prefers-color-scheme: dark) { body { color: #eee } }\n");
    QTest::newRow("shared, changed in the light scheme")
        << shared
        << changing({{Element::Link, 0x0055BB},
                     {Element::Vlink, 0x0055BB},
                     {Element::Alink, 0x0055BB},
                     {Element::Hover, 0x0055BB}})
        << Colors{}
        << QStringLiteral("a { color: #05b }\n@media (prefers-color-scheme: dark) { body { color: #eee } }\n"
                          "\n@media (prefers-color-scheme: dark) {\n  a:where(:link) {\n    color: #0066cc;\n  }\n"
                          "  a:where(:visited) {\n    color: #0066cc;\n  }\n  a:where(:hover) {\n"
                          "    color: #0066cc;\n  }\n  a:where(:active) {\n    color: #0066cc;\n  }\n}\n");
    QTest::newRow("shared, changed in the dark scheme")
        << shared << Colors{} << changing({{Element::Link, 0x88CCFF}})
        << shared +
               QStringLiteral("\n@media (prefers-color-scheme: dark) {\n  a:where(:link) {\n    color: #88ccff;\n  }\n"
                              "  a:where(:hover) {\n    color: #0066cc;\n  }\n  a:where(:active) {\n"
                              "    color: #0066cc;\n  }\n}\n");
    // A rule the light scheme adds at the end weighs what "a" weighs: the dark group's a:visited
    // still wins over it.
    const QString darkOnly = QStringLiteral("@media (prefers-color-scheme: dark) { a:visited { color: #c9f } }\n");
    QTest::newRow("a rule added for light, dark kept")
        << darkOnly << changing({{Element::Vlink, 0x551A8B}}) << Colors{}
        << darkOnly + QStringLiteral("\na:where(:visited) {\n  color: #551a8b;\n}\n");
}

// The changes of both schemes saved at once; each scheme reads back as the user left it, and the
// light scheme never changes by an edit of the dark one.
void tst_StyleSheetFile::bothSchemesWritten()
{
    QFETCH(QString, text);
    QFETCH(Colors, light);
    QFETCH(Colors, dark);
    QFETCH(QString, expected);
    const StyleSheetSchemes readings = readStyleSheetSchemes(text, StyleSheetSyntax::Css);
    QVERIFY(readings.light.hasDarkScheme);
    const StyleSheetWriting writing = writeStyleSheetSchemes(text, StyleSheetSyntax::Css, readings, light, dark);
    QCOMPARE(writing.text, expected);
    QVERIFY(writing.missing.isEmpty());
    for (size_t i = 0; i < 6; ++i) {
        QCOMPARE(writing.readings.light.colors[i], light[i] ? light[i] : readings.light.colors[i]);
        if (dark[i])
            QCOMPARE(writing.readings.dark.colors[i], dark[i]);
    }
}

// Rules nested as CSS Nesting (and SCSS) writes them are read, and edited where they stand; no
// rule is added that would hide them.
void tst_StyleSheetFile::nestedRulesAreEditedWhereTheyStand()
{
    const QString text = QStringLiteral("a { color: #0645ad;\n  &:visited { color: #0b0080 }\n  &:hover { color: #36c }\n}\n"
                                        "body { color: #222; @media (prefers-color-scheme: dark) { color: #eee } }\n");
    const StyleSheetSchemes readings = readStyleSheetSchemes(text, StyleSheetSyntax::Css);
    QVERIFY(readings.light.hasDarkScheme);
    QCOMPARE(readings.light.colors[size_t(Element::Vlink)], std::optional(Rgb::fromHex(0x0B0080)));
    QCOMPARE(readings.light.colors[size_t(Element::Hover)], std::optional(Rgb::fromHex(0x3366CC)));
    QCOMPARE(readings.dark.colors[size_t(Element::Text)], std::optional(Rgb::fromHex(0xEEEEEE)));

    const StyleSheetWriting writing =
        writeStyleSheetSchemes(text, StyleSheetSyntax::Css, readings,
                               changing({{Element::Vlink, 0x551A8B}, {Element::Hover, 0x0000FF}}),
                               changing({{Element::Text, 0xDDDDDD}}));
    QVERIFY(writing.missing.isEmpty());
    // The visited and hover colours both schemes shared stay the dark scheme's in a group of its
    // own, as weighty as the nested rules.
    QCOMPARE(writing.text, QStringLiteral("a { color: #0645ad;\n  &:visited { color: #551a8b }\n  &:hover { color: #00f }\n}\n"
                                          "body { color: #222; @media (prefers-color-scheme: dark) { color: #ddd } }\n"
                                          "\n@media (prefers-color-scheme: dark) {\n  a:visited {\n    color: #0b0080;\n  }\n"
                                          "  a:hover {\n    color: #3366cc;\n  }\n}\n"));
}

void tst_StyleSheetFile::anEditLeavesTheOtherSchemeAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("darkEdited");

    // The dark link is built of values the light one shares: hue and the 90%.
    const QString built = QStringLiteral(
        ":root{--link-h:225;--link-l:40%}\n@media (prefers-color-scheme: dark){:root{--link-l:75%}}\n"
        "body{background:#fff;color:#222}\n@media (prefers-color-scheme: dark){body{background:#111;color:#ddd}}\n"
        "a{color:hsl(var(--link-h),90%,var(--link-l))}\n");
    for (Element role : {Element::Link, Element::Vlink, Element::Hover, Element::Text}) {
        QTest::addRow("light %d of a built link", int(role)) << built << int(role) << false;
        QTest::addRow("dark %d of a built link", int(role)) << built << int(role) << true;
    }
    const QString lightDark = QStringLiteral(":root{--ink:light-dark(#333,#ccc);--bg:light-dark(#fff,#000)}\n"
                                             "body{color:var(--ink);background:var(--bg)}\na{color:#06c}\n");
    QTest::newRow("light link shared by both schemes") << lightDark << int(Element::Link) << false;
    QTest::newRow("dark text in light-dark()") << lightDark << int(Element::Text) << true;
}

// A save never changes a colour of the scheme the user did not edit.
void tst_StyleSheetFile::anEditLeavesTheOtherSchemeAlone()
{
    QFETCH(QString, text);
    QFETCH(int, role);
    QFETCH(bool, darkEdited);
    const StyleSheetSchemes before = readStyleSheetSchemes(text, StyleSheetSyntax::Css);
    QVERIFY(before.light.hasDarkScheme);
    Colors edit;
    edit[size_t(role)] = Rgb{0xAA, 0x11, 0x55};
    const StyleSheetWriting writing = writeStyleSheetSchemes(text, StyleSheetSyntax::Css, before,
                                                             darkEdited ? Colors{} : edit, darkEdited ? edit : Colors{});
    QVERIFY(writing.missing.isEmpty());
    const SchemeReading &untouched = darkEdited ? writing.readings.light : writing.readings.dark;
    const SchemeReading &untouchedBefore = darkEdited ? before.light : before.dark;
    const SchemeReading &edited = darkEdited ? writing.readings.dark : writing.readings.light;
    const SchemeReading &editedBefore = darkEdited ? before.dark : before.light;
    for (size_t i = 0; i < 6; ++i) {
        QVERIFY2(untouched.colors[i] == untouchedBefore.colors[i], qPrintable(writing.text));
        QVERIFY2(edited.colors[i] == (i == size_t(role) ? edit[i] : editedBefore.colors[i]), qPrintable(writing.text));
    }
}

// The user says which declaration gives a role: its colour is the role's, a save edits it there,
// and the choice is kept as text that names it by rule, property and occurrence.
void tst_StyleSheetFile::rolesPointedAtDeclarations()
{
    const QString text = QStringLiteral("a { color: #00e }\n"
                                        ".content a { color: #0a58ca }\n"
                                        ".content a { color: #0b5; margin: 0 }\n"
                                        "@media (min-width: 40em) { .content a { color: #123 } }\n"
                                        ":root { --brand: #f60; --gap: 4px }\n");
    const QList<ColorDeclaration> declarations = styleSheetColorDeclarations(text, StyleSheetSyntax::Css);
    QStringList described;
    for (const ColorDeclaration &declaration : declarations)
        described.append(declaration.key.describe());
    QCOMPARE(described, QStringList({"a { color }", ".content a { color }", ".content a { color } (2)",
                                     "@media (min-width: 40em): .content a { color }", ":root { --brand }"}));

    RolePointers pointers;
    pointers.light[size_t(Element::Link)] = declarations[2].key;
    const StyleSheetSchemes readings = readStyleSheetSchemes(text, StyleSheetSyntax::Css, pointers);
    QCOMPARE(readings.light.colors[size_t(Element::Link)], std::optional(Rgb::fromHex(0x00BB55)));
    QCOMPARE(readings.light.colors[size_t(Element::Vlink)], std::optional(Rgb::fromHex(0x0000EE)));

    const StyleSheetWriting writing = writeStyleSheetSchemes(text, StyleSheetSyntax::Css, readings,
                                                             changing({{Element::Link, 0x112233}}), {}, pointers);
    QString expected = text;
    expected.replace(QStringLiteral("color: #0b5;"), QStringLiteral("color: #123;"));
    QCOMPARE(writing.text, expected);
    QVERIFY(writing.missing.isEmpty());

    // Kept in chromaset.ini as text, and read back; what cannot be read is left out.
    pointers.dark[size_t(Element::BG)] = declarations[3].key;
    QCOMPARE(readRolePointers(rolePointersText(pointers)), pointers);
    QVERIFY(readRolePointers(QStringLiteral("[{\"scheme\": \"dusk\", \"role\": \"link\", \"selector\": \"a\", "
                                            "\"property\": \"color\"}]"))
                .isEmpty());
    QVERIFY(readRolePointers(QStringLiteral("not json")).isEmpty());
    // A declaration the sheet no longer has leaves the role to the sheet's rules.
    QCOMPARE(readStyleSheetSchemes(QStringLiteral("a { color: #00e }"), StyleSheetSyntax::Css, pointers)
                 .light.colors[size_t(Element::Link)],
             std::optional(Rgb::fromHex(0x0000EE)));
}

// A save replaces the target of a symbolic link, which stays a link, and the file keeps its
// permissions.
void tst_StyleSheetFile::savingKeepsTheFilesWays()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("real.css"));
    const QString link = dir.filePath(QStringLiteral("link.css"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("body { color: red }\n");
    }
    const QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(target, permissions));
    QVERIFY(QFile::link(target, link));

    const StyleSheetFileRead read = readStyleSheetFile(link);
    QVERIFY(read.error.isEmpty());
    StyleSheetText sheet = read.sheet;
    sheet.text = writeStyleSheetColors(sheet.text, readStyleSheetScheme(sheet.text), changing({{Element::Text, 0xFF}}));
    QCOMPARE(writeStyleSheetFile(link, sheet), QString());

    QVERIFY(QFileInfo(link).isSymLink());
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("body { color: blue }\n"));
    QCOMPARE(QFile::permissions(target) & 0x7077, permissions); // owner, group and others
}

void tst_StyleSheetFile::aFailedSaveLosesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("site.css"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a { color: red }\n");
    }
    // The new text cannot be written whole (as on a full disk).
    QString error;
    {
        const FileSizeLimit limit(8);
        QVERIFY(limit.isActive());
        error = writeStyleSheetFile(path, {QStringLiteral("a { color: blue }\n"), false});
    }
    QVERIFY(!error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("a { color: red }\n"));
}

QTEST_APPLESS_MAIN(tst_StyleSheetFile)
#include "tst_stylesheetfile.moc"
