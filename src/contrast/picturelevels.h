#pragma once

#include "core/colorvision.h"
#include "core/picturecontrast.h"

#include <QImage>
#include <QObject>
#include <cstdint>

// The distinct luminances of the background picture, as a reader with a given colour vision sees
// it, read on a worker thread: a picture of several megapixels takes a tenth of a second or more,
// which the window must not wait for. Only the last picture asked for counts: a result for an
// older one is dropped when it arrives, and until the current one is ready there are no levels.
class PictureLevels : public QObject
{
    Q_OBJECT

public:
    explicit PictureLevels(QObject *parent = nullptr);

    // Starts reading picture (a null image for none) under mode; the levels are empty meanwhile.
    void setPicture(const QImage &picture, VisionMode mode);

    // The levels of the last picture asked for; empty while it is being read and for no picture.
    const PictureLuminances &levels() const { return m_levels; }

Q_SIGNALS:
    // The levels of the last picture asked for are ready.
    void ready();

private:
    PictureLuminances m_levels;
    uint64_t m_generation = 0;
};

// The levels of a picture as mode shows it, on the calling thread.
PictureLuminances readPictureLevels(const QImage &picture, VisionMode mode);
