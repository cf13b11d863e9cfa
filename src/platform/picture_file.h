#pragma once
// Pictures read from files the user can change (backgrounds, image sets, dart pictures, avatars, the
// program's own pictures): through the one guard of readDataFile, so that only a regular file of a
// picture's size is read and nothing waits on a FIFO or reads a device without end, then decoded
// from its bytes.
#include <QImage>
#include <QString>

namespace platform {

// The largest picture file that is read: far above any real one (a 60-megapixel photograph is a
// fraction of it), and more than the largest picture the decoder then agrees to unpack.
inline constexpr qint64 kMaxPictureFileBytes = qint64(256) << 20;

// The picture in a file, turned upright as its camera recorded when autoTransform is set. A null
// picture when the file cannot be read (the reason, as readDataFile gives it, in *error when asked
// for) or holds no picture (then *error is 0). The format is found from the bytes; the file's
// extension is tried when they do not tell it.
QImage readPicture(const QString& path, bool autoTransform = false, int* error = nullptr);

// True for a reason of readPicture that means there is no picture file to speak of: not found, not
// a regular file (a FIFO, a device, a folder) or too large for a picture. Such a file takes the path
// of a missing picture; a file that is there but cannot be read or decoded that of a bad one.
bool isNoPictureFile(int error);

// True when the file passes the same guard and begins as a picture in a format the program knows
// (only its start is read).
bool canReadPicture(const QString& path);

} // namespace platform
