// Palette files of every format the import reads (GIMP, KDE, ASE, CSS, text).
#include "core/palettefile.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    readPalette(fuzzBytes(data, size));
    return 0;
}
