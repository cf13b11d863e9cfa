/*
 * Runs Cricket on the screen: the constructor builds the chalkboard, turn panel, settings, mark
 * palette and score box, and later calls fill them from game_, which holds the rules and the
 * state. A dart, an edited mark or an edited score goes into game_ first, and the widgets are then
 * redrawn from its state. Ending a turn does this in fixed steps: lock the buttons, let game_
 * score the turn, publish and redraw, then either finish the game or show the next thrower. Code
 * that changes marks or ends a turn must call Publish_Cricket as well, because the shared state is
 * a separate copy.
 */
#include "games/cricket/ui/frm_cricket.h"
#include "board/ui/screen_text.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_saves.h"
#include "store/state_sounds.h"

#include "board/players_darts.h"
#include "shell/ui/dartboard_input.h"
#include "games/cricket/cricket_aim.h"
#include "games/core/number_text.h"
#include "games/core/shared_state.h"
#include "games/core/ui/history_list.h"
#include "games/core/ui/now_shooting.h"
#include "games/core/ui/scoreboard.h"
#include "games/core/ui/screen_layers.h"
#include "games/core/ui/screen_parts.h"
#include "games/core/ui/settings_panel.h"
#include "games/core/ui/turn_arrow.h"
#include "games/core/ui/turn_flow.h"
#include "games/cricket/cricket_descriptor.h"
#include "games/cricket/cricket_files.h"
#include "games/cricket/cricket_shared_state.h"
#include "games/cricket/ui/cricket_marks_drawing.h"
#include "games/cricket/ui/cricket_settings_panel.h"
#include "games/cricket/ui/frm_game_over_cricket.h"
#include "platform/app_error.h"
#include "platform/clock_source.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screens.h"
#include "store/achievements_file.h"
#include "store/players.h"
#include "store/records_check.h"
#include "store/saves.h"
#include "store/sound_requests.h"
#include "store/stats_file.h"
#include "store/validation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

using namespace platform::ui;
using namespace screen_text;

namespace {

const QString kComponent = QStringLiteral("frmCricket");
// Left edges, in twips inside picNewMark, of the six palette pictures. The index is the place on
// the palette, not the value of a CricketMark; Palette_Mark turns one into the other.
constexpr std::array<int, 6> kPaletteLeft{240, 1845, 3435, 5040, 6645, 8235};

QString Chalk_Style(const QString& colour) {
    return QStringLiteral("color: %1; background: transparent;").arg(colour);
}

// The names in Theme must match the object names given to the labels in buildSettings, such as
// "lblPlayersName" and "lblKB(1)". Renaming a label there without changing it here loses its theme
// colours.
Game_Screen_Info Cricket_Info() {
    auto info = Game_Screen_Info::Of(Cricket_Descriptor);
    info.Theme = {{{"lblPlayersName"}, {"lblNum", 1, 2}, {"lblKB", 1, 2}}, {}, {}};
    info.Loads_Defaults = false;
    info.Computer_Sets_Dart_Value = true;
    return info;
}

// "Point up" is silent while sounds are muted and while a saved game is being loaded.
bool Cricket_Takes_Effect(const TurnEffect& e) {
    return !(e.kind == TurnEffect::Kind::Sound && e.sound == "Point up" &&
             (G_Sounds.Mute_Sounds || G_Saves.Loading_Save));
}

} // namespace

// ---- Small controls -------------------------------------------------------------------------------

Cricket_Mark_Box::Cricket_Mark_Box(QWidget* parent) : QWidget(parent) {}

// Only stores the picture and asks for a repaint; the drawing happens when Qt next sends a paint
// event, so several changes in a row cost one repaint.
void Cricket_Mark_Box::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

// The picture is stretched to the box's own rectangle, so a pixel of difference between the two
// sizes leaves no gap. With a null picture nothing is drawn and the slate behind shows through.
void Cricket_Mark_Box::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!picture_.isNull()) p.drawPixmap(rect(), picture_);
}

// A disabled box never gets here, which is how Enable_Boxes shuts out the other player's column.
// Accepting the event keeps the press from travelling on to the parent widget.
void Cricket_Mark_Box::mousePressEvent(QMouseEvent* e) {
    if (onPress) onPress(Button_Number(e->button()));
    e->accept();
}

