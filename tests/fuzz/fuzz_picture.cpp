// Pictures as the decoding child reads them, in this process: every format the program accepts.
#include "fuzzinput.h"
#include "pictures/picturedecoder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_picture";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    // Smaller than the child's limit: the fuzzer keeps its memory in check by itself.
    QImageReader::setAllocationLimit(64);
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    decodePicture(buffer);
    return 0;
}
