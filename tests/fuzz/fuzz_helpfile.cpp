// The help file: HTML as the help viewer lays it out.
#include "fuzzinput.h"

#include <QGuiApplication>
#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_helpfile";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    QTextDocument document;
    document.setHtml(QString::fromUtf8(fuzzBytes(data, size)));
    document.setTextWidth(600);
    document.size();
    return 0;
}
