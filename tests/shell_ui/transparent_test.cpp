/*
 * Checks the code that makes a window partly see-through and that fits a picture into a label. The
 * window tests paint a half black, half white widget, make it layered and read the result back
 * from the stored attributes, the window's opacity and its mask. The picture tests check the
 * fitted rectangle as plain geometry first, then the pixels drawn into a label, also at a doubled
 * display scale. Widgets are built anew for each case, so no layer carries over from one to the
 * next.
 */
#include "platform/app_error.h"
#include "shell/ui/transparent.h"
#include "support/display_scale.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A window painted black on its left half and white on its right half.
class HalfBlack : public QWidget {
  public:
    HalfBlack() {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        resize(100, 40);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(0, 0, 50, 40, Qt::black);
        p.fillRect(50, 0, 50, 40, Qt::white);
    }
};

} // namespace

TEST(TransparentTest, ModesPickTheKeyColourAndAlpha) {
    struct Case {
        const char* name;
        bool transparent, useColour;
        int alpha;
        long colour;
        Transparent::Layer_Attributes expected;
        double opacity;
    };
    // The first row stores alpha 77 yet expects opacity 1.0, since its flags are 1; the second has
    // flags 3 and expects 128/255, about 0.50. The last row asks for a colour and alpha 20 but is
    // not transparent, so black, 255 and 3 are expected instead.
    const Case cases[] = {
        {"colour key", true, true, 77, 0x00FF00, {0x00FF00, 77, 1}, 1.0},
        {"black with alpha", true, false, 128, 0x00FF00, {0, 128, 3}, 128 / 255.0},
        {"not transparent", false, true, 20, 0x00FF00, {0, 255, 3}, 1.0},
    };
    for (const Case& c : cases) {
        HalfBlack w;
        Transparent::Make_Transparent(&w, c.transparent, c.useColour, c.alpha, c.colour);
        ASSERT_TRUE(Transparent::Is_Layered(&w)) << c.name;
        const auto a = Transparent::Attributes(&w);
        EXPECT_EQ(a.colourKey, c.expected.colourKey) << c.name;
        EXPECT_EQ(a.alpha, c.expected.alpha) << c.name;
        EXPECT_EQ(a.flags, c.expected.flags) << c.name;
        // The tolerance of 0.01 is wider than one alpha step of 1/255, about 0.004, so rounding
        // cannot fail a row.
        EXPECT_NEAR(w.windowOpacity(), c.opacity, 0.01) << c.name << ": alpha counts only with flags 3";
    }
}

TEST(TransparentTest, BlackPartsBecomeSeeThroughAndTheRestStays) {
    HalfBlack w;
    w.show();
    Transparent::Make_Transparent(&w, true, false, 255, 0);
    const QRegion shape = w.mask();
    EXPECT_FALSE(shape.contains(QPoint(10, 10))) << "black is see-through";
    EXPECT_TRUE(shape.contains(QPoint(80, 10))) << "white stays";
    // A second call keeps the window's layer and sets the attributes again.
    EXPECT_TRUE(Transparent::Set_Layered(&w, 0xFFFFFF, 255, false));
    // One layer object after two calls shows that the second call reused it. The key is now white,
    // so the mask turns round: x = 10 in the black half stays and x = 80 in the white half goes.
    EXPECT_EQ(w.findChildren<QObject*>(QStringLiteral("TransparentLayer")).size(), 1);
    EXPECT_TRUE(w.mask().contains(QPoint(10, 10)));
    EXPECT_FALSE(w.mask().contains(QPoint(80, 10)));
}

// Set_Layered answers a null or child widget with false, while Make_Transparent throws on alpha
// 256, one past the byte range, and Fit_Picture throws on a null image.
TEST(TransparentTest, FailuresStayQuietOrReachTheCaller) {
    EXPECT_FALSE(Transparent::Set_Layered(nullptr, 0, 255, true));
    QWidget parent;
    QWidget child(&parent);
    EXPECT_FALSE(Transparent::Set_Layered(&child, 0, 255, true)) << "only windows can be layered";
    HalfBlack w;
    EXPECT_THROW(Transparent::Make_Transparent(&w, true, false, 256, 0), AppError);
    QLabel box;
    EXPECT_THROW(Transparent::Fit_Picture(&box, QImage()), AppError);
}

TEST(TransparentTest, PicturesShrinkToFitKeepingProportionsAndAreCentred) {
    struct Case {
        QSizeF picture;
        QRectF expected;
    };
    // In the 200 by 200 box, 400x800 shrinks to 200x400 by its width, then to 100x200 by its
    // height, and is centred at x = (200 - 100) / 2 = 50.
    const Case cases[] = {
        {{100, 50}, {50, 75, 100, 50}},  // never enlarged
        {{400, 100}, {0, 75, 200, 50}},  // too wide
        {{400, 800}, {50, 0, 100, 200}}, // too wide, then still too high
        {{200, 100}, {0, 50, 200, 100}}, // exactly as wide: not scaled
        {{150, 300}, {50, 0, 100, 200}}, // too high only
    };
    for (const Case& c : cases)
        EXPECT_EQ(Transparent::Fit_Rect(c.picture, {200, 200}), c.expected)
            << c.picture.width() << "x" << c.picture.height();
}

TEST(TransparentTest, FitPictureDrawsIntoTheBoxAsItsPicture) {
    QLabel box;
    box.resize(200, 200);
    // A known background colour lets the pixels outside the picture be compared with pure white.
    QPalette pal = box.palette();
    pal.setColor(box.backgroundRole(), Qt::white);
    box.setPalette(pal);
    QImage red(400, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    Transparent::Fit_Picture(&box, red);
    const QImage drawn = box.pixmap().toImage();
    ASSERT_EQ(drawn.size(), QSize(200, 200));
    // 400x100 shrinks to 200x50 and covers y from 75 up to 125, so y = 100 lies inside, and 70 and
    // 130 lie outside.
    EXPECT_EQ(drawn.pixelColor(100, 100), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(100, 70), QColor(Qt::white)) << "above the centred picture";
    EXPECT_EQ(drawn.pixelColor(100, 130), QColor(Qt::white)) << "below it";
}

// On a larger display a small picture is drawn at its size there, as every picture of the layout is.
TEST(TransparentTest, FitPictureTakesThePictureAtItsSizeOnTheDisplay) {
    for (const double factor : {1.0, 2.0}) {
        ScopedDisplayScale scale(factor);
        QLabel box;
        box.resize(200, 200);
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        Transparent::Fit_Picture(&box, red);
        const QImage drawn = box.pixmap().toImage();
        // Counts red pixels along a row that the centred picture crosses: 40 at factor 1 and 80 at
        // factor 2. Both fit the box, so no shrinking hides the factor.
        int width = 0;
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, 100) == QColor(Qt::red)) ++width;
        EXPECT_EQ(width, int(40 * factor)) << factor;
    }
}
