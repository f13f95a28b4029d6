/*
 * Exercises the file-level wrappers: writePaletteFile and readPaletteFile inside a temporary
 * directory, a size check that must come before reading, and failures to open or create a file. It
 * also checks the conversions between palette colours and the colour list's presets. All slots
 * share the one temporary directory held as a member, and rows that reuse a file name overwrite
 * it. Presets are decoded from records and encoded again, so an import followed by an export is
 * expected to give the same record.
 */
#include "core/palettefileio.h"

#include "core/paletteimport.h"
#include "support/palettefixtures.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QTest>

// Palette files on disk and the colour list as a palette.
class tst_PaletteFileIo : public QObject
{
    Q_OBJECT

private slots:
    void everyByteSurvivesEachFormat_data();
    void everyByteSurvivesEachFormat();
    void sizeIsCheckedBeforeReading_data();
    void sizeIsCheckedBeforeReading();
    void unreadableFile();
    void presetPalette_data();
    void presetPalette();
    void unnamedColorsNamedByTheirCode_data();
    void unnamedColorsNamedByTheirCode();

private:
    // Created with the test object and shared by every slot; files written by one slot stay until
    // the object is destroyed.
    QTemporaryDir dir;
};

void tst_PaletteFileIo::everyByteSurvivesEachFormat_data()
{
    QTest::addColumn<PaletteFormat>("format");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("GIMP") << PaletteFormat::Gimp << QStringLiteral("all.gpl");
    // The KDE file has no extension, so readPaletteFile must recognise KDE from the content alone.
    QTest::newRow("KDE") << PaletteFormat::Kde << QStringLiteral("all");
    QTest::newRow("ASE") << PaletteFormat::Ase << QStringLiteral("all.ase");
    QTest::newRow("CSS") << PaletteFormat::Css << QStringLiteral("all.css");
}

// Every value 0..255 in every channel, in colours no two alike.
void tst_PaletteFileIo::everyByteSurvivesEachFormat()
{
    QFETCH(PaletteFormat, format);
    QFETCH(QString, fileName);
    QList<NamedColor> colors;
    // 7 is odd, so i × 7 + 3 mod 256 also takes every value once; for example, i = 37 gives 262
    // mod 256 = 6.
    for (int i = 0; i < 256; ++i)
        colors.append({QStringLiteral("c%1").arg(i), Rgb{i, 255 - i, (i * 7 + 3) % 256}});
    const QString path = dir.filePath(fileName);

    // An empty string from writePaletteFile means the write succeeded.
    QCOMPARE(writePaletteFile(path, format, colors, QStringLiteral("All")), QString());
    const PaletteRead read = readPaletteFile(path);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.format, format);
    // CSS is compared with no renaming here, so names of the form c<number> must come back
    // unchanged from that format too.
    QCOMPARE(read.colors, colors);
}

void tst_PaletteFileIo::sizeIsCheckedBeforeReading_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("refusedForItsSize");

    QTest::newRow("16 MiB is read") << MaxPaletteFileSize << false;
    QTest::newRow("a byte more is refused") << MaxPaletteFileSize + 1 << true;
    QTest::newRow("a huge file is refused") << (qint64(1) << 40) << true;
}

// Sparse files: the sizes cost no disk, and a file of a terabyte read whole would end the test.
void tst_PaletteFileIo::sizeIsCheckedBeforeReading()
{
    QFETCH(qint64, size);
    QFETCH(bool, refusedForItsSize);
    const QString path = dir.filePath(QStringLiteral("sparse.gpl"));
    {
        // The inner block closes the QFile before reading, so the file already has its final size
        // on disk.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write("GIMP Palette\n") > 0);
        // resize pads the file with zero bytes after the header.
        QVERIFY(file.resize(size));
    }
    const PaletteRead read = readPaletteFile(path);
    QVERIFY(read.colors.isEmpty());
    // Every row expects an error: at 16 MiB the file is read and the zero bytes fail to parse, so
    // only the larger rows carry the size message.
    QVERIFY(!read.error.isEmpty());
    QCOMPARE(read.error == paletteFileSizeError(size), refusedForItsSize);
}

