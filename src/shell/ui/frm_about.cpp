/*
 * Builds and runs a modal window of labels, two pictures and two shape buttons, laid out in twips.
 * The constructor does the whole layout, taking the pictures from the Images folder or, where a
 * file cannot be read, from the two painters at the end. What the buttons run lives in two
 * function slots shared by the whole program, which other code fills through the setters; a click
 * looks its slot up at that moment. Closing goes through Unload, and Form_Unload then raises the
 * cancel flag for an update check still under way.
 */
#include "shell/ui/frm_about.h"

#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/help.h"
#include "shell/ui/window_parts.h"
#include "store/state_game.h"
#include "store/state_update.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QtMath>

#include <cmath>

using namespace platform::ui;

namespace {

// A function-local static is built at first use, so a setter may run before main without meeting
// an unbuilt object. The reference lets the setter and the click work on one slot.
frmAbout::Update_Checker& updateChecker() {
    static frmAbout::Update_Checker c;
    return c;
}

frmAbout::Contact_Opener& contactOpener() {
    static frmAbout::Contact_Opener o;
    return o;
}

QFont face(const QString& family, double points, bool bold = false) {
    QFont f(family);
    f.setPointSizeF(platform::ui::pt(points));
    f.setBold(bold);
    return f;
}

// "Arial Narrow" where the narrow face is installed, else the program's sans face.
QFont narrow(double points) {
    QFont f = face(QStringLiteral("Liberation Sans Narrow"), points);
    // QFont only holds the request; QFontInfo tells which face the system really gives, so a
    // silent substitute is noticed here.
    if (!QFontInfo(f).exactMatch()) f = face(sansFamily(), points);
    return f;
}

// The file wins over the painter, and the result keeps its proportions: a 600 x 600 file for a 200
// x 250 label becomes 200 x 200, and the label's centring shares out the rest.
QImage picture(const QString& file, const QSize& size, QImage (*draw)(const QSize&)) {
    QImage img = platform::readPicture(platform::programPath(QStringLiteral("Images/") + file));
    if (img.isNull()) img = draw(size);
    return img.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The help button: a blue circle with a white question mark.
QPixmap helpGlyph(int side) {
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fromBgr(0xFF0000));
    p.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    p.setPen(Qt::white);
    QFont f = face(sansFamily(), 1, true);
    f.setPixelSize(int(side * 0.7));
    p.setFont(f);
    p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

} // namespace

// Hands back the previous checker so that a caller can restore it later. An empty function is
// allowed and switches the button's action off.
frmAbout::Update_Checker frmAbout::setUpdateChecker(Update_Checker checker) {
    Update_Checker old = std::move(updateChecker());
    updateChecker() = std::move(checker);
    return old;
}

frmAbout::Contact_Opener frmAbout::setContactOpener(Contact_Opener opener) {
    Contact_Opener old = std::move(contactOpener());
    contactOpener() = std::move(opener);
    return old;
}

QString frmAbout::Version_Text() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(VANTOREL_VERSION_MAJOR)
        .arg(VANTOREL_VERSION_MINOR)
        .arg(VANTOREL_VERSION_PATCH);
}

QString frmAbout::Support_Address() {
    const QString a = G_Update.Support_Address.trimmed();
    return a.isEmpty() ? QString::fromLatin1(kDefaultSupportAddress) : a;
}

