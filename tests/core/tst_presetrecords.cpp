/*
 * Checks the fixed-length preset records and the file code that stores them. A colour record is a
 * 20-byte name followed by a 6-character colour, 26 bytes in all. A scheme record is a 40-byte
 * name followed by five 6-character colours, 70 bytes in all. The helpers in the anonymous
 * namespace build whole records through the presets' own encode, and the RecordFile tests write
 * such bytes, often cut short, with writeFile before calling read, append or replace. Every test
 * works on colors.crs in a fresh temporary directory made by init and removed by cleanup, so no
 * file passes from one row to the next.
 */
#include "core/presetrecords.h"
#include "core/recordfile.h"

#include "core/codepage.h"
#include "support/filesizelimit.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <memory>

namespace {

// Builds one 26-byte colour record the same way the program does, so test files hold exactly what
// encode writes rather than hand-typed padding.
QByteArray colorRecord(const char *name, const char *hex)
{
    ColorPreset preset;
    preset.setName(QString::fromLatin1(name));
    preset.setColor(QString::fromLatin1(hex));
    return preset.encode();
}

// Whole records of the colour file: "Name<padding>RRGGBB".
QByteArray colorRecords(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += colorRecord(QByteArray("Colour ").append(char('A' + i)).constData(), "123456");
    return bytes;
}

QByteArray schemeRecord(const QString &name)
{
    SchemePreset scheme;
    scheme.setName(name);
    // All five colours share one value, so scheme records differ only by name; each encodes to 70
    // bytes.
    scheme.bg = scheme.text = scheme.link = scheme.vlink = scheme.alink = "ABCDEF";
    return scheme.encode();
}

// Whole records of the scheme file: "Scheme A<padding>" and five colours.
QByteArray schemeRecords(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += schemeRecord(QStringLiteral("Scheme ") + QChar(u'A' + i));
    return bytes;
}

} // namespace

// The records of colors.crs and schemes.crs, their menu captions, and the files of fixed-length
// records behind them.
class tst_PresetRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void colorNameField_data();
    void colorNameField();
    void colorFieldIsSixCharacters_data();
    void colorFieldIsSixCharacters();
    void schemeLayout();
    void decodeKeepsEveryByte();
    void shortRecordReadsAsSpaces();
    void menuCaption_data();
    void menuCaption();

    void missingFileIsCreatedEmpty();
    void readGivesWholeRecordsOnly_data();
    void readGivesWholeRecordsOnly();
    void fileThatCannotBeRead_data();
    void fileThatCannotBeRead();
    void appendAtTheRoundedRecordNumber_data();
    void appendAtTheRoundedRecordNumber();
    void replaceWritesTheRecordsInOrder();
    void noWriteMakesAFileTooLargeToRead_data();
    void noWriteMakesAFileTooLargeToRead();
    void failedWriteLeavesTheOldFileWhole_data();
    void failedWriteLeavesTheOldFileWhole();
    void shippedLists_data();
    void shippedLists();

private:
    // Held by pointer so init can make a new directory for each row; resetting it in cleanup lets
    // QTemporaryDir remove the directory and everything in it.
    std::unique_ptr<QTemporaryDir> dir;
    // Every file test uses this one name; fileThatCannotBeRead puts a directory of this name in
    // its place.
    QString path() const { return dir->filePath(QStringLiteral("colors.crs")); }
};

void tst_PresetRecords::init()
{
    dir = std::make_unique<QTemporaryDir>();
    // A directory that could not be made fails the row here, before any file test touches path().
    QVERIFY(dir->isValid());
}

void tst_PresetRecords::cleanup()
{
    dir.reset();
}

