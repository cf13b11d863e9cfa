/*
 * Links the rules object game_ to the window: the base class runs the flow and calls the overrides
 * here, which pass the event to game_, hand the new state to Publish_ATC and copy texts, markers
 * and colours into the controls. A start goes through Show_Started; a turn through Dart_Landed,
 * Turn_Result and Show_Next_Thrower; a win leads from Turn_Result into Game_Over, with
 * Freeze_Game, End_Report and After_Game_Over as this game's part of the end. Some labels are also
 * read back: names come from lblPlayer and the computer's target from lblShootingTaget, so they
 * must be filled before they are used.
 */
#include "games/around_the_clock/ui/frm_atc.h"
#include "board/ui/screen_text.h"
#include "store/state_achievements.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_saves.h"

#include "board/players_darts.h"
#include "shell/ui/dartboard_input.h"
#include "games/around_the_clock/atc_aim.h"
#include "games/around_the_clock/atc_descriptor.h"
#include "games/around_the_clock/atc_files.h"
#include "games/around_the_clock/atc_shared_state.h"
#include "games/around_the_clock/ui/atc_pictures.h"
#include "games/core/game_end_plan.h"
#include "games/core/shared_state.h"
#include "games/core/ui/history_list.h"
#include "games/core/ui/now_shooting.h"
#include "games/core/ui/screen_layers.h"
#include "games/core/ui/screen_parts.h"
#include "games/core/ui/settings_panel.h"
#include "games/core/ui/turn_flow.h"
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
#include "shell/ui/screens.h"
#include "store/achievements_file.h"
#include "store/players.h"
#include "store/records_check.h"
#include "store/sound_requests.h"
#include "store/validation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

using namespace platform::ui;
using namespace screen_text;

namespace {

const QString kComponent = QStringLiteral("frmATC");
const QString kSection = QString::fromUtf8(ATC_Descriptor.caption);

float Twips_Of(double pixels) {
    return float(platform::pixelsToTwips(pixels));
}

// Name label colours: the thrower green with black text, everyone else dark blue with white text.
const QString kNameRest = QStringLiteral("background: #0000c0; color: #ffffff;");
const QString kNameThrower = QStringLiteral("background: #00ff00; color: #000000;");

Game_Screen_Info ATC_Info() {
    auto info = Game_Screen_Info::Of(ATC_Descriptor);
    info.Theme = {{{"lblPlayersATC", 0, 1}, {"lblKB", 1, 2}, {"lblNum", 1, 12}}, {}, {}};
    info.Loads_Defaults = false;
    info.Quit_Body = QStringLiteral("Do you wish to QUIT this game and exit?");
    // An opaque panel.
    info.Settings_Sheet = [](QString base) {
        // Works by exact text: if the base sheet writes this colour in another way, nothing is
        // replaced and the panel keeps the base's background.
        return base.replace(QStringLiteral("rgba(245,245,245,235)"), QStringLiteral("rgb(245,245,245)"));
    };
    return info;
}

} // namespace

// ---- Small controls -------------------------------------------------------------------------------

Atc_Target_Marker::Atc_Target_Marker(frmATC* screen, int index, QWidget* parent)
    : QLabel(parent), screen_(screen), index_(index) {
    // Without tracking, Qt sends move events only while a button is held, and the hover mark would
    // stand still over a marker.
    setMouseTracking(true);
    // Keeps Qt from passing the event on to the parent form as well; the handlers below forward it
    // themselves.
    setAttribute(Qt::WA_NoMousePropagation);
}

void Atc_Target_Marker::mousePressEvent(QMouseEvent* e) {
    screen_->lblTarget_MouseDown(index_, Button_Number(e->button()), Shift_Number(e->modifiers()),
                                 Twips_Of(e->position().x()), Twips_Of(e->position().y()));
}

void Atc_Target_Marker::mouseMoveEvent(QMouseEvent* e) {
    // In a move event button() is empty, so the held buttons are read instead. The mask 7 keeps
    // left (1), right (2) and middle (4); left and right together arrive as 3.
    screen_->lblTarget_MouseMove(index_, Button_Number(Qt::MouseButton(int(e->buttons()) & 7)),
                                 Shift_Number(e->modifiers()), Twips_Of(e->position().x()),
                                 Twips_Of(e->position().y()));
}

