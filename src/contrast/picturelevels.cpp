#include "picturelevels.h"

#include "platform/background.h"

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
    runInBackground(
        this, [picture, mode] { return readPictureLevels(picture, mode); },
        [this, generation](const PictureLuminances &levels) {
            if (generation != m_generation)
                return;
            m_levels = levels;
            Q_EMIT ready();
        });
}

PictureLuminances readPictureLevels(const QImage &picture, VisionMode mode)
{
    // 32 bits a pixel leave no padding at the line ends: the pixels are one run.
    QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const size_t count = size_t(pixels.width()) * size_t(pixels.height());
    if (mode == VisionMode::Normal)
        return preparePictureLuminances(reinterpret_cast<const uint32_t *>(pixels.constBits()), count);
    auto *bits = reinterpret_cast<uint32_t *>(pixels.bits()); // a copy of its own, changed in place
    simulateVision(bits, count, mode);
    return preparePictureLuminances(bits, count);
}
