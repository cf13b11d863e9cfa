/*
 * Runs the Golf screen: the score card, the settings panel, the stroke pickers and the turns of
 * people and computer. The rules and strokes live in game_; the screen passes it input and redraws
 * the card from its state, keeping for itself such things as the text colours, the cell waiting
 * for a pick and the busy flags. Strokes come by key, by picker or from the computer's darts, and
 * a scored hole goes through After_Hole, which runs the effects, publishes the new state and
 * passes the turn on. The shared copy must be published before the computer throws, because
 * Take_Computer_Dart reads the player and hole from there.
 */
#include "games/golf/ui/frm_golf.h"
#include "board/ui/screen_text.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_saves.h"
#include "store/state_sounds.h"

#include "board/players_darts.h"
#include "games/core/shared_state.h"
#include "games/core/ui/now_shooting.h"
#include "games/core/ui/panel_choices.h"
#include "games/core/ui/screen_layers.h"
#include "games/core/ui/screen_parts.h"
#include "games/core/ui/settings_panel.h"
#include "games/core/ui/turn_flow.h"
#include "games/golf/golf_aim.h"
#include "games/golf/golf_descriptor.h"
#include "games/golf/golf_files.h"
#include "games/golf/golf_save.h"
#include "games/golf/golf_settings.h"
#include "games/golf/golf_shared_state.h"
#include "games/golf/ui/golf_pictures.h"
#include "games/golf/ui/golf_settings_panel.h"
#include "platform/app_error.h"
#include "platform/clock_source.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/label_fit.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screen_defaults.h"
#include "shell/ui/screens.h"
#include "store/achievements_file.h"
#include "store/players.h"
#include "store/records_check.h"
#include "store/sound_requests.h"
#include "store/validation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>

using namespace platform::ui;
using namespace screen_text;

// Registers a factory and not a screen: a frmGolf is built only when the lambda is called.
void Register_Golf_Screen() {
    Register_Golf_Defaults_Panel();
    Menus::Register_Game_Screen(QString::fromUtf8(Golf_Descriptor.caption), [] { return new frmGolf(); });
}

namespace {

// Cell backgrounds and text colours of the card.
const QColor kCleared = platform::ui::fromBgr(0xFFFFFF);
const QColor kToPlay = platform::ui::fromBgr(0x00FF00);
const QColor kFinished = platform::ui::fromBgr(0xE0E0E0);
const QColor kBlack = platform::ui::fromBgr(0x000000);
const QColor kGreen = platform::ui::fromBgr(0x00C000);
// The low byte is red in this order, so 0x0000FF is pure red and not blue.
const QColor kRed = platform::ui::fromBgr(0x0000FF);
// The numbers picker: its back, the shapes at rest and under the pointer.
const QColor kPickerBack = platform::ui::fromBgr(0x50AB8F);
const QColor kPickerHover = platform::ui::fromBgr(0x80FF80);

// Black shares the last return with any value outside the enum, so the function gives a usable
// colour for every input.
QColor Colour_Of(GolfColour c) {
    switch (c) {
    case GolfColour::Green:
        return kGreen;
    case GolfColour::Red:
        return kRed;
    case GolfColour::Black:
        break;
    }
    return kBlack;
}

Game_Screen_Info Golf_Info() {
    auto info = Game_Screen_Info::Of(Golf_Descriptor);
    // These are object names given while the controls are built, so renaming a control there means
    // changing it here too.
    info.Theme = {{{"lblPlayersName"}, {"lblKB"}, {"lblNum", 1, 4}},
                  {{"lblPlayer", 1, 4}, {"lblTotals"}},
                  {{"fraScoring"},
                   {"fraHoles"},
                   {"optHoles", 1, 3},
                   {"optScoringOptions", 1, 2},
                   {"chkColor"},
                   {"chkShowAvatar"},
                   {"chkHorizontalKey"}}};
    info.Has_Board = false;
    info.Has_Dart_Values = false;
    info.Has_Now_Shooting = true;
    return info;
}

// The stroke a digit key gives (main row or keypad), or 0.
int Stroke_Of_Key(const QKeyEvent& key) {
    const int k = key.key();
    // Qt numbers the digit keys in sequence, so Key_3 - Key_0 is 3. Keypad digits carry the same
    // key codes.
    if (k >= Qt::Key_1 && k <= Qt::Key_5) return k - Qt::Key_0;
    return 0;
}

} // namespace

// ---- Graphical picker -----------------------------------------------------------------------------

Golf_Ring_Key::Golf_Ring_Key(QWidget* parent) : QWidget(parent) {
    picture_ = golf_look::Ring_Key_Picture(platform::ui::dp(147), platform::ui::dp(415));
    resize(picture_.size());
    setCursor(Qt::PointingHandCursor);
}

void Golf_Ring_Key::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), picture_);
}

