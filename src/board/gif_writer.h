#pragma once
// Writes a picture as a GIF file (one frame, up to 255 colours, fully transparent where the
// picture's alpha is below one half). The dart pictures of the program folder are GIF files, which
// the player profiles name; Qt reads GIF but does not write it.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace Board_Pictures {

QByteArray Encode_Gif(const QImage& picture);
bool Write_Gif(const QImage& picture, const QString& path);

} // namespace Board_Pictures
