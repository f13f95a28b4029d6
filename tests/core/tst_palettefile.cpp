/*
 * Checks the format-neutral palette entry points: detectPaletteFormat judging raw bytes,
 * readPalette refusing unknown or oversized input, and writePalette in each of the four formats.
 * Writer output is compared byte for byte with fixture files from paletteFixture, and those same
 * files are read back against harbourPalette, so the reader and the writer are each checked apart
 * from the other. The round trip writes 256 colours and reads them back, so a writer that loses a
 * channel value or a name shows up as a mismatch. CSS is the one format whose names change on the
 * way, so its expected names are rewritten before comparing.
 */
#include "core/palettefile.h"

#include "core/palettecss.h"
#include "support/palettefixtures.h"

#include <QTest>

namespace {

// 256 colours in which each channel takes every value from 0 to 255 once (91 is prime to 256,
// so v × 91 mod 256 runs through all of them), named in ways each writer has to get through.
QList<NamedColor> everyChannelValue()
{
    QList<NamedColor> colors;
    for (int v = 0; v <= 255; ++v) {
        // The name pattern cycles with v mod 3: plain ASCII, accented and Greek letters, or a name
        // that begins with digits. Each name carries v, so no two names are alike.
        const QString name = v % 3 == 0   ? QStringLiteral("Colour %1").arg(v)
                             : v % 3 == 1 ? QStringLiteral("Caf\u00e9 \u03a9 %1").arg(v)
                                          : QStringLiteral("%1 stones").arg(v);
        // Worked values: v = 2 gives Rgb{2, 253, 182}, and v = 3 gives blue 273 mod 256 = 17.
        // Green mirrors red, so it also covers 0 to 255.
        colors.append({name, Rgb{v, 255 - v, v * 91 % 256}});
    }
    return colors;
}

} // namespace

// Telling the formats apart, the size limit, and every format's writer against its reader and
// against the files it must give.
class tst_PaletteFile : public QObject
{
    Q_OBJECT

private slots:
    void detect_data();
    void detect();
    void unknownFormatIsAnError_data();
    void unknownFormatIsAnError();
    void sizeLimit_data();
    void sizeLimit();
    void fileAtTheLimitIsRead();
    void roundTrip_data();
    void roundTrip();
    void writtenBytes_data();
    void writtenBytes();
    void writtenFilesReadBack_data();
    void writtenFilesReadBack();
};

void tst_PaletteFile::detect_data()
{
    // Each row pairs raw bytes with the format detection must report; the Unknown rows make sure
    // near misses are not taken for a palette.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PaletteFormat>("format");

    QTest::newRow("hand-made GIMP") << paletteFixture(QStringLiteral("handmade-crlf.gpl")) << PaletteFormat::Gimp;
    QTest::newRow("hand-made KDE") << paletteFixture(QStringLiteral("handmade.kde")) << PaletteFormat::Kde;
    QTest::newRow("hand-made ASE") << paletteFixture(QStringLiteral("handmade.ase")) << PaletteFormat::Ase;
    QTest::newRow("hand-made CSS") << paletteFixture(QStringLiteral("handmade.css")) << PaletteFormat::Css;
    // A UTF-8 byte order mark before the header is passed over, but the "second line" row shows a
    // leading newline is not: the header must open the file.
    QTest::newRow("GIMP after a byte order mark") << QByteArray("\xef\xbb\xbfGIMP Palette\n") << PaletteFormat::Gimp;
    // The header is matched as a prefix, so more text on the same line still counts as GIMP.
    QTest::newRow("GIMP header with more after it") << QByteArray("GIMP Palette v2\n") << PaletteFormat::Gimp;
    QTest::newRow("KDE with CR LF") << QByteArray("KDE RGB Palette\r\n#\r\n") << PaletteFormat::Kde;
    // The four signature bytes alone are enough, and the lower-case row shows the match is case
    // sensitive. That row gives an explicit length so the embedded zero bytes stay in the array.
    QTest::newRow("ASE signature alone") << QByteArray("ASEF") << PaletteFormat::Ase;
    // CSS is recognised only by a custom property declaration ("--name:"), not by any style sheet,
    // and a var(--a) reference is not one.
    QTest::newRow("CSS on one line") << QByteArray(":root{--a:#fff}") << PaletteFormat::Css;
    QTest::newRow("CSS property at the start") << QByteArray("--a: #fff;") << PaletteFormat::Css;
    QTest::newRow("style sheet without custom properties")
        << QByteArray("body { color: #fff; }") << PaletteFormat::Unknown;
    QTest::newRow("a reference is no declaration") << QByteArray("a { color: var(--a); }") << PaletteFormat::Unknown;
    QTest::newRow("HTML comment") << QByteArray("<!-- note -->\n<p>x: y</p>") << PaletteFormat::Unknown;
    QTest::newRow("GIMP header on the second line") << QByteArray("\nGIMP Palette\n") << PaletteFormat::Unknown;
    QTest::newRow("signature in lower case") << QByteArray("asef\0\1\0\0", 8) << PaletteFormat::Unknown;
    QTest::newRow("empty") << QByteArray() << PaletteFormat::Unknown;
}

