#pragma once

#include <QByteArray>
#include <QColor>
#include <QtEndian>

// A Windows metafile made for a test: a placeable metafile of width by height pixels at 96 dots
// per inch whose left half is filled with one colour and right half with another (two rectangle
// records drawn with a solid brush and no pen). Halves of odd widths give the left the extra pixel.
inline QByteArray twoColourMetafile(int width, int height, QColor left, QColor right)
{
    auto put16 = [](QByteArray &bytes, int value) {
        char raw[2];
        qToLittleEndian<quint16>(quint16(value), raw);
        bytes.append(raw, 2);
    };
    auto put32 = [](QByteArray &bytes, quint32 value) {
        char raw[4];
        qToLittleEndian<quint32>(value, raw);
        bytes.append(raw, 4);
    };
    auto colorRef = [](QColor color) { return quint32(color.red() | color.green() << 8 | color.blue() << 16); };

    // Logical units are pixels: 96 to the inch.
    const int w = width, h = height, split = (width + 1) / 2;
    QByteArray records;
    auto record = [&](int function, std::initializer_list<int> words) {
        put32(records, quint32(3 + words.size()));
        put16(records, function);
        for (int word : words)
            put16(records, word);
    };
    record(0x020B, {0, 0});          // SetWindowOrg(y, x)
    record(0x020C, {h, w});          // SetWindowExt(y, x)
    record(0x02FA, {5, 0, 0, 0, 0}); // CreatePenIndirect: no pen
    record(0x012D, {0});             // SelectObject
    auto brush = [&](QColor color) {
        const quint32 ref = colorRef(color);
        record(0x02FC, {0, int(ref & 0xFFFF), int(ref >> 16), 0}); // CreateBrushIndirect: solid
        record(0x012D, {1});
    };
    brush(left);
    record(0x041B, {h + 1, split, -1, -1}); // Rectangle(bottom, right, top, left)
    record(0x01F0, {1});                    // DeleteObject
    brush(right);
    record(0x041B, {h + 1, w + 1, -1, split});
    record(0x0000, {}); // end of file

    QByteArray file;
    const quint16 placeable[10] = {0xCDD7, 0x9AC6, 0, 0, 0, quint16(w), quint16(h), 96, 0, 0};
    quint16 checksum = 0;
    for (quint16 word : placeable) {
        put16(file, word);
        checksum ^= word;
    }
    put16(file, checksum);
    put16(file, 1);                                  // in memory
    put16(file, 9);                                  // header words
    put16(file, 0x0300);                             // version 3.0
    put32(file, quint32((18 + records.size()) / 2)); // size in words
    put16(file, 2);                                  // objects
    put32(file, 8);                                  // largest record in words
    put16(file, 0);
    return file + records;
}
