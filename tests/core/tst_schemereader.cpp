/*
 * Tests readScheme and readStyleSheetScheme, which find page colours in clipboard text, by
 * reducing each SchemeReading to a one-line summary and comparing it with an expected string. Rows
 * cover body tag attributes, style elements and bare style sheets, the hover look, values that
 * cannot be read, the user message from schemeReadingMessage, the text size limit, and hostile
 * inputs that must finish within five seconds. Two tests write a fixed classic scheme with bodyTag
 * or styleBlock and read it back, so writer and reader are checked against each other.
 */
#include "core/schemereader.h"
#include "core/styleblock.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// Formats a colour as # and six lowercase hex digits; the zero padding keeps 0x0000FF as #0000ff
// rather than #ff, so summaries compare as fixed strings.
QString hex(const Rgb &color)
{
    return QStringLiteral("#%1").arg(color.hex(), 6, 16, QChar(u'0'));
}

// A reading in one line: "bg=#ffffff text=? ..." (a role read, or "?" when skipped), then
// "look=bold/plain/back#aabbcc" for the hover style, "picture=...", "alpha-ignored", "too-large".
QString summary(const SchemeReading &reading)
{
    // The fixed order of roles makes every summary list colours in this order whatever order the
    // text gave them in; a role neither read nor skipped is left out, so an empty summary means
    // nothing was found.
    const std::pair<Element, const char *> roles[] = {{Element::BG, "bg"},        {Element::Text, "text"},
                                                      {Element::Link, "link"},    {Element::Vlink, "visited"},
                                                      {Element::Alink, "active"}, {Element::Hover, "hover"}};
    QStringList pieces;
    for (const auto &[element, name] : roles) {
        if (const std::optional<Rgb> color = reading.color(element))
            pieces << QString::fromLatin1(name) + u'=' + hex(*color);
        else if (reading.skipped.contains(element))
            pieces << QString::fromLatin1(name) + QStringLiteral("=?");
    }
    // The look piece appears only when the reading has a hover rule at all; the rows show that a
    // bare colour in a:hover already yields look=normal/underline.
    if (const std::optional<HoverRule> &look = reading.hover) {
        QString text = QStringLiteral("look=") + (look->bold ? QStringLiteral("bold") : QStringLiteral("normal")) +
                       (look->underline ? QStringLiteral("/underline") : QStringLiteral("/plain"));
        if (look->background)
            text += QStringLiteral("/back") + hex(*look->background);
        pieces << text;
    }
    if (reading.picture)
        pieces << QStringLiteral("picture=") + *reading.picture;
    if (reading.alphaIgnored)
        pieces << QStringLiteral("alpha-ignored");
    if (reading.tooLarge)
        pieces << QStringLiteral("too-large");
    return pieces.join(u' ');
}

// Fills a scheme colour with its three channels and its uppercase hex text, so 0x663399 gives
// channels 0x66, 0x33 and 0x99 and the text #663399.
void setColor(ElementColor &color, uint32_t rgb)
{
    const Rgb value = Rgb::fromHex(rgb);
    color = {value.red, value.green, value.blue, QStringLiteral("#%1").arg(rgb, 6, 16, QChar(u'0')).toUpper()};
}

// Six distinct colours, one per role, so a role read back into the wrong slot shows up in the
// summary.
PageScheme classicScheme()
{
    PageScheme scheme;
    setColor(scheme.bg, 0xFFFFF0);
    setColor(scheme.text, 0x202020);
    setColor(scheme.link, 0x0000CC);
    setColor(scheme.vlink, 0x663399);
    setColor(scheme.alink, 0xCC0000);
    setColor(scheme.hover, 0x00AA00);
    return scheme;
}

} // namespace

// Page colours found in clipboard text: body tags, style blocks, style sheets, and what goes wrong.
class tst_SchemeReader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each _data function first and then calls its test once per row, with QFETCH
    // taking the row's columns by name and type.
    void bodyTag_data();
    void bodyTag();
    void ownBodyTag();
    void ownStyleBlock_data();
    void ownStyleBlock();
    void styleSheet_data();
    void styleSheet();
    void hoverRule_data();
    void hoverRule();
    void unreadableValues_data();
    void unreadableValues();
    void message_data();
    void message();
    void sizeLimit();
    void hostileTextEndsQuickly_data();
    void hostileTextEndsQuickly();
    void hostileSheetsEndQuickly_data();
    void hostileSheetsEndQuickly();
};

