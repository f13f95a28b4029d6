#include "pictures/pictureloader.h"

#include "pictures/decoderprocess.h"
#include "support/wmffixture.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

// Pictures through Qt's readers and metafiles through libwmf, decoded in a child process; files
// that are not pictures, pictures too large to hold, hostile files and decoders that fail give a
// null image, and the program goes on.
class tst_PictureLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formats_data();
    void formats();
    void metafileColoursAndSize();
    void notPictures_data();
    void notPictures();
    void sizeLimitAgreesWithTheReaders_data();
    void sizeLimitAgreesWithTheReaders();
    void hostileFiles_data();
    void hostileFiles();
    void notRegularFiles_data();
    void notRegularFiles();
    void failingDecoder_data();
    void failingDecoder();
    void windowRunsWhileDecoding();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir dir;
};

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? bytes : QByteArray();
}

QImage halves(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < height; ++y) {
        for (int x = width / 2; x < width; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    }
    return image;
}

quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// The start of a PNG whose header says width by height pixels, with no picture data after it.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    QByteArray chunk("IHDR");
    char raw[4];
    for (quint32 value : {width, height}) {
        qToBigEndian(value, raw);
        chunk.append(raw, 4);
    }
    chunk.append("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    qToBigEndian<quint32>(13, raw);
    png.append(raw, 4);
    png += chunk;
    qToBigEndian(crc32(chunk), raw);
    png.append(raw, 4);
    return png;
}

// A BMP header for width by height pixels of 24 bits, with only a few bytes of pixels.
QByteArray bmpHeaderOnly(qint32 width, qint32 height)
{
    QByteArray bmp("BM");
    char raw[4];
    auto put32 = [&](quint32 value) {
        qToLittleEndian(value, raw);
        bmp.append(raw, 4);
    };
    auto put16 = [&](quint16 value) {
        qToLittleEndian(value, raw);
        bmp.append(raw, 2);
    };
    put32(54 + 16);
    put32(0);
    put32(54);
    put32(40);
    put32(quint32(width));
    put32(quint32(height));
    put16(1);
    put16(24);
    for (int i = 0; i < 6; ++i)
        put32(0);
    bmp.append(16, '\x7f');
    return bmp;
}

// A GIF of one red pixel.
const QByteArray RedGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00"
                        "\x00\x02\x02\x44\x01\x00;",
                        35);

} // namespace

void tst_PictureLoader::initTestCase()
{
    QVERIFY(dir.isValid());
}

QString tst_PictureLoader::write(const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

void tst_PictureLoader::formats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("topLeft");

    const QImage picture = halves(8, 4);
    QTest::newRow("PNG") << "a.png" << encoded(picture, "png") << QSize(8, 4) << qRgb(255, 0, 0);
    QTest::newRow("BMP") << "a.bmp" << encoded(picture, "bmp") << QSize(8, 4) << qRgb(255, 0, 0);
    QTest::newRow("ICO") << "a.ico" << encoded(picture.convertToFormat(QImage::Format_ARGB32), "ico") << QSize(8, 4)
                         << qRgb(255, 0, 0);
    QTest::newRow("GIF") << "a.gif" << RedGif << QSize(1, 1) << qRgb(255, 0, 0);
    QTest::newRow("WMF") << "a.wmf" << twoColourMetafile(8, 4, Qt::red, Qt::blue) << QSize(8, 4) << qRgb(255, 0, 0);
    // The content decides, not the name.
    QTest::newRow("PNG named .gif") << "png.gif" << encoded(picture, "png") << QSize(8, 4) << qRgb(255, 0, 0);
    QTest::newRow("WMF named .jpg") << "wmf.jpg" << twoColourMetafile(8, 4, Qt::red, Qt::blue) << QSize(8, 4)
                                    << qRgb(255, 0, 0);
}

void tst_PictureLoader::formats()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QRgb, topLeft);

    QVERIFY(!bytes.isEmpty());
    const QImage picture = loadPicture(write(name, bytes));
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.pixel(0, 0) | 0xFF000000u, topLeft);
}

