/*
 * Reads the soft open-files limit and raises a low one as far as the hard limit and 1024 allow.
 */
#include "platform/open_file_limit.h"

#include <algorithm>
#include <climits>

#include <sys/resource.h>

namespace platform {

namespace {
long asLong(rlim_t value) {
    return value == RLIM_INFINITY || value > rlim_t(LONG_MAX) ? LONG_MAX : long(value);
}
} // namespace

long openFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return LONG_MAX;
    return asLong(limit.rlim_cur);
}

long raiseOpenFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return LONG_MAX;
    if (asLong(limit.rlim_cur) < kOpenFilesNeeded && limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        // Soft 64 and hard 4096 ask for 1024; a hard limit of 100 gives 100, still below
        // kOpenFilesNeeded.
        raised.rlim_cur = std::min<rlim_t>(limit.rlim_max, 1024);
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    return asLong(limit.rlim_cur);
}

} // namespace platform
