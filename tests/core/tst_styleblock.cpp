/*
 * Checks styleBlock, which turns a PageScheme and a HoverRule into a CRLF-separated <STYLE> block
 * of seven lines: body, the three link states, the hover rule and the closing tag. The body and
 * link lines use each colour's tag. The hover line is built from the hover Rgb and then adds
 * background, font-weight and text-decoration, in that order, as the rule asks.
 */
#include "core/styleblock.h"

#include <QtTest>

// The style block built from a page scheme and the hover style.
class tst_StyleBlock : public QObject
{
    Q_OBJECT

private slots:
    void wholeBlock();
    void hoverRule_data();
    void hoverRule();

private:
    static PageScheme scheme();
};

PageScheme tst_StyleBlock::scheme()
{
    PageScheme page;
    page.bg.tag = QStringLiteral("#FFFFFF");
    page.text.tag = QStringLiteral("#000000");
    page.link.tag = QStringLiteral("#0000FF");
    page.vlink.tag = QStringLiteral("#800080");
    page.alink.tag = QStringLiteral("#FF0000");
    // Hover's Rgb 255,128,0 is written as #FF8000, so using the tag #123456 by mistake would show
    // up in the output.
    page.hover = {Rgb{255, 128, 0}, QStringLiteral("#123456")}; // the rule takes the colour, not the tag
    return page;
}

void tst_StyleBlock::wholeBlock()
{
    // A default HoverRule gives the colour alone, the same output as not bold, underlined and no
    // background.
    const QString block = styleBlock(scheme(), HoverRule{});
    // Lines end in CRLF, with none after </STYLE>.
    QCOMPARE(block, QStringLiteral("<STYLE>\r\n"
                                   "  Body {background-color:#FFFFFF; color:#000000}\r\n"
                                   "  A:Link {color:#0000FF}\r\n"
                                   "  A:Visited {color: #800080}\r\n"
                                   "  A:Active {color: #FF0000}\r\n"
                                   "  A:Hover {color: #FF8000;}\r\n"
                                   "</STYLE>"));
}

void tst_StyleBlock::hoverRule_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<std::optional<Rgb>>("background");
    QTest::addColumn<QString>("rule");

    const std::optional<Rgb> none;
    QTest::newRow("underlined without background: colour only")
        << false << true << none << QStringLiteral("  A:Hover {color: #FF8000;}");
    // Bold adds font-weight after the colour.
    QTest::newRow("bold only") << true << true << none
                               << QStringLiteral("  A:Hover {color: #FF8000;font-weight: bold;}");
    // Turning underline off adds text-decoration: none, while underline on adds nothing.
    QTest::newRow("not underlined") << false << false << none
                                    << QStringLiteral("  A:Hover {color: #FF8000;text-decoration: none;}");
    QTest::newRow("background only") << false << true << std::optional(Rgb{0x12, 0x34, 0x56})
                                     << QStringLiteral("  A:Hover {color: #FF8000;background: #123456;}");
    QTest::newRow("all options on: colour, background, font-weight, text-decoration")
        << true << false << std::optional(Rgb{0xAA, 0xBB, 0xCC})
        << QStringLiteral("  A:Hover {color: #FF8000;background: #AABBCC;font-weight: bold;text-decoration: none;}");
    // An optional holding black still writes a background: whether the optional has a value
    // decides this, not which colour it holds.
    QTest::newRow("black background") << false << true << std::optional(Rgb{})
                                      << QStringLiteral("  A:Hover {color: #FF8000;background: #000000;}");
}

void tst_StyleBlock::hoverRule()
{
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(std::optional<Rgb>, background);
    QFETCH(QString, rule);

    // The brace list fills HoverRule as bold, underline, background, in that order.
    const QStringList lines = styleBlock(scheme(), {bold, underline, background}).split(QStringLiteral("\r\n"));
    // Seven pieces mean there is no trailing CRLF, and the hover rule sits at index 5.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[5], rule);
    QCOMPARE(lines[6], QStringLiteral("</STYLE>"));
}

QTEST_APPLESS_MAIN(tst_StyleBlock)
#include "tst_styleblock.moc"
