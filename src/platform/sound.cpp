/*
 * Keeps the one current output, made on first use; a reference from sound() lasts only while that
 * output's owner keeps it.
 */
#include "platform/sound.h"

namespace platform {
namespace {
std::unique_ptr<Sound>& current() {
    static std::unique_ptr<Sound> s;
    return s;
}
} // namespace

Sound& sound() {
    if (!current()) current() = makeSdlSound();
    return *current();
}

std::unique_ptr<Sound> setSound(std::unique_ptr<Sound> s) {
    std::unique_ptr<Sound> previous = std::move(current());
    current() = std::move(s);
    return previous;
}

} // namespace platform
