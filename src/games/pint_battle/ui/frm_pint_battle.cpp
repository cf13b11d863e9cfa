/*
 * Runs the screen of a two-player darts game: a chalk board with three numbers, a glass whose two
 * halves fill as the players score, and markers over the dartboard at those numbers. The rules
 * live in game_; the screen hands it darts, turn ends and fill corrections, then redraws from
 * game_.state(). The constructor builds the widgets, Start_New_Game or Restore_Rules fills the
 * rules, and Show_Started draws the result and sets G_Game.Game_In_Progress last. From there
 * Dart_Landed chalks a dart's result, Turn_Result books the turn, and Show_Next_Thrower or
 * Game_Over follows. Arrays for players, darts and rows count from 1, and positions are in twips
 * until px() turns them into pixels.
 */
#include "games/pint_battle/ui/frm_pint_battle.h"
#include "board/ui/screen_text.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_saves.h"
#include "store/state_window.h"

#include "board/dartboard.h"
#include "board/players_darts.h"
#include "shell/ui/dartboard_input.h"
#include "games/pint_battle/pint_aim.h"
#include "games/core/shared_state.h"
#include "games/core/ui/panel_choices.h"
#include "games/core/ui/scoreboard.h"
#include "games/core/ui/screen_layers.h"
#include "games/core/ui/screen_parts.h"
#include "games/core/ui/settings_panel.h"
#include "games/core/ui/turn_arrow.h"
#include "games/core/ui/turn_flow.h"
#include "games/pint_battle/pint_descriptor.h"
#include "games/pint_battle/pint_files.h"
#include "games/pint_battle/pint_settings.h"
#include "games/pint_battle/ui/pint_drawing.h"
#include "games/pint_battle/ui/pint_settings_panel.h"
#include "platform/app_error.h"
#include "platform/clock_source.h"
#include "platform/random_source.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/label_fit.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screen_defaults.h"
#include "shell/ui/screens.h"
#include "store/achievements_file.h"
#include "store/players.h"
#include "store/saves.h"
#include "store/sound_requests.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using namespace platform::ui;
using namespace screen_text;

namespace {

const QString kComponent = QStringLiteral("frmPintBattle");

// The exact-match test catches a family that is not installed: Qt would silently substitute a font
// of its own choice, so the program's sans family is taken instead.
QFont Face(const QString& family, double points, bool bold) {
    QFont f(family);
    if (!QFontInfo(f).exactMatch()) f = QFont(platform::ui::sansFamily());
    f.setPointSizeF(platform::ui::pt(points));
    f.setBold(bold);
    return f;
}

// The chalk numbers ("Dosis" 65.25 points bold on the original board).
QFont Number_Font() {
    QFont f(QStringLiteral("Liberation Sans Narrow"));
    // A pixel size, not a point size as in Face, ties the numerals to the scaled layout rather
    // than to the screen's font resolution.
    f.setPixelSize(platform::ui::dp(87));
    f.setBold(true);
    return f;
}

// The player names ("Aspergit" bold).
QFont Name_Font(double points) {
    return Face(QStringLiteral("Liberation Serif"), points, true);
}

Game_Screen_Info Pint_Info() {
    auto info = Game_Screen_Info::Of(PintBattle_Descriptor);
    info.Theme = {{{"lblPlayersName"}, {"lblKB"}, {"lblNum", 1, 2}},
                  {},
                  {{"fraMinus"}, {"optMiss", 0, 3}, {"fraMarks"}, {"optCount", 1, 4}}};
    info.Has_Now_Shooting = false;
    info.Has_Dart_Values = false;
    // An opaque panel: the board must not show through the options.
    info.Settings_Sheet = [](const QString& base) {
        // Appended after the base sheet, so these rules win over base rules of equal weight.
        return base + platform::ui::sheet(
                          QStringLiteral("#fraSettings { background: rgb(245,245,245); }"
                                         "QRadioButton { font-size: 15px; }"
                                         "QGroupBox { font-size: 13px; } QLineEdit { font-size: 17px; }"));
    };
    return info;
}

// The selector names the widget, so the dotted border stays on the panel and is not inherited by
// the labels and buttons inside it. The panel's object name must therefore equal the name given
// here.
QString Frame_Style(const QString& name, const QColor& back) {
    return platform::ui::sheet(QStringLiteral("#%1 { background: %2; border: 5px dotted rgb(128,255,128); }")
                                   .arg(name, back.name()));
}

} // namespace

// ---- Pint_Picture ---------------------------------------------------------------------------------

Pint_Picture::Pint_Picture(QWidget* parent) : Pointer_Widget(parent) {}

// Changes the picture but not the widget's size; a caller whose new picture has other proportions
// must call Resize too, or the picture is stretched.
void Pint_Picture::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

// The twips are kept beside the pixel move, so later layout sums can start from the exact position
// and not from one rounded to pixels.
void Pint_Picture::Move(int left, int top) {
    left_ = left;
    top_ = top;
    move(px(left), px(top));
}

void Pint_Picture::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    // A negative size is drawn as zero, while width_ and height_ keep the values as given.
    resize(std::max(0, px(width)), std::max(0, px(height)));
}

