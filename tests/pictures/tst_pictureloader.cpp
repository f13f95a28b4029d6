#include "pictures/pictureloader.h"

#include "support/wmffixture.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// Pictures through Qt's readers and metafiles through libwmf; files that are not pictures, and
// pictures too large to hold, give a null image.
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
    void allocationLimitHoldsForEveryReader();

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
    QTest::newRow("WMF") << "a.wmf" << TwoColourMetafile(8, 4, Qt::red, Qt::blue) << QSize(8, 4) << qRgb(255, 0, 0);
    // The content decides, not the name.
    QTest::newRow("PNG named .gif") << "png.gif" << encoded(picture, "png") << QSize(8, 4) << qRgb(255, 0, 0);
    QTest::newRow("WMF named .jpg") << "wmf.jpg" << TwoColourMetafile(8, 4, Qt::red, Qt::blue) << QSize(8, 4)
                                    << qRgb(255, 0, 0);
}

void tst_PictureLoader::formats()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QRgb, topLeft);

    QVERIFY(!bytes.isEmpty());
    const QImage picture = LoadPicture(write(name, bytes));
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.pixel(0, 0) | 0xFF000000u, topLeft);
}

void tst_PictureLoader::metafileColoursAndSize()
{
    // 100 by 50 pixels at 96 dots per inch; exact colours on either side of the split.
    const QImage picture = LoadPicture(
        write(QStringLiteral("halves.wmf"), TwoColourMetafile(100, 50, QColor(0x12, 0x34, 0x56), Qt::yellow)));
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
    const QByteArray wmf = TwoColourMetafile(20, 20, Qt::red, Qt::blue);
    QTest::newRow("text") << "notes.gif" << QByteArray("These are not the pictures you are looking for.\n");
    QTest::newRow("empty") << "empty.bmp" << QByteArray();
    QTest::newRow("truncated PNG") << "cut.png" << png.left(png.size() / 2);
    QTest::newRow("truncated WMF") << "cut.wmf" << wmf.left(40);
    QTest::newRow("WMF header, garbage records") << "junk.wmf" << wmf.left(40) + QByteArray(64, '\xff');
    // Enormous pictures are refused before anything of their size is allocated.
    QTest::newRow("PNG of 30000 by 30000") << "huge.png" << pngHeaderOnly(30000, 30000);
    QTest::newRow("BMP of 30000 by 30000") << "huge.bmp" << bmpHeaderOnly(30000, 30000);
    QTest::newRow("WMF of 30000 by 30000") << "huge.wmf" << TwoColourMetafile(30000, 30000, Qt::red, Qt::blue);
}

void tst_PictureLoader::notPictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);

    const QString path = write(name, bytes);
    QVERIFY(!path.isEmpty() || bytes.isEmpty());
    QVERIFY(LoadPicture(path).isNull());
}

void tst_PictureLoader::allocationLimitHoldsForEveryReader()
{
    // 600 by 600 pixels take 1.4 MB; with a limit of 1 MB neither reader may load them.
    const QString png = write(QStringLiteral("big.png"), encoded(halves(600, 600), "png"));
    const QString wmf = write(QStringLiteral("big.wmf"), TwoColourMetafile(600, 600, Qt::red, Qt::blue));
    QVERIFY(!LoadPicture(png).isNull());
    QVERIFY(!LoadPicture(wmf).isNull());

    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    const bool pngRefused = LoadPicture(png).isNull();
    const bool wmfRefused = LoadPicture(wmf).isNull();
    QImageReader::setAllocationLimit(limit);
    QVERIFY(pngRefused);
    QVERIFY(wmfRefused);
}

QTEST_MAIN(tst_PictureLoader)
#include "tst_pictureloader.moc"