frmAbout::frmAbout(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmAbout"));
    KeyPreview = true;
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);
    setCursor(programCursor());

    // Header bar: white, the caption centred, the close cross at the right, the help button left.
    lblTitle = new QLabel(QStringLiteral("About Vantorel"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(narrow(18));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setAutoFillBackground(true);
    QPalette tp = lblTitle->palette();
    tp.setColor(QPalette::Window, Qt::white);
    tp.setColor(QPalette::WindowText, Qt::black);
    lblTitle->setPalette(tp);
    placeTwips(lblTitle, 0, 0, kDesignWidth, 700);
    makeDragHandle(lblTitle);

    // Made after the title, which spans the whole width: in Qt a later sibling lies on top, so the
    // cross and the help button stay visible and get their clicks.
    lblClose = new CloseCross(this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    lblClose->setTextColor(Qt::black);
    placeTwips(lblClose, kDesignWidth - 690, 60, 570, 570);

    lblHelp = new ClickLabel(this);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    placeTwips(lblHelp, 150, 60, 585, 585);
    lblHelp->setPixmap(helpGlyph(lblHelp->width()));
    lblHelp->setToolTip(QStringLiteral("Help"));

    // The crest on the left, "By" and the maker's logo on the right, the support address under it.
    imgCrest = new QLabel(this);
    imgCrest->setObjectName(QStringLiteral("imgCrest"));
    placeTwips(imgCrest, 300, 1000, 4200, 5300);
    imgCrest->setAlignment(Qt::AlignCenter);
    // The label is placed before this, since its size decides how large the picture is drawn or
    // scaled.
    imgCrest->setPixmap(QPixmap::fromImage(picture(QStringLiteral("AboutCrest.png"), imgCrest->size(), &Draw_Crest)));

    lblBy = new QLabel(QStringLiteral("By"), this);
    lblBy->setObjectName(QStringLiteral("lblBy"));
    QFont byFont = face(QStringLiteral("Liberation Serif"), 24);
    byFont.setItalic(true);
    lblBy->setFont(byFont);
    lblBy->setAlignment(Qt::AlignCenter);
    Menus::Set_Label_Colour(lblBy, QColor(60, 60, 60));
    placeTwips(lblBy, 4350, 2300, 800, 700);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    placeTwips(imgLogo, 5100, 1250, 6300, 2550);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setPixmap(QPixmap::fromImage(picture(QStringLiteral("AboutLogo.png"), imgLogo->size(), &Draw_Logo)));

    lblEmail = new QLabel(Support_Address(), this);
    lblEmail->setObjectName(QStringLiteral("lblEmail"));
    lblEmail->setFont(narrow(15.75));
    lblEmail->setAlignment(Qt::AlignCenter);
    lblEmail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Menus::Set_Label_Colour(lblEmail, fromBgr(0xC00000));
    placeTwips(lblEmail, 5100, 3900, 6300, 500);

    lblVer = new QLabel(Version_Text(), this);
    lblVer->setObjectName(QStringLiteral("lblVer"));
    lblVer->setFont(face(QStringLiteral("Arial"), 20.25, true));
    lblVer->setAlignment(Qt::AlignCenter);
    Menus::Set_Label_Colour(lblVer, fromBgr(0xC00000));
    placeTwips(lblVer, 5100, 4700, 6300, 600);

    auto* blurb = new QLabel(QStringLiteral("Darts scoring and darts games\nfor your home or pub board"), this);
    blurb->setFont(narrow(14));
    blurb->setAlignment(Qt::AlignCenter);
    Menus::Set_Label_Colour(blurb, QColor(50, 50, 50));
    placeTwips(blurb, 5100, 5450, 6300, 900);

    // shpUpdate and lblUpdateText are references to fields of Update, so this assignment also
    // fills them; the same holds for Contact. The hover handlers and restButtons need both buttons
    // built first.
    Update = makeShapeButton(this, 1980, 7380, 2895, 495, QStringLiteral("Check For Update"), 15.75);
    Update.shape->setObjectName(QStringLiteral("shpUpdate"));
    Update.caption->setObjectName(QStringLiteral("lblUpdateText"));
    Update.click->setObjectName(QStringLiteral("lblUpdate"));
    Contact = makeShapeButton(this, 7020, 7380, 2535, 495, QStringLiteral("Contact Us"), 15.75);
    Contact.shape->setObjectName(QStringLiteral("shpContact"));
    Contact.caption->setObjectName(QStringLiteral("lblContactText"));
    Contact.click->setObjectName(QStringLiteral("lblContact"));

    connect(Update.click, &ClickLabel::clicked, this, &frmAbout::lblUpdate_Click);
    connect(Contact.click, &ClickLabel::clicked, this, &frmAbout::lblContact_Click);
    connect(lblHelp, &ClickLabel::clicked, this, &frmAbout::lblHelp_Click);
    connect(lblClose, &CloseCross::clicked, this, &frmAbout::lblClose_Click);
    onMouseMove(this, [this] { restButtons(); });
    // Lighting one button also rests the other, so a pointer that jumps between them without
    // touching the form does not leave both lit.
    onMouseMove(Update.click, [this] {
        shpUpdate->setFillColor(buttonHoverColor());
        shpContact->setFillColor(buttonColor());
    });
    onMouseMove(Contact.click, [this] {
        shpContact->setFillColor(buttonHoverColor());
        shpUpdate->setFillColor(buttonColor());
    });
    centerOnOwner();
}

void frmAbout::Show() {
    // The QPointer turns null by itself if the window is destroyed while it runs modally, where a
    // plain pointer would dangle.
    QPointer<frmAbout> w = new frmAbout(G_Game.Current_Form);
    Show_Modal(w);
}

void frmAbout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fromBgr(0xC0C0C0));
    p.setPen(QColor(90, 90, 90));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The 700 is the title's height; change both together, or the rule leaves the lower edge of
    // the white bar.
    p.drawLine(0, px(700), width(), px(700));
}

