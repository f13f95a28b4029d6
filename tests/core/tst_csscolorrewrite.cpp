/*
 * Qt Test cases for writing a new colour over one in style-sheet text while keeping the author's
 * notation, case, spacing, comments and alpha. rewriteCssColorText takes the written text and a
 * new Rgb and returns the new text, or no value when the text is no colour. rewriteCssColor works
 * on a token span and returns TextEdits that applyTextEdits applies to the sheet, including tokens
 * that var() substitution drew from custom properties. Results are checked as exact strings, by
 * reading them back with parseCssColor, and by editing a whole sheet.
 */
#include "core/csscolor.h"
#include "core/csscolorrewrite.h"
#include "core/cssvariables.h"

#include <QRandomGenerator>
#include <QTest>

// A new colour written over a colour value in the notation the author used.
class tst_CssColorRewrite : public QObject
{
    Q_OBJECT

private slots:
    // Each *_data slot supplies the rows for the slot of the same name.
    void rewrite_data();
    void rewrite();
    void everyFormReadsBackAsTheNewColour_data();
    void everyFormReadsBackAsTheNewColour();
    void editsLandWhereEachPartIsWritten();
    void noColourNoEdits();
};

// written is the original text, color the packed 0xRRGGBB new colour, expected the whole text
// after the rewrite.
void tst_CssColorRewrite::rewrite_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("expected");

    // Hex keeps its case and its length where it can, and its alpha digits.
    QTest::newRow("3 digits stay 3") << "#abc" << 0x112233u << "#123";
    QTest::newRow("3 digits in capitals") << "#ABC" << 0xDDEEFFu << "#DEF";
    // 0x123456 has no repeated pairs, so the short form cannot hold it.
    QTest::newRow("3 digits grow to 6 when they must") << "#abc" << 0x123456u << "#123456";
    // The alpha digit D stays as written, and so do the capitals.
    QTest::newRow("4 digits keep their alpha digit") << "#ABCD" << 0x112233u << "#123D";
    // Growing to eight digits doubles the alpha digit, d to dd.
    QTest::newRow("4 digits grow to 8, alpha doubled") << "#abcd" << 0x123456u << "#123456dd";
    QTest::newRow("6 digits in capitals") << "#AABBCC" << 0xA1B2C3u << "#A1B2C3";
    QTest::newRow("6 digits stay 6") << "#aabbcc" << 0x112233u << "#112233";
    QTest::newRow("8 digits keep their alpha") << "#aabbcc80" << 0x112233u << "#11223380";
    QTest::newRow("mixed case becomes lower case") << "#AaBbCc" << 0xA1B2C3u << "#a1b2c3";
    // Text without letters has no case to keep, so letters come out in lower case.
    QTest::newRow("digits without letters: lower case") << "#000" << 0xFFFFFFu << "#fff";
    QTest::newRow("whitespace around stays") << "  #abc  " << 0x112233u << "  #123  ";
    // A name stays a name only for a named colour.
    QTest::newRow("name to name") << "red" << 0x0000FFu << "blue";
    // A capitalised name comes back all in lower case, not as "Green".
    QTest::newRow("capitalised name: lower case") << "Red" << 0x008000u << "green";
    QTest::newRow("name in capitals") << "RED" << 0x008000u << "GREEN";
    // 0x123456 has no name, so the result falls back to six hex digits.
    QTest::newRow("no name: six-digit hex") << "red" << 0x123456u << "#123456";
    // The name is chosen in the written spelling of grey or gray.
    QTest::newRow("grey keeps its spelling") << "grey" << 0x696969u << "dimgrey";
    QTest::newRow("gray keeps its spelling") << "gray" << 0x696969u << "dimgray";
    // A colour equal to the written one keeps its text.
    QTest::newRow("the same colour keeps its name") << "cyan" << 0x00FFFFu << "cyan";
    // rgb() keeps its name, syntax, spacing, comments, forms and alpha.
    QTest::newRow("rgb comma syntax") << "rgb(255, 0, 0)" << 0x123456u << "rgb(18, 52, 86)";
    QTest::newRow("rgba without spaces, alpha kept") << "rgba(255,0,0,0.5)" << 0x123456u << "rgba(18,52,86,0.5)";
    QTest::newRow("rgb space syntax, alpha kept") << "rgb(255 0 0 / 50%)" << 0x123456u << "rgb(18 52 86 / 50%)";
    // 128/255 is 50.196%, written as 50.2%; 50% would be the 127.5 tie.
    QTest::newRow("rgb percentages with the decimals they need")
        << "rgb(100%, 0%, 0%)" << 0x808080u << "rgb(50.2%, 50.2%, 50.2%)";
    QTest::newRow("function name in capitals") << "RGB(0 0 0)" << 0xFFFFFFu << "RGB(255 255 255)";
    QTest::newRow("odd spacing") << "rgb( 0 , 0 , 0 )" << 0x010203u << "rgb( 1 , 2 , 3 )";
    QTest::newRow("comment inside") << "rgb(/* r */ 0 0 0)" << 0x010203u << "rgb(/* r */ 1 2 3)";
    // none is replaced by the channel's figure.
    QTest::newRow("none gets a figure") << "rgb(none 0 0)" << 0x102030u << "rgb(16 32 48)";
    // An unchanged colour leaves the text as written, even the 255.0.
    QTest::newRow("the same colour is left as written") << "rgb(255.0 0 0)" << 0xFF0000u << "rgb(255.0 0 0)";
    // hsl() and hwb(): hue in its unit, percentages or numbers as written.
    QTest::newRow("hsl comma syntax") << "hsl(0, 100%, 50%)" << 0x00FF00u << "hsl(120, 100%, 50%)";
    QTest::newRow("hsl hue in degrees") << "hsl(0deg 100% 50%)" << 0x0000FFu << "hsl(240deg 100% 50%)";
    // Four decimals of a turn, 0.3333 × 360 = 119.99 degrees, still read back as green.
    QTest::newRow("hsl hue in turns, as precise as it must be")
        << "hsl(0turn 100% 50%)" << 0x00FF00u << "hsl(0.3333turn 100% 50%)";
    // Lightness 128/255/2 is 25.1%; 25% would land on a rounding tie.
    QTest::newRow("hsla: lightness off a rounding tie, alpha kept")
        << "hsla(0, 100%, 50%, 0.3)" << 0x008000u << "hsla(120, 100%, 25.1%, 0.3)";
    QTest::newRow("hsl with plain numbers") << "hsl(0 100 50)" << 0x0000FFu << "hsl(240 100 50)";
    // 128/255 is 50.2%.
    QTest::newRow("hsl grey") << "hsl(0 0% 0%)" << 0x808080u << "hsl(0 0% 50.2%)";
    QTest::newRow("hwb") << "hwb(0 0% 0%)" << 0x00FF00u << "hwb(120 0% 0%)";
    // Blackness 1 - 128/255 is 49.8%.
    QTest::newRow("hwb blackness off a tie") << "hwb(0 0% 0%)" << 0x008000u << "hwb(120 0% 49.8%)";
    // The wide spaces keep their form.
    QTest::newRow("lab to white") << "lab(0 0 0)" << 0xFFFFFFu << "lab(100 0 0)";
    // Black keeps the percentage form, as 0%.
    QTest::newRow("lch keeps its percentage") << "lch(50% 0 0)" << 0x000000u << "lch(0% 0 0)";
    QTest::newRow("oklab to white") << "oklab(0 0 0)" << 0xFFFFFFu << "oklab(1 0 0)";
    QTest::newRow("oklch keeps its alpha") << "oklch(0.5 0.1 30 / 0.5)" << 0x000000u << "oklch(0 0 0 / 0.5)";
    // 128/255 is 0.502.
    QTest::newRow("color(srgb) off a tie") << "color(srgb 0 0 0)" << 0xFF8000u << "color(srgb 1 0.502 0)";
    QTest::newRow("color(srgb) in percentages") << "color(srgb 0% 0% 0%)" << 0xFF8000u << "color(srgb 100% 50.2% 0%)";
    // Three figures written with no separators come back with spaces between them.
    QTest::newRow("figures written against each other are set apart")
        << "color(srgb .5.5.5)" << 0xFFFFFFu << "color(srgb 1 1 1)";
    // The minus sign that kept two figures apart is gone, so spaces take its place.
    QTest::newRow("a sign that kept figures apart")
        << "color(srgb .5-.5.5)" << 0xFFFFFFu << "color(srgb 1 1 1)";
    QTest::newRow("color(display-p3) white") << "color(display-p3 0 0 0)" << 0xFFFFFFu << "color(display-p3 1 1 1)";
}