void Golf_Ring_Key::mousePressEvent(QMouseEvent* e) {
    // The height goes out in twips, the unit in which imgVertScore_MouseDown passes it to
    // Golf_Graphical_Stroke. With no handler set, the press is taken and nothing happens.
    if (onPress) onPress(platform::pixelsToTwips(double(e->position().y())));
    e->accept();
}

// ---- Construction ---------------------------------------------------------------------------------

frmGolf::frmGolf(QWidget* owner) : ComputerGameScreen(Golf_Info(), owner) {
    Flow_Reads(game_.state().Game_In_Progress, game_.state().Current_Player, &game_.state().Round_Number);
    Restore_Reads(game_.state().Game_Player_Names, game_.state().Number_Of_Players);
    flow.board_turns = false;
    flow.stop_play_at_end = true;
    buildCard();
    buildLowerPanel();
    buildSettings();
    buildPickers();
    // The colours must be set before the first Show_Card, since Show_Cell reads them for its text.
    // Slots and holes count from 1, so index 0 is not used.
    for (int p = 1; p <= 4; ++p)
        for (int h = 1; h <= 18; ++h)
            colour_[size_t(p)][size_t(h)] = GolfColour::Black;
    Show_Card(false);
    Show_Full_Card();
    shpCPBox->hide();
    // Qt puts later siblings on top, so the panel has to be lifted over the card and pickers built
    // after it.
    fraSettings->raise();
}

frmGolf::~frmGolf() = default;

void frmGolf::buildCard() {
    // The holes' heads, each under its ball, and the totals' head.
    const screen_parts::Look head{
        Sans(26, true), Qt::AlignCenter,
        platform::ui::sheet("color: #ffffff; background: rgba(10,60,30,200); border-radius: 6px;")};
    for (int h = 1; h <= 18; ++h) {
        const int left = kCellLeft + (h - 1) * kCellPitch;
        // Half of the width left over beside the ball goes on each side, which centres it on its
        // column. The balls are indexed from 0 and the hole labels from 1.
        Make_Label({.place = {left + (kCellWidth - 700) / 2, 1550, 700, 700},
                    .made = &imgGolfBall[size_t(h - 1)],
                    .picture = golf_look::Golf_Ball_Picture(px(700))});
        Make_Label({head,
                    QString::number(h),
                    {left, 2350, kCellWidth, 700},
                    &lblHole[size_t(h)],
                    QStringLiteral("lblHole(%1)").arg(h)});
    }
    Make_Label({head, "Total", {kTotalLeft, 2350, kTotalWidth, 700}, &lblTotals, "lblTotals"});

    for (int p = 1; p <= 4; ++p) {
        const int top = kRows.Top(p);
        for (int h = 1; h <= 18; ++h) {
            // The screen owns the cell as its Qt parent; lblPHole only points to it.
            auto* cell = new ClickLabel(this);
            cell->setObjectName(QStringLiteral("lblP%1Hole(%2)").arg(p).arg(h));
            cell->setFont(Sans(34, true));
            cell->setAlignment(Qt::AlignCenter);
            placeTwips(cell, kCellLeft + (h - 1) * kCellPitch, top, kCellWidth, kRows.height);
            // Slot and hole are captured by value, because the loop variables are gone by the time
            // a click arrives.
            connect(cell, &ClickLabel::clicked, this, [this, p, h] { Hole_Cell_Click(p, h); });
            lblPHole[size_t(p)][size_t(h)] = cell;
        }
        auto* total = new QLabel(this);
        total->setObjectName(QStringLiteral("lblTotal(%1)").arg(p));
        total->setFont(Sans(40, true));
        total->setAlignment(Qt::AlignCenter);
        total->setStyleSheet(platform::ui::sheet(
            QStringLiteral("color: #101010; background: #fff3b0; border: 1px solid #404040;")));
        placeTwips(total, kTotalLeft, top, kTotalWidth, kRows.height);
        lblTotal[size_t(p)] = total;
    }
    scoreboard::Build(*this, kRows, 4,
                      {{.labels = lblPlayer, .name = QStringLiteral("lblPlayer"), .font = Sans_Points(28),
                        .style = platform::ui::sheet(QStringLiteral(
                            "color: #ffffff; background: rgba(10,60,30,200); border-radius: 6px;")),
                        .left = kNameCentre - kNameWidth / 2, .width = kNameWidth, .top = 100, .height = 800}});

    shpCPBox = new QFrame(this);
    shpCPBox->setObjectName(QStringLiteral("shpCPBox"));
    shpCPBox->setStyleSheet(platform::ui::sheet(
        QStringLiteral("#shpCPBox { background: transparent; border: 4px solid #ff2020; }")));
    shpCPBox->resize(px(kCellWidth + 100), px(kRows.height + 100));
    // A click inside the frame picks on the current cell beneath it.
    screen_layers::Border_Only(shpCPBox, 4);
}

