// fonts.crs: parsing the bytes, and the file reader with its size limit.
#include "core/fontsfile.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FontsFileContents contents = ParseFontsFile(FuzzBytes(data, size));
    // What was read whole writes and parses back to the same selection.
    if (contents.Complete && contents.HasSize && contents.HasFlag) {
        const FontSelection selection{contents.SizeIndex, contents.UseFont, contents.Faces};
        const FontsFileContents again = ParseFontsFile(EncodeFontsFile(selection));
        if (again.Faces != selection.Faces || again.SizeIndex != selection.SizeIndex)
            __builtin_trap();
    }
    ReadFontsFile(FuzzInputFile(data, size, QStringLiteral("fonts.crs")));
    return 0;
}
