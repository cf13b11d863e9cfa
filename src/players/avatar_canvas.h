#pragma once
// The picture work of the avatar creator, without any window: the loaded picture, its zoomed
// working copy and where that copy lies in the display, the crop of the frame's area, and writing
// the result to Avatars/~NewAvatar.bmp. Places and sizes are in pixels of the display.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace Players {

class Avatar_Canvas {
  public:
    // The display: 500 by 450 pixels. The crop frame, border line included: 170 by 202 pixels.
    static constexpr int kDisplayWidth = 500;
    static constexpr int kDisplayHeight = 450;
    static constexpr int kFrameWidth = 170;
    static constexpr int kFrameHeight = 202;

    // Loads a picture file. The working copy is the picture at full size, painted at (0, 0); the
    // fixed background (the picture at (0, 0)) shows until the first pan or zoom removes it.
    // Throws AppError 481 for a file that is no readable picture; nothing changes then.
    void Load(const QString& path);
    bool Loaded() const { return !original_.isNull(); }
    QString Path() const { return path_; }

    const QImage& Original() const { return original_; }
    const QImage& Working() const { return working_; }

    // Where the working copy's top-left corner was last painted (may be negative).
    QPoint Hold() const { return hold_; }
    void Draw_At(int x, int y) { hold_ = QPoint(x, y); }

    bool Has_Background() const { return background_; }
    void Remove_Background() { background_ = false; }

    // Rebuilds the working copy from the full-size picture at percent (0 to 100) of its size; the
    // copy keeps its place. 0 leaves no picture to show.
    void Zoom(int percent);

    // The part of the working copy under the frame (display pixels), the frame's size; where the
    // frame lies beyond the picture the crop is white. Null for a frame without area.
    QImage Crop(const QRect& frame) const;

    // The display as it shows now: grey ground, the fixed background, the working copy.
    QImage Render() const;

  private:
    QString path_;
    QImage original_;
    QImage working_;
    QPoint hold_;
    bool background_ = false;
    int zoom_ = 100;
};

// Where a crop frame dropped at (left, top) comes to rest: a left or top below 0 becomes 0; there
// is no bound at the right or the bottom.
QPoint Rest_Frame(QPoint topLeft);

// Full path of Avatars/~NewAvatar.bmp.
QString New_Avatar_Path();

// Writes the picture as the bitmap Avatars/~NewAvatar.bmp through a temporary file (an earlier
// file is replaced only once the new one is complete). Returns the file's full path; throws
// AppError when the picture is null or cannot be written.
QString Save_New_Avatar(const QImage& picture);

} // namespace Players