void tst_PresetRecords::colorNameField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("shown");

    // Each row gives the typed name, the 20 bytes expected in the record's name field, and the
    // name decode gives back.
    QTest::newRow("short name is padded")
        << QStringLiteral("Sky") << QByteArray("Sky                 ") << QStringLiteral("Sky");
    QTest::newRow("25 characters are cut to 20")
        << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY") << QByteArray("ABCDEFGHIJKLMNOPQRST")
        << QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    QTest::newRow("trailing spaces are not shown")
        << QStringLiteral("Sky   ") << QByteArray("Sky                 ") << QStringLiteral("Sky");
    QTest::newRow("leading spaces stay") << QStringLiteral("  Sky") << QByteArray("  Sky               ")
                                         << QStringLiteral("  Sky");
    // In Windows-1252 é is the byte E9 and the euro sign the byte 80; "Café €" is six characters,
    // so 14 spaces fill the field to 20.
    QTest::newRow("Windows-1252 letters")
        << QStringLiteral("Caf\u00e9 \u20ac") << QByteArray("Caf\xe9 \x80").append(14, ' ')
        << QStringLiteral("Caf\u00e9 \u20ac");
    // One "?" per character, so the colour field never moves.
    QTest::newRow("characters outside Windows-1252")
        << QStringLiteral("\u03a9mega \U0001F600") << QByteArray("?mega ?             ") << QStringLiteral("?mega ?");
    // Each é is one byte in Windows-1252, so the cut at 20 bytes keeps 20 whole characters and
    // drops only the 21st.
    QTest::newRow("cut after the 20th of 21 non-ASCII")
        << QString(21, QChar(0x00e9)) << QByteArray(20, '\xe9') << QString(20, QChar(0x00e9));
    // A field of blanks decodes to an empty name, not to spaces.
    QTest::newRow("spaces only show as nothing") << QStringLiteral("    ") << QByteArray(20, ' ') << QString();
}

void tst_PresetRecords::colorNameField()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, field);
    QFETCH(QString, shown);

    ColorPreset preset;
    preset.setName(typed);
    preset.setColor(QStringLiteral("00FF80"));
    const QByteArray record = preset.encode();
    // Whatever the typed length, the record is exactly Size bytes: the name in bytes 0 to 19 and
    // the colour in bytes 20 to 25.
    QCOMPARE(record.size(), ColorPreset::Size);
    QCOMPARE(record.first(20), field);
    QCOMPARE(record.sliced(20), QByteArray("00FF80"));
    // Decoding drops trailing spaces but keeps leading ones, as the rows show.
    QCOMPARE(ColorPreset::decode(record).name(), shown);
}

void tst_PresetRecords::colorFieldIsSixCharacters_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QByteArray>("field");

    QTest::newRow("six digits") << QStringLiteral("A0B1C2") << QByteArray("A0B1C2");
    // Short colours get trailing spaces and long ones lose their tail, so the colour field stays
    // six bytes and the record length never changes.
    QTest::newRow("short is padded") << QStringLiteral("FF") << QByteArray("FF    ");
    QTest::newRow("long is cut") << QStringLiteral("1234567") << QByteArray("123456");
}

void tst_PresetRecords::colorFieldIsSixCharacters()
{
    QFETCH(QString, hex);
    QFETCH(QByteArray, field);
    ColorPreset preset;
    preset.setColor(hex);
    // colorBytes holds the raw 6-byte field; color() gives the same bytes back as Latin-1 text,
    // padding included.
    QCOMPARE(preset.colorBytes, field);
    QCOMPARE(preset.color(), QString::fromLatin1(field));
}

void tst_PresetRecords::schemeLayout()
{
    SchemePreset scheme;
    // 45 characters are cut to the 40-byte name field, so the colours start at byte 40.
    scheme.setName(QString(45, u'n'));
    scheme.bg = "BBBBBB";
    scheme.text = "TTTTTT";
    scheme.link = "LLLLLL";
    scheme.vlink = "VVVVVV";
    scheme.alink = "AAAAAA";
    const QByteArray record = scheme.encode();
    // The colours follow the name with no separators, in the order bg, text, link, vlink, alink:
    // 40 + 5 × 6 = 70 bytes.
    QCOMPARE(record, QByteArray(40, 'n') + "BBBBBBTTTTTTLLLLLLVVVVVVAAAAAA");

    const SchemePreset read = SchemePreset::decode(record);
    QCOMPARE(read.name(), QString(40, u'n'));
    QCOMPARE(read.bg, QByteArray("BBBBBB"));
    QCOMPARE(read.alink, QByteArray("AAAAAA"));
}