void Cricket_Score_Box::keyPressEvent(QKeyEvent* e) {
    // Printable characters other than digits are refused; Enter and Esc go to the shared box.
    const QString t = e->text();
    // Codes below 32 pass, so Backspace (8), Enter (13) and Esc (27) still work, as do keys
    // without text such as the arrows. A minus sign or a decimal point is accepted here and
    // dropped, so neither can be typed into a score.
    if (!t.isEmpty() && t.at(0).unicode() >= 32 && !t.at(0).isDigit()) {
        e->accept();
        return;
    }
    Number_Score_Box::keyPressEvent(e);
}

// ---- Construction ---------------------------------------------------------------------------------

frmCricket::frmCricket(QWidget* owner) : ComputerGameScreen(Cricket_Info(), owner) {
    Flow_Reads(game_.state().Game_In_Progress, game_.state().Current_Player, &game_.state().Round_Number);
    Dart_Values_Read(game_.state().Dart_Value);
    Restore_Reads(game_.state().Game_Player_Names, kPlayers);
    flow.busy_to_the_end = true;
    Effect_Filter = Cricket_Takes_Effect;
    // The pictures must exist before the build methods run: buildPalette puts them on its labels
    // and Show_Board hands them to the boxes. They are stored by the number of the CricketMark, so
    // a new mark has to be added to this list too.
    for (CricketMark m : {CricketMark::Empty, CricketMark::Single, CricketMark::Double, CricketMark::Closed,
                          CricketMark::SingleClosed, CricketMark::DoubleClosed})
        markPictures_[size_t(m)] = cricket_look::Mark_Picture(m, px(kBoxSize));
    imgDartBoard->Move(14280, 1260);
    buildBoard();
    buildTurnPanel();
    buildSettings();
    buildPalette();
    buildScoreBox();
    Show_Board();
    // Nothing to end or take back before the first START.
    Set_Turn_Buttons(false);
    // This comes after all the build methods because the widgets must exist first: buildBoard
    // makes lblHide and buildPalette makes picNewMark.
    screen_layers::Raise_In_Order({lblHide, picNewMark, picNewScore, fraSettings});
}

frmCricket::~frmCricket() = default;

