#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// The main window reads config.crs as it starts and ends the program without one: a test that
// creates it first gives its data directory this file, the one the program ships (a white page,
// black text, blue links, purple visited links, red active links and hover, no hover style).
inline const QByteArray ShippedConfig = "#FALSE#\r\n"
                                        "0,0,0,-2147483643\r\n"
                                        "\"FFFFFF\",\"000000\",\"0000FF\",\"800080\",\"FF0000\",\"FF0000\"\r\n"
                                        "\"\"\r\n";

inline bool WriteConfig(const QString &directory, const QByteArray &bytes = ShippedConfig)
{
    QFile file(QDir(directory).filePath(QStringLiteral("config.crs")));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