void tst_PresetRecords::decodeKeepsEveryByte()
{
    // Whatever a file holds comes back unchanged when its entry is written again.
    QByteArray record;
    // Because 37 is odd, the 70 values are all different bytes. They start with a NUL and include
    // bytes above 127.
    for (int i = 0; i < SchemePreset::Size; ++i)
        record.append(char(i * 37 % 256));
    QCOMPARE(SchemePreset::decode(record).encode(), record);
    // The first 26 of the same bytes are read as a colour record, so both decoders are checked
    // against arbitrary content.
    QCOMPARE(ColorPreset::decode(record.first(26)).encode(), record.first(26));
}

void tst_PresetRecords::shortRecordReadsAsSpaces()
{
    // The input is 22 bytes, four short of a colour record; the missing colour bytes come back as
    // spaces instead of failing.
    const ColorPreset preset = ColorPreset::decode("Sky                 FF");
    QCOMPARE(preset.encode(), QByteArray("Sky                 FF    "));
}

void tst_PresetRecords::menuCaption_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    // The caption is the place as two digits, " - ", then the name.
    QTest::newRow("first") << 1 << QStringLiteral("Sky") << QStringLiteral("01 - Sky");
    QTest::newRow("ninth") << 9 << QStringLiteral("Sea") << QStringLiteral("09 - Sea");
    // Only the last two digits of the place are kept, so 100 shows as 00 and 101 as 01.
    QTest::newRow("hundredth wraps to 00") << 100 << QStringLiteral("x") << QStringLiteral("00 - x");
    QTest::newRow("hundred-and-first") << 101 << QStringLiteral("x") << QStringLiteral("01 - x");
    // An & in the name is doubled, so the menu shows it instead of taking it as an access key.
    QTest::newRow("ampersand is shown, not an access key")
        << 2 << QStringLiteral("Black & White") << QStringLiteral("02 - Black && White");
}

void tst_PresetRecords::menuCaption()
{
    QFETCH(int, place);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QCOMPARE(presetMenuCaption(place, name), caption);
}

void tst_PresetRecords::missingFileIsCreatedEmpty()
{
    // A file that does not exist is not an error: read creates it with no bytes and returns no
    // records.
    const RecordFile::ReadResult read = RecordFile::read(path(), ColorPreset::Size);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QVERIFY(read.records.isEmpty());
    QVERIFY(QFileInfo(path()).isFile());
    QCOMPARE(QFileInfo(path()).size(), 0);
}

void tst_PresetRecords::readGivesWholeRecordsOnly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");

    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("three records") << colorRecords(3) << 3;
    // 25 bytes is one short of a record, so nothing is returned.
    QTest::newRow("less than one record") << colorRecords(1).first(25) << 0;
    // 98 bytes is three records and 20 bytes of a fourth; the fragment is dropped however much of
    // a record it holds.
    QTest::newRow("more than half of a fourth") << colorRecords(4).first(98) << 3;
    // 88 bytes is three records and 10 bytes of a fourth.
    QTest::newRow("less than half of a fourth") << colorRecords(4).first(88) << 3;
}

