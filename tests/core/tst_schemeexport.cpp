/*
 * Checks exportScheme, which writes a page scheme as text from a hover rule, a picture and options
 * of format, colour notation and an optional dark variant. Whole expected outputs are compared
 * character for character. readScheme is then fed many exported schemes and must read back what
 * was written. The helpers build schemes from 0xRRGGBB values; the hover colour in the output
 * comes from hover.color, set after building, not from its tag. The style block is also compared
 * with styleBlock for every notation, and the design tokens are parsed as JSON.
 */
#include "core/schemeexport.h"
#include "core/schemereader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

using OptionalScheme = std::optional<PageScheme>;
// Registering these types lets them serve as QTest data columns and QFETCH targets.
Q_DECLARE_METATYPE(ExportFormat)
Q_DECLARE_METATYPE(ColorNotation)
Q_DECLARE_METATYPE(PageScheme)
Q_DECLARE_METATYPE(HoverRule)
Q_DECLARE_METATYPE(OptionalScheme)

namespace {

// Fills the channels from 0xRRGGBB and sets the tag to "#" plus six zero-padded uppercase hex
// digits, so 0x0000FF gives #0000FF.
void setColor(ElementColor &color, uint32_t rgb)
{
    const Rgb value = Rgb::fromHex(rgb);
    color = {value.red, value.green, value.blue, QStringLiteral("#%1").arg(rgb, 6, 16, QChar(u'0')).toUpper()};
}

// Background, text, link, visited, active and hover; the hover's tag is not exported (the hover
// rule takes its colour, as the style block does).
PageScheme scheme(uint32_t bg, uint32_t text, uint32_t link, uint32_t vlink, uint32_t alink, uint32_t hover = 0x123456)
{
    PageScheme page;
    setColor(page.bg, bg);
    setColor(page.text, text);
    setColor(page.link, link);
    setColor(page.vlink, vlink);
    setColor(page.alink, alink);
    setColor(page.hover, hover);
    page.hover.tag = QStringLiteral("#123456");
    return page;
}

PageScheme classic()
{
    // White page, black text, blue links, purple visited links and red active links.
    return scheme(0xFFFFFF, 0x000000, 0x0000FF, 0x800080, 0xFF0000);
}

} // namespace

// The page scheme written for a web page, and read back.
class tst_SchemeExport : public QObject
{
    Q_OBJECT

private slots:
    void wholeText_data();
    void wholeText();
    void styleBlockIsTodaysBlock();
    void readsBackTheSameScheme_data();
    void readsBackTheSameScheme();
    void designTokensReadBack();
};

