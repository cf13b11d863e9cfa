/*
 * Shows a Baseball game on its scoreboard and turns keys, clicks and computer throws into calls on
 * game_, which holds the rules and the score. Enter, or a pad digit for the current column, goes
 * through Commit_Inning and Run_Innings to Commit_Once, which commits one inning, plays its
 * effects and shows the next turn, the tie-break window or the end of the game. While the computer
 * is next, Computer_Inning throws three darts and commits in the same way. busy_ keeps a second
 * run from starting inside the first, and Publish_Baseball passes the game's values to the shared
 * state that the computer's darts read.
 */
#include "games/baseball/ui/frm_baseball.h"
#include "board/ui/screen_text.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_saves.h"
#include "store/state_sounds.h"

#include "board/players_darts.h"
#include "games/baseball/baseball_aim.h"
#include "games/baseball/baseball_descriptor.h"
#include "games/baseball/baseball_files.h"
#include "games/baseball/baseball_settings.h"
#include "games/baseball/ui/baseball_digit.h"
#include "games/baseball/ui/baseball_settings_panel.h"
#include "games/baseball/ui/frm_baseball_winner.h"
#include "games/core/shared_state.h"
#include "games/core/ui/now_shooting.h"
#include "games/core/ui/scoreboard.h"
#include "games/core/ui/screen_layers.h"
#include "games/core/ui/screen_parts.h"
#include "games/core/ui/settings_panel.h"
#include "games/core/ui/turn_flow.h"
#include "platform/app_error.h"
#include "platform/clock_source.h"
#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/vb_runtime.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screen_defaults.h"
#include "shell/ui/screens.h"
#include "store/achievements_file.h"
#include "store/players.h"
#include "store/sound_requests.h"
#include "store/validation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>

#include <algorithm>

using namespace platform::ui;
using namespace screen_text;

namespace {

const QString kComponent = QStringLiteral("frmBaseBall");

// The scoreboard's frame (twips).
constexpr int kBoardLeft = 4200;
constexpr int kBoardTop = 1560;
constexpr int kBoardRight = 24900;
constexpr int kBoardBottom = 15160;
constexpr int kBoardCentre = (kBoardLeft + kBoardRight) / 2;
constexpr int kHeaderTop = 7280;
constexpr int kFirstColumn = 7700;
constexpr int kColumnPitch = 1500;
constexpr int kTotalsLeft = 21780;
constexpr int kTotalsPitch = 1290;
constexpr int kNowCentre = 8100;
constexpr int kPanelTop = 2900;
constexpr int kPanelHeight = 4050;

const QColor kPad(0x8F, 0xAB, 0x50);       // &H50AB8F
const QColor kPadHot(0x80, 0xFF, 0x80);    // &H80FF80
const QColor kInColour(0xD9, 0xCA, 0x8E);  // &H8ECAD9
const QColor kOutColour(0xFF, 0x00, 0x00); // &H0000FF

Game_Screen_Info Baseball_Info() {
    auto info = Game_Screen_Info::Of(Baseball_Descriptor);
    info.Theme = {{{"lblPlayersName"}, {"lblKB"}, {"lblNum", 1, 4}}, {}, {{"chk7thInning"}}};
    info.Has_Board = false;
    info.Has_Dart_Values = false;
    return info;
}

// A frame drawn around a rectangle, its border `border` pixels wide; the pointer goes through it to
// the cells below.
QLabel* Frame_Box(QWidget* parent, const QString& style, int border) {
    auto* l = new QLabel(parent);
    l->setStyleSheet(platform::ui::sheet(style));
    screen_layers::Border_Only(l, border);
    return l;
}

} // namespace

// Columns 1 to 9 are the innings and 10 and 11 the two digits of the total, which have a start and
// pitch of their own: column 1 lies at 7700, 9 at 19700, 10 at 21780 and 11 at 23070.
int frmBaseBall::Cell_Left(int index) {
    if (index >= 10) return kTotalsLeft + (index - 10) * kTotalsPitch;
    return kFirstColumn + (index - 1) * kColumnPitch;
}

// ---- Construction ---------------------------------------------------------------------------------

frmBaseBall::frmBaseBall(QWidget* owner) : ComputerGameScreen(Baseball_Info(), owner) {
    Restore_Reads(game_.state().Names, game_.state().Number_Of_Players);
    flow.board_turns = false;
    flow.stop_play_at_end = true;
    buildBoard();
    buildSettings();
    buildPad();
    buildEditor();
    // These fill labels and digits made by buildBoard, so they cannot run before it; the raise
    // comes last so that pad, editor and settings lie over the controls made above.
    Show_Headers();
    Show_Cells(game_.state());
    shpCPBox->hide();
    screen_layers::Raise_In_Order({fraScore, fraEdit, fraSettings});
}

frmBaseBall::~frmBaseBall() = default;

