/*
 * Tests the config.crs reader and writer at two levels: TextItems::Reader splitting bytes into
 * plain and quoted items, and readDefaultSetting and writeDefaultSetting mapping a DefaultSetting
 * to and from its twelve items. Round trips check that what is written reads back as equal.
 * Hand-made files check lenient reading, how the hover background number maps to a colour or to
 * the window colour, and faults. A failed read reports how many items it got, an error that
 * configErrorNumber turns into a number, and a description, and it leaves the later fields of the
 * setting unchanged. defaultSettingCanHoldPicture must accept only paths that survive a round
 * trip.
 */
#include "core/configfile.h"
#include "core/textitems.h"

#include <QTest>

// The text form of config.crs: items one after the other, the twelve items and their kinds, and
// the bytes the program writes.
class tst_ConfigFile : public QObject
{
    Q_OBJECT

private slots:
    void readerItems_data();
    void readerItems();
    void writesTheExampleScheme();
    void readsWhatItWrites();
    void readsTheExampleScheme();
    void hoverBackgroundNumbers_data();
    void hoverBackgroundNumbers();
    void faults_data();
    void faults();
    void picturePathsTheFileCanHold_data();
    void picturePathsTheFileCanHold();
};

namespace {

// The bytes written for a default DefaultSetting. Line one holds text bold as #FALSE#. Line two
// holds hover bold, hover underline, the hover background flag and the window colour's number.
// Line three holds six quoted colours, and line four holds the quoted picture path, here empty.
const QByteArray Example = "#FALSE#\r\n"
                           "0,0,0,-2147483643\r\n"
                           "\"FFFFFF\",\"000000\",\"0000FF\",\"800080\",\"FF0000\",\"FF0000\"\r\n"
                           "\"\"\r\n";

// Each item as text, with quotes kept where it had them.
QStringList items(const QByteArray &bytes)
{
    // Quoted items get their quotes put back, so a row can tell an empty quoted item from no item
    // and a quoted number from a plain one.
    QStringList result;
    TextItems::Reader reader(bytes);
    // The reader signals the end by returning an empty optional.
    while (const std::optional<TextItems::Item> item = reader.next())
        result << (item->quoted ? u'"' + item->text + u'"' : item->text);
    return result;
}

} // namespace

void tst_ConfigFile::readerItems_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    // A comma and a line end both end an item, and a final line end adds no empty item.
    QTest::newRow("comma and CR LF alike")
        << QByteArray("1,2\r\n3\r\n") << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // A bare LF also ends an item, and the last item needs no separator after it.
    QTest::newRow("LF alone and no end at all")
        << QByteArray("1\n2,\"x\"") << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("\"x\"")};
    QTest::newRow("comma inside quotes is text")
        << QByteArray("\"a,b\",c\r\n") << QStringList{QStringLiteral("\"a,b\""), QStringLiteral("c")};
    QTest::newRow("empty quoted text") << QByteArray("\"\"\r\n") << QStringList{QStringLiteral("\"\"")};
    // Text between a closing quote and the next separator is dropped.
    QTest::newRow("after the closing quote, up to the separator, is ignored")
        << QByteArray("\"a\"junk,b") << QStringList{QStringLiteral("\"a\""), QStringLiteral("b")};
    // A quote with no closing partner is closed by its line end, and reading goes on with the next
    // line.
    QTest::newRow("unclosed quote ends with its line")
        << QByteArray("\"abc\r\n5") << QStringList{QStringLiteral("\"abc\""), QStringLiteral("5")};
    // Spaces around a plain item are trimmed, and blank lines give no items.
    QTest::newRow("spaces around a plain item, empty lines")
        << QByteArray("  7 ,8\r\n\r\n\r\n9")
        << QStringList{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
    // Bytes are decoded as a single-byte code page: 0xE9 is é and 0x80 is €.
    QTest::newRow("Windows-1252 text") << QByteArray("\"caf\xE9 \x80\"") << QStringList{QStringLiteral("\"café €\"")};
    // Empty input gives no items at all.
    QTest::newRow("nothing") << QByteArray() << QStringList();
}

void tst_ConfigFile::readerItems()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QCOMPARE(items(bytes), expected);
}

void tst_ConfigFile::writesTheExampleScheme()
{
    // A white page, black text, no hover style, no picture: the defaults of the setting.
    QCOMPARE(writeDefaultSetting(DefaultSetting()), Example);

    DefaultSetting setting;
    setting.textBold = true;
    setting.hover.bold = true;
    setting.hover.hasBackground = true;
    // Red sits in the low byte of the written number: 0x80 + 0xFF * 256 = 65408.
    setting.hover.background = Rgb{0x80, 0xFF, 0x00};
    setting.colors[0] = QStringLiteral("#102030"); // a tag: its "#" is left out
    // The é is written as the single byte 0xE9.
    setting.picture = QStringLiteral("/home/ann/web/café.gif");
    QCOMPARE(writeDefaultSetting(setting),
             QByteArray("#TRUE#\r\n"
                        "1,0,1,65408\r\n"
                        "\"102030\",\"000000\",\"0000FF\",\"800080\",\"FF0000\",\"FF0000\"\r\n"
                        "\"/home/ann/web/caf\xE9.gif\"\r\n"));
}

