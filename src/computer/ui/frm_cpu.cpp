/*
 * Runs the window in which the user sets how widely the computer's darts scatter, either by a
 * level from 1 to 10 or by four custom sizes. The constructor builds and connects the widgets,
 * then Form_Load fills them from G_Cpu. Level buttons, the bar and the check box all end in
 * Set_Sliders, and each slider change redraws its number and its circle on the board. Two memories
 * outlive a change of mode: thumbTag_ keeps the level and remembered_ keeps the custom sizes. The
 * choice reaches G_Cpu and the settings when lblSave_Click runs; closing by the cross or Escape
 * skips that step.
 */
#include "computer/ui/frm_cpu.h"

#include "board/board_pictures.h"
#include "computer/cpu_skill.h"
#include "computer/cpu_throw.h"
#include "computer/ui/cpu_pictures.h"
#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/desktop_windows.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/help.h"
#include "shell/ui/popups.h"
#include "shell/ui/themes.h"
#include "shell/ui/window_parts.h"
#include "store/settings_file.h"
#include "store/state_colours.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_locks.h"
#include "store/state_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace platform::ui;

namespace {

// Layout (twips).
constexpr int kTitleHeight = 600;
constexpr int kBoardLeft = 30;
constexpr int kBoardTop = 645;
constexpr int kBoardSize = 14400;
constexpr int kPanelLeft = 14490;
constexpr int kPanelWidth = 7125;
constexpr int kBarLeft = 14535;
constexpr int kBarTop = 2790;
constexpr int kThumbWidth = 480;
constexpr int kFrameTop = 4500;
constexpr int kInfoHeight = 8100;
// Centres the instructions over the board's height: 645 + (14400 - 8100) / 2 = 3795.
constexpr int kInfoTop = kBoardTop + (kBoardSize - kInfoHeight) / 2;
// Below the main screen's top: the screen stands under the header.
constexpr int kUnderHeader = 795;

// Colours of the window (the title bar and the "?" follow the colour theme).
const QColor kWindowTop(30, 41, 66);
const QColor kWindowBottom(14, 20, 36);
const QColor kPanelText(226, 232, 244);
const QColor kHintText(160, 172, 196);

// The colour of each kind of target: its slider caption and its circle on the board.
const QColor kDoubleColour(0, 230, 255);    // cyan
const QColor kSingleColour(255, 64, 255);   // magenta
const QColor kTrebleColour(255, 150, 20);   // orange
const QColor kBullColour(70, 235, 70);      // green

using Menus::Sans;
using Menus::Set_Label_Colour;

QPixmap picture(CPU_Pictures::Picture which) {
    return platform::ui::scaledPicture(
        QPixmap::fromImage(CPU_Pictures::Load(which, CPU_Pictures::Size_Of(which))));
}

QPixmap boardPicture() {
    using namespace Board_Pictures;
    const int side = px(kBoardSize);
    // Larger than the shipped picture: drawn at its size rather than enlarged.
    if (side > Board_Pixels) return QPixmap::fromImage(Draw_Board(Board_Look::Computer, side));
    // The result has to fill the board's square exactly, since the circles are placed by board
    // coordinates without looking at the picture. A file of another size is therefore stretched to
    // it, and an unreadable one is drawn first.
    QImage img = platform::readPicture(platform::programPath(Board_File(Board_Look::Computer)));
    if (img.isNull()) img = Draw_Board(Board_Look::Computer);
    if (img.width() != side || img.height() != side)
        img = img.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(img);
}

// The window point (twips) at which the computer aims for a target, as a circle's Tag; the board
// stands `top` twips lower than in the layout.
QString centreTag(const QString& aim, int top) {
    // Set_Target_Position answers through the shared target variables, so their values are kept
    // and put back; otherwise opening this window would move the computer's current aim point.
    const int keepX = G_Cpu.CPU_Target_X, keepY = G_Cpu.CPU_Target_Y;
    CPU_Player::Set_Target_Position(aim);
    // With top 0, "DB" gives x = 30 + 7170 = 7200 and y = 645 + 7200 = 7845, which is packed as
    // "72007845".
    const int x = kBoardLeft + G_Cpu.CPU_Target_X, y = top + kBoardTop + G_Cpu.CPU_Target_Y;
    G_Cpu.CPU_Target_X = keepX;
    G_Cpu.CPU_Target_Y = keepY;
    // Each part is padded to four digits because Zone_Circle cuts four characters from either end;
    // a coordinate has to lie between 0 and 9999 for that to work.
    return QStringLiteral("%1%2").arg(x, 4, 10, QLatin1Char('0')).arg(y, 4, 10, QLatin1Char('0'));
}

QString sliderStyle(const QColor& c) {
    // The filled part of the groove gets a darker shade of the colour and the handle the colour
    // itself. The disabled rules replace both with grey, so sliders locked by a level do not look
    // adjustable.
    return platform::ui::sheet(
        QStringLiteral(
            "QSlider { background: transparent; }"
            "QSlider::groove:horizontal { height: 8px; border-radius: 4px; background: #0a0f1c;"
            " border: 1px solid #3b4869; }"
            "QSlider::sub-page:horizontal { height: 8px; border-radius: 4px; background: %1;"
            " border: 1px solid #3b4869; }"
            "QSlider::handle:horizontal { width: 20px; margin: -8px 0; border-radius: 11px;"
            " background: qradialgradient(cx:0.4, cy:0.35, radius:0.8, fx:0.35, fy:0.3,"
            " stop:0 #ffffff, stop:0.45 %2, stop:1 %3); border: 1px solid #0b0f18; }"
            "QSlider::sub-page:horizontal:disabled { background: #3a4258; }"
            "QSlider::handle:horizontal:disabled { background: qradialgradient(cx:0.4, cy:0.35,"
            " radius:0.8, fx:0.35, fy:0.3, stop:0 #d8dce6, stop:1 #6b7386); border: 1px solid #0b0f18; }")
            .arg(c.darker(170).name(), c.name(), c.darker(160).name()));
}

} // namespace

