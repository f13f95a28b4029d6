/*
 * Tests turning palette colours into ColorPreset records for the colour list, and
 * storedPaletteNames, which gives the names a preview shows. Each record holds the name cut or
 * padded with spaces to 20 characters in Windows-1252, then six upper-case hexadecimal digits. The
 * preview names must equal what decoding the stored records gives back, so anything the encoding
 * loses is already visible in the preview.
 */
#include "core/paletteimport.h"

#include "core/palettefile.h"
#include "support/palettefixtures.h"

#include <QTest>

// A palette's colours as records of the colour list, and the names a preview shows for them.
class tst_PaletteImport : public QObject
{
    Q_OBJECT

private slots:
    void record_data();
    void record();
    void orderAndDuplicatesKept();
    void previewShowsWhatTheListReadsBack();
};

void tst_PaletteImport::record_data()
{
    QTest::addColumn<NamedColor>("color");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("shown");

    // 30, 144, 255 become 1E 90 FF.
    QTest::newRow("short name padded, colour in upper case")
        << NamedColor{QStringLiteral("Sea Blue"), Rgb{30, 144, 255}} << QByteArray("Sea Blue            1E90FF")
        << QStringLiteral("Sea Blue");
    // The name is cut to its first 20 characters.
    QTest::newRow("long name cut to 20") << NamedColor{QStringLiteral("A very long colour name"), Rgb{0, 0, 0}}
                                         << QByteArray("A very long colour n000000")
                                         << QStringLiteral("A very long colour n");
    QTest::newRow("Windows-1252 letters kept")
        << NamedColor{QStringLiteral("Caf\u00e9 \u20ac"), Rgb{255, 255, 255}}
        << QByteArray("Caf\xe9 \x80              FFFFFF") << QStringLiteral("Caf\u00e9 \u20ac");
    // Each character outside Windows-1252 becomes a single '?', so the name keeps its length and
    // its padding.
    QTest::newRow("Cyrillic becomes ? one for one")
        << NamedColor{QStringLiteral("\u0416\u0451\u043b\u0442\u044b\u0439 1"), Rgb{255, 215, 0}}
        << QByteArray("?????? 1            FFD700") << QStringLiteral("?????? 1");
    // A character stored as a surrogate pair counts as one character and gives one '?'.
    QTest::newRow("a pair of surrogates is one ?")
        << NamedColor{QStringLiteral("\U0001F600 Smile"), Rgb{1, 2, 3}} << QByteArray("? Smile             010203")
        << QStringLiteral("? Smile");
    // With no name, the field is all spaces and the preview shows an empty name.
    QTest::newRow("no name") << NamedColor{QString(), Rgb{18, 52, 86}} << QByteArray(20, ' ') + "123456" << QString();
}

void tst_PaletteImport::record()
{
    QFETCH(NamedColor, color);
    QFETCH(QByteArray, record);
    QFETCH(QString, shown);

    const QList<ColorPreset> presets = paletteColorPresets({color});
    QCOMPARE(presets.size(), 1);
    QCOMPARE(presets.first().encode(), record);
    QCOMPARE(storedPaletteNames({color}), QStringList{shown});
}

void tst_PaletteImport::orderAndDuplicatesKept()
{
    const QList<NamedColor> colors = {{QStringLiteral("Sky"), Rgb{1, 1, 1}},
                                      {QStringLiteral("Sea"), Rgb{2, 2, 2}},
                                      {QStringLiteral("Sky"), Rgb{1, 1, 1}}};
    QStringList records;
    // fromLatin1 is enough here, because every name in this test is ASCII.
    for (const ColorPreset &preset : paletteColorPresets(colors))
        records.append(QString::fromLatin1(preset.encode()));
    // Order and duplicates pass through unchanged; no record is merged.
    QCOMPARE(records,
             QStringList({QStringLiteral("Sky                 010101"), QStringLiteral("Sea                 020202"),
                          QStringLiteral("Sky                 010101")}));
}

void tst_PaletteImport::previewShowsWhatTheListReadsBack()
{
    // The names of every fixture, as the list reads them from its records after the import.
    for (const char *fixture : {"handmade-crlf.gpl", "handmade.kde", "handmade.ase", "handmade.css"}) {
        const PaletteRead read = readPalette(paletteFixture(QString::fromLatin1(fixture)));
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QVERIFY(!read.colors.isEmpty());
        QStringList readBack;
        for (const ColorPreset &preset : paletteColorPresets(read.colors))
            readBack.append(ColorPreset::decode(preset.encode()).name());
        QCOMPARE(storedPaletteNames(read.colors), readBack);
    }
    // And one of them in full, with its name outside Windows-1252.
    const PaletteRead read = readPalette(paletteFixture(QStringLiteral("handmade-crlf.gpl")));
    // The name outside Windows-1252 becomes one '?' per letter, with its space kept.
    QCOMPARE(storedPaletteNames(read.colors),
             QStringList({QStringLiteral("Black"), QStringLiteral("White"), QStringLiteral("Sea   Blue"), QString(),
                          QStringLiteral("Caf\u00e9 cr\u00e8me"), QStringLiteral("?????? ??????"),
                          QStringLiteral("Black")}));
}

QTEST_APPLESS_MAIN(tst_PaletteImport)
#include "tst_paletteimport.moc"
