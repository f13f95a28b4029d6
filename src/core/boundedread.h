#pragma once

#include <QByteArray>

class QIODevice;

// At most limit bytes of device, from where it stands. A file is read into a buffer of its own
// size: QIODevice::read(limit) sets aside the whole limit first, and the bytes it returns keep
// that room (a 29-byte file read with a limit of 4 MiB held 8 MiB).
QByteArray readBounded(QIODevice &device, qint64 limit);
