/*
 * Checks the CSS tokenizer in three ways. Table rows pass text through cssTokens and compare the
 * result, rendered by describe as a short string, with the expected token sequence. A walk with
 * nextCssToken checks that each token's start and end offsets cover the text exactly, with no gap
 * and no overlap. Large hostile inputs must give a known token count from cssTokens within five
 * seconds. Each test reads only its own QTest data row, so no state passes between rows or tests.
 */
#include "core/csstokenizer.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// Tokens in a short form: "ident:a", "fn:rgb", "num:1.5", "dim:2:px", "ws", "{" ...
QString describe(const QList<CssToken> &tokens)
{
    // Pieces are kept in token order and joined at the end. Numbers go through QString::number
    // with its default format, so the expected strings hold values such as "50" or "0.1", not the
    // spelling in the source text.
    QStringList pieces;
    for (const CssToken &token : tokens) {
        switch (token.type) {
        case CssTokenType::Ident:
            pieces << QStringLiteral("ident:") + token.text;
            break;
        case CssTokenType::Function:
            pieces << QStringLiteral("fn:") + token.text;
            break;
        case CssTokenType::AtKeyword:
            pieces << QStringLiteral("at:") + token.text;
            break;
        case CssTokenType::Hash:
            pieces << QStringLiteral("hash:") + token.text;
            break;
        case CssTokenType::String:
            pieces << QStringLiteral("str:") + token.text;
            break;
        case CssTokenType::BadString:
            pieces << QStringLiteral("badstr");
            break;
        case CssTokenType::Url:
            pieces << QStringLiteral("url:") + token.text;
            break;
        case CssTokenType::BadUrl:
            pieces << QStringLiteral("badurl");
            break;
        case CssTokenType::Number:
            // The sign is part of the value, so "-3" reads back as "num:-3". A leading "+" does
            // not appear in the output.
            pieces << QStringLiteral("num:") + QString::number(token.number);
            break;
        case CssTokenType::Percentage:
            pieces << QStringLiteral("pct:") + QString::number(token.number);
            break;
        case CssTokenType::Dimension:
            // A dimension carries both its value and its unit, the unit in text: "12px" renders as
            // "dim:12:px".
            pieces << QStringLiteral("dim:") + QString::number(token.number) + u':' + token.text;
            break;
        case CssTokenType::Whitespace:
            pieces << QStringLiteral("ws");
            break;
        case CssTokenType::Colon:
            pieces << QStringLiteral(":");
            break;
        case CssTokenType::Semicolon:
            pieces << QStringLiteral(";");
            break;
        case CssTokenType::Comma:
            pieces << QStringLiteral(",");
            break;
        case CssTokenType::OpenBrace:
            pieces << QStringLiteral("{");
            break;
        case CssTokenType::CloseBrace:
            pieces << QStringLiteral("}");
            break;
        case CssTokenType::OpenParen:
            pieces << QStringLiteral("(");
            break;
        case CssTokenType::CloseParen:
            pieces << QStringLiteral(")");
            break;
        case CssTokenType::OpenBracket:
            pieces << QStringLiteral("[");
            break;
        case CssTokenType::CloseBracket:
            pieces << QStringLiteral("]");
            break;
        case CssTokenType::Cdo:
            pieces << QStringLiteral("<!--");
            break;
        case CssTokenType::Cdc:
            pieces << QStringLiteral("-->");
            break;
        case CssTokenType::Delim:
            pieces << QStringLiteral("delim:") + token.text;
            break;
        // No expected string in tokens_data ends in "end", so cssTokens must leave the End token
        // out of its list. If it kept it, every comparison in tokens() would fail.
        case CssTokenType::End:
            pieces << QStringLiteral("end");
            break;
        }
    }
    // With single spaces between pieces, a whitespace token shows as its own "ws" word and never
    // merges with a neighbour.
    return pieces.join(u' ');
}

} // namespace

// The tokens of the CSS the program reads, and texts made to make a tokenizer hang.
class tst_CssTokenizer : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void tokensCoverTheText_data();
    void tokensCoverTheText();
    void hostileTextEndsQuickly_data();
    void hostileTextEndsQuickly();
};