// Draws in one of two ways. Normally the picture is stretched over the whole widget. With
// Clip_Not_Stretch it keeps its scale and the widget is a window on it from Source_Offset, so a
// change of height covers or uncovers the picture without moving it; the halves of the glass
// depend on this.
void Pint_Picture::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!Clip_Not_Stretch) {
        p.drawPixmap(rect(), picture_);
        return;
    }
    p.drawPixmap(QPoint(0, 0), picture_, QRect(Source_Offset, size()));
    if (Foam > 0) {
        // The head of foam rides on the beer, at the lower edge of the empty part.
        p.setRenderHint(QPainter::Antialiasing);
        // From here on the coordinates are those of the whole picture, so both halves can use the
        // same Foam_Clip. The shift must come before setClipPath, which takes the path in the
        // painter's current coordinates.
        p.translate(-Source_Offset);
        p.setClipPath(Foam_Clip);
        // The widget's lower edge in picture coordinates, which is where the empty part ends and
        // the beer begins. The foam band is the last Foam pixels above it.
        const double bottom = Source_Offset.y() + height();
        const QRectF band(Source_Offset.x(), bottom - Foam, width(), Foam);
        QLinearGradient foam(0, band.top(), 0, band.bottom());
        foam.setColorAt(0, QColor(255, 253, 240));
        foam.setColorAt(0.7, QColor(246, 234, 200));
        foam.setColorAt(1, QColor(226, 196, 130));
        p.fillRect(band, foam);
        p.setPen(Qt::NoPen);
        // The bubbles are spread by fixed steps wrapped with fmod, not by random numbers, so
        // repaints at the same size give the same pattern and the foam does not flicker. In a band
        // 100 pixels wide with offset 0, bubble 3 falls at 111.9 - 100 = 11.9 from the left. The
        // lower bound of 1.0 keeps fmod from dividing by zero in a very thin band.
        for (int i = 0; i < 24; ++i) {
            const double x =
                band.left() + std::fmod(i * 37.3 + Source_Offset.x(), std::max(1.0, band.width()));
            const double y = band.top() + 2 + std::fmod(i * 13.7, std::max(1.0, band.height() - 4));
            p.setBrush(QColor(255, 255, 255, 150));
            p.drawEllipse(QPointF(x, y), 2.2, 2.2);
        }
        // A rounded top for the head.
        QLinearGradient cap(0, band.top() - 6, 0, band.top() + 2);
        // The strip starts 6 pixels above the band and ends 2 pixels inside it, going from clear
        // to nearly opaque, which softens the hard upper edge of the foam.
        cap.setColorAt(0, QColor(255, 255, 250, 0));
        cap.setColorAt(1, QColor(255, 255, 250, 210));
        p.fillRect(QRectF(band.left(), band.top() - 6, band.width(), 8), cap);
    }
}

// ---- Construction ---------------------------------------------------------------------------------

frmPintBattle::frmPintBattle(QWidget* owner) : ComputerGameScreen(Pint_Info(), owner) {
    Flow_Reads(game_.state().Game_In_Progress, game_.state().Current_Player, &game_.state().Round_Number);
    Restore_Reads(game_.state().Names, kPlayers);
    flow = {.lock_undo_at_start = true,
            .busy_to_the_end = true,
            .end_turn_failure = End_Turn_Failure::Gives_End_Turn_Back};
    Hover_Box_Goes_Off_Board();
    // lblMarkNum_Change works out marker positions from the board's Left and Top when a number is
    // set. Moving the board later would leave markers already placed behind.
    imgDartBoard->Move(240, 1320);
    buildChalkBoard();
    buildGlass();
    buildAdjuster();
    buildSettings();

    // The turn arrow over the thrower's name, bouncing on this screen's own rest height.
    imgArrow = new QLabel(this);
    imgArrow->setPixmap(pint_look::Turn_Arrow(px(315)));
    imgArrow->resize(px(315), px(315));
    imgArrow->move(px(kNameCentre[1]) - imgArrow->width() / 2, px(kArrowRest));
    // Hidden until Show_Started has placed the names, since Place_Arrow centres the arrow on the
    // thrower's name.
    imgArrow->hide();
    tmrPointer = turn_arrow::Bounce_Timer(this, imgArrow, Arrow_Bounce, kArrowRest);

    // The board's turn buttons stand on the chalk board.
    cmdErase->Move(15960, 10520, 2600, 900);
    cmdNext->Move(18795, 10515, 2600, 900);
    Set_Turn_Buttons(false);

    // The thrown darts are raised before the markers, so a marker stays visible and clickable
    // where a dart lies under it. fraSettings stands last in the list so that the options cover
    // the board's widgets.
    Dartboard::Raise_Thrown_Darts(*this);
    screen_layers::Raise_In_Order(
        {lblTarget[1], lblTarget[2], lblTarget[3], picMark, cmdErase, cmdNext, imgArrow, fraSettings});
}

frmPintBattle::~frmPintBattle() = default;

