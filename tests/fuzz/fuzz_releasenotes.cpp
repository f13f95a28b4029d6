// release.txt: the reader of the release notes, with its size limit.
#include "core/helptexts.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    readReleaseNotes(fuzzInputFile(data, size, QStringLiteral("release.txt")));
    return 0;
}
