/*
 * Tests fonts.crs handling. parseFontsFile turns bytes into FontsFileContents, which records
 * whether the size index and flag were read and whether the face list ended cleanly.
 * encodeFontsFile writes a FontSelection back. selectionFromContents and previewFace turn contents
 * into what the program uses, filling in defaults. readFontsFile and writeFontsFile do the same on
 * disk, reporting a missing file, errors and size limits. Round trips through encode and parse
 * check that names come back unchanged. fontTag builds the HTML font tag for a selection.
 */
#include "core/fontsfile.h"
#include "core/fonttag.h"
#include "support/filesizelimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// fonts.crs, read item by item and written whole, and the font tag built from a selection.
class tst_FontsFile : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void writtenBytes();
    void namesSurviveAWriteAndARead_data();
    void namesSurviveAWriteAndARead();
    void thousandsOfNames();
    void selectionAndPreviewFace_data();
    void selectionAndPreviewFace();
    void readingAFile();
    void failedWriteKeepsTheOldFile();
    void fontTag_data();
    void fontTag();
};

// Declaring the metatype lets FontsFileContents be used as a QTest data column.
Q_DECLARE_METATYPE(FontsFileContents)

namespace {

// Builds an expected value in the field order hasSize, sizeIndex, hasFlag, useFont, faces,
// complete.
FontsFileContents contents(bool hasSize, int size, bool hasFlag, bool useFont, const QStringList &faces, bool complete)
{
    FontsFileContents c;
    c.hasSize = hasSize;
    c.sizeIndex = size;
    c.hasFlag = hasFlag;
    c.useFont = useFont;
    c.faces = faces;
    c.complete = complete;
    return c;
}

} // namespace

void tst_FontsFile::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FontsFileContents>("expected");

    // A rejected first line gives this: no size, no flag, no faces and not complete. useFont is
    // left at true.
    const FontsFileContents nothing = contents(false, 0, false, true, {}, false);
    QTest::newRow("size, flag and two faces") << QByteArray("3,#TRUE#\r\n\"Arial\"\r\n\"Verdana\"\r\n")
                                              << contents(true, 3, true, true, {"Arial", "Verdana"}, true);
    // #FALSE# turns useFont off while still counting as a flag that was read.
    QTest::newRow("default font, no face") << QByteArray("0,#FALSE#\r\n") << contents(true, 0, true, false, {}, true);
    // The flag is matched without regard to case. A final line without a line end still counts as
    // a complete file.
    QTest::newRow("flag in any case, LF line ends, no last line end")
        << QByteArray("7,#false#\n\"Arial\"") << contents(true, 7, true, false, {"Arial"}, true);
    QTest::newRow("a quoted name holds commas")
        << QByteArray("1,#TRUE#\r\n\"Foo, Bar\"\r\n") << contents(true, 1, true, true, {"Foo, Bar"}, true);
    // Quoted names separated by commas share a line, and an unquoted "C" is also a face.
    QTest::newRow("several faces on one line, blank lines skipped")
        << QByteArray("2,#TRUE#\r\n\"A\",\"B\"\r\n\r\nC\r\n") << contents(true, 2, true, true, {"A", "B", "C"}, true);
    // With no flag, hasFlag is false and useFont keeps its default of true.
    QTest::newRow("size index alone keeps the default flag")
        << QByteArray("0\r\n\"Arial\"\r\n") << contents(true, 0, false, true, {"Arial"}, true);
    QTest::newRow("repair of an older version: the size index alone")
        << QByteArray("0\r\n") << contents(true, 0, false, true, {}, true);
    // Sizes outside 0 to 7 reject the whole file, faces included.
    QTest::newRow("size index above 7") << QByteArray("8,#TRUE#\r\n\"Arial\"\r\n") << nothing;
    QTest::newRow("size index below 0") << QByteArray("-1,#TRUE#\r\n\"Arial\"\r\n") << nothing;
    QTest::newRow("size index not a number") << QByteArray("Normal,#TRUE#\r\n") << nothing;
    QTest::newRow("flag neither true nor false") << QByteArray("3,#MAYBE#\r\n\"Arial\"\r\n") << nothing;
    QTest::newRow("a name where the flag belongs") << QByteArray("3,\"Arial\"\r\n") << nothing;
    QTest::newRow("empty file") << QByteArray() << nothing;
    // Reading stops at the unclosed quote, so "Tahoma" after it is lost and complete is false.
    QTest::newRow("unterminated quote keeps the faces before it")
        << QByteArray("4,#TRUE#\r\n\"Arial\"\r\n\"Verd\r\n\"Tahoma\"\r\n")
        << contents(true, 4, true, true, {"Arial"}, false);
    QTest::newRow("unterminated quote at the end")
        << QByteArray("4,#TRUE#\r\n\"Arial") << contents(true, 4, true, true, {}, false);
    // Byte 0xE9 is decoded as Windows-1252, giving "é".
    QTest::newRow("Windows-1252 name") << QByteArray("0,#TRUE#\r\n\"Caf\xe9 Sans\"\r\n")
                                       << contents(true, 0, true, true, {QStringLiteral("Café Sans")}, true);
    // Inside quotes, two quote characters stand for one.
    QTest::newRow("doubled quote inside a name")
        << QByteArray("0,#TRUE#\r\n\"My \"\"Best\"\" Font\"\r\n")
        << contents(true, 0, true, true, {QStringLiteral("My \"Best\" Font")}, true);
}

