/*
 * Shows a modal sheet of parchment with three columns of credits, filled from the constant tables
 * at the top. The constructor lays a background picture under the labels, read from a file or
 * painted by Draw_Background, and then asks for black to be treated as see-through, which is why
 * the window paints itself black and the painter leaves black around the sheet. Activation
 * switches the key preview on and centres the picture; the cross and Escape both end in Unload.
 */
#include "shell/ui/frm_credits.h"

#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/transparent.h"
#include "shell/ui/window_parts.h"
#include "store/state_game.h"
#include "store/state_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRandomGenerator>

#include <cmath>

using namespace platform::ui;

namespace {

// The decorative face of the headings and the handwriting face of the credits.
QFont decorative(double points, bool bold) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setStretch(QFont::SemiCondensed);
    f.setPointSizeF(platform::ui::pt(points));
    f.setBold(bold);
    return f;
}

QFont handwriting(double points, bool bold) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setItalic(true);
    f.setPointSizeF(platform::ui::pt(points));
    f.setBold(bold);
    return f;
}

struct Entry {
    const char* title;
    const char* source;
};

constexpr Entry kSounds[] = {
    {"Start-Up Fanfare", "Synthesised for Vantorel by Copperell Studio"},
    {"'01 Bust", "Synthesised for Vantorel by Copperell Studio"},
    {"Message Chimes", "Blue, Yellow, Red and Critical. Synthesised for Vantorel by Copperell Studio"},
    {"Shanghai!", "Synthesised for Vantorel by Copperell Studio"},
    {"New Record Song", "Composed for Vantorel by Copperell Studio"},
    {"\"Great Darts!\" and \"Zero\" Calls", "Game calls synthesised by Copperell Studio"},
};
constexpr Entry kImages[] = {
    {"Paper Scroll", "Shanghai and Around The Clock, drawn by Copperell Studio"},
    {"Dartboard and Darts", "Drawn by Copperell Studio"},
    {"Backgrounds and Picture Show", "Drawn by Copperell Studio"},
    {"Crest and Credits Parchment", "Drawn by Copperell Studio"},
};
constexpr Entry kFonts[] = {
    {"DejaVu Sans", "Circled step numbers. DejaVu Fonts, free licence"},
    {"DejaVu Serif", "Headings of this window. DejaVu Fonts, free licence"},
    {"Liberation Serif Italic", "Credits of this window. Liberation Fonts, SIL Open Font License"},
    {"Liberation Sans", "Text of the program and the Shanghai game over. Liberation Fonts, SIL OFL"},
};

} // namespace

