#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QFileInfo;

// What a file was when the program read it: its size, its time of last change and a hash of its
// contents (the time alone misses a change within the file system's resolution, the size alone a
// change of the same length). Two copies of the program on one data directory compare stamps
// before writing, so that one does not silently replace what the other saved.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash; // SHA-256 of the contents

    bool operator==(const FileStamp &) const = default;

    // The file as it is now; a file that is missing or cannot be read gives a stamp of no file.
    // Files larger than maxBytes are stamped by size and time alone.
    static FileStamp of(const QString &path, qint64 maxBytes = 16 * 1024 * 1024);
    // The file as it was read: its size and time as info found them before reading, the hash of
    // the contents read. Stamping what was read, not the file once more, costs no second read and
    // misses no change made in between.
    static FileStamp ofContents(const QFileInfo &info, QByteArrayView contents);
};

// True when the file at path is no longer what stamp says.
bool fileChangedSince(const QString &path, const FileStamp &stamp);