void tst_ConfigFile::readsWhatItWrites()
{
    // Every field is set away from its default, so a round trip that dropped any one of them would
    // fail the equality check.
    DefaultSetting written;
    written.textBold = true;
    written.hover.underline = true;
    written.hover.hasBackground = true;
    written.hover.background = std::nullopt; // the window colour
    written.colors = {QStringLiteral("010203"), QStringLiteral("A0B0C0"), QStringLiteral("FFFFFF"),
                      QStringLiteral("000000"), QStringLiteral("123456"), QStringLiteral("ABCDEF")};
    written.picture = QStringLiteral("/srv/www/images/bg 1.gif");

    DefaultSetting read;
    const DefaultSettingRead result = readDefaultSetting(writeDefaultSetting(written), read);
    // A full read reports all DefaultSettingItems items.
    QCOMPARE(result.items, DefaultSettingItems);
    QCOMPARE(result.error, ConfigError::None);
    QVERIFY(read == written);
}

void tst_ConfigFile::readsTheExampleScheme()
{
    // A hand-written file: LF line ends, lower-case and short colours, any non-zero number for
    // bold and underline.
    DefaultSetting setting;
    // Lower-case #true# reads as true, 7 and -1 both count as set, and 255 is red because red is
    // the low byte.
    const DefaultSettingRead result = readDefaultSetting(
        "#true#\n7,-1,1,255\n\"ff\",\"000000\",\"0000FF\",\"800080\",\"FF0000\",\"FF0000\"\n\"\"", setting);
    QCOMPARE(result.error, ConfigError::None);
    QVERIFY(setting.textBold);
    QVERIFY(setting.hover.bold);
    QVERIFY(setting.hover.underline);
    QVERIFY(setting.hover.hasBackground);
    QCOMPARE(setting.hover.background, std::optional(Rgb{255, 0, 0}));
    QCOMPARE(setting.colors[0], QStringLiteral("ff")); // as written; the window reads it as a colour
    // An empty quoted picture reads as an empty path.
    QCOMPARE(setting.picture, QString());
}

void tst_ConfigFile::hoverBackgroundNumbers_data()
{
    // Each row gives the number in the file, the background read from it (no value means the
    // window colour) and the number written back.
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<std::optional<Rgb>>("background");
    QTest::addColumn<QByteArray>("written");

    const std::optional<Rgb> window;
    QTest::newRow("black") << QByteArray("0") << std::optional(Rgb{0, 0, 0}) << QByteArray("0");
    // 0xFF8000 has 00 in its low byte, so red is 0, green is 0x80 = 128 and blue is 0xFF = 255.
    QTest::newRow("red in the low byte") << QByteArray("16744448") << std::optional(Rgb{0, 128, 255})
                                         << QByteArray("16744448");
    QTest::newRow("white") << QByteArray("16777215") << std::optional(Rgb{255, 255, 255}) << QByteArray("16777215");
    // Numbers above white clamp to white and are written back as 16777215, not as they were read.
    QTest::newRow("above white") << QByteArray("16777216") << std::optional(Rgb{255, 255, 255})
                                 << QByteArray("16777215");
    QTest::newRow("the window background") << QByteArray("-2147483643") << window << QByteArray("-2147483643");
    // Other negative numbers also read as the window colour, so they are written back as
    // -2147483643 rather than as read.
    QTest::newRow("another system colour") << QByteArray("-2147483633") << window << QByteArray("-2147483643");
    QTest::newRow("minus one") << QByteArray("-1") << window << QByteArray("-2147483643");
}

// The number is the file's business: the setting holds a colour or the window colour, and writes
// back what it read wherever the number names one of them.
void tst_ConfigFile::hoverBackgroundNumbers()
{
    QFETCH(QByteArray, number);
    QFETCH(std::optional<Rgb>, background);
    QFETCH(QByteArray, written);

    DefaultSetting setting;
    // Only the fourth number on line two varies: hover bold is 0, while underline and the
    // background flag are 1.
    const QByteArray file = "#FALSE#\r\n0,1,1," + number +
                            "\r\n\"FFFFFF\",\"000000\",\"0000FF\",\"800080\","
                            "\"FF0000\",\"FF0000\"\r\n\"\"\r\n";
    QCOMPARE(readDefaultSetting(file, setting).error, ConfigError::None);
    QCOMPARE(setting.hover.background, background);
    QVERIFY(setting.hover.hasBackground);
    // Checks the written second line alone, framed by its line ends so that a longer number cannot
    // match.
    QVERIFY(writeDefaultSetting(setting).contains("\r\n0,1,1," + written + "\r\n"));
}