void tst_FontsFile::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(FontsFileContents, expected);

    const FontsFileContents read = parseFontsFile(bytes);
    QCOMPARE(read.hasSize, expected.hasSize);
    QCOMPARE(read.sizeIndex, expected.sizeIndex);
    QCOMPARE(read.hasFlag, expected.hasFlag);
    QCOMPARE(read.useFont, expected.useFont);
    QCOMPARE(read.faces, expected.faces);
    QCOMPARE(read.complete, expected.complete);
}

void tst_FontsFile::writtenBytes()
{
    // Each face is quoted on its own CRLF line, after a first line with the index and an
    // upper-case flag.
    QCOMPARE(encodeFontsFile({3, true, {"Arial", "Verdana"}}), QByteArray("3,#TRUE#\r\n\"Arial\"\r\n\"Verdana\"\r\n"));
    QCOMPARE(encodeFontsFile({0, false, {}}), QByteArray("0,#FALSE#\r\n"));
    // "é" is written as the single Windows-1252 byte 0xE9, not as UTF-8.
    QCOMPARE(encodeFontsFile({0, true, {QStringLiteral("Café")}}), QByteArray("0,#TRUE#\r\n\"Caf\xe9\"\r\n"));
}

void tst_FontsFile::namesSurviveAWriteAndARead_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("comma") << QStringLiteral("Foo, Bar");
    // A quote inside the name must be doubled when written, so that it reads back as one.
    QTest::newRow("double quote") << QStringLiteral("Say \"Hi\"");
    // Spaces inside the quotes are kept, not trimmed.
    QTest::newRow("leading and trailing spaces") << QStringLiteral(" Spaced ");
    // "Œ" lies outside Latin-1 but inside Windows-1252, so a Latin-1 encoder would lose it.
    QTest::newRow("Windows-1252 letters") << QStringLiteral("Œuvre Ünicode");
}

void tst_FontsFile::namesSurviveAWriteAndARead()
{
    QFETCH(QString, name);
    // The name sits between two others, so a misread quote or comma would also damage its
    // neighbours.
    const FontSelection selection{5, false, {QStringLiteral("Arial"), name, QStringLiteral("Verdana")}};
    const FontsFileContents read = parseFontsFile(encodeFontsFile(selection));
    QVERIFY(read.complete);
    QCOMPARE(read.sizeIndex, 5);
    QCOMPARE(read.useFont, false);
    QCOMPARE(read.faces, selection.faces);
}

void tst_FontsFile::thousandsOfNames()
{
    FontSelection selection{2, true, {}};
    for (int i = 0; i < 50000; ++i)
        selection.faces << QStringLiteral("Font number %1").arg(i);
    const QByteArray bytes = encodeFontsFile(selection);

    const FontsFileContents read = parseFontsFile(bytes);
    QCOMPARE(read.faces.size(), 50000);
    // Checking the last name as well as the count catches names that are merged or split.
    QCOMPARE(read.faces.last(), QStringLiteral("Font number 49999"));
}

void tst_FontsFile::selectionAndPreviewFace_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("useFont");
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<QString>("previewFace");

    QTest::newRow("everything said") << QByteArray("3,#TRUE#\r\n\"Arial\"\r\n\"Verdana\"\r\n") << 3 << true
                                     << QStringList{"Arial", "Verdana"} << "Arial";
    // With no face, the selection gets "Times New Roman". With useFont false, the preview uses "MS
    // Sans Serif" instead of a face.
    QTest::newRow("default preview font, no face")
        << QByteArray("0,#FALSE#\r\n") << 0 << false << QStringList{"Times New Roman"} << "MS Sans Serif";
    // A missing flag reads as useFont true, so the preview takes the first face.
    QTest::newRow("no flag: the preview takes the first face")
        << QByteArray("5\r\n\"Arial\"\r\n") << 5 << true << QStringList{"Arial"} << "Arial";
    // A size index of 9 rejects the file, so the selection is the default: index 0, useFont on,
    // "Times New Roman".
    QTest::newRow("damaged first line: nothing of the file")
        << QByteArray("9,#FALSE#\r\n\"Arial\"\r\n") << 0 << true << QStringList{"Times New Roman"} << "Times New Roman";
    QTest::newRow("empty file") << QByteArray() << 0 << true << QStringList{"Times New Roman"} << "Times New Roman";
}

