#include "platform/picture_file.h"

#include "platform/text_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>
#include <optional>
#include <utility>

namespace platform {

namespace {

// Tries the formats the bytes tell, then the one the extension names.
template <class Use>
auto withReader(const QByteArray& bytes, const QString& path, bool autoTransform, Use use) {
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    decltype(use(std::declval<QImageReader&>())) result{};
    for (const QByteArray& format : {QByteArray(), suffix}) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        reader.setAutoTransform(autoTransform);
        result = use(reader);
        if (result || suffix.isEmpty()) break;
    }
    return result;
}

} // namespace

QImage readPicture(const QString& path, bool autoTransform, int* error) {
    const std::optional<QByteArray> bytes = readDataFile(path, error, kMaxPictureFileBytes);
    if (!bytes) return {};
    struct Picture {
        QImage image;
        explicit operator bool() const { return !image.isNull(); }
    };
    return withReader(*bytes, path, autoTransform,
                      [](QImageReader& reader) { return Picture{reader.read()}; })
        .image;
}

bool isNoPictureFile(int error) {
    return error == ENOENT || error == ENOTDIR || error == kNotRegularFile || error == kFileTooLarge;
}

bool canReadPicture(const QString& path) {
    const std::optional<QByteArray> bytes = readDataFile(path, nullptr, kMaxPictureFileBytes);
    return bytes && withReader(*bytes, path, false, [](QImageReader& reader) { return reader.canRead(); });
}

} // namespace platform
