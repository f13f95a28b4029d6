// Text pasted as a page scheme: body tags, style blocks and style sheets with custom properties.
#include "core/schemereader.h"
#include "fuzzinput.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SchemeReading reading = ReadScheme(QString::fromUtf8(FuzzBytes(data, size)));
    SchemeReadingMessage(reading);
    return 0;
}