void tst_PresetRecords::readGivesWholeRecordsOnly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    writeFile(path(), bytes);

    // Stamp::Yes asks read to return the file's stamp along with the records.
    const RecordFile::ReadResult read = RecordFile::read(path(), ColorPreset::Size, RecordFile::Stamp::Yes);
    QVERIFY(read.error.isEmpty());
    QCOMPARE(read.records.size(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(read.records[i], bytes.sliced(26 * i, 26));
    QCOMPARE(readFile(path()), bytes); // reading changes nothing
    // The stamp of what was read is the file's as it is, until the file changes.
    QVERIFY(!fileChangedSince(path(), read.stamp));
    // One byte more is enough for fileChangedSince to see a change.
    writeFile(path(), bytes + ' ');
    QVERIFY(fileChangedSince(path(), read.stamp));
}

void tst_PresetRecords::fileThatCannotBeRead_data()
{
    QTest::addColumn<QString>("name");
    // The test makes a directory named colors.crs in every row, so this row reads a directory.
    QTest::newRow("a directory in its place") << QStringLiteral("colors.crs");
    // The parent directory gone does not exist, so read cannot create the file as it does for a
    // missing one.
    QTest::newRow("missing and its directory too") << QStringLiteral("gone/colors.crs");
    // Opening it would block for ever.
    QTest::newRow("a named pipe in its place") << QStringLiteral("pipe.crs");
    // Menus of a million records took minutes to build; such a file is left alone, not cut short.
    QTest::newRow("larger than 1 MiB") << QStringLiteral("large.crs");
}

void tst_PresetRecords::fileThatCannotBeRead()
{
    QFETCH(QString, name);
    // Made in every row; only the first row reads it, and the others name another file beside it.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("colors.crs")));
    const QString file = dir->filePath(name);
    if (name == u"pipe.crs")
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    // MaxBytes / 26 + 1 whole records always come to more than MaxBytes bytes, over the limit by
    // less than one record.
    const QByteArray large = colorRecord("Sea green", "2E8B57").repeated(RecordFile::MaxBytes / ColorPreset::Size + 1);
    if (name == u"large.crs") {
        QFile big(file);
        QVERIFY(big.open(QIODevice::WriteOnly) && big.write(large) == large.size());
    }

    const RecordFile::ReadResult read = RecordFile::read(file, ColorPreset::Size);
    QVERIFY(!read.error.isEmpty());
    // Each failure's message must include the full path of the file.
    QVERIFY2(read.error.contains(file), qPrintable(read.error));
    QVERIFY(read.records.isEmpty());
    // append on the same path fails as well and returns a message instead of writing.
    QVERIFY(!RecordFile::append(file, colorRecord("Sky", "87CEEB")).isEmpty());
    if (name == u"large.crs") {
        // For the large file the message gives the limit in bytes, and the file keeps all its
        // bytes rather than being cut to the limit.
        QVERIFY2(read.error.contains(QStringLiteral("1048576")), qPrintable(read.error));
        QFile big(file);
        QVERIFY(big.open(QIODevice::ReadOnly));
        QCOMPARE(big.readAll(), large);
    }
}

void tst_PresetRecords::appendAtTheRoundedRecordNumber_data()
{
    // The columns are the record length, the bytes already in the file, and the byte offset where
    // the appended record must land.
    QTest::addColumn<qsizetype>("recordLength");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<qsizetype>("offset");

    const qsizetype color = ColorPreset::Size;
    const qsizetype scheme = SchemePreset::Size;
    // An absent file gets the record at offset 0.
    QTest::newRow("colours: missing file") << color << QByteArray() << qsizetype(0);
    QTest::newRow("colours: after three whole records") << color << colorRecords(3) << qsizetype(78);
    // The record number is the length divided by the record length, plus 1, rounded: a short
    // fragment is written over, a longer one stays as a record whose tail is filled with spaces.
    QTest::newRow("colours: length 88 writes record 4 at 78") << color << colorRecords(4).first(88) << qsizetype(78);
    // For 88 bytes, 88 / 26 + 1 = 4.38 rounds to record 4 at offset 78, so the 10 fragment bytes
    // are written over. For 98 bytes, 98 / 26 + 1 = 4.77 rounds to record 5 at 104, so the 20-byte
    // fragment stays and is followed by six spaces.
    QTest::newRow("colours: length 98 writes record 5 at 104") << color << colorRecords(4).first(98) << qsizetype(104);
    // 25 / 26 + 1 = 1.96 rounds to record 2 at offset 26, so the 25 bytes become record 1 with one
    // space added.
    QTest::newRow("colours: length 25 keeps its fragment as record 1")
        << color << colorRecords(1).first(25) << qsizetype(26);
    // 65 / 26 + 1 = 3.5 is a tie and goes to the even record 4 at offset 78, past the end of the
    // file, so bytes 65 to 77 become spaces.
    QTest::newRow("colours: length 65, a half, rounds to the even record 4")
        << color << colorRecords(3).first(65) << qsizetype(78);
    // 91 / 26 + 1 = 4.5 also ties to record 4; here the new record writes over the 13 bytes from
    // offset 78.
    QTest::newRow("colours: length 91, a half, rounds to the even record 4")
        << color << colorRecords(4).first(91) << qsizetype(78);
    QTest::newRow("schemes: after two whole records") << scheme << schemeRecords(2) << qsizetype(140);
    // 150 / 70 + 1 = 3.14 gives record 3 at offset 140, over a 10-byte fragment.
    QTest::newRow("schemes: length 150 writes record 3 at 140")
        << scheme << schemeRecords(3).first(150) << qsizetype(140);
    // 190 / 70 + 1 = 3.71 gives record 4 at offset 210, keeping the 50-byte fragment and adding 20
    // spaces.
    QTest::newRow("schemes: length 190 writes record 4 at 210")
        << scheme << schemeRecords(3).first(190) << qsizetype(210);
    // 175 / 70 + 1 = 3.5 ties and goes to the even record 4 at offset 210.
    QTest::newRow("schemes: length 175, a half, rounds to the even record 4")
        << scheme << schemeRecords(3).first(175) << qsizetype(210);
}

void tst_PresetRecords::appendAtTheRoundedRecordNumber()
{
    QFETCH(qsizetype, recordLength);
    QFETCH(QByteArray, before);
    QFETCH(qsizetype, offset);
    if (!before.isEmpty())
        writeFile(path(), before);

    // The record length picks which kind of record is appended, so one table covers both files.
    const QByteArray added =
        recordLength == ColorPreset::Size ? colorRecord("Sky", "87CEEB") : schemeRecord(QStringLiteral("Dusk"));
    const QString error = RecordFile::append(path(), added);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The old bytes before the new record stay as they were; a gap up to it is spaces, so a kept
    // fragment reads as a record with its name and a blank tail, never with NUL bytes.
    QByteArray expected = before.first(qMin(offset, before.size()));
    // The gap is the offset minus the bytes kept; it is zero when the new record writes over a
    // fragment.
    expected += QByteArray(offset - expected.size(), ' ') + added;
    QCOMPARE(readFile(path()), expected);

    const RecordFile::ReadResult read = RecordFile::read(path(), recordLength);
    // offset / recordLength whole records lie before the new one, so the file now reads as that
    // many plus one, with the new record last.
    QCOMPARE(read.records.size(), offset / recordLength + 1);
    QCOMPARE(read.records.last(), added);
}

void tst_PresetRecords::replaceWritesTheRecordsInOrder()
{
    // Five records plus a 7-byte fragment; replace must leave neither behind.
    writeFile(path(), colorRecords(5) + "partial");
    const QList<QByteArray> records = {colorRecord("B", "000001"), colorRecord("A", "000002")};
    QVERIFY(RecordFile::replace(path(), records).isEmpty());
    // The records are written in the order given, B before A, not sorted.
    QCOMPARE(readFile(path()), records[0] + records[1]);

    // An empty list leaves no bytes in the file.
    QVERIFY(RecordFile::replace(path(), {}).isEmpty());
    QCOMPARE(QFileInfo(path()).size(), 0);
}

void tst_PresetRecords::noWriteMakesAFileTooLargeToRead_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("fit");

    // 40329 is 1048576 / 26 rounded down, and 14979 is 1048576 / 70 rounded down.
    QTest::newRow("colours") << colorRecord("Sky", "87CEEB") << 40329;
    QTest::newRow("schemes") << schemeRecord(QStringLiteral("Dusk")) << 14979;
}