void tst_PaletteFile::detect()
{
    QFETCH(QByteArray, bytes);
    QFETCH(PaletteFormat, format);
    QCOMPARE(detectPaletteFormat(bytes), format);
}

void tst_PaletteFile::unknownFormatIsAnError_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text") << QByteArray("Sea Blue 1E90FF\n");
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n", 8);
    QTest::newRow("empty") << QByteArray();
}

void tst_PaletteFile::unknownFormatIsAnError()
{
    QFETCH(QByteArray, bytes);
    // Unrecognised bytes give format Unknown, an error naming every readable format, and no
    // colours.
    const PaletteRead read = readPalette(bytes);
    QCOMPARE(read.format, PaletteFormat::Unknown);
    QCOMPARE(read.error, QStringLiteral("not a palette this program reads (GIMP or KDE palette, Adobe Swatch "
                                        "Exchange, or CSS custom properties)"));
    QVERIFY(read.colors.isEmpty());
}

void tst_PaletteFile::sizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("refused");

    QTest::newRow("empty") << qint64(0) << false;
    // The limit is inclusive: exactly 16 MiB passes, and one byte more is refused.
    QTest::newRow("exactly 16 MiB") << qint64(16 * 1024 * 1024) << false;
    QTest::newRow("one byte more") << qint64(16 * 1024 * 1024 + 1) << true;
    // The qint64 cast comes before the multiplication, so 5 GiB is computed in 64 bits rather than
    // overflowing an int.
    QTest::newRow("beyond 4 GiB") << qint64(5) * 1024 * 1024 * 1024 << true;
}

void tst_PaletteFile::sizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, refused);
    // Pins the constant itself, so changing MaxPaletteFileSize fails here as well as in the rows.
    QCOMPARE(MaxPaletteFileSize, qint64(16 * 1024 * 1024));
    const QString error = paletteFileSizeError(size);
    // An empty string means the size is accepted; any text is the refusal.
    QCOMPARE(!error.isEmpty(), refused);
    if (refused)
        QCOMPARE(error, QStringLiteral("the file is larger than 16 MiB, more than any palette"));
}

void tst_PaletteFile::fileAtTheLimitIsRead()
{
    // A GIMP palette grown to the limit with a comment; one byte more and it is refused unread.
    QByteArray bytes = "GIMP Palette\n1 2 3 Sea\n#";
    // The prefix is 13 + 10 + 1 = 24 bytes, so MaxPaletteFileSize − 25 'x' bytes plus the final
    // newline make exactly MaxPaletteFileSize.
    bytes.append(MaxPaletteFileSize - bytes.size() - 1, 'x');
    bytes.append('\n');
    QCOMPARE(bytes.size(), MaxPaletteFileSize);
    const PaletteRead read = readPalette(bytes);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.colors, QList<NamedColor>({{QStringLiteral("Sea"), Rgb{1, 2, 3}}}));

    bytes.append('\n');
    const PaletteRead tooLarge = readPalette(bytes);
    // The refusal must be exactly the size message, so the size is checked before any parsing,
    // even though the extra byte is only a newline.
    QCOMPARE(tooLarge.error, paletteFileSizeError(bytes.size()));
    QVERIFY(!tooLarge.error.isEmpty());
    QVERIFY(tooLarge.colors.isEmpty());
}