void tst_CssColorRewrite::rewrite()
{
    QFETCH(QString, written);
    QFETCH(uint, color);
    QFETCH(QString, expected);

    // std::optional(expected) makes QCOMPARE compare optionals, so no value fails against the
    // expected text.
    QCOMPARE(rewriteCssColorText(written, Rgb::fromHex(color)), std::optional(expected));
}

void tst_CssColorRewrite::everyFormReadsBackAsTheNewColour_data()
{
    QTest::addColumn<QString>("written");
    // Each form is both the row name and the written text.
    for (const char *form : {"#abc",
                             "#abcd",
                             "#aabbcc",
                             "#aabbcc80",
                             "red",
                             "rgb(0, 0, 0)",
                             "rgb(0% 0% 0% / 0.5)",
                             "hsl(0, 0%, 0%)",
                             "hsl(0rad 0 0)",
                             "hsl(0grad 0% 0%)",
                             "hwb(0 0% 0%)",
                             "hwb(0turn 0 0)",
                             "lab(0 0 0)",
                             "lab(0% 0% 0%)",
                             "lch(0 0 0deg)",
                             "lch(0% 0% 0)",
                             "oklab(0 0 0)",
                             "oklab(0% 0% 0%)",
                             "oklch(0 0 0)",
                             "oklch(0% 0% 0turn)",
                             "color(srgb 0 0 0)",
                             "color(srgb-linear 0% 0% 0%)",
                             "color(display-p3 0 0 0)",
                             "color(a98-rgb 0 0 0)",
                             "color(prophoto-rgb 0 0 0)",
                             "color(rec2020 0 0 0)",
                             "color(xyz 0 0 0)",
                             "color(xyz-d50 0 0 0)",
                             "color(xyz-d65 0% 0% 0%)",
                             // Minified: figures written against each other must stay apart.
                             "lab(30 40-20)",
                             "oklab(.5-.1.1)",
                             "color(srgb .5.5.5)"})
        QTest::newRow(form) << QString::fromLatin1(form);
}

