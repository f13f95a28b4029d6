/*
 * Checks the web-safe colour rounding and the palette built on it. safeValue maps a channel from 0
 * to 255 to the nearest multiple of 51, and safePaletteCells lays out one grey cell, the safe
 * colours in descending order with one of them repeated, and three whites.
 */
#include "core/safecolor.h"

#include <QTest>

#include <algorithm>

class tst_SafeColor : public QObject
{
    Q_OBJECT

private slots:
    void safeValue_data();
    void safeValue();
    void safeValueIsTheNearest();
    void paletteCells();
};

void tst_SafeColor::safeValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("safe");

    // The edges of each range.
    const int table[][3] = {{0, 25, 0},      {26, 76, 51},    {77, 127, 102},
                            {128, 178, 153}, {179, 229, 204}, {230, 255, 255}};
    // Both ends of every range are tested. The ranges split at the midpoints between multiples of
    // 51, which fall on halves, so no value ties.
    for (const auto &range : table) {
        QTest::addRow("%d", range[0]) << range[0] << range[2];
        QTest::addRow("%d", range[1]) << range[1] << range[2];
    }
}

void tst_SafeColor::safeValue()
{
    QFETCH(int, value);
    QFETCH(int, safe);
    // The leading :: picks the free function over this class's slot of the same name.
    QCOMPARE(int(::safeValue(uint8_t(value))), safe);
}

void tst_SafeColor::safeValueIsTheNearest()
{
    for (int v = 0; v <= 255; ++v) {
        const int safe = ::safeValue(uint8_t(v));
        QCOMPARE(safe % 51, 0);
        // Every value lies at most 25 from its safe value, which is half of 51 rounded down.
        QVERIFY2(std::abs(safe - v) <= 25, qPrintable(QString::number(v)));
    }
}

void tst_SafeColor::paletteCells()
{
    const auto cells = safePaletteCells();
    QCOMPARE(cells.front(), 0xC0C0C0u);
    QCOMPARE(cells[1], 0xFFFFCCu);
    // FFCC99 fills two cells, after FFCCCC and before FFCC66.
    const auto twice = std::find(cells.begin(), cells.end(), 0xFFCC99u);
    QCOMPARE(*(twice - 1), 0xFFCCCCu);
    QCOMPARE(*(twice + 1), 0xFFCC99u);
    QCOMPARE(*(twice + 2), 0xFFCC66u);
    // 000000 is the last safe colour; three whites follow.
    QCOMPARE(cells[SafePaletteCellCount - 4], 0x000000u);
    QCOMPARE(std::count(cells.end() - 3, cells.end(), 0xFFFFFFu), 3);

    // Between the grey and the whites: every safe colour but white once, FFCC99 twice, in
    // descending order.
    QList<uint32_t> safe(cells.begin() + 1, cells.end() - 3);
    QVERIFY(std::is_sorted(safe.begin(), safe.end(), std::greater<>()));
    // The list is descending, so equal cells sit together and std::unique leaves 215 colours: the
    // 6 × 6 × 6 safe colours less white.
    safe.erase(std::unique(safe.begin(), safe.end()), safe.end());
    QCOMPARE(safe.size(), 215);
    for (uint32_t color : safe) {
        for (int shift : {0, 8, 16})
            QCOMPARE((color >> shift & 0xFF) % 51, 0u);
    }
}

QTEST_APPLESS_MAIN(tst_SafeColor)
#include "tst_safecolor.moc"
