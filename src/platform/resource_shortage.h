#pragma once
// Errors that are the system's shortage, not a fault of the program or of a file: memory that cannot
// be had (std::bad_alloc) and a thread the system will not start (std::system_error with EAGAIN, under
// a limit of tasks or of memory). They are told to the user by their cause.
#include <QString>

#include <exception>
#include <optional>

namespace platform {

// The error number and description shown for such a shortage.
struct Shortage {
    long number = 0;
    QString description;
};

inline constexpr long kOutOfMemoryError = 7;

// The shortage behind e, or nothing when e is another error.
std::optional<Shortage> shortageOf(const std::exception& e);

} // namespace platform
