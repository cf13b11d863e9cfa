/*
 * Builds the window of a Shanghai game and keeps it in step with game_, which does the scoring.
 * The base class drives the flow and calls the overrides here for START, landed darts, End Turn,
 * Undo and the end. A step that changes the rules' state publishes it before the rows and target
 * are redrawn from it. turn_ keeps the last End Turn's result and over_ the final one, which must
 * be set before Game_Over because End_Report reads it. Option changes reach a running game through
 * Apply_Panel_Options, while the start and stop numbers wait for the next START.
 */
#include "games/shanghai/ui/frm_shanghai.h"
#include "board/ui/screen_text.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_saves.h"
#include "store/state_sounds.h"

#include "shell/ui/dartboard_input.h"
#include "games/shanghai/shanghai_aim.h"
#include "games/core/shared_state.h"
#include "games/core/ui/now_shooting.h"
#include "games/core/ui/screen_layers.h"
#include "games/core/ui/screen_parts.h"
#include "games/core/ui/settings_panel.h"
#include "games/core/ui/turn_flow.h"
#include "games/shanghai/shanghai_descriptor.h"
#include "games/shanghai/shanghai_files.h"
#include "games/shanghai/shanghai_settings.h"
#include "games/shanghai/shanghai_shared_state.h"
#include "games/shanghai/ui/shanghai_pictures.h"
#include "games/shanghai/ui/shanghai_settings_panel.h"
#include "platform/app_error.h"
#include "platform/clock_source.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "shell/game_over_table.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screen_defaults.h"
#include "shell/ui/screens.h"
#include "store/achievements_file.h"
#include "store/players.h"
#include "store/records_check.h"
#include "store/saves.h"
#include "store/sound_requests.h"
#include "store/validation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>

#include <algorithm>

using namespace platform::ui;
using namespace screen_text;

namespace {

const QString kComponent = QStringLiteral("frmShanghai");
const QString kSection = QString::fromUtf8(Shanghai_Descriptor.caption);
const QColor kDarkRed(192, 0, 0);
const QColor kArrowYellow(255, 255, 0);
const QColor kArrowRed(255, 0, 0);
const QColor kTargetGold(255, 228, 35);
constexpr int kMarkerGrow = 120; // twips the target marker is larger than its place beside the number

// A default QColor is invalid, so leaving out back gives a transparent background. name() writes
// #rrggbb, so an alpha value in either colour would be lost.
QString Label_Style(const QColor& text, const QColor& back = QColor()) {
    return QStringLiteral("color: %1; background: %2;")
        .arg(text.name(), back.isValid() ? back.name() : QStringLiteral("transparent"));
}

// Runs as an argument of the base constructor, before the screen's own members exist, so it must
// not touch a control or game_. The theme therefore refers to controls by name, with an index
// range for the arrays.
Game_Screen_Info Shanghai_Info() {
    auto info = Game_Screen_Info::Of(Shanghai_Descriptor);
    info.Theme = {{{"lblPlayersShanghai", 0, 1},
                   {"lblKB", 1, 2},
                   {"lblNum", 1, 12},
                   {"lblMiss"},
                   {"lblStartRound"},
                   {"lblStopRound"}},
                  {},
                  {{"chkRandom"}, {"chkMultiplier"}, {"chkTripleRound"}, {"optTripleMiss", 0, 1}}};
    info.Loads_Defaults = true;
    info.Computer_Sets_Dart_Value = true;
    info.Settings_Sheet = [](const QString&) {
        return platform::ui::sheet(QStringLiteral(
            "#fraSettings { background: rgb(245,245,245); border: 2px solid #202020; border-radius: 10px; }"
            "QLabel { color: #101010; } QComboBox { font-size: 20px; }"
            "QCheckBox::indicator, QRadioButton::indicator { width: 22px; height: 22px; }"));
    };
    return info;
}

screen_parts::Look Heading(int size) {
    return {Sans(size, true), Qt::AlignCenter, Label_Style(QColor(230, 240, 250))};
}

} // namespace

// ---- Construction -------------------------------------------------------------------------------

