/*
 * Reads and writes Adobe Swatch Exchange palettes, building the input bytes by hand with the
 * helpers in the anonymous namespace. aseFile wraps the blocks in a 12-byte header, and block
 * gives each one a 2-byte type and a 4-byte length. colorData fills a colour block with a name
 * field, a 4-byte model, big-endian float values and a 2-byte kind. The tests then check the names
 * that readAsePalette returns, its channel rounding and its messages for damaged files, and
 * through writeAsePalette they check the limit on a name's length.
 */
#include "core/palettease.h"

#include "support/palettefixtures.h"

#include <QTest>
#include <QtEndian>

#include <bit>
#include <limits>

namespace {

QByteArray be16(quint16 value)
{
    // Swapping to big-endian first and then copying the value's own bytes gives the same byte
    // order on any host.
    const quint16 big = qToBigEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&big), 2);
}

QByteArray be32(quint32 value)
{
    const quint32 big = qToBigEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&big), 4);
}

// A name field as Adobe writes it: the length in UTF-16 units with the NUL, the units, the NUL.
QByteArray nameBytes(const QString &name)
{
    // size() counts UTF-16 units, so a character outside the first plane counts as two; the added
    // one is the closing NUL.
    QByteArray field = be16(quint16(name.size() + 1));
    for (QChar unit : name)
        field += be16(unit.unicode());
    return field + be16(0);
}

QByteArray block(quint16 type, const QByteArray &data)
{
    return be16(type) + be32(quint32(data.size())) + data;
}

QByteArray colorData(const QString &name, const char *model, const QList<float> &values, quint16 kind = 2)
{
    // model must point to at least four bytes, such as "RGB " with its space.
    QByteArray data = nameBytes(name) + QByteArray(model, 4);
    for (float value : values)
        data += be32(std::bit_cast<quint32>(value));
    return data + be16(kind);
}

QByteArray colorBlock(const QString &name, const char *model, const QList<float> &values)
{
    return block(0x0001, colorData(name, model, values));
}

// A file with its header; count is the number of blocks the header announces.
QByteArray aseFile(const QByteArrayList &blocks, qsizetype count = -1)
{
    // A negative count announces the real number of blocks, and a larger count lets a test
    // announce blocks that are not there. The header is the signature, version 1.0 and the count:
    // 4 + 2 + 2 + 4 = 12 bytes.
    return "ASEF" + be16(1) + be16(0) + be32(quint32(count < 0 ? blocks.size() : count)) + blocks.join();
}

} // namespace

// Adobe Swatch Exchange: blocks, names, colour models, rounding, and damaged files.
class tst_PaletteAse : public QObject
{
    Q_OBJECT

private slots:
    void handMadeFile();
    void channelRounding_data();
    void channelRounding();
    void everyChannelFromEitherPrecision();
    void nameField_data();
    void nameField();
    void damage_data();
    void damage();
    void longNameIsCutToFitItsLength();
};

void tst_PaletteAse::handMadeFile()
{
    // Two groups (the first with its end block), RGB colours of the global, spot and normal kinds,
    // a Gray one, a CMYK and a LAB one, a block of an unknown type, values outside 0..1, four
    // bytes of extra data in a colour block and four bytes after the last block.
    const PaletteRead read = readAsePalette(paletteFixture(QStringLiteral("handmade.ase")));
    QCOMPARE(read.error, QString());
    QCOMPARE(read.format, PaletteFormat::Ase);
    QCOMPARE(read.paletteName, QStringLiteral("Harbour"));
    const QList<NamedColor> expected = {
        {QStringLiteral("Sea Blue"), Rgb{30, 144, 255}},
        {QStringLiteral("Mist"), Rgb{128, 128, 128}},
        {QStringLiteral("\u0416\u0451\u043b\u0442\u044b\u0439"), Rgb{255, 215, 0}},
        {QStringLiteral("Over"), Rgb{255, 0, 127}},
        {QStringLiteral("Extra"), Rgb{51, 102, 153}},
        {QStringLiteral("Deep"), Rgb{0, 0, 128}},
    };
    QCOMPARE(read.colors, expected);
    QCOMPARE(read.skipped, 2); // the CMYK and the LAB colour
}