// A file one record over the limit could no longer be read: the whole list would be lost.
void tst_PresetRecords::noWriteMakesAFileTooLargeToRead()
{
    QFETCH(QByteArray, record);
    QFETCH(int, fit);
    // capacity gives how many whole records of this length the file may hold.
    QCOMPARE(RecordFile::capacity(record.size()), fit);

    const QByteArray full = record.repeated(fit);
    // The file starts one record short of capacity, so the append that follows fills it exactly.
    writeFile(path(), full.first(full.size() - record.size()));
    QVERIFY(RecordFile::append(path(), record).isEmpty());
    QCOMPARE(readFile(path()), full);

    // One more append would pass the limit; it is refused with a message naming the capacity, and
    // the file keeps its bytes.
    const QString appendError = RecordFile::append(path(), record);
    QVERIFY2(appendError.contains(QString::number(fit)), qPrintable(appendError));
    QCOMPARE(readFile(path()), full);

    // replace is held to the same count: fit + 1 records are refused and the full file stays as it
    // was.
    const QString replaceError = RecordFile::replace(path(), QList<QByteArray>(fit + 1, record));
    QVERIFY2(replaceError.contains(QString::number(fit)), qPrintable(replaceError));
    QCOMPARE(readFile(path()), full);
    // The full file still reads back as exactly fit records.
    QCOMPARE(RecordFile::read(path(), record.size()).records.size(), fit);
}

