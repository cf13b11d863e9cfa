#pragma once
// Sound requests: every screen asks for a sound by section (the game) and event name.
#include <QString>

namespace File_IO {
// Plays the sound configured for the event of the section. With wait, returns only when the sound
// has finished (at most 15 seconds), keeping the event loop alive meanwhile.
void Play_Sound(const QString& section, const QString& event, bool wait = false);
} // namespace File_IO
