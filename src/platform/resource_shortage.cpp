#include "platform/resource_shortage.h"

#include <cerrno>
#include <new>
#include <system_error>

namespace platform {

std::optional<Shortage> shortageOf(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return Shortage{kOutOfMemoryError, QStringLiteral("Out of memory")};
    if (const auto* system = dynamic_cast<const std::system_error*>(&e)) {
        if (system->code() == std::errc::resource_unavailable_try_again)
            return Shortage{EAGAIN, QStringLiteral("Too many threads: the system would not start another "
                                                   "(its limit of tasks or of memory is reached)")};
        if (system->code() == std::errc::not_enough_memory)
            return Shortage{kOutOfMemoryError, QStringLiteral("Out of memory")};
    }
    return std::nullopt;
}

} // namespace platform
