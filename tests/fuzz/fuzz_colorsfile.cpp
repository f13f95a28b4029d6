// colors.crs: the record file reader and the records' fields, as the Colors menu takes them.
#include "core/presetrecords.h"
#include "core/recordfile.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const RecordFile::ReadResult read =
        RecordFile::read(fuzzInputFile(data, size, QStringLiteral("colors.crs")), ColorPreset::Size);
    int place = 0;
    for (const QByteArray &record : read.records) {
        const ColorPreset preset = ColorPreset::decode(record);
        if (preset.encode() != record)
            __builtin_trap();
        presetMenuCaption(++place, preset.name());
        colorFieldText(preset.colorBytes);
    }
    return 0;
}
