// fonts.crs: parsing the bytes, and the file reader with its size limit.
#include "core/fontsfile.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FontsFileContents contents = parseFontsFile(fuzzBytes(data, size));
    // What was read whole writes and parses back to the same selection.
    if (contents.complete && contents.hasSize && contents.hasFlag) {
        const FontSelection selection{contents.sizeIndex, contents.useFont, contents.faces};
        const FontsFileContents again = parseFontsFile(encodeFontsFile(selection));
        if (again.faces != selection.faces || again.sizeIndex != selection.sizeIndex)
            __builtin_trap();
    }
    readFontsFile(fuzzInputFile(data, size, QStringLiteral("fonts.crs")));
    return 0;
}