void tst_SchemeReader::bodyTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");

    QTest::newRow("the classic body tag")
        << QStringLiteral(R"(<Body bgcolor="#FFFFFF" text="#000000" link="#0000FF" vlink="#800080" alink="#FF0000">)")
        << QStringLiteral("bg=#ffffff text=#000000 link=#0000ff visited=#800080 active=#ff0000");
    // Attribute names ignore case, spaces may surround the equals sign, a six-digit value needs no
    // #, #000 widens to #000000 and red is read as a named colour.
    QTest::newRow("any case and order; single, double and no quotes")
        << QStringLiteral(R"(<BODY ALink=red VLINK='#800080' Text = "#000"  bgColor=FFFFF0>)")
        << QStringLiteral("bg=#fffff0 text=#000000 visited=#800080 active=#ff0000");
    // The background attribute is reported as the picture text unchanged, and navy reads as
    // #000080.
    QTest::newRow("picture, inside a whole page")
        << QStringLiteral("<html><head><title>Home</title></head>\n<body background=\"images/tile.gif\" "
                          "link=\"navy\">Hello</body></html>")
        << QStringLiteral("link=#000080 picture=images/tile.gif");
    QTest::newRow("an attribute given twice counts the first time")
        << QStringLiteral(R"(<body text="#111111" text="#222222">)") << QStringLiteral("text=#111111");
    // Browsers turn "fff" into #0f0f0f by their repair rule; reading it as white would be wrong.
    QTest::newRow("three bare digits and five digits are no colours")
        << QStringLiteral(R"(<body bgcolor="fff" text="#12345" link="#00f">)")
        << QStringLiteral("bg=? text=? link=#0000ff");
    // Only the last tag here is a body tag, so bg comes from its blue, not from the red of bodyx.
    QTest::newRow("closing tags and longer tag names are not the body tag")
        << QStringLiteral("</body><bodyx bgcolor=red><body bgcolor=blue>") << QStringLiteral("bg=#0000ff");
    QTest::newRow("a quoted '>' does not end the tag") << QStringLiteral(R"(<body background="a>b.gif" text=black>)")
                                                       << QStringLiteral("text=#000000 picture=a>b.gif");
    // Attributes are still read when the text ends before the tag's closing bracket.
    QTest::newRow("tag cut off by the end of the text")
        << QStringLiteral("<body text=#123456") << QStringLiteral("text=#123456");
}

void tst_SchemeReader::bodyTag()
{
    QFETCH(QString, text);
    QFETCH(QString, found);

    // readScheme takes the whole clipboard text, and the summary reduces its result to a string
    // the row states in full.
    QCOMPARE(summary(readScheme(text)), found);
}

// The body tag this program writes, with its picture attribute, reads back as written.
void tst_SchemeReader::ownBodyTag()
{
    // backgroundAttribute gets an absolute picture path and two further paths; the expected
    // picture images/back.png is that path relative to /site/. The body tag carries five roles
    // only, so classicScheme's hover colour does not appear in the summary.
    const QString tag = ::bodyTag(classicScheme(), backgroundAttribute(QStringLiteral("/site/images/back.png"),
                                                                       QStringLiteral("/site/"), QStringLiteral("/")));
    QCOMPARE(
        summary(readScheme(tag)),
        QStringLiteral("bg=#fffff0 text=#202020 link=#0000cc visited=#663399 active=#cc0000 picture=images/back.png"));
}

void tst_SchemeReader::ownStyleBlock_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<std::optional<Rgb>>("background");
    QTest::addColumn<QString>("look");

    const std::optional<Rgb> none;
    // Each row is one hover look passed to styleBlock; none as background leaves the back# part
    // out of the summary.
    QTest::newRow("plain hover") << false << true << none << QStringLiteral("look=normal/underline");
    QTest::newRow("bold, not underlined") << true << false << none << QStringLiteral("look=bold/plain");
    QTest::newRow("with background") << false << true << std::optional(Rgb::fromHex(0xAABBCC))
                                     << QStringLiteral("look=normal/underline/back#aabbcc");
}

void tst_SchemeReader::ownStyleBlock()
{
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(std::optional<Rgb>, background);
    QFETCH(QString, look);

    PageScheme scheme = classicScheme();
    // The hover colour is replaced after classicScheme, and the expected hover=#ff8000 shows the
    // block writes this value.
    scheme.hover.color = Rgb::fromHex(0xFF8000);
    // The brace list gives bold, underline and background in that order.
    const QString block = styleBlock(scheme, {bold, underline, background});
    QCOMPARE(summary(readScheme(block)),
             QStringLiteral("bg=#fffff0 text=#202020 link=#0000cc visited=#663399 active=#cc0000 hover=#ff8000 ") +
                 look);
}

void tst_SchemeReader::styleSheet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");

    // Comments may stand between any tokens; #fff as a background widens to #ffffff.
    QTest::newRow("comments everywhere")
        << QStringLiteral("/* page */ body /* x */ { /* y */ color: /* z */ #123456 /* w */ ; background-color:#fff }")
        << QStringLiteral("bg=#ffffff text=#123456");
    // Selectors and pseudo-classes ignore case; the expected row shows a:link also setting active
    // and hover, with green read as #008000.
    QTest::newRow("selector list in capitals")
        << QStringLiteral("A:LINK, a:visited { color: green }")
        << QStringLiteral("link=#008000 visited=#008000 active=#008000 hover=#008000");
    // A plain a rule sets all four link states, while a:visited, being more specific, keeps
    // visited red although it comes first.
    QTest::newRow("a gives every link state; a state rule wins whatever the order")
        << QStringLiteral("a:visited { color: red } a { color: blue }")
        << QStringLiteral("link=#0000ff visited=#ff0000 active=#0000ff hover=#0000ff");
    QTest::newRow("a:link gives hover and active too: a hovered or pressed link still matches it")
        << QStringLiteral("a { color: #111 } a:link { color: #222 }")
        << QStringLiteral("link=#222222 visited=#111111 active=#222222 hover=#222222");
    // a:hover, a:active and a:link weigh the same, so the last one written wins for every state a
    // matching link is in: blue replaces red and lime. Visited stays unset because no rule covers
    // it.
    QTest::newRow("a:link written after a:hover wins for hover, as in a browser")
        << QStringLiteral("a:hover { color: red } a:active { color: lime } a:link { color: blue }")
        << QStringLiteral("link=#0000ff active=#0000ff hover=#0000ff look=normal/underline");
    // :where() adds no weight: a:where(:visited) weighs as much as a, so the later a turns visited
    // blue; :where(a:active) weighs less than a and loses; a:hover outweighs the later
    // a:where(:link), keeping hover lime, while link and active take navy.
    QTest::newRow(":where() weighs nothing: a later a wins over it, a state over a later a:where(:link)")
        << QStringLiteral("a:where(:visited) { color: red } :where(a:active) { color: red } a { color: blue } "
                          "a:hover { color: lime } a:where(:link) { color: navy }")
        << QStringLiteral("link=#000080 visited=#0000ff active=#000080 hover=#00ff00 look=normal/underline");
    // a:not([href]) never matches a link with an href, so blue is never used; a:not(.button):hover
    // matches because the link has no class.
    QTest::newRow(":is() and :not() as they apply to a link with nothing but its href")
        << QStringLiteral("a:is(:link, :visited) { color: red } a:not(.button):hover { color: lime } "
                          "a:not([href]) { color: blue }")
        << QStringLiteral("link=#ff0000 visited=#ff0000 active=#ff0000 hover=#00ff00 look=normal/underline");
    // currentColor in the a rule takes the text colour body inherits from the root, #eee widened
    // to #eeeeee.
    QTest::newRow("the root's colours are what the page inherits")
        << QStringLiteral(":where(:root) { background: #111; color: #eee } body { color: inherit } "
                          "a { color: currentColor }")
        << QStringLiteral("bg=#111111 text=#eeeeee link=#eeeeee visited=#eeeeee active=#eeeeee hover=#eeeeee");
    // Rules nested with & join their parent; .nav & and the nested img select other things, and
    // a:link nested in body becomes a descendant selector, so none of their red shows. body's
    // background still counts after its nested rule.
    QTest::newRow("nested rules, as CSS Nesting and SCSS write them")
        << QStringLiteral("a { color: #0645ad; &:visited { color: #0b0080 } &:hover { color: #3366cc } "
                          "&:is(:active) { color: #c00 } .nav & { color: red } img { color: red } } "
                          "body { a:link { color: red } background: #fff }")
        << QStringLiteral("bg=#ffffff link=#0645ad visited=#0b0080 active=#cc0000 hover=#3366cc look=normal/underline");
    // *zoom is neither a declaration the reader uses nor a nested rule, so it is skipped up to its
    // semicolon and #123 still reads as #112233.
    QTest::newRow("a nested item that is no rule ends at its semicolon")
        << QStringLiteral("body { *zoom: 1; color: #123; }") << QStringLiteral("text=#112233");
    QTest::newRow("the later of two equal rules wins")
        << QStringLiteral("body { color: red } body { color: blue }") << QStringLiteral("text=#0000ff");
    // A descendant, a child combinator, two states at once, another element and :focus all name
    // something other than the page's plain link states, so nothing is found and the summary is
    // empty.
    QTest::newRow("selectors for other things than the page's links")
        << QStringLiteral(".nav a:link { color: red } body > a { color: red } a:link:hover { color: red } "
                          "p { color: red } a:focus { color: red }")
        << QString();
    // !important does not stop the value being read, and the shorthand gives both a colour and,
    // from its url(), the picture.
    QTest::newRow("!important, and the background shorthand with a picture")
        << QStringLiteral(R"(body { color: red !important; background: #fff url("tile.png") no-repeat })")
        << QStringLiteral("bg=#ffffff text=#ff0000 picture=tile.png");
    QTest::newRow("background image alone")
        << QStringLiteral("body { background-image: url(img/a.gif) }") << QStringLiteral("picture=img/a.gif");
    // The @media block is passed over whole, so its white never applies, and the @import statement
    // ends at its semicolon.
    QTest::newRow("media blocks and statements are passed over")
        << QStringLiteral("@media (prefers-color-scheme: dark) { body { color: white } } @import url(x.css); "
                          "body { color: black }")
        << QStringLiteral("text=#000000");
    // var(--ink) takes the root's #222; --none is not defined, so its fallback rgb(250 250 250)
    // gives #fafafa.
    QTest::newRow("var() with a property and with a fallback")
        << QStringLiteral(":root { --ink: #222; } body { color: var(--ink); background-color: var(--none, "
                          "rgb(250 250 250)) }")
        << QStringLiteral("bg=#fafafa text=#222222");
    // Bootstrap 5 sets the hover colour as a property in a:hover, for the colour that "a" gives.
    QTest::newRow("a property set by a state's rule counts for that state")
        << QStringLiteral(":root { --bs-link-color-rgb: 13, 110, 253; --bs-link-hover-color-rgb: 10, 88, 202 } "
                          "a { color: rgba(var(--bs-link-color-rgb), var(--bs-link-opacity, 1)) } "
                          "a:hover { --bs-link-color-rgb: var(--bs-link-hover-color-rgb) }")
        << QStringLiteral("link=#0d6efd visited=#0d6efd active=#0d6efd hover=#0a58ca look=normal/underline");
    // body inherits from the root, so body's own --ink of blue wins over the root's red; the a
    // rule inherits body's blue although it comes after the root rule.
    QTest::newRow("body's properties over the root's, whatever the order")
        << QStringLiteral("body { --ink: blue; color: var(--ink) } :root { --ink: red } a { color: var(--ink) }")
        << QStringLiteral("text=#0000ff link=#0000ff visited=#0000ff active=#0000ff hover=#0000ff");
    // --ink is resolved to red at :root, so a:hover setting --base to blue does not change what
    // a:hover's color gets.
    QTest::newRow("a property computed where it is set, not where it is used")
        << QStringLiteral(":root { --base: red; --ink: var(--base) } a:hover { --base: blue; color: var(--ink) }")
        << QStringLiteral("hover=#ff0000 look=normal/underline");
    // A property that refers to itself counts as unset, so var() falls back to green, #008000.
    QTest::newRow("a property that refers to itself takes the fallback")
        << QStringLiteral(":root { --a: var(--a) } body { color: var(--a, green) }") << QStringLiteral("text=#008000");
    // --page-bg and --page-link alone set roles; hsl(240 100% 50%) is pure blue.
    QTest::newRow("page properties alone")
        << QStringLiteral(":root { --page-bg: #fff; --page-link: hsl(240 100% 50%) }")
        << QStringLiteral("bg=#ffffff link=#0000ff");
    // A body rule's colour outranks --page-text, although the property comes later.
    QTest::newRow("a rule beats a page property")
        << QStringLiteral("body { color: blue } :root { --page-text: red }") << QStringLiteral("text=#0000ff");
    // Tailwind's @theme names with a color- prefix count like the page properties,
    // --color-page-hover-bg gives the hover background, and oklch(0 0 0) is black.
    QTest::newRow("Tailwind theme with a hover background")
        << QStringLiteral("@theme { --color-page-text: oklch(0 0 0); --color-page-hover-bg: #ff0; }")
        << QStringLiteral("text=#000000 look=normal/underline/back#ffff00");
    // Inside the style element the <!-- and --> markers are passed over, and the paragraph's
    // rule-like text outside it is not read.
    QTest::newRow("only the style elements of a page are CSS")
        << QStringLiteral("<html><style type=\"text/css\">\n<!--\nbody { color: maroon }\n-->\n</style>"
                          "<p>a:link { color: red }</p>")
        << QStringLiteral("text=#800000");
    // Each red rule sits where a page would not apply it: in a comment, in a script string, in the
    // raw text of textarea and title, or in a template; only the last style element counts.
    QTest::newRow("style elements the page does not apply: in a comment, as text, in a template")
        << QStringLiteral("<!-- <style>body { color: red }</style> -->"
                          "<script>const s = '<style>body { color: red }</style>';</script>"
                          "<textarea><style>body { color: red }</style></textarea>"
                          "<title><style>body { color: red }</style></title>"
                          "<template><style>body { color: red }</style></template>"
                          "<style>body { color: navy }</style>")
        << QStringLiteral("text=#000080");
    QTest::newRow("a body tag in a comment or a script is none")
        << QStringLiteral(R"(<!-- <body text="red"> --><script>"<body text=red>"</script><body text="navy">)")
        << QStringLiteral("text=#000080");
    // Named colours ignore case and accept the grey spelling: PapayaWhip is #ffefd5, darkslategrey
    // #2f4f4f.
    QTest::newRow("named colours") << QStringLiteral("body { background: PapayaWhip; color: darkslategrey }")
                                   << QStringLiteral("bg=#ffefd5 text=#2f4f4f");
    // The style rule overrides the text attribute, while the link attribute, which no rule sets,
    // stays.
    QTest::newRow("style rules beat the body tag's attributes")
        << QStringLiteral(R"(<body text="#111111" link="#222222"><style>body { color: #333333 }</style>)")
        << QStringLiteral("text=#333333 link=#222222");
    // Without a style element, text after the body tag is still read as rules.
    QTest::newRow("body tag before rules, without a style element")
        << QStringLiteral(R"(<body link="#222222"> body { color: #333333 })")
        << QStringLiteral("text=#333333 link=#222222");
}

void tst_SchemeReader::styleSheet()
{
    QFETCH(QString, text);
    QFETCH(QString, found);

    QCOMPARE(summary(readScheme(text)), found);
}

void tst_SchemeReader::hoverRule_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("found");

    // A colour alone gives the default look: not bold, underlined.
    QTest::newRow("colour alone: a link's usual look")
        << QStringLiteral("a:hover { color: red }") << QStringLiteral("hover=#ff0000 look=normal/underline");
    QTest::newRow("bold by keyword") << QStringLiteral("a:hover { font-weight: bold }")
                                     << QStringLiteral("look=bold/underline");
    // 700 counts as bold, and the next row shows 500 does not.
    QTest::newRow("bold by number") << QStringLiteral("a:hover { font-weight: 700 }")
                                    << QStringLiteral("look=bold/underline");
    QTest::newRow("500 is not bold") << QStringLiteral("a:hover { font-weight: 500 }")
                                     << QStringLiteral("look=normal/underline");
    QTest::newRow("no underline") << QStringLiteral("a:hover { text-decoration: none }")
                                  << QStringLiteral("look=normal/plain");
    // The later rule wins, and underline still counts with a style and a colour after it.
    QTest::newRow("underline with a style and colour")
        << QStringLiteral("a:hover { text-decoration: none } a:hover { text-decoration: underline dotted red }")
        << QStringLiteral("look=normal/underline");
    QTest::newRow("background colour") << QStringLiteral("a:hover { background-color: #abc }")
                                       << QStringLiteral("look=normal/underline/back#aabbcc");
    // The later shorthand has no colour, so it clears the earlier background instead of leaving
    // #abc.
    QTest::newRow("a shorthand without colour takes the background away")
        << QStringLiteral("a:hover { background: #abc } a:hover { background: url(x.png) }")
        << QStringLiteral("look=normal/underline");
    QTest::newRow("transparent background is none")
        << QStringLiteral("a:hover { background-color: transparent }") << QStringLiteral("look=normal/underline");
    QTest::newRow("hover background from the page property")
        << QStringLiteral(":root { --page-hover-bg: rgb(0 0 255) } a:hover { background-color: var(--page-hover-bg) }")
        << QStringLiteral("look=normal/underline/back#0000ff");
}

void tst_SchemeReader::hoverRule()
{
    QFETCH(QString, rule);
    QFETCH(QString, found);

    QCOMPARE(summary(readScheme(rule)), found);
}

void tst_SchemeReader::unreadableValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");

    // #12345 is unreadable and marks only text as skipped; the background and the visited colour
    // in the same sheet are still read.
    QTest::newRow("five hex digits skip only their role")
        << QStringLiteral("body { color: #12345; background-color: #fff } a:visited { color: blue }")
        << QStringLiteral("bg=#ffffff text=? visited=#0000ff");
    // rgb() with two arguments is unreadable, while rgb(300, 0, 0) is read with its red clamped to
    // 255, giving #ff0000.
    QTest::newRow("two arguments skip only their role")
        << QStringLiteral("a:visited { color: rgb(300, 0) } a:active { color: rgb(300, 0, 0) }")
        << QStringLiteral("visited=? active=#ff0000");
    // Skipping keeps an earlier value: #12 is unreadable and red stays.
    QTest::newRow("a later unreadable value does not replace a readable one")
        << QStringLiteral("body { color: red } body { color: #12 }") << QStringLiteral("text=#ff0000");
    QTest::newRow("a later readable value replaces an unreadable one")
        << QStringLiteral("body { color: #12 } body { color: lime }") << QStringLiteral("text=#00ff00");
    // As a page background transparent counts as unreadable, bg=?, whereas for the hover
    // background it simply means none.
    QTest::newRow("transparent is no page background")
        << QStringLiteral("body { background-color: transparent }") << QStringLiteral("bg=?");
    QTest::newRow("a colour the program does not read")
        << QStringLiteral("a:visited { color: color-mix(in srgb, red, blue) }") << QStringLiteral("visited=?");
    QTest::newRow("var() naming nothing")
        << QStringLiteral("body { color: var(--nothing) }") << QStringLiteral("text=?");
    QTest::newRow("a property that refers to itself")
        << QStringLiteral(":root { --a: var(--a) } body { color: var(--a) }") << QStringLiteral("text=?");
    // The alpha of 0x80 is dropped, leaving #ff0000, and the reading flags it.
    QTest::newRow("alpha below 1 is ignored and said so")
        << QStringLiteral("body { color: #ff000080 }") << QStringLiteral("text=#ff0000 alpha-ignored");
    QTest::newRow("an opaque alpha loses nothing")
        << QStringLiteral("body { color: rgba(255, 0, 0, 1) }") << QStringLiteral("text=#ff0000");
}

void tst_SchemeReader::unreadableValues()
{
    QFETCH(QString, text);
    QFETCH(QString, found);

    QCOMPARE(summary(readScheme(text)), found);
}

void tst_SchemeReader::message_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("all read: nothing to say") << QStringLiteral("body { color: red }") << QString();
    QTest::newRow("nothing found") << QStringLiteral("Dear web author,")
                                   << QStringLiteral("No page colours found on the clipboard.");
    QTest::newRow("only unreadable colours")
        << QStringLiteral("body { color: #12345 }")
        << QStringLiteral("No page colours found on the clipboard.\n"
                          "These page colours could not be read and were left as they are: text.");
    // Unreadable roles are named in role order, text before visited link, although the visited
    // rule comes first in the text.
    QTest::newRow("some unreadable, named in the page's order")
        << QStringLiteral("a:visited { color: rgb(300, 0) } body { color: #12345; background-color: #fff }")
        << QStringLiteral("These page colours could not be read and were left as they are: text, visited link.");
    QTest::newRow("alpha ignored") << QStringLiteral("body { color: rgb(0 0 0 / 50%) }")
                                   << QStringLiteral(
                                          "Transparency was ignored: the page colours are taken as fully opaque.");
}