frmShanghai::frmShanghai(QWidget* owner) : ComputerGameScreen(Shanghai_Info(), owner) {
    // These calls stand in the body because game_ is constructed after the base class.
    // Round_Number goes over as a pointer, so game_ has to keep its state object in place for as
    // long as the screen lives.
    Flow_Reads(game_.state().Game_In_Progress, game_.state().Current_Player, &game_.state().Round_Number);
    Dart_Values_Read(game_.state().Dart_Value);
    Restore_Reads(game_.state().Game_Player_Names, game_.state().Number_Of_Players);
    flow.busy_to_the_end = true;
    flow.game_end_name = QStringLiteral("Game_Over_Shanghai");
    // buildScoreBox has to stay last: it routes events of the name and score labels from
    // buildList, the marker from buildCentre and the popup from buildHistory, and would meet null
    // pointers if it ran earlier.
    buildList();
    buildCentre();
    buildSettings();
    buildHistory();
    buildScoreBox();
    // Nothing to end or take back before the first START.
    Set_Turn_Buttons(false);
    Dartboard::Raise_Thrown_Darts(*this);
    // Qt puts a newly made sibling on top of the older ones, so the stacking is settled only after
    // the controls are built.
    screen_layers::Raise_In_Order({lblShooting, picMark, picHistory, picNewScore, fraSettings});
}

frmShanghai::~frmShanghai() = default;

// The scroll is two labels, the paper and the roll closing it. The sizes given here are
// provisional, and both stay hidden until Size_Scroll fits them to the number of players.
void frmShanghai::buildList() {
    imgScrollTop = new QLabel(this);
    imgScrollTop->setScaledContents(true);
    imgScrollBottom = new QLabel(this);
    imgScrollBottom->setPixmap(shanghai_look::Scroll_Roll(px(6000), px(620)));
    placeTwips(imgScrollTop, 600, kScrollTop, 6000, 13875);
    placeTwips(imgScrollBottom, 600, kScrollTop + 13875, 6000, 620);
    imgScrollTop->setPixmap(shanghai_look::Scroll_Body(px(6000), px(13875)));
    imgScrollTop->hide();
    imgScrollBottom->hide();

    imgGold = new QLabel(this);
    imgGold->hide();
    // The columns must not overlap: names run from 2767 - 1702 = 1065 to 4470, scores from 4560 to
    // 5940, and the crown starts at 5960. The filter on names and scores lets the screen see the
    // presses that buildScoreBox routes.
    scoreboard::Build(*this, kRows, 12,
                      {{.labels = lblPlayer, .name = QStringLiteral("lblPlayer"), .font = Sans_Points(30),
                        .style = Label_Style(kDarkRed), .left = kNameCentre - kNameWidth / 2,
                        .width = kNameWidth, .filter = this},
                       {.labels = lblPlayerScore, .name = QStringLiteral("lblPlayerScore"),
                        .font = Sans_Points(26), .style = Label_Style(Qt::black), .left = 4560, .width = 1380,
                        .filter = this},
                       {.labels = lblLeader, .alignment = std::nullopt, .left = 5960, .width = 480,
                        .top = 165, .height = 480, .picture = shanghai_look::Crown(px(480)),
                        .tool_tip = QStringLiteral("Leader")}});
}

void frmShanghai::buildCentre() {
    Make_Labels({{Heading(24), "Target", {6900, 1350, 6900, 500}},
                 {{Sans(150, true), Qt::AlignCenter, Label_Style(kTargetGold)},
                  {},
                  {6900, 1850, 6900, 2300},
                  &lblShootingTaget,
                  "lblShootingTaget"}});
    // This panel (7000 to 9800) and the darts panel (10000 to 13700) together span 6700 twips, the
    // width of the banner and of the two buttons below, so a change of one width affects the
    // others.
    fraNowShooting = screen_parts::Build_Now_Shooting(
        *this, {.background = "rgba(10,20,30,200)",
                .border = "rgba(240,230,200,140)",
                .panel = {7000, 4400, 2800, 4300},
                .heading = {Heading(19), "Now Shooting", {0, 120, 2800, 500}},
                .name = {0, 600, 2800, 700},
                .name_look = {{}, {}, Label_Style(QColor(255, 230, 128))},
                .avatar = {450, 1450, 1900, 1900},
                .darts = {280, 1450}});

    QFrame* darts = now_shooting::Frame_Like_Panel(*this, QStringLiteral("fraDarts"));
    placeTwips(darts, 10000, 4400, 3700, 4300);
    Make_Label({Heading(19), "Darts", {0, 120, 3700, 500}}, darts);
    screen_parts::Dart_Rows(
        *this, darts,
        {{Sans(22, true), Qt::AlignCenter, screen_parts::Dart_Number_Style()}, {}, {300, 950, 450, 450}},
        screen_parts::Numbered(),
        {{Sans(48, true), Qt::AlignLeft | Qt::AlignVCenter, Label_Style(Qt::white)},
         {},
         {950, 750, 2600, 850}},
        {0, 1150});

    Make_Label({.place = {7000, 9100, 6700, 2300},
                .made = &imgShanghai,
                .shown = false,
                .picture = shanghai_look::Banner(px(6700), px(2300))});

    // The two buttons exist before this function runs, so the labels and frames made above would
    // lie over them without the raise.
    cmdNext->Move(7000, 11900, 6700, 1100);
    cmdErase->Move(7000, 13300, 6700, 850);
    cmdNext->raise();
    cmdErase->raise();

    // The label is 720 twips square. Show_Target relies on the extra 120 when it moves the marker
    // back by half of it.
    Make_Label({.place = {0, 0, 600 + kMarkerGrow, 600 + kMarkerGrow},
                .made = &lblShooting,
                .name = "lblShooting",
                .shown = false,
                .filtered = true});
}

