// The shipped board pictures agree with the segment look-up, and the dart pictures read back.
#include "board/board_pictures.h"
#include "board/dartboard.h"
#include "board/gif_writer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace Board_Pictures;

namespace {

QString shipped(const QString& relative) {
    return QDir(QStringLiteral(VANTOREL_ASSETS_DIR)).filePath(relative);
}

bool near(const QColor& a, const QColor& b, int tolerance = 10) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Samples the picture at board points all over the board - ring middles and points 4 pixels inside
// every ring limit, at every sector's middle and 4 pixels inside both of its edges - and checks that
// the colour seen there is the colour of the segment that the look-up names for that point. A
// picture of another size shows the board scaled: pixel i then shows the board point 15 i at 960.
void checkBoardAgreesWithLookup(const QImage& board, Board_Look look, int geometry,
                                int pixels = Board_Pixels) {
    ASSERT_FALSE(board.isNull());
    ASSERT_EQ(board.width(), pixels);
    const double scale = double(pixels) / Board_Pixels;
    const Dartboard::Ring_Limits& l = Dartboard::Limits_Of(geometry);
    const Board_Colors colors = Colors_Of(look);
    const double limits[] = {0,        l.bull,         l.outer_bull,  l.inner_single,
                             l.treble, l.outer_single, l.double_ring, double(l.double_ring) + 400};
    std::vector<double> radii;
    for (std::size_t i = 0; i + 1 < std::size(limits); ++i) {
        const double inner = limits[i], outer = limits[i + 1];
        radii.push_back((inner + outer) / 2);
        if (outer - inner > 200) {
            radii.push_back(inner + 60); // 4 pixels inside each limit
            radii.push_back(outer - 60);
        }
    }
    int checked = 0;
    for (int sector = 0; sector < 20; ++sector) {
        for (double r : radii) {
            // 4 pixels inside the sector's edges where the sector is wide enough, else its middle.
            const double edgeMargin = r > 0 ? (60.0 / r) * 180.0 / M_PI : 9.0;
            std::vector<double> angles{18.0 * sector};
            if (edgeMargin < 7 && r > l.outer_bull)
                angles = {18.0 * sector - 9 + edgeMargin, 18.0 * sector, 18.0 * sector + 9 - edgeMargin};
            for (double a : angles) {
                const double rad = a * M_PI / 180.0;
                // Whole pixels: pixel i shows board point 15 i (its middle, i + 0.5, at 960 pixels).
                const auto pixel = [scale](double twips) {
                    return int(std::lround(twips * scale / 15.0 + 0.5 * scale - 0.5));
                };
                const auto point = [scale](int pixel) {
                    return float((pixel + 0.5 - 0.5 * scale) * 15.0 / scale);
                };
                const int px = pixel(l.centre_x + r * std::sin(rad));
                const int py = pixel(l.centre_y - r * std::cos(rad));
                int number = 0;
                const QString ring = Dartboard::Get_Segment(point(px), point(py), geometry, number);
                const QString area = Area_Of(ring, number);
                const QColor seen = board.pixelColor(px, py);
                EXPECT_TRUE(near(seen, Area_Color(colors, area)))
                    << "pixel " << px << "," << py << " (r " << r << ", angle " << a << ") is "
                    << seen.name().toStdString() << " but the look-up names " << ring.toStdString() << number
                    << " (" << area.toStdString() << ")";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 400);
}

} // namespace

TEST(BoardPictures, ShippedPersonBoardMatchesPointerGeometry) {
    checkBoardAgreesWithLookup(QImage(shipped(Board_File(Board_Look::Person))), Board_Look::Person,
                               Dartboard::Pointer_Geometry);
}

TEST(BoardPictures, ShippedComputerBoardMatchesThrowGeometry) {
    checkBoardAgreesWithLookup(QImage(shipped(Board_File(Board_Look::Computer))), Board_Look::Computer,
                               Dartboard::Throw_Geometry);
}

TEST(BoardPictures, DrawnBoardMatchesToo) {
    checkBoardAgreesWithLookup(Draw_Board(Board_Look::Person), Board_Look::Person,
                               Dartboard::Pointer_Geometry);
}

TEST(BoardPictures, BoardsDrawnForLargerDisplaysMatchAtTheirSize) {
    // 2560 x 1440 and 3840 x 2160 displays draw the board at 1280 and 1920 pixels.
    for (const int pixels : {1280, 1920}) {
        SCOPED_TRACE(pixels);
        checkBoardAgreesWithLookup(Draw_Board(Board_Look::Person, pixels), Board_Look::Person,
                                   Dartboard::Pointer_Geometry, pixels);
        checkBoardAgreesWithLookup(Draw_Board(Board_Look::Computer, pixels), Board_Look::Computer,
                                   Dartboard::Throw_Geometry, pixels);
    }
}

TEST(BoardPictures, EveryShippedDartPictureLoadsWithItsSize) {
    struct Kind {
        Dart_Part part;
        int size;
    };
    const Kind kinds[] = {{Dart_Part::Barrel, 55}, {Dart_Part::Shaft, 33}, {Dart_Part::Flight, 88}};
    for (const Dart_Style& s : Dart_Styles())
        for (int n = 1; n <= s.count; ++n) {
            const QString file = Dart_File(s.part, s.folder, n);
            const QImage img(shipped(file));
            ASSERT_FALSE(img.isNull()) << file.toStdString();
            for (const Kind& k : kinds)
                if (k.part == s.part) {
                    EXPECT_EQ(img.size(), QSize(k.size, k.size)) << file.toStdString();
                }
            EXPECT_EQ(qAlpha(img.pixel(img.width() - 1, 0)), 0)
                << "transparent corner " << file.toStdString();
        }
    for (const QString& name : Reserved_Names())
        EXPECT_FALSE(QImage(shipped(Reserved_File(name))).isNull()) << name.toStdString();
    // The pictures a new profile names.
    for (const char* file :
         {"Darts/Barrels/Assorted/6.gif", "Darts/Shafts/Solid/1.gif", "Darts/Flights/Solid/13.gif"})
        EXPECT_FALSE(QImage(shipped(file)).isNull()) << file;
}

TEST(BoardPictures, GifRoundTripKeepsEveryPixel) {
    // A drawn flight has more colours than a GIF holds (shading, smooth edges) and a transparent back.
    QImage img = Draw_Dart_Part(Dart_Part::Flight, "Pattern", 4).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(img.isNull());
    QTemporaryDir dir;
    const QString path = dir.filePath("t.gif");
    ASSERT_TRUE(Write_Gif(img, path));
    const QImage back = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(back.size(), img.size());
    int far = 0, opaque = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb src = img.pixel(x, y);
            ASSERT_EQ(qAlpha(back.pixel(x, y)), qAlpha(src) < 128 ? 0 : 255) << x << "," << y;
            if (qAlpha(src) < 255) continue;
            ++opaque;
            if (!near(QColor(back.pixel(x, y)), QColor(src), 24)) ++far;
        }
    EXPECT_GT(opaque, 1000);
    EXPECT_LT(far, opaque / 20) << "colour reduction stays close to the picture";

    // Few colours are kept exactly, also across the 4096-code reset of the compressor.
    QImage few(300, 300, QImage::Format_ARGB32);
    for (int y = 0; y < few.height(); ++y)
        for (int x = 0; x < few.width(); ++x) {
            const int i = (x * 31 + y * 17 + (x ^ y)) % 200;
            few.setPixel(x, y, qRgb(i, 255 - i, (i * 3) % 256));
        }
    ASSERT_TRUE(Write_Gif(few, path));
    const QImage fewBack = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(fewBack.size(), few.size());
    for (int y = 0; y < few.height(); ++y)
        for (int x = 0; x < few.width(); ++x)
            ASSERT_EQ(fewBack.pixel(x, y), few.pixel(x, y)) << x << "," << y;
}

// Every shipped dart picture, written again, reads back pixel for pixel with the same transparent
// back: profiles name these files, and a rewrite must not change what the screens show.
TEST(BoardPictures, RewrittenDartPicturesReadBackTheSame) {
    QTemporaryDir dir;
    const QString path = dir.filePath("again.gif");
    QStringList files{Reserved_File("P1"), Reserved_File("CompFlight")};
    for (const Dart_Style& s : Dart_Styles())
        files << Dart_File(s.part, s.folder, 1) << Dart_File(s.part, s.folder, s.count);
    for (const QString& file : files) {
        const QImage before = QImage(shipped(file)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(before.isNull()) << file.toStdString();
        ASSERT_TRUE(Write_Gif(before, path)) << file.toStdString();
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.read(6) == "GIF89a") << file.toStdString() << ": transparency needs GIF89a";
        const QImage after = QImage(path).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(after, before) << file.toStdString();
        EXPECT_EQ(qAlpha(after.pixel(after.width() - 1, 0)), 0)
            << file.toStdString() << ": transparent corner";
    }
}