void frmGolf::buildLowerPanel() {
    // The "Now Shooting" frame of the base, moved under the card.
    fraNowShooting = lblPlayerNow->parentWidget();
    fraNowShooting->setObjectName(QStringLiteral("fraNowShooting"));
    placeTwips(fraNowShooting, 600, 8600, 2800, 4200);
    fraNowShooting->setVisible(false);

    Make_Labels(
        {{.look =
              {Sans(30, true), Qt::AlignCenter,
               platform::ui::sheet(
                   "color: #ffe680; background: rgba(0,0,0,120); border-radius: 10px; padding: 4px 12px;")},
          .place = {19500, 8600, 6750, 900},
          .made = &lblHoleNow,
          .name = "lblHoleNow",
          .shown = false},
         // What each stroke means, beside the card.
         {.look =
              {Sans(20), Qt::AlignLeft | Qt::AlignTop,
               platform::ui::sheet(
                   "color: #f0f0f0; background: rgba(0,0,0,120); border-radius: 10px; padding: 8px 14px;"),
               Qt::RichText},
          .text = platform::ui::sheet(
              "<b style='font-size:24px'>Strokes on hole <i>n</i></b><br>"
              "<b>1</b> &nbsp;double <i>n</i> (hole in one)<br><b>2</b> &nbsp;treble <i>n</i><br>"
              "<b>3</b> &nbsp;inner single <i>n</i><br><b>4</b> &nbsp;outer single <i>n</i><br>"
              "<b>5</b> &nbsp;anything else<br><br>"
              "Type 1 to 5 and press Enter,<br>or click your cell to pick."),
          .place = {19500, 9700, 6750, 3750},
          .name = "lblStrokeKey"}});
}

void frmGolf::buildSettings() {
    placeTwips(fraSettings, 4300, 8600, 14600, 6900);
    QWidget* panel = fraSettings;
    placeTwips(settings_panel::Retitle_Heading(*this), 700, 250, 5200, 600);
    settings_panel::Player_Boxes(*this, {.count = 4, .number_left = 150, .number_width = 450, .box_left = 700,
                                         .box_width = 5200, .top = 1000, .row_step = 1100,
                                         .number_font = Sans(26, true), .box_font = Sans(22)});
    settings_panel::Place_Keyboard(*this, QStringLiteral("lblKB"), 700, 5500);

    // The scoring input's choice (no option of the game) looks like the holes' choice beside it.
    const QString radio =
        platform::ui::sheet(QString::fromLatin1(store::Option_Named(Golf_Options(), "optHoles").game_style));
    using settings_panel::Choice;
    const store::Game_Options& options = Golf_Options();
    // Only a pointer is kept, which works because Golf_Options() returns a static list that
    // outlives the screen.
    Panel_Option_Rows = &options;
    fraHoles = settings_panel::Option_Array(*this, options, "optHoles", optHoles);
    fraScoring = settings_panel::Titled_Frame(
        panel, {"Scoring Input", QStringLiteral("fraScoring"), {10500, 300, 3700, 1750}, Sans(22, true)});
    optScoringOptions[1] = Choice<QRadioButton>(
        *this, fraScoring,
        {"Graphical", QStringLiteral("optScoringOptions(1)"), {250, 450, 3000, 480}, Sans(22), radio});
    optScoringOptions[2] = Choice<QRadioButton>(
        *this, fraScoring,
        {"Numbers", QStringLiteral("optScoringOptions(2)"), {250, 1050, 3000, 480}, Sans(22), radio});
    // Graphical is the starting choice. Set_Up_Input_Box looks at this button alone and takes it
    // as Numbers when unticked.
    optScoringOptions[1]->setChecked(true);

    chkShowAvatar = settings_panel::Declared<QCheckBox>(*this, options, "chkShowAvatar");
    chkColor = settings_panel::Declared<QCheckBox>(*this, options, "chkColor");
    chkHorizontalKey = Choice<QCheckBox>(
        *this, panel,
        {"Horizontal Key", QStringLiteral("chkHorizontalKey"), {6600, 4300, 4000, 520}, Sans(22)});
    chkHorizontalKey->hide();
    // The "Now Shooting" frame follows the tick at any time.
    connect(chkShowAvatar, &QCheckBox::toggled, this, [this](bool on) { fraNowShooting->setVisible(on); });
}