void frmCricket::buildBoard() {
    // Pixels per twip as a fraction. The names' lower edge and the scores' upper edge below are
    // multiplied by it and cut to whole pixels by int().
    const double s = platform::displayScale() / platform::kTwipsPerPixel;
    cricket_look::Board_Plan plan;
    plan.width = px(kBoardWidth);
    plan.height = px(kBoardHeight);
    // The board picture has its own origin, so kBoardLeft and kBoardTop are taken off; the mark
    // boxes further down use the same row tops without that, since they are placed on the screen.
    // Each number cell is inset 80 twips on both sides: the column 4410 to 7065 gives a cell from
    // 4490 to 6985.
    for (size_t i = 0; i < 7; ++i)
        plan.numberCells[i] =
            QRect(px(4410 + 80 - kBoardLeft), px(kRowTop[i] - kBoardTop), px(2655 - 160), px(kBoxSize));
    // The column reaches from the top of the first row to the bottom of the seventh, which is why
    // one box height is added to the last row's top.
    plan.player1Column = QRect(px(kColumnLeft[1] - kBoardLeft), px(kRowTop[0] - kBoardTop), px(kBoxSize),
                               px(kRowTop[6] + kBoxSize - kRowTop[0]));
    plan.player2Column = QRect(px(kColumnLeft[2] - kBoardLeft), px(kRowTop[0] - kBoardTop), px(kBoxSize),
                               px(kRowTop[6] + kBoxSize - kRowTop[0]));
    plan.namesTop = px(1800 - kBoardTop);
    plan.namesBottom = int((3255 - kBoardTop) * s);
    plan.scoresTop = int((13200 - kBoardTop) * s);
    plan.scoresBottom = px(kBoardHeight - 300);

    imgCricketBoard = new platform::ui::Picture_Label(this);
    imgCricketBoard->setPixmap(cricket_look::Board_Picture(plan));
    placeTwips(imgCricketBoard, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight);
    // The name labels came with the base class and are older than this picture, so without
    // lowering it the board would cover them.
    imgCricketBoard->lower();

    // Index i is the same target everywhere: 0 to 5 for 20 down to 15, and 6 for Bull. The boxes,
    // kRowTop and Cricket_State must keep this order.
    for (size_t i = 0; i < 7; ++i) {
        for (int p = 1; p <= 2; ++p) {
            auto* box = new Cricket_Mark_Box(this);
            placeTwips(box, kColumnLeft[size_t(p)], kRowTop[i], kBoxSize, kBoxSize);
            box->setEnabled(false);
            // Player and row are captured by value, as the loop variables are gone by the time a
            // press arrives.
            box->onPress = [this, p, i](int button) { picPlayer_MouseDown(p, int(i), button); };
            (p == 1 ? picPlayer1 : picPlayer2)[i] = box;
        }
        // The turn's hit letters of a target live only inside End Turn.
        lblMarkIt[i] = new QLabel(this);
        lblMarkIt[i]->hide();
    }

    for (int p = 1; p <= 2; ++p) {
        lblPlayer[size_t(p)]->setStyleSheet(Chalk_Style(QStringLiteral("#f2f0e6")));
        auto* score = new QLabel(this);
        score->setObjectName(QStringLiteral("lblP%1Score").arg(p));
        score->setFont(Sans_Points(52));
        score->setAlignment(Qt::AlignCenter);
        score->setStyleSheet(Chalk_Style(QStringLiteral("#f7f3d8")));
        placeTwips(score, kNameCentre[size_t(p)] - 1900, 13180, 3800, 1850);
        score->installEventFilter(this);
        (p == 1 ? lblP1Score : lblP2Score) = score;
    }

    // History of the turns, in chalk on the left of the board; the round on the right.
    Make_Label({{Sans(20, true), {}, Chalk_Style("#cfe9f7")}, "History", {600, 2550, 2300, 500}});
    // The largest text (20 px down to 15 px, about 11 points) at which the widest turn line fits the
    // chalk column.
    const QString widest = QStringLiteral("P2> D20, D20, D20");
    int size = 20;
    while (size > 15 && QFontMetrics(Sans(size, true)).horizontalAdvance(widest) > px(2380) - 6)
        --size;
    lstHistory = screen_parts::Make_List(this, {}, Sans(size, true),
                                         "QListWidget { background: transparent; color: #f2f0e6; }",
                                         {600, 3315, 2380, 9800});
    lstHistory->setFrameShape(QFrame::NoFrame);
    lstHistory->setSelectionMode(QAbstractItemView::NoSelection);
    lstHistory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstHistory->setTextElideMode(Qt::ElideNone);
    lstHistory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Make_Labels(
        {{{Sans(20, true), Qt::AlignCenter, Chalk_Style("#cfe9f7")}, "Round", {8500, 2550, 2450, 500}},
         {{Sans(72, true), Qt::AlignCenter, Chalk_Style("#f2f0e6")},
          {},
          {8500, 3315, 2450, 1400},
          &lblRoundBoard}});

    Make_Label({.place = {kNameCentre[1] - 157, kArrowRest, 315, 315},
                .made = &imgArrow,
                .shown = false,
                .picture = cricket_look::Arrow_Picture(px(315), px(315))});
    // The bounce is started by Show_Started and stopped by Freeze_Game and Clear_Results. The
    // arrow itself stays hidden until the first game has started.
    tmrPointer = turn_arrow::Bounce_Timer(this, imgArrow, Arrow_Offset, kArrowRest);

    // Cover over the scoreboard while no game runs: presses on boxes and scores go nowhere.
    lblHide = new QWidget(this);
    placeTwips(lblHide, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight);
}

