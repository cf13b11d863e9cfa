/*
 * Sorts an exception into one of two constant texts or none, a step both ways of telling share.
 * shortageOf copies the text into QStrings for its caller; the terminate handler writes the plain
 * characters straight to standard error, as building strings could fail there.
 */
#include "platform/resource_shortage.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>

#include <unistd.h>

namespace platform {
namespace {

// What is told of a shortage, as plain text: it is also told where no memory is left to make more.
struct Shortage_Text {
    long number;
    const char* title;
    const char* description;
};

constexpr Shortage_Text kOutOfMemory{kOutOfMemoryError, "Out of Memory", "Out of memory"};
constexpr Shortage_Text kTooManyThreads{EAGAIN, "Too Many Threads",
                                        "Too many threads: the system would not start another (its limit of "
                                        "tasks or of memory is reached)"};

const Shortage_Text* shortageTextOf(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e)) return &kOutOfMemory;
    if (const auto* system = dynamic_cast<const std::system_error*>(&e)) {
        // Comparing with std::errc goes through the portable condition, so EAGAIN matches from the
        // system and the generic category alike.
        if (system->code() == std::errc::resource_unavailable_try_again) return &kTooManyThreads;
        if (system->code() == std::errc::not_enough_memory) return &kOutOfMemory;
    }
    return nullptr;
}

void writeOut(const char* text) {
    // write may take only part of the text, so the rest is offered again; an error or zero gives
    // up.
    for (std::size_t left = std::strlen(text); left > 0;) {
        const ssize_t written = ::write(STDERR_FILENO, text, left);
        if (written <= 0) return;
        text += written;
        left -= std::size_t(written);
    }
}

std::terminate_handler g_previousTerminate = nullptr;

[[noreturn]] void tellShortageAndEnd() {
    // The pending exception is rethrown only to learn its type; for another kind nothing is
    // written.
    if (const std::exception_ptr pending = std::current_exception()) {
        try {
            std::rethrow_exception(pending);
        } catch (const std::exception& e) {
            if (const Shortage_Text* text = shortageTextOf(e)) {
                writeOut("Vantorel: ");
                writeOut(text->title);
                writeOut("\n");
                writeOut(text->description);
                writeOut(".\nVantorel can't go on. Close other programs,\nor raise the limit, and start "
                         "Vantorel again.\n");
            }
        } catch (...) {
        }
    }
    // abort is reached when there was no earlier handler or it returned.
    if (g_previousTerminate) g_previousTerminate();
    std::abort();
}

} // namespace

std::optional<Shortage> shortageOf(const std::exception& e) {
    const Shortage_Text* text = shortageTextOf(e);
    if (!text) return std::nullopt;
    return Shortage{text->number, QString::fromLatin1(text->title), QString::fromLatin1(text->description)};
}

void tellShortageAtTerminate() {
    const std::terminate_handler previous = std::set_terminate(tellShortageAndEnd);
    // A second call gets this same handler back; storing it would make it call itself without end.
    if (previous != tellShortageAndEnd) g_previousTerminate = previous;
}

} // namespace platform
