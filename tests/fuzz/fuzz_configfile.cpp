// config.crs: the reader of the default setting, and the check of what it can hold.
#include "core/configfile.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    DefaultSetting setting;
    readDefaultSetting(fuzzBytes(data, size), setting);
    // A picture path the file can hold reads back as itself.
    if (defaultSettingCanHoldPicture(setting.picture)) {
        DefaultSetting written;
        written.picture = setting.picture;
        DefaultSetting again;
        readDefaultSetting(writeDefaultSetting(written), again);
        if (again.picture != setting.picture)
            __builtin_trap();
    }
    return 0;
}
