// Windows metafiles through libwmf: the fuzzer's bytes always go down the metafile road.
#include "fuzzinput.h"
#include "pictures/picturedecoder.h"

#include <QGuiApplication>
#include <QImageReader>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_metafile";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(64);
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    decodeMetafile(bytes);
    return 0;
}