void frmShanghai::buildSettings() {
    placeTwips(fraSettings, 3200, 1300, 10600, 13000);
    // The start 800, the step 5200 and the width 4300 are repeated as box_left, column_step and
    // box_width below; change them together or the headings leave their boxes.
    settings_panel::Column_Headings(*this, QStringLiteral("lblPlayersShanghai"), 800, 5200, 4300);
    lblNum = settings_panel::Player_Boxes(
        *this, {.count = 12, .number_left = 150, .number_width = 550, .box_left = 800, .box_width = 4300,
                .top = 950, .row_step = 900, .column_step = 5200, .number_font = Sans(22, true),
                .number_alignment = Qt::AlignRight | Qt::AlignVCenter, .box_font = Sans(20)});
    settings_panel::Place_Keyboard(*this, QStringLiteral("lblKB(1)"), 800, 6400);

    const store::Game_Options& options = Shanghai_Options();
    // The base keeps the address, so the option table must outlive the screen; a local copy would
    // not do.
    Panel_Option_Rows = &options;
    settings_panel::Option_Controls(*this, options, [this] { Apply_Panel_Options(); });
    cboStartRounds = settings_panel::Shown<QComboBox>(*this, options, "cboStartRounds");
    cboStopRounds = settings_panel::Shown<QComboBox>(*this, options, "cboStopRounds");
    chkRandom = settings_panel::Shown<QCheckBox>(*this, options, "chkRandom");
    chkMultiplier = settings_panel::Shown<QCheckBox>(*this, options, "chkMultiplier");
    chkTripleRound = settings_panel::Shown<QCheckBox>(*this, options, "chkTripleRound");
    cboTriple = settings_panel::Shown<QComboBox>(*this, options, "cboTriple");
    for (int k = 0; k <= 1; ++k)
        optTripleMiss[std::size_t(k)] =
            settings_panel::Shown<QRadioButton>(*this, options, "optTripleMiss", k);
    // A filled combo box starts on its first entry, while a fresh panel should offer the highest
    // stop number. No game is running yet, so Apply_Panel_Options would do nothing if this change
    // called it.
    cboStopRounds->setCurrentIndex(cboStopRounds->count() - 1);
    // The stop list follows the start.
    disconnect(cboStartRounds, &QComboBox::currentIndexChanged, nullptr, nullptr);
    // The disconnect above drops every receiver of this signal, including the one that came with
    // the option controls. Nothing is lost, because cboStartRounds_Click ends by calling
    // Apply_Panel_Options itself.
    connect(cboStartRounds, &QComboBox::currentIndexChanged, this, [this] { cboStartRounds_Click(); });
}

void frmShanghai::buildHistory() {
    picHistory = screen_parts::Make_Frame(
        this, "picHistory",
        platform::ui::sheet(
            "#picHistory { background: #fbf3dc; border: 3px solid #6b401c; border-radius: 8px; }"),
        {});
    // A plain frame takes no focus by default. The popup needs it, because losing the focus is one
    // of the ways it closes.
    picHistory->setFocusPolicy(Qt::StrongFocus);
    Make_Labels({{{Sans(22, true), Qt::AlignCenter, Label_Style(Qt::white, QColor(160, 20, 20))},
                  "History",
                  {},
                  &lblHistoryPlayer},
                 {{Sans(20, true), Qt::AlignLeft | Qt::AlignTop, Label_Style(QColor(40, 20, 0))},
                  {},
                  {},
                  &lblHistory}},
                picHistory);
    // The filter brings the popup's events to the screen; the FocusOut watch set in buildScoreBox
    // depends on it.
    picHistory->installEventFilter(this);
    picHistory->hide();
}

