/*
 * Checks the 112-byte settings.crs record and the file functions around it. encode lays out two
 * 16-bit little-endian window coordinates, eight flag bytes and a 100-byte root field padded with
 * spaces. decode accepts any byte array, keeping what bytes there are and leaving the rest at
 * their defaults. Each test that touches disk gets a fresh temporary directory from init, which
 * cleanup releases, and path() names the file inside it. The file tests cover a missing file, an
 * oversized one, a directory standing in its place and a write that cannot complete.
 */
#include "core/settingsrecord.h"

#include "support/filesizelimit.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Its encoding is the expected value in byteLayout: -2 is stored as FE FF and 0x1234 as 34 12, low
// byte first.
SettingsRecord sampleRecord()
{
    SettingsRecord record;
    record.windowLeft = -2;
    record.windowTop = 0x1234;
    record.rememberPosition = 1;
    record.minimizeAfterCopy = 1;
    record.startupClassic = 1;
    record.graphicalBackground = 1;
    // Seven characters, so the root field gets 93 spaces of padding.
    record.rootDirectory = QStringLiteral("C:\\web\\");
    return record;
}

QByteArray spaces(int count)
{
    return QByteArray(count, ' ');
}

} // namespace

Q_DECLARE_METATYPE(SettingsRecord)

// The record of settings.crs: its bytes, and reading and writing the file.
class tst_SettingsRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void byteLayout();
    void rootField_data();
    void rootField();
    void decodeUntrustedBytes_data();
    void decodeUntrustedBytes();
    void windowPositionIsClamped_data();
    void windowPositionIsClamped();

    void missingFileIsCreatedEmpty();
    void writeReplacesTheWholeFile();
    void directoryInPlaceOfTheFile();
    void interruptedWriteKeepsTheOldFile();

private:
    // Held in a unique_ptr so init can make a new directory for each test and cleanup can delete
    // it, with its files, before the next one.
    std::unique_ptr<QTemporaryDir> dir;
    QString path() const { return dir->filePath(QStringLiteral("settings.crs")); }
};

void tst_SettingsRecord::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_SettingsRecord::cleanup()
{
    dir.reset();
}

void tst_SettingsRecord::byteLayout()
{
    // The 12 header bytes are passed with an explicit length because they contain zero bytes,
    // which would end a plain C string.
    const QByteArray expected = QByteArray("\xfe\xff"
                                           "\x34\x12"
                                           "\x01\x00\x01\x00\x00\x01\x00\x01",
                                           12) +
                                "C:\\web\\" + spaces(93);
    QCOMPARE(sampleRecord().encode(), expected);
    // The same bytes decode to an equal record, so the layout holds in both directions.
    QCOMPARE(SettingsRecord::decode(expected), sampleRecord());
}

void tst_SettingsRecord::rootField_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("readBack");

    // 11 + 95 + 6 = 112 characters, so only the first 100 fit the field.
    const QString longRoot = QStringLiteral("/home/user/") + QString(95, u'x') + QStringLiteral("/site/");
    QTest::newRow("empty") << QString() << spaces(100) << QString();
    QTest::newRow("longer than 100: the first 100 are kept")
        << longRoot << longRoot.left(100).toLatin1() << longRoot.left(100);
    QTest::newRow("exactly 100") << longRoot.left(100) << longRoot.left(100).toLatin1() << longRoot.left(100);
    // The padding is spaces, so decode trims trailing spaces and cannot tell the root's own spaces
    // from padding.
    QTest::newRow("trailing spaces are lost")
        << QStringLiteral("C:\\web  ") << QByteArray("C:\\web") + spaces(94) << QStringLiteral("C:\\web");
    // é is stored as 0xE9 and € as 0x80, one byte each, and decode maps them back.
    QTest::newRow("code page characters")
        << QStringLiteral("C:\\Caf\u00e9\u20ac") << QByteArray("C:\\Caf\xe9\x80") + spaces(92)
        << QStringLiteral("C:\\Caf\u00e9\u20ac");
    // The emoji is two UTF-16 units but yields a single '?', as Ω does; each '?' reads back as
    // itself.
    QTest::newRow("others become ? and take one byte") << QStringLiteral("/\u03a9\U0001F600/")
                                                       << QByteArray("/?"
                                                                     "?/") +
                                                              spaces(96)
                                                       << QStringLiteral("/?"
                                                                         "?/");
}

void tst_SettingsRecord::rootField()
{
    QFETCH(QString, root);
    QFETCH(QByteArray, field);
    QFETCH(QString, readBack);

    SettingsRecord record;
    record.rootDirectory = root;
    const QByteArray bytes = record.encode();
    // The size is fixed at 112 whatever the length of the root.
    QCOMPARE(bytes.size(), 112);
    // The root field is every byte from offset 12 on.
    QCOMPARE(bytes.mid(12), field);
    QCOMPARE(SettingsRecord::decode(bytes).rootDirectory, readBack);
}

