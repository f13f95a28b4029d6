// The code page of the data files: every byte reads as one character and writes back as itself.
#include "core/codepage.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes = fuzzBytes(data, size);
    const QString text = CodePage::toUnicode(bytes);
    if (text.size() != bytes.size() || CodePage::fromUnicode(text) != bytes)
        __builtin_trap();
    // Any UTF-16 text (lone surrogates too) encodes to at most one byte a unit.
    const QString wide(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    if (CodePage::fromUnicode(wide).size() > wide.size())
        __builtin_trap();
    CodePage::fixedField(wide, 20);
    return 0;
}
