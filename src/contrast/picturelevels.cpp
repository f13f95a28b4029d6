#include "picturelevels.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

PictureLevels::PictureLevels(QObject *parent) : QObject(parent) {}

void PictureLevels::setPicture(const QImage &picture, VisionMode mode)
{
    ++m_generation;
    m_levels = {};
    if (picture.isNull())
        return;
    // The worker holds its own (shared, read-only) copy of the image and never touches this object:
    // the window may be closed while it runs.
    const uint64_t generation = m_generation;
    auto *watcher = new QFutureWatcher<PictureLuminances>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        m_levels = watcher->result();
        Q_EMIT ready();
    });
    watcher->setFuture(QtConcurrent::run(ReadPictureLevels, picture, mode));
}

PictureLuminances ReadPictureLevels(const QImage &picture, VisionMode mode)
{
    // 32 bits a pixel leave no padding at the line ends: the pixels are one run.
    QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const size_t count = size_t(pixels.width()) * size_t(pixels.height());
    if (mode == VisionMode::Normal)
        return PreparePictureLuminances(reinterpret_cast<const uint32_t *>(pixels.constBits()), count);
    auto *bits = reinterpret_cast<uint32_t *>(pixels.bits()); // a copy of its own, changed in place
    SimulateVision(bits, count, mode);
    return PreparePictureLuminances(bits, count);
}