void tst_PaletteAse::channelRounding_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<Rgb>("color");

    QTest::newRow("ends of the range") << QByteArray("RGB ") << QList<float>{0.0f, 1.0f, 0.0f} << Rgb{0, 255, 0};
    // A channel is the value times 255, rounded to nearest with halves going up: 0.5 × 255 = 127.5
    // gives 128.
    QTest::newRow("half rounds up") << QByteArray("RGB ") << QList<float>{0.5f, 0.5f, 0.5f} << Rgb{128, 128, 128};
    QTest::newRow("to nearest, not down")
        << QByteArray("RGB ") << QList<float>{0.498f, 0.002f, 0.999f} << Rgb{127, 1, 255};
    QTest::newRow("outside 0..1 clamped")
        << QByteArray("RGB ") << QList<float>{1.5f, -0.25f, 1e30f} << Rgb{255, 0, 255};
    QTest::newRow("negative zero") << QByteArray("RGB ") << QList<float>{-0.0f, 0.0f, 0.0f} << Rgb{0, 0, 0};
    QTest::newRow("gray: 0 is black") << QByteArray("Gray") << QList<float>{0.0f} << Rgb{0, 0, 0};
    QTest::newRow("gray: 1 is white") << QByteArray("Gray") << QList<float>{1.0f} << Rgb{255, 255, 255};
    // A single Gray value fills all three channels: 0.25 × 255 = 63.75 gives 64.
    QTest::newRow("gray: a quarter") << QByteArray("Gray") << QList<float>{0.25f} << Rgb{64, 64, 64};
    // The Gray model is also accepted when written as GRAY.
    QTest::newRow("gray in capitals") << QByteArray("GRAY") << QList<float>{0.2f} << Rgb{51, 51, 51};
}

void tst_PaletteAse::channelRounding()
{
    QFETCH(QByteArray, model);
    QFETCH(QList<float>, values);
    QFETCH(Rgb, color);

    const PaletteRead read = readAsePalette(aseFile({colorBlock(QStringLiteral("C"), model.constData(), values)}));
    QCOMPARE(read.error, QString());
    QCOMPARE(read.colors.size(), 1);
    QCOMPARE(read.colors.first().color, color);
}

void tst_PaletteAse::everyChannelFromEitherPrecision()
{
    // Writers divide by 255 in single or double precision; both must read back as the value.
    QByteArrayList blocks;
    for (int v = 0; v <= 255; ++v)
        blocks.append(colorBlock(QString(), "RGB ", {float(v / 255.0), v / 255.0f, float(v / 255.0)}));
    const PaletteRead read = readAsePalette(aseFile(blocks));
    QCOMPARE(read.error, QString());
    QCOMPARE(read.colors.size(), 256);
    for (int v = 0; v <= 255; ++v)
        QCOMPARE(read.colors[v].color, (Rgb{v, v, v}));
}

void tst_PaletteAse::nameField_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("name");

    // A colour tail of model "RGB ", three zero floats (12 bytes) and kind 2, appended after each
    // name field.
    const QByteArray rgb = QByteArray("RGB ") + QByteArray(12, '\0') + be16(2);
    // The length counts units including the NUL, so a length of 1 with a NUL alone is an empty
    // name.
    QTest::newRow("NUL only") << be16(1) + be16(0) + rgb << QString();
    QTest::newRow("length 0") << be16(0) + rgb << QString();
    // A name is taken whole even without its closing NUL.
    QTest::newRow("no closing NUL") << be16(2) + be16('H') + be16('i') + rgb << QStringLiteral("Hi");
    QTest::newRow("units after the NUL are dropped")
        << be16(4) + be16('H') + be16(0) + be16('x') + be16(0) + rgb << QStringLiteral("H");
    QTest::newRow("a pair of surrogates")
        << be16(3) + be16(0xD83D) + be16(0xDE00) + be16(0) + rgb << QStringLiteral("\U0001F600");
}

void tst_PaletteAse::nameField()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, name);
    const PaletteRead read = readAsePalette(aseFile({block(0x0001, data)}));
    QCOMPARE(read.error, QString());
    QCOMPARE(read.colors.size(), 1);
    QCOMPARE(read.colors.first().name, name);
}