void frmPintBattle::buildChalkBoard() {
    imgShelf = new Pint_Picture(this);
    imgShelf->Move(14520, 12240);
    imgShelf->Resize(13200, 3345);
    imgShelf->setPicture(pint_look::Shelf(px(13200), px(3345)));
    // Sent to the bottom of the stack, so the widgets that overlap the shelf are drawn in front of
    // it.
    imgShelf->lower();

    imgChalk = new Pint_Picture(this);
    imgChalk->Move(15120, 3120);
    imgChalk->Resize(6885, 8685);
    // The same corner as in Move above; the two must change together. pt turns screen twips into
    // pixels within the picture: the horizontal line starting at 15360, 4920 is drawn from 240,
    // 1800 inside the board.
    const double ox = 15120, oy = 3120;
    auto pt = [&](double x, double y) { return QPointF(px(x - ox), px(y - oy)); };
    imgChalk->setPicture(pint_look::Chalk_Board(px(6885), px(8685), QLineF(pt(15360, 4920), pt(21720, 4920)),
                                                QLineF(pt(18555, 3960), pt(18555, 4920))));

    // One picture for each possible number of strokes, drawn at 1080 twips a stroke: 1080, 2160
    // and 3240 wide. Dart_Landed resizes its widget to the same widths, so the chalk is not
    // stretched. Slot 0 stays unused.
    for (int c = 1; c <= 3; ++c)
        strokePictures[size_t(c)] = pint_look::Chalk_Strokes(c, px(1080 * c), px(1100));
    crossPicture_ = pint_look::Chalk_Cross(px(1080));

    // Made here but not started; Check_Duplicates starts it when numbers repeat.
    tmrNumbers = new QTimer(this);
    tmrNumbers->setInterval(1000);
    connect(tmrNumbers, &QTimer::timeout, this, [this] { tmrNumbers_Timer(); });

    // One pass builds the row of dart k: its symbol, number, strokes, cross and the marker that
    // lies over the dartboard. The strokes and the cross start hidden because no dart has landed
    // yet.
    for (int k = 1; k <= 3; ++k) {
        auto* symbol = new Pint_Picture(this);
        symbol->setObjectName(QStringLiteral("lblNumChalkBoard(%1)").arg(k));
        symbol->setPicture(pint_look::Dart_Symbol(k, px(720), QColor(192, 255, 255), false));
        symbol->Move(15960, kSymbolTop[size_t(k)]);
        symbol->Resize(720, 720);
        symbol->Text = QString::number(k);
        lblNumChalkBoard[size_t(k)] = symbol;

        auto* number = new Pint_Picture(this);
        number->setObjectName(QStringLiteral("lblMarkNum(%1)").arg(k));
        lblMarkNum[size_t(k)] = number;
        // The placeholder has to be a text that yields no marker number. Set_Mark_Number goes on
        // to lblMarkNum_Change, which would move lblTarget(k), and that marker is created further
        // down in this pass.
        Set_Mark_Number(k, QStringLiteral("?"));

        auto* strokes = new Pint_Picture(this);
        strokes->hide();
        imgScore[size_t(k)] = strokes;

        auto* cross = new Pint_Picture(this);
        cross->setPicture(crossPicture_);
        cross->Resize(1080, 1080);
        // 540 is half of the cross's 1080, so the cross stands centred on the same column as the
        // strokes.
        cross->Move(kStrokeCentre - 540, kStrokeTop[size_t(k)] + 37);
        cross->hide();
        lblMod[size_t(k)] = cross;

        auto* marker = new Pint_Picture(this);
        marker->setObjectName(QStringLiteral("lblTarget(%1)").arg(k));
        marker->setPicture(pint_look::Dart_Symbol(k, px(480), QColor(255, 255, 0), true));
        marker->Resize(480, 480);
        marker->Text = QString::number(k);
        marker->setMouseTracking(true);
        marker->setCursor(platform::ui::programCursor());
        // A marker covers part of the board and receives the mouse there, so its events are handed
        // on to the board. k is captured by value because the handlers outlive the loop.
        marker->onMouseDown = [this, k](int b, float x, float y) { lblTarget_MouseDown(k, b, x, y); };
        marker->onMouseMove = [this, k](int b, float x, float y) { lblTarget_MouseMove(k, b, x, y); };
        marker->onMouseUp = [this, k](int b, float x, float y) { lblTarget_MouseUp(k, b, x, y); };
        marker->hide();
        lblTarget[size_t(k)] = marker;
    }

    scoreboard::Build(*this, {}, 2,
                      {{.labels = lblPlayer, .font = Name_Font(28),
                        .style = QStringLiteral("color: rgb(255,255,0); background: transparent;")}});
}

// The full glass lies at the back and two pieces of the empty glass lie over it, one for each
// player. Filling a half means shortening its empty piece from below, which lets the beer behind
// it show.
void frmPintBattle::buildGlass() {
    const int w = px(kGlassWidth), h = px(kGlassHeight);
    // The line between the halves, measured from the glass's left edge. The full and the empty
    // picture are drawn with the same split so that they match where one gives way to the other.
    const int split = px(kBeerLeft[2] - kGlassLeft);
    imgPintGlass = new Pint_Picture(this);
    imgPintGlass->Move(kGlassLeft, kGlassTop);
    imgPintGlass->Resize(kGlassWidth, kGlassHeight);
    imgPintGlass->setPicture(pint_look::Glass_Full(w, h, split));
    imgPintGlass->onMouseDown = [this](int b, float, float) { imgPintGlass_MouseDown(b); };
    glassEmpty_ = pint_look::Glass_Empty(w, h, split);
    const QPainterPath inside = pint_look::Glass_Inside(w, h);
    for (int i = 1; i <= 2; ++i) {
        auto* half = new Pint_Picture(this);
        half->setObjectName(QStringLiteral("imgBeer(%1)").arg(i));
        half->Clip_Not_Stretch = true;
        // Each half shows the part of the empty glass that lies exactly behind its own place, so
        // the outline runs on unbroken from one half to the other.
        half->Source_Offset = QPoint(px(kBeerLeft[size_t(i)] - kGlassLeft), 0);
        half->Foam_Clip = inside;
        half->setPicture(glassEmpty_);
        half->Move(kBeerLeft[size_t(i)], kGlassTop);
        // The halves lie above imgPintGlass and take the clicks there, so they need handlers of
        // their own; i tells whose half was pressed.
        half->onMouseDown = [this, i](int b, float, float) { imgBeer_MouseDown(i, b); };
        half->setMouseTracking(true);
        half->onMouseMove = [this](int, float, float) { Hover_Buttons(0); };
        imgBeer[size_t(i)] = half;
        Show_Glass(i, 0);
    }
}