void frmCricket::buildTurnPanel() {
    using screen_parts::Look;
    const Look heading{Sans(19, true), Qt::AlignCenter, Chalk_Style("#cfe9f7")};
    fraNowShooting =
        screen_parts::Build_Now_Shooting(*this, {.background = "rgba(12,28,20,215)",
                                                 .border = "rgba(242,240,230,120)",
                                                 .panel = {11400, kBoardTop, 2790, kBoardHeight},
                                                 .heading = {heading, "Now Shooting", {0, 150, 2790, 450}},
                                                 .name = {0, 600, 2790, 700},
                                                 .avatar = {445, 1450, 1900, 1900},
                                                 .darts = {280, 1450}});
    QWidget* panel = fraNowShooting;
    Make_Label({heading, "MPR", {0, 4150, 2790, 450}}, panel);
    const Look average{Sans(28, true), Qt::AlignRight | Qt::AlignVCenter, Chalk_Style("#ffe680")};
    for (int p = 1; p <= 2; ++p) {
        const int top = 4650 + (p - 1) * 620;
        Make_Labels({{{Sans(24, true), {}, Chalk_Style(p == 1 ? "#8fc8ff" : "#ff9c8f")},
                      QStringLiteral("P%1:").arg(p),
                      {350, top, 900, 560}},
                     {average,
                      "0.0",
                      {1100, top, 1350, 560},
                      &lblMarksAve[size_t(p)],
                      QStringLiteral("lblMarksAve(%1)").arg(p)}},
                    panel);
    }
    Make_Label({heading, "Darts", {0, 6100, 2790, 450}}, panel);
    screen_parts::Dart_Rows(*this, panel,
                            {{Sans(22, true), Qt::AlignCenter, screen_parts::Dart_Number_Style()},
                             {},
                             {250, 6650 + 180, 450, 450}},
                            screen_parts::Numbered(), {{Sans(40, true)}, {}, {850, 6650, 1700, 820}},
                            {0, 950});
    // The two buttons belong to the screen, not to the panel, so their places are screen
    // coordinates: 200 twips in from the panel's left edge at 11400, with width 2790 - 2 * 200 =
    // 2390. The panel was made after them and would cover them if they were not raised.
    cmdNext->Move(11400 + 200, kBoardTop + 10050, 2390, 900);
    cmdErase->Move(11400 + 200, kBoardTop + 11200, 2390, 750);
    cmdNext->raise();
    cmdErase->raise();
}

void frmCricket::buildSettings() {
    placeTwips(fraSettings, kBoardLeft + kBoardWidth / 2 - 3000, 4200, 6000, 4200);
    // The panel's labels carry the names the theme colouring looks them up by; the base's own
    // "Players" heading gives way to the panel's title.
    settings_panel::Heading(fraSettings, QStringLiteral("Players Name"), QStringLiteral("lblPlayersName"),
                            Sans(24, true), 800, 300, 4500, 600);
    settings_panel::Player_Boxes(*this, {.count = 2, .number_left = 200, .number_width = 450, .box_left = 800,
                                         .box_width = 4800, .top = 1050, .row_step = 1100,
                                         .number_font = Sans(26, true), .box_font = Sans(22)});
    settings_panel::Hide_Heading(*this);
    settings_panel::Place_Keyboard(*this, QStringLiteral("lblKB(1)"), 800, 3250);
}

void frmCricket::buildPalette() {
    picNewMark = screen_parts::Make_Frame(
        this, "picNewMark",
        platform::ui::sheet("#picNewMark { background: #1f3d2c; border: 3px solid #6b401c; }"),
        {810, 13200, 9810, 2190});
    const screen_parts::Look title{Sans(18, true), {}, "color: white; background: #d01010;"};
    Make_Label({title, " Choose New Mark", {0, 0, 9810, 450}}, picNewMark);
    lblClose = screen_parts::Make_Click_Label(picNewMark, {title, " X", {9810 - 450, 0, 450, 450}});
    connect(lblClose, &ClickLabel::clicked, this, [this] { Palette_Close(); });
    // The green selection square is made before the mark pictures so that it lies behind them. It
    // starts 60 twips further left and higher than a picture (585 against 645), so its edge shows
    // as a frame.
    Make_Label({{{}, {}, "background: #00ff00;"}, {}, {kPaletteLeft[0] - 60, 585, 1470, 1440}, &lblSelect},
               picNewMark);
    for (int k = 0; k < 6; ++k) {
        auto* pic = new ClickLabel(picNewMark);
        pic->setPixmap(markPictures_[size_t(Palette_Mark(k))]);
        placeTwips(pic, kPaletteLeft[size_t(k)], 645, kBoxSize, kBoxSize);
        // Moving the mouse over a picture only moves the selection; a click selects and applies
        // it. Both pass the palette place k, never the mark.
        connect(pic, &ClickLabel::mouseMoved, this, [this, k] { Palette_Select(k); });
        connect(pic, &ClickLabel::clicked, this, [this, k] { Palette_Apply(k); });
        imgMarkPic[size_t(k)] = pic;
    }
    picNewMark->hide();
}

void frmCricket::buildScoreBox() {
    // The shared score editor lets the screen supply its own input box. Cricket gives one that
    // refuses characters other than digits, and the panel owns it as its parent.
    Build_Score_Edit(
        {.left = 2240, .top = 10300},
        [](QWidget* panel) {
            auto* box = new Cricket_Score_Box(panel);
            box->setMaxLength(7);
            return box;
        },
        [this] { Score_Edit_Enter(); });
    Route_Press(lblP1Score, [this](int button) { Score_MouseDown(1, button); });
    Route_Press(lblP2Score, [this](int button) { Score_MouseDown(2, button); });
}