void Atc_Target_Marker::mouseReleaseEvent(QMouseEvent* e) {
    screen_->lblTarget_MouseUp(index_, Button_Number(e->button()), Shift_Number(e->modifiers()),
                               Twips_Of(e->position().x()), Twips_Of(e->position().y()));
}

// ---- Construction ---------------------------------------------------------------------------------

frmATC::frmATC(QWidget* owner) : ComputerGameScreen(ATC_Info(), owner) {
    // game_ is constructed after the base class, so its state can be handed to the base only here
    // in the body and not through the base constructor's arguments.
    Flow_Reads(game_.state().Game_In_Progress, game_.state().Current_Player, &game_.state().Round_Number);
    Restore_Reads(game_.state().Game_Player_Names, game_.state().Number_Of_Players);
    flow.lock_undo_at_start = true;
    Effect_Filter = Sound_Unless_Muted;
    imgDartBoard->Move(14280, 1260);
    Hover_Box_Goes_Off_Board();
    buildList();
    buildTurnPanel();
    buildSettings();
    buildScoreBox();
    for (int k = 1; k <= 3; ++k) {
        auto* m = new Atc_Target_Marker(this, k, this);
        // The third marker is narrower. Show_Target_Marker repeats these widths when it places the
        // label, so both places must change together or the picture no longer fits.
        const int w = k == 3 ? 405 : 435;
        m->setPixmap(atc_look::Marker_Picture(k, px(w), px(540)));
        placeTwips(m, 0, 0, w, 540);
        m->hide();
        // Slot 0 stays null; code that takes an index from outside has to check for 1 to 3 first.
        lblTarget[size_t(k)] = m;
    }
    // Nothing to end or take back before the first START.
    Set_Turn_Buttons(false);
    // Drawing order: the markers over the board, the thrown darts over the markers, the hover box
    // above everything on the board.
    screen_layers::Raise_In_Order({lblTarget[1], lblTarget[2], lblTarget[3]});
    Dartboard::Raise_Thrown_Darts(*this);
    // Each raise puts a widget on top of those raised before it, so the order of these calls is
    // the stacking order.
    screen_layers::Raise_In_Order({picMark, picNewScore, fraSettings});
}

frmATC::~frmATC() = default;

void frmATC::buildList() {
    imgScrollTop = new QLabel(this);
    imgScrollBottom = new QLabel(this);
    imgScrollTop->lower();
    // Lowered after the body, so the rolled end lies beneath it, and both lie beneath the names
    // and numbers.
    imgScrollBottom->lower();
    scoreboard::Build(
        *this, kRows, 12,
        {{.labels = lblPlayer, .style = kNameRest},
         {.labels = lblPlayerScore, .name = QStringLiteral("lblPlayerScore"), .font = Sans_Points(30),
          .style = QStringLiteral("background: #c0c0c0; color: #0000c0;"), .left = 4800,
          .width = 1305, .text = QStringLiteral("1"), .filter = this},
         {.labels = lblLeader, .font = Sans_Points(28),
          .style = QStringLiteral("color: #c00000; background: transparent;"), .left = 6210, .width = 600,
          .text = QString(QChar(0x25C6)), .tool_tip = QStringLiteral("Leader")}});
    Place_Scroll();
}