void frmGolf::buildPickers() {
    fraScore = new QFrame(this);
    fraScore->setObjectName(QStringLiteral("fraScore"));
    fraScore->setStyleSheet(QStringLiteral("#fraScore { background: %1; }").arg(kPickerBack.name()));
    // The boxes are 1095 high on a pitch of 1080, so each runs 15 into the next and the last one
    // needs 15 more: 5 * 1080 + 15 = 5415.
    fraScore->resize(px(1005), px(5 * 1080 + 15));
    for (int k = 1; k <= 5; ++k) {
        // Stroke 5 is at the top and 1 at the bottom: k = 5 gives 0, k = 3 gives 2160 and k = 1
        // gives 4320. Set_Up_Input_Box relies on the 2160.
        const int top = (5 - k) * 1080;
        auto* shape = new QFrame(fraScore);
        shape->setStyleSheet(QStringLiteral("background: %1;").arg(kPickerBack.name()));
        placeTwips(shape, 0, top, 1005, 1095);
        shpInput[size_t(k)] = shape;
        // The label lies over the shape with a transparent back: it takes clicks and moves, while
        // the shape below shows the hover colour through it.
        auto* box = screen_parts::Make_Click_Label(
            fraScore, {.look = {Sans(40, true), Qt::AlignCenter, "color: #102010; background: transparent;"},
                       .text = QString::number(k),
                       .place = {0, top, 1005, 1095},
                       .name = QStringLiteral("lblInput(%1)").arg(k)});
        box->setCursor(Qt::PointingHandCursor);
        connect(box, &ClickLabel::clicked, this, [this, k] { lblInput_Click(k); });
        connect(box, &ClickLabel::mouseMoved, this, [this, k] { lblInput_MouseMove(k); });
        lblInput[size_t(k)] = box;
        // Each line marks the upper edge of a box, so the topmost, 5, needs none.
        if (k < 5) {
            auto* line = new QFrame(fraScore);
            line->setStyleSheet(QStringLiteral("background: #203020;"));
            placeTwips(line, 0, top, 1005, 30);
        }
    }
    fraScore->hide();

    imgVertScore = new Golf_Ring_Key(this);
    imgVertScore->setObjectName(QStringLiteral("imgVertScore"));
    imgVertScore->onPress = [this](double y) { imgVertScore_MouseDown(y); };
    imgVertScore->hide();
}

void frmGolf::Before_Defaults() {
    // The saved defaults as far as the panel can take them; Show_Saved_Defaults applies them again
    // and reports a value it cannot take.
    Menus::Defaults::Preset_Options(*this, Golf_Options());
    // Set directly as well, because toggled is sent only when a tick changes; a default equal to
    // the present tick would leave the frame as it was.
    fraNowShooting->setVisible(chkShowAvatar->isChecked());
}

// ---- Reading and showing the panel ------------------------------------------------------------------

Golf_Settings frmGolf::Options_From_Panel() const {
    return settings_panel::Panel_Values<Golf_Settings>(*this, Golf_Options());
}

void frmGolf::Show_Options(const Golf_Settings& o) {
    Golf_Settings shown = o;
    shown.Avatar = Options_From_Panel().Avatar; // not saved: the panel keeps its tick
    settings_panel::Show_Panel_Values(*this, Golf_Options(), shown);
}

// ---- Showing the card -------------------------------------------------------------------------------

QColor frmGolf::Cell_Text_Colour(int slot, int hole) const {
    // A slot or hole off the card reads as black and never reaches the array.
    if (slot < 1 || slot > 4 || hole < 1 || hole > 18) return kBlack;
    return Colour_Of(colour_[size_t(slot)][size_t(hole)]);
}

// Works the colour out from the stroke now in the rules and keeps it in colour_. Call it after the
// stroke is written and before the cell is shown. Redrawing the card does not work it out again,
// so ticking or clearing the colour box leaves cells already played as they are until they are
// coloured anew.
void frmGolf::Colour_Cell(int slot, int hole, bool colorCoded) {
    if (slot < 1 || slot > 4 || hole < 1 || hole > 18) return;
    colour_[size_t(slot)][size_t(hole)] =
        Golf_Stroke_Colour(game_.state().Cell[size_t(slot)][size_t(hole)], colorCoded);
}

// The slot must be 1..4 and the hole 1..18, since the label is looked up without a check; the
// callers here keep to that.
void frmGolf::Show_Cell(int slot, int hole, bool current) {
    ClickLabel* cell = lblPHole[size_t(slot)][size_t(hole)];
    cell->setText(Q(game_.Cell_Text(slot, hole)));
    // Being the current cell outranks being finished, so a cell with a stroke in it stays green
    // while it is the one to play.
    const QColor back = current ? kToPlay : game_.Cell_Finished(slot, hole) ? kFinished : kCleared;
    cell->setStyleSheet(
        platform::ui::sheet(QStringLiteral("color: %1; background: %2; border: 1px solid #404040;")
                                .arg(Cell_Text_Colour(slot, hole).name(), back.name())));
}

// Redraws all 72 cells and the four totals from the rules. With markCurrent false no cell is green
// and the red frame goes away; After_Hole uses that while the effects run, and Freeze_Game for the
// final card.
void frmGolf::Show_Card(bool markCurrent) {
    const GolfState& s = game_.state();
    for (int p = 1; p <= 4; ++p) {
        for (int h = 1; h <= 18; ++h) {
            const bool current =
                markCurrent && s.Game_In_Progress && p == s.Current_Player && h == s.Golf_Hole;
            Show_Cell(p, h, current);
        }
        lblTotal[size_t(p)]->setText(Q(game_.Total_Text(p)));
    }
    if (markCurrent && s.Game_In_Progress)
        Place_Current_Box();
    else
        shpCPBox->hide();
}

