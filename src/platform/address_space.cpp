#include "platform/address_space.h"

#include <algorithm>

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

namespace platform {

std::optional<Thread_Costs> threadCostsFor(std::uint64_t limitBytes) {
    if (limitBytes == 0 || limitBytes >= kShortAddressSpace) return std::nullopt;
    // A stack of 1 MiB is eight times what the program's own helpers and Qt's threads need at most;
    // one arena for each whole GiB of the limit (one below 2 GiB), since each arena reserves 64 MiB
    // and briefly twice that while it is made.
    return Thread_Costs{std::size_t(1) << 20, int(std::max<std::uint64_t>(1, limitBytes >> 30))};
}

void fitThreadsToAddressSpace() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    const std::optional<Thread_Costs> costs = threadCostsFor(std::uint64_t(limit.rlim_cur));
    if (!costs) return;
    ::mallopt(M_ARENA_MAX, costs->arenas);
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0) return;
    if (::pthread_attr_setstacksize(&attributes, costs->stackBytes) == 0)
        ::pthread_setattr_default_np(&attributes);
    ::pthread_attr_destroy(&attributes);
}

} // namespace platform
