#include "store/sound_requests.h"

namespace File_IO {
void Play_Sound(const QString&, const QString&, bool) {}
} // namespace File_IO
