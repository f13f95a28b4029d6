/*
 * Stamps files and compares stamps: of stamps the file on disk, ofContents stamps bytes already
 * read, and fileChangedSince compares a fresh stamp with a kept one, field by field.
 */
#include "filestamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

FileStamp FileStamp::of(const QString &path, qint64 maxBytes)
{
    FileStamp stamp;
    const QFileInfo info(path);
    // Anything but a regular file is no file here: opening a named pipe would block.
    if (!info.isFile())
        return stamp;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return stamp;
    stamp.exists = true;
    stamp.size = file.size();
    stamp.modified = info.lastModified();
    if (stamp.size <= maxBytes) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        stamp.hash = hash.result();
    }
    return stamp;
}

FileStamp FileStamp::ofContents(const QFileInfo &info, QByteArrayView contents)
{
    // Here the hash is taken whatever the size, unlike in of.
    return {true, contents.size(), info.lastModified(), QCryptographicHash::hash(contents, QCryptographicHash::Sha256)};
}

bool fileChangedSince(const QString &path, const FileStamp &stamp)
{
    return FileStamp::of(path) != stamp;
}
