#pragma once

#include "core/palettefile.h"

#include <QFile>
#include <QTest>

inline char *toString(const Rgb &color)
{
    return QTest::toString(QStringLiteral("%1 %2 %3").arg(color.red).arg(color.green).arg(color.blue));
}

// Named colours as test output shows them: "Sea Blue" 30 144 255.
inline char *toString(const NamedColor &entry)
{
    return QTest::toString(QStringLiteral("\"%1\" %2 %3 %4")
                               .arg(entry.name)
                               .arg(entry.color.red)
                               .arg(entry.color.green)
                               .arg(entry.color.blue));
}

// The bytes of tests/data/palettes/<name>, or "<missing>" when the file cannot be read.
inline QByteArray paletteFixture(const QString &name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("../data/palettes/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The palette that harbour.gpl, harbour.kde, harbour.ase and harbour.css hold as each writer
// writes it: one name twice in different case, letters beyond ASCII (Windows-1252 lacks the
// omega), a colour without a name, and every channel at 0 and at 255.
inline QList<NamedColor> harbourPalette()
{
    return {
        {QStringLiteral("Black"), Rgb{0, 0, 0}},
        {QStringLiteral("White"), Rgb{255, 255, 255}},
        {QStringLiteral("Sea Blue"), Rgb{30, 144, 255}},
        {QStringLiteral("sea blue"), Rgb{0, 105, 148}},
        {QStringLiteral("Caf\u00e9 cr\u00e8me"), Rgb{200, 170, 130}},
        {QString(), Rgb{18, 52, 86}},
        {QStringLiteral("\u03a9 & Co."), Rgb{1, 2, 3}},
    };
}