void tst_CssTokenizer::tokens_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("tokens");

    // Whitespace becomes a token only where the source has it: before "{" and after "color:", but
    // not around the first colon. The hash text is given without its "#".
    QTest::newRow("rule with hover selector")
        << QStringLiteral("A:Hover {color: #FF8000;}")
        << QStringLiteral("ident:A : ident:Hover ws { ident:color : ws hash:FF8000 ; }");
    QTest::newRow("function, comma and percentage")
        << QStringLiteral("rgb(1,50%)") << QStringLiteral("fn:rgb num:1 , pct:50 )");
    // The value is computed in full: ".5e2" is 0.5 × 10² = 50, and "1e-1" is 0.1.
    QTest::newRow("numbers with sign, fraction and exponent")
        << QStringLiteral("+.5e2 -3 1e-1") << QStringLiteral("num:50 ws num:-3 ws num:0.1");
    // In "3em" the e is followed by a letter, not a digit, so it starts the unit "em" and is not
    // read as an exponent.
    QTest::newRow("dimension, and an e that is a unit")
        << QStringLiteral("12px 3em") << QStringLiteral("dim:12:px ws dim:3:em");
    QTest::newRow("custom property and at-keyword") << QStringLiteral("@theme{--color-page-bg:red}")
                                                    << QStringLiteral("at:theme { ident:--color-page-bg : ident:red }");
    QTest::newRow("hash that is no colour") << QStringLiteral("#12345") << QStringLiteral("hash:12345");
    QTest::newRow("hash sign alone is a delim") << QStringLiteral("# a") << QStringLiteral("delim:# ws ident:a");
    QTest::newRow("comments vanish, even between tokens")
        << QStringLiteral("a/* x */b /**/c") << QStringLiteral("ident:a ident:b ws ident:c");
    // As the expected output shows, the hex escape \27 and the single space after it yield the one
    // quote character in "c'd". The space is taken by the escape, so no ws token appears.
    QTest::newRow("strings with escapes")
        << QStringLiteral(R"("a\"b" 'c\27 d')") << QStringLiteral("str:a\"b ws str:c'd");
    // An unescaped line end ends the string as a BadString. The line end is not consumed, so it
    // becomes the following ws token.
    QTest::newRow("line end breaks a string") << QStringLiteral("\"ab\ncd") << QStringLiteral("badstr ws ident:cd");
    QTest::newRow("escaped line end continues a string") << QStringLiteral("'ab\\\ncd'") << QStringLiteral("str:abcd");
    // An escape may begin a name even though a digit may not. The escape and its trailing space
    // give the "1" of "123".
    QTest::newRow("escape in a name") << QStringLiteral("\\31 23") << QStringLiteral("ident:123");
    // Spaces just inside the parentheses of an unquoted url are trimmed and not kept in the url
    // text.
    QTest::newRow("unquoted url") << QStringLiteral("url( images/a.gif )") << QStringLiteral("url:images/a.gif");
    // A quoted argument changes the result: "url(" becomes a function token, followed by a string
    // token and ")".
    QTest::newRow("quoted url is a function with a string")
        << QStringLiteral("url(\"a b.gif\")") << QStringLiteral("fn:url str:a b.gif )");
    // The bad url consumes everything up to its ")", so tokenizing carries on normally with " x".
    QTest::newRow("url with a space inside is bad")
        << QStringLiteral("url(a b) x") << QStringLiteral("badurl ws ident:x");
    QTest::newRow("html comment marks") << QStringLiteral("<!-- a -->") << QStringLiteral("<!-- ws ident:a ws -->");
    QTest::newRow("brackets") << QStringLiteral("[()]") << QStringLiteral("[ ( ) ]");
}

void tst_CssTokenizer::tokens()
{
    QFETCH(QString, css);
    QFETCH(QString, tokens);

    // Both sides are strings, so a failure prints the whole token sequence, which makes the first
    // wrong token easy to spot.
    QCOMPARE(describe(cssTokens(css)), tokens);
}