void frmGolf::Place_Current_Box() {
    const GolfState& s = game_.state();
    // Golf_Hole goes to 19 after the last hole, and there is no cell for that.
    if (s.Current_Player < 1 || s.Current_Player > 4 || s.Golf_Hole < 1 || s.Golf_Hole > 18) {
        shpCPBox->hide();
        return;
    }
    const QLabel* cell = lblPHole[size_t(s.Current_Player)][size_t(s.Golf_Hole)];
    // The frame was made 100 twips larger than a cell in both directions, so 50 left and 50 up
    // centres it. Change the two figures together.
    shpCPBox->move(cell->x() - px(50), cell->y() - px(50));
    shpCPBox->show();
    shpCPBox->raise();
}

// Brings back the rows of all four slots; Show_Started later hides those without a player.
void frmGolf::Show_Full_Card() {
    for (int p = 1; p <= 4; ++p) {
        for (int h = 1; h <= 18; ++h)
            lblPHole[size_t(p)][size_t(h)]->show();
        lblTotal[size_t(p)]->show();
        lblPlayer[size_t(p)]->show();
    }
}

void frmGolf::Place_Name(int slot) {
    // A name wider than its column shrinks half a point at a time until it fits (never below 8
    // points); a narrow one keeps the column's width.
    scoreboard::Place_Name(*lblPlayer[size_t(slot)], Q(game_.state().Game_Player_Names[size_t(slot)]),
                           {.pad = 8, .over = kNameWidth, .fit = kNameWidth - 20, .width = kNameWidth},
                           kNameCentre, kRows.Top(slot) + 100, 800);
}

void frmGolf::Show_Thrower() {
    const GolfState& s = game_.state();
    // A Current_Player of 0, with nobody on turn, shows slot 1 instead of the unused slot 0.
    const int p = std::clamp(s.Current_Player, 1, 4);
    Set_Dart_Image(p);
    now_shooting::Show_Name(*lblPlayerNow, Q(s.Game_Player_Names[size_t(p)]), 6.0, false);
    fraNowShooting->setVisible(chkShowAvatar->isChecked());
    if (s.Game_In_Progress && s.Golf_Hole >= 1 && s.Golf_Hole <= 18) {
        // A long name shrinks the caption to its box rather than cutting it at both ends.
        platform::ui::fitLabelLine(lblHoleNow,
                                   QStringLiteral("%1  -  Hole %2: throw at %2")
                                       .arg(Q(s.Game_Player_Names[size_t(p)]))
                                       .arg(s.Golf_Hole),
                                   Sans(30, true), 8);
        lblHoleNow->show();
    } else {
        lblHoleNow->hide();
    }
}

void frmGolf::Close_Pickers() {
    fraScore->hide();
    imgVertScore->hide();
}

bool frmGolf::Picker_Open() const {
    return fraScore->isVisible() || imgVertScore->isVisible();
}

// ---- START --------------------------------------------------------------------------------------------

void frmGolf::Restore_Rules() {
    Golf_Save_File.Restore(game_, G_Saves.Selected_Save);
}

// Colours are worked out again from the restored strokes, so this must follow Restore_Rules. The
// coding comes from the game's own options and not from the tick on the panel.
void frmGolf::Show_Saved_Extras() {
    for (int p = 1; p <= 4; ++p)
        for (int h = 1; h <= 18; ++h)
            Colour_Cell(p, h, game_.state().options.Color_Coded());
}

// Drops what an earlier game may have left behind: an open picker, a cell waiting for its stroke,
// or a raised FinishingHole, which would make Form_KeyDown swallow every key but Space.
void frmGolf::Before_Start() {
    Close_Pickers();
    FinishingHole = false;
    HoldPlayerData.clear();
}

// Lays out the card for the players of this game. If Offer_Profiles or Load_Dart_Styles returns
// false, the start ends there with false and the later steps do not run.
bool frmGolf::Show_Started() {
    const GolfState& s = game_.state();
    StartHole = s.StartHole;
    Publish_Golf(game_);
    Set_Round_Caption();
    if (!Offer_Profiles(4)) return false;
    // Rows of the players; the others stay hidden for the length of the game.
    for (int p = 1; p <= 4; ++p) {
        const bool plays = p <= s.Number_Of_Players;
        for (int h = 1; h <= 18; ++h)
            lblPHole[size_t(p)][size_t(h)]->setVisible(plays);
        lblTotal[size_t(p)]->setVisible(plays);
        if (plays) {
            Place_Name(p);
        } else {
            // The text is cleared too, so no name from an earlier game stays in an unused slot.
            lblPlayer[size_t(p)]->clear();
            lblPlayer[size_t(p)]->hide();
        }
    }
    Show_Card(true);
    if (!Load_Dart_Styles(s.Number_Of_Players)) return false;
    Show_Thrower();
    return true;
}