void frmAbout::restButtons() {
    shpUpdate->setFillColor(buttonColor());
    shpContact->setFillColor(buttonColor());
}

void frmAbout::lblUpdate_Click() {
    // Calling an empty function would throw, so a button with nothing installed does nothing. The
    // checker gets the window itself because it shows its progress there.
    if (auto& check = updateChecker()) check(*this);
}

void frmAbout::lblContact_Click() {
    // The colour goes back before the opener runs, since a window it puts on top may keep the
    // pointer from moving here and the button would stay lit.
    shpContact->setFillColor(buttonColor());
    if (auto& open = contactOpener()) open(this);
}

void frmAbout::lblHelp_Click() { Menus::Show_Help(this); }

void frmAbout::lblClose_Click() { Unload(); }

bool frmAbout::Form_KeyDown(QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        Unload();
        return true;
    }
    if (key.key() == Qt::Key_F1) {
        Menus::Show_Help(this);
        return true;
    }
    return false;
}

// The parameter stays unnamed because closing is not refused here. The flag goes up on any close,
// with or without a check running, so it has to be cleared before a new check can get through.
void frmAbout::Form_Unload(bool&) {
    // A manual update check still waiting for its answer stops without a message.
    G_Update.Update_Cancel = true;
}

// ---- Pictures -------------------------------------------------------------------------------------