void tst_PictureLoader::metafileColoursAndSize()
{
    // 100 by 50 pixels at 96 dots per inch; exact colours on either side of the split.
    const QImage picture = loadPicture(
        write(QStringLiteral("halves.wmf"), twoColourMetafile(100, 50, QColor(0x12, 0x34, 0x56), Qt::yellow)));
    QCOMPARE(picture.size(), QSize(100, 50));
    for (QPoint at : {QPoint(0, 0), QPoint(49, 49), QPoint(25, 10)})
        QCOMPARE(QColor(picture.pixel(at)), QColor(0x12, 0x34, 0x56));
    for (QPoint at : {QPoint(50, 0), QPoint(99, 49), QPoint(75, 10)})
        QCOMPARE(QColor(picture.pixel(at)), QColor(Qt::yellow));
}

void tst_PictureLoader::notPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray png = encoded(halves(64, 64), "png");
    const QByteArray wmf = twoColourMetafile(20, 20, Qt::red, Qt::blue);
    QTest::newRow("text") << "notes.gif" << QByteArray("These are not the pictures you are looking for.\n");
    QTest::newRow("empty") << "empty.bmp" << QByteArray();
    QTest::newRow("truncated PNG") << "cut.png" << png.left(png.size() / 2);
    QTest::newRow("truncated WMF") << "cut.wmf" << wmf.left(40);
    QTest::newRow("WMF header, garbage records") << "junk.wmf" << wmf.left(40) + QByteArray(64, '\xff');
    // Enormous pictures are refused before anything of their size is allocated.
    QTest::newRow("PNG of 30000 by 30000") << "huge.png" << pngHeaderOnly(30000, 30000);
    QTest::newRow("BMP of 30000 by 30000") << "huge.bmp" << bmpHeaderOnly(30000, 30000);
    QTest::newRow("WMF of 30000 by 30000") << "huge.wmf" << twoColourMetafile(30000, 30000, Qt::red, Qt::blue);
}

void tst_PictureLoader::notPictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);

    const QString path = write(name, bytes);
    QVERIFY(!path.isEmpty() || bytes.isEmpty());
    QVERIFY(loadPicture(path).isNull());
}

void tst_PictureLoader::sizeLimitAgreesWithTheReaders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");

    // 6000 by 6000 pixels take 144 MB, more than Qt's own reader limit (128 MB in Qt 6.4) but
    // within the program's 8192 by 8192: the decoder takes them.
    QImage plain(6000, 6000, QImage::Format_RGB32);
    plain.fill(Qt::darkCyan);
    QTest::newRow("PNG of 6000 by 6000") << "big.png" << encoded(plain, "png") << QSize(6000, 6000);
    // The limit's full width (libwmf takes seconds for a large area, so a strip).
    QTest::newRow("WMF of 8192 by 16") << "strip.wmf" << twoColourMetafile(8192, 16, Qt::red, Qt::blue)
                                       << QSize(8192, 16);
    // One pixel more than the limit in either direction.
    QTest::newRow("PNG of one pixel more") << "wide.png" << pngHeaderOnly(8192 * 8192 + 1, 1) << QSize();
    QTest::newRow("WMF of 8193 by 8192") << "over.wmf" << twoColourMetafile(8193, 8192, Qt::red, Qt::blue) << QSize();
}

void tst_PictureLoader::sizeLimitAgreesWithTheReaders()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);

    QCOMPARE(loadPicture(write(name, bytes)).size(), size.isValid() ? size : QSize(0, 0));
}

// Files made to hurt the decoders: each ends as "not a picture" within the child's limits.
void tst_PictureLoader::hostileFiles_data()
{
    QTest::addColumn<QString>("path");

    // A pen 32000 units wide on a window one unit wide: libwmf fills circles millions of pixels
    // across for the arcs, for minutes.
    QTest::newRow("WMF with a huge pen width") << QFINDTESTDATA("data/hostile/pictures/pen-width.wmf");
    // A gigabyte of spaces, gzipped: the SVG reader inflates all of it and asks for gigabytes.
    QTest::newRow("SVGZ of whitespace") << QFINDTESTDATA("data/hostile/pictures/whitespace.svgz");
    // A header claiming a record of 2.5 GB: libwmf allocated it before reading one (found by fuzzing).
    QTest::newRow("WMF with a huge largest record")
        << QFINDTESTDATA("fuzz/regressions/picture/huge-largest-record.wmf");
    // Two million records, 28 MB: larger than any real metafile, refused before it is played.
    QByteArray records = twoColourMetafile(100, 100, Qt::red, Qt::blue);
    records.chop(6); // the end record
    QByteArray moveTo("\x05\x00\x00\x00\x14\x02\x01\x00\x01\x00", 10);
    records += moveTo.repeated(2800000) + QByteArray("\x03\x00\x00\x00\x00\x00", 6);
    QTest::newRow("WMF of 2.8 million records") << write(QStringLiteral("records.wmf"), records);
}