frmCredits::frmCredits(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmCredits"));
    KeyPreview = false;  // switched on at activation
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);
    setCursor(programCursor());

    imgBackGround = new QLabel(this);
    imgBackGround->setObjectName(QStringLiteral("imgBackGround"));
    imgBackGround->setScaledContents(true);
    placeTwips(imgBackGround, 165, 240, 23175, 13995);
    QImage bg = platform::readPicture(platform::programPath(QStringLiteral("Images/CreditsBackground.png")));
    if (bg.isNull()) bg = Draw_Background(imgBackGround->size());
    imgBackGround->setPixmap(QPixmap::fromImage(bg));

    const QColor ink = fromBgr(kInkColour);
    lblHeading = new QLabel(QStringLiteral("CREDITS"), this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setFont(decorative(54.75, true));
    lblHeading->setAlignment(Qt::AlignCenter);
    Menus::Set_Label_Colour(lblHeading, ink);
    placeTwips(lblHeading, 0, 700, kDesignWidth, 1500);

    lblClose = new CloseCross(this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    lblClose->setTextColor(ink);
    placeTwips(lblClose, 21950, 780, 600, 600);

    struct Column {
        const char* heading;
        long colour;
        const Entry* entries;
        int count;
        int left;
    };
    // The colours are blue, green, red from the high byte down, so 0xFF0000 is blue and 0x0000FF
    // red. The length is taken here because entries is a plain pointer and no longer knows it.
    const Column columns[3] = {
        {"Sounds", 0xFF0000, kSounds, int(std::size(kSounds)), 1500},
        {"Images", 0x00C000, kImages, int(std::size(kImages)), 8700},
        {"Fonts", 0x0000FF, kFonts, int(std::size(kFonts)), 15900},
    };
    const int columnWidth = 6300;
    for (int c = 0; c < 3; ++c) {
        const Column& col = columns[c];
        lblColumn[c] = new QLabel(QString::fromLatin1(col.heading), this);
        lblColumn[c]->setObjectName(QStringLiteral("lblColumn(%1)").arg(c));
        lblColumn[c]->setFont(decorative(36, true));
        lblColumn[c]->setAlignment(Qt::AlignCenter);
        Menus::Set_Label_Colour(lblColumn[c], fromBgr(col.colour));
        placeTwips(lblColumn[c], col.left, 2400, columnWidth, 1000);
        // Rows start 1500 apart and use 560 + 760 = 1320 of that. The six sounds end at 3600 + 5 *
        // 1500 + 1320 = 12420; a seventh would reach 13920 and cross the inner rule of the painted
        // sheet, which lies near 13450.
        int top = 3600;
        for (int i = 0; i < col.count; ++i) {
            Credit cr;
            cr.title = new QLabel(QString::fromUtf8(col.entries[i].title), this);
            cr.title->setFont(handwriting(18, true));
            // The title sits at the bottom of its box and the source at the top of the next, so
            // the two stay together whether or not they wrap.
            cr.title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            cr.title->setWordWrap(true);
            Menus::Set_Label_Colour(cr.title, fromBgr(col.colour));
            placeTwips(cr.title, col.left, top, columnWidth, 560);
            cr.source = new QLabel(QString::fromUtf8(col.entries[i].source), this);
            cr.source->setFont(handwriting(12.75, false));
            cr.source->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            cr.source->setWordWrap(true);
            Menus::Set_Label_Colour(cr.source, fromBgr(0x404040));
            placeTwips(cr.source, col.left, top + 560, columnWidth, 760);
            credits.append(cr);
            top += 1500;
        }
    }

    connect(lblClose, &CloseCross::clicked, this, &frmCredits::lblClose_Click);
    onMouseMove(imgBackGround, [this] { lblClose->setHot(false); });

    // Black parts of the window are see-through, the rest fully opaque.
    Transparent::Make_Transparent(this, true, false, 255, 0);
    update();
    Move(int(G_Window.Main_Left) + 2640, int(G_Window.Main_Top) + 1200);
}

void frmCredits::Show() {
    QPointer<frmCredits> w = new frmCredits(G_Game.Current_Form);
    Show_Modal(w);
}

void frmCredits::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Shows wherever the background picture does not reach, and as black that margin counts as
    // see-through too.
    p.fillRect(rect(), fromBgr(0x000000));
}

void frmCredits::Form_Activate() {
    KeyPreview = true;
    // Keep the picture centred on its point whatever its size.
    imgBackGround->hide();
    // Works from the fixed centre point and not from the present position, so repeated activation
    // gives the same place: a centre at 600 and a width of 900 put the left edge at 150.
    imgBackGround->move(px(kCentreX) - imgBackGround->width() / 2, px(kCentreY) - imgBackGround->height() / 2);
    imgBackGround->show();
    // Keeps the picture beneath the labels; on top it would cover the writing and catch the clicks
    // meant for the cross.
    imgBackGround->lower();
}

bool frmCredits::Form_KeyDown(QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        Unload();
        return true;
    }
    return false;
}

void frmCredits::lblClose_Click() { Unload(); }

