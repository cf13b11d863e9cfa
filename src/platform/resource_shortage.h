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
    QString title; // "Out of Memory", "Too Many Threads"
    QString description;
};

inline constexpr long kOutOfMemoryError = 7;

// The shortage behind e, or nothing when e is another error.
std::optional<Shortage> shortageOf(const std::exception& e);

// From now on, an exception that ends the program through std::terminate (as Qt ends it when memory
// or a thread cannot be had in one of its own threads as that starts) tells such a shortage on the
// standard error before the end, as the program's own message does.
void tellShortageAtTerminate();

} // namespace platform
