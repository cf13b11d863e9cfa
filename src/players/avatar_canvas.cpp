/*
 * Edits an avatar picture in memory and saves the result as a BMP file. Load sets the original;
 * Zoom derives the working copy from it, Render shows that copy at the hold offset, and Crop cuts
 * a frame out of it. A cropped picture can then go to Save_New_Avatar, which reports failures as
 * AppError.
 */
#include "players/avatar_canvas.h"

#include "platform/app_error.h"
#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "players/player_profile.h"
#include "store/file_io_basics.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Players {

void Avatar_Canvas::Load(const QString& path) {
    const QImage img = platform::readPicture(platform::resolvePath(path), true);
    // Thrown before a member changes, so a failed load keeps the previous picture and zoom.
    if (img.isNull())
        throw AppError(481, QStringLiteral("cmdLoad_Click"),
                       QStringLiteral("Invalid picture (%1)").arg(File_IO::File_Name_Of(path)));
    path_ = path;
    original_ = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    working_ = original_;
    zoom_ = 100;
    background_ = true;
    hold_ = QPoint(0, 0);
}

void Avatar_Canvas::Zoom(int percent) {
    if (original_.isNull()) return;
    zoom_ = std::clamp(percent, 0, 100);
    // Sizes come from the original, so repeated zooming does not add up losses: 50 on a 200x100
    // picture gives 100x50. A side that rounds to 0 leaves no working picture, and Crop then
    // answers plain white.
    const int w = int(std::lround(original_.width() * zoom_ / 100.0));
    const int h = int(std::lround(original_.height() * zoom_ / 100.0));
    if (w <= 0 || h <= 0)
        working_ = QImage();
    else if (zoom_ == 100)
        working_ = original_;
    else
        working_ = original_.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // From the first zoom on, even one to 100, Render no longer draws the original beneath the
    // working copy.
    background_ = false;
}

QImage Avatar_Canvas::Crop(const QRect& frame) const {
    if (frame.width() <= 0 || frame.height() <= 0) return {};
    QImage out(frame.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    if (!working_.isNull()) {
        QPainter p(&out);
        // The frame is in display coordinates, so the hold offset is taken off: a frame at (50,
        // 40) with hold (10, 10) reads from (40, 30). Parts of the frame outside the picture stay
        // white.
        p.drawImage(QPoint(0, 0), working_, QRect(frame.topLeft() - hold_, frame.size()));
    }
    return out;
}

QImage Avatar_Canvas::Render() const {
    QImage out(kDisplayWidth, kDisplayHeight, QImage::Format_RGB32);
    out.fill(QColor(0xE8, 0xE8, 0xE8));
    QPainter p(&out);
    if (background_ && !original_.isNull()) p.drawImage(QPoint(0, 0), original_);
    if (!working_.isNull()) p.drawImage(hold_, working_);
    return out;
}

QPoint Rest_Frame(QPoint topLeft) {
    // Only left and top are limited: (-5, 12) becomes (0, 12).
    return QPoint(std::max(0, topLeft.x()), std::max(0, topLeft.y()));
}

QString New_Avatar_Path() {
    return platform::programPath(QStringLiteral("Avatars/") + QLatin1String(kNewAvatarFile));
}

QString Save_New_Avatar(const QImage& picture) {
    const QString source = QStringLiteral("lblSave_Click");
    if (picture.isNull()) throw AppError(481, source, QStringLiteral("Invalid picture"));
    const QString target = New_Avatar_Path();
    QDir().mkpath(QFileInfo(target).absolutePath());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encoding into memory first means that a failure here throws before any picture data goes to
    // disk.
    if (!buffer.open(QIODevice::WriteOnly) || !picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP"))
        throw AppError(75, source,
                       QStringLiteral("Path/File access error (%1)").arg(File_IO::File_Name_Of(target)));
    int error = 0;
    const QString temp = platform::writeTempFile(target, bytes, &error);
    if (temp.isEmpty())
        throw AppError(kReplaceFileError, source, platform::saveFailureText(target, error), error);
    // Reached only with a complete temporary file, so the earlier failures leave an existing
    // avatar in place.
    File_IO::Replace_File(temp, target);
    return target;
}

} // namespace Players
