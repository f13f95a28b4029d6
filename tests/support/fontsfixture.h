#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The main window prepares the font window at start-up, which asks the user to repair a missing
// fonts.crs. Tests that start the main window on their own data directory put one there first:
// by default the file a first start repairs to (size "Normal", the preview in the first face, no
// face).
inline bool PutFontsFile(const QString &dataDir, const QByteArray &bytes = QByteArrayLiteral("0,#TRUE#\r\n"))
{
    QFile file(dataDir + QStringLiteral("/fonts.crs"));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