void tst_SchemeReader::message()
{
    QFETCH(QString, text);
    QFETCH(QString, message);

    // schemeReadingMessage turns the same reading into the text shown to the user; an empty string
    // means there is nothing to report.
    QCOMPARE(schemeReadingMessage(readScheme(text)), message);
}

void tst_SchemeReader::sizeLimit()
{
    const QString rule = QStringLiteral("body { color: red }");
    // This text is exactly MaxSchemeTextLength characters long, the largest accepted, and is read
    // normally.
    const QString largest = rule + QString(MaxSchemeTextLength - rule.size(), u' ');
    QCOMPARE(summary(readScheme(largest)), QStringLiteral("text=#ff0000"));

    // One character more is refused whole: no colours at all, only the too-large flag.
    const SchemeReading refused = readScheme(largest + u' ');
    QCOMPARE(summary(refused), QStringLiteral("too-large"));
    QCOMPARE(schemeReadingMessage(refused),
             QStringLiteral("The clipboard holds more than 1 MiB of text, far more than a page's colours; "
                            "it was not read."));
}

void tst_SchemeReader::hostileTextEndsQuickly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");

    const qsizetype mebibyte = MaxSchemeTextLength;
    // Each row starts with a readable rule, so the expected result shows the reader both finishes
    // and keeps what it found before the hostile part.
    const QString rule = QStringLiteral("a:visited { color: blue } ");
    QTest::newRow("unclosed comment of 1 MiB")
        << rule + QStringLiteral("/*") + QString(mebibyte - rule.size() - 2, u'x') << QStringLiteral("visited=#0000ff");
    QTest::newRow("100k nested braces") << rule + QString(100000, u'{') + QString(100000, u'}')
                                        << QStringLiteral("visited=#0000ff");
    QTest::newRow("100k nested braces never closed")
        << rule + QStringLiteral("body {") + QString(100000, u'{') << QStringLiteral("visited=#0000ff");
    // Each a nested in a becomes a descendant selector and is ignored; only the outermost a
    // counts, and a:visited keeps visited blue.
    QTest::newRow("50k nested rules") << rule + QStringLiteral("a{color:red;").repeated(50000) +
                                              QString(50000, u'}')
                                       << QStringLiteral("link=#ff0000 visited=#0000ff active=#ff0000 hover=#ff0000");
    QTest::newRow("50k rules nested in the same element")
        << rule + QStringLiteral("a{color:red;&{").repeated(50000) + QString(100000, u'}')
        << QStringLiteral("link=#ff0000 visited=#0000ff active=#ff0000 hover=#ff0000");
    // Expanding forty nested lists of four selectors each would give 4^40 combinations; none of
    // them names a plain link, so only the leading rule is found.
    QTest::newRow("nested selector lists that multiply")
        << rule + QStringLiteral("a,a,a,a{").repeated(40) + QStringLiteral("color:red") + QString(40, u'}')
        << QStringLiteral("visited=#0000ff");
    // The value cannot be read, so only text is skipped and the leading rule still stands.
    QTest::newRow("100k nested parentheses in a value")
        << rule + QStringLiteral("body { color: ") + QString(100000, u'(') + QString(100000, u')') + QStringLiteral("}")
        << QStringLiteral("text=? visited=#0000ff");
    QTest::newRow("100k nested functions in a selector")
        << rule + QStringLiteral("a(").repeated(100000) + QStringLiteral("{}") << QStringLiteral("visited=#0000ff");
    // A hundred thousand nested fallbacks end in red, yet the expected text=? shows the reader
    // gives the value up instead of resolving it.
    QTest::newRow("100k nested var() fallbacks")
        << rule + QStringLiteral("body { color: ") + QStringLiteral("var(--x, ").repeated(100000) +
               QStringLiteral("red") + QString(100000, u')') + QStringLiteral("}")
        << QStringLiteral("text=? visited=#0000ff");
    // Each --pN uses --pN+1 twice, so --p0 would expand to 2^40 copies of red; the expected text=?
    // shows the value is given up.
    QString doubling = QStringLiteral(":root {");
    for (int i = 0; i < 40; ++i)
        doubling += QStringLiteral(" --p%1: var(--p%2) var(--p%2);").arg(i).arg(i + 1);
    QTest::newRow("custom properties that double at every step")
        << rule + doubling + QStringLiteral(" --p40: red } body { color: var(--p0) }")
        << QStringLiteral("text=? visited=#0000ff");
    // Each use of a property that stands for 8192 tokens once took seconds; 54,000 of them, minutes.
    QString amplified = QStringLiteral(":root{--x0:red;");
    // --x13 stands for 2^13 = 8192 tokens and 54,000 a rules each use it; every link role ends
    // unreadable, visited too, as no other rule sets it.
    for (int i = 1; i <= 13; ++i)
        amplified += QStringLiteral("--x%1:var(--x%2) var(--x%2);").arg(i).arg(i - 1);
    amplified += u'}' + QStringLiteral("a{color:var(--x13)}").repeated(54000);
    QTest::newRow("custom properties that double, used by 54,000 rules")
        << amplified << QStringLiteral("link=? visited=? active=? hover=?");
    // One body tag with a hundred thousand attributes before text=red; the last attribute is still
    // found.
    QString attributes = QStringLiteral("<body");
    for (int i = 0; i < 100000; ++i)
        attributes += QStringLiteral(" a%1").arg(i);
    QTest::newRow("100k different attributes")
        << rule + attributes + QStringLiteral(" text=red>") << QStringLiteral("text=#ff0000 visited=#0000ff");
    // Body tags that are opened and never closed add nothing.
    QTest::newRow("100k body tag openings")
        << rule + QStringLiteral("<body ").repeated(100000) << QStringLiteral("visited=#0000ff");
    // The first style element is never closed; its rule is still read and the later openings add
    // nothing.
    QTest::newRow("100k style elements never closed")
        << QStringLiteral("<style>") + rule + QStringLiteral("<style>").repeated(100000)
        << QStringLiteral("visited=#0000ff");
}

