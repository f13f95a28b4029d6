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
    page.BG.Tag = QStringLiteral("#FFFFFF");
    page.Text.Tag = QStringLiteral("#000000");
    page.Link.Tag = QStringLiteral("#0000FF");
    page.Vlink.Tag = QStringLiteral("#800080");
    page.Alink.Tag = QStringLiteral("#FF0000");
    page.Hover.Tag = QStringLiteral("#123456"); // the rule takes the hover label's colour, not this
    return page;
}

void tst_StyleBlock::wholeBlock()
{
    const QString block = StyleBlock(scheme(), 0x0080FF, HoverStyle{});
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
    QTest::addColumn<int>("hoverColor");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("backStyle");
    QTest::addColumn<int>("backColor");
    QTest::addColumn<QString>("rule");

    QTest::newRow("underlined without background: colour only")
        << 0x0080FF << false << true << 0 << 0x00FF00 << QStringLiteral("  A:Hover {color: #FF8000;}");
    QTest::newRow("bold only") << 0x0080FF << true << true << 0 << 0
                               << QStringLiteral("  A:Hover {color: #FF8000;font-weight: bold;}");
    QTest::newRow("not underlined") << 0x0080FF << false << false << 0 << 0
                                    << QStringLiteral("  A:Hover {color: #FF8000;text-decoration: none;}");
    QTest::newRow("background only") << 0x0080FF << false << true << 1 << 0x563412
                                     << QStringLiteral("  A:Hover {color: #FF8000;background: #123456;}");
    QTest::newRow("all options on: colour, background, font-weight, text-decoration")
        << 0x0080FF << true << false << 1 << 0xCCBBAA
        << QStringLiteral("  A:Hover {color: #FF8000;background: #AABBCC;font-weight: bold;text-decoration: none;}");
    QTest::newRow("negative hover colour is black")
        << -1 << false << true << 0 << 0 << QStringLiteral("  A:Hover {color: #000000;}");
    QTest::newRow("oversized hover colour is white")
        << 0x1000000 << false << true << 0 << 0 << QStringLiteral("  A:Hover {color: #FFFFFF;}");
    QTest::newRow("negative background is black") << 0xFF << false << true << 1 << int(0x80000005u)
                                                  << QStringLiteral("  A:Hover {color: #FF0000;background: #000000;}");
    QTest::newRow("oversized background is white") << 0xFF << false << true << 1 << 0x7FFFFFFF
                                                   << QStringLiteral("  A:Hover {color: #FF0000;background: #FFFFFF;}");
}

void tst_StyleBlock::hoverRule()
{
    QFETCH(int, hoverColor);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(int, backStyle);
    QFETCH(int, backColor);
    QFETCH(QString, rule);

    const HoverStyle hover{bold, underline, backStyle, backColor};
    const QStringList lines = StyleBlock(scheme(), hoverColor, hover).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[5], rule);
    QCOMPARE(lines[6], QStringLiteral("</STYLE>"));
}

QTEST_APPLESS_MAIN(tst_StyleBlock)
#include "tst_styleblock.moc"