void frmATC::buildTurnPanel() {
    using screen_parts::Look;
    constexpr int left = 7050, top = 1260, width = 6900, height = 7350;
    const QString pale = QStringLiteral("color: #cfe0ff; background: transparent;");
    const Look heading{Sans(19, true), Qt::AlignCenter, pale};
    fraNowShooting = screen_parts::Build_Now_Shooting(
        *this, {.background = "rgba(8,20,40,215)",
                .border = "rgba(255,255,255,110)",
                .panel = {left, top, width, height},
                .heading = {heading, "Now Shooting", {0, 150, 2800, 450}},
                .name = {0, 600, 2800, 700},
                .name_look = {Sans_Points(24), {}, "color: #ffe680; background: transparent;"},
                .avatar = {400, 1450, 2000, 2000},
                .darts = {240, 1400}});
    QWidget* panel = fraNowShooting;
    const Look target{Sans(150, true), Qt::AlignCenter,
                      platform::ui::sheet("#lblShootingTaget { color: #ffff00; background: rgba(0,0,0,120);"
                                          " border: 3px solid #ffff00; border-radius: 20px; }")};
    Make_Labels({{heading, "Target", {3000, 150, 3700, 450}},
                 {target, {}, {3300, 650, 3100, 2900}, &lblShootingTaget, "lblShootingTaget"}},
                panel);
    // The darts of the turn.
    screen_parts::Dart_Rows(
        *this, panel, {{Sans(17, true), Qt::AlignCenter, pale}, {}, {180, 3850, 2100, 400}},
        screen_parts::Numbered("Dart %1"), {{Sans(40, true)}, {}, {180, 4280, 2100, 1000}}, {2250, 0});
    // Qt hides a widget when its parent changes, which is why both buttons need show() afterwards.
    // Move comes after the new parent too, as its position is then counted from the panel's
    // corner.
    cmdNext->setParent(panel);
    cmdErase->setParent(panel);
    cmdNext->Move(250, 5650, 3100, 1150);
    cmdErase->Move(3550, 5650, 3100, 1150);
    cmdNext->show();
    cmdErase->show();

    Make_Label({{Sans(20, true), {}, "color: #ffffff; background: transparent;"},
                "History",
                {left + 150, top + height + 200, 3000, 480}});
    // The list fills the column down to 300 twips above the 16200 line: its top is 1260 + 7350 +
    // 700 = 9310 and its height 15900 - 9310 = 6590. The heading above it ends at 9290.
    lstHistory = screen_parts::Make_List(
        this, "lstHistory", Sans(20, true),
        platform::ui::sheet("#lstHistory { background: rgba(8,20,40,215); color: #f0f0f0; border: 2px solid "
                            "rgba(255,255,255,110); border-radius: 10px; padding: 4px; }"
                            "#lstHistory::item:selected { background: #ffe680; color: #101010; }"),
        {left, top + height + 700, width, 16200 - 300 - (top + height + 700)});
    lstHistory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void frmATC::buildSettings() {
    placeTwips(fraSettings, 2900, 1700, 11000, 8400);
    // The base's single heading gives way to one heading a column.
    lblPlayersATC = settings_panel::Column_Headings(*this, QStringLiteral("lblPlayersATC"), 850, 5400, 4400);
    // The left edge 850, the width 4400 and the step 5400 are the same numbers the column headings
    // got above; changing one set alone moves the headings off their boxes.
    lblNum = settings_panel::Player_Boxes(
        *this, {.count = 12, .number_left = 150, .number_width = 600, .box_left = 850, .box_width = 4400,
                .top = 1000, .row_step = 1100, .column_step = 5400, .number_font = Sans(24, true),
                .number_alignment = Qt::AlignRight | Qt::AlignVCenter, .box_font = Sans(22)});
    settings_panel::Place_Keyboard(*this, QStringLiteral("lblKB(1)"), 850, 7550);
}

void frmATC::buildScoreBox() {
    // Both callbacks end in txtNewScore_KeyDown, one as Return by way of cmdScoreOK_Click and one
    // as Escape, so accepting and dropping an entry each have a single path.
    Build_Score_Edit(
        {.left = 6800,
         .top = 2000,
         .boxLeft = 600,
         .boxWidth = 1800,
         .captionStyle = QStringLiteral("color: #101010;")},
        [](QWidget* panel) {
            auto* box = new Number_Score_Box(panel);
            // Two characters are enough for the highest entry, 21.
            box->setMaxLength(2);
            return box;
        },
        [this] { cmdScoreOK_Click(); }, [this] { txtNewScore_KeyDown(Qt::Key_Escape); });
    // i is captured by value, so each label's handler keeps its own row number after the loop has
    // moved on.
    for (int i = 1; i <= 12; ++i)
        Route_Press(lblPlayerScore[size_t(i)],
                    [this, i](int button) { lblPlayerScore_MouseDown(i, button); });
}

// ---- Showing the game -----------------------------------------------------------------------------

void frmATC::Place_Name(int p) {
    QLabel* l = lblPlayer[size_t(p)];
    l->setText(Q(game_.state().Game_Player_Names[size_t(p)]));
    // The label sizes itself to its name at 28 points; a long name shrinks half a point at a time.
    double size = 28;
    QFont f = Sans_Points(size);
    // Captures f by reference, so each call measures with the font as last shrunk. The 8 pixels
    // are added as room around the text.
    auto width = [&] { return twips(QFontMetrics(f).horizontalAdvance(l->text()) + 8); };
    int w = width();
    if (w < 3405) {
        w = 3405;
    } else {
        // A name measuring 5000 twips at 28 points shrinks until it is 3380 or less and then gets
        // 20 more. If the smallest font is reached first, the loop stops and the label grows wider
        // than that.
        while (width() > 3380 && size > Validation::kMinNowFontSize) {
            size -= 0.5;
            f = Sans_Points(size);
        }
        w = width() + 20;
    }
    l->setFont(f);
    // Centred on kNameCentre: the usual width 3405 starts at 2767 - 1702 = 1065 and ends at 4470,
    // left of the number column at 4800.
    placeTwips(l, kNameCentre - w / 2, kRows.Top(p), w, kRows.height);
    l->show();
}

void frmATC::Place_Scroll() {
    // A finished game keeps its own number of rows because Winner is set; with neither a running
    // game nor a winner, as at construction, the scroll is drawn for all 12.
    const int players =
        game_.state().Game_In_Progress || game_.state().Winner ? game_.state().Number_Of_Players : 12;
    int height = 0;
    if (players > 11) {
        height = 13875;
    } else {
        // At least two rows are covered, so a count of 0 or 1 still gives a usable scroll.
        height = kRows.Top(std::max(players, 2)) + kRows.height - kScrollTop + 250;
    }
    const int endHeight = 450;
    imgScrollTop->setPixmap(atc_look::Scroll_Body(px(kScrollWidth), px(height)));
    placeTwips(imgScrollTop, kScrollLeft, kScrollTop, kScrollWidth, height);
    imgScrollBottom->setPixmap(atc_look::Scroll_End(px(kScrollWidth + 200), px(endHeight)));
    // The end straddles the lower edge of the body by half its height and juts out 100 twips on
    // each side. With 12 players it starts at 1200 + 13875 - 225 = 14850.
    placeTwips(imgScrollBottom, kScrollLeft - 100, kScrollTop + height - endHeight / 2, kScrollWidth + 200,
               endHeight);
    imgScrollTop->show();
    imgScrollBottom->show();
}

// Touches only the controls and leaves game_ alone, so Show_Players and Show_Thrower can fill the
// screen again from the rules.
void frmATC::Clear_Players() {
    // The board of the game before, put away while START asks about new names: the names and
    // numbers of the list, the thrower, the darts of the last turn and the history.
    scoreboard::Hide_Rows(12, {lblPlayer, lblPlayerScore, lblLeader});
    Clear_Dart_Values();
    for (size_t k = 1; k <= 3; ++k) {
        lblTarget[k]->hide();
        imgBarrel[k]->hide();
        imgShaft[k]->hide();
        imgFlight[k]->hide();
    }
    lblPlayerNow->clear();
    lblShootingTaget->clear();
    for (QLabel* picture : {picAvatar, imgBarrelPlayer, imgShaftPlayer, imgFlightPlayer})
        picture->hide();
    lstHistory->clear();
}

void frmATC::Show_Players() {
    const int players = game_.state().Number_Of_Players;
    // The leader marks are left out of this list because they depend on the player; Show_Leaders
    // decides on them below.
    scoreboard::Show_Players(players, 12, {lblPlayer, lblPlayerScore});
    Show_Scores();
    for (int i = 1; i <= players; ++i)
        Place_Name(i);
    Show_Leaders();
}

void frmATC::Show_Leaders() {
    const AtcState& s = game_.state();
    // Each row follows its own Leader_Mark entry, so several players can carry the mark at once.
    scoreboard::Show_Marks(lblLeader, 12, s.Number_Of_Players,
                           [&](int i) { return s.Leader_Mark[size_t(i)]; });
}

void frmATC::Show_Scores() {
    // Score_Text is asked for all 12 rows, also those above the number of players, so it has to
    // accept every index from 1 to 12.
    scoreboard::Show_Texts(lblPlayerScore, 12, [&](int i) { return Q(game_.Score_Text(i)); });
}

void frmATC::Colour_Names() {
    const AtcState& s = game_.state();
    // Rows count from 1, so 0 matches none and all names take the resting colours once no game is
    // running.
    const int thrower = s.Game_In_Progress ? s.Current_Player : 0;
    scoreboard::Mark_Thrower(lblPlayer, 12, thrower, kNameThrower, kNameRest);
}

void frmATC::Show_Markers() {
    // Hides all three first, since game_.Markers() may name fewer than three and a marker left
    // from the last thrower would otherwise stay on the board.
    for (int k = 1; k <= 3; ++k)
        lblTarget[size_t(k)]->hide();
    if (!game_.state().Game_In_Progress) return;
    for (const AtcMarker& m : game_.Markers())
        Show_Target_Marker(m.target, m.marker);
}

// Looks up the place beside the board number in ATC_Markers, which also depends on whether the
// thrower is the computer. A marker outside 1 to 3 or a number without an entry changes nothing.
void frmATC::Show_Target_Marker(int number, int marker) {
    if (marker < 1 || marker > 3) return;
    const bool computer = Name_Label_Is_Computer(game_.state().Current_Player);
    for (const AtcMarker& m : ATC_Markers(number, computer)) {
        if (m.target != number) continue;
        Atc_Target_Marker* label = lblTarget[size_t(marker)];
        const int w = marker == 3 ? 405 : 435;
        placeTwips(label, m.left, m.top, w, 540);
        label->show();
        label->raise();
        // Thrown darts and the hover box stay above the markers.
        Dartboard::Raise_Thrown_Darts(*this);
        // Raised last, because the marker and the darts have just been put on top of the hover
        // mark.
        picMark->raise();
        return;
    }
}

void frmATC::Show_Thrower() {
    const AtcState& s = game_.state();
    const int p = s.Current_Player;
    Load_Thrown_Darts(p);
    Clear_Dart_Values();
    lblShootingTaget->setText(Q(game_.Shooting_Text()));
    // The name is taken from the list label and not from the rules, so Place_Name must have run
    // for this player before.
    now_shooting::Show_Name(*lblPlayerNow, lblPlayer[size_t(p)]->text(), Validation::kMinNowFontSize, false);
    Colour_Names();
    Show_Leaders();
    Show_Markers();
    Set_Dart_Image(p);
}

void frmATC::Show_History() {
    history_list::Show(*lstHistory, game_.state().History, true);
}

// ---- START ----------------------------------------------------------------------------------------

void frmATC::Restore_Rules() {
    ATC_Save_File.Restore(game_, G_Saves.Selected_Save);
}

// Returns false as soon as one of the two offers does. After the first the list is still cleared;
// after the second the players are shown, but Show_Thrower has not run and no target stands yet.
bool frmATC::Show_Started() {
    Publish_ATC(game_);
    G_Game.Dart_Number = 1;
    Set_Round_Caption();
    // The names go out of the list while their profiles are offered, so no offer stands over
    // the players and targets of the game before.
    Clear_Players();
    if (!Offer_Profiles(12)) return false;
    Show_Players();
    Place_Scroll();
    lstHistory->clear();
    // Every player not in the list yet, also one who declined a profile just now, is asked
    // whether to add him through the player setup.
    if (!Load_Dart_Styles(game_.state().Number_Of_Players, Offer_Setup::Each_New_Name)) return false;
    // Comes after Show_Players, whose labels supply the thrower's name.
    Show_Thrower();
    return true;
}

// ---- The turn -------------------------------------------------------------------------------------

void frmATC::Dart_Landed(int& dart, QString& mark) {
    // The rules take the dart before the base class handles it, and the target text is read only
    // after both, so it shows the state with this dart counted.
    game_.Dart_Landed(dart, S(mark));
    GameScreen::Dart_Landed(dart, mark);
    // More than display: Aim_Computer_Dart passes this text on as the target of the computer's
    // next dart.
    lblShootingTaget->setText(Q(game_.Shooting_Text()));
    Publish_ATC(game_);
}

// The target is the label's text, as last written by Show_Thrower, Dart_Landed, Dart_Taken_Back or
// a hand correction. A change to the rules that does not refresh the label would send the computer
// after the old number.
bool frmATC::Aim_Computer_Dart(const CPU_Player::Turn_Context& context, int d) {
    // Each dart aims at the target as it stands after the darts before it.
    CPU_Player::ATC_AI(context, d, lblShootingTaget->text());
    return true;
}

void frmATC::Dart_Taken_Back() {
    // Right only once Undo_Rules_Dart has taken the dart out of game_, as the text is read from
    // there.
    lblShootingTaget->setText(Q(game_.Shooting_Text()));
    Publish_ATC(game_);
}

bool frmATC::Turn_Result() {
    // Kept in a member because Show_Next_Thrower reads newRound from it later. Only a scored turn
    // that does not win returns true; a turn that was not scored leaves the screen as it is.
    turn_ = game_.End_Turn();
    if (!turn_.scored) return false;
    Publish_ATC(game_);
    if (turn_.won) {
        Close_Score_Box();
        // Stored before Game_Over, since End_Report builds its table from lastOver_.
        lastOver_ = turn_.gameOver;
        Game_Over();
        return false;
    }
    // Switched off before the effects run, because Run_Effects waits on announcements and the
    // ended turn must not be ended or undone meanwhile.
    Set_Turn_Buttons(false);
    Close_Score_Box();
    // The gained numbers are announced (waiting) and the achievements tested before the screen
    // moves on to the next thrower.
    Run_Effects(turn_.effects);
    return true;
}

bool frmATC::Show_Next_Thrower() {
    // Writes all 12 labels, hidden ones included, so no count of players is needed here.
    for (int i = 1; i <= 12; ++i)
        lblPlayerScore[size_t(i)]->setText(Q(game_.Score_Text(i)));
    Show_History();
    if (turn_.newRound) Set_Round_Caption();
    Show_Thrower();
    // The next turn starts at its first dart; Show_Started sets the same number for the first
    // turn.
    G_Game.Dart_Number = 1;
    return true;
}

// ---- The end of the game --------------------------------------------------------------------------

void frmATC::Freeze_Game() {
    const int winner = game_.state().Winner;
    for (int k = 1; k <= 3; ++k)
        lblTarget[size_t(k)]->hide();
    Publish_ATC(game_);
    // The winner's number shows the bull; the others keep the numbers they reached.
    lblPlayerScore[size_t(winner)]->setText(Q(game_.Score_Text(winner)));
    lblShootingTaget->setText(QStringLiteral("B"));
    Show_Leaders();
}

Game_Over_Report frmATC::End_Report() {
    const int winner = game_.state().Winner;
    // The rows and the records flag come from the table that Turn_Result stored, while the record
    // values are computed from game_ through the callback, so the game must still be loaded when
    // that is called.
    return Game_Over_Report::Of(ATC_Descriptor, lastOver_.rows, winner, QStringLiteral("MPR"))
        .Records(lastOver_.checkRecords, winner, Label_Captions(12))
        .Record_Values(12, [&](int p) { return ATC_Record_Values(game_.state(), p); });
}

void frmATC::After_Game_Over() {
    const AtcState& s = game_.state();
    const int winner = s.Winner;
    const GameEndPlan plan = game_.Game_End(Stats_Ticks<16>(), G_Cpu.CPU_Level);
    Colour_Names();
    // One slot more than there are players, so a name's index equals the player's number; slot 0
    // stays empty.
    std::vector<std::string> names(size_t(s.Number_Of_Players + 1));
    for (int j = 1; j <= s.Number_Of_Players; ++j)
        names[size_t(j)] = S(lblPlayer[size_t(j)]->text());
    // Set before the plan runs, so that whatever the plan triggers finds the winner's name here.
    G_Awards.Achievement_Player = lblPlayer[size_t(winner)]->text();
    Run_Game_End_Plan(plan, names, kSection);
}

// ---- Saved games ----------------------------------------------------------------------------------

void frmATC::Save_Game_ATC() {
    if (!game_.state().Game_In_Progress) return;
    // Names the first two players however many take part, and is set before Save is called.
    G_Popup.Input_Text = lblPlayer[1]->text() + QStringLiteral(" vs ") + lblPlayer[2]->text();
    ATC_Save_File.Save(game_, platform::now());
}

// ---- Target markers -------------------------------------------------------------------------------

void frmATC::lblTarget_MouseDown(int index, int button, int, float X, float Y) {
    // The same offset as a press on the board picture; the button flags are left alone.
    if (index >= 1 && index <= 3) Overlay_Press(*lblTarget[size_t(index)], button, X, Y, true);
}

// Takes the label itself because X and Y are counted from the marker's corner, not the board's.
// The index check keeps the null slot 0 out.
void frmATC::lblTarget_MouseMove(int index, int, int, float X, float Y) {
    if (index >= 1 && index <= 3) Overlay_Move(*lblTarget[size_t(index)], X, Y);
}

// Needs neither index nor position: the press has already stored the dart's point, and the button
// alone decides what the release does.
void frmATC::lblTarget_MouseUp(int, int button, int, float, float) {
    Board_Marker_Release(button);
}

// ---- Number editor --------------------------------------------------------------------------------

void frmATC::lblPlayerScore_MouseDown(int index, int button) {
    const AtcState& s = game_.state();
    // Whenever the editor may not open for this press, one that is already open closes, so a press
    // on another player's number also drops an unfinished entry.
    if (!picNewScore->Opens_On(button, index == s.Current_Player, s.Game_In_Progress)) {
        Close_Score_Box();
        return;
    }
    EditIndex = index;
    // Opens 945 twips above the row's top, held between 1300 and 16200 - 2700 - 150 = 13350. A row
    // at 2000 would give 1055 and is moved to 1300; one at 14400 would give 13455 and is moved to
    // 13350.
    const int top = std::clamp(kRows.Top(index) - 945, 1300, 16200 - 2700 - 150);
    picNewScore->Open_At(6800, top, s.Score_Label[size_t(index)]);
}

// Called from many places without asking whether the editor is open. The focus moves only if
// Close() returns true during a game.
void frmATC::Close_Score_Box() {
    // A closed editor gives the keys back to the screen.
    if (picNewScore->Close() && G_Game.Game_In_Progress) {
        KeyPreview = true;
        Set_Focus(picDecoy);
    }
}

void frmATC::cmdScoreOK_Click() {
    txtNewScore_KeyDown(Qt::Key_Return);
}

void frmATC::txtNewScore_KeyDown(int key) {
    if (key == Qt::Key_Escape) {
        Close_Score_Box();
        // Set here as well, because Close_Score_Box gives the keys back only while a game is
        // running.
        KeyPreview = true;
        return;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    // A Return that arrives with the editor closed must not enter the text left in the box.
    if (!picNewScore->isVisible()) return;
    // Edit_Score checks the text and changes the game only through its own rules. Closed ends the
    // edit with nothing to redraw, Invalid reports the allowed range without closing the editor
    // here, and Taken goes on below to refresh the screen.
    const AtcEdit edit = game_.Edit_Score(S(txtNewScore->text()));
    switch (edit) {
    case AtcEdit::Closed:
        Close_Score_Box();
        return;
    case AtcEdit::Invalid:
        G_Popup.Message_Text = QStringLiteral("Value must be between 1 - 21.\r\nUse 21 for Bull.");
        picNewScore->Refuse(G_Popup.Message_Text, QStringLiteral("Invalid Value"));
        return;
    case AtcEdit::Taken:
        break;
    }
    Publish_ATC(game_);
    // Edit_Score is given no player, so the row to redraw is the current player's and not looked
    // up through EditIndex.
    const int p = game_.state().Current_Player;
    lblPlayerScore[size_t(p)]->setText(Q(game_.Score_Text(p)));
    Close_Score_Box();
    // The corrected number changes the thrower's target, so the large target, the board markers
    // and the leader marks all have to follow it.
    lblShootingTaget->setText(Q(game_.Shooting_Text()));
    Show_Markers();
    Show_Leaders();
    KeyPreview = true;
}

// ---- Keys, mouse, closing -------------------------------------------------------------------------

bool frmATC::Close_Sub_Panel() {
    // Returns true only if there was an open editor to close, which lets the caller tell a used
    // request from one it still has to handle.
    if (!picNewScore->isVisible()) return false;
    Close_Score_Box();
    return true;
}

void frmATC::Clear_Results() {
    game_.Unload();
}

// Only stores the factory under the caption; the window is built when the menu code calls it.
void Register_ATC_Screen() {
    Menus::Register_Game_Screen(QString::fromUtf8(ATC_Descriptor.caption), [] { return new frmATC(); });
}

#include "moc_frm_atc.cpp"