QImage frmCredits::Draw_Background(const QSize& size) {
    // A sheet of old parchment with ragged edges; everything outside it is black (see-through).
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // The values are drawn in sequence, so an added or removed draw changes the look of everything
    // random painted after it.
    QRandomGenerator rng(20240611);  // a fixed seed: the same sheet every time
    const qreal m = qMin(w, h) * 0.02;
    QPainterPath sheet;
    // generateDouble gives 0 up to but not including 1, so the shift stays within 0.45 m. For 1500
    // x 900 the margin m is 18 and the edge wanders between about 10 and 26 pixels from the
    // border, still inside the image.
    auto jitter = [&] { return (rng.generateDouble() - 0.5) * m * 0.9; };
    const int steps = 60;
    sheet.moveTo(m, m);
    for (int i = 1; i <= steps; ++i) sheet.lineTo(m + (w - 2 * m) * i / steps, m + jitter());
    for (int i = 1; i <= steps; ++i) sheet.lineTo(w - m + jitter(), m + (h - 2 * m) * i / steps);
    for (int i = 1; i <= steps; ++i) sheet.lineTo(w - m - (w - 2 * m) * i / steps, h - m + jitter());
    // The four sides run clockwise from the top left corner. This one stops a step early because
    // closeSubpath draws the last piece back to the start.
    for (int i = 1; i < steps; ++i) sheet.lineTo(m + jitter(), h - m - (h - 2 * m) * i / steps);
    sheet.closeSubpath();

    // For 1500 x 900 the radius is 930: the middle of the top edge lies at 0.48 and a corner at
    // 0.94 of it, so the corners come out darkest.
    QRadialGradient paper(QPointF(w / 2, h / 2), qMax(w, h) * 0.62);
    paper.setColorAt(0, QColor(250, 240, 214));
    paper.setColorAt(0.7, QColor(238, 219, 176));
    paper.setColorAt(1, QColor(198, 164, 112));
    p.setPen(QPen(QColor(140, 104, 60), 2));
    p.setBrush(paper);
    p.drawPath(sheet);

    // Stains and fibres.
    p.setClipPath(sheet);
    p.setPen(Qt::NoPen);
    // The clip set above holds for the rest of the painting. It keeps stains and fibres off the
    // surround, which must stay black to be see-through.
    for (int i = 0; i < 26; ++i) {
        const QPointF c(rng.bounded(int(w)), rng.bounded(int(h)));
        const qreal r = 20 + rng.bounded(90);
        QRadialGradient stain(c, r);
        stain.setColorAt(0, QColor(176, 136, 80, 34));
        stain.setColorAt(1, QColor(176, 136, 80, 0));
        p.setBrush(stain);
        p.drawEllipse(c, r, r);
    }
    p.setPen(QPen(QColor(160, 124, 76, 40), 1));
    for (int i = 0; i < 220; ++i) {
        const QPointF a(rng.bounded(int(w)), rng.bounded(int(h)));
        p.drawLine(a, a + QPointF(rng.bounded(40) - 20, rng.bounded(8) - 4));
    }

    // A faint dartboard watermark in the middle.
    const QPointF c(w / 2, h * 0.56);
    const qreal r = h * 0.3;
    // Without this the last stain's brush would fill the rings.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 110, 60, 38), 3));
    for (qreal f : {1.0, 0.93, 0.63, 0.56, 0.16, 0.07}) p.drawEllipse(c, r * f, r * f);
    for (int i = 0; i < 20; ++i) {
        // The extra 9 degrees put the lines on the borders between sectors: those at 81 and 99
        // degrees leave a sector centred straight below the middle.
        const qreal a = (i * 18 + 9) * M_PI / 180;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.16, c + QPointF(std::cos(a), std::sin(a)) * r);
    }

    // Double rule around the writing, and dividers between the three columns.
    p.setPen(QPen(QColor(128, 88, 44, 150), 2));
    p.drawRect(QRectF(w * 0.035, h * 0.045, w * 0.93, h * 0.91));
    p.setPen(QPen(QColor(128, 88, 44, 110), 1));
    p.drawRect(QRectF(w * 0.042, h * 0.056, w * 0.916, h * 0.888));
    p.setPen(QPen(QColor(128, 88, 44, 90), 1.5, Qt::DotLine));
    // In window twips the two lines fall near 8346 and 15553, inside the gaps between the columns,
    // 7800 to 8700 and 15000 to 15900. Move them when a column moves.
    for (qreal x : {w * 0.353, w * 0.664}) p.drawLine(QPointF(x, h * 0.2), QPointF(x, h * 0.9));
    p.end();
    return img;
}

#include "moc_frm_credits.cpp"