void tst_PaletteFileIo::unreadableFile()
{
    const PaletteRead missing = readPaletteFile(dir.filePath(QStringLiteral("missing.gpl")));
    QVERIFY(!missing.error.isEmpty());
    QVERIFY(missing.colors.isEmpty());

    // A directory path must fail like a missing file, not read as empty.
    const PaletteRead folder = readPaletteFile(dir.path());
    QVERIFY(!folder.error.isEmpty());
    QVERIFY(folder.colors.isEmpty());

    // Writing where no file can be made says why and leaves nothing.
    const QString inMissingFolder = dir.filePath(QStringLiteral("no/such/folder/x.gpl"));
    QVERIFY(!writePaletteFile(inMissingFolder, PaletteFormat::Gimp, harbourPalette(), {}).isEmpty());
    // A failed write must leave no partial file behind.
    QVERIFY(!QFile::exists(inMissingFolder));
}

void tst_PaletteFileIo::presetPalette_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<NamedColor>("color");

    // A record is a 20-character name field padded with spaces, followed by six hexadecimal
    // digits.
    QTest::newRow("name without its padding")
        << QByteArray("Sea Blue            1E90FF") << NamedColor{QStringLiteral("Sea Blue"), Rgb{30, 144, 255}};
    QTest::newRow("lower-case digits") << QByteArray("Navy                0000ff")
                                       << NamedColor{QStringLiteral("Navy"), Rgb{0, 0, 255}};
    // The bytes 0xE9 and 0x80 are read as Windows-1252.
    QTest::newRow("Windows-1252 name") << QByteArray("Caf\xe9 \x80              FFFFFF")
                                       << NamedColor{QStringLiteral("Caf\u00e9 \u20ac"), Rgb{255, 255, 255}};
    // A name that fills all 20 characters runs straight into the digits, with no separator.
    QTest::newRow("full 20 characters") << QByteArray("A very long colour n000000")
                                        << NamedColor{QStringLiteral("A very long colour n"), Rgb{0, 0, 0}};
}

void tst_PaletteFileIo::presetPalette()
{
    QFETCH(QByteArray, record);
    QFETCH(NamedColor, color);
    // The global scope qualifier is needed because this slot's own name hides the free
    // presetPalette function.
    const QList<NamedColor> colors = ::presetPalette({ColorPreset::decode(record)});
    QCOMPARE(colors, QList<NamedColor>{color});
    // And back: the record the import would store is the one exported.
    QCOMPARE(paletteColorPresets(colors).value(0).encode().toUpper(), record.toUpper());
}

void tst_PaletteFileIo::unnamedColorsNamedByTheirCode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("listed");

    QTest::newRow("named stays") << QStringLiteral("Sea") << QStringLiteral("Sea");
    // Rgb{1, 171, 15} is 01 AB 0F in hexadecimal.
    QTest::newRow("no name") << QString() << QStringLiteral("#01AB0F");
    QTest::newRow("spaces only") << QStringLiteral("   ") << QStringLiteral("#01AB0F");
    // Trimming only decides whether a name counts as empty; a name that has text keeps its spaces.
    QTest::newRow("spaces around a name stay") << QStringLiteral(" Sea ") << QStringLiteral(" Sea ");
}

void tst_PaletteFileIo::unnamedColorsNamedByTheirCode()
{
    QFETCH(QString, name);
    QFETCH(QString, listed);
    const QList<NamedColor> colors = nameUnnamedColors({{name, Rgb{1, 171, 15}}});
    QCOMPARE(colors, (QList<NamedColor>{{listed, Rgb{1, 171, 15}}}));
}

QTEST_APPLESS_MAIN(tst_PaletteFileIo)
#include "tst_palettefileio.moc"
