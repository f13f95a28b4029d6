#include "boundedread.h"

#include <QIODevice>

#include <algorithm>

QByteArray readBounded(QIODevice &device, qint64 limit)
{
    qint64 wanted = limit;
    if (!device.isSequential()) {
        // One byte more than the file holds: a file that grew since its size was taken still shows
        // that it is longer, to a caller that asks for one byte past its own maximum.
        wanted = std::min(limit, std::max<qint64>(device.size() - device.pos(), 0) + 1);
    }
    QByteArray bytes = device.read(wanted);
    bytes.squeeze();
    return bytes;
}