// ---- Showing the game -----------------------------------------------------------------------------

void frmCricket::Show_Score(int player) {
    (player == 1 ? lblP1Score : lblP2Score)->setText(Q(game_.Score_Text(player)));
}

void frmCricket::Show_History() {
    history_list::Show(*lstHistory, game_.state().History, false);
}

// Redraws marks, scores, averages, history and round from game_ alone, so it can be called after
// any change without knowing what changed. It does not touch the names, the arrow or the Now
// Shooting panel; Show_Thrower and Place_Name do that.
void frmCricket::Show_Board() {
    const CricketState& s = game_.state();
    for (size_t i = 0; i < 7; ++i) {
        picPlayer1[i]->setPicture(markPictures_[size_t(s.Cricket_State[1][i])]);
        picPlayer2[i]->setPicture(markPictures_[size_t(s.Cricket_State[2][i])]);
    }
    Show_Score(1);
    Show_Score(2);
    for (int p = 1; p <= 2; ++p)
        lblMarksAve[size_t(p)]->setText(s.MPR_Text[size_t(p)].empty() ? QStringLiteral("0.0")
                                                                      : Q(s.MPR_Text[size_t(p)]));
    Show_History();
    Enable_Boxes();
    // After a win the game is no longer in progress, yet the last round number should stay on the
    // board, so a set Winner keeps it too. With neither, the label is blank.
    lblRoundBoard->setText(s.Game_In_Progress || s.Winner ? QString::number(s.Round_Number) : QString());
}

// Gives presses to the current thrower's column only, and to neither when no game runs. It must be
// called again whenever the thrower or the running state changes.
void frmCricket::Enable_Boxes() {
    const CricketState& s = game_.state();
    for (size_t i = 0; i < 7; ++i) {
        picPlayer1[i]->setEnabled(s.Game_In_Progress && s.Current_Player == 1);
        picPlayer2[i]->setEnabled(s.Game_In_Progress && s.Current_Player == 2);
    }
}

// The round is shown in two places, so the big number on the board is set along with the base's
// caption.
void frmCricket::Set_Round_Caption() {
    ComputerGameScreen::Set_Round_Caption();
    lblRoundBoard->setText(QString::number(game_.state().Round_Number));
}

// The last argument turns the label's height into its top, centring it on 2905: a height of 600
// gives 2605. A height of 675 has its own top of 2505, where the formula would give 2568.
void frmCricket::Place_Name(int p) {
    // A long name shrinks a point at a time until it fits its column (never below 8 points).
    scoreboard::Place_Name(*lblPlayer[size_t(p)], Q(game_.state().Game_Player_Names[size_t(p)]),
                           {.points = 24, .step = 1, .over = 2520, .fit = 2500}, kNameCentre[size_t(p)],
                           [](int h) { return h == 675 ? 2505 : 2905 - h / 2; });
}

// Centres the arrow on the name label as it now lies, in pixels. A hidden label has no useful
// place, so the column's fixed centre is used instead. Any Current_Player other than 2 is treated
// as player 1.
void frmCricket::Place_Arrow() {
    const int p = game_.state().Current_Player == 2 ? 2 : 1;
    QLabel* name = lblPlayer[size_t(p)];
    const int centre = name->isVisible() ? name->x() + name->width() / 2 : px(kNameCentre[size_t(p)]);
    imgArrow->move(centre - imgArrow->width() / 2, px(kArrowRest));
}

// The name is read back from the label on the board, so Place_Name must have filled that label
// first; Show_Started keeps this order.
void frmCricket::Show_Thrower() {
    const int p = game_.state().Current_Player;
    Load_Thrown_Darts(p);
    now_shooting::Show_Name(*lblPlayerNow, lblPlayer[size_t(p)]->text(), 6.0, false);
    lblPlayerNow->setStyleSheet(Chalk_Style(p == 1 ? QStringLiteral("#8fc8ff") : QStringLiteral("#ff9c8f")));
    Set_Dart_Image(p);
    Place_Arrow();
    Enable_Boxes();
}

// ---- START ----------------------------------------------------------------------------------------