void tst_PresetRecords::failedWriteLeavesTheOldFileWhole_data()
{
    QTest::addColumn<bool>("append");
    QTest::newRow("append") << true;
    QTest::newRow("replace") << false;
}

void tst_PresetRecords::failedWriteLeavesTheOldFileWhole()
{
    QFETCH(bool, append);
    // Three records make 78 bytes; the append below would make 104 bytes and the replace 104 too,
    // both past 90.
    const QByteArray old = colorRecords(3);
    writeFile(path(), old);

    // The disk fills up in the middle of the new contents.
    QString error;
    {
        // If the limit were not active the write could succeed, so the row checks it first.
        FileSizeLimit limit(90);
        QVERIFY(limit.isActive());
        error = append ? RecordFile::append(path(), colorRecord("Sky", "87CEEB"))
                       : RecordFile::replace(path(), {colorRecord("A", "000001"), colorRecord("B", "000002"),
                                                      colorRecord("C", "000003"), colorRecord("D", "000004")});
    }
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(path()), qPrintable(error));
    // Either operation leaves the old 78 bytes as they were.
    QCOMPARE(readFile(path()), old);
    // No other file is left in the directory, so nothing half-written remains beside the list.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("colors.crs")});
}

void tst_PresetRecords::shippedLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<qsizetype>("colors");

    // colors.crs holds one colour per record and schemes.crs five.
    QTest::newRow("colours") << QStringLiteral("colors.crs") << ColorPreset::Size << qsizetype(1);
    QTest::newRow("schemes") << QStringLiteral("schemes.crs") << SchemePreset::Size << qsizetype(5);
}

// The lists the program comes with: whole records, each with a name and colours of six
// hexadecimal digits.
void tst_PresetRecords::shippedLists()
{
    QFETCH(QString, name);
    QFETCH(qsizetype, length);
    QFETCH(qsizetype, colors);
    // The macro must be a string literal, since it is joined to "/" at compile time.
    const QString file = QStringLiteral(CHROMASET_DATA_DIR "/") + name;
    const QByteArray bytes = readFile(file);
    // The shipped files hold whole records only, at least five of them.
    QCOMPARE(bytes.size() % length, 0);
    QVERIFY(bytes.size() / length >= 5);

    const QRegularExpression hex(QStringLiteral("^[0-9A-F]{6}$"));
    for (qsizetype offset = 0; offset < bytes.size(); offset += length) {
        const QByteArray record = bytes.sliced(offset, length);
        // The name takes what the colours leave: 26 − 6 = 20 bytes, or 70 − 30 = 40 bytes.
        const qsizetype nameWidth = length - 6 * colors;
        // Each name, decoded by CodePage::fieldText and trimmed, must not be blank; a failing
        // record is printed raw.
        QVERIFY2(!CodePage::fieldText(record.first(nameWidth)).trimmed().isEmpty(), record.constData());
        for (qsizetype i = 0; i < colors; ++i)
            QVERIFY2(hex.match(QString::fromLatin1(record.sliced(nameWidth + 6 * i, 6))).hasMatch(),
                     record.constData());
    }
}

// Runs with a core application and no GUI.
QTEST_GUILESS_MAIN(tst_PresetRecords)
#include "tst_presetrecords.moc"