void tst_SchemeExport::wholeText_data()
{
    QTest::addColumn<PageScheme>("page");
    // The hover colour is given separately and is set in wholeText over the 0x123456 that the
    // scheme helper gives.
    QTest::addColumn<uint>("hoverColor");
    QTest::addColumn<HoverRule>("hover");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<ColorNotation>("notation");
    QTest::addColumn<OptionalScheme>("dark");
    QTest::addColumn<QString>("text");

    // As the expected texts show, the first two HoverRule fields turn on bold and underline, and
    // the third gives a hover background. everything yields bold, no underline and a background;
    // usual yields only an underline.
    const HoverRule everything{true, false, Rgb::fromHex(0xAABBCC)};
    const HoverRule usual{false, true, std::nullopt};

    // The style block takes the uppercase tags, ends lines with CR LF, and ignores notation,
    // picture and dark variant. Its hover colour is #FF8000 from hoverColor, not the #123456 tag.
    QTest::newRow("style block, as the program has always written it")
        << classic() << 0xFF8000u << everything << QStringLiteral("images/tile.gif") << ExportFormat::StyleBlock
        << ColorNotation::Oklch << OptionalScheme()
        << QStringLiteral("<STYLE>\r\n"
                          "  Body {background-color:#FFFFFF; color:#000000}\r\n"
                          "  A:Link {color:#0000FF}\r\n"
                          "  A:Visited {color: #800080}\r\n"
                          "  A:Active {color: #FF0000}\r\n"
                          "  A:Hover {color: #FF8000;background: #AABBCC;font-weight: bold;text-decoration: none;}\r\n"
                          "</STYLE>");

    // Custom properties write lowercase hex, a background-image for the picture, and
    // --page-hover-bg only when the rule has a background. The hover rule comes before active, and
    // focus-visible reuses the hover colour.
    QTest::newRow("custom properties in hex, with picture and every hover option")
        << classic() << 0xFF8000u << everything << QStringLiteral("images/tile.gif") << ExportFormat::CustomProperties
        << ColorNotation::Hex << OptionalScheme()
        << QStringLiteral(":root {\n"
                          "  --page-bg: #ffffff;\n"
                          "  --page-text: #000000;\n"
                          "  --page-link: #0000ff;\n"
                          "  --page-visited: #800080;\n"
                          "  --page-active: #ff0000;\n"
                          "  --page-hover: #ff8000;\n"
                          "  --page-hover-bg: #aabbcc;\n"
                          "}\n"
                          "\n"
                          "body {\n"
                          "  background-color: var(--page-bg);\n"
                          "  color: var(--page-text);\n"
                          "  background-image: url(\"images/tile.gif\");\n"
                          "}\n"
                          "\n"
                          "a:link {\n"
                          "  color: var(--page-link);\n"
                          "}\n"
                          "\n"
                          "a:visited {\n"
                          "  color: var(--page-visited);\n"
                          "}\n"
                          "\n"
                          "a:hover {\n"
                          "  color: var(--page-hover);\n"
                          "  background-color: var(--page-hover-bg);\n"
                          "  font-weight: bold;\n"
                          "  text-decoration: none;\n"
                          "}\n"
                          "\n"
                          "a:active {\n"
                          "  color: var(--page-active);\n"
                          "}\n"
                          "\n"
                          "a:focus-visible {\n"
                          "  outline: 2px solid var(--page-hover);\n"
                          "}\n");

    // With no picture the body has no background-image. The dark block redefines only the five
    // page colours, not the hover.
    QTest::newRow("custom properties in rgb, usual hover, no picture, dark variant")
        << classic() << 0xFF8000u << usual << QString() << ExportFormat::CustomProperties << ColorNotation::Rgb
        << std::optional(scheme(0x000000, 0xFFFFFF, 0x00FF00, 0xFF00FF, 0xFFFF00))
        << QStringLiteral(":root {\n"
                          "  --page-bg: rgb(255 255 255);\n"
                          "  --page-text: rgb(0 0 0);\n"
                          "  --page-link: rgb(0 0 255);\n"
                          "  --page-visited: rgb(128 0 128);\n"
                          "  --page-active: rgb(255 0 0);\n"
                          "  --page-hover: rgb(255 128 0);\n"
                          "}\n"
                          "\n"
                          "body {\n"
                          "  background-color: var(--page-bg);\n"
                          "  color: var(--page-text);\n"
                          "}\n"
                          "\n"
                          "a:link {\n"
                          "  color: var(--page-link);\n"
                          "}\n"
                          "\n"
                          "a:visited {\n"
                          "  color: var(--page-visited);\n"
                          "}\n"
                          "\n"
                          "a:hover {\n"
                          "  color: var(--page-hover);\n"
                          "  text-decoration: underline;\n"
                          "}\n"
                          "\n"
                          "a:active {\n"
                          "  color: var(--page-active);\n"
                          "}\n"
                          "\n"
                          "a:focus-visible {\n"
                          "  outline: 2px solid var(--page-hover);\n"
                          "}\n"
                          "\n"
                          "@media (prefers-color-scheme: dark) {\n"
                          "  :root {\n"
                          "    --page-bg: rgb(0 0 0);\n"
                          "    --page-text: rgb(255 255 255);\n"
                          "    --page-link: rgb(0 255 0);\n"
                          "    --page-visited: rgb(255 0 255);\n"
                          "    --page-active: rgb(255 255 0);\n"
                          "  }\n"
                          "}\n");

    // #800080 is 25.1% light: 25% would be 127.5 exactly, a tie a reader may round either way, as
    // is hue 30 for #ff8000; #aabbcc needs its decimal (73% gives red 169).
    QTest::newRow("Tailwind theme in hsl with a hover background")
        << classic() << 0xFF8000u << everything << QStringLiteral("images/tile.gif") << ExportFormat::TailwindTheme
        << ColorNotation::Hsl << OptionalScheme()
        << QStringLiteral("@theme {\n"
                          "  --color-page-bg: hsl(0 0% 100%);\n"
                          "  --color-page-text: hsl(0 0% 0%);\n"
                          "  --color-page-link: hsl(240 100% 50%);\n"
                          "  --color-page-visited: hsl(300 100% 25.1%);\n"
                          "  --color-page-active: hsl(0 100% 50%);\n"
                          "  --color-page-hover: hsl(30.1 100% 50%);\n"
                          "  --color-page-hover-bg: hsl(210 25% 73.3%);\n"
                          "}\n");

    // The sRGB primaries, whose OKLCH figures CSS Color 4 publishes.
    QTest::newRow("Tailwind theme in oklch with a dark variant")
        << scheme(0xFFFFFF, 0x000000, 0x0000FF, 0x0000FF, 0xFF0000) << 0x00FF00u << usual << QString()
        << ExportFormat::TailwindTheme << ColorNotation::Oklch
        << std::optional(scheme(0x000000, 0xFFFFFF, 0x00FF00, 0xFF0000, 0x0000FF))
        << QStringLiteral("@theme {\n"
                          "  --color-page-bg: oklch(1 0 0);\n"
                          "  --color-page-text: oklch(0 0 0);\n"
                          "  --color-page-link: oklch(0.452 0.3132 264.052);\n"
                          "  --color-page-visited: oklch(0.452 0.3132 264.052);\n"
                          "  --color-page-active: oklch(0.62796 0.25768 29.2339);\n"
                          "  --color-page-hover: oklch(0.8664 0.2948 142.495);\n"
                          "}\n"
                          "\n"
                          "@media (prefers-color-scheme: dark) {\n"
                          "  :root {\n"
                          "    --color-page-bg: oklch(0 0 0);\n"
                          "    --color-page-text: oklch(1 0 0);\n"
                          "    --color-page-link: oklch(0.8664 0.2948 142.495);\n"
                          "    --color-page-visited: oklch(0.62796 0.25768 29.2339);\n"
                          "    --color-page-active: oklch(0.452 0.3132 264.052);\n"
                          "  }\n"
                          "}\n");
}

