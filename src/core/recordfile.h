#pragma once

#include "core/filestamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Files of fixed-length records: no header, nothing between records, record k (counted from 1)
// at byte offset (k - 1) × the record length. Bytes of a last, incomplete record are not a
// record when reading; appending puts the new record at the rounded record number below, so a
// short fragment is written over and a longer one is kept, its tail filled with spaces. Every
// write replaces the whole file atomically, so a failed write leaves the old file as it was.
namespace RecordFile {

// What reading gives: the whole records in file order and, when asked for, the stamp of what was
// read, or on failure a message for the user (the records are then empty).
struct ReadResult
{
    QList<QByteArray> records;
    QString error;
    FileStamp stamp;
};

// The largest file read: 1 MiB, some 40,000 colours or 15,000 schemes. A larger file is an error
// for reading and appending, so it is never replaced by what was read of it; and no write makes
// one, so that what is written can always be read again.
constexpr qint64 MaxBytes = 1024 * 1024;

// How many records of recordLength bytes a file holds at most.
constexpr qsizetype capacity(qsizetype recordLength)
{
    return qsizetype(MaxBytes / recordLength);
}

// Reads every whole record of recordLength bytes, and stamps what was read when asked (a hash of
// up to 1 MiB). A missing file is created empty; a file that cannot be created, opened or read, is
// not a regular file or is larger than MaxBytes is an error.
enum class Stamp { No, Yes };
ReadResult read(const QString &path, qsizetype recordLength, Stamp stamp = Stamp::No);

// Writes record (its size is the record length) as the record numbered by the file length
// divided by the record length, plus 1, rounded (a half to the even neighbour); for an intact
// file that is the record after the last one. Bytes from its offset on are replaced, and a gap
// between the file's end and the record is filled with spaces, so that a kept fragment reads as
// a record with a blank tail. A record that would end beyond MaxBytes is refused. Returns a message
// for the user, empty on success; on failure the old file stays whole.
QString append(const QString &path, QByteArrayView record);

// Replaces the whole file by records, in their order; more than MaxBytes of them are refused.
// Returns a message for the user, empty on success; on failure the old file stays whole.
QString replace(const QString &path, const QList<QByteArray> &records);

} // namespace RecordFile