void frmCricket::Restore_Rules() {
    Restore_Cricket_Game(game_, G_Saves.Selected_Save);
}

void frmCricket::Before_Start() {
    picNewScore->hide();
    picNewMark->hide();
    KeyPreview = true;
}

// Returns false as soon as the profile or dart style step fails, and then the cover stays over the
// board and the arrow is not started. The cover is taken away last, so presses cannot reach the
// boxes before names, marks and thrower are in place.
bool frmCricket::Show_Started() {
    Publish_Cricket(game_);
    Set_Round_Caption();
    if (!Offer_Profiles(2)) return false;
    for (int p = 1; p <= 2; ++p)
        Place_Name(p);
    if (!Load_Dart_Styles(2)) return false;
    Clear_Dart_Values();
    G_Game.Dart_Number = 1;
    Show_Board();
    Show_Thrower();
    imgArrow->show();
    imgArrow->raise();
    tmrPointer->start();
    lstHistory->clear();
    Show_History();
    lblHide->hide();
    return true;
}

// ---- The turn -------------------------------------------------------------------------------------

void frmCricket::Dart_Landed(int& dart, QString& mark) {
    // The rules get the dart before the shared screen code handles it.
    game_.Dart_Landed(dart, S(mark));
    GameScreen::Dart_Landed(dart, mark);
}

// Gives the computer both players' marks as words, in the fixed order player 1, player 2 whoever
// is throwing. The score beside them is the thrower's own; the opponent's follows with each dart
// in Aim_Computer_Dart.
void frmCricket::Begin_Computer_Turn() {
    const CricketState& s = game_.state();
    CPU_Player::Cricket_Copy p1{}, p2{};
    for (size_t i = 0; i < 7; ++i) {
        p1[i] = Q(Cricket_Mark_Word(s.Cricket_State[1][i]));
        p2[i] = Q(Cricket_Mark_Word(s.Cricket_State[2][i]));
    }
    CPU_Player::Begin_Cricket_Turn(p1, p2, (s.Current_Player == 1 ? lblP1Score : lblP2Score)->text());
}

// The score passed here is the opponent's: when player 1 throws, it is read from player 2's label.
// Reading the label for each dart picks up the score as it is shown at that moment.
bool frmCricket::Aim_Computer_Dart(const CPU_Player::Turn_Context& context, int d) {
    const bool first = game_.state().Current_Player == 1;
    CPU_Player::Cricket_AI(context, d,
                           CPU_Player::Score_Label_Value((first ? lblP2Score : lblP1Score)->text()));
    return true;
}

// The turn's result is kept in the member turn_, through which all three steps read it. The
// outcome is false when the turn won the game and true when play goes on.
bool frmCricket::Turn_Result() {
    CricketTurnResult& result = turn_;
    return Run_Steps({[&] {
                          // The buttons are locked before the rules end the turn, so a second
                          // press cannot end it twice. End_Turn must come before Publish_Cricket
                          // and Show_Board, which both read the state it changes.
                          Set_Turn_Buttons(false);
                          picNewScore->hide();
                          result = game_.End_Turn();
                          Publish_Cricket(game_);
                          Show_Board();
                          Run_Effects(result.effects);
                      },
                      [&] {
                          // After a win the normal hand-over is skipped, so the cover put up by
                          // Freeze_Game is not hidden again and the next thrower is not shown.
                          if (result.won) {
                              Game_Over();
                              return;
                          }
                          if (result.newRound) Set_Round_Caption();
                          Show_Thrower();
                          lblHide->hide();
                          G_Game.Dart_Number = 1;
                          QCoreApplication::processEvents();
                      },
                      [&] {
                          if (!result.won) return true;
                          // The bounce may have stopped at any height, so the arrow is set back on
                          // its rest line; its sideways place is kept.
                          imgArrow->move(imgArrow->x(), px(kArrowRest));
                          picMark->hide();
                          return false;
                      }});
}

bool frmCricket::Show_Next_Thrower() {
    Clear_Dart_Values();
    imgArrow->move(imgArrow->x(), px(kArrowRest));
    return true;
}