void frmPintBattle::buildAdjuster() {
    const QColor orange(255, 128, 0);
    // A plain panel in its style sheet's colours, hidden until the adjuster opens.
    const auto panel = [this](const QString& name, const QString& sheet, screen_parts::Twips at) {
        auto* w = new QWidget(this);
        if (!name.isEmpty()) w->setObjectName(name);
        w->setAttribute(Qt::WA_StyledBackground);
        w->setStyleSheet(sheet);
        placeTwips(w, at.left, at.top, at.width, at.height);
        w->hide();
        return w;
    };
    PicSliderBackground =
        panel(QStringLiteral("PicSliderBackground"),
              Frame_Style(QStringLiteral("PicSliderBackground"), orange), {24450, 4750, 970, 7575});

    Slider1 = new QSlider(Qt::Vertical, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    // Value 0 at the top (a full glass) down to Max at the bottom (empty).
    Slider1->setInvertedAppearance(true);
    // A provisional range; Show_Started replaces the upper end with the game's MarkCount.
    Slider1->setRange(0, 21);
    // A page step of 1 in place of Qt's default of 10, so paging moves the level by a single step.
    Slider1->setPageStep(1);
    Slider1->setStyleSheet(platform::ui::sheet(QStringLiteral(
        "QSlider::groove:vertical { background: rgb(120,60,0); width: 10px; border-radius: 5px; }"
        "QSlider::handle:vertical { background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 #fff6d8, stop:1 "
        "#d8b060);"
        " border: 2px solid #402000; height: 22px; margin: 0 -14px; border-radius: 6px; }")));
    placeTwips(Slider1, 24600, 4785, 675, 7395);
    Slider1->hide();
    // sliderMoved comes while the handle is dragged and brings the tooltip. valueChanged also
    // comes for keys, the wheel and setValue in code, so the glass follows those as well.
    connect(Slider1, &QSlider::sliderMoved, this, [this] { Slider1_Scroll(); });
    connect(Slider1, &QSlider::valueChanged, this, [this] { Slider1_Change(); });

    // The strip has the colour of the dotted borders and lies across the joint of the two panels:
    // picFill ends at 2720 + 2055 = 4775, while PicSliderBackground already begins at 4750.
    picFillFix = panel({}, QStringLiteral("background: rgb(128,255,128);"), {24390, 4710, 1080, 75});
    picFill = panel(QStringLiteral("picFill"), Frame_Style(QStringLiteral("picFill"), orange),
                    {22800, 2720, 4215, 2055});
    picFill->setMouseTracking(true);
    // Moves over the panel itself take the highlight off the buttons. The label and the halves of
    // the glass report the same 0, because the pointer may leave a button straight onto one of
    // them.
    onMouseMove(picFill, [this] { Hover_Buttons(0); });

    Make_Label({{Face(QStringLiteral("DejaVu Sans"), 17, true), Qt::AlignCenter,
                 platform::ui::sheet("color: black; background: transparent; border: 1px solid black;")},
                "Adjust Fill Level",
                {105, 840, 4005, 615},
                &lblAdjustFill},
               picFill);
    onMouseMove(lblAdjustFill, [this] { Hover_Buttons(0); });

    // A button comes in two parts: the shape, which Hover_Buttons recolours, and the label on top,
    // which reports clicks and moves.
    const auto ok =
        platform::ui::makeShapeButton(picFill, 480, 120 + 30, 1365, 615, QStringLiteral("OK"), 15.75);
    shpOK = ok.shape;
    lblOK = ok.click;
    lblOK->setMouseTracking(true);
    connect(lblOK, &ClickLabel::clicked, this, [this] { lblOK_Click(); });
    connect(lblOK, &ClickLabel::mouseMoved, this, [this] { Hover_Buttons(1); });
    const auto cancel =
        platform::ui::makeShapeButton(picFill, 2280, 120 + 30, 1365, 615, QStringLiteral("Cancel"), 15.75);
    shpCancel = cancel.shape;
    lblCancel = cancel.click;
    lblCancel->setMouseTracking(true);
    connect(lblCancel, &ClickLabel::clicked, this, [this] { lblCancel_Click(); });
    connect(lblCancel, &ClickLabel::mouseMoved, this, [this] { Hover_Buttons(2); });

    QFont arrows(QStringLiteral("DejaVu Sans"));
    arrows.setPixelSize(platform::ui::dp(34));
    arrows.setBold(true);
    // A green arrow points at the thrower's half of the glass while the adjuster is open.
    const screen_parts::Look green{arrows, Qt::AlignCenter, "color: rgb(0,255,0); background: transparent;"};
    const QString down(QChar(0x25BC));
    Make_Labels({{green, down, {600, 1420 - 60, 600, 600}, &lblArrow[1], {}, false},
                 {green, down, {3070, 1425 - 60, 600, 600}, &lblArrow[2], {}, false},
                 {{arrows, Qt::AlignCenter, "color: black; background: transparent;"},
                  QString(QChar(0x21D5)),
                  {1807, 1440, 600, 600},
                  &lblMiddleArrow}},
                picFill);
}

void frmPintBattle::buildSettings() {
    placeTwips(fraSettings, 4610, 600, 4400, 6135);
    settings_panel::Hide_Heading(*this);
    settings_panel::Heading(fraSettings, QStringLiteral("Players Name"), QStringLiteral("lblPlayersName"),
                            Face(QStringLiteral("DejaVu Sans"), 13, true), 1080, 300, 2150, 500);
    QFont boxFont(QStringLiteral("Liberation Sans"));
    boxFont.setPointSizeF(platform::ui::pt(15));
    settings_panel::Player_Boxes(
        *this, {.count = 2, .number_left = 300, .number_width = 600, .box_left = 1080, .box_width = 2775,
                .box_height = 525, .top = 760, .box_drop = 80, .row_step = 840,
                .number_font = Face(QStringLiteral("DejaVu Serif"), 24, true), .box_font = boxFont});
    // The narrow boxes hold the longest names in a smaller font.
    for (int i = 1; i <= 2; ++i)
        platform::ui::keepComboTextFitted(cboPlayer[size_t(i)], 8);
    settings_panel::Place_Keyboard(*this, QStringLiteral("lblKB"), 3285, 180, 700, 560);
    lblKB->setFont(Face(QStringLiteral("DejaVu Sans"), 20, false));

    const QString groupStyle = platform::ui::sheet(
        QStringLiteral("QGroupBox { font-weight: bold; border: 1px solid #707070; border-radius: 4px;"
                       " margin-top: 14px; padding-top: 4px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"));
    // An element of an option array in its frame, named as the option's; its click says where the
    // focus goes.
    const auto element = [this](QGroupBox* frame, const store::Game_Option& o, int i,
                                screen_parts::Twips at) {
        const QString name = QStringLiteral("%1(%2)").arg(o.Game_Name()).arg(i);
        return settings_panel::Choice<QRadioButton>(*this, frame, {o.Caption_At(i), name, at, {}, {}, false});
    };
    fraMinus = settings_panel::Titled_Frame(
        fraSettings,
        {"Miss is minus...", QStringLiteral("fraMinus"), {390, 2520, 3615, 1140}, {}, groupStyle});
    const store::Game_Options& options = Pint_Options();
    Panel_Option_Rows = &options;
    const store::Game_Option& miss = store::Option_Named(options, "optMiss");
    // Four choices, 0 to 3, at steps of 840: the lefts are 240, 1080, 1920 and 2760, and the last
    // one ends at 3560, just inside the frame's 3615.
    for (int i = 0; i <= 3; ++i) {
        optMiss[size_t(i)] = element(fraMinus, miss, i, {240 + i * 840, 480, 800, 480});
        // The focus is taken off the option again, since a focused radio button would use the
        // arrow keys and the space bar for itself.
        connect(optMiss[size_t(i)], &QRadioButton::clicked, this, [this] { Set_Focus(picDecoy); });
    }
    // setChecked does not send clicked, so choosing the starting option here leaves the focus
    // alone. The same holds for optCount below.
    optMiss[1]->setChecked(true);

    fraMarks = settings_panel::Titled_Frame(
        fraSettings,
        {"Marks till glass is full...", QStringLiteral("fraMarks"), {390, 3840, 3615, 1860}, {}, groupStyle});
    const store::Game_Option& count = store::Option_Named(options, "optCount");
    // The first three stand side by side at 240, 1340 and 2440. The fourth goes on a line of its
    // own, leaving room for the custom box to its right.
    for (int i = 1; i <= 4; ++i) {
        optCount[size_t(i)] = element(fraMarks, count, i,
                                      i < 4 ? screen_parts::Twips{240 + (i - 1) * 1100, 480, 1050, 480}
                                            : screen_parts::Twips{240, 1140, 1500, 480});
        connect(optCount[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            if (i == 4 && txtMarks->isVisible())
                txtMarks->setFocus(Qt::OtherFocusReason);
            else
                Set_Focus(picDecoy);
        });
    }
    optCount[1]->setChecked(true);
    // The starting text is given before textChanged is connected, so it does not pass through
    // txtMarks_Change.
    txtMarks = new QLineEdit(QStringLiteral("999"), fraMarks);
    txtMarks->setObjectName(store::Option_Named(options, "txtMarks").Game_Name());
    // Three characters limit the number to 999. The lower bound cannot be enforced while typing,
    // as a first digit may be the start of a larger number, so New_Game_Allowed tests it at the
    // start.
    txtMarks->setMaxLength(3);
    txtMarks->setAlignment(Qt::AlignCenter);
    placeTwips(txtMarks, 1800, 1100, 1200, 520);
    connect(txtMarks, &QLineEdit::textChanged, this, [this] { txtMarks_Change(); });
    txtMarks->installEventFilter(this);
    // A click in the box chooses "Custom"; taking the focus selects the whole text.
    Watch_Event(txtMarks, QEvent::MouseButtonPress, [this](QEvent&) { optCount[4]->setChecked(true); });
    // The selection waits for the event loop. When a mouse press brings the focus, the box handles
    // that press after FocusIn and would set the cursor, undoing a selection made at once.
    Watch_Event(txtMarks, QEvent::FocusIn, [this](QEvent&) {
        QTimer::singleShot(0, txtMarks, [box = QPointer<QLineEdit>(txtMarks)] {
            if (box) box->selectAll();
        });
    });
}

// ---- Options ----------------------------------------------------------------------------------------

Pint_Settings frmPintBattle::Panel_Options() const {
    return settings_panel::Panel_Values<Pint_Settings>(*this, Pint_Options());
}

// Writing the cleaned text back sends textChanged again; editingMarks_ stops that inner call. A
// text that is already clean is left untouched, so the cursor stays where the player is typing.
void frmPintBattle::txtMarks_Change() {
    if (editingMarks_) return;
    const QString cleaned = Q(PintGame::Clean_Marks_Text(S(txtMarks->text())));
    if (cleaned == txtMarks->text()) return;
    Busy_Scope busy(editingMarks_);
    txtMarks->setText(cleaned);
    txtMarks->setCursorPosition(int(cleaned.size()));
}

// ---- Showing the game -------------------------------------------------------------------------------

bool frmPintBattle::Is_Computer(int player) const {
    // Names is read at 1 and 2 here; another player number counts as not the computer, with no
    // lookup.
    if (player < 1 || player > 2) return false;
    return isComputerName(game_.state().Names[size_t(player)]);
}

void frmPintBattle::Set_Mark_Number(int k, const QString& text) {
    Pint_Picture* n = lblMarkNum[size_t(k)];
    n->Text = text;
    const QPixmap pic = pint_look::Chalk_Text(text, Number_Font(), Qt::white, 100 + k);
    n->setPicture(pic);
    // The widget takes the size of the new picture, since one digit and two digits differ in
    // width. The resize must come before the move, which centres on the new Width(): at 1000 wide,
    // the left is 17760 - 500 = 17260.
    n->Resize(twips(pic.width()), twips(pic.height()));
    // Centred on the row's number column.
    n->Move(17160 + 600 - n->Width() / 2, kNumberTop[size_t(k)] - 60);
    // The board marker is placed from the chalk text, so changing a number through this method
    // keeps the two in step.
    lblMarkNum_Change(k);
}

// Moves marker k to the number chalked in row k. A text without a number, or a number without a
// place on the board, leaves the marker where it was.
void frmPintBattle::lblMarkNum_Change(int k) {
    const auto number = PintGame::Marker_Number(S(lblMarkNum[size_t(k)]->Text));
    double x = 0, y = 0;
    if (!number || !Dartboard::Number_Marker_Centre(*number, x, y)) return;
    Pint_Picture* marker = lblTarget[size_t(k)];
    // Left and Top are corners, so half the marker is taken off the centre. With the board at 240
    // and a marker 480 wide, a centre 3000 into the board gives 240 + 3000 - 240 = 3000.
    marker->Move(imgDartBoard->Left() + int(std::lround(x)) - marker->Width() / 2,
                 imgDartBoard->Top() + int(std::lround(y)) - marker->Height() / 2);
}

// Hides both possible results of a dart, so callers need not know which one was showing.
void frmPintBattle::Clear_Row(int k) {
    imgScore[size_t(k)]->hide();
    lblMod[size_t(k)]->hide();
}

void frmPintBattle::Show_Glass(int player, double marks) {
    // The height is that of the empty piece, not of the beer.
    const double height = game_.Glass_Height(marks);
    Pint_Picture* half = imgBeer[size_t(player)];
    // The head of foam grows with the beer; an empty glass has none.
    half->Foam =
        int(std::lround(std::clamp(marks / std::max(1, game_.state().MarkCount), 0.0, 1.0) * px(900)));
    // The first marks on a large glass would round to almost no foam: 1 of 999 gives about a
    // thousandth of px(900). Six pixels keep it visible.
    if (marks > 0) half->Foam = std::max(half->Foam, 6);
    half->Resize(kBeerWidth[size_t(player)], int(std::lround(height)));
    // The foam may change while the rounded height stays the same, and then the resize alone would
    // not repaint.
    half->update();
}

void frmPintBattle::Place_Name(int p) {
    // A long name shrinks a point at a time to fit its half of the board (never below 8 points).
    QLabel* l = lblPlayer[size_t(p)];
    // The top follows from the label's height, which keeps the bottom edge at 4725 whatever font
    // size fits: a height of 645 gives 4080, and 600 gives 4125.
    scoreboard::Place_Name(*l, Q(game_.state().Names[size_t(p)]),
                           {.step = 1, .over = 2600, .fit = 2580, .font = Name_Font}, kNameCentre[size_t(p)],
                           [](int h) { return h == 645 ? 4080 : 4725 - h; });
    l->raise();
}

void frmPintBattle::Place_Arrow() {
    // Any value other than 2 counts as player 1, so the index stays valid before a game has set a
    // thrower.
    const int p = game_.state().Current_Player == 2 ? 2 : 1;
    QLabel* name = lblPlayer[size_t(p)];
    // A shown name gives its real centre in pixels; a hidden one may not have been placed yet, so
    // its column's fixed centre is used.
    const int centre = name->isVisible() ? name->x() + name->width() / 2 : px(kNameCentre[size_t(p)]);
    Arrow_Bounce = 0;
    imgArrow->move(centre - imgArrow->width() / 2, px(kArrowRest));
}

// The chalk board and markers of the current turn: new numbers in white, no strokes or crosses,
// the thrower's darts off the board, all three markers shown and the doubled ones taking turns.
void frmPintBattle::Show_Turn() {
    const PintState& s = game_.state();
    Load_Thrown_Darts(s.Current_Player);
    for (int k = 1; k <= 3; ++k) {
        Set_Mark_Number(k, QString::number(s.Chalk_Number[size_t(k)]));
        Clear_Row(k);
        lblTarget[size_t(k)]->show();
    }
    G_Game.Dart_Number = 1;
    // Must follow the loop, which shows all three markers: this call hides the ones that have to
    // wait their turn.
    Check_Duplicates();
    Place_Arrow();
}

// ---- Markers ---------------------------------------------------------------------------------------

void frmPintBattle::Check_Duplicates() {
    // The old cycle stops first. If the new numbers are all different, the method leaves at once
    // with the timer idle and the markers as Show_Turn left them.
    tmrNumbers->stop();
    const PintDuplicates d = PintGame::Check_Duplicates(game_.state().Chalk_Number);
    if (d.type.empty()) return;
    DuplicateType = Q(d.type);
    for (int k = 1; k <= 3; ++k)
        if (!d.shown[size_t(k)]) lblTarget[size_t(k)]->hide();
    // A new pattern starts its cycle from the beginning.
    Marker_Cycle = 0;
    tmrNumbers->start();
}

// Each tick hides the markers that share a place and shows the one whose turn it is. The step is
// raised before use and put back to 0 at the end, so a cycle of length 2 runs 1, 2, 1, 2.
void frmPintBattle::tmrNumbers_Timer() {
    const std::string type = S(DuplicateType);
    const int length = PintGame::Cycle_Length(type);
    if (length == 0) return;
    ++Marker_Cycle;
    std::array<bool, 4> named{};
    if (type == "All") named = {false, true, true, true};
    // Markers outside the pattern are not touched: with "Left", rows 1 and 2 alternate and the
    // third marker stays in view.
    if (type == "Left") named = {false, true, true, false};
    if (type == "Right") named = {false, false, true, true};
    if (type == "Outer") named = {false, true, false, true};
    for (int k = 1; k <= 3; ++k)
        if (named[size_t(k)]) lblTarget[size_t(k)]->hide();
    const int shown = PintGame::Marker_At(type, Marker_Cycle);
    if (shown >= 1 && shown <= 3) lblTarget[size_t(shown)]->show();
    if (Marker_Cycle >= length) Marker_Cycle = 0;
}

void frmPintBattle::lblTarget_MouseDown(int k, int button, float X, float Y) {
    const Pint_Picture* m = lblTarget[size_t(k)];
    // X and Y are measured within the marker, so its corner goes along to let the point be worked
    // out on the board.
    Dartboard::Overlay_Press(*this, button, m->Left(), m->Top(), X, Y);
}

void frmPintBattle::lblTarget_MouseMove(int k, int button, float X, float Y) {
    const Pint_Picture* m = lblTarget[size_t(k)];
    Dartboard::Overlay_Move(*this, button, float(m->Left()), float(m->Top()), X, Y);
}

void frmPintBattle::lblTarget_MouseUp(int, int button, float, float) {
    Board_Marker_Release(button);
}

// ---- Fill-level adjuster ----------------------------------------------------------------------------

bool frmPintBattle::Adjuster_Open() const {
    // The visibility of picFill is the record of whether the adjuster is open, so it has to be
    // shown and hidden together with the other parts.
    return picFill->isVisible();
}

// Button 2 on the thrower's own half opens the adjuster, unless the settings panel is showing. Any
// other press on either half closes it.
void frmPintBattle::imgBeer_MouseDown(int index, int button) {
    if (!G_Game.Game_In_Progress || !game_.state().Game_In_Progress) return;
    if (index == game_.state().Current_Player && button == 2 && !fraSettings->isVisible()) {
        imgPintGlass_MouseDown(2);
        return;
    }
    Close_Adjuster();
}

void frmPintBattle::imgPintGlass_MouseDown(int button) {
    if (!G_Game.Game_In_Progress || !game_.state().Game_In_Progress) return;
    if (button != 2) {
        Close_Adjuster();
        return;
    }
    const int p = game_.state().Current_Player;
    picFill->show();
    PicSliderBackground->show();
    picFillFix->show();
    // A changed value sends valueChanged, so Slider1_Change redraws the thrower's half. The slider
    // must already have the game's range, or setValue would clip the level.
    Slider1->setValue(game_.Slider_Value(game_.state().Pint_Marks_Scored[size_t(p)]));
    Slider1->show();
    // One arrow is shown here, while Close_Adjuster hides both and so does not depend on who is
    // throwing by then.
    lblArrow[size_t(p)]->show();
    screen_layers::Raise_In_Order({PicSliderBackground, Slider1, picFillFix, picFill, fraSettings});
}

// Hides the parts and nothing more: neither the marks nor the drawn level change, so
// lblCancel_Click redraws the half itself.
void frmPintBattle::Close_Adjuster() {
    picFill->hide();
    Slider1->hide();
    PicSliderBackground->hide();
    picFillFix->hide();
    lblArrow[1]->hide();
    lblArrow[2]->hide();
}

// A preview during the drag: the glass and the tooltip follow the handle, but game_ keeps its
// marks until lblOK_Click. sliderPosition is the handle's place at this moment, which is what a
// drag needs.
void frmPintBattle::Slider1_Scroll() {
    const int marks = game_.Marks_From_Slider(Slider1->sliderPosition());
    Slider1->setToolTip(QString::number(marks));
    if (Slider1->isVisible())
        QToolTip::showText(Slider1->mapToGlobal(QPoint(Slider1->width(), Slider1->height() / 2)),
                           QString::number(marks), Slider1);
    const int p = game_.state().Current_Player;
    if (p >= 1 && p <= 2) Show_Glass(p, marks);
}

// This also runs when code sets the slider. The Game_In_Progress test keeps the glass as it is
// when the rules have no game running.
void frmPintBattle::Slider1_Change() {
    const int p = game_.state().Current_Player;
    if (p >= 1 && p <= 2 && game_.state().Game_In_Progress)
        Show_Glass(p, game_.Marks_From_Slider(Slider1->value()));
}

void frmPintBattle::lblOK_Click() {
    // The new state is published only if the rules accept the correction.
    if (game_.Adjust_Fill(game_.Marks_From_Slider(Slider1->value()))) Publish_Pint(game_);
    Close_Adjuster();
    Set_Focus(picDecoy);
}

void frmPintBattle::lblCancel_Click() {
    const int p = game_.state().Current_Player;
    // Dragging did not touch Pint_Marks_Scored, so drawing from it brings back the level from
    // before the adjustment.
    if (p >= 1 && p <= 2) Show_Glass(p, game_.state().Pint_Marks_Scored[size_t(p)]);
    Close_Adjuster();
    Set_Focus(picDecoy);
}

void frmPintBattle::Hover_Buttons(int which) {
    shpOK->setFillColor(which == 1 ? platform::ui::buttonHoverColor() : platform::ui::buttonColor());
    shpCancel->setFillColor(which == 2 ? platform::ui::buttonHoverColor() : platform::ui::buttonColor());
}

// ---- START ------------------------------------------------------------------------------------------

void frmPintBattle::Restore_Rules() {
    Pint_Save_File.Restore(game_, G_Saves.Selected_Save, [] { return platform::Rnd(); });
}

void frmPintBattle::Show_Saved_Options() {
    settings_panel::Show_Panel_Values(*this, Pint_Options(), game_.state().options);
}

// A new game needs a marks value in range; the panel comes back with its box chosen.
bool frmPintBattle::New_Game_Allowed() {
    // Mark_Count_Of gives 0 for a value that cannot be used, for instance a custom number below
    // the 9 named in the message. False then keeps the game from starting.
    if (PintGame::Mark_Count_Of(Panel_Options()) != 0) return true;
    G_Popup.Message_Text = QStringLiteral("Marks Value needs to be between 9 - 999");
    Run_Steps({[&] {
                   Menus::Message_Popup(G_Popup.Message_Text, QStringLiteral("Invalid Value"),
                                        Message_Kind::OK, QStringLiteral("Blue"), 14);
               },
               [&] {
                   Menus::Show_Header_Start(true);
                   fraSettings->show();
                   txtMarks->setFocus(Qt::OtherFocusReason);
               }});
    return false;
}

void frmPintBattle::Start_New_Game() {
    // Three name slots, because players are counted from 1 and slot 0 is not used.
    game_.Start_New_Game(Panel_Options(), Typed_Names<3>(), [] { return platform::Rnd(); });
}

// Draws a new or restored game from the rules' state. A false result means that the profile or
// dart-style step did not go through; the arrow is then not started and G_Game.Game_In_Progress is
// not set here.
bool frmPintBattle::Show_Started() {
    const PintState& s = game_.state();
    Publish_Pint(game_);
    Set_Round_Caption();
    Slider1->setRange(0, s.MarkCount);
    Slider1->setValue(s.MarkCount);
    // Comes after the slider calls on purpose. setValue can trigger Slider1_Change, which draws
    // the thrower's half at the slider's level; this loop then puts both halves at their real
    // marks, which matters for a restored game.
    for (int p = 1; p <= 2; ++p)
        Show_Glass(p, s.Pint_Marks_Scored[size_t(p)]);
    if (!Offer_Profiles(2)) return false;
    for (int p = 1; p <= 2; ++p)
        Place_Name(p);
    if (!Load_Dart_Styles(2)) return false;
    // The names must be in place by now, since Show_Turn centres the arrow on the thrower's name.
    Show_Turn();
    imgArrow->show();
    imgArrow->raise();
    tmrPointer->start();
    // Set last: the glass ignores presses while this flag is off, even though the rules already
    // have a game running.
    G_Game.Game_In_Progress = true;
    return true;
}

// ---- The turn -------------------------------------------------------------------------------------

void frmPintBattle::Dart_Landed(int& dart, QString& mark) {
    // Shows the rules' verdict in the dart's own row: one to three strokes for X1 to X3, a cross
    // for Miss, and an empty row for any other result. A dart number outside 1 to 3 has no row and
    // is ignored.
    if (dart < 1 || dart > 3) return;
    const PintDart result = game_.Dart_Landed(dart, S(mark));
    Clear_Row(dart);
    const int strokes = result == PintDart::X1   ? 1
                        : result == PintDart::X2 ? 2
                        : result == PintDart::X3 ? 3
                                                 : 0;
    if (strokes > 0) {
        Pint_Picture* pic = imgScore[size_t(dart)];
        pic->setPicture(strokePictures[size_t(strokes)]);
        // The width grows with the strokes and half of it is taken off the centre: three strokes
        // are 3240 wide and start 1620 left of kStrokeCentre.
        pic->Resize(1080 * strokes, 1100);
        pic->Move(kStrokeCentre - 540 * strokes, kStrokeTop[size_t(dart)]);
        pic->show();
    } else if (result == PintDart::Miss) {
        lblMod[size_t(dart)]->show();
    }
}

bool frmPintBattle::Aim_Computer_Dart(const CPU_Player::Turn_Context& context, int d) {
    // The computer aims at the chalked text of row d, the same number the player sees, so the row
    // must be filled before the turn starts.
    CPU_Player::PintBattle_AI(context, d, lblMarkNum[size_t(d)]->Text);
    return true;
}

void frmPintBattle::Computer_Turn_Thrown() {
    // The game may no longer be running once the computer's darts are thrown; the button then
    // stays off.
    cmdNext->setEnabledState(G_Game.Game_In_Progress);
}

// Undo: the rules take the dart back from the second dart on.
int frmPintBattle::Undo_Rules_Dart() {
    // Show_Turn sets the count to 1, so at 1 no dart of this turn has been thrown; 0 reports that
    // nothing was taken back.
    return G_Game.Dart_Number <= 1 ? 0 : game_.Undo();
}

// The dart count goes back to the dart taken back, and its row of strokes goes.
void frmPintBattle::Dart_Taken_Back() {
    // Read from the rules after their Undo, so this must run after Undo_Rules_Dart. G_Game keeps a
    // count of its own, which would otherwise run ahead of the rules.
    const int d = game_.state().Dart_Number;
    G_Game.Dart_Number = d;
    Clear_Row(d);
}

// Ends the turn in two steps: the first books it and shows the new level, the second handles the
// end of the game or the last-chance message. The result is kept in turn_ because
// Show_Next_Thrower reads newRound from it afterwards.
bool frmPintBattle::Turn_Result() {
    PintTurnResult& result = turn_;
    return Run_Steps({[&] {
                          cmdNext->setEnabledState(false);
                          Close_Adjuster();
                          // Taken before End_Turn, which may pass the turn on; Current_Player
                          // could then name the other player, and the wrong half would be redrawn.
                          const int thrower = game_.state().Current_Player;
                          result = game_.End_Turn([] { return platform::Rnd(); });
                          Publish_Pint(game_);
                          Show_Glass(thrower, game_.state().Pint_Marks_Scored[size_t(thrower)]);
                          Run_Effects(result.effects);
                      },
                      [&] {
                          if (result.gameOver) {
                              // Stored before Game_Over, because End_Report and After_Game_Over
                              // read end_. The false that follows tells the caller not to go on to
                              // the next thrower.
                              end_ = result.end;
                              Game_Over();
                              return false;
                          }
                          if (!result.lastChanceMessage) return true;
                          G_Popup.Message_Text = QStringLiteral("This is your last chance to tie.");
                          Menus::Message_Popup(G_Popup.Message_Text, QStringLiteral("Last Chance"),
                                               Message_Kind::OK, QStringLiteral("Blue"), 14);
                          return true;
                      }});
}

bool frmPintBattle::Show_Next_Thrower() {
    // The caption changes only when a round begins; the second player's turn within a round keeps
    // it.
    if (turn_.newRound) Set_Round_Caption();
    Show_Turn();
    return true;
}

// ---- The end of the game --------------------------------------------------------------------------

void frmPintBattle::Freeze_Game() {
    // The bounce may stop at any height, so the arrow is put back at its rest height.
    tmrPointer->stop();
    imgArrow->move(imgArrow->x(), px(kArrowRest));
    G_Game.Game_In_Progress = false;
    // The marker timer has to be stopped as well as the markers hidden, or its next tick would
    // show one of them again.
    tmrNumbers->stop();
    for (size_t k = 1; k <= 3; ++k)
        lblTarget[k]->hide();
    Publish_Pint(game_);
}

// The end-of-game table and (for a winner other than the computer) records.
Game_Over_Report frmPintBattle::End_Report() {
    return Pint_Game_Over_Report(game_, end_);
}

void frmPintBattle::After_Game_Over() {
    // Pending events, repaints among them, are handled before the awards are worked out, so the
    // screen is up to date by then.
    Run_Steps({[&] { QCoreApplication::processEvents(); },
               [&] {
                   const GameEndAwards awards =
                       game_.Game_End_Awards(end_, Stats_Ticks<3>(), G_Cpu.CPU_Level);
                   Hand_Over_Game_End(awards, end_.rows, QStringLiteral("PintBattle"));
               }});
}

// ---- Saved games ----------------------------------------------------------------------------------

void frmPintBattle::Save_Game_PintBattle() {
    // Without a running game there is nothing to save, and the popup's text is left as it was.
    if (!game_.state().Game_In_Progress) return;
    G_Popup.Input_Text = Pint_Save_File.Description(game_);
    Pint_Save_File.Save(game_, platform::now());
}

// ---- Keys and closing -------------------------------------------------------------------------------

bool frmPintBattle::Close_Sub_Panel() {
    // True means that the request to close was used up by the adjuster. It closes the way Cancel
    // does, so an unconfirmed level is dropped and the glass redrawn.
    if (!Adjuster_Open()) return false;
    lblCancel_Click();
    return true;
}

bool frmPintBattle::Form_KeyDown(QKeyEvent& key) {
    // While the custom glass size is being typed, the keys belong to the box (Esc still closes).
    if (txtMarks->hasFocus() && key.key() != Qt::Key_Escape && key.key() != Qt::Key_F1) return false;
    return GameScreen::Form_KeyDown(key);
}

// Stops both timers, so no tick moves the arrow or shows a marker after the results are cleared.
void frmPintBattle::Clear_Results() {
    tmrPointer->stop();
    tmrNumbers->stop();
}

// Registers a function that makes the screen, not a screen: nothing is built until that function
// is called, and each call gives a new one. The descriptor's caption is the key it is registered
// under.
void Register_PintBattle_Screen() {
    Register_PintBattle_Defaults_Panel();
    Menus::Register_Game_Screen(QString::fromUtf8(PintBattle_Descriptor.caption),
                                [] { return new frmPintBattle(); });
}

#include "moc_frm_pint_battle.cpp"