// ---- Press_Label ------------------------------------------------------------------------------------

void Press_Label::mousePressEvent(QMouseEvent* e) {
    // The handler gets the distance from the label's own left edge in twips, the unit of the
    // layout, so imgGradient_MouseDown can add kBarLeft to it. Other mouse buttons do nothing
    // here.
    if (e->button() == Qt::LeftButton && onPress) onPress(twips(int(e->position().x())));
    QLabel::mousePressEvent(e);
}

// ---- Zone_Circle ------------------------------------------------------------------------------------

Zone_Circle::Zone_Circle(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    // The circles lie over the board, so mouse moves have to pass through them for the board's own
    // move handler to run.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Undoes the packing of centreTag: "72007845" gives 7200 here and 7845 for y. The Tag must be set
// before Set_Size is called, or the circle is centred on 0, 0.
int Zone_Circle::Centre_X() const { return Tag.left(4).toInt(); }
int Zone_Circle::Centre_Y() const { return Tag.right(4).toInt(); }

// The circle grows around its fixed centre, with the size as its diameter: centre 7200 and size
// 5000 give a left edge of 7200 - 2500 = 4700.
void Zone_Circle::Set_Size(int sizeTwips) {
    size_ = sizeTwips;
    left_ = Centre_X() - sizeTwips / 2;
    top_ = Centre_Y() - sizeTwips / 2;
    // The widget reaches a little beyond the circle so that the line is drawn whole.
    const int pad = 8;
    // The same margin is added on all four sides, so the middle of the widget is still the middle
    // of the circle, which paintEvent relies on.
    setGeometry(px(left_) - pad, px(top_) - pad, px(sizeTwips) + 2 * pad, px(sizeTwips) + 2 * pad);
    update();
}

void Zone_Circle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(width() / 2.0, height() / 2.0);
    const qreal r = px(size_) / 2.0;
    QColor fill = colour_;
    fill.setAlpha(38);
    p.setBrush(fill);
    // A wide dark line goes under the narrower coloured one, so the ring stands out on light and
    // dark parts of the board alike.
    p.setPen(QPen(QColor(0, 0, 0, 150), platform::ui::dpF(5)));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour_, platform::ui::dpF(2.5)));
    p.drawEllipse(c, r, r);
    // The aim point.
    p.setPen(QPen(QColor(0, 0, 0, 180), 1));
    p.setBrush(colour_);
    p.drawEllipse(c, platform::ui::dpF(3.5), platform::ui::dpF(3.5));
}

// ---- frmCPU -------------------------------------------------------------------------------------------

void frmCPU::place(QWidget* w, int left, int top, int width, int height) const {
    // Shifts widgets of the window itself below the transparent band. Children of
    // frmCustomSettings and fraInfo use placeTwips directly, because their frame has already been
    // shifted.
    placeTwips(w, left, top_ + top, width, height);
}