void tst_CssTokenizer::tokensCoverTheText_data()
{
    QTest::addColumn<QString>("css");

    // CRLF line ends and markup around the rule have to be covered just like CSS.
    QTest::newRow("style block") << QStringLiteral(
        "<STYLE>\r\n  Body {background-color:#FFFFFF; color:#000000}\r\n</STYLE>");
    // The final backslash has no character to escape. Even so, it must still end up inside some
    // token and not be dropped.
    QTest::newRow("backslash at the very end") << QStringLiteral("a\\");
    QTest::newRow("unclosed url") << QStringLiteral("url(abc");
    QTest::newRow("unclosed bad url") << QStringLiteral("url(a\"b");
    // Holds an unpaired UTF-16 high surrogate and control characters, which no CSS token begins
    // with.
    QTest::newRow("lone surrogate and control characters") << QStringView(u"a\xD800\x01;\x7F").toString();
    // These rows check coverage only, not token types. Each sign or dot that a number could start
    // with must still produce a token that moves the position forward.
    QTest::newRow("signs and dots without digits") << QStringLiteral("+ - . -- -> +.e");
}

// Every token starts where the last ended (or after a comment) and moves on: no text is read twice
// and none is skipped, whatever the text.
void tst_CssTokenizer::tokensCoverTheText()
{
    QFETCH(QString, css);

    // nextCssToken moves position forward in place, so position always holds the first offset not
    // yet read.
    qsizetype position = 0;
    qsizetype lastEnd = 0;
    for (CssToken token = nextCssToken(css, position); token.type != CssTokenType::End;
         token = nextCssToken(css, position)) {
        // If start equals the previous end, nothing was skipped or read twice. The check that end
        // is past start rules out a token that does not advance, which would loop forever.
        QCOMPARE(token.start, lastEnd);
        QVERIFY(token.end > token.start);
        // The span a token reports must agree with the cursor nextCssToken leaves behind.
        QCOMPARE(token.end, position);
        lastEnd = token.end;
    }
    // Once End is returned, all of the text must have been read, so trailing text that was never
    // tokenized fails here.
    QCOMPARE(position, css.size());
}

void tst_CssTokenizer::hostileTextEndsQuickly_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<qsizetype>("tokenCount");

    const qsizetype mebibyte = 1024 * 1024;
    // "a" and the space give two tokens. The unclosed comment then swallows the remaining 1 MiB
    // and gives none.
    QTest::newRow("unclosed comment of 1 MiB") << QStringLiteral("a /*") + QString(mebibyte, u'x') << qsizetype(2);
    // The final slash and the "*" open a comment that never closes, because no "/" follows the
    // stars. The 524287 slashes before it are each a delim: mebibyte / 2 − 1.
    QTest::newRow("comment openers, never closed")
        << QString(mebibyte / 2, u'/') + QStringLiteral("*") + QString(mebibyte / 2, u'*')
        << qsizetype(mebibyte / 2 - 1);
    QTest::newRow("unclosed string of 1 MiB") << u'"' + QString(mebibyte, u'x') << qsizetype(1);
    QTest::newRow("unclosed url of 1 MiB") << QStringLiteral("url(") + QString(mebibyte, u'x') << qsizetype(1);
    // Each brace is a separate token and nesting is not tracked, so 100000 openers plus 100000
    // closers give 200000 tokens.
    QTest::newRow("100k nested braces") << QString(100000, u'{') + QString(100000, u'}') << qsizetype(200000);
    // Each "a(" is one function token, so the count equals the 100000 repeats.
    QTest::newRow("100k nested functions") << QStringLiteral("a(").repeated(100000) << qsizetype(100000);
    // A 1 MiB run of digits is still one number token; the time limit bounds how that value is
    // computed.
    QTest::newRow("a number of 1 MiB digits") << QString(mebibyte, u'9') << qsizetype(1);
}

void tst_CssTokenizer::hostileTextEndsQuickly()
{
    QFETCH(QString, css);
    QFETCH(qsizetype, tokenCount);

    QElapsedTimer timer;
    // The timer covers only the cssTokens call, since it starts right before it.
    timer.start();
    const QList<CssToken> tokens = cssTokens(css);
    // The count is checked first, so a wrong tokenization fails even when it is fast.
    QCOMPARE(tokens.size(), tokenCount);
    // Linear work takes milliseconds here; anything quadratic would take hours.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
}

QTEST_APPLESS_MAIN(tst_CssTokenizer)
#include "tst_csstokenizer.moc"