void frmShanghai::buildScoreBox() {
    Build_Score_Edit(
        {.left = 6700, .top = 1500, .captionStyle = Label_Style(QColor(16, 16, 16))},
        [](QWidget* panel) {
            // The score correction: at most four characters.
            auto* box = new Number_Score_Box(panel);
            // Four characters are enough for both ends of the accepted range, "-999" and "9999".
            box->setMaxLength(4);
            return box;
        },
        [this] { cmdScoreOK_Click(); }, [this] { Close_Score_Box(); });
    // The lambdas capture i by value, so each label keeps its own player number after the loop.
    // Slot 0 of the arrays is unused, as players count from 1.
    for (int i = 1; i <= 12; ++i) {
        QLabel* name = lblPlayer[std::size_t(i)];
        Route_Event(name, QEvent::MouseButtonPress, [this, i](QEvent&) {
            lblPlayer_MouseDown(i);
            return true;
        });
        // Qt sends the release to the widget that took the press, so the popup also closes when
        // the button is let go away from the name.
        Route_Event(name, QEvent::MouseButtonRelease, [this, i](QEvent&) {
            lblPlayer_MouseUp(i);
            return true;
        });
        Route_Event(name, QEvent::MouseMove, [](QEvent&) { return false; });
        Route_Press(lblPlayerScore[std::size_t(i)],
                    [this, i](int button) { lblPlayerScore_MouseDown(i, button); });
    }
    // The arrow stands on the board: presses, moves and releases go to the board.
    Route_Pointer_To_Board(lblShooting);
    // Covers the case where the focus goes elsewhere before the release arrives, which would
    // otherwise leave the popup standing.
    Watch_Event(picHistory, QEvent::FocusOut, [this](QEvent&) { picHistory->hide(); });
}

// ---- Options ------------------------------------------------------------------------------------

Shanghai_Settings frmShanghai::Panel_Options() const {
    return settings_panel::Panel_Values<Shanghai_Settings>(*this, Shanghai_Options());
}

// Rebuilds the stop list for the chosen start. The stop shown now is read before the list is
// cleared, since it is a candidate for the new choice along with the default stop.
void frmShanghai::cboStartRounds_Click() {
    const int start = cboStartRounds->currentText().toInt();
    const int current = cboStopRounds->currentText().toInt();
    const int stop = Shanghai_Stop_After_Start(start, current, Shanghai_Defaults().Stop.toInt());
    {
        // Clearing and refilling change the current index, and each change would signal with a
        // half-built list. The inner braces end the blocking before the options are applied.
        const QSignalBlocker quiet(cboStopRounds);
        cboStopRounds->clear();
        for (int n : Shanghai_Stop_List(start))
            cboStopRounds->addItem(QString::number(n));
        // findText gives -1 when the stop is not in the new list; max turns that into 0, the first
        // entry.
        cboStopRounds->setCurrentIndex(std::max(0, cboStopRounds->findText(QString::number(stop))));
    }
    // The stop box was silenced above, so its new value has to be applied by an explicit call.
    Apply_Panel_Options();
    // Takes the focus off the combo box, so that later key presses do not change its choice.
    Set_Focus(picDecoy);
}

// Fills the panel without feeding the values back into the game. For a saved game o refers to the
// game's own options, so without the flag a control's signal could overwrite them from a
// half-filled panel while they are still being read.
void frmShanghai::Show_Options(const Shanghai_Settings& o) {
    showingOptions_ = true;
    settings_panel::Show_Panel_Values(*this, Shanghai_Options(), o);
    cboStartRounds_Click(); // the stop list of the start shown, keeping the stop
    showingOptions_ = false;
}

void frmShanghai::Apply_Panel_Options() {
    // A running game takes the scoring options at once; its numbers stay those it started with, so
    // that the round's target never leaves the board.
    if (showingOptions_ || !game_.state().Game_In_Progress) return;
    // The panel's start and stop are replaced by the game's. If a 1 to 20 game is running and the
    // panel now says 5 to 20 with the multiplier on, the game gets 1 to 20 with the multiplier.
    Shanghai_Settings o = Panel_Options();
    o.Start = game_.state().options.Start;
    o.Stop = game_.state().options.Stop;
    game_.Set_Options(o);
    // Switching the treble round on or off, or changing its number, can alter whether the current
    // round is mandatory, and with it the colours.
    Show_Target();
}

// ---- Showing the game ---------------------------------------------------------------------------

