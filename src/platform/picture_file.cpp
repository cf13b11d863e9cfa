#include "platform/picture_file.h"

#include "platform/text_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>
#include <optional>
#include <utility>

#include <unistd.h>

namespace platform {

namespace {

// Tries the formats the bytes tell, then the one the extension names, each from the device's start.
template <class Use> auto withReader(QIODevice& device, const QString& path, bool autoTransform, Use use) {
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    decltype(use(std::declval<QImageReader&>())) result{};
    for (const QByteArray& format : {QByteArray(), suffix}) {
        if (!device.seek(0)) break;
        QImageReader reader(&device, format);
        reader.setAutoTransform(autoTransform);
        result = use(reader);
        if (result || suffix.isEmpty()) break;
    }
    return result;
}

} // namespace

QImage readPicture(const QString& path, bool autoTransform, int* error) {
    std::optional<QByteArray> bytes = readDataFile(path, error, kMaxPictureFileBytes);
    if (!bytes) return {};
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    struct Picture {
        QImage image;
        explicit operator bool() const { return !image.isNull(); }
    };
    return withReader(buffer, path, autoTransform, [](QImageReader& reader) { return Picture{reader.read()}; })
        .image;
}

bool isNoPictureFile(int error) {
    return error == ENOENT || error == ENOTDIR || error == kNotRegularFile || error == kFileTooLarge;
}

bool canReadPicture(const QString& path) {
    // Only the start of the file is looked at, from a file opened through the guard.
    const int fd = openDataFile(path, kMaxPictureFileBytes);
    if (fd < 0) return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return withReader(file, path, false, [](QImageReader& reader) { return reader.canRead(); });
}

} // namespace platform
