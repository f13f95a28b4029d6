#include "decoderprocess.h"

#include <sys/resource.h>

namespace {

// The child's limits, set between fork and exec. Processor time ends a loop in a decoder; address space ends a request
// for gigabytes (the picture and the decoders' work need a few hundred megabytes at most). The sanitizer builds reserve
// terabytes of address space for themselves: there the parent asks the sanitizer to keep the memory limit instead.
constexpr rlim_t MaxDecoderSeconds = 4;
constexpr rlim_t MaxDecoderAddressSpace = rlim_t(1) << 30;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif

// Only system calls: this runs in the child between fork and exec.
void limit(int resource, rlim_t value)
{
    rlimit current{};
    getrlimit(resource, &current);
    if (current.rlim_max != RLIM_INFINITY && current.rlim_max < value)
        value = current.rlim_max;
    const rlimit wanted{value, value};
    setrlimit(resource, &wanted);
}

} // namespace

void limitDecoderProcess()
{
    limit(RLIMIT_CPU, MaxDecoderSeconds);
    limit(RLIMIT_CORE, 0); // a decoder that crashes leaves no core file behind
    if (!AddressSanitizer)
        limit(RLIMIT_AS, MaxDecoderAddressSpace);
}