void frmShanghai::Place_Name(int i) {
    // A long name shrinks half a point at a time until it fits the scroll (never below 8 points).
    scoreboard::Place_Name(*lblPlayer[std::size_t(i)], Q(game_.state().Game_Player_Names[std::size_t(i)]),
                           {.points = 30, .pad = 8, .over = kNameWidth, .fit = kNameWidth - 25,
                            .width = kNameWidth},
                           kNameCentre, kRows.Top(i), kRows.height);
}

// Fits the paper to the player list. Two players: the second row's top is 1560 + 1155 = 2715, plus
// 810 and 245 gives a lower edge at 3770, so the height is 3770 - 1000 = 2770. The clamp keeps
// room for one row when there are no players.
void frmShanghai::Size_Scroll() {
    const int n = game_.state().Number_Of_Players;
    // The paper ends a little below the last name (for twelve players at 15320, above the bottom edge).
    const int height =
        kRows.Top(std::clamp(n, 1, 12)) + kRows.height + kScrollBelow - kScrollTop;
    placeTwips(imgScrollTop, 600, kScrollTop, 6000, height);
    // The label scales its contents, so the picture is drawn anew at the new height; the old one
    // would be stretched.
    imgScrollTop->setPixmap(shanghai_look::Scroll_Body(px(6000), px(height)));
    placeTwips(imgScrollBottom, 600, kScrollTop + height, 6000, 620);
    imgScrollTop->show();
    imgScrollBottom->show();
    // The paper goes beneath all its siblings, or it would cover the names and scores; the roll
    // goes on top to hide the paper's cut edge.
    imgScrollTop->lower();
    imgScrollBottom->raise();
}

void frmShanghai::Show_Rows() {
    const ShanghaiState& s = game_.state();
    const int players = s.Number_Of_Players;
    // Rows count from 1, so 0 marks nobody. That is how the highlight disappears once the game is
    // no longer in progress.
    const int thrower = s.Game_In_Progress ? s.Current_Player : 0;
    scoreboard::Show_Players(players, 12, {lblPlayer, lblPlayerScore});
    scoreboard::Mark_Thrower(lblPlayer, players, thrower, Label_Style(Qt::black, QColor(0, 255, 0)),
                             Label_Style(kDarkRed));
    for (int i = 1; i <= players; ++i)
        lblPlayer[std::size_t(i)]->setAutoFillBackground(i == thrower);
    scoreboard::Show_Texts(lblPlayerScore, players,
                           [&](int i) { return QString::number(s.Player_Score[std::size_t(i)]); });
    // The crowns depend on the same scores, so they are refreshed with them; callers of Show_Rows
    // need no separate call.
    Check_High_Score();
}

void frmShanghai::Check_High_Score() {
    // The crown goes to every player on the top score, also after the last turn of the game.
    const ShanghaiState& s = game_.state();
    // Compares scores with Leader_Score, so a tie gives several crowns: with 40, 40 and 25 against
    // a Leader_Score of 40, the first two players get one.
    scoreboard::Show_Marks(lblLeader, 12, s.Number_Of_Players,
                           [&](int i) { return s.Player_Score[std::size_t(i)] >= s.Leader_Score; });
}

// Shows the round's number and turns the marker towards the board. It may run many times within
// one round, for instance after an option change, so it works out position, colours and picture
// afresh.
void frmShanghai::Show_Target() {
    const ShanghaiState& s = game_.state();
    const int target = s.Shanghai_Target;
    lblShootingTaget->setText(QString::number(target));
    const bool mandatory = game_.Is_Mandatory_Round();
    QColor arrow = kArrowYellow;
    // With the treble round off, the mandatory flag is ignored: the number stays gold and the
    // arrow yellow. With it on, both turn red in the mandatory round.
    if (s.options.Triple) {
        lblShootingTaget->setStyleSheet(Label_Style(mandatory ? kArrowRed : kTargetGold));
        arrow = mandatory ? kArrowRed : kArrowYellow;
    } else {
        lblShootingTaget->setStyleSheet(Label_Style(kTargetGold));
    }
    // This has to place the marker anew before the shift below, which is relative: without it the
    // marker would creep 60 twips up and left on each call. A target outside 1 to 20 gets no
    // shift.
    Dartboard::Show_Shooting(*lblShooting, target);
    // The marker is drawn larger than the place beside the number, centred on it.
    if (target >= 1 && target <= 20)
        lblShooting->move(lblShooting->x() - px(kMarkerGrow / 2), lblShooting->y() - px(kMarkerGrow / 2));
    // The board's edges are in twips and the label's in pixels, so the label's centre is converted
    // before subtracting. The differences form the direction from marker to board centre: cx - mx
    // is positive when the marker stands left of the centre.
    const double cx = imgDartBoard->Left() + imgDartBoard->Width() / 2.0;
    const double cy = imgDartBoard->Top() + imgDartBoard->Height() / 2.0;
    const double mx = twips(lblShooting->x() + lblShooting->width() / 2);
    const double my = twips(lblShooting->y() + lblShooting->height() / 2);
    lblShooting->setPixmap(shanghai_look::Target_Marker(lblShooting->width(), arrow, cx - mx, cy - my));
}