// Places the picture in the middle of the board with the thrower's panel and the target at equal
// distances on either side, then the headings, then four rows of eleven cells. Siblings made later
// lie on top in Qt, so the order in which a row's controls are made decides which one is seen and
// which one gets the mouse.
void frmBaseBall::buildBoard() {
    using screen_parts::Look;
    const Look caption{Sans_Points(13), Qt::AlignCenter, "color: #cfe9f7; background: transparent;"};
    const QString gold = QStringLiteral("color: #ffe680; background: transparent;");
    Make_Label({{Sans_Points(30), Qt::AlignCenter, "color: #ffd94a; background: transparent;"},
                {},
                {kBoardLeft + 600, kBoardTop + 220, kBoardRight - kBoardLeft - 1200, 900},
                &lblScoreboardName,
                "lblScoreboardName"});

    imgCenter = new Baseball_Picture(this);
    imgCenter->setObjectName(QStringLiteral("imgCenter"));
    placeTwips(imgCenter, kBoardCentre - 4200, kPanelTop, 8400, kPanelHeight);

    // Now shooting: the base's panel moves into the scoreboard's upper left, its heading player
    // label 10.
    screen_parts::Build_Now_Shooting(
        *this, {.background = "rgba(0,0,0,120)",
                .border = "rgba(255,217,74,150)",
                .panel = {kNowCentre - 1600, kPanelTop, 3200, kPanelHeight},
                .heading = {caption, "Now Shooting", {0, 120, 3200, 420}, &lblPlayer[10]},
                .name = {200, 520, 2800, 640},
                .name_look = {Sans_Points(24), {}, gold},
                .avatar = {700, 1250, 1800, 2600},
                .darts = {360, 1300}});

    // The current column's target, mirrored on the other side of the centre picture.
    QFrame* target = now_shooting::Frame_Like_Panel(*this, QStringLiteral("fraInning"));
    // Reflects the left panel's centre about the middle of the board: 2 * 14550 - 8100 = 21000,
    // which is 6450 to the right of the middle as 8100 is 6450 to the left.
    const int mirror = 2 * kBoardCentre - kNowCentre;
    placeTwips(target, mirror - 1600, kPanelTop, 3200, kPanelHeight);
    Make_Labels({{caption, "Target", {0, 120, 3200, 420}},
                 {{Sans_Points(60), Qt::AlignCenter, gold}, {}, {0, 700, 3200, 3000}, &lblRoundBoard}},
                target);

    // Inning headings and the total's heading.
    for (int i = 0; i < 9; ++i)
        Make_Label({{Sans_Points(20), Qt::AlignCenter},
                    {},
                    {Cell_Left(i + 1), kHeaderTop, kCellSize, 600},
                    &lblInning[size_t(i)]});
    Make_Label({{Sans_Points(20), Qt::AlignCenter, "color: white; background: transparent;"},
                "Runs",
                {kTotalsLeft, kHeaderTop, kTotalsPitch + kCellSize, 600},
                &lblTotalHeader});

    for (int k = 1; k <= 4; ++k) {
        auto* back = new QLabel(this);
        placeTwips(back, 4500, Cell_Top(k) - 60, 2860, kCellSize + 120);
        shpPlayerBackground[size_t(k)] = back;
        // The name label is older than the row's background and would be hidden behind it without
        // the raise.
        lblPlayer[size_t(k)]->raise();
        for (int c = 1; c <= 11; ++c) {
            // Cell and digit share one rectangle with the digit in front. While the digit is
            // hidden the cell gets the click, so a left click opens the pad on a cell not lit yet;
            // once lit, the digit gets it and answers only the right button, which opens the
            // correction.
            auto* cell = new Baseball_Cell(this);
            placeTwips(cell, Cell_Left(c), Cell_Top(k), kCellSize, kCellSize);
            cell->onPress = [this, k, c](int button) {
                if (button == 1) lblNumP_Click(k, c);
            };
            lblNumP[size_t(k)][size_t(c)] = cell;
            auto* digit = new Baseball_Digit(this, cell);
            digit->setObjectName(QStringLiteral("lblScoreP%1(%2)").arg(k).arg(c));
            placeTwips(digit, Cell_Left(c), Cell_Top(k), kCellSize, kCellSize);
            digit->onPress = [this, k, c](int button) { lblScoreP_MouseDown(k, c, button); };
            // Inning digits wait until their cell holds runs; Show_Cells never changes the
            // visibility of the total's digits, so they are shown from here on.
            digit->setVisible(c >= 10);
            lblScoreP[size_t(k)][size_t(c)] = digit;
        }
    }
    shpCPBox = Frame_Box(this, QStringLiteral("border: 3px solid #00ff00; background: transparent;"), 3);
    shpCPBox->setObjectName(QStringLiteral("shpCPBox"));
    placeTwips(shpCPBox, Cell_Left(1) - 30, Cell_Top(1) - 30, kCellSize + 60, kCellSize + 60);
    Show_Player_Backgrounds();
}

void frmBaseBall::buildSettings() {
    placeTwips(fraSettings, kBoardCentre - 3300, 2900, 6600, 6500);
    settings_panel::Hide_Heading(*this);
    settings_panel::Heading(fraSettings, QStringLiteral("Players Name"), QStringLiteral("lblPlayersName"),
                            Sans_Points(18), 900, 250, 5000, 600);
    settings_panel::Player_Boxes(*this, {.count = 4, .number_left = 250, .number_width = 500, .box_left = 900,
                                         .box_width = 5300, .top = 1000, .row_step = 900,
                                         .number_font = Sans_Points(18)});
    chk7thInning = settings_panel::Declared<QCheckBox>(*this, Baseball_Options(), "chk7thInning",
                                                       [this] { game_.Set_Options(Panel_Options()); });
    settings_panel::Place_Keyboard(*this, QStringLiteral("lblKB"), 900, 5500);
}