void tst_PaletteFile::roundTrip_data()
{
    QTest::addColumn<PaletteFormat>("format");
    QTest::addColumn<bool>("keepsPaletteName");

    // Only GIMP and KDE carry a palette name; ASE and CSS read back with an empty one.
    QTest::newRow("GIMP") << PaletteFormat::Gimp << true;
    QTest::newRow("KDE") << PaletteFormat::Kde << true;
    QTest::newRow("ASE") << PaletteFormat::Ase << false;
    QTest::newRow("CSS") << PaletteFormat::Css << false;
}

void tst_PaletteFile::roundTrip()
{
    QFETCH(PaletteFormat, format);
    QFETCH(bool, keepsPaletteName);

    const QList<NamedColor> colors = everyChannelValue();
    const PaletteRead read = readPalette(writePalette(format, colors, QStringLiteral("Every value \u2713")));
    QCOMPARE(read.error, QString());
    QCOMPARE(read.format, format);
    QCOMPARE(read.paletteName, keepsPaletteName ? QStringLiteral("Every value \u2713") : QString());
    // Zero skipped entries means every written colour was accepted on reading.
    QCOMPARE(read.skipped, 0);

    // CSS gives names of its own; every other format keeps them.
    QList<NamedColor> expected = colors;
    // The reader must return each name as cssPropertyName turns it, so the expectation is built
    // with that function rather than written out by hand.
    if (format == PaletteFormat::Css) {
        for (NamedColor &entry : expected)
            entry.name = cssPropertyName(entry.name);
    }
    QCOMPARE(read.colors, expected);
}

void tst_PaletteFile::writtenBytes_data()
{
    QTest::addColumn<PaletteFormat>("format");
    QTest::addColumn<QString>("fixture");

    QTest::newRow("GIMP") << PaletteFormat::Gimp << QStringLiteral("harbour.gpl");
    QTest::newRow("KDE") << PaletteFormat::Kde << QStringLiteral("harbour.kde");
    QTest::newRow("ASE") << PaletteFormat::Ase << QStringLiteral("harbour.ase");
    QTest::newRow("CSS") << PaletteFormat::Css << QStringLiteral("harbour.css");
}

void tst_PaletteFile::writtenBytes()
{
    QFETCH(PaletteFormat, format);
    QFETCH(QString, fixture);
    // Output must equal the stored fixture byte for byte, so any change to spacing, line ends or
    // name handling also requires updating the fixture.
    QCOMPARE(writePalette(format, harbourPalette(), QStringLiteral("Harbour")), paletteFixture(fixture));
}

void tst_PaletteFile::writtenFilesReadBack_data()
{
    // Reuses the same rows, so both tests cover the same formats and fixture files.
    writtenBytes_data();
}

void tst_PaletteFile::writtenFilesReadBack()
{
    // The expected files hold the fixture palette: names as the format keeps them.
    QFETCH(PaletteFormat, format);
    QFETCH(QString, fixture);
    // The stored fixture is read rather than fresh writer output, so a reader fault cannot hide
    // behind a matching writer fault.
    const PaletteRead read = readPalette(paletteFixture(fixture));
    QCOMPARE(read.error, QString());
    QCOMPARE(read.format, format);
    QList<NamedColor> expected = harbourPalette();
    if (format == PaletteFormat::Css) {
        const QStringList names = {QStringLiteral("black"),
                                   QStringLiteral("white"),
                                   QStringLiteral("sea-blue"),
                                   QStringLiteral("sea-blue-2"),
                                   QStringLiteral("caf\u00e9-cr\u00e8me"),
                                   QStringLiteral("color-6"),
                                   QStringLiteral("\u03c9-co")};
        // Replaces names by index, so the list needs at least as many entries as harbourPalette
        // has colours.
        for (qsizetype i = 0; i < expected.size(); ++i)
            expected[i].name = names[i];
    }
    QCOMPARE(read.colors, expected);
}

QTEST_APPLESS_MAIN(tst_PaletteFile)
#include "tst_palettefile.moc"