// Whatever the colour, the rewritten text is read back as it, in the same function.
void tst_CssColorRewrite::everyFormReadsBackAsTheNewColour()
{
    QFETCH(QString, written);
    // The text before the first '(', the function name; forms without '(' give the whole text.
    const QString function = written.section(u'(', 0, 0);
    // A fixed seed makes the colours the same on every run.
    QRandomGenerator random(20261213);
    for (int round = 0; round < 300; ++round) {
        // Round 0 is black, round 1 is white, and the other 298 draw any 24-bit colour.
        const Rgb color = Rgb::fromHex(round < 2 ? (round ? 0xFFFFFFu : 0u) : random.bounded(0x1000000u));
        const std::optional<QString> text = rewriteCssColorText(written, color);
        QVERIFY2(text, qPrintable(written));
        const std::optional<CssColorValue> back = parseCssColor(*text);
        QVERIFY2(back && back->color == color, qPrintable(*text + QStringLiteral(" for #") + hexDigits(color)));
        // The prefix before '(' keeps its length, unless the written form had no function.
        QVERIFY2(text->section(u'(', 0, 0).size() == function.size() || !written.contains(u'('), qPrintable(*text));
    }
}

// After var() the tokens keep the places they were written, so a colour put together from custom
// properties is edited where its figures are, and the rule that uses them stays as it is.
void tst_CssColorRewrite::editsLandWhereEachPartIsWritten()
{
    const QString sheet = QStringLiteral(":root { --link-rgb: 13, 110, 253; }\n"
                                         "a { color: rgba(var(--link-rgb), var(--link-opacity, 1)); }\n");
    const QList<CssToken> tokens = cssTokens(sheet);
    CssProperties root;
    // valueStart is where the --link-rgb value begins.
    const qsizetype valueStart = sheet.indexOf(u"13");
    QList<CssToken> definition;
    for (const CssToken &token : tokens) {
        // Collects that value's tokens up to the first ';', which ends the :root declaration.
        if (token.start >= valueStart && token.end <= sheet.indexOf(u';'))
            definition.append(token);
    }
    // The definition tokens keep their places in the :root rule.
    root.insert(QStringLiteral("--link-rgb"), definition);
    CssSubstitutionBudget budget;
    const CssVariableScope scope(root, nullptr, budget);
    QList<CssToken> value;
    // From "rgba" to just past the last ')', which closes rgba.
    const qsizetype from = sheet.indexOf(u"rgba"), to = sheet.lastIndexOf(u')') + 1;
    for (const CssToken &token : tokens) {
        if (token.start >= from && token.end <= to)
            value.append(token);
    }
    // Substitution puts the definition's tokens in place of var(--link-rgb), keeping their
    // positions in :root.
    const std::optional<QList<CssToken>> resolved = scope.substitute(value);
    QVERIFY(resolved);
    // Edits are made from the positions of the substituted tokens.
    const std::optional<QList<TextEdit>> edits = rewriteCssColor(tokenSpan(*resolved), Rgb{18, 52, 86});
    QVERIFY(edits);
    // Only the figures in :root change; the rgba rule and its var() fallback stay as written.
    QCOMPARE(applyTextEdits(sheet, *edits),
             QStringLiteral(":root { --link-rgb: 18, 52, 86; }\n"
                            "a { color: rgba(var(--link-rgb), var(--link-opacity, 1)); }\n"));
}

void tst_CssColorRewrite::noColourNoEdits()
{
    // None of these gives a colour to rewrite: keywords, a mix, five hex digits, or a var() with
    // nothing to substitute.
    for (const char *text : {"transparent", "currentColor", "color-mix(in srgb, red, blue)", "#12345", "var(--x)"})
        QVERIFY2(!rewriteCssColorText(QString::fromLatin1(text), Rgb{1, 2, 3}), text);
}

// No application object is created for these slots.
QTEST_APPLESS_MAIN(tst_CssColorRewrite)
#include "tst_csscolorrewrite.moc"