QImage frmAbout::Draw_Crest(const QSize& size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // The crest is designed on a 240 x 300 sheet, and the smaller factor keeps it whole. For 480 x
    // 450 the factors are 2 and 1.5, so s is 1.5 and the 120 pixels left in width are split into
    // 60 on either side. The offset is in pixels, so translate must come before scale.
    const qreal s = qMin(w / 240.0, h / 300.0);
    p.translate((w - 240 * s) / 2, (h - 300 * s) / 2);
    p.scale(s, s);

    // The shield.
    QPainterPath shield;
    shield.moveTo(20, 30);
    shield.quadTo(120, 0, 220, 30);
    shield.lineTo(220, 140);
    shield.cubicTo(220, 210, 170, 245, 120, 270);
    shield.cubicTo(70, 245, 20, 210, 20, 140);
    shield.closeSubpath();
    QLinearGradient body(0, 0, 240, 270);
    body.setColorAt(0, QColor(34, 52, 96));
    body.setColorAt(1, QColor(14, 24, 52));
    p.setPen(QPen(QColor(196, 156, 72), 7));
    p.setBrush(body);
    p.drawPath(shield);
    p.setPen(QPen(QColor(240, 214, 150), 1.5));
    p.setBrush(Qt::NoBrush);
    // Makes the thin inner rim by shrinking the shield to 90% about (120, 135). Transform calls
    // act on a point in reverse order: move to the origin, scale, move back. The corner (20, 30)
    // lands on (30, 40.5).
    QTransform inner;
    inner.translate(120, 135);
    inner.scale(0.9, 0.9);
    inner.translate(-120, -135);
    p.drawPath(inner.map(shield));

    // Two crossed darts behind the board.
    auto dart = [&](qreal angle) {
        // The dart is drawn pointing up with its origin at the board's centre, then turned by
        // angle. Without save and restore the second turn would add to the first.
        p.save();
        p.translate(120, 128);
        p.rotate(angle);
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(QColor(205, 205, 212));
        QPainterPath tip;
        tip.moveTo(0, -122);
        tip.lineTo(2.5, -102);
        tip.lineTo(-2.5, -102);
        tip.closeSubpath();
        p.drawPath(tip);
        p.setBrush(QColor(150, 152, 160));
        p.drawRoundedRect(QRectF(-5, -102, 10, 32), 2, 2);
        p.setPen(QPen(QColor(80, 80, 90), 1));
        for (int y = -98; y < -72; y += 4) p.drawLine(QPointF(-4.5, y), QPointF(4.5, y));
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(QColor(30, 30, 30));
        p.drawRect(QRectF(-2, -70, 4, 30));
        QPainterPath flight;
        flight.moveTo(0, 58);
        flight.lineTo(14, 80);
        flight.lineTo(14, 92);
        flight.lineTo(0, 84);
        flight.lineTo(-14, 92);
        flight.lineTo(-14, 80);
        flight.closeSubpath();
        p.setBrush(QColor(196, 40, 40));
        p.setPen(QPen(QColor(255, 235, 200), 1.5));
        p.drawPath(flight);
        p.restore();
    };
    // Both darts come before the board, whose black disc of radius 64 then hides the crossing
    // shafts. Tips, barrels and most of the flights lie further out and stay in sight.
    dart(-40);
    dart(40);

    // The dartboard emblem.
    const QPointF c(120, 128);
    const qreal r = 58;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 12, 12));
    p.drawEllipse(c, r + 6, r + 6);
    for (int i = 0; i < 20; ++i) {
        // Angles grow clockwise here because y points down. Taking off 90 and half a wedge centres
        // wedge 0 on the top: it runs from -99 to -81 degrees.
        const qreal a0 = (i * 18 - 9 - 90) * M_PI / 180, a1 = a0 + 18 * M_PI / 180;
        auto ring = [&](qreal rOut, qreal rIn, const QColor& col) {
            QPainterPath seg;
            seg.moveTo(c + QPointF(std::cos(a0) * rIn, std::sin(a0) * rIn));
            seg.lineTo(c + QPointF(std::cos(a0) * rOut, std::sin(a0) * rOut));
            // arcTo counts degrees anticlockwise, the opposite of the points above, so the angle
            // and the sweep change sign. Wedge 0 starts at 99 and sweeps -18 to 81; the second arc
            // goes back along the inner radius to close the shape.
            seg.arcTo(QRectF(c.x() - rOut, c.y() - rOut, 2 * rOut, 2 * rOut), -qRadiansToDegrees(a0),
                      -18);
            seg.lineTo(c + QPointF(std::cos(a1) * rIn, std::sin(a1) * rIn));
            seg.arcTo(QRectF(c.x() - rIn, c.y() - rIn, 2 * rIn, 2 * rIn), -qRadiansToDegrees(a1), 18);
            seg.closeSubpath();
            p.setBrush(col);
            p.drawPath(seg);
        };
        const bool dark = i % 2 == 0;
        const QColor single = dark ? QColor(25, 25, 25) : QColor(238, 226, 196);
        const QColor scoring = dark ? QColor(200, 36, 40) : QColor(28, 140, 70);
        // Four bands from the rim inwards; each starts at the radius where the one before ends, so
        // they leave no gap. With r = 58 the edges are 58, 52.2, 34.8, 30.16 and 8.12, and the
        // green disc below fills the hole that remains.
        ring(r, r * 0.9, scoring);
        ring(r * 0.9, r * 0.6, single);
        ring(r * 0.6, r * 0.52, scoring);
        ring(r * 0.52, r * 0.14, single);
    }
    p.setBrush(QColor(28, 140, 70));
    p.drawEllipse(c, r * 0.14, r * 0.14);
    p.setBrush(QColor(200, 36, 40));
    p.drawEllipse(c, r * 0.065, r * 0.065);
    p.setPen(QPen(QColor(196, 156, 72), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r + 6, r + 6);

    // Three stars over the board.
    auto star = [&](QPointF at, qreal rr) {
        QPainterPath st;
        for (int k = 0; k < 10; ++k) {
            const qreal a = (k * 36 - 90) * M_PI / 180;
            // Even corners lie at the full radius and odd ones at 45% of it: for rr = 10 the radii
            // go 10, 4.5, 10 and so on, starting at the top.
            const qreal rad = k % 2 ? rr * 0.45 : rr;
            const QPointF pt = at + QPointF(std::cos(a) * rad, std::sin(a) * rad);
            if (k == 0) st.moveTo(pt);
            else st.lineTo(pt);
        }
        st.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(232, 196, 100));
        p.drawPath(st);
    };
    star(QPointF(85, 42), 8);
    star(QPointF(120, 34), 10);
    star(QPointF(155, 42), 8);

    // The ribbon with the name.
    QPainterPath ribbon;
    ribbon.moveTo(6, 212);
    ribbon.quadTo(120, 236, 234, 212);
    ribbon.lineTo(226, 252);
    ribbon.quadTo(120, 274, 14, 252);
    ribbon.closeSubpath();
    p.setPen(QPen(QColor(120, 20, 24), 2));
    p.setBrush(QColor(176, 32, 38));
    p.drawPath(ribbon);
    QFont nf(QStringLiteral("DejaVu Serif"));
    // A pixel size is measured in sheet units and so follows the scale of the painter; a point
    // size would depend on the resolution of the image.
    nf.setPixelSize(22);
    nf.setBold(true);
    nf.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(nf);
    p.setPen(QColor(255, 236, 190));
    p.drawText(QRectF(10, 220, 220, 34), Qt::AlignCenter, QStringLiteral("VANTOREL"));
    p.end();
    return img;
}