void tst_SchemeReader::hostileTextEndsQuickly()
{
    QFETCH(QString, text);
    QFETCH(QString, found);

    QElapsedTimer timer;
    timer.start();
    // Only readScheme is timed; the summary is built after the clock is read.
    const SchemeReading reading = readScheme(text);
    // Linear work takes well under a second here; anything quadratic would take hours.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    QCOMPARE(summary(reading), found);
}

// Rows are read as sheets in the dark scheme, where each light-dark() takes its second argument,
// so ten thousand levels around #111 and #eee resolve to #eeeeee.
void tst_SchemeReader::hostileSheetsEndQuickly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scss");
    QTest::addColumn<QString>("found"); // in the dark scheme

    // Each level once cost a pass over the whole value: 10,000 levels took 20 seconds.
    QTest::newRow("light-dark() nested 10,000 deep")
        << QStringLiteral("body { color: ") + QStringLiteral("light-dark(").repeated(10000) + QStringLiteral("#111") +
               QStringLiteral(", #eee)").repeated(10000) + QStringLiteral(" }")
        << false << QStringLiteral("text=#eeeeee");
    // SCSS variables had no budget shared by the rules that use them.
    QString doubling = QStringLiteral("$x0: #c00;\n");
    // Each $xN is two copies of the one before, so $x13 stands for 8192 copies of #c00; the
    // a:visited rule, using $x0, still reads as #cc0000 while the 2,000 a rules give ?.
    for (int i = 1; i <= 13; ++i)
        doubling += QStringLiteral("$x%1: $x%2 $x%2;\n").arg(i).arg(i - 1);
    QTest::newRow("SCSS variables that double, used by 2,000 rules")
        << doubling + QStringLiteral("a:visited { color: $x0 }\n") + QStringLiteral("a { color: $x13 }\n").repeated(2000)
        << true << QStringLiteral("link=? visited=#cc0000 active=? hover=?");
}

void tst_SchemeReader::hostileSheetsEndQuickly()
{
    QFETCH(QString, text);
    QFETCH(bool, scss);
    QFETCH(QString, found);

    QElapsedTimer timer;
    timer.start();
    // The sheet is read directly, with its syntax from the row and the dark colour scheme that
    // decides light-dark().
    const SchemeReading reading =
        readStyleSheetScheme(text, scss ? StyleSheetSyntax::Scss : StyleSheetSyntax::Css, ColorScheme::Dark);
    // A guard against work that grows with the square of the text, not a measure of speed.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    QCOMPARE(summary(reading), found);
}

// QTEST_APPLESS_MAIN runs the tests without an application object; the .moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(tst_SchemeReader)
#include "tst_schemereader.moc"
