#include "startupwarmup.h"

#include <QBuffer>
#include <QImageReader>

#include <thread>

#ifdef CHROMASET_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

// A thread that is joined at the latest when the program ends, should it end before its window
// is built (a --help, a data directory that cannot be used).
struct WarmUp
{
    std::thread thread;
    ~WarmUp() { finish(); }
    void finish()
    {
        if (thread.joinable())
            thread.join();
    }
};

WarmUp &fonts()
{
    static WarmUp warmUp;
    return warmUp;
}

WarmUp &pictureFormats()
{
    static WarmUp warmUp;
    return warmUp;
}

} // namespace

void beginFontWarmUp()
{
#ifdef CHROMASET_FONTCONFIG
    if (!fonts().thread.joinable())
        fonts().thread = std::thread([] { FcInit(); });
#endif
}

// A reader that must tell the format from the content asks every plugin, which loads them all.
void beginPictureFormatWarmUp()
{
    if (!pictureFormats().thread.joinable()) {
        pictureFormats().thread = std::thread([] {
            QBuffer nothing;
            nothing.open(QIODevice::ReadOnly);
            QImageReader(&nothing).canRead();
        });
    }
}

// Joined before Qt reads the font configuration itself: two threads that both find it unread
// would each read it whole.
void finishFontWarmUp()
{
    fonts().finish();
}

void finishPictureFormatWarmUp()
{
    pictureFormats().finish();
}
