#pragma once
// Image sets of the picture show: Data/<set>.set lists the pictures of a set, one path a line (a
// picture below the program folder as its path from there, store/program_paths.h); the
// active set (Default_Image_Set) is read into Image_Set_Files and Image_Set_Count, and each opening
// of the picture show steps to the next picture, scaled down to fit its frame and centred.
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace File_IO {

// Most pictures a set holds.
constexpr int kMaxImageSetPictures = 100;

// Absolute path of Data/<name>.set; nothing when the name could leave the Data folder.
std::optional<QString> Image_Set_Path(const QString& setName);

// Reads the set named by Default_Image_Set. A missing file keeps the list and the count. A set of
// more than 100 pictures keeps its first 100 and reports the rest as an error.
void Load_Image_Set();

// Picture show position (the slot shown last; 0 at program start).
int Image_Index();
void Reset_Image_Index();

// Where a picture goes inside the show's frame (twips).
struct Picture_Fit {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool stretch = false;
};
// Shrinks a picture to fit the frame keeping its proportions (never enlarges it) and centres it.
Picture_Fit Fit_Picture(double pictureWidth, double pictureHeight, double frameLeft, double frameTop,
                        double frameWidth, double frameHeight);

// The next picture of the show: advances Image_Index, then answers the picture's path, or the
// fallback picture Images/ImageNotFound.jpg when the file is missing; nothing when the set is empty.
std::optional<QString> Next_Image_Path();

// Get_Next_Image without the window: advances and loads the picture. Nothing when the set is empty
// or when the picture could not be loaded (the error popup has been shown under "Get_Next_Image in
// File_IO").
std::optional<QImage> Get_Next_Image();

} // namespace File_IO
