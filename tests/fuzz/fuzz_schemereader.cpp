// Text pasted as a page scheme: body tags, style blocks and style sheets with custom properties.
#include "core/schemereader.h"
#include "fuzzinput.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SchemeReading reading = readScheme(QString::fromUtf8(fuzzBytes(data, size)));
    schemeReadingMessage(reading);
    return 0;
}
