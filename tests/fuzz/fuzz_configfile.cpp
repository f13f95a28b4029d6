// config.crs: the reader of the default setting, and the check of what it can hold.
#include "core/configfile.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    DefaultSetting setting;
    ReadDefaultSetting(FuzzBytes(data, size), setting);
    // A picture path the file can hold reads back as itself.
    if (DefaultSettingCanHoldPicture(setting.Picture)) {
        DefaultSetting written;
        written.Picture = setting.Picture;
        DefaultSetting again;
        ReadDefaultSetting(WriteDefaultSetting(written), again);
        if (again.Picture != setting.Picture)
            __builtin_trap();
    }
    return 0;
}
