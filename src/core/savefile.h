#pragma once

#include <QByteArrayView>
#include <QString>

// Replaces the file at path by bytes, atomically: the new contents go to a temporary file beside
// it that takes the file's place only when every byte is written, so a failed or interrupted
// save leaves the old file whole. Returns an empty text on success, else the system's reason.
QString replaceFile(const QString &path, QByteArrayView bytes);