void frmBaseBall::buildPad() {
    fraScore = new QFrame(this);
    fraScore->setObjectName(QStringLiteral("fraScore"));
    placeTwips(fraScore, 0, 0, kPadWidth, kPadHeight);
    onMouseMove(fraScore, [this] { fraScore_MouseMove(); });
    Make_Label({{Sans_Points(20), Qt::AlignCenter}, {}, {0, 0, kPadWidth, 500}, &lblScoreInning}, fraScore);
    // Calculator order: 7 8 9, 4 5 6, 1 2 3, and a wide 0.
    const int xs[3] = {240, 1440, 2640};
    const int ys[3] = {720, 1920, 3120};
    const screen_parts::Look key_look{Sans_Points(30), Qt::AlignCenter,
                                      "color: white; background: transparent;"};
    // Digit 0 keeps the wide bottom place, 240 + 3510 ending level with the third column (2640 +
    // 1110 = 3750). The others are found from d - 1: for 5, 4 % 3 = 1 gives left 1440 and 2 - 4 /
    // 3 = 1 gives the middle row at 1920; for 7 the row is 2 - 6 / 3 = 0, the top.
    for (int d = 0; d <= 9; ++d) {
        int left = 240, top = 4380, width = 3510;
        if (d > 0) {
            left = xs[(d - 1) % 3];
            top = ys[2 - (d - 1) / 3];
            width = 1110;
        }
        auto* shape = new platform::ui::Shape(fraScore);
        shape->setFillColor(kPad);
        shape->setBorderColor(QColor(0x30, 0x50, 0x30));
        placeTwips(shape, left, top, width, 1215);
        shpInput[size_t(d)] = shape;
        auto* key = screen_parts::Make_Click_Label(fraScore, {.look = key_look,
                                                              .text = QString::number(d),
                                                              .place = {left, top, width, 1215},
                                                              .name = QStringLiteral("lblInput(%1)").arg(d)});
        // Without mouse tracking Qt reports moves only while a button is held, and the key under
        // the pointer would not light up.
        key->setMouseTracking(true);
        connect(key, &ClickLabel::clicked, this, [this, d] { lblInput_Click(d); });
        connect(key, &ClickLabel::mouseMoved, this, [this, d] { lblInput_MouseMove(d); });
        lblInput[size_t(d)] = key;
    }
    // Comes after the loop because it resets the colour of all ten shapes through
    // fraScore_MouseMove.
    Pad_Look(false);
    fraScore->hide();
}

void frmBaseBall::buildEditor() {
    fraEdit = screen_parts::Make_Frame(
        this, "fraEdit",
        platform::ui::sheet("#fraEdit { background: #f5f5f5; border: 4px solid #ff0000; }"
                            "QLabel { color: #101010; } QComboBox { font-size: 20px; }"),
        {kBoardCentre - 3300, 2300, 6600, 4300});
    const screen_parts::Look caption{Sans_Points(18), Qt::AlignCenter}, small{Sans_Points(15)};
    Make_Labels({{.look = {Sans_Points(18), Qt::AlignCenter, "color: #ff0000; background: white;"},
                  .text = "Edit Inning Score",
                  .place = {60, 60, 6480, 600},
                  .name = "lblEditHeader"},
                 {caption, {}, {60, 800, 6480, 600}, &lblEditPlayer},
                 {small, "Inning", {600, 1600, 2400, 450}}},
                fraEdit);
    // Both boxes take typed text besides the listed values, and NoInsert keeps Enter from adding
    // that text to the list; lblChange_Click therefore checks the column it reads.
    cboInning = new QComboBox(fraEdit);
    cboInning->setEditable(true);
    cboInning->setInsertPolicy(QComboBox::NoInsert);
    placeTwips(cboInning, 600, 2100, 2400, 600);
    Make_Label({small, "Value", {3600, 1600, 2400, 450}}, fraEdit);
    cboNewValue = new QComboBox(fraEdit);
    cboNewValue->setEditable(true);
    cboNewValue->setInsertPolicy(QComboBox::NoInsert);
    for (int d = 0; d <= 9; ++d)
        cboNewValue->addItem(QString::number(d));
    placeTwips(cboNewValue, 3600, 2100, 2400, 600);
    auto* shape = new platform::ui::Shape(fraEdit);
    shape->setFillColor(platform::ui::buttonColor());
    placeTwips(shape, 2100, 3100, 2400, 800);
    Make_Label({caption, "OK", {2100, 3100, 2400, 800}}, fraEdit);
    lblChange = new ClickLabel(fraEdit);
    placeTwips(lblChange, 2100, 3100, 2400, 800);
    connect(lblChange, &ClickLabel::clicked, this, [this] { lblChange_Click(); });
    fraEdit->hide();
}