void tst_ConfigFile::faults_data()
{
    // Each row gives the bytes, how many items were read before the fault, the expected error
    // number, and text the description must contain.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("mentions");

    // Input that runs out reports how many of the twelve items it reached.
    QTest::newRow("empty file") << QByteArray() << 0 << 62 << QStringLiteral("after 0 of its 12 items");
    // Cutting Example at its last empty quotes drops only the picture item, so 11 items are read.
    QTest::newRow("picture line missing")
        << Example.left(Example.lastIndexOf("\"\"")) << 11 << 62 << QStringLiteral("after 11 of its 12 items");
    // A bare 0 where item 1 is expected is rejected, so no item counts as read.
    QTest::newRow("text bold as a number") << QByteArray("0\r\n") << 0 << 13 << QStringLiteral("item 1 on line 1");
    // The description names the item, its line and the text found.
    QTest::newRow("letters for the hover bold")
        << QByteArray("#FALSE#\r\nabc,0,0,0\r\n") << 1 << 13 << QStringLiteral("item 2 on line 2, \"abc\"");
    // A number item must be plain: quoting it is a fault even when the text is a number.
    QTest::newRow("quoted number") << QByteArray("#FALSE#\r\n0,\"1\",0,0\r\n") << 2 << 13 << QStringLiteral("item 3");
    // 2 in the background flag gets its own error number, unlike the malformed items above.
    QTest::newRow("background style 2") << QByteArray("#FALSE#\r\n0,0,2,0\r\n") << 3 << 380 << QStringLiteral("item 4");
    // 4294967296 is 2 to the 32nd power, one past what 32 bits can hold.
    QTest::newRow("colour number beyond 32 bits")
        << QByteArray("#FALSE#\r\n0,0,0,4294967296\r\n") << 4 << 6 << QStringLiteral("item 5");
    // The length is passed explicitly so that the embedded zero bytes stay in the QByteArray.
    QTest::newRow("binary garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << 0 << 13
                                    << QStringLiteral("item 1");
}

void tst_ConfigFile::faults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, items);
    QFETCH(int, errorNumber);
    QFETCH(QString, mentions);

    // The items before the fault are read, the rest keep the values they had.
    DefaultSetting setting;
    // These preset values differ from what each file sets, so a kept field can be told apart from
    // a field that was read.
    setting.textBold = true;
    setting.hover.background = Rgb{42, 0, 0};
    setting.picture = QStringLiteral("kept.gif");
    const DefaultSettingRead result = readDefaultSetting(bytes, setting);
    QCOMPARE(result.items, items);
    QCOMPARE(configErrorNumber(result.error), errorNumber);
    QVERIFY2(result.description.contains(mentions), qPrintable(result.description));
    // Every row that reads item 1 reads #FALSE#, so textBold turns false exactly when at least one
    // item was read.
    QCOMPARE(setting.textBold, items < 1);
    // Only rows that reach item 5 read the background, and the number they hold is the window
    // colour, which gives no value.
    QCOMPARE(setting.hover.background, items >= 5 ? std::nullopt : std::optional(Rgb{42, 0, 0}));
    // The picture is the last item, and no row reaches it, so it is never replaced.
    QCOMPARE(setting.picture, QStringLiteral("kept.gif"));
}

void tst_ConfigFile::picturePathsTheFileCanHold_data()
{
    // Each row says whether defaultSettingCanHoldPicture should accept the path.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("held");

    QTest::newRow("plain") << "/home/ann/site/tile.png" << true;
    QTest::newRow("none") << "" << true;
    // Letters that the single-byte code page has are held.
    QTest::newRow("Windows-1252 letters") << "/home/ann/café/Ærø €.png" << true;
    // Read back cut short at the quote.
    QTest::newRow("double quote") << "/home/ann/\"best\" tile.png" << false;
    // Written as ???.png, a file that is not there at the next start.
    QTest::newRow("Cyrillic") << "/home/ann/фон.png" << false;
    // A character outside the Basic Multilingual Plane has no single byte either.
    QTest::newRow("outside the Basic Multilingual Plane") << "/home/ann/\U0001F3A8.png" << false;
    // The item would end at the line end.
    QTest::newRow("line end") << "/home/ann/two\nlines.png" << false;
}

void tst_ConfigFile::picturePathsTheFileCanHold()
{
    QFETCH(QString, path);
    QFETCH(bool, held);

    // For a rejected path only the check itself is tested, and no round trip is tried.
    QCOMPARE(defaultSettingCanHoldPicture(path), held);
    // What the check promises: a path it accepts reads back as itself.
    if (held) {
        DefaultSetting written;
        written.picture = path;
        DefaultSetting read;
        QCOMPARE(readDefaultSetting(writeDefaultSetting(written), read).items, DefaultSettingItems);
        QCOMPARE(read.picture, path);
    }
}

// No QApplication is created, because these tests need only QObject and the test library.
QTEST_APPLESS_MAIN(tst_ConfigFile)
#include "tst_configfile.moc"