// Not Start_Play: the card takes the strokes, so there is no board picture, hover box or Undo to
// set up.
void frmGolf::Begin_Play() {
    KeyPreview = true;
    G_Saves.Loading_Save = false;
    emit started();
    Set_Focus(picDecoy);
    // With a person on turn there is nothing more to do, as play waits for a key or a click. A
    // computer on turn throws at once, and the focus is set again afterwards.
    if (!Name_Label_Is_Computer(game_.state().Current_Player)) return;
    Run_Steps({[&] { Computers_Turn(); }, [&] { Set_Focus(picDecoy); }});
}

// ---- Stroke entry ---------------------------------------------------------------------------------

void frmGolf::Stroke_Key(int stroke) {
    const GolfState& s = game_.state();
    if (!s.Game_In_Progress) return;
    // A digit only changes the cell of the player on turn; the hole is not finished until
    // Enter_Key. A stroke the rules refuse leaves the card as it was.
    if (!game_.Key_Stroke(stroke)) return;
    Colour_Cell(s.Current_Player, s.Golf_Hole, chkColor->isChecked());
    Show_Cell(s.Current_Player, s.Golf_Hole, true);
}

void frmGolf::Hole_Cell_Click(int slot, int hole) {
    // Clicks do nothing on rows without a player, while a hole is being finished or while the
    // computer throws.
    if (slot > game_.state().Number_Of_Players || FinishingHole || cpuBusy_) return;
    if (fraSettings->isVisible()) return;
    // The rules get the panel's options first, so that Can_Pick judges by the choices as they
    // stand now.
    game_.Set_Options(Options_From_Panel());
    if (!game_.Can_Pick(slot, hole)) return;
    // One digit for the slot, then the hole: slot 2 at hole 14 gives "214". Slots never pass 4, so
    // the first character is always the whole slot and mid(1) the hole.
    HoldPlayerData = QString::number(slot) + QString::number(hole);
    Set_Up_Input_Box();
}

void frmGolf::Set_Up_Input_Box() {
    Trap_Errors(QStringLiteral("Set_Up_Input_Box"), [&] {
        // Stays off until lblInput_Click takes a stroke and turns it on again.
        KeyPreview = false;
        const int hole = HoldPlayerData.mid(1).toInt();
        // An empty HoldPlayerData turns into hole 0 and is refused here, before it can index the
        // labels.
        if (hole < 1 || hole > 18)
            throw AppError(9, QStringLiteral("Set_Up_Input_Box"), QStringLiteral("Subscript out of range"));
        // The middle box "3" lies level with the frame of the cell to be played now.
        const int left = twips(lblPHole[1][size_t(hole)]->x());
        // Box "3" starts 2 * 1080 = 2160 twips down the picker, so taking that off the frame's top
        // brings the two level. Cells of one hole share their left edge in every row, which is why
        // slot 1 serves for the position above.
        const int top = twips(shpCPBox->y()) - 2160;
        fraScore->move(px(left), px(top));
        imgVertScore->move(px(left + 750), px(top - 360));
        for (int k = 1; k <= 5; ++k)
            shpInput[size_t(k)]->setStyleSheet(QStringLiteral("background: %1;").arg(kPickerBack.name()));
        if (optScoringOptions[1]->isChecked()) {
            imgVertScore->show();
            imgVertScore->raise();
        } else {
            fraScore->show();
            fraScore->raise();
        }
        Set_Focus(picDecoy);
    });
}

void frmGolf::lblInput_MouseMove(int index) {
    if (index < 1 || index > 5) return;
    // Moves within a box already lit end here, so the five style sheets are not set again for
    // every small movement.
    if (shpInput[size_t(index)]->property("hover").toBool()) return;
    for (int k = 1; k <= 5; ++k) {
        const bool on = k == index;
        shpInput[size_t(k)]->setProperty("hover", on);
        shpInput[size_t(k)]->setStyleSheet(
            QStringLiteral("background: %1;").arg((on ? kPickerHover : kPickerBack).name()));
    }
}

// A press on the ring picture becomes a stroke and takes the same path as a numbered box, where a
// result outside 1..5 is dropped.
void frmGolf::imgVertScore_MouseDown(double yTwips) {
    lblInput_Click(Golf_Graphical_Stroke(yTwips));
}