void tst_SchemeExport::wholeText()
{
    QFETCH(PageScheme, page);
    QFETCH(uint, hoverColor);
    QFETCH(HoverRule, hover);
    QFETCH(QString, picture);
    QFETCH(ExportFormat, format);
    QFETCH(ColorNotation, notation);
    QFETCH(OptionalScheme, dark);
    QFETCH(QString, text);

    // The hover colour is set after QFETCH, so each row exports its hoverColor column while the
    // scheme keeps the helper's tag.
    page.hover.color = Rgb::fromHex(hoverColor);
    // The braces build the export options in the order format, notation, dark variant.
    QCOMPARE(exportScheme(page, hover, picture, {format, notation, dark}), text);
}

// The page as design tokens of the W3C community group's format, read back field by field.
void tst_SchemeExport::designTokensReadBack()
{
    PageScheme page = classic();
    page.hover.color = Rgb::fromHex(0xFF8000);
    const HoverRule hover{true, false, Rgb::fromHex(0x102030)};
    // The dark scheme converts to the optional dark variant; the picture is passed but produces no
    // token.
    const QString text = exportScheme(
        page, hover, QStringLiteral("paper.png"),
        {ExportFormat::DesignTokens, ColorNotation::Oklch, scheme(0x000000, 0xFFFFFF, 0x00FF00, 0xFF00FF, 0xFFFF00)});
    QJsonParseError error;
    const QJsonObject tokens = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // QJsonObject::keys returns keys sorted, so these lists check which tokens exist, not their
    // order in the text.
    QCOMPARE(tokens.keys(), QStringList({"page", "page-dark"}));
    const auto hexOf = [](const QJsonValue &token) { return token[u"$value"][u"hex"].toString(); };
    const QJsonObject light = tokens[u"page"].toObject();
    // The colour type is given once, on the group.
    QCOMPARE(light[u"$type"].toString(), QStringLiteral("color"));
    // The light group holds all seven colours, hover-bg included, because this rule has a
    // background.
    QCOMPARE(light.keys(), QStringList({"$type", "active", "bg", "hover", "hover-bg", "link", "text", "visited"}));
    QCOMPARE(hexOf(light[u"bg"]), QStringLiteral("#ffffff"));
    QCOMPARE(hexOf(light[u"visited"]), QStringLiteral("#800080"));
    QCOMPARE(hexOf(light[u"hover"]), QStringLiteral("#ff8000"));
    QCOMPARE(hexOf(light[u"hover-bg"]), QStringLiteral("#102030"));
    const QJsonObject value = light[u"hover-bg"][u"$value"].toObject();
    QCOMPARE(value[u"colorSpace"].toString(), QStringLiteral("srgb"));
    // Alpha is 1 and each component is its channel divided by 255, so 0x10 gives 16 / 255 ≈
    // 0.0627.
    QCOMPARE(value[u"alpha"].toDouble(), 1.0);
    const QJsonArray components = value[u"components"].toArray();
    QCOMPARE(components.size(), 3);
    QCOMPARE(components[0].toDouble(), 0x10 / 255.0);
    QCOMPARE(components[2].toDouble(), 0x30 / 255.0);
    // The dark variant has the five page colours.
    const QJsonObject dark = tokens[u"page-dark"].toObject();
    // The dark group has no hover or hover-bg.
    QCOMPARE(dark.keys(), QStringList({"$type", "active", "bg", "link", "text", "visited"}));
    QCOMPARE(hexOf(dark[u"link"]), QStringLiteral("#00ff00"));
}