void tst_PictureLoader::hostileFiles()
{
    QFETCH(QString, path);

    QVERIFY(QFileInfo(path).isFile());
    QVERIFY(loadPicture(path).isNull());
}

void tst_PictureLoader::notRegularFiles_data()
{
    QTest::addColumn<QString>("path");

    // Opening a named pipe blocks until a writer comes, which never does.
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QTest::newRow("named pipe") << fifo;
    QTest::newRow("device without end") << QStringLiteral("/dev/zero");
    QTest::newRow("folder") << dir.path();
    QTest::newRow("missing file") << dir.filePath(QStringLiteral("missing.png"));
}

void tst_PictureLoader::notRegularFiles()
{
    QFETCH(QString, path);

    QVERIFY(loadPicture(path).isNull());
}

// A decoder that crashes, loops, sleeps, asks for gigabytes or writes the wrong amount: the
// loader's limits and checks make each of them "not a picture".
void tst_PictureLoader::failingDecoder_data()
{
    QTest::addColumn<QByteArray>("failure");
    QTest::addColumn<bool>("picture");

    QTest::newRow("a good decoder, for comparison") << QByteArray("fine") << true;
    QTest::newRow("crash") << QByteArray("crash") << false;
    QTest::newRow("endless loop: the processor-time limit") << QByteArray("spin") << false;
    QTest::newRow("sleeps forever: the loader's clock") << QByteArray("sleep") << false;
    QTest::newRow("two gigabytes: the address-space limit") << QByteArray("allocate") << false;
    QTest::newRow("more pixels than announced") << QByteArray("flood") << false;
    QTest::newRow("a picture over the size limit announced") << QByteArray("enormous") << false;
    QTest::newRow("fewer pixels than announced") << QByteArray("short") << false;
}

void tst_PictureLoader::failingDecoder()
{
    QFETCH(QByteArray, failure);
    QFETCH(bool, picture);

    const QString path = write(QStringLiteral("standin.png"), failure + '\n');
    const QByteArray decoder = qgetenv("CHROMASET_PICTURE_DECODER");
    qputenv("CHROMASET_PICTURE_DECODER", DECODER_STANDIN);
    const QImage loaded = loadPicture(path);
    qputenv("CHROMASET_PICTURE_DECODER", decoder);
    QCOMPARE(!loaded.isNull(), picture);
    if (picture)
        QCOMPARE(loaded.pixel(0, 0), qRgb(255, 0, 0));
}

void tst_PictureLoader::windowRunsWhileDecoding()
{
    // GIVEN a decoder that loops until its processor time is up
    const QString path = write(QStringLiteral("spinner.png"), "spin\n");
    const QByteArray decoder = qgetenv("CHROMASET_PICTURE_DECODER");
    qputenv("CHROMASET_PICTURE_DECODER", DECODER_STANDIN);
    // WHEN a picture loads
    int ticks = 0;
    QTimer clock;
    connect(&clock, &QTimer::timeout, this, [&ticks] { ++ticks; });
    clock.start(10);
    PictureLoad load(path);
    const QImage loaded = load.wait();
    qputenv("CHROMASET_PICTURE_DECODER", decoder);
    // THEN the event loop ran meanwhile
    QVERIFY(loaded.isNull());
    QVERIFY2(ticks > 10, qPrintable(QString::number(ticks)));
}

QTEST_MAIN(tst_PictureLoader)
#include "tst_pictureloader.moc"
