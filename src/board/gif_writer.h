#pragma once
// Writes a picture as a GIF file (one frame, up to 255 colours, fully transparent where the
// picture's alpha is below one half). The dart pictures of the program folder are GIF files, which
// the player profiles name; Qt reads GIF but does not write it, so the colours are reduced here and
// the file is encoded by giflib.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace Board_Pictures {

// The GIF file's bytes; empty when giflib fails.
QByteArray Encode_Gif(const QImage& picture);
// False when the picture could not be encoded or the file not written (an existing file is kept).
bool Write_Gif(const QImage& picture, const QString& path);

} // namespace Board_Pictures