QImage frmAbout::Draw_Logo(const QSize& size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = size.width(), h = size.height();
    // Fits a 420 x 170 sheet in the same way as the crest: a size of 420 x 340 gives s = 1 and 85
    // free pixels above and below.
    const qreal s = qMin(w / 420.0, h / 170.0);
    p.translate((w - 420 * s) / 2, (h - 170 * s) / 2);
    p.scale(s, s);

    // The copper mark: a disc with a ring and an open "C".
    const QPointF c(78, 85);
    QRadialGradient copper(c - QPointF(18, 22), 80);
    copper.setColorAt(0, QColor(246, 178, 122));
    copper.setColorAt(0.55, QColor(196, 110, 56));
    copper.setColorAt(1, QColor(120, 58, 26));
    p.setPen(QPen(QColor(92, 44, 18), 3));
    p.setBrush(copper);
    p.drawEllipse(c, 66, 66);
    p.setPen(QPen(QColor(255, 222, 186, 200), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 54, 54);
    QPen cPen(QColor(255, 246, 232), 15, Qt::SolidLine, Qt::RoundCap);
    p.setPen(cPen);
    // drawArc takes sixteenths of a degree and turns anticlockwise from the right. From 40 over
    // 280 to 320 degrees it leaves an 80 degree opening on the right, where the dot below sits.
    p.drawArc(QRectF(c.x() - 32, c.y() - 32, 64, 64), 40 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 232));
    p.drawEllipse(c + QPointF(30, 0), 7, 7);

    // The word mark.
    QFont big(QStringLiteral("DejaVu Serif"));
    big.setPixelSize(56);
    big.setBold(true);
    // The word fills its space whatever face the system offers.
    const qreal room = 250;
    const qreal wide = QFontMetricsF(big).horizontalAdvance(QStringLiteral("Copperell"));
    // A wide substitute face is shrunk in proportion, rounded down: an advance of 300 gives 56 *
    // 250 / 300 = 46 pixels. A narrower word keeps 56.
    if (wide > room) big.setPixelSize(int(56 * room / wide));
    p.setFont(big);
    p.setPen(QColor(70, 36, 16));
    p.drawText(QRectF(158, 18, 262, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Copperell"));
    p.setPen(QPen(QColor(176, 96, 48), 3));
    p.drawLine(QPointF(162, 104), QPointF(412, 104));
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(26);
    small.setBold(true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 14);
    p.setFont(small);
    p.setPen(QColor(120, 64, 30));
    p.drawText(QRectF(162, 110, 260, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("STUDIO"));
    p.end();
    return img;
}

#include "moc_frm_about.cpp"
