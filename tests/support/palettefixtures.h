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
