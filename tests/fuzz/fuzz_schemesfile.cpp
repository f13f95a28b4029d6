// schemes.crs: the record file reader and the records' fields, as the Schemes menu takes them.
#include "core/presetrecords.h"
#include "core/recordfile.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const RecordFile::ReadResult read =
        RecordFile::read(fuzzInputFile(data, size, QStringLiteral("schemes.crs")), SchemePreset::Size);
    int place = 0;
    for (const QByteArray &record : read.records) {
        const SchemePreset scheme = SchemePreset::decode(record);
        if (scheme.encode() != record)
            __builtin_trap();
        presetMenuCaption(++place, scheme.name());
        for (const QByteArray &field : {scheme.bg, scheme.text, scheme.link, scheme.vlink, scheme.alink})
            colorFieldText(field);
    }
    return 0;
}