void frmGolf::lblInput_Click(int stroke) {
    if (FinishingHole || cpuBusy_) return;
    // QPointer turns null when the screen is destroyed, so the focus call at the end is skipped if
    // the pick led to its closing.
    QPointer<frmGolf> self(this);
    Run_End_Turn(QStringLiteral("lblInput_Click"), FinishingHole, [&] {
        // The shortest cell text is two characters, such as "11". A press with no cell waiting
        // ends here, as does a height that gave no stroke.
        if (HoldPlayerData.size() < 2 || stroke < 1 || stroke > 5) return;
        const int slot = HoldPlayerData.left(1).toInt();
        const int hole = HoldPlayerData.mid(1).toInt();
        KeyPreview = true;
        Close_Pickers();
        // Slot and hole are already copied out, so the waiting cell is dropped before the rules
        // run, and another click finds nothing to pick.
        HoldPlayerData.clear();
        const Golf_Settings options = Options_From_Panel();
        game_.Set_Options(options);
        const GolfState& s = game_.state();
        const int player = s.Current_Player;
        // Must be taken before Pick: After_Hole compares this row with the new one to find the
        // cells that were filled. The clamp keeps the index within 0..5.
        const std::array<int, 19> before = s.Cell[size_t(std::clamp(player, 0, 5))];
        const GolfHoleResult result = game_.Pick(slot, hole, stroke);
        // The loop in After_Hole colours only cells that were empty before, so a stroke picked
        // over an earlier one would get its colour only here.
        if (options.Color_Coded()) Colour_Cell(slot, hole, true);
        if (result.scored) {
            After_Hole(result, before, options.Color_Coded());
        } else {
            // Nothing was scored, so no effects will run and the flag is released at once.
            FinishingHole = false;
            Show_Card(true);
        }
        if (self) Set_Focus(picDecoy);
    });
}

// ---- Finishing a hole --------------------------------------------------------------------------

void frmGolf::Enter_Key() {
    // Enter is ignored while nobody is on turn in the shared state or a sound is still playing.
    if (G_Game.Current_Player == 0 || G_Sounds.Sound_Playing) return;
    if (!game_.state().Game_In_Progress) return;
    // From here Form_KeyDown takes only Space, until After_Hole releases the flag.
    FinishingHole = true;
    const Golf_Settings options = Options_From_Panel();
    game_.Set_Options(options);
    // As in lblInput_Click, the row must be copied before the rules change it.
    const std::array<int, 19> before =
        game_.state().Cell[size_t(std::clamp(game_.state().Current_Player, 0, 5))];
    const GolfHoleResult result = game_.Finish_Hole();
    After_Hole(result, before, options.Color_Coded());
}

// Shows a scored hole in two steps. The first draws the card without a current mark and runs the
// effects; the second releases the keys, publishes the state and then either ends the game or
// marks the next cell and thrower. An unscored result only releases the flag.
void frmGolf::After_Hole(const GolfHoleResult& result, const std::array<int, 19>& before, bool colorCoded) {
    if (!result.scored) {
        FinishingHole = false;
        return;
    }
    Run_Steps({[&] {
                   // Holes left empty were filled with 5.
                   const int p = result.player;
                   // A hole that went from 0 to 5 is coloured now; one that already held 4 keeps
                   // the colour it has.
                   for (int h = 1; h <= 18; ++h)
                       if (before[size_t(h)] == 0 && game_.state().Cell[size_t(p)][size_t(h)] != 0)
                           Colour_Cell(p, h, colorCoded);
                   Show_Card(false);
                   Run_Effects(result.effects);
               },
               [&] {
                   // Released before the next turn begins, or that player's keys and clicks would
                   // be refused.
                   FinishingHole = false;
                   Publish_Golf(game_);
                   if (result.newRound) Set_Round_Caption();
                   if (result.gameOver) {
                       // Has to be stored before Game_Over(), because End_Report takes its rows,
                       // winner and record slot from over_.
                       over_ = result.over;
                       Game_Over();
                       return;
                   }
                   Show_Card(true);
                   Show_Thrower();
                   // Where one computer follows another, it was the earlier one's Enter_Key that
                   // led here.
                   if (Name_Label_Is_Computer(game_.state().Current_Player)) Computers_Turn();
               }});
}

// ---- The computer ----------------------------------------------------------------------------------

// Not Throw_Computer_Darts: there is no Undo to lock, and after its three darts the computer writes
// its stroke and finishes the hole itself.
void frmGolf::Computers_Turn() {
    if (!Computer_May_Throw(game_.state().Game_In_Progress)) return;
    QPointer<frmGolf> self(this);
    // Holds the busy flag until the method returns by any path; meanwhile cell clicks, picker
    // clicks, digits and Enter have no effect.
    Busy_Scope busy(cpuBusy_);
    // Take_Computer_Dart compares with G_Golf and writes for G_Game's player, so both must show
    // this turn before the first dart.
    Publish_Golf(game_);
    const CPU_Player::Turn_Context context{this};
    for (int d = 1; d <= 3; ++d) {
        // The screen may be closed or the game ended during a dart. self is tested first, because
        // game_ is gone once the screen is destroyed.
        if (!self || !game_.state().Game_In_Progress) return;
        CPU_Player::Golf_AI(context, game_.state().Golf_Hole, d);
    }
    if (!self || !game_.state().Game_In_Progress) return;
    const GolfState& s = game_.state();
    if (s.Current_Player >= 1 && s.Current_Player <= 4) {
        const int stroke = s.Cell[size_t(s.Current_Player)][size_t(s.Golf_Hole)];
        // Keys the stroke already in the cell a second time, because Set_Hole_Cell writes and
        // shows it but does not set its colour. An empty cell, 0, is left to Finish_Hole.
        if (stroke >= 1) Stroke_Key(stroke);
    }
    Enter_Key();
}