void tst_SettingsRecord::decodeUntrustedBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SettingsRecord>("expected");

    const QByteArray whole = sampleRecord().encode();
    SettingsRecord positionOnly;
    positionOnly.windowLeft = -2;
    // Three bytes hold the whole left coordinate but only the low byte of the top one, so top
    // reads as 0x34.
    positionOnly.windowTop = 0x34;
    SettingsRecord rootCut = sampleRecord();
    // 16 bytes leave 4 bytes of the root, which reads as C:\w.
    rootCut.rootDirectory = QStringLiteral("C:\\w");
    SettingsRecord allOn = sampleRecord();
    allOn.saveWorkOnExit = allOn.showCopyMenu = allOn.startupMini = allOn.hideTagInAdvanced = 1;
    allOn.rememberPosition = allOn.minimizeAfterCopy = allOn.startupClassic = allOn.graphicalBackground = 1;

    QTest::newRow("empty file") << QByteArray() << SettingsRecord();
    QTest::newRow("cut inside the position") << whole.left(3) << positionOnly;
    QTest::newRow("cut inside the root") << whole.left(16) << rootCut;
    QTest::newRow("longer: only the first 112 count") << whole + "junk after the record" << sampleRecord();
    // Keeps bytes 0–3 and 12 on, and replaces all eight flag bytes with nonzero values such as 2,
    // 255 and 128, each of which decodes as 1.
    QTest::newRow("bytes 2 and 255 count as on")
        << whole.left(4) + QByteArray("\x02\xff\x01\x02\x80\x01\xff\x02") + whole.mid(12) << allOn;
}

void tst_SettingsRecord::decodeUntrustedBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SettingsRecord, expected);

    const SettingsRecord record = SettingsRecord::decode(bytes);
    QCOMPARE(record, expected);
    // What is written back is a whole record of 0 and 1.
    QCOMPARE(record.encode(), expected.encode());
}

void tst_SettingsRecord::windowPositionIsClamped_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("storedLeft");
    QTest::addColumn<int>("storedTop");

    QTest::newRow("inside") << 1500 << -300 << 1500 << -300;
    QTest::newRow("at the limits") << 32767 << -32768 << 32767 << -32768;
    // Values past the signed 16-bit range are stored as 32767 and -32768.
    QTest::newRow("beyond") << 32768 << -32769 << 32767 << -32768;
    QTest::newRow("far beyond, on a wide desktop") << 60000 << -100000 << 32767 << -32768;
}

void tst_SettingsRecord::windowPositionIsClamped()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, storedLeft);
    QFETCH(int, storedTop);

    SettingsRecord record;
    // The clamped value is checked after a round trip through encode and decode, so the test sees
    // what is actually stored.
    record.setWindowPosition(left, top);
    const SettingsRecord readBack = SettingsRecord::decode(record.encode());
    QCOMPARE(readBack.windowLeft, storedLeft);
    QCOMPARE(readBack.windowTop, storedTop);
}

void tst_SettingsRecord::missingFileIsCreatedEmpty()
{
    // The file does not exist yet. Reading it creates it empty and returns the default record with
    // no error.
    const SettingsReadResult read = readSettingsFile(path());
    QCOMPARE(read.error, QString());
    QCOMPARE(read.record, SettingsRecord());
    QVERIFY(QFileInfo(path()).isFile());
    QCOMPARE(QFileInfo(path()).size(), 0);
}

void tst_SettingsRecord::writeReplacesTheWholeFile()
{
    // GIVEN a damaged file longer than a record
    writeFile(path(), QByteArray(300, '\x07'));
    // 300 bytes of 0x07 read without error, because only the first 112 count.
    QCOMPARE(readSettingsFile(path()).error, QString());

    // WHEN a record is written
    QCOMPARE(writeSettingsFile(path(), sampleRecord()), QString());

    // THEN the file is that record alone
    QCOMPARE(readFile(path()), sampleRecord().encode());
    const SettingsReadResult read = readSettingsFile(path());
    QCOMPARE(read.error, QString());
    QCOMPARE(read.record, sampleRecord());
}

void tst_SettingsRecord::directoryInPlaceOfTheFile()
{
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("settings.crs")));

    const SettingsReadResult read = readSettingsFile(path());
    // Both reading and writing name the path in their error text, and the directory is left as it
    // was.
    QVERIFY(read.error.contains(path()));
    QCOMPARE(read.record, SettingsRecord());

    const QString error = writeSettingsFile(path(), sampleRecord());
    QVERIFY(error.contains(path()));
    QVERIFY(QFileInfo(path()).isDir());
}

void tst_SettingsRecord::interruptedWriteKeepsTheOldFile()
{
    const QByteArray old = SettingsRecord().encode();
    writeFile(path(), old);

    QString error;
    {
        // While the limit is in scope, the 112-byte record cannot be written whole, so the write
        // must fail.
        FileSizeLimit limit(50);
        QVERIFY(limit.isActive());
        error = writeSettingsFile(path(), sampleRecord());
    }
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(path()), old);
    // Only settings.crs remains, so a failed write leaves no other file behind in the directory.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("settings.crs")});
}

QTEST_APPLESS_MAIN(tst_SettingsRecord)
#include "tst_settingsrecord.moc"