// Draws the board in screen coordinates, on the widget itself or on a copy of its picture,
// whichever painter paintEvent passes. It must depend on nothing that changes during a game, as
// the copy is drawn once and reused.
void frmBaseBall::Paint_Scoreboard(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF board(px(kBoardLeft), px(kBoardTop), px(kBoardRight - kBoardLeft),
                       px(kBoardBottom - kBoardTop));
    QLinearGradient fill(board.topLeft(), board.bottomLeft());
    fill.setColorAt(0, QColor(14, 66, 46));
    fill.setColorAt(1, QColor(8, 36, 26));
    using platform::ui::dpF;
    p.setPen(QPen(QColor(0xE8, 0xC8, 0x60), dpF(6)));
    p.setBrush(fill);
    p.drawRoundedRect(board, dpF(18), dpF(18));
    p.setPen(QPen(QColor(0xE8, 0xC8, 0x60, 110), dpF(2)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(board.adjusted(dpF(10), dpF(10), -dpF(10), -dpF(10)), dpF(12), dpF(12));
    // The line between the top of the board and the innings.
    const int y = px(kHeaderTop - 180);
    p.drawLine(QPointF(board.left() + dpF(24), y), QPointF(board.right() - dpF(24), y));
    // The totals stand apart from the innings.
    const int x = px((Cell_Left(9) + kCellSize + kTotalsLeft) / 2);
    // Halfway between the right edge of the ninth column and the left edge of the first total
    // digit.
    p.drawLine(QPointF(x, y + dpF(12)), QPointF(x, board.bottom() - dpF(24)));
}

void frmBaseBall::paintEvent(QPaintEvent* e) {
    // The kept copy is used only when it can stand for the screen pixel by pixel: the picture has
    // the widget's size, a pixel ratio of 1 and no transparency.
    const QPixmap& picture = screenPicture();
    if (picture.isNull() || picture.size() != size() || picture.devicePixelRatio() != 1.0 ||
        picture.hasAlphaChannel()) {
        // Over the design picture (or one that lets the window show through): drawn in place.
        GameScreen::paintEvent(e);
        QPainter p(this);
        Paint_Scoreboard(p);
        return;
    }
    // The screen's picture with the rounded, antialiased board over it, drawn once and then copied
    // one rectangle at a time: drawn through the region to paint (the screen less its opaque
    // controls) at every paint, Qt shares it out among its helper threads. Drawn over the whole
    // picture, not a piece of it, so that its shading falls on the same pixels as drawn in place.
    if (scoreboardMadeFor_ != picture.cacheKey() || scoreboardPicture_.size() != size()) {
        // A copy, as the screen's own picture must stay without the board. The painter is ended
        // before the result is kept, so that the pixmap is not shared while it is painted on. The
        // key changes with the picture's content, so a new picture makes a new copy.
        QPixmap made = picture.copy();
        QPainter p(&made);
        Paint_Scoreboard(p);
        p.end();
        scoreboardPicture_ = made;
        scoreboardMadeFor_ = picture.cacheKey();
    }
    QPainter p(this);
    for (const QRect& r : e->region()) {
        p.setClipRect(r);
        p.drawPixmap(r.topLeft(), scoreboardPicture_, r);
    }
}

// ---- Showing the game -----------------------------------------------------------------------------

void frmBaseBall::Show_Cells(const BaseballState& s) {
    // The state comes in as a parameter because Commit_Once also shows a mix of the state before
    // and after a commit.
    for (int k = 1; k <= 4; ++k) {
        for (int c = 1; c <= 9; ++c) {
            Baseball_Digit* d = lblScoreP[size_t(k)][size_t(c)];
            d->setText(Q(s.Digit_Text[size_t(k)][size_t(c)]));
            d->setVisible(s.Digit_Shown[size_t(k)][size_t(c)]);
        }
        lblScoreP[size_t(k)][10]->setText(Q(s.Total_Tens[size_t(k)]));
        lblScoreP[size_t(k)][11]->setText(Q(s.Total_Units[size_t(k)]));
    }
}

void frmBaseBall::Show_Headers() {
    const auto labels = game_.Inning_Labels();
    for (int i = 0; i < 9; ++i) {
        QLabel* h = lblInning[size_t(i)];
        h->setText(Q(labels[size_t(i)]));
        const int centre = Cell_Left(i + 1) + kCellSize / 2;
        // Index 6 is the seventh column, which stands for inning 7 on page 1 only; seventhMarked_
        // is therefore set only while no earlier page is held, and cleared on a page change. The
        // other branch also restores style and place, so it removes an old mark.
        if (i == 6 && seventhMarked_) {
            // The rule's mark: a white box with red text.
            h->setStyleSheet(platform::ui::sheet(
                QStringLiteral("color: #ff0000; background: white; border-radius: 4px;")));
            placeTwips(h, centre - 300, kHeaderTop - 30, 600, 660);
        } else {
            h->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
            placeTwips(h, Cell_Left(i + 1), kHeaderTop, kCellSize, 600);
        }
    }
}

void frmBaseBall::Show_Player_Backgrounds() {
    for (int k = 1; k <= 4; ++k) {
        const bool out = game_.Shows_Out(k);
        // Rows beyond the players of the game stay plain scoreboard.
        shpPlayerBackground[size_t(k)]->setVisible(k <= game_.state().Number_Of_Players);
        const QColor back = out ? kOutColour : kInColour;
        shpPlayerBackground[size_t(k)]->setStyleSheet(platform::ui::sheet(
            QStringLiteral("background: %1; border: 2px solid #3a2a10; border-radius: 8px;")
                .arg(back.name())));
        lblPlayer[size_t(k)]->setStyleSheet(
            QStringLiteral("background: transparent; color: %1;")
                .arg(out ? QStringLiteral("white") : QStringLiteral("#1a1a1a")));
    }
}

void frmBaseBall::Show_Round() {
    Show_Header_Round(game_.state().Round_Number);
}

void frmBaseBall::Place_Frame(int row, int column) {
    // The frame stands out 30 twips on every side of the cell, hence 60 more in width and height;
    // it is raised because Place_Names raises the names of the rows.
    placeTwips(shpCPBox, Cell_Left(column) - 30, Cell_Top(row) - 30, kCellSize + 60, kCellSize + 60);
    shpCPBox->show();
    shpCPBox->raise();
}

void frmBaseBall::Place_Names() {
    const BaseballState& s = game_.state();
    // Hides all four names first, so that a game with fewer players leaves no name of the previous
    // one on the board.
    scoreboard::Hide_Rows(4, {lblPlayer});
    for (int i = 1; i <= std::min(s.Number_Of_Players, 4); ++i) {
        // A long name shrinks half a point at a time until it fits its row (never below 8 points),
        // centred on the middle of its row's cells.
        scoreboard::Place_Name(*lblPlayer[size_t(i)], Q(s.Names[size_t(i)]),
                               {.points = 24, .over = 2415, .fit = 2400}, kNameCentre,
                               [&](int h) { return Cell_Top(i) + kCellSize / 2 - h / 2; });
        lblPlayer[size_t(i)]->raise();
    }
}

void frmBaseBall::Show_Turn() {
    const BaseballState& s = game_.state();
    const int k = s.Current_Player;
    lblRoundBoard->setText(Q(game_.Current_Target()));
    // Before the first START the current player is 0; there is no row to frame and no name to
    // show, but the target is already set.
    if (k < 1 || k > 4) return;
    Place_Frame(k, s.Baseball_Inning);
    Set_Dart_Image(k);
    now_shooting::Show_Name(*lblPlayerNow, Q(s.Names[size_t(k)]), Validation::kMinNowFontSize, true);
}

Baseball_Settings frmBaseBall::Panel_Options() const {
    return settings_panel::Panel_Values<Baseball_Settings>(*this, Baseball_Options());
}

// ---- START ----------------------------------------------------------------------------------------

void frmBaseBall::Restore_Rules() {
    Baseball_Save_File.Restore(game_, G_Saves.Selected_Save);
}

void frmBaseBall::Show_Saved_Options() {
    settings_panel::Show_Panel_Values(*this, Baseball_Options(), game_.state().options);
}

// Not the base's START: START waits while the pad is busy, and offers profiles and loads dart pictures for
// the names as typed (untrimmed) and as the game keeps them. There is no board: an inning's runs are
// entered and taken back on the pad, not by the shared End Turn and Undo steps.
// The base's START, not while the computer's innings or a turn run.
void frmBaseBall::lblStart_Click() {
    if (!busy_) ComputerGameScreen::lblStart_Click();
}

void frmBaseBall::Before_Start() {
    // A pad or editor left open refers to a cell of the previous game and would act on the new
    // one.
    fraScore->hide();
    fraEdit->hide();
}

void frmBaseBall::Start_New_Game() {
    std::array<std::string, 5> boxes{};
    // The texts go over as typed: a box holding only blanks still counts as filled when the rules
    // work out the number of players.
    for (int k = 1; k <= 4; ++k)
        boxes[size_t(k)] = S(cboPlayer[size_t(k)]->currentText());
    game_.Start_New_Game(boxes, Panel_Options());
}

bool frmBaseBall::Show_Started() {
    return Run_Steps({[&] {
                          Publish_Baseball(game_);
                          G_Game.Dart_Number = 1;
                          Show_Round();
                      },
                      [&] {
                          for (int k = 1; k <= 4; ++k) {
                              const QString typed = cboPlayer[size_t(k)]->currentText();
                              if (!Run_Steps({[&] {
                                      if (!typed.isEmpty()) File_IO::Offer_New_Profile(typed);
                                  }}))
                                  return false;
                          }
                          return true;
                      },
                      [&] {
                          Place_Names();
                          Show_Player_Backgrounds();
                          // A saved game resumed on page 2 or 3 has 9 or 18 innings behind it, so
                          // its seventh column is inning 16 or has no heading, and gets no mark.
                          seventhMarked_ =
                              game_.Seventh_Inning_Rule() && game_.state().Baseball_Hold_Innings == 0;
                          Show_Headers();
                          Show_Cells(game_.state());
                          for (int k = 1; k <= game_.state().Number_Of_Players; ++k)
                              File_IO::Get_Dart_Style(k, Q(game_.state().Names[size_t(k)]));
                      }});
}

// Not the base's: the turn shows on the scoreboard, and the computer plays its innings.
void frmBaseBall::Begin_Play() {
    KeyPreview = true;
    G_Saves.Loading_Save = false;
    Show_Turn();
    emit started();
    Set_Focus(picDecoy);
    // Comes last, because it can play whole innings before it returns; the first turn must already
    // be on screen and started() sent.
    if (game_.Current_Is_Computer()) Computers_Turn();
}

// ---- Keys -----------------------------------------------------------------------------------------

bool frmBaseBall::Close_Sub_Panel() {
    // Only the inning editor counts as a sub panel here. False tells that it was not open;
    // otherwise the screen gets back the keys that Open_Inning_Editor had taken from it.
    if (!fraEdit->isVisible()) return false;
    fraEdit->hide();
    KeyPreview = true;
    Set_Focus(picDecoy);
    return true;
}

bool frmBaseBall::Form_KeyDown(QKeyEvent& key) {
    // With the settings panel up the screen's keys do nothing; typing still reaches the boxes.
    if (fraSettings->isVisible()) return false;
    const int k = key.key();
    if (Is_Screen_Key(k)) return GameScreen::Form_KeyDown(key);
    // Nothing is typed or committed while a commit or the computer's inning runs.
    if (busy_) return k != Qt::Key_Tab;
    // Keeps only Shift, Ctrl and Alt, so that another modifier, such as the one Qt sets for the
    // numeric keypad, does not spoil the comparison with Ctrl alone.
    const Qt::KeyboardModifiers shift =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    const bool digit = k >= Qt::Key_0 && k <= Qt::Key_9;
    const bool editor = k == Qt::Key_E && shift == Qt::ControlModifier;
    if (!enter && !digit && !editor) return false;
    Trap_Errors(QStringLiteral("Form_KeyDown"), [&] {
        if (editor) {
            if (game_.state().Baseball_Inning != 1) Open_Inning_Editor();
        } else if (enter) {
            // Enter commits only after START has set a player, and not while a sound still plays.
            if (game_.state().Current_Player != 0 && !G_Sounds.Sound_Playing) Commit_Inning();
        } else if (game_.Type_Digit(k - Qt::Key_0)) {
            Show_Cells(game_.state());
        }
    });
    return true;
}

// ---- The commit of an inning ----------------------------------------------------------------------

void frmBaseBall::Commit_Inning() {
    // Serves Enter and the pad alike; the test keeps a second commit from starting inside one that
    // is still showing messages or playing sounds.
    if (busy_) return;
    Run_Innings(QStringLiteral("Form_KeyDown"), true);
}

// Runs from one commit, or from the computer's first inning when `commit` is false, until a person
// has to play or the game ends. With a person followed by the computer, one Enter commits two
// innings: the person's in Commit_Once and the computer's in the loop.
void frmBaseBall::Run_Innings(const QString& procedure, bool commit) {
    // The screen may be deleted while darts and sounds run; the guard turns null then, and the
    // loop tests it before it touches game_.
    QPointer<frmBaseBall> self(this);
    Run_End_Turn(procedure, busy_, [&] {
        bool computer = commit ? Commit_Once() : true;
        // Computer players play on, one inning after the other, until the game needs the user.
        while (computer && self && game_.state().Game_In_Progress)
            computer = Computer_Inning();
    });
}

// One commit: the row's total, the sounds and achievements, a new page, the tie-break or the end of
// the game, and the next player's turn. Answers true when the next player is the computer.
bool frmBaseBall::Commit_Once() {
    fraScore->hide();
    // A copy, because Commit changes the state in place and clears the cells when the page turns;
    // `s` below is a reference and shows the state after the commit.
    const BaseballState before = game_.state();
    const BaseballCommitResult r = game_.Commit();
    if (!r.committed) return false;
    Publish_Baseball(game_);
    const BaseballState& s = game_.state();
    int winner = 0;
    bool computer = false;
    Run_Steps({[&] {
                   if (r.pageChanged && !r.tieBreak) {
                       // A new page has cleared the cells: while the commit's sounds play the board
                       // still shows the page as the commit left it.
                       BaseballState shown = before;
                       // The picture has three parts: the cells as they were, a lit "0" for each
                       // column of this row without runs, and the total worked out by the commit,
                       // which `before` does not know. A ninth inning left empty thus shows 0
                       // beside the new total rather than a dark cell.
                       const size_t k = size_t(r.player);
                       for (int c = 1; c <= before.Baseball_Inning; ++c)
                           if (BaseballGame::Runs_Of(before.Inning_Runs[k][size_t(c)]) == 0) {
                               shown.Digit_Text[k][size_t(c)].assign(1, '0');
                               shown.Digit_Shown[k][size_t(c)] = true;
                           }
                       shown.Total_Tens[k] = s.Total_Tens[k];
                       shown.Total_Units[k] = s.Total_Units[k];
                       Show_Cells(shown);
                   } else {
                       Show_Cells(s);
                   }
                   // Off while the effects run, so that keys pressed meanwhile are not taken as
                   // runs; the next step turns it on again.
                   KeyPreview = false;
                   Run_Effects(r.effects);
               },
               [&] {
                   KeyPreview = true;
                   // The message stands between the two lists of effects: those of the commit
                   // itself come before it, those in afterMessage follow it.
                   if (r.extraInningsMessage)
                       Menus::Message_Popup(QStringLiteral("Extra Innings!"), QStringLiteral("Tie"),
                                            Message_Kind::OK, QStringLiteral("Blue"), 14);
               },
               [&] {
                   if (!r.extraInningsMessage) return;
                   KeyPreview = false;
                   Run_Effects(r.afterMessage);
               },
               [&] {
                   if (r.extraInningsMessage) KeyPreview = true;
                   // Cleared before Show_Headers reads it, so that the mark goes with page 1.
                   if (r.pageChanged) seventhMarked_ = false;
                   Show_Headers();
                   Show_Player_Backgrounds();
                   Show_Cells(game_.state());
                   Show_Round();
                   if (!r.tieBreak) return;
                   std::array<QString, 5> names{};
                   std::array<bool, 5> selectable{};
                   for (int k = 1; k <= 4; ++k) {
                       names[size_t(k)] = lblPlayer[size_t(k)]->text();
                       selectable[size_t(k)] = k <= s.Number_Of_Players && s.Player_Status[size_t(k)].empty();
                   }
                   winner = frmBaseballWinner::Choose_Winner(this, names, selectable);
               },
               [&] {
                   if (r.tieBreak) {
                       // A choice the rules do not take leaves the tie undecided; `computer` stays
                       // false, so Run_Innings stops either way.
                       if (game_.Decide_Tie_Break(winner, end_)) {
                           Publish_Baseball(game_);
                           Show_Round();
                           Game_Over();
                       }
                       return;
                   }
                   if (r.gameOver) {
                       // Stored before Game_Over, since End_Report and After_Game_Over read the
                       // result from end_.
                       end_ = r.end;
                       Game_Over();
                       return;
                   }
                   Set_Focus(picDecoy);
                   Show_Turn();
                   // Reached only when the game goes on, so a tie or an end leaves the answer
                   // false and stops the computer's run.
                   computer = r.computerToThrow;
               }});
    return computer;
}

// ---- The computer ---------------------------------------------------------------------------------

bool frmBaseBall::Computer_Inning() {
    QPointer<frmBaseBall> self(this);
    // The darts read the column from the shared state, so it has to be current before the first
    // throw.
    Publish_Baseball(game_);
    const int k = game_.state().Current_Player;
    if (k >= 1 && k <= 4) {
        const CPU_Player::Turn_Context context{this};
        for (int d = 1; d <= 3; ++d) {
            // Each dart that scores adds its runs to the current cell through Set_Run_Cell_Tag, so
            // the cell holds the sum after the third.
            CPU_Player::Baseball_AI(context, game_.state().Baseball_Inning, d);
            // The screen or the game can end during a throw; self is tested first because game_ is
            // gone with the screen.
            if (!self || !game_.state().Game_In_Progress) return false;
        }
        // The runs are typed into the cell as a person would type them.
        if (game_.Type_Digit(std::clamp(game_.Current_Cell_Runs(), 0, 9))) Show_Cells(game_.state());
    }
    return Commit_Once();
}

void frmBaseBall::Computers_Turn() {
    if (busy_ || !game_.state().Game_In_Progress) return;
    // False skips the opening commit: the computer has to throw before its inning can be
    // committed.
    Run_Innings(QStringLiteral("Computers_Turn"), false);
}

// Adds one dart's runs to the cell's text. With "3" in the cell and a dart worth 2, "5" is
// written; an empty text counts as 0, and a dart without runs changes nothing. Player and column
// come from the shared state, which has to match the rules' own or Set_Run_Cell_Tag ignores the
// call.
void frmBaseBall::Take_Computer_Dart(const CPU_Player::Throw_Result& t, int) {
    const QString target =
        CPU_Player::Get_Inning_Target(CPU_Player::Turn_Context{this}, G_Baseball.Baseball_Inning);
    const int runs = CPU_Player::Baseball_Runs(target, t.ring, t.number);
    if (runs > 0 && G_Game.Current_Player >= 1 && G_Game.Current_Player <= 4) {
        const QString tag = Run_Cell_Tag(G_Game.Current_Player, G_Baseball.Baseball_Inning);
        Set_Run_Cell_Tag(G_Game.Current_Player, G_Baseball.Baseball_Inning, vb::CStr(vb::Val(tag) + runs));
    }
}

QString frmBaseBall::Inning_Caption(int index) {
    if (index < 0 || index > 8) return {};
    return lblInning[size_t(index)]->text();
}

QString frmBaseBall::Run_Cell_Tag(int player, int inning) {
    if (player < 1 || player > 4 || inning < 1 || inning > 9) return {};
    return Q(game_.state().Inning_Runs[size_t(player)][size_t(inning)]);
}

void frmBaseBall::Set_Run_Cell_Tag(int player, int inning, const QString& tag) {
    const BaseballState& s = game_.state();
    // Only the thrower's current cell takes the computer's runs.
    if (player != s.Current_Player || inning != s.Baseball_Inning) return;
    // Add_Runs takes a difference, so the old sum is taken off the new one: a cell at 3 set to "5"
    // adds 2.
    game_.Add_Runs(BaseballGame::Runs_Of(S(tag)) - game_.Current_Cell_Runs());
}

// ---- The end of the game --------------------------------------------------------------------------

void frmBaseBall::Freeze_Game() {
    fraScore->hide();
    fraEdit->hide();
    shpCPBox->hide();
    Publish_Baseball(game_);
}

Game_Over_Report frmBaseBall::End_Report() {
    return Baseball_Game_Over_Report(game_, end_);
}

void frmBaseBall::After_Game_Over() {
    const GameEndAwards awards = game_.Game_End_Awards(end_, Stats_Ticks<5>(), G_Cpu.CPU_Level);
    Hand_Over_Game_End(awards, end_.rows, QStringLiteral("Baseball"));
}

// ---- Digit pad and inning editor ------------------------------------------------------------------

void frmBaseBall::Pad_Look(bool edit) {
    const QString frame = edit ? QStringLiteral("#ff0000") : QStringLiteral("#ffffff");
    fraScore->setStyleSheet(platform::ui::sheet(
        QStringLiteral("#fraScore { background: %1; border: 4px solid %1; border-radius: 6px; }")
            .arg(frame)));
    lblScoreInning->setText(edit ? QStringLiteral("Edit Score") : QStringLiteral("Score"));
    lblScoreInning->setStyleSheet(edit ? QStringLiteral("color: #ff0000; background: white;")
                                       : QStringLiteral("color: white; background: %1;").arg(kPad.name()));
    fraScore_MouseMove();
}

void frmBaseBall::lblNumP_Click(int row, int index) {
    const BaseballState& s = game_.state();
    // Columns above the current one are refused, and with them the total's digits, whose 10 and 11
    // lie above any column of a page.
    if (busy_ || row < 1 || row > s.Number_Of_Players || index < 1 || index > s.Baseball_Inning) return;
    if (!G_Game.Game_In_Progress || !s.Game_In_Progress || s.Current_Player != row ||
        fraSettings->isVisible())
        return;
    // Row and column are kept as one digit each, row 2 and column 7 as "27"; lblInput_Click takes
    // them apart again, which works because neither exceeds 9.
    HoldPlayerData = QString::number(row) + QString::number(index);
    Set_Up_Input_Box();
}

void frmBaseBall::lblScoreP_MouseDown(int row, int index, int button) {
    const BaseballState& s = game_.state();
    // The pad's target names the inning columns only; the total's digits take no correction.
    if (busy_ || button != 2 || index < 1 || index > 9) return;
    if (!G_Game.Game_In_Progress || !s.Game_In_Progress || s.Current_Player != row ||
        fraSettings->isVisible())
        return;
    HoldPlayerData = QString::number(row) + QString::number(index);
    Edit_Score_Baseball(index);
}

void frmBaseBall::Set_Up_Input_Box() {
    try {
        KeyPreview = false;
        Pad_Look(false);
        const int c = HoldPlayerData.right(1).toInt();
        // The pad stands on top of the thrower's frame, whose pixel position is turned back into
        // twips; the clicked column decides how far right it goes.
        placeTwips(fraScore, Cell_Left(c) - kPadWidth / 2 + 700, twips(shpCPBox->y()) - kPadHeight, kPadWidth,
                   kPadHeight);
        fraScore->show();
        fraScore->raise();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Set_Up_Input_Box"), kComponent, e);
    }
}

void frmBaseBall::Edit_Score_Baseball(int index) {
    const BaseballState& s = game_.state();
    if (s.Baseball_Inning < 2) return;
    Pad_Look(true);
    placeTwips(fraScore, Cell_Left(index) - kPadWidth / 2 + 700, Cell_Top(s.Current_Player) - kPadHeight,
               kPadWidth, kPadHeight);
    fraScore->show();
    fraScore->raise();
}

void frmBaseBall::lblInput_Click(int index) {
    if (busy_ || !fraScore->isVisible()) return;
    const int p = HoldPlayerData.left(1).toInt();
    const int c = HoldPlayerData.right(1).toInt();
    bool commit = false;
    bool taken = false;
    // If the turn has passed on since the pad was opened, the digit is dropped, so it cannot land
    // in the next player's row.
    if (p == game_.state().Current_Player) taken = game_.Set_Cell(c, std::to_string(index), commit);
    // The pad is closed and the keys given back before anything is committed, as the commit can
    // open windows and play whole computer innings.
    fraScore_MouseMove();
    KeyPreview = true;
    fraScore->hide();
    Set_Focus(picDecoy);
    if (!taken) return;
    Show_Cells(game_.state());
    // A corrected earlier column leaves `commit` false: the cells are redrawn and the same
    // player's turn goes on.
    if (commit) Commit_Inning();
}

void frmBaseBall::lblInput_MouseMove(int index) {
    // Moves arrive many times over the same key, and leaving early spares repainting the shapes.
    // Otherwise all are reset first, so that at most one key is lit.
    if (shpInput[size_t(index)]->fillColor() == kPadHot) return;
    for (auto* shape : shpInput)
        shape->setFillColor(kPad);
    shpInput[size_t(index)]->setFillColor(kPadHot);
}

void frmBaseBall::fraScore_MouseMove() {
    for (auto* shape : shpInput)
        if (shape->fillColor() != kPad) shape->setFillColor(kPad);
}

void frmBaseBall::Open_Inning_Editor() {
    const BaseballState& s = game_.state();
    if (!s.Game_In_Progress || s.Current_Player < 1 || s.Current_Player > 4) return;
    lblEditPlayer->setText(lblPlayer[size_t(s.Current_Player)]->text());
    cboInning->clear();
    for (int c : game_.Editable_Columns())
        cboInning->addItem(QString::number(c));
    cboInning->setEditText(QString::number(s.Baseball_Inning - 1));
    cboNewValue->setEditText(QStringLiteral("4"));
    fraEdit->show();
    fraEdit->raise();
    cboInning->setFocus(Qt::OtherFocusReason);
    // From here digits belong to the two boxes, not to the current cell; lblChange_Click and
    // Close_Sub_Panel turn it on again.
    KeyPreview = false;
}

void frmBaseBall::lblChange_Click() {
    if (busy_) return;
    bool ok = false;
    // The box can hold typed text, so anything that is no whole number leaves `ok` false and
    // closes the editor without a change.
    const int column = cboInning->currentText().trimmed().toInt(&ok);
    // Only a column already played on this page is corrected; anything else changes nothing.
    if (ok && column >= 1 && column < game_.state().Baseball_Inning) {
        // Set_Cell asks for it, but it is not read here: a column below the current one ends no
        // inning.
        bool commit = false;
        if (game_.Set_Cell(column, S(cboNewValue->currentText()), commit)) Show_Cells(game_.state());
    }
    fraEdit->hide();
    KeyPreview = true;
    Set_Focus(picDecoy);
}

// ---- Saving, closing ------------------------------------------------------------------------------

void frmBaseBall::Save_Game_Baseball() {
    Baseball_Save_File.Save(game_, platform::now());
}

bool frmBaseBall::Game_Running() const {
    // A game decided in extra innings still asks until the next START, or until the program ends.
    return G_Game.Game_In_Progress || (G_Baseball.Baseball_Extra_Innings && game_.state().Baseball_Extra_Innings &&
                                       !Menus::Program_Ended());
}

void Register_Baseball_Screen() {
    Register_Baseball_Defaults_Panel();
    Menus::Register_Game_Screen(QString::fromUtf8(Baseball_Descriptor.caption),
                                [] { return new frmBaseBall(); });
}

void frmBaseBall::Show_Saved_Defaults() {
    using namespace Menus::Defaults;
    // The picture is the option that the game shows by its own code. A path that gives no readable
    // picture yields a null pixmap, for which Baseball_Picture paints nothing.
    Show_Options(*this, Baseball_Options(), [this](const store::Game_Option& center) {
        Typed<QLabel>(*this, center.Game_Name())
            ->setPixmap(QPixmap::fromImage(
                platform::readPicture(platform::resolvePath(Baseball_Defaults().Scoreboard_Center))));
    });
}

#include "moc_frm_baseball.cpp"