// Notation, picture and dark variant are for the new formats; the style block stays as it was.
void tst_SchemeExport::styleBlockIsTodaysBlock()
{
    // Bold and underline are both on, with a green background, so every hover option reaches the
    // block.
    const HoverRule hover{true, true, Rgb{0, 255, 0}};
    // Each notation is tried with a picture and a dark variant, yet the text must equal styleBlock
    // of the scheme and rule alone.
    for (ColorNotation notation : {ColorNotation::Hex, ColorNotation::Rgb, ColorNotation::Hsl, ColorNotation::Oklch}) {
        const QString text =
            exportScheme(classic(), hover, QStringLiteral("a.gif"), {ExportFormat::StyleBlock, notation, classic()});
        QCOMPARE(text, styleBlock(classic(), hover));
    }
}

void tst_SchemeExport::readsBackTheSameScheme_data()
{
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<ColorNotation>("notation");

    // The style block writes hex only, so it gets one row; the other two formats get one row per
    // notation.
    QTest::newRow("style block") << ExportFormat::StyleBlock << ColorNotation::Hex;
    const std::pair<ColorNotation, const char *> notations[] = {{ColorNotation::Hex, "hex"},
                                                                {ColorNotation::Rgb, "rgb"},
                                                                {ColorNotation::Hsl, "hsl"},
                                                                {ColorNotation::Oklch, "oklch"}};
    for (const auto &[notation, name] : notations) {
        QTest::addRow("custom properties in %s", name) << ExportFormat::CustomProperties << notation;
        QTest::addRow("Tailwind theme in %s", name) << ExportFormat::TailwindTheme << notation;
    }
}

// Many schemes, each with its own hover look, picture and sometimes a dark variant (which must not
// leak into the reading). A Tailwind theme holds colours only: of the hover look it keeps the
// background, and it has no picture.
void tst_SchemeExport::readsBackTheSameScheme()
{
    QFETCH(ExportFormat, format);
    QFETCH(ColorNotation, notation);

    // A fixed seed makes every run export the same 60 schemes, so a failing round can be repeated.
    QRandomGenerator random(20240611);
    // bounded(0x1000000) gives any 24-bit 0xRRGGBB value.
    const auto color = [&] { return random.bounded(0x1000000u); };
    // The pictures include an empty name, a space, quotes, a backslash and a tab, and each must
    // survive writing and reading.
    const QStringList pictures = {QString(), QStringLiteral("back.png"), QStringLiteral("../shared/my tile.gif"),
                                  QStringLiteral("odd \"quoted\" \\ name\twith tab.jpg")};
    for (int round = 0; round < 60; ++round) {
        const PageScheme page = scheme(color(), color(), color(), color(), color(), color());
        // The rounds cycle the hover look: bold on even rounds, underline unless the round is a
        // multiple of 3, and a background when round % 4 is 0 or 1. Round 0 is therefore bold, not
        // underlined, with a background.
        const HoverRule hover{round % 2 == 0, round % 3 != 0,
                              round % 4 < 2 ? std::optional(Rgb::fromHex(color())) : std::nullopt};
        const QString picture = pictures[round % pictures.size()];
        std::optional<PageScheme> dark;
        // Every fifth round, starting at round 0, has a dark variant, which the reading must
        // ignore.
        if (round % 5 == 0)
            dark = scheme(color(), color(), color(), color(), color());

        const QString text = exportScheme(page, hover, picture, {format, notation, dark});
        const SchemeReading reading = readScheme(text);
        // On failure, the round number and the whole exported text are printed.
        const QString context = QStringLiteral("round %1:\n%2").arg(round).arg(text);

        for (Element element : {Element::BG, Element::Text, Element::Link, Element::Vlink, Element::Alink}) {
            const ElementColor &expected = page[element];
            QVERIFY2(reading.color(element) == (Rgb{expected.color.red, expected.color.green, expected.color.blue}),
                     qPrintable(context));
        }
        QVERIFY2(reading.color(Element::Hover) == page.hover.color, qPrintable(context));
        // Nothing may be skipped and no alpha dropped, so the reader must understand every line of
        // its own output.
        QVERIFY2(reading.skipped.isEmpty() && !reading.alphaIgnored, qPrintable(context));

        std::optional<HoverRule> look = hover;
        if (format == ExportFormat::TailwindTheme)
            look = hover.background ? std::optional(HoverRule{false, true, hover.background}) : std::nullopt;
        QVERIFY2(reading.hover == look, qPrintable(context));

        // Only custom properties carry a picture. The style block and the Tailwind theme read back
        // without one, as does an empty picture.
        const bool picturesKept = format == ExportFormat::CustomProperties && !picture.isEmpty();
        QVERIFY2(reading.picture == (picturesKept ? std::optional(picture) : std::nullopt), qPrintable(context));
    }
}

// Runs without any application object.
QTEST_APPLESS_MAIN(tst_SchemeExport)
#include "tst_schemeexport.moc"