void frmShanghai::Show_Thrower() {
    const int p = game_.state().Current_Player;
    Load_Thrown_Darts(p);
    Set_Dart_Image(p);
    // The name is taken from the row's label, so Place_Name must have filled it first. The clamp
    // keeps the index on a real label even if no player is current.
    now_shooting::Show_Name(*lblPlayerNow, lblPlayer[std::size_t(std::clamp(p, 1, 12))]->text(), 8.0, false);
}

// Runs the effects of one kind and leaves the others in the list, so that Turn_Result can go
// through the same list twice. Muting drops sounds only; achievements still run.
void frmShanghai::Run_Effects(const std::vector<TurnEffect>& effects, TurnEffect::Kind kind) {
    Run_Effects_In_Order(effects, kSection, [kind](const TurnEffect& e) {
        return e.kind == kind && (e.kind != TurnEffect::Kind::Sound || !G_Sounds.Mute_Sounds);
    });
}

// ---- START --------------------------------------------------------------------------------------

void frmShanghai::Restore_Rules() {
    Shanghai_Save_File.Restore(game_, G_Saves.Selected_Save);
}

// Both popups belong to a player of the previous game, so they are closed before the names and
// scores change.
void frmShanghai::Before_Start() {
    Close_Score_Box();
    picHistory->hide();
}

// Draws a game that has just been started or restored. The names must be placed before
// Show_Thrower, which copies one of them.
bool frmShanghai::Show_Started() {
    Publish_Shanghai(game_);
    Set_Round_Caption();
    imgShanghai->hide();
    imgGold->hide();
    // When this refuses, the function ends early: the shared state is already published, but rows,
    // scroll and target are not redrawn.
    if (!Offer_Profiles(12)) return false;
    const ShanghaiState& s = game_.state();
    for (int i = 1; i <= 12; ++i) {
        lblPlayerScore[std::size_t(i)]->setStyleSheet(Label_Style(Qt::black));
        if (i <= s.Number_Of_Players) Place_Name(i);
    }
    Show_Rows();
    Size_Scroll();
    // There may be no header, hence the check. The label shows the range of numbers, such as "1 -
    // 20".
    if (frmHeader* h = Menus::Header()) {
        h->lblLegsSets->setText(QStringLiteral("%1 - %2").arg(s.options.First()).arg(s.options.Last()));
        h->lblLegsSets->adjustSize();
        h->lblLegsSets->move(px(15900), h->lblLegsSets->y());
        h->lblLegsSets->show();
    }
    Dartboard::Set_Player_Darts(*this, true);
    Show_Thrower();
    Show_Target();
    lblShooting->show();
    Clear_Dart_Values();
    // Publish_Shanghai does not carry the dart number, so it is reset here for the first turn and
    // in Turn_Result for the following ones.
    G_Game.Dart_Number = 1;
    return true;
}

// ---- The turn -----------------------------------------------------------------------------------

void frmShanghai::Dart_Landed(int& dart, QString& mark) {
    // The rules take the dart first, because the base reads its dart values from the game's state.
    game_.Dart_Landed(dart, S(mark));
    GameScreen::Dart_Landed(dart, mark);
}

bool frmShanghai::Aim_Computer_Dart(const CPU_Player::Turn_Context& context, int d) {
    CPU_Player::Shanghai_AI(context, game_.state().Shanghai_Target, d);
    return true;
}

