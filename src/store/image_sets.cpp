/*
 * Turns the active set's file into a numbered list of picture paths and walks through it in a
 * circle, one picture a call. Load_Image_Set fills the slots and the count in G_Pictures;
 * Get_Next_Image asks Next_Image_Path for a path and reads it. The position lives apart from the
 * list, so loading another set does not restart the show.
 */
#include "store/image_sets.h"

#include "platform/app_error.h"
#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "store/file_io_basics.h"
#include "store/players_hooks.h"
#include "store/program_paths.h"
#include "store/safe_names.h"
#include "store/state_pictures.h"

#include <QFileInfo>
#include <algorithm>

namespace File_IO {
namespace {

// A function-local static, so the position is shared by the functions here and changed through the
// returned reference.
int& imageIndex() {
    static int index = 0;
    return index;
}

} // namespace

std::optional<QString> Image_Set_Path(const QString& setName) {
    return store::Safe_Program_File(QStringLiteral("Data"), setName, QStringLiteral(".set"));
}

void Load_Image_Set() {
    try {
        const auto path = Image_Set_Path(G_Pictures.Default_Image_Set);
        if (!path || !File_Exists(*path)) return;
        const QStringList lines = Read_Whole_File(*path, QStringLiteral("Load_Image_Set"));
        const int count = std::min<int>(lines.size(), kMaxImageSetPictures);
        for (int n = 1; n <= count; ++n)
            G_Pictures.Image_Set_Files[n] = store::Complete_Program_Path(lines.at(n - 1));
        // Slots above the new count keep their old paths; Next_Image_Path wraps at the count and
        // does not reach them.
        G_Pictures.Image_Set_Count = count;
        // Thrown only after the slots and the count are set, so the first pictures stay usable
        // when the error is reported.
        if (lines.size() > kMaxImageSetPictures)
            throw AppError(9, QStringLiteral("Load_Image_Set"),
                           QStringLiteral("The image set %1 holds %2 pictures; only the first %3 are shown.")
                               .arg(G_Pictures.Default_Image_Set)
                               .arg(lines.size())
                               .arg(kMaxImageSetPictures));
    } catch (const std::exception& e) {
        store::Players_Error(QStringLiteral("Load_Image_Set in File_IO"), e);
    }
}

int Image_Index() {
    return imageIndex();
}
void Reset_Image_Index() {
    imageIndex() = 0;
}

Picture_Fit Fit_Picture(double pictureWidth, double pictureHeight, double frameLeft, double frameTop,
                        double frameWidth, double frameHeight) {
    Picture_Fit f;
    f.width = pictureWidth;
    f.height = pictureHeight;
    // Width first, then the height that results: 800 x 600 in a 400 x 200 frame becomes 400 x 300,
    // then about 267 x 200. A frame side of zero or less skips its step, which also avoids
    // dividing by zero.
    if (f.width > frameWidth && frameWidth > 0) {
        const double q = f.width / frameWidth;
        f.width /= q;
        f.height /= q;
        f.stretch = true;
    }
    if (f.height > frameHeight && frameHeight > 0) {
        const double q = f.height / frameHeight;
        f.height /= q;
        f.width /= q;
        f.stretch = true;
    }
    f.left = frameLeft + frameWidth / 2 - f.width / 2;
    f.top = frameTop + frameHeight / 2 - f.height / 2;
    return f;
}

std::optional<QString> Next_Image_Path() {
    const int count = std::clamp(G_Pictures.Image_Set_Count, 0, kMaxImageSetPictures);
    int& index = imageIndex();
    ++index;
    // Wraps past the end, also when a shorter set was loaded meanwhile: position 7 with 3 pictures
    // steps to 8, then to 1.
    if (index > count) index = 1;
    if (count == 0) return std::nullopt;
    const QString& path = G_Pictures.Image_Set_Files[index];
    if (File_Exists(path)) return platform::resolvePath(path);
    return platform::programPath(QStringLiteral("Images/ImageNotFound.jpg"));
}

std::optional<QImage> Get_Next_Image() {
    try {
        const auto path = Next_Image_Path();
        if (!path) return std::nullopt;
        int error = 0;
        // The error code tells a path that is no picture file, which gets the fallback picture,
        // from a damaged picture, which is reported below.
        QImage img = platform::readPicture(*path, false, &error);
        // A slot that names no regular file of a picture's size (a FIFO, a device) shows the
        // not-found picture, as a missing file does.
        if (img.isNull() && platform::isNoPictureFile(error))
            img = platform::readPicture(platform::programPath(QStringLiteral("Images/ImageNotFound.jpg")));
        // Also reached when the fallback itself cannot be read; the message still names the set's
        // own file.
        if (img.isNull())
            throw AppError(481, QStringLiteral("Get_Next_Image"),
                           QStringLiteral("Invalid picture: ") + QFileInfo(*path).fileName());
        return img;
    } catch (const AppError& e) {
        store::Players_Error(QStringLiteral("Get_Next_Image in File_IO"), e.number, e.description);
    }
    return std::nullopt;
}

} // namespace File_IO
