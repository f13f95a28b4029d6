#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Files of fixed-length records: no header, nothing between records, record k (counted from 1)
// at byte offset (k - 1) × the record length. Bytes of a last, incomplete record are not a
// record: reading skips them and the next write drops them, so a record never mixes bytes of
// an earlier, cut-off write with new ones. Every write replaces the whole file atomically, so a
// failed write leaves the old file as it was.
namespace RecordFile {

// What reading gives: the whole records in file order, or on failure a message for the user
// (the records are then empty).
struct ReadResult
{
    QList<QByteArray> records;
    QString error;
};

// Reads every whole record of recordLength bytes. A missing file is created empty; a file that
// cannot be created, opened or read is an error.
ReadResult read(const QString &path, qsizetype recordLength);

// Writes record (its size is the record length) as the record after the last whole one; a
// trailing incomplete record is dropped first. Returns a message for the user, empty on success.
QString append(const QString &path, QByteArrayView record);

// Replaces the whole file by records, in their order. Returns a message for the user, empty on
// success; on failure the old file stays whole.
QString replace(const QString &path, const QList<QByteArray> &records);

} // namespace RecordFile
