// settings.crs: the 112-byte record, from bytes and from the file.
#include "core/settingsrecord.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SettingsRecord record = SettingsRecord::decode(fuzzBytes(data, size));
    if (record.encode().size() != SettingsRecord::Size)
        __builtin_trap();
    readSettingsFile(fuzzInputFile(data, size, QStringLiteral("settings.crs")));
    return 0;
}