void tst_PaletteAse::damage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // A good colour comes first wherever it can: none of it may be returned with the error.
    const QByteArray good = colorBlock(QStringLiteral("Good"), "RGB ", {0.1f, 0.2f, 0.3f});
    const QByteArray sea = colorData(QStringLiteral("Sea"), "RGB ", {0.1f, 0.2f, 0.3f});

    // Seven bytes, short of the 12-byte header.
    QTest::newRow("header cut short") << QByteArray("ASEF\0\1\0", 7)
                                      << QStringLiteral("the file ends inside its header");
    // Major version 2 and minor version 0, which the message gives as 2.0.
    QTest::newRow("version 2") << "ASEF" + be16(2) + be16(0) + be32(0)
                               << QStringLiteral("version 2.0 is not one this program reads");
    // Messages count blocks from 1: the header announces two, but the file holds only one.
    QTest::newRow("fewer blocks than counted")
        << aseFile({good}, 2) << QStringLiteral("block 2: the file ends inside the block's header");
    QTest::newRow("block header cut short")
        << aseFile({good, be16(1) + be16(0)}) << QStringLiteral("block 2: the file ends inside the block's header");
    QTest::newRow("block length past the end")
        << aseFile({good, be16(1) + be32(100) + sea})
        << QStringLiteral("block 2: its length of 100 bytes runs past the end of the file");
    // The largest 32-bit length is reported in full, unsigned, and is still caught as running past
    // the end.
    QTest::newRow("length near 4 GiB") << aseFile({good, be16(1) + be32(0xFFFFFFFF) + sea})
                                       << QStringLiteral("block 2: its length of 4294967295 bytes runs past the end "
                                                         "of the file");
    QTest::newRow("name length past the block")
        << aseFile({good, block(1, be16(40) + be16('S') + be16(0) + QByteArray("RGB ") + QByteArray(14, '\0'))})
        << QStringLiteral("block 2: the name runs past the end of its block");
    // One byte where the 2-byte name length should be.
    QTest::newRow("name length missing") << aseFile({good, block(1, QByteArray(1, '\0'))})
                                         << QStringLiteral("block 2: the name runs past the end of its block");
    QTest::newRow("model missing") << aseFile({good, block(1, nameBytes(QStringLiteral("Sea")) + "RG")})
                                   << QStringLiteral("block 2: the colour model is missing");
    // Cutting 6 bytes removes the 2-byte kind and the last 4-byte value; cutting 2 bytes removes
    // only the kind and gives the same message.
    QTest::newRow("a value missing") << aseFile({good, block(1, sea.first(sea.size() - 6))})
                                     << QStringLiteral("block 2: the colour's values run past the end of its block");
    QTest::newRow("colour kind missing") << aseFile({good, block(1, sea.first(sea.size() - 2))})
                                         << QStringLiteral(
                                                "block 2: the colour's values run past the end of its block");
    // CMYK needs four values, so three values plus the kind leave the block two bytes short.
    QTest::newRow("CMYK with three values")
        << aseFile({good, block(1, colorData(QStringLiteral("Ink"), "CMYK", {0.1f, 0.2f, 0.3f}))})
        << QStringLiteral("block 2: the colour's values run past the end of its block");
    QTest::newRow("unknown model") << aseFile({good, colorBlock(QStringLiteral("Sea"), "HSV ", {0.1f, 0.2f, 0.3f})})
                                   << QStringLiteral("block 2: unknown colour model \"HSV \"");
    // NaN here and infinity below both get the same message.
    QTest::newRow("not a number") << aseFile({good, colorBlock(QStringLiteral("Sea"), "RGB ",
                                                               {0.1f, std::numeric_limits<float>::quiet_NaN(), 0.3f})})
                                  << QStringLiteral("block 2: a colour value is not a number");
    QTest::newRow("infinite gray") << aseFile({good, colorBlock(QStringLiteral("Sea"), "Gray",
                                                                {std::numeric_limits<float>::infinity()})})
                                   << QStringLiteral("block 2: a colour value is not a number");
    // Type 0xC001 opens a group, and its name fails with the colour's message: 9 units need 18
    // bytes, but only 2 follow the length.
    QTest::newRow("group name past its block") << aseFile({good, block(0xC001, be16(9) + be16('G'))})
                                               << QStringLiteral("block 2: the name runs past the end of its block");
    QTest::newRow("second group damaged")
        << aseFile({block(0xC001, nameBytes(QStringLiteral("One"))), good, block(0xC002, {}), block(0xC001, be16(5))})
        << QStringLiteral("block 4: the name runs past the end of its block");
}

void tst_PaletteAse::damage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const PaletteRead read = readAsePalette(bytes);
    // The message must match word for word, block number included.
    QCOMPARE(read.error, error);
    QVERIFY(read.colors.isEmpty());
    QCOMPARE(read.paletteName, QString());
}

void tst_PaletteAse::longNameIsCutToFitItsLength()
{
    // The length field is 16 bits and counts the NUL: 65534 units of name at most.
    const QString name = QString(70000, u'n');
    const QByteArray bytes = writeAsePalette({{name, Rgb{1, 2, 3}}});
    // After the 12-byte header, the 2-byte type and the 4-byte length, bytes 18 and 19 hold the
    // name length: 0xFFFF is 65534 units plus the NUL.
    QCOMPARE(bytes.mid(18, 2), be16(0xFFFF));
    const PaletteRead read = readAsePalette(bytes);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.colors.size(), 1);
    // The 70000-unit name comes back cut to its first 65534 units, with the colour intact.
    QCOMPARE(read.colors.first().name, name.left(65534));
    QCOMPARE(read.colors.first().color, (Rgb{1, 2, 3}));
}

QTEST_APPLESS_MAIN(tst_PaletteAse)
#include "tst_palettease.moc"