// Scores the turn in the first step and shows it in the second. The second has three outcomes: a
// Shanghai, an ordinary end of the game, or the next player's turn.
bool frmShanghai::Turn_Result() {
    // Refers to the member, not a local copy, because Show_Next_Thrower reads the result after
    // this function.
    ShanghaiTurnResult& r = turn_;
    return Run_Steps({[&] {
                          Set_Turn_Buttons(false);
                          Close_Score_Box();
                          picHistory->hide();
                          // Comes before End_Turn, so that the turn is scored with the options the
                          // panel shows.
                          Apply_Panel_Options();
                          r = game_.End_Turn();
                          Publish_Shanghai(game_);
                          // Achievements run before the redraw; the sounds of the same list wait
                          // until the new picture stands.
                          Run_Effects(r.effects, TurnEffect::Kind::Achievement);
                      },
                      [&] {
                          // A Shanghai does not call Game_Over here. The darts make way for the
                          // banner, the sounds are run, and Show_Next_Thrower ends the game
                          // afterwards.
                          if (r.gameOver && r.over.shanghai) {
                              for (std::size_t k = 1; k <= 3; ++k) {
                                  imgBarrel[k]->hide();
                                  imgShaft[k]->hide();
                                  imgFlight[k]->hide();
                              }
                              picMark->hide();
                              // Readers of the shared flag see the game as stopped while the
                              // banner is still up.
                              G_Game.Game_In_Progress = false;
                              Show_Rows();
                              imgShanghai->show();
                              imgShanghai->raise();
                              QLabel* score = lblPlayerScore[std::size_t(r.player)];
                              score->setStyleSheet(Label_Style(Qt::black));
                              // The plate takes the score label's exact size and place and lies
                              // directly under it. The number stays readable because the style set
                              // above has a transparent background.
                              imgGold->setPixmap(shanghai_look::Gold_Plate(score->width(), score->height()));
                              imgGold->setGeometry(score->geometry());
                              imgGold->show();
                              imgGold->stackUnder(score);
                              lblShooting->hide();
                              Check_High_Score();
                          } else if (r.gameOver) {
                              Show_Rows();
                              // Stored before Game_Over, which needs it for the report. The return
                              // then skips the sound call below.
                              over_ = r.over;
                              Game_Over();
                              return false;
                          } else {
                              // The rules have already moved on to the next player, so these calls
                              // draw the coming turn, not the one just scored.
                              if (r.newRound) Set_Round_Caption();
                              Show_Target();
                              Show_Rows();
                              Show_Thrower();
                              Clear_Dart_Values();
                              G_Game.Dart_Number = 1;
                          }
                          Run_Effects(r.effects, TurnEffect::Kind::Sound);
                          return true;
                      }});
}

bool frmShanghai::Show_Next_Thrower() {
    // In a running game Turn_Result has already drawn the next thrower, so nothing is left to do.
    if (!turn_.gameOver) return true;
    // A Shanghai: the game ends once its sounds have played.
    over_ = turn_.over;
    Game_Over();
    return false;
}

// ---- The end of the game ------------------------------------------------------------------------

void frmShanghai::Freeze_Game() {
    lblShooting->hide();
    Publish_Shanghai(game_);
}

// Builds the report from over_, not turn_. A tie is reported with -1 in place of a winner.
Game_Over_Report frmShanghai::End_Report() {
    const ShanghaiState& s = game_.state();
    return Game_Over_Report::Of(Shanghai_Descriptor, over_.rows, over_.tie ? -1 : over_.winner,
                                QStringLiteral("MPR"))
        .Records(over_.checkRecords, over_.winner, Record_Screen_Of(s.Game_Player_Names))
        .Record_Values(15, [&](int p) {
            const size_t i = size_t(p);
            return Shanghai_Record_Values(s.Shanghai_Score[i], s.Shanghai_Marks[i], s.Shanghai_Darts[i]);
        });
}

void frmShanghai::After_Game_Over() {
    const ShanghaiState& s = game_.state();
    // The names lose the current player's look.
    Show_Rows();
    const GameEndPlan plan = game_.Game_End(Stats_Ticks<16>(), G_Cpu.CPU_Level);
    // The whole array is copied, slot 0 included, so that player numbers still work as indexes.
    std::vector<std::string> names(s.Game_Player_Names.begin(), s.Game_Player_Names.end());
    Run_Steps(
        {[&] { Run_Game_End_Plan(plan, names, QStringLiteral("Shanghai")); }, [&] { Set_Focus(picDecoy); }});
}

// ---- Saved games --------------------------------------------------------------------------------

void frmShanghai::Save_Game_Shanghai() {
    if (!game_.state().Game_In_Progress) return;
    // Brings the game's options up to date with the panel first, so that the save holds what the
    // player sees.
    Apply_Panel_Options();
    Shanghai_Save_File.Save(game_, platform::now());
}

// ---- History popup and score correction ---------------------------------------------------------