void frmGolf::Take_Computer_Dart(const CPU_Player::Throw_Result& t, int) {
    // A dart outside the hole's number counts as stroke 5; otherwise the ring is the stroke. On
    // hole 7 a dart in 12 gives 5, while one in 7 with ring 2 gives 2.
    if (t.number != G_Golf.Golf_Hole) G_Cpu.Last_Throw_Ring = 5;
    if (G_Game.Current_Player >= 1 && G_Game.Current_Player <= 4)
        Set_Hole_Cell(G_Game.Current_Player, G_Golf.Golf_Hole, QString::number(G_Cpu.Last_Throw_Ring));
}

void frmGolf::Set_Hole_Cell(int player, int hole, const QString& caption) {
    const GolfState& s = game_.state();
    // The caller takes player and hole from the shared copy, so they are checked against the rules
    // first, and a cell other than the current one is not written. Text that is no number becomes
    // 0, which Key_Stroke then judges.
    if (player != s.Current_Player || hole != s.Golf_Hole) return;
    if (game_.Key_Stroke(caption.trimmed().toInt())) Show_Cell(player, hole, true);
}

// ---- The end of the game -------------------------------------------------------------------------

void frmGolf::Freeze_Game() {
    Close_Pickers();
    Publish_Golf(game_);
    Show_Card(false);
    // Also hides the hole caption, once the game is no longer running or the hole has passed 18.
    Show_Thrower();
}

Game_Over_Report frmGolf::End_Report() {
    const GolfState& s = game_.state();
    // A tie is reported as winner -1, so that no slot counts as having won.
    return Game_Over_Report::Of(Golf_Descriptor, over_.rows, over_.tie ? -1 : over_.winner,
                                Q(over_.statCaption))
        .Records(true, over_.recordSlot, Record_Screen_Of(s.Game_Player_Names))
        .Record_Values(4, [&](int p) { return Golf_Record_Values(s, p); });
}

void frmGolf::After_Game_Over() {
    // The finished card stays as it was played: the rows of slots that did not play stay hidden
    // until the next START lays the card out again.
    const GolfState& s = game_.state();
    const GameEndPlan plan = game_.Game_End(Stats_Ticks<5>(), G_Cpu.CPU_Level);
    // The whole array is copied, with its unused index 0, so a slot number still finds its own
    // name in the vector.
    std::vector<std::string> names(s.Game_Player_Names.begin(), s.Game_Player_Names.end());
    Run_Game_End_Plan(plan, names, QStringLiteral("Golf"));
}

// ---- Saved games ---------------------------------------------------------------------------------

void frmGolf::Save_Game_Golf() {
    // Without a running game the call ends quietly and no save is written.
    if (!game_.state().Game_In_Progress) return;
    Golf_Save_File.Save(game_, platform::now());
}

// ---- Keys and closing ----------------------------------------------------------------------------

bool frmGolf::Form_KeyDown(QKeyEvent& key) {
    const int k = key.key();
    // While a hole is being finished only Space is taken.
    if (FinishingHole && k != Qt::Key_Space) return true;
    if (Is_Screen_Key(k)) return GameScreen::Form_KeyDown(key);
    // With the settings panel up, Enter and the digits belong to the player boxes.
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    // Enter is given 0 here, so a 0 without Enter means a key this screen has no use for.
    const int stroke = enter ? 0 : Stroke_Of_Key(key);
    // False passes the key on, which lets names be typed into the player boxes; true, as below,
    // means it was taken.
    if ((!enter && stroke == 0) || fraSettings->isVisible() || !game_.state().Game_In_Progress) return false;
    // The key is used up without effect, so nobody can enter strokes during the computer's turn.
    if (cpuBusy_) return true;
    // A failed key leaves no hole half finished.
    Run_End_Turn(QStringLiteral("Form_KeyDown"), FinishingHole, [&] {
        if (enter)
            Enter_Key();
        else
            Stroke_Key(stroke);
    });
    return true;
}

// Acts on the rules alone; the card keeps what it shows until it is drawn again.
void frmGolf::Clear_Results() {
    game_.Unload();
}

#include "moc_frm_golf.cpp"
