// A style sheet file opened, its page colours changed and written back, and read again; and its
// contrast checked as the command line checks it.
#include "core/stylesheetaudit.h"
#include "core/stylesheetfile.h"
#include "fuzzinput.h"

#include <QString>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const StyleSheetDecoding decoding = decodeStyleSheet(fuzzBytes(data, size));
    if (decoding.fault != StyleSheetFault::None || size == 0)
        return 0;
    const QString &text = decoding.sheet.text;
    const StyleSheetSyntax syntax = data[size - 1] & 1 ? StyleSheetSyntax::Scss : StyleSheetSyntax::Css;
    const ColorScheme scheme = data[size - 1] & 2 ? ColorScheme::Dark : ColorScheme::Light;
    const SchemeReading reading = readStyleSheetScheme(text, syntax, scheme);
    // Nothing changed writes every byte back.
    if (writeStyleSheetColors(text, reading, {}) != text)
        std::abort();

    // New colours for some roles, from the input's own bytes.
    std::array<std::optional<Rgb>, 6> colors;
    for (size_t i = 0; i < colors.size() && i < size; ++i) {
        if (data[i] & 1)
            colors[i] = Rgb{data[i], int(size % 256), int(i * 40)};
    }
    const QString written = writeStyleSheetColors(text, reading, colors);
    // A sheet that does not give the colours back (one that ends inside an unfinished rule swallows
    // the rules added after it) is refused by the save; here it must only be read without a fault.
    std::array<std::optional<Rgb>, 6> expected = colors;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (!expected[i])
            expected[i] = reading.colors[i];
    }
    missingStyleSheetColors(readStyleSheetScheme(written, syntax, scheme), expected);

    // Both schemes at once, with a role pointed at one of the sheet's own declarations: whatever
    // the save would write reads back without a fault.
    RolePointers pointers;
    const QList<ColorDeclaration> declarations = styleSheetColorDeclarations(text, syntax);
    if (!declarations.isEmpty())
        pointers.of(scheme)[size % 6] = declarations[qsizetype(data[0]) % declarations.size()].key;
    const StyleSheetSchemes readings = readStyleSheetSchemes(text, syntax, pointers);
    std::array<std::optional<Rgb>, 6> dark;
    for (size_t i = 0; i < dark.size(); ++i) {
        if (!colors[i] && (data[(i * 7) % size] & 2))
            dark[i] = Rgb{int(i * 50), data[(i * 3) % size], 200};
    }
    const StyleSheetWriting both = writeStyleSheetSchemes(text, syntax, readings, colors, dark, pointers);
    if (both.text.isEmpty() && !text.isEmpty())
        std::abort();

    for (const AuditResult &result : auditStyleSheet(text, syntax, ContrastLevel::AA).results) {
        if (result.ratio < 1 || result.ratio > 21 || result.pass != (result.ratio >= result.required) ||
            result.place.line < 0 || result.place.column < 0)
            std::abort();
    }
    return 0;
}
