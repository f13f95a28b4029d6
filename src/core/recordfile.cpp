#include "recordfile.h"

#include "core/boundedread.h"
#include "core/savefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecordFile)
};

QString readError(const QString &path, const QString &reason)
{
    return Text::tr("\"%1\" could not be read: %2").arg(path, reason);
}

QString writeError(const QString &path, const QString &reason)
{
    return Text::tr("\"%1\" could not be saved: %2").arg(path, reason);
}

// The whole file, and its stamp when asked for, or an error. A missing file is created empty.
bool readAll(const QString &path, QByteArray &bytes, QString &error, FileStamp *stamp = nullptr)
{
    QFile file(path);
    if (!file.exists()) {
        const QString reason = replaceFile(path, {});
        if (!reason.isEmpty()) {
            error = readError(path, reason);
            return false;
        }
        bytes.clear();
        if (stamp)
            *stamp = FileStamp::of(path);
        return true;
    }
    // A named pipe would block the open, a device never end.
    const QFileInfo info(path);
    if (!info.isFile()) {
        error = readError(path, Text::tr("It is not a regular file."));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = readError(path, file.errorString());
        return false;
    }
    if (file.size() > RecordFile::MaxBytes) {
        error = readError(path, Text::tr("It holds %1 bytes; this program reads record files of up to 1 MiB "
                                         "(%2 bytes) and leaves larger ones as they are.")
                                    .arg(file.size())
                                    .arg(RecordFile::MaxBytes));
        return false;
    }
    bytes = readBounded(file, RecordFile::MaxBytes);
    if (file.error() != QFileDevice::NoError) {
        error = readError(path, file.errorString());
        return false;
    }
    if (stamp)
        *stamp = FileStamp::ofContents(info, bytes);
    return true;
}

// The record number (from 1) that appending writes to a file of fileLength bytes: the file
// length divided by the record length, plus 1, rounded to the nearest whole number (a half to
// the even neighbour). For an intact file it is the record after the last one; with 26-byte
// records a file of 88 bytes gives 4 (offset 78, over the fragment), one of 98 bytes gives 5
// (offset 104, after it).
qsizetype appendRecordNumber(qsizetype fileLength, qsizetype recordLength)
{
    Q_ASSERT(fileLength >= 0 && recordLength > 0);
    const qsizetype whole = fileLength / recordLength;
    const qsizetype twiceRest = 2 * (fileLength % recordLength);
    if (twiceRest < recordLength)
        return whole + 1;
    if (twiceRest > recordLength)
        return whole + 2;
    return (whole + 1) % 2 == 0 ? whole + 1 : whole + 2;
}

// Why a write of this many records is refused, with how many fit.
QString fullReason(qsizetype records, qsizetype recordLength)
{
    return Text::tr("It would hold %n entries; a file of up to 1 MiB, the most this program reads, holds "
                    "%1. Remove some first.",
                    nullptr, int(records))
        .arg(RecordFile::capacity(recordLength));
}

} // namespace

RecordFile::ReadResult RecordFile::read(const QString &path, qsizetype recordLength, Stamp stamp)
{
    Q_ASSERT(recordLength > 0);
    ReadResult result;
    QByteArray bytes;
    if (!readAll(path, bytes, result.error, stamp == Stamp::Yes ? &result.stamp : nullptr))
        return result;
    for (qsizetype offset = 0; offset + recordLength <= bytes.size(); offset += recordLength)
        result.records.append(bytes.mid(offset, recordLength));
    return result;
}

QString RecordFile::append(const QString &path, QByteArrayView record)
{
    Q_ASSERT(!record.isEmpty());
    QByteArray bytes;
    QString error;
    if (!readAll(path, bytes, error))
        return error;
    const qsizetype number = appendRecordNumber(bytes.size(), record.size());
    const qsizetype offset = (number - 1) * record.size();
    if (offset + record.size() > MaxBytes)
        return writeError(path, fullReason(number, record.size()));
    if (offset < bytes.size())
        bytes.truncate(offset);
    else
        bytes.append(offset - bytes.size(), ' ');
    bytes.append(record);
    const QString reason = replaceFile(path, bytes);
    return reason.isEmpty() ? QString() : writeError(path, reason);
}

QString RecordFile::replace(const QString &path, const QList<QByteArray> &records)
{
    qsizetype size = 0;
    for (const QByteArray &record : records)
        size += record.size();
    if (size > MaxBytes)
        return writeError(path, fullReason(records.size(), records.first().size()));
    const QString reason = replaceFile(path, records.join());
    return reason.isEmpty() ? QString() : writeError(path, reason);
}