// Reads the last two characters: "Level 10" gives 10, and "Level 7" gives " 7", trimmed to 7.
// "Custom" ends in "om", which is no number, so the answer is 0, the value that CPU_Level uses for
// custom sizes.
int Level_Of_Caption(const QString& caption) {
    bool ok = false;
    const int n = caption.right(2).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Works out the height in twips of the empty band above the window's visible area. It is 0 unless
// desktopPlacesWindows says that the desktop chooses the position; the band then stands in for the
// offset under the header that Move would otherwise give.
int frmCPU::Band_For(const QWidget* owner) {
    if (!desktopPlacesWindows()) return 0;
    const QWidget* main = owner ? owner->window() : mainScreen();
    const QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
    // Without an owner or a main screen the height of the display is used, and 0 if there is no
    // display either.
    const int ownerHeight = main ? main->height() : screen ? screen->geometry().height() : 0;
    return twips(centredTopBand(ownerHeight, px(kDesignHeight), px(kUnderHeader)));
}

// The band is worked out before the window is built, because the window's height and the place of
// its widgets depend on it.
frmCPU::frmCPU(QWidget* owner) : frmCPU(owner, Band_For(owner)) {}

// Widgets are created from back to front, since a later sibling lies over an earlier one.
// Form_Load has to stay the last call: it uses nearly every widget made here and needs the sliders
// already connected. A negative band is taken as 0.
frmCPU::frmCPU(QWidget* owner, int topBand) : Form(owner, Qt::Dialog), top_(std::max(0, topBand)) {
    setObjectName(QStringLiteral("frmCPU"));
    setWidth(kDesignWidth);
    setHeight(kDesignHeight + top_);
    // The band above the screen's own area lets the screen beneath show.
    if (top_ > 0) setAttribute(Qt::WA_TranslucentBackground);

    // Title bar with the "?" help label and the close cross.
    lblTitleText = new QLabel(QStringLiteral("Setup Computer"), this);
    lblTitleText->setObjectName(QStringLiteral("lblTitleText"));
    lblTitleText->setFont(Sans(18, true));
    lblTitleText->setAlignment(Qt::AlignCenter);
    // Needed for the theme: Paint_Theme sets the background through the palette, which a label
    // does not fill by itself.
    lblTitleText->setAutoFillBackground(true);
    place(lblTitleText, 0, 0, kDesignWidth, kTitleHeight);
    makeDragHandle(lblTitleText);
    auto* titleRule = new QFrame(this);
    titleRule->setStyleSheet(QStringLiteral("background: #3b4869;"));
    place(titleRule, 0, kTitleHeight, kDesignWidth, 15);

    lblHelp = new ClickLabel(this);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setToolTip(QStringLiteral("Help"));
    place(lblHelp, 120, 75, 450, 450);

    lblClose = new CloseCross(this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    place(lblClose, kDesignWidth - 600, 60, 480, 480);

    // The to-scale board the computer throws at.
    imgDartBoard = new QLabel(this);
    imgDartBoard->setObjectName(QStringLiteral("imgDartBoard"));
    // Without tracking, Qt reports moves only while a button is held, and passing over the board
    // would not return the buttons to their resting colour.
    imgDartBoard->setMouseTracking(true);
    place(imgDartBoard, kBoardLeft, kBoardTop, kBoardSize, kBoardSize);
    imgDartBoard->setPixmap(boardPicture());

    // ---- Computer Skill ----
    lblBlueBack = new QLabel(this);
    lblBlueBack->setObjectName(QStringLiteral("lblBlueBack"));
    lblBlueBack->setMouseTracking(true);
    lblBlueBack->setStyleSheet(platform::ui::sheet(QStringLiteral(
        "QLabel { border: 1px solid #4a5b85; border-radius: 10px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2b4fa0, stop:1 #16285a); }")));
    place(lblBlueBack, kPanelLeft, 780, kPanelWidth, 3510);

    lblSkill = new QLabel(QStringLiteral("Computer Skill"), this);
    lblSkill->setObjectName(QStringLiteral("lblSkill"));
    lblSkill->setFont(Sans(15, true));
    lblSkill->setAlignment(Qt::AlignCenter);
    Set_Label_Colour(lblSkill, QColor(190, 210, 255));
    // Lets moves over the text reach the panel behind it, whose handler puts the buttons and the
    // close crosses back to rest. The other captions of the panel do the same.
    lblSkill->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(lblSkill, kPanelLeft, 870, kPanelWidth, 480);

    imgRemove = new Press_Label(this);
    imgRemove->setObjectName(QStringLiteral("imgRemove"));
    imgRemove->setPixmap(picture(CPU_Pictures::Picture::Minus));
    imgRemove->setToolTip(QStringLiteral("Reduce Skill"));
    imgRemove->setCursor(Qt::PointingHandCursor);
    place(imgRemove, kPanelLeft + 300, 1440, 720, 720);
    imgRemove->onPress = [this](int) { imgRemove_MouseDown(); };

    imgPlus = new Press_Label(this);
    imgPlus->setObjectName(QStringLiteral("imgPlus"));
    imgPlus->setPixmap(picture(CPU_Pictures::Picture::Plus));
    imgPlus->setToolTip(QStringLiteral("Increase Skill"));
    imgPlus->setCursor(Qt::PointingHandCursor);
    place(imgPlus, kPanelLeft + kPanelWidth - 300 - 720, 1440, 720, 720);
    imgPlus->onPress = [this](int) { imgPlus_MouseDown(); };

    lblCPU = new QLabel(this);
    lblCPU->setObjectName(QStringLiteral("lblCPU"));
    lblCPU->setFont(Sans(28, true));
    lblCPU->setAlignment(Qt::AlignCenter);
    Set_Label_Colour(lblCPU, Qt::white);
    lblCPU->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(lblCPU, kPanelLeft + 1080, 1380, kPanelWidth - 2160, 840);

    imgGradient = new Press_Label(this);
    imgGradient->setObjectName(QStringLiteral("imgGradient"));
    imgGradient->setPixmap(picture(CPU_Pictures::Picture::Level_Bar));
    // The bar ends at the right edge of the thumb as it stands at level 10, so the thumb stays
    // within the bar at both ends.
    place(imgGradient, kBarLeft, kBarTop, Thumb_Left_Of(10) + kThumbWidth - kBarLeft, 480);
    imgGradient->onPress = [this](int x) { imgGradient_MouseDown(x); };

    for (int level = 1; level <= 10; ++level) {
        auto* n = new QLabel(QString::number(level), this);
        n->setFont(Sans(9, true));
        n->setAlignment(Qt::AlignCenter);
        Set_Label_Colour(n, QColor(200, 214, 240));
        n->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A number has the thumb's left edge and width for its level, so it is centred under the
        // thumb.
        place(n, Thumb_Left_Of(level), kBarTop + 600, kThumbWidth, 300);
        levelNumbers_.push_back(n);
    }
    auto* weak = new QLabel(QStringLiteral("wide scatter"), this);
    auto* strong = new QLabel(QStringLiteral("tight scatter"), this);
    for (QLabel* l : {weak, strong}) {
        QFont f = Sans(8.5);
        f.setItalic(true);
        l->setFont(f);
        Set_Label_Colour(l, QColor(170, 186, 220));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    weak->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    strong->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(weak, kPanelLeft + 165, kBarTop + 930, 2400, 300);
    place(strong, kPanelLeft + kPanelWidth - 2565, kBarTop + 930, 2400, 300);
    // The two captions join the numbers in this list so that levelBar returns them as well and
    // Show_Mode fades them with the bar.
    levelNumbers_.push_back(weak);
    levelNumbers_.push_back(strong);

    imgSliderLevel = new QLabel(this);
    imgSliderLevel->setObjectName(QStringLiteral("imgSliderLevel"));
    // Only the picture is set here; the position depends on the stored level and is given by
    // Form_Load.
    imgSliderLevel->setPixmap(picture(CPU_Pictures::Picture::Thumb));

    // ---- Custom Settings ----
    frmCustomSettings = new QFrame(this);
    frmCustomSettings->setObjectName(QStringLiteral("frmCustomSettings"));
    frmCustomSettings->setMouseTracking(true);
    frmCustomSettings->setStyleSheet(platform::ui::sheet(QStringLiteral(
        "QFrame#frmCustomSettings { border: 1px solid #3f4c70; border-radius: 10px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #233153, stop:1 #161f36); }")));
    place(frmCustomSettings, kPanelLeft, kFrameTop, kPanelWidth, 7740);

    imgCheck = new ClickLabel(frmCustomSettings);
    imgCheck->setObjectName(QStringLiteral("imgCheck"));
    imgCheck->setCursor(Qt::PointingHandCursor);
    placeTwips(imgCheck, 240, 225, 480, 480);
    lblCheck = new ClickLabel(QStringLiteral("Custom Settings"), frmCustomSettings);
    lblCheck->setObjectName(QStringLiteral("lblCheck"));
    lblCheck->setFont(Sans(16, true));
    lblCheck->setCursor(Qt::PointingHandCursor);
    Set_Label_Colour(lblCheck, Qt::white);
    placeTwips(lblCheck, 840, 165, 5000, 600);
    auto* rule = new QFrame(frmCustomSettings);
    rule->setStyleSheet(QStringLiteral("background: #3f4c70;"));
    placeTwips(rule, 240, 900, kPanelWidth - 480, 15);

    // One line of the custom settings. The pointers lead to the window's own members, so the loop
    // below can store the widgets it creates where the other methods find them.
    struct Row {
        QSlider** slider;
        QLabel** value;
        const char* sliderName;
        const char* valueName;
        const char* caption;
        QColor colour;
    };
    const Row rows[] = {
        {&sDouble, &lblDouble, "sDouble", "lblDouble", "Double Zone Size", kDoubleColour},
        {&sSingle, &lblSingle, "sSingle", "lblSingle", "Single Zone Size", kSingleColour},
        {&sTriple, &lblTriple, "sTriple", "lblTriple", "Triple Zone Size", kTrebleColour},
        {&sBull, &lblBull, "sBull", "lblBull", "Bull Zone Size", kBullColour},
    };
    // Rows are 1605 twips apart and start at 1140, 2745, 4350 and 5955. The last one ends at 5955
    // + 1020 + 270 = 7245, inside the frame's height of 7740.
    int top = 1140;
    for (const Row& r : rows) {
        auto* caption = new QLabel(QString::fromLatin1(r.caption), frmCustomSettings);
        caption->setFont(Sans(13, true));
        Set_Label_Colour(caption, r.colour);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        placeTwips(caption, 240, top, 4800, 450);

        auto* value = new QLabel(frmCustomSettings);
        value->setObjectName(QString::fromLatin1(r.valueName));
        value->setFont(Sans(13, true));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Set_Label_Colour(value, Qt::white);
        value->setAttribute(Qt::WA_TransparentForMouseEvents);
        placeTwips(value, kPanelWidth - 2040, top, 1800, 450);
        *r.value = value;

        auto* slider = new QSlider(Qt::Horizontal, frmCustomSettings);
        slider->setObjectName(QString::fromLatin1(r.sliderName));
        // QSlider holds its value within this range, so a stored size of 300 would show as 500,
        // and saving would then write 500. The labels "500" and "5000" below repeat these limits
        // as text and have to follow any change.
        slider->setRange(CPU_Player::Min_Zone_Size, CPU_Player::Max_Zone_Size);
        slider->setSingleStep(50);
        slider->setPageStep(250);
        slider->setStyleSheet(sliderStyle(r.colour));
        slider->setCursor(Qt::PointingHandCursor);
        placeTwips(slider, 240, top + 510, kPanelWidth - 480, 510);
        *r.slider = slider;

        auto* small = new QLabel(QStringLiteral("500"), frmCustomSettings);
        auto* large = new QLabel(QStringLiteral("5000"), frmCustomSettings);
        for (QLabel* l : {small, large}) {
            l->setFont(Sans(8));
            Set_Label_Colour(l, kHintText);
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        large->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeTwips(small, 240, top + 1020, 1200, 270);
        placeTwips(large, kPanelWidth - 1440, top + 1020, 1200, 270);
        top += 1605;
    }

    auto* hint = new QLabel(
        QStringLiteral("Each circle on the board is the area in which the computer's dart lands when it "
                       "aims at that kind of target. The smaller the circle, the better it throws."),
        this);
    hint->setWordWrap(true);
    QFont hintFont = Sans(10);
    hintFont.setItalic(true);
    hint->setFont(hintFont);
    Set_Label_Colour(hint, kHintText);
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(hint, kPanelLeft + 120, 12330, kPanelWidth - 240, 1260);

    // ---- Buttons ----
    Info = makeShapeButton(this, kPanelLeft, top_ + 13800, 2790, 780, QStringLiteral("Help"), 15);
    Info.shape->setObjectName(QStringLiteral("shpInfo"));
    Info.click->setObjectName(QStringLiteral("lblInfoButton"));
    Save = makeShapeButton(this, kPanelLeft + 2970, top_ + 13800, kPanelWidth - 2970, 780, QStringLiteral("Save and Exit"), 15);
    Save.shape->setObjectName(QStringLiteral("shpSave"));
    Save.click->setObjectName(QStringLiteral("lblSave"));

    // ---- Circles over the board ----
    shpD = new Zone_Circle(kDoubleColour, this);
    shpD->setObjectName(QStringLiteral("shpD(1)"));
    // The four targets lie apart on the board: D9 at the upper left, S20 at the top, T4 at the
    // upper right and the bull in the middle. top_ is part of the Tag because the circles place
    // themselves without using place.
    shpD->Tag = centreTag(QStringLiteral("D9"), top_);
    shpS = new Zone_Circle(kSingleColour, this);
    shpS->setObjectName(QStringLiteral("shpS(1)"));
    shpS->Tag = centreTag(QStringLiteral("S20"), top_);
    shpT = new Zone_Circle(kTrebleColour, this);
    shpT->setObjectName(QStringLiteral("shpT(1)"));
    shpT->Tag = centreTag(QStringLiteral("T4"), top_);
    shpB = new Zone_Circle(kBullColour, this);
    shpB->setObjectName(QStringLiteral("shpB"));
    shpB->Tag = centreTag(QStringLiteral("DB"), top_);

    // Called after the circles so that the panel covers them, and before the wiring, which uses
    // lblCloseInfo and fraInfo.
    Build_Instructions();

    // ---- Wiring ----
    connect(lblClose, &CloseCross::clicked, this, &frmCPU::lblClose_Click);
    connect(lblHelp, &ClickLabel::clicked, this, &frmCPU::lblHelp_Click);
    connect(imgCheck, &ClickLabel::clicked, this, &frmCPU::lblCheck_Click);
    connect(lblCheck, &ClickLabel::clicked, this, &frmCPU::lblCheck_Click);
    connect(Save.click, &ClickLabel::clicked, this, &frmCPU::lblSave_Click);
    connect(Info.click, &ClickLabel::clicked, this, &frmCPU::lblInfoButton_Click);
    connect(lblCloseInfo, &CloseCross::clicked, this, &frmCPU::lblCloseInfo_Click);
    // One path serves dragging and setting by code: a changed value redraws the circle in both
    // cases.
    for (QSlider* s : sliders())
        connect(s, &QSlider::valueChanged, this, [this, s] { Redraw_Circle(s); });

    // The highlight is set by moves over a button and taken back by moves over the surfaces around
    // it, so a new widget that covers those surfaces needs a handler or has to let the mouse
    // through.
    onMouseMove(Save.click, [this] { shpSave->setFillColor(buttonHoverColor()); });
    onMouseMove(Info.click, [this] { shpInfo->setFillColor(buttonHoverColor()); });
    for (QWidget* w : std::initializer_list<QWidget*>{this, frmCustomSettings, lblBlueBack, sBull})
        onMouseMove(w, [this] {
            Rest_Buttons();
            lblClose->setHot(false);
            lblCloseInfo->setHot(false);
        });
    onMouseMove(imgDartBoard, [this] { Rest_Buttons(); });
    onMouseMove(lblTitleText, [this] { lblClose->setHot(false); });
    onMouseMove(fraInfo, [this] { lblCloseInfo->setHot(false); });

    Form_Load();
}

// Builds the instructions as a hidden frame over the board, which lblInfoButton_Click shows and
// lblCloseInfo_Click hides. It stays in existence between the two, so its text is laid out once
// per window.
void frmCPU::Build_Instructions() {
    fraInfo = new QFrame(this);
    fraInfo->setObjectName(QStringLiteral("fraInfo"));
    fraInfo->setMouseTracking(true);
    fraInfo->setStyleSheet(platform::ui::sheet(QStringLiteral(
        "QFrame#fraInfo { background: #f7f8fb; border: 2px solid #1c2a4a; border-radius: 8px; }")));
    place(fraInfo, 600, kInfoTop, 13230, kInfoHeight);

    auto* band = new QLabel(QStringLiteral("Instructions"), fraInfo);
    band->setObjectName(QStringLiteral("lblInfoTitle"));
    band->setFont(Sans(18, true));
    band->setAlignment(Qt::AlignCenter);
    band->setStyleSheet(platform::ui::sheet(QStringLiteral(
        "QLabel { color: white; border-top-left-radius: 7px; border-top-right-radius: 7px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2b4fa0, stop:1 #16285a); }")));
    // Moves over the title have to reach fraInfo, whose handler takes the highlight off the close
    // cross.
    band->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(band, 30, 30, 13170, 720);

    // Created after the title band so that it lies on top and receives the clicks.
    lblCloseInfo = new CloseCross(fraInfo);
    lblCloseInfo->setObjectName(QStringLiteral("lblCloseInfo"));
    lblCloseInfo->setTextColor(Qt::white);
    placeTwips(lblCloseInfo, 13230 - 660, 120, 480, 480);

    auto* body = new QWidget(fraInfo);
    body->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The body starts 1050 twips down and is 8100 - 1350 = 6750 high, which leaves 300 free at the
    // bottom.
    placeTwips(body, 450, 1050, 13230 - 900, kInfoHeight - 1350);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(platform::ui::dp(6));
    const std::pair<const char*, const char*> paragraphs[] = {
        {"Skill Level",
         "The computer skill level can range from 1-10. Click the [-] or [+] buttons to change the level. "},
        {"Circle Size",
         "The size of the circle is the maximum range in which a dart thrown by the computer can land. The "
         "smaller the circle, the more accurate the computer is. Level 1 has a circle size of 5000, and level "
         "10 is 500. The center of the circle will be the current target that the computer is shooting at. "
         "The circles on the board are just for reference on each target type (Double, Single, Triple and "
         "Bull). "},
        {"Custom",
         "If you want to make the circle sizes different, for what ever reason, you can. Click the Custom "
         "Settings check box and adjust the slider for each zone you want to change."},
        {"Dartboard",
         "The computer player will use this dartboard. This dartboard is correct in scale. The dartboard used "
         "by the player is not to scale so as to make it easier to use. That dartboard would give incorrect "
         "results if used by the computer."},
    };
    // The counter rises twice per paragraph, so headings get even numbers and texts odd ones: the
    // first pair is lblInfo(0) and lblInfo(1).
    int i = 0;
    for (const auto& [heading, text] : paragraphs) {
        auto* h = new QLabel(QString::fromLatin1(heading), body);
        h->setObjectName(QStringLiteral("lblInfo(%1)").arg(i++));
        h->setFont(Sans(15, true));
        Set_Label_Colour(h, QColor(28, 52, 110));
        auto* t = new QLabel(QString::fromLatin1(text), body);
        t->setObjectName(QStringLiteral("lblInfo(%1)").arg(i++));
        t->setFont(Sans(12.5));
        t->setWordWrap(true);
        Set_Label_Colour(t, QColor(30, 30, 36));
        layout->addWidget(h);
        layout->addWidget(t);
        layout->addSpacing(14);
    }
    // Takes up the spare height, so the paragraphs stay together at the top and are not spread
    // over the panel.
    layout->addStretch(1);
    fraInfo->hide();
    fraInfo->raise();
}

// Opening: the mode, the repairs of the last level and the custom sizes, the thumb and the sliders.
void frmCPU::Form_Load() {
    KeyPreview = true;
    setCursor(programCursor());

    // A level of 0 or less opens in custom mode.
    Show_Mode(G_Cpu.CPU_Level <= 0);
    if (custom_) lblCPU->setText(QStringLiteral("Custom"));
    else lblCPU->setText(QStringLiteral("Level %1").arg(G_Cpu.CPU_Level));

    // The level in force becomes the last level. In custom mode the stored one is kept, so
    // unticking the box returns to it; a value outside 1 to 10 becomes 1 so that the thumb has a
    // place to stand.
    if (G_Cpu.CPU_Level > 0) G_Cpu.Last_Level = G_Cpu.CPU_Level;
    if (G_Cpu.Last_Level < 1 || G_Cpu.Last_Level > 10) G_Cpu.Last_Level = 1;

    // A custom size under 500, such as a 0 that was never set, starts from the size now in force.
    // At level 4 that would be (11 - 4) x 500 = 3500.
    if (G_Cpu.Custom_D < CPU_Player::Min_Zone_Size) G_Cpu.Custom_D = G_Cpu.D_Zone;
    if (G_Cpu.Custom_S < CPU_Player::Min_Zone_Size) G_Cpu.Custom_S = G_Cpu.S_Zone;
    if (G_Cpu.Custom_T < CPU_Player::Min_Zone_Size) G_Cpu.Custom_T = G_Cpu.T_Zone;
    if (G_Cpu.Custom_B < CPU_Player::Min_Zone_Size) G_Cpu.Custom_B = G_Cpu.B_Zone;
    // The order is double, single, treble, bull. lblCheck_Click and lblSave_Click use the same
    // positions by index, so all of them must change together.
    remembered_ = {std::int16_t(G_Cpu.Custom_D), std::int16_t(G_Cpu.Custom_S), std::int16_t(G_Cpu.Custom_T),
                   std::int16_t(G_Cpu.Custom_B)};

    // Holds the level as text even while lblCPU reads "Custom"; the buttons, the check box and
    // saving take the level from here.
    thumbTag_ = QStringLiteral("Level %1").arg(G_Cpu.Last_Level);
    thumbLeft_ = Thumb_Left_Of(G_Cpu.Last_Level);
    place(imgSliderLevel, thumbLeft_, kBarTop - 120, kThumbWidth, 720);

    // setValue signals only a real change. At level 10 each size is 500, which is where the
    // sliders already stand after setRange, so without the loop below the circles and numbers
    // would be missing.
    Set_Sliders(G_Cpu.D_Zone, G_Cpu.S_Zone, G_Cpu.T_Zone, G_Cpu.B_Zone);
    for (QSlider* s : sliders()) Redraw_Circle(s);  // also when a value did not change

    Paint_Theme();
    // Taking off top_ cancels the band: with a band of 300 the window opens 795 - 300 = 495 below
    // the main screen's top, and its visible part starts at 795 again.
    Move(int(std::lround(G_Window.Main_Left)) + 3525, int(std::lround(G_Window.Main_Top)) + kUnderHeader - top_);
}

// Takes the theme again on each activation, so colours changed while another window was in front
// show up here.
void frmCPU::Form_Activate() { Paint_Theme(); }

// The title bar and the "?" take the colour theme.
void frmCPU::Paint_Theme() {
    const QColor back = Menus::Theme_Color(G_Colours.Color_Background);
    const QColor text = Menus::Theme_Color(G_Colours.Color_Text);
    QPalette p = lblTitleText->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    lblTitleText->setPalette(p);
    lblClose->setTextColor(text);

    const int side = lblHelp->width();
    // The mark is painted as a picture: a disc in the theme's text colour with the "?" in the
    // background colour, so it matches the title bar in each theme.
    QPixmap glyph(side, side);
    glyph.fill(Qt::transparent);
    QPainter g(&glyph);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(text);
    g.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    g.setPen(back);
    QFont f = Sans(10, true);
    // A pixel size replaces the point size, tying the sign to the label: 70% of its side.
    f.setPixelSize(int(side * 0.7));
    g.setFont(f);
    g.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("?"));
    // The painter has to finish before the pixmap is handed over, as a pixmap should not be copied
    // while it is being painted.
    g.end();
    lblHelp->setPixmap(glyph);
}

void frmCPU::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Painting starts below the band, which stays untouched and so transparent.
    const QRect area = rect().adjusted(0, px(top_), 0, 0);
    QLinearGradient back(0, area.top(), 0, area.bottom() + 1);
    back.setColorAt(0, kWindowTop);
    back.setColorAt(1, kWindowBottom);
    p.fillRect(area, back);
    p.setPen(QColor(70, 84, 120));
    // A one pixel line is drawn on the far side of the rectangle's width and height, so the border
    // is pulled in by one to stay visible at the right and bottom.
    p.drawRect(area.adjusted(0, 0, -1, -1));
}

// Switches what can be used and how it looks, but leaves captions, slider values and G_Cpu alone.
// Callers set those themselves, which lets lblCheck_Click still read the custom sizes after the
// switch.
void frmCPU::Show_Mode(bool custom) {
    custom_ = custom;
    imgCheck->setPixmap(picture(custom ? CPU_Pictures::Picture::Check_On : CPU_Pictures::Picture::Check_Off));
    imgPlus->setVisible(!custom);
    imgRemove->setVisible(!custom);
    for (QSlider* s : sliders()) s->setEnabled(custom);
    // The level bar is out of use while custom sizes are in force: it is shown faded.
    for (QWidget* w : levelBar()) {
        // The effect is created the first time and reused later; setting a new one would delete
        // the old one each time the mode changes.
        auto* fade = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
        if (!fade) {
            fade = new QGraphicsOpacityEffect(w);
            w->setGraphicsEffect(fade);
        }
        fade->setOpacity(custom ? 0.35 : 1.0);
    }
}

// Collects the parts that fade together: the bar, its thumb, the ten numbers and the two scatter
// captions.
std::vector<QWidget*> frmCPU::levelBar() const {
    std::vector<QWidget*> all{imgGradient, imgSliderLevel};
    all.insert(all.end(), levelNumbers_.begin(), levelNumbers_.end());
    return all;
}

// Each value that changes triggers Redraw_Circle through the connection made in the constructor,
// so callers need no redraw of their own. It also works on disabled sliders, which is how a level
// moves them.
void frmCPU::Set_Sliders(int d, int s, int t, int b) {
    sDouble->setValue(d);
    sSingle->setValue(s);
    sTriple->setValue(t);
    sBull->setValue(b);
}

void frmCPU::Redraw_Circle(QSlider* slider) {
    const int v = slider->value();
    // A slider that is none of the first three is taken as the bull's; a fifth slider would need
    // its own case in both lines.
    Zone_Circle* circle = slider == sDouble ? shpD : slider == sSingle ? shpS : slider == sTriple ? shpT : shpB;
    QLabel* value = slider == sDouble ? lblDouble : slider == sSingle ? lblSingle : slider == sTriple ? lblTriple : lblBull;
    value->setText(QString::number(v));
    circle->Set_Size(v);
}

// A level chosen on the bar: the thumb, the caption, the thumb's Tag and all four sizes.
void frmCPU::Set_Level(int level) {
    // Pressing plus at level 10 asks for 11 and stays at 10; pressing minus at level 1 asks for 0
    // and stays at 1.
    level = std::clamp(level, 1, 10);
    thumbLeft_ = Thumb_Left_Of(level);
    place(imgSliderLevel, thumbLeft_, kBarTop - 120, kThumbWidth, 720);
    lblCPU->setText(QStringLiteral("Level %1").arg(level));
    // Has to follow the new caption, since the next press of plus or minus counts from this text.
    thumbTag_ = lblCPU->text();
    // Level 7 gives (11 - 7) x 500 = 2000 for all four targets.
    const int size = CPU_Player::Level_Zone_Size(level);
    Set_Sliders(size, size, size, size);
    Save.setCaption(QStringLiteral("Save and Exit"));
}

void frmCPU::imgPlus_MouseDown() {
    // The bar remains visible and clickable in custom mode, so the mode is checked in each
    // handler; a change of level there would overwrite the custom sizes on the sliders.
    if (custom_) return;
    Set_Level(Level_Of_Caption(thumbTag_) + 1);
}

void frmCPU::imgRemove_MouseDown() {
    if (custom_) return;
    Set_Level(Level_Of_Caption(thumbTag_) - 1);
}

void frmCPU::imgGradient_MouseDown(int xTwips) {
    if (custom_) return;
    // A press moves the thumb one level towards it and does not jump to the place pressed. The
    // press is turned into a window position and compared with the thumb's left edge, so a press
    // exactly on that edge lowers the level.
    if (kBarLeft + xTwips > thumbLeft_) imgPlus_MouseDown();
    else imgRemove_MouseDown();
}

void frmCPU::lblCheck_Click() {
    if (custom_) {
        Show_Mode(false);
        lblCPU->setText(thumbTag_);
        // The custom sizes have to be read before Set_Sliders overwrites them with the level's
        // size; they come back when the box is ticked again.
        remembered_ = {std::int16_t(sDouble->value()), std::int16_t(sSingle->value()),
                       std::int16_t(sTriple->value()), std::int16_t(sBull->value())};
        // The sizes come from the level the thumb stands on: "Level 4" brings all four sliders to
        // 3500.
        const int size = CPU_Player::Level_Zone_Size(Level_Of_Caption(thumbTag_));
        Set_Sliders(size, size, size, size);
    } else {
        Show_Mode(true);
        lblCPU->setText(QStringLiteral("Custom"));
        // Brings back the sizes of the last custom setting, or those Form_Load took from G_Cpu
        // when the box is ticked for the first time.
        Set_Sliders(remembered_[0], remembered_[1], remembered_[2], remembered_[3]);
    }
    Save.setCaption(QStringLiteral("Save and Exit"));
}

void frmCPU::lblSave_Click() {
    if (custom_) {
        // 0 marks a custom setting; the sizes themselves are stored below.
        G_Cpu.CPU_Level = 0;
        remembered_ = {std::int16_t(sDouble->value()), std::int16_t(sSingle->value()),
                       std::int16_t(sTriple->value()), std::int16_t(sBull->value())};
    } else {
        // Outside custom mode the caption reads "Level n", so the number is read back from it.
        // remembered_ is left as it was, and the earlier custom sizes are stored along with the
        // level.
        G_Cpu.CPU_Level = Level_Of_Caption(lblCPU->text());
    }
    // Stored in both modes, so a custom setting also keeps the level to return to at the next
    // opening.
    G_Cpu.Last_Level = Level_Of_Caption(thumbTag_);
    G_Cpu.Custom_D = remembered_[0];
    G_Cpu.Custom_S = remembered_[1];
    G_Cpu.Custom_T = remembered_[2];
    G_Cpu.Custom_B = remembered_[3];
    // The sliders show the sizes in force in either mode, so they are the source for the four
    // zones that the throws use.
    G_Cpu.S_Zone = sSingle->value();
    G_Cpu.D_Zone = sDouble->value();
    G_Cpu.T_Zone = sTriple->value();
    G_Cpu.B_Zone = sBull->value();
    // The writer has told the user when the file could not be written; the screen then stays open so
    // that the choice can be saved again (it is in force for this run either way).
    if (!File_IO::Save_Settings()) return;
    Unload();
}

// Drops the choices made on the screen. The repairs that Form_Load made to Last_Level and the
// custom sizes remain in G_Cpu.
void frmCPU::lblClose_Click() { Unload(); }

void frmCPU::lblInfoButton_Click() {
    // The mouse still rests on the button after the click, so its highlight is taken off here
    // without waiting for a move elsewhere.
    shpInfo->setFillColor(buttonColor());
    fraInfo->show();
    fraInfo->raise();
}

void frmCPU::lblCloseInfo_Click() {
    // A hidden panel gets no more mouse moves, so the cross would still be highlighted when the
    // instructions are opened again.
    lblCloseInfo->setHot(false);
    fraInfo->hide();
}

void frmCPU::lblHelp_Click() { Menus::Show_Help(this); }

// Resets both buttons without checking which one was lit, so any surface next to them can call it.
void frmCPU::Rest_Buttons() {
    shpInfo->setFillColor(buttonColor());
    shpSave->setFillColor(buttonColor());
}

// Answers true when the key has been dealt with. Escape leaves as the close cross does, without
// saving, even while the instructions are open.
bool frmCPU::Form_KeyDown(QKeyEvent& key) {
    try {
        if (key.key() == Qt::Key_Escape) {
            Unload();
            return true;
        }
        if (key.key() == Qt::Key_F1) {
            Menus::Show_Help(this);
            return true;
        }
    } catch (const std::exception& e) {
        // The failure is shown and the key counts as handled, so the exception does not travel on
        // into Qt's event handling, which is not built to pass exceptions through.
        Menus::Error_Trap(QStringLiteral("Form_KeyDown"), QStringLiteral("frmCPU"), e);
        return true;
    }
    return false;
}

bool frmCPU::Show() {
    // The administrator's lock holds wherever the screen is opened from.
    if (G_Locks.Lock_Computer_Setup) return false;
    // QPointer becomes null by itself if the window is deleted while it is being shown, so no
    // dangling pointer is left here.
    QPointer<frmCPU> w = new frmCPU(G_Game.Current_Form);
    Show_Modal(w);
    // True means that the screen was shown, not that anything was saved; false means that the lock
    // kept it closed.
    return true;
}

#include "moc_frm_cpu.cpp"