// Not Hand_Turn_On: Undo stays on until the computer's darts lock it, and pending events run before
// End Turn comes back.
void frmCricket::Hand_Next_Turn_On() {
    Run_Steps({[&] {
                   cmdErase->setEnabledState(true);
                   Show_Board_For(false);
                   if (!Name_Label_Is_Computer(game_.state().Current_Player)) return;
                   Show_Board_For(true);
                   Dartboard::Reset_Mark(*this);
                   Computers_Turn();
               },
               [&] { QCoreApplication::processEvents(); },
               [&] {
                   // Freeze_Game clears this flag, so End Turn stays off if the game has ended by
                   // the time this step runs.
                   cmdNext->setEnabledState(G_Game.Game_In_Progress);
                   picMark->hide();
               }});
}

// ---- The end of the game --------------------------------------------------------------------------

int frmCricket::Winner() const {
    // Anything but 2 counts as 1, even when nobody has won, so the result can be used as a player
    // index without a check.
    return game_.state().Winner == 2 ? 2 : 1;
}

void frmCricket::Freeze_Game() {
    tmrPointer->stop();
    lblHide->show();
    lblHide->raise();
    // The cover goes over the scoreboard only: the settings panel, shown again after the game, stays
    // above it so that its player boxes take clicks.
    fraSettings->raise();
    picNewMark->hide();
    picNewScore->hide();
    // Publishing comes before the shared flag is cleared, so that nothing published can switch it
    // on again. Enable_Boxes does not look at that flag but at game_'s own Game_In_Progress.
    Publish_Cricket(game_);
    G_Game.Game_In_Progress = false;
    Enable_Boxes();
}

Game_Over_Report frmCricket::End_Report() {
    // Cricket's own window shows the table: no count or caption for the shared one.
    const int winner = Winner();
    // A computer winner is reported as not counting for records. The value offered for each player
    // is the number in Cricket_Darts, turned into a float.
    Game_Over_Report report = Game_Over_Report::Of(Cricket_Descriptor, game_.Game_Over_Rows(), winner, {});
    report.setsCount = false;
    return report.Records(!Name_Label_Is_Computer(winner), winner, Label_Captions(2))
        .Record_Values(2, [&](int p) { // best out
            return Validation::Record_Values{float(game_.state().Cricket_Darts[size_t(p)])};
        });
}

void frmCricket::Game_Over_Window() {
    frmGameOverCricket::Show_Game_Over_Cricket(game_.Chart(), this);
}

void frmCricket::After_Game_Over() {
    KeyPreview = true;
    const QString winnerName = lblPlayer[size_t(Winner())]->text();
    const GameEndAwards awards = game_.Game_End_Awards(
        Stats_Ticks<3>(), Validation::Is_Reserved_Name(winnerName, true), G_Cpu.CPU_Level);
    // Players are numbered from 1, so the list of names starts with an empty entry to keep index
    // and player number equal.
    Award_Game_End(awards, {QString(), lblPlayer[1]->text(), lblPlayer[2]->text()}, winnerName,
                   QStringLiteral("Cricket"));
}

// ---- Saved games ----------------------------------------------------------------------------------

void frmCricket::Save_Game_Cricket() {
    // Without a running game nothing is written. Otherwise the description is built from the two
    // name labels, in the form "P1 vs P2", and also left in G_Popup.Input_Text.
    if (!game_.state().Game_In_Progress) return;
    const QString description = lblPlayer[1]->text() + QStringLiteral(" vs ") + lblPlayer[2]->text();
    G_Popup.Input_Text = description;
    File_IO::Save_Game_File(QStringLiteral("Cricket"), description,
                            Cricket_Save_Game_Lines(game_.Save_Data()),
                            QStringLiteral("Save_Game_Cricket in frmCricket"), platform::now());
}

// ---- Mark palette ---------------------------------------------------------------------------------

CricketMark frmCricket::Palette_Mark(int order) {
    // The palette order differs from the order of the list in the constructor: place 3 is
    // DoubleClosed and place 5 is Closed. Places outside 0 to 5 are clamped, so 7 gives Closed.
    static const CricketMark marks[6] = {CricketMark::Empty,        CricketMark::Single,
                                         CricketMark::Double,       CricketMark::DoubleClosed,
                                         CricketMark::SingleClosed, CricketMark::Closed};
    return marks[std::clamp(order, 0, 5)];
}

// Opens the palette only for button number 2, on a row of the player now throwing, while a game
// runs and the settings are hidden. The row is remembered in paletteTarget_ for Palette_Apply, and
// the selection starts where it was last time.
void frmCricket::picPlayer_MouseDown(int player, int index, int button) {
    if (button != 2 || fraSettings->isVisible() || !game_.state().Game_In_Progress) return;
    if (player != game_.state().Current_Player || index < 0 || index > 6) return;
    paletteTarget_ = index;
    Palette_Select(paletteSelected_);
    picNewMark->show();
    picNewMark->raise();
}

