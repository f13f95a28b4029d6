/*
 * Checks that schemePresetsCss turns a list of saved schemes into CSS text: one commented :root
 * block of five custom properties per scheme, in list order, with a blank line between blocks and
 * nothing at all for an empty list. Each data row pairs schemes built by the scheme() helper with
 * a colour notation and the exact expected text, and blocks() compares the output with it.
 */
#include "core/schemepresetcss.h"

#include <QTest>

namespace {

// Builds a preset through its own encoded form: the name field's first NameWidth characters are
// kept, the colour string is appended, and the result is decoded. The expected rows show thirty
// hex digits read as five six-digit colours in the order background, text, link, visited, active;
// Dusk's string splits into 202040, F0F0F0, 80C0FF, C080FF and FF8080.
SchemePreset scheme(const QString &name, const char *colors)
{
    SchemePreset preset;
    preset.setName(name);
    return SchemePreset::decode(preset.encode().first(SchemePreset::NameWidth) + colors);
}

} // namespace

// Saved schemes as :root blocks of custom properties.
class tst_SchemePresetCss : public QObject
{
    Q_OBJECT

private slots:
    void blocks_data();
    void blocks();
};

void tst_SchemePresetCss::blocks_data()
{
    QTest::addColumn<QList<SchemePreset>>("schemes");
    QTest::addColumn<ColorNotation>("notation");
    QTest::addColumn<QString>("css");

    const SchemePreset dusk = scheme(QStringLiteral("Dusk"), "202040F0F0F080C0FFC080FFFF8080");
    const SchemePreset paper = scheme(QStringLiteral("Paper"), "FFFFF01010100000C0600060C00000");

    // An empty list gives an empty string, with no header and no blank line.
    QTest::newRow("no scheme, no text") << QList<SchemePreset>{} << ColorNotation::Hex << QString();
    QTest::newRow("one scheme, background first") << QList<SchemePreset>{dusk} << ColorNotation::Hex
                                                  << QStringLiteral("/* Dusk */\n"
                                                                    ":root {\n"
                                                                    "  --page-bg: #202040;\n"
                                                                    "  --page-text: #f0f0f0;\n"
                                                                    "  --page-link: #80c0ff;\n"
                                                                    "  --page-visited: #c080ff;\n"
                                                                    "  --page-active: #ff8080;\n"
                                                                    "}\n");
    // Paper comes first because it is first in the list, not by name; the blank line sits only
    // between blocks, and the text ends with the last closing brace and its newline.
    QTest::newRow("two schemes in list order, a blank line between")
        << QList<SchemePreset>{paper, dusk} << ColorNotation::Hex
        << QStringLiteral("/* Paper */\n:root {\n  --page-bg: #fffff0;\n  --page-text: #101010;\n"
                          "  --page-link: #0000c0;\n  --page-visited: #600060;\n  --page-active: #c00000;\n}\n"
                          "\n"
                          "/* Dusk */\n:root {\n  --page-bg: #202040;\n  --page-text: #f0f0f0;\n"
                          "  --page-link: #80c0ff;\n  --page-visited: #c080ff;\n  --page-active: #ff8080;\n}\n");
    // The same colours in rgb() form with space-separated decimal channels: #202040 has channels
    // 0x20, 0x20 and 0x40, that is rgb(32 32 64).
    QTest::newRow("another notation") << QList<SchemePreset>{dusk} << ColorNotation::Rgb
                                      << QStringLiteral("/* Dusk */\n:root {\n  --page-bg: rgb(32 32 64);\n"
                                                        "  --page-text: rgb(240 240 240);\n"
                                                        "  --page-link: rgb(128 192 255);\n"
                                                        "  --page-visited: rgb(192 128 255);\n"
                                                        "  --page-active: rgb(255 128 128);\n}\n");
    // A name could otherwise end the comment and leave the rest of it as broken rules.
    QTest::newRow("a comment end in the name is broken up")
        << QList<SchemePreset>{scheme(QStringLiteral("Ends */ here **/"), "000000FFFFFF0000FF800080FF0000")}
        << ColorNotation::Hex
        << QStringLiteral("/* Ends * / here ** / */\n:root {\n  --page-bg: #000000;\n  --page-text: #ffffff;\n"
                          "  --page-link: #0000ff;\n  --page-visited: #800080;\n  --page-active: #ff0000;\n}\n");
}

void tst_SchemePresetCss::blocks()
{
    QFETCH(QList<SchemePreset>, schemes);
    QFETCH(ColorNotation, notation);
    QFETCH(QString, css);
    // The whole text is compared at once, so spacing, lowercase hex digits and the trailing
    // newline all count.
    QCOMPARE(schemePresetsCss(schemes, notation), css);
}

QTEST_APPLESS_MAIN(tst_SchemePresetCss)
#include "tst_schemepresetcss.moc"