void frmShanghai::lblPlayer_MouseDown(int index) {
    const ShanghaiState& s = game_.state();
    if (index < 1 || index > s.Number_Of_Players) return;
    // The line breaks are reduced to single ones and the trailing ones cut, or the popup would be
    // too tall. A player without history gets no popup.
    QString text = Q(s.Turn_History[std::size_t(index)]);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty()) return;
    lblHistory->setText(text);
    lblHistory->adjustSize();
    lblHistoryPlayer->setText(lblPlayer[std::size_t(index)]->text());
    // The popup is at least 3200 twips wide and otherwise 600 wider than the text. Its height is
    // 650 for the heading, then the text, then 200 below.
    const int width = std::max(px(3200), lblHistory->width() + px(600));
    const int height = px(650) + lblHistory->height() + px(200);
    lblHistoryPlayer->setGeometry(px(60), px(60), width - px(120), px(520));
    lblHistory->move(width / 2 - lblHistory->width() / 2, px(650));
    // Puts the popup level with the name but inside the window. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp does not allow; a very tall history
    // therefore starts at 1200.
    const int top = std::clamp(px(kRows.Top(index)), px(1200),
                               std::max(px(1200), this->height() - height - px(150)));
    picHistory->setGeometry(px(6700), top, width, height);
    // Must come before the popup takes the focus: closing an open score box moves the focus to
    // picDecoy, and that loss would hide the popup again.
    Close_Score_Box();
    picHistory->show();
    picHistory->raise();
    picHistory->setFocus(Qt::OtherFocusReason);
}

void frmShanghai::lblPlayer_MouseUp(int) {
    // A release without a popup, as after pressing a name with no history, leaves the focus where
    // it is.
    if (picHistory->isVisible()) {
        picHistory->hide();
        Set_Focus(picDecoy);
    }
}

void frmShanghai::lblPlayerScore_MouseDown(int index, int button) {
    const ShanghaiState& s = game_.state();
    // A press that does not qualify, such as one on another player's score, closes a box that is
    // already open.
    if (!picNewScore->Opens_On(button, index == s.Current_Player, s.Game_In_Progress)) {
        Close_Score_Box();
        return;
    }
    // Remembered so that cmdScoreOK_Click can tell whether the turn has passed on since the box
    // was opened.
    EditIndex = index;
    // The cap keeps the box off the window's lower edge: row 10 opens at 11955, while row 11 at
    // 13110 is held at 12900.
    picNewScore->Open_At(6700, std::min(kRows.Top(index), 12900),
                         s.Player_Score[std::size_t(index)]);
}

void frmShanghai::Close_Score_Box() {
    // Close reports whether there was a box to close. Callers can therefore call this freely
    // without the focus moving for nothing.
    if (!picNewScore->Close()) return;
    // Every way of closing the box gives the screen its keys back while a game runs.
    KeyPreview = game_.state().Game_In_Progress;
    Set_Focus(picDecoy);
}

void frmShanghai::cmdScoreOK_Click() {
    if (!picNewScore->isVisible()) return;
    const QString text = txtNewScore->text().trimmed();
    // An empty entry, or a box left from a player whose turn is over, changes no score and just
    // closes.
    if (text.isEmpty() || EditIndex != game_.state().Current_Player) {
        Close_Score_Box();
        return;
    }
    // The rules decide whether the text is acceptable. On a refusal the function returns without
    // closing the box or publishing anything.
    const ShanghaiEdit edit = game_.Edit_Score(S(text));
    if (edit == ShanghaiEdit::Refused) {
        G_Popup.Message_Text = QStringLiteral("Value must be between -999 - 9999.");
        picNewScore->Refuse(G_Popup.Message_Text, QStringLiteral("Invalid Value"));
        return;
    }
    Publish_Shanghai(game_);
    Show_Rows();
    Close_Score_Box();
}

// ---- Keys, mouse, closing -----------------------------------------------------------------------

bool frmShanghai::Close_Sub_Panel() {
    // The answer tells the caller whether there was something to close.
    if (!picNewScore->isVisible()) return false;
    Close_Score_Box();
    return true;
}

bool frmShanghai::Form_KeyDown(QKeyEvent& key) {
    // End Turn and Undo keys go no further.
    const bool turnKey = Is_Turn_Key(key.key());
    // The base handler stands first on purpose: with the operands swapped, || would skip it for
    // the End Turn and Undo keys.
    return GameScreen::Form_KeyDown(key) || turnKey;
}

void frmShanghai::Clear_Results() {
    game_.Unload();
}

// Registers a factory, not a window, so a screen is built when the menu asks for one. It is made
// without an owner, which leaves its lifetime to the caller.
void Register_Shanghai_Screen() {
    Register_Shanghai_Defaults_Panel();
    Menus::Register_Game_Screen(QString::fromUtf8(Shanghai_Descriptor.caption),
                                [] { return new frmShanghai(); });
}

#include "moc_frm_shanghai.cpp"