void frmCricket::Palette_Select(int order) {
    // Wraps round at both ends. In C++ -1 % 6 is -1, so 6 is added before the second remainder: -1
    // becomes 5, and 6 becomes 0.
    paletteSelected_ = ((order % 6) + 6) % 6;
    lblSelect->move(px(kPaletteLeft[size_t(paletteSelected_)] - 60), px(585));
    lblSelect->show();
}

// The board is published and redrawn only if game_ took the mark; the palette closes either way.
void frmCricket::Palette_Apply(int order) {
    Palette_Select(order);
    if (game_.Set_Mark(paletteTarget_, Palette_Mark(order))) {
        Publish_Cricket(game_);
        Show_Board();
    }
    picNewMark->hide();
}

void frmCricket::Palette_Close() {
    picNewMark->hide();
}

// ---- Score box ------------------------------------------------------------------------------------

void frmCricket::Score_MouseDown(int player, int button) {
    const int thrower = game_.state().Current_Player;
    // True when the pressed score belongs to the player who is not throwing, for example player
    // 1's label during player 2's turn. Opens_On is given the opposite.
    const bool other = (player == 1 && thrower == 2) || (player == 2 && thrower == 1);
    if (!picNewScore->Opens_On(button, !other, game_.state().Game_In_Progress)) return;
    picNewScore->Open_At(kNameCentre[size_t(player)] - 1500, 10300, game_.state().Score[size_t(player)]);
}

// Enter does nothing while the box is closed. Both limits are allowed, so 0 and 999 pass while
// 1000 brings up the message and leaves the score as it was.
void frmCricket::Score_Edit_Enter() {
    if (!picNewScore->isVisible()) return;
    const QString text = txtNewScore->text().trimmed();
    const double v = number_text::leadingNumber(S(text));
    if (v < 0 || v > 999) {
        G_Popup.Message_Text = QStringLiteral("Value must be between 0 - 999.");
        picNewScore->Refuse(G_Popup.Message_Text, QStringLiteral("Invalid Value"));
        return;
    }
    // Score_Editing is set only while the score changes and its label is rewritten. The effects
    // wait until the box has closed and the keys are given back, and are skipped if game_ did not
    // take the edit.
    Score_Editing = true;
    const CricketGame::ScoreEdit edit = game_.Edit_Score(S(text));
    Show_Score(game_.state().Current_Player == 1 ? 1 : 2);
    Score_Editing = false;
    picNewScore->Close_And_Give_Keys_Back();
    if (edit.taken) Run_Effects(edit.effects);
}

// ---- Keys, mouse, closing -------------------------------------------------------------------------

bool frmCricket::Close_Sub_Panel() {
    if (!picNewMark->isVisible()) return false;
    Palette_Close();
    Set_Focus(picDecoy);
    return true;
}

// Returns true when the key is used up. The palette is asked before the shared keys, so while it
// is open Enter and the left and right arrows act on it alone.
bool frmCricket::Form_KeyDown(QKeyEvent& key) {
    // With the settings panel up the screen's keys do nothing; typing still reaches the boxes.
    if (fraSettings->isVisible()) return false;
    const int k = key.key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (picNewMark->isVisible() && (enter || k == Qt::Key_Right || k == Qt::Key_Left)) {
        // The open mark palette takes Enter and the arrows.
        Trap_Errors(QStringLiteral("Form_KeyDown"), [&] {
            if (enter)
                Palette_Apply(paletteSelected_);
            else
                Palette_Select(paletteSelected_ + (k == Qt::Key_Right ? 1 : -1));
        });
        return true;
    }
    // End Turn and Undo keys go no further.
    return GameScreen::Form_KeyDown(key) || Is_Turn_Key(k);
}

void frmCricket::Clear_Results() {
    tmrPointer->stop();
}

// Must run before the menus can open Cricket. The screen is not built here: the function passed
// along makes a new frmCricket each time it is called.
void Register_Cricket_Screen() {
    Register_Cricket_Defaults_Panel();
    Menus::Register_Game_Screen(QString::fromUtf8(Cricket_Descriptor.caption),
                                [] { return new frmCricket(); });
}

#include "moc_frm_cricket.cpp"