void tst_FontsFile::selectionAndPreviewFace()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);
    QFETCH(bool, useFont);
    QFETCH(QStringList, faces);
    QFETCH(QString, previewFace);

    const FontSelection selection = selectionFromContents(parseFontsFile(bytes));
    QCOMPARE(selection, (FontSelection{size, useFont, faces}));
    QCOMPARE(::previewFace(selection), previewFace);
}

void tst_FontsFile::readingAFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.crs"));

    // A missing file is reported with missing set and no error, so the caller can tell it apart
    // from a damaged one.
    FontsFileRead read = readFontsFile(path);
    QVERIFY(read.missing);
    QVERIFY(read.error.isEmpty());

    // An empty string from writeFontsFile means the save succeeded.
    QCOMPARE(writeFontsFile(path, {6, false, {"Tahoma"}}), QString());
    read = readFontsFile(path);
    QVERIFY(!read.missing);
    QVERIFY(read.error.isEmpty());
    QCOMPARE(read.contents.sizeIndex, 6);
    QCOMPARE(read.contents.faces, QStringList{"Tahoma"});

    // A directory of that name, or a file far larger than any selection, is not read.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Fonts.crs")));
    read = readFontsFile(dir.filePath(QStringLiteral("Fonts.crs")));
    QVERIFY(!read.missing);
    QVERIFY(!read.error.isEmpty());
    QVERIFY(!read.contents.hasSize);
    QFile huge(dir.filePath(QStringLiteral("huge.crs")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // resize extends the file to one byte past MaxFontsFileSize without writing contents. The read
    // has to be refused by size.
    QVERIFY(huge.resize(MaxFontsFileSize + 1));
    huge.close();
    read = readFontsFile(huge.fileName());
    QVERIFY(read.error.contains(QStringLiteral("too large")));
}

void tst_FontsFile::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.crs"));
    const QByteArray old = "1,#TRUE#\r\n\"Arial\"\r\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    FontSelection many{2, false, {}};
    for (int i = 0; i < 100; ++i)
        many.faces << QStringLiteral("Face %1").arg(i);

    QString error;
    {
        // While limit is active, writes longer than 64 bytes fail. Its scope ends before the file
        // is checked.
        FileSizeLimit limit(64);
        QVERIFY(limit.isActive());
        error = writeFontsFile(path, many);
    }
    QVERIFY2(error.contains(QStringLiteral("could not be saved")), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old bytes must be intact, so a failed save leaves the existing file as it was.
    QCOMPARE(file.readAll(), old);
}

void tst_FontsFile::fontTag_data()
{
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("tag");

    QTest::newRow("two faces, size 3")
        << QStringList{"Arial", "Verdana"} << 3
        << QStringLiteral("<Font Face=\"Arial,Verdana\" Size=\"3\" Color=\"#000000\">Place Your Text Here</font>");
    // Size index 0 gives no Size attribute at all.
    QTest::newRow("Normal has no Size") << QStringList{"Arial"} << 0
                                        << QStringLiteral(
                                               "<Font Face=\"Arial\" Color=\"#000000\">Place Your Text Here</font>");
    // With no faces, the Face attribute is still written, empty.
    QTest::newRow("no face") << QStringList{} << 7
                             << QStringLiteral(
                                    "<Font Face=\"\" Size=\"7\" Color=\"#000000\">Place Your Text Here</font>");
}

void tst_FontsFile::fontTag()
{
    QFETCH(QStringList, faces);
    QFETCH(int, size);
    QFETCH(QString, tag);
    // The size index goes through fontSizeText, then fontSizeAttribute, before fontTag places it
    // in the tag.
    QCOMPARE(::fontTag(faces, fontSizeAttribute(fontSizeText(size)), QStringLiteral("#000000")), tag);
    // "normal" in lower case also gives no attribute.
    QCOMPARE(fontSizeAttribute(QStringLiteral("normal")), QString());
}

QTEST_GUILESS_MAIN(tst_FontsFile)
#include "tst_fontsfile.moc"
