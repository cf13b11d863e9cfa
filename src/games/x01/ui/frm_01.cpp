/*
 * Runs the '01 screen: it builds the controls, hands darts and turns to game_, which keeps the
 * score, and shows the result. lblStart_Click starts a game or the next leg, Show_Start fills the
 * board, and Turn_Result followed by Show_Next_Thrower ends one turn and prepares the next, with
 * the computer throwing when its turn comes. A finished leg goes through Game_Over, which may call
 * lblStart_Click again with Next_Leg set. engine_ supplies the hints and the computer's aim. Code
 * here also reads the shared G_Game, so Publish_X01 follows when a start or a turn has changed
 * game_.
 */
#include "games/x01/ui/frm_01.h"
#include "board/ui/screen_text.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_records.h"
#include "store/state_saves.h"
#include "store/state_sounds.h"

#include "board/players_darts.h"
#include "shell/ui/dartboard_input.h"
#include "games/x01/x01_aim.h"
#include "games/core/save_files.h"
#include "games/core/shared_state.h"
#include "games/core/ui/screen_layers.h"
#include "games/core/ui/screen_parts.h"
#include "games/core/ui/settings_panel.h"
#include "games/core/ui/turn_arrow.h"
#include "games/core/ui/turn_flow.h"
#include "games/x01/out_chart_file.h"
#include "games/x01/ui/x01_settings_panel.h"
#include "games/x01/x01_descriptor.h"
#include "games/x01/x01_files.h"
#include "games/x01/x01_records.h"
#include "games/x01/x01_settings.h"
#include "games/x01/x01_shared_state.h"
#include "platform/app_error.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_new_record.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screen_defaults.h"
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
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

using namespace platform::ui;
using namespace screen_text;

void Register_X01_Screen() {
    Register_X01_Defaults_Panel();
    // The factory builds a new screen at each call; registering builds none.
    Menus::Register_Game_Screen(QString::fromUtf8(X01_Descriptor.caption), [] { return new frm01(); });
}

namespace {

const QString kComponent = QStringLiteral("frm01");

// Horizontal centres of the four score columns (twips); players 3 and 4 sit outside 1 and 2.
constexpr std::array<int, 5> kColumnCentre{0, 3750, 7740, 1545, 9960};
constexpr int kColumnWidth = 2160;
constexpr int kRowTop = 3480;
constexpr int kRowStep = 560;
// Top of the arrow in twips when it is at rest; Place_Arrow and Turn_Result put it back there, and
// the bounce timer gets it as its base.
constexpr int kArrowRest = 1900;

const QColor kRowColour = platform::ui::fromBgr(0xFFFF00); // cyan
const QColor kBustColour = platform::ui::fromBgr(0xFF);    // red

// The turn arrow: a yellow arrow pointing down at the thrower's name.
QPixmap Arrow_Picture(int w, int h) {
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The shaft is 34 percent of the width, so with w = 100 it runs from 33 to 67. The margins of
    // one and two units leave room for the outline at the edges.
    const double sw = w * 0.34, one = platform::ui::dpF(1), two = platform::ui::dpF(2);
    path.moveTo((w - sw) / 2, one);
    path.lineTo((w + sw) / 2, one);
    path.lineTo((w + sw) / 2, h * 0.45);
    path.lineTo(w - two, h * 0.45);
    path.lineTo(w / 2.0, h - two);
    path.lineTo(two, h * 0.45);
    path.lineTo((w - sw) / 2, h * 0.45);
    path.closeSubpath();
    p.setPen(QPen(QColor(60, 40, 0), two));
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(255, 214, 40));
    g.setColorAt(1, QColor(255, 160, 0));
    p.setBrush(g);
    p.drawPath(path);
    return pm;
}

// The header bar over the screen: the game name (the start value), the round, and the legs and
// sets of the match placed after the name.
void Header_Title(const QString& value) {
    // Without a header there is nothing to do; the same holds for the other header functions.
    if (frmHeader* h = Menus::Header()) {
        h->lblHeaderName->setText(value);
        // The width must match the new text before the name is centred.
        h->lblHeaderName->adjustSize();
        h->Center_Header_Name();
    }
}
void Header_Legs_Sets(const QString& caption, bool visible) {
    if (frmHeader* h = Menus::Header()) {
        h->lblLegsSets->setText(caption);
        h->lblLegsSets->adjustSize();
        // Placed from the right edge of the name, so Header_Title has to run first, as it does in
        // Show_Start.
        h->lblLegsSets->move(h->lblHeaderName->x() + h->lblHeaderName->width() + px(200),
                             h->lblLegsSets->y());
        h->lblLegsSets->setVisible(visible);
    }
}
void Header_Stop_Clock() {
    if (frmHeader* h = Menus::Header()) h->tmrGame->stop();
}

// A scoreless turn always asks (the player stays silent while muted); the other sounds only when
// sounds are on.
bool X01_Takes_Effect(const TurnEffect& e) {
    // The sound name must begin with this text. Its leading blank keeps " 60 Points" from
    // matching, so that one stays silent while muted.
    return e.kind != TurnEffect::Kind::Sound || e.sound.find(" 0 Points") == 0 || !G_Sounds.Mute_Sounds;
}

} // namespace

// ---- Construction -----------------------------------------------------------------------------

namespace {
Game_Screen_Info X01_Info() {
    auto info = Game_Screen_Info::Of(X01_Descriptor);
    info.Theme = {
        {{"lblPlayersName"}, {"lblKB", 1, 2}, {"lblNum", 1, 4}, {"lblStartVal"}, {"lblLegs"}, {"lblSets"}},
        {},
        {{"fraDartIn"},
         {"optSIn"},
         {"optDIn"},
         {"fraDartOut"},
         {"optSOut"},
         {"optDOut"},
         {"frmGameType"},
         {"optGameType", 1, 3}}};
    info.Computer_Sets_Dart_Value = true;
    return info;
}
} // namespace

frm01::frm01(QWidget* owner) : ComputerGameScreen(X01_Info(), owner), engine_(Make_Checkout_Engine()) {
    Flow_Reads(game_.state().Game_In_Progress, game_.state().Current_Player);
    Dart_Values_Read(game_.state().Dart_Value);
    flow.busy_to_the_end = true;
    flow.end_turn_failure = End_Turn_Failure::Gives_End_Turn_Back;
    Effect_Filter = X01_Takes_Effect;
    // buildPlayArea comes first because buildEditAndChart hooks its score cells, and Show_Columns
    // needs the cells as well.
    buildPlayArea();
    buildSettings();
    buildEditAndChart();
    Show_Columns();
    // Raised after the labels exist, so that the panels lie over them.
    screen_layers::Raise_In_Order({fraSettings, picNewScore, picOutChart});
    fraSettings->installEventFilter(this);
}

frm01::~frm01() = default;

void frm01::buildPlayArea() {
    // Score columns.
    for (int p = 1; p <= 4; ++p) {
        // The table holds column middles, with index 0 unused so that players count from 1. Player
        // 1 at 3750 starts at 3750 - 1080 = 2670.
        const int left = kColumnCentre[std::size_t(p)] - kColumnWidth / 2;
        for (int r = 0; r < X01Game::Rows; ++r) {
            auto* cell = new QLabel(this);
            cell->setFont(Sans(30, true));
            cell->setAlignment(Qt::AlignCenter);
            // The height is 20 twips less than the step, which leaves a gap between rows.
            placeTwips(cell, left, kRowTop + r * kRowStep, kColumnWidth, kRowStep - 20);
            // The cell has to take mouse presses itself, since a press on it opens the score edit.
            cell->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            cell->installEventFilter(this);
            cell->setProperty("x01_player", p);
            cell->setProperty("x01_row", r);
            cell->setObjectName(QStringLiteral("lblP%1Out(%2)").arg(p).arg(r));
            lblPOut[std::size_t(p)][std::size_t(r)] = cell;
        }
        // Points per dart under the column.
        auto* cap = new QLabel(QStringLiteral("P%1:").arg(p), this);
        cap->setFont(Sans(22, true));
        cap->setStyleSheet(QStringLiteral("QLabel { color: #e8e8e8; } QLabel:disabled { color: #6a7a80; }"));
        // Below the twelve row steps of the column: 3480 + 12 * 560 + 120 = 10320.
        placeTwips(cap, left + 60, kRowTop + 12 * kRowStep + 120, 720, 480);
        lblP[std::size_t(p)] = cap;
        auto* ave = new QLabel(QStringLiteral("0.00"), this);
        ave->setFont(Sans(26, true));
        ave->setStyleSheet(QStringLiteral("QLabel { color: #ffe680; } QLabel:disabled { color: #6a7a80; }"));
        placeTwips(ave, left + 780, kRowTop + 12 * kRowStep + 100, 1300, 520);
        lblMarksAve[std::size_t(p)] = ave;
        // Disabled, empty and hidden until Show_Start turns on the columns in play.
        cap->setEnabled(false);
        ave->setEnabled(false);
        ave->clear();
        cap->hide();
        ave->hide();
    }
    // A thin frame behind each column, so the board of numbers reads as a score sheet.
    for (int p = 1; p <= 4; ++p) {
        auto* back = new QFrame(this);
        back->setObjectName(QStringLiteral("colBack%1").arg(p));
        back->setStyleSheet(platform::ui::sheet(
            QStringLiteral("#colBack%1 { background: rgba(0,0,0,90); border: 1px solid rgba(255,255,255,40);"
                           " border-radius: 8px; }")
                .arg(p)));
        placeTwips(back, kColumnCentre[std::size_t(p)] - kColumnWidth / 2 - 40, kRowTop - 80,
                   kColumnWidth + 80, 12 * kRowStep + 760);
        // Made after the cells, the frame would otherwise lie on top of them.
        back->lower();
        // No member keeps the frames; Show_Start finds them among the form's children by this
        // property and reads the player number from it.
        back->setProperty("x01_back", p);
        back->hide();
    }

    Make_Label({.place = {0, kArrowRest, 600, 540},
                .made = &imgArrow,
                .shown = false,
                .picture = Arrow_Picture(px(600), px(540))});
    // The timer works on imgArrow, so the label is made first. Show_Start sets it running.
    tmrPointer = turn_arrow::Bounce_Timer(this, imgArrow, Arrow_Offset, kArrowRest);

    // Match display between columns 1 and 2, shown once a game runs.
    using screen_parts::Look;
    const auto info = [](double size, const char* colour) {
        return Look{Sans(size, true), Qt::AlignCenter,
                    QStringLiteral("color: %1;").arg(QLatin1String(colour))};
    };
    const Look white = info(24, "#ffffff");
    Make_Labels(
        {{info(44, "#ffffff"), {}, {4880, 1000, 1740, 800}, &lblRoundNow, {}, false},
         {info(34, "#ffe680"), {}, {4880, 4200, 1740, 700}, &lblInOut, {}, false},
         {white, "0 Legs 0", {4880, 5300, 1740, 600}, &lblPlayerLegs, {}, false},
         {white, "0 Sets 0", {4880, 6000, 1740, 600}, &lblPlayerSets, {}, false},
         {.look = {Sans(28, true),
                   {},
                   platform::ui::sheet("color: #ffff00; background: rgba(0,0,0,140); border-radius: 6px;")},
          .made = &lblLegsSets,
          .shown = false}});

    // Checkout hint beside the turn buttons.
    lblOut = screen_parts::Make_Click_Label(
        this, {.look = {Sans(24, true), Qt::AlignCenter,
                        platform::ui::sheet("color: #101010; background: #ffe680; border-radius: 6px;")},
               .text = " Out Numbers ",
               .place = {11100, 11400, 2800, 560},
               .shown = false});
    connect(lblOut, &ClickLabel::clicked, this, [this] { Show_Out_Chart(true); });
    // The three darts end well above the match label at the foot of the screen.
    for (std::size_t j = 1; j <= 3; ++j) {
        auto* g = screen_parts::Make_Click_Label(
            this, {{Sans(40, true), Qt::AlignCenter}, {}, {11100, 12050 + int(j - 1) * 1050, 2800, 950}});
        // An empty box shows no planned dart, and a click on it does nothing. g is captured by
        // value because the variable ends with the loop pass while the label lives on.
        connect(g, &ClickLabel::clicked, this, [this, g] {
            if (!g->text().isEmpty()) Show_Out_Chart(true);
        });
        lblGetData[j] = g;
    }
}

void frm01::buildSettings() {
    settings_panel::Player_Boxes(*this, {.count = 4, .number_left = 150, .number_width = 400, .box_left = 600,
                                         .box_width = 5200, .top = 900, .row_step = 1200,
                                         .number_font = Sans(26, true)});
    // The panel's title over the player boxes.
    settings_panel::Retitle_Heading(*this);
    // The options' controls from their declarations, in the panel's tab order. A click on an
    // option (or a key that ticks it) hands the keys back to the board at once, not only after
    // the button's release.
    const store::Game_Options& options = X01_Options();
    // Makes the option controls that the lookups by name below depend on; the names there must
    // match the declared ones.
    settings_panel::Option_Controls(*this, options);
    const auto radio = [this](const QString& name) {
        auto* o = fraSettings->findChild<QRadioButton*>(name);
        connect(o, &QRadioButton::clicked, this, [this] { Set_Focus(picDecoy); });
        return o;
    };
    cbo01 = settings_panel::Shown<QComboBox>(*this, options, "cbo01");
    // The fifth entry to start with; Apply_Defaults picks another if a usable one is stored.
    cbo01->setCurrentIndex(4);
    fraDartIn = fraSettings->findChild<QGroupBox*>(QStringLiteral("fraDartIn"));
    optSIn = radio(QStringLiteral("optSIn"));
    optDIn = radio(QStringLiteral("optDIn"));
    fraDartOut = fraSettings->findChild<QGroupBox*>(QStringLiteral("fraDartOut"));
    optSOut = radio(QStringLiteral("optSOut"));
    optDOut = radio(QStringLiteral("optDOut"));
    // Double out is the starting choice here and the fallback in Apply_Defaults, where just a
    // stored "S" ticks single out.
    optDOut->setChecked(true);
    frmGameType = fraSettings->findChild<QGroupBox*>(QStringLiteral("frmGameType"));
    const store::Game_Option& type = store::Option_Named(options, "optGameType");
    for (int i = 1; i <= 3; ++i) {
        optGameType[std::size_t(i)] = radio(QStringLiteral("%1(%2)").arg(type.Game_Name()).arg(i));
        // A second handler beside the focus one from radio. clicked is sent for the user's clicks
        // but not for setChecked, so Apply_Defaults can tick a button without stopping a game.
        connect(optGameType[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { optGameType_Click(i); });
    }
    cboLegs = settings_panel::Shown<QComboBox>(*this, options, "cboLegs");
    cboSets = settings_panel::Shown<QComboBox>(*this, options, "cboSets");
    // Legs need game type 2 or 3 and sets type 3; both boxes stay off until such a type is chosen.
    cboLegs->setEnabled(false);
    cboSets->setEnabled(false);

    // The keyboard glyph belongs with the player boxes.
    settings_panel::Place_Keyboard(*this, QString(), 600, 5900);

    lblKB->setObjectName(QStringLiteral("lblKB(1)"));
}

void frm01::buildEditAndChart() {
    // Score edit box.
    Build_Score_Edit(
        {.left = 4700, .top = 5200},
        [](QWidget* panel) {
            auto* box = new Number_Score_Box(panel);
            box->setText(QStringLiteral("999"));
            return box;
        },
        [this] { Score_Edit_Enter(); });
    picNewScore->keyboard->setToolTip(QStringLiteral("On-screen keyboard"));

    // Out chart window: every checkout from 170 down to 40, as the engine plans it with three darts.
    picOutChart = screen_parts::Make_Frame(
        this, "picOutChart",
        platform::ui::sheet(
            "#picOutChart { background: #fbf7e8; border: 3px solid #202020; border-radius: 10px; }"),
        {-9000, 900, 12300, 14600});
    Make_Labels({{{Sans(30, true)}, "Out Chart", {300, 120, 6000, 600}},
                 {{Sans(19), Qt::AlignLeft | Qt::AlignTop, {}, Qt::RichText},
                  {},
                  {300, 800, 11700, 12800},
                  &lblOutChartBody}},
                picOutChart);
    cmdCloseOut = new Turn_Button(QStringLiteral("Close"), picOutChart);
    cmdCloseOut->Move(9700, 13700, 2300, 700);
    cmdCloseOut->onClick = [this] { Show_Out_Chart(false); };
    picOutChart->installEventFilter(this);
    picOutChart->hide();

    // A press on a score row opens the Edit Score panel, one on the out chart closes the chart; the
    // turn arrow and round caption step aside while the settings panel shows.
    for (int p = 1; p <= 4; ++p)
        for (int r = 0; r < X01Game::Rows; ++r)
            Route_Press(lblPOut[std::size_t(p)][std::size_t(r)],
                        [this, p, r](int button) { Score_Row_MouseDown(p, r, button); });
    Route_Press(picOutChart, [this](int) { Show_Out_Chart(false); });
    for (QEvent::Type shown : {QEvent::Show, QEvent::Hide})
        Watch_Event(fraSettings, shown, [this](QEvent&) { Settings_Panel_Shown(); });
}

// ---- Settings panel -----------------------------------------------------------------------------

void frm01::Apply_Defaults() {
    // The shared names and the player count are reset before the stored defaults are shown.
    for (auto& name : G_Game.Game_Player_Names)
        name.clear();
    G_Game.Number_Of_Players = 2;
    const int index = X01_Start_Entry(X01_Defaults().Start_Value);
    // The index is checked against the list because a stored value need not have an entry; the box
    // then keeps its former choice.
    if (X01_Defaults().Start_Value > 0 && index >= 0 && index < cbo01->count()) cbo01->setCurrentIndex(index);
    (X01_Defaults().Dart_In == QLatin1String("D") ? optDIn : optSIn)->setChecked(true);
    (X01_Defaults().Dart_Out == QLatin1String("S") ? optSOut : optDOut)->setChecked(true);
    // Kept within 1 to 3 because it indexes optGameType; a stored 0 becomes 1 and a 7 becomes 3.
    const int type = std::clamp(X01_Defaults().Game_Type, 1, 3);
    optGameType[std::size_t(type)]->setChecked(true);
    // Done by hand, because setChecked above does not run optGameType_Click.
    cboLegs->setEnabled(type >= 2);
    cboSets->setEnabled(type == 3);
    if (X01_Defaults().Legs > 0) {
        // findText gives -1 for a number the list lacks, and the box then keeps its entry.
        const int i = cboLegs->findText(QString::number(X01_Defaults().Legs));
        if (i >= 0) cboLegs->setCurrentIndex(i);
    }
    if (X01_Defaults().Sets > 0) {
        const int i = cboSets->findText(QString::number(X01_Defaults().Sets));
        if (i >= 0) cboSets->setCurrentIndex(i);
    }
}

void frm01::optGameType_Click(int index) {
    cboLegs->setEnabled(index >= 2);
    cboSets->setEnabled(index == 3);
    // Changing the kind of match stops a running game.
    game_.Stop();
    // Publish_X01 is not called here, so the shared flag is cleared along with the game.
    G_Game.Game_In_Progress = false;
    Set_Focus(picDecoy);
}

X01_Settings frm01::Options_From_Panel() const {
    return settings_panel::Panel_Values<X01_Settings>(*this, X01_Options());
}

void frm01::Show_Options(const X01_Settings& o) {
    settings_panel::Show_Panel_Values(*this, X01_Options(), o);
    // Same rule as in optGameType_Click, but without its stop of the game.
    cboLegs->setEnabled(o.Game_Type >= 2);
    cboSets->setEnabled(o.Game_Type == 3);
}

// ---- START ---------------------------------------------------------------------------------------

bool frm01::Restore_From_Save() {
    X01Game::StartReport report; // the restored game's player boxes
    // The panel gets the options of the restored game in place of the stored defaults.
    return Restore_Game([&] { report = Restore_X01_Game(game_, G_Saves.Selected_Save); }, report.boxes, 4,
                        [&] { Show_Options(game_.state().options); });
}

// Not the base's START: the next leg of a match starts by the same START without the player-box check.
void frm01::lblStart_Click() {
    Trap_Errors(QStringLiteral("lblStart_Click"), [&] {
        // Both flags are copied before Open_Start, so the choice below rests on how START was
        // called, whatever happens to them in between.
        const bool loading = G_Saves.Loading_Save;
        const bool nextLeg = Next_Leg;
        if (!Open_Start(4, !nextLeg, [] { return G_Game.Game_In_Progress; })) return;
        picNewScore->hide();
        KeyPreview = true;

        // Three ways in: a next leg goes on with the running match, a loaded game has its state
        // from the save and takes neither branch, and anything else is a new game from the panel
        // and the typed names.
        if (nextLeg) {
            game_.Start_Next_Leg();
        } else if (!loading) {
            Menus::Close_Music();
            const X01Game::StartReport report = game_.Start_New_Game(Options_From_Panel(), Typed_Names<5>());
            // The message by itself does not cancel START: when its step succeeds, the boxes take
            // the names the game reports and play begins.
            if (report.twoPlayersOnly) {
                G_Popup.Message_Text =
                    QStringLiteral("Playing with Legs is a 2 player game only.\r\nPlease select 'One Game "
                                   "Only'\r\nif you want more players.");
                if (!Run_Steps({[&] {
                        Menus::Message_Popup(G_Popup.Message_Text, QStringLiteral("2 Players Only"),
                                             Message_Kind::OK, QStringLiteral("Yellow"), 16);
                    }}))
                    return;
            }
            for (int i = 1; i <= 4; ++i)
                cboPlayer[std::size_t(i)]->setEditText(Q(report.boxes[std::size_t(i)]));
        }
        Next_Leg = false;
        // G_Game must hold the new thrower before the steps below read Current_Player.
        Publish_X01(game_);
        // A name without a profile may get one (asked at every START).
        if (!Offer_Profiles(4)) return;
        // Show_Start must be done before Is_Computer is asked, because that compares the name
        // label, which Place_Name fills.
        Run_Steps({[&] { Show_Start(); },
                   [&] {
                       // The load is over once the board shows it; left set, the flag would send
                       // the next START down the loading path again.
                       G_Saves.Loading_Save = false;
                       emit started();
                       if (!Is_Computer(G_Game.Current_Player)) {
                           Show_Board_For(false);
                           return;
                       }
                       Show_Board_For(true);
                       Dartboard::Reset_Mark(*this);
                       Computers_Turn();
                   },
                   [&] { Set_Focus(picDecoy); }});
    });
}

void frm01::Show_Start() {
    const X01State& s = game_.state();
    const QString value = QString::number(s.options.Start_Value);
    Header_Title(value);
    Show_Header_Round(s.Round_Number);
    Show_Columns();

    // All four columns are reset first, so a game with fewer players leaves nothing of the one
    // before.
    for (int i = 1; i <= 4; ++i) {
        lblPlayer[std::size_t(i)]->hide();
        lblMarksAve[std::size_t(i)]->setEnabled(false);
        lblP[std::size_t(i)]->setEnabled(false);
        lblMarksAve[std::size_t(i)]->clear();
        // Only the playing columns show their points per dart.
        lblMarksAve[std::size_t(i)]->setVisible(i <= s.Number_Of_Players);
        lblP[std::size_t(i)]->setVisible(i <= s.Number_Of_Players);
    }
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->property("x01_back").isValid())
            w->setVisible(w->property("x01_back").toInt() <= s.Number_Of_Players);
    for (int i = 1; i <= s.Number_Of_Players; ++i) {
        Place_Name(i);
        lblMarksAve[std::size_t(i)]->setEnabled(true);
        lblP[std::size_t(i)]->setEnabled(true);
        lblMarksAve[std::size_t(i)]->setText(PPD_Text(i));
        File_IO::Get_Dart_Style(i, Q(s.Game_Player_Names[std::size_t(i)]));
    }

    // Match display.
    const int type = s.options.Game_Type;
    Header_Legs_Sets(Q(game_.Header_Legs_Sets_Text()), type >= 2);
    lblLegsSets->setText(Q(game_.Screen_Legs_Sets_Text()));
    lblLegsSets->adjustSize();
    // Centred on 14400 twips, which needs the width that adjustSize has just set.
    lblLegsSets->move(px(14400) - lblLegsSets->width() / 2, px(15420));
    lblLegsSets->setVisible(type >= 2);
    lblLegsSets->raise();
    // Legs show from type 2 on and sets for type 3 alone, the same split as in the settings panel.
    lblPlayerLegs->setVisible(type >= 2);
    lblPlayerSets->setVisible(type == 3);
    Refresh_Counters();
    lblInOut->setText(Q(game_.In_Out_Text()));
    lblInOut->show();
    lblRoundNow->show();

    Load_Thrown_Darts(s.Current_Player);
    Clear_Dart_Values();
    G_Game.Dart_Number = 1;
    // 0 names no thrower, so no average is rewritten. The names are placed by now, which
    // Place_Arrow needs for its position.
    UpdateDisplay(0);
    imgArrow->show();
    imgArrow->raise();
    // Offset 0 is the rest position, so the bounce begins from where Place_Arrow has put the
    // arrow.
    Arrow_Offset = 0;
    tmrPointer->start();
    Set_Turn_Buttons(true);
    KeyPreview = true;
}

void frm01::Place_Name(int i) {
    QLabel* l = lblPlayer[std::size_t(i)];
    l->setText(Q(game_.state().Game_Player_Names[std::size_t(i)]));
    // Long names shrink until they fit their column, with a blank's room to spare on each side: the
    // columns of neighbouring players stand close together.
    double size = 32;
    QFont f = Sans(size, true);
    // Measured anew at each call, as f is captured by reference: a smaller font has a smaller
    // blank and so leaves a little more room.
    const auto room = [&f] { return px(kColumnWidth) - 2 * QFontMetrics(f).horizontalAdvance(QLatin1Char(' ')); };
    // From 32 down in steps of 1 until the name fits; at 8 it stays even if still too wide.
    while (QFontMetrics(f).horizontalAdvance(l->text()) > room() && size > 8) {
        size -= 1;
        f = Sans(size, true);
    }
    l->setFont(f);
    const int w = QFontMetrics(f).horizontalAdvance(l->text()) + platform::ui::dp(4);
    const int h = QFontMetrics(f).height();
    l->resize(w, h);
    // Centred on the column's middle and on height 2905, so a shrunken name keeps the same middle
    // line as the others.
    l->move(px(kColumnCentre[std::size_t(i)]) - w / 2, px(2905) - h / 2);
    l->setAlignment(Qt::AlignCenter);
    l->show();
}

void frm01::Place_Arrow() {
    // Keeps the index within the four name labels, even if Current_Player is 0.
    const int p = std::clamp(G_Game.Current_Player, 1, 4);
    QLabel* name = lblPlayer[std::size_t(p)];
    // Follows the label's actual position and width, so the name has to be placed before the
    // arrow.
    imgArrow->move(name->x() + name->width() / 2 - imgArrow->width() / 2, px(kArrowRest));
}

void frm01::Refresh_Counters() {
    lblPlayerLegs->setText(Q(game_.Legs_Text()));
    lblPlayerSets->setText(Q(game_.Sets_Text()));
}

void frm01::Show_Columns() {
    const X01State& s = game_.state();
    for (int p = 1; p <= 4; ++p) {
        const bool playing = s.Game_In_Progress || s.Number_Of_Players >= p;
        for (int r = 0; r < X01Game::Rows; ++r) {
            QLabel* cell = lblPOut[std::size_t(p)][std::size_t(r)];
            const ScoreCell& c = s.Column[std::size_t(p)][std::size_t(r)];
            cell->setText(Q(c.text()));
            QFont f = cell->font();
            // Set both ways on the cell's own font, so a row that was struck before loses the line
            // when it no longer is.
            f.setStrikeOut(c.struck);
            cell->setFont(f);
            cell->setStyleSheet(QStringLiteral("color: %1;").arg((c.bust ? kBustColour : kRowColour).name()));
            cell->setVisible(p <= s.Number_Of_Players && playing);
        }
    }
    if (lblRoundNow) Show_Round(s.Round_Number);
}

void frm01::Show_Round(int round) {
    // "Round" small and the number large, on one line with a gap between them. A long number
    // (round 100 on) makes both smaller, in step, until the line fits the label.
    const QString number = QString::number(round);
    // Copies: the label's own font stays as it is, so each call starts again from the full size,
    // and the smaller sizes exist just in the markup below.
    QFont word = lblRoundNow->font(), digits = lblRoundNow->font();
    const double wordSize = platform::ui::dpF(20), digitSize = digits.pixelSize();
    const int room = lblRoundNow->width() - platform::ui::dp(4);
    // Tries 100 percent, 95, 90 and so on down to about 30; at 50 percent a word size of 20
    // becomes 10. If nothing fits, the last size tried stays.
    for (double step = 1.0; step >= 0.3; step -= 0.05) {
        word.setPixelSize(std::max(1, int(wordSize * step)));
        digits.setPixelSize(std::max(1, int(digitSize * step)));
        if (QFontMetrics(word).horizontalAdvance(QStringLiteral("Round ")) +
                QFontMetrics(digits).horizontalAdvance(number) <=
            room)
            break;
    }
    lblRoundNow->setText(QStringLiteral("<span style='font-size:%1px;color:#c8d8dc'>Round&nbsp;</span>"
                                        "<span style='font-size:%2px'>%3</span>")
                             .arg(word.pixelSize())
                             .arg(digits.pixelSize())
                             .arg(number));
}

// ---- The turn ---------------------------------------------------------------------------------

bool frm01::Is_Computer(int player) const {
    // Numbers outside 1 to 4 are refused before they index the name tables.
    if (player < 1 || player > 4) return false;
    // Both the game's name and the name label must say so; as long as Place_Name has not filled
    // the label, the answer is false.
    return isComputerName(game_.state().Game_Player_Names[std::size_t(player)]) &&
           lblPlayer[std::size_t(player)]->text() == QLatin1String("Computer");
}

QString frm01::PPD_Text(int player) const {
    return Q(game_.Player_PPD_Text(player));
}

void frm01::Dart_Landed(int& dart, QString& mark) {
    // The game takes the dart first, so that the hint at the end counts it.
    game_.Dart_Landed(dart, S(mark));
    GameScreen::Dart_Landed(dart, mark);
    Show_Outs(false);
}

bool frm01::Aim_Computer_Dart(const CPU_Player::Turn_Context& context, int m) {
    // m is the position of the dart about to be thrown, 1 to 3. The target is worked out anew for
    // each dart, so it follows how the earlier ones landed.
    const QString target = Computer_Target(m);
    CPU_Player::x01_AI(context, m, target);
    return true;
}

QString frm01::Computer_Target(int m) {
    try {
        const QString target = Q(engine_.Computer_Target(game_.Checkout_Input(), m));
        // Asked after the engine has worked, since the chart may be read during that call. The
        // notice comes up once, in whichever of Computer_Target and Show_Outs asks first.
        if (engine_.Take_Missing_Notice())
            Menus::Message_Popup(QStringLiteral("Out Chart File Not Found"), QStringLiteral("File Not Found"),
                                 Message_Kind::OK, QStringLiteral("Yellow"), 14);
        return target;
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Computer_Target"), kComponent, e);
        // A failure still gives the computer something to aim at, so its turn can go on.
        return QStringLiteral("T20");
    }
}

void frm01::Show_Outs(bool startOfTurn) {
    try {
        // Cleared before the test below, so no hint stays on the screen once the game has stopped.
        for (std::size_t j = 1; j <= 3; ++j)
            lblGetData[j]->clear();
        lblOut->hide();
        if (!game_.state().Game_In_Progress) return;
        const CheckoutHint hint = engine_.Show_Outs(game_.Checkout_Input(), startOfTurn);
        for (std::size_t j = 1; j <= 3; ++j) {
            lblGetData[j]->setText(Q(hint.text[j]));
            // The engine gives blue-green-red numbers, so 0x0000FF turns red here.
            const QColor c = platform::ui::fromBgr(hint.colour[j]);
            lblGetData[j]->setStyleSheet(platform::ui::sheet(
                hint.text[j].empty()
                    ? QString()
                    : QStringLiteral("color: %1; background: rgba(0,0,0,150); border-radius: 8px;")
                          .arg(c.name())));
        }
        lblOut->setVisible(hint.showOutLabel);
        if (engine_.Take_Missing_Notice())
            Menus::Message_Popup(QStringLiteral("Out Chart File Not Found"), QStringLiteral("File Not Found"),
                                 Message_Kind::OK, QStringLiteral("Yellow"), 14);
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Show_Outs"), kComponent, e);
    }
}

void frm01::Show_Out_Chart(bool show) {
    // Built at the first opening and kept, as it depends on the chart and the fixed search alone.
    if (show && lblOutChartBody->text().isEmpty()) {
        // Every checkout of the chart and the search, three darts available.
        QString html = QStringLiteral("<table cellspacing='0' cellpadding='2'>");
        const int perColumn = 27;
        std::vector<QString> cells;
        for (int s = 170; s >= 40; --s) {
            CheckoutRoute route;
            // The first of these calls also reads the chart if no hint or aim has done so yet.
            const int n = engine_.Find_Checkout(s, 3, route);
            QString text = QStringLiteral("<b>%1</b>&nbsp;").arg(s);
            if (n == 0) text += QStringLiteral("<span style='color:#909090'>-</span>");
            for (int k = 0; k < n; ++k) {
                const QColor c = platform::ui::fromBgr(Target_Colour(route.darts[std::size_t(k)]));
                // Pure yellow can hardly be read on the pale chart, so it becomes a dark gold; the
                // other colours are darkened a little.
                const QColor shown = c == QColor(255, 255, 0) ? QColor(176, 128, 0) : c.darker(115);
                text += QStringLiteral("<span style='color:%1'>%2</span>&nbsp;")
                            .arg(shown.name(), Q(route.darts[std::size_t(k)]).toHtmlEscaped());
            }
            cells.push_back(text);
        }
        // Rounds up: 131 scores at 27 a column make (131 + 26) / 27 = 5 columns, the last with
        // four empty cells.
        const int columns = int((cells.size() + perColumn - 1) / perColumn);
        for (int r = 0; r < perColumn; ++r) {
            html += QStringLiteral("<tr>");
            for (int c = 0; c < columns; ++c) {
                // The table is written row by row but read down the columns: row 0 of column 1 is
                // index 27, score 143.
                const std::size_t i = std::size_t(c * perColumn + r);
                html += platform::ui::sheet(QStringLiteral("<td style='padding-right:14px'>%1</td>"))
                            .arg(i < cells.size() ? cells[i] : QString());
            }
            html += QStringLiteral("</tr>");
        }
        lblOutChartBody->setText(html + QStringLiteral("</table>"));
    }
    // Hidden, the window is also parked left of the form at -9000, where it was made.
    picOutChart->move(px(show ? 1237 : -9000), picOutChart->y());
    picOutChart->setVisible(show);
    if (show) picOutChart->raise();
}

// Not Undo_Dart: the outs show again after every Undo that is not refused, whether a dart was taken
// back or not.
void frm01::cmdErase_Click() {
    if (Undo_Refused()) return;
    Take_Back_Dart(game_.Undo()); // no dart to take back: nothing goes
    Show_Outs(false);
}

void frm01::UpdateDisplay(int thrower) {
    try {
        const X01State& s = game_.state();
        const int p = std::clamp(s.Current_Player, 1, 4);
        lblPlayerNow->setText(Q(s.Game_Player_Names[std::size_t(p)]));
        Set_Dart_Image(p);
        GetOutChart();
        Show_Header_Round(s.Round_Number);
        Place_Arrow();
        if (thrower >= 1 && thrower <= 4) lblMarksAve[std::size_t(thrower)]->setText(PPD_Text(thrower));
        // The thrower's name fits its box.
        const Validation::Fit_Result fit = Validation::Fit_Player_Now(
            [this](double size) {
                // The fit is tried on a copy of the font; the label changes once, when the size is
                // known.
                QFont f = lblPlayerNow->font();
                f.setPointSizeF(platform::ui::pt(size));
                return double(twips(QFontMetrics(f).horizontalAdvance(lblPlayerNow->text())));
            },
            24, 2800, 1400);
        QFont f = lblPlayerNow->font();
        f.setPointSizeF(platform::ui::pt(fit.font_size));
        lblPlayerNow->setFont(f);
        Show_Columns();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("UpdateDisplay"), kComponent, e);
    }
}

void frm01::Prepare_Turn() {
    Run_Steps({[&] {
                   Load_Thrown_Darts(G_Game.Current_Player);
                   Clear_Dart_Values();
                   G_Game.Dart_Number = 1;
                   // Lets waiting events, such as repaints and clicks, run before the buttons and
                   // the board change hands.
                   QCoreApplication::processEvents();
               },
               [&] {
                   cmdErase->setEnabledState(true);
                   Show_Board_For(false);
                   // For the computer, Undo goes off again before it throws, so its darts are not
                   // taken back by a click in between.
                   if (Is_Computer(G_Game.Current_Player)) {
                       Show_Board_For(true);
                       cmdErase->setEnabledState(false);
                       Dartboard::Reset_Mark(*this);
                       Computers_Turn();
                   }
               }});
}

// The base's End Turn, busy up to the next thrower's turn; a failure gives End Turn back.
bool frm01::Turn_Result() {
    lblOut->hide();
    // Off while the turn is worked out, so a second press does not end the next turn as well;
    // Hand_Next_Turn_On gives it back.
    cmdNext->setEnabledState(false);
    picNewScore->hide();
    // Remembered before End_Turn: a finish can start the next leg within this function, and
    // Show_Next_Thrower compares the two numbers so as not to prepare that leg's first turn twice.
    legBefore_ = game_.state().LegNumber;
    imgArrow->move(imgArrow->x(), px(kArrowRest));
    Arrow_Offset = 0;

    turn_ = game_.End_Turn();
    // Place_Arrow reads G_Game.Current_Player, so the shared state has to be current before
    // UpdateDisplay.
    Publish_X01(game_);
    switch (turn_.kind) {
    case X01TurnKind::NotRunning:
    case X01TurnKind::Unreadable:
        // Nothing of the turn was recorded.
        break;
    case X01TurnKind::Scored:
        // The score shows first and the sounds follow; a scoreless or bust turn does it the other
        // way round, with its update in Show_Next_Thrower.
        UpdateDisplay(turn_.player);
        Run_Effects(turn_.effects);
        break;
    case X01TurnKind::Scoreless:
        // Just the average changes for now; the columns wait until the sounds have played.
        lblMarksAve[std::size_t(turn_.player)]->setText(PPD_Text(turn_.player));
        Run_Effects(turn_.effects);
        break;
    case X01TurnKind::Bust:
        Run_Effects(turn_.effects);
        break;
    case X01TurnKind::Finish:
        Show_Columns();
        // By the time this returns, the next leg may have started or the game may have ended.
        if (turn_.leg) Game_Over(turn_.player, *turn_.leg);
        break;
    }
    return true;
}

// Not Hand_Turn_On: the next thrower's turn (Prepare_Turn) waits for pending events first, and End
// Turn comes back after the computer's turn only while the leg goes on.
bool frm01::Show_Next_Thrower() {
    // The computer's turn can run inside Prepare_Turn, and the form may be closed meanwhile. The
    // QPointer then turns null and the caller gets false.
    const QPointer<frm01> self(this);
    // A scoreless or bust turn shows its scores once its sounds have played.
    if (turn_.kind == X01TurnKind::Scoreless || turn_.kind == X01TurnKind::Bust) UpdateDisplay(turn_.player);
    // The next turn is prepared only if the same leg goes on and a turn was really recorded. After
    // a finish the new leg has already begun through START, or the game is over.
    if (G_Game.Game_In_Progress && game_.state().LegNumber == legBefore_ &&
        turn_.kind != X01TurnKind::Unreadable && turn_.kind != X01TurnKind::NotRunning)
        Prepare_Turn();
    return bool(self);
}

void frm01::Hand_Next_Turn_On() {
    // After the end of the match the button stays off.
    if (G_Game.Game_In_Progress) cmdNext->setEnabledState(true);
    picMark->Move(picMark->Left(), -1000);
    picMark->hide();
}

// ---- End of a leg and of the game ---------------------------------------------------------------

void frm01::Game_Over(int winner, const X01LegResult& leg) {
    // A leg or set that leaves the match running shows its message and the new records, saves the
    // leg's statistics and starts the next leg; the end of the match shows the end-of-game window.
    const bool matchOver = leg.legCase != X01LegCase::LegOver && leg.legCase != X01LegCase::SetOver;
    auto message = [&] {
        // The texts belong to the moment of the message; the current counts come with
        // Refresh_Counters in the last step.
        lblPlayerLegs->setText(Q(leg.legsTextAtMessage));
        lblPlayerSets->setText(Q(leg.setsTextAtMessage));
        Menus::Message_Popup(Q(leg.message), Q(leg.title), Message_Kind::OK, QStringLiteral("Blue"), 18);
    };
    Run_Game_End(QStringLiteral("Game_Over"),
                 {.freeze =
                      [&] {
                          // Not Freeze_Play: the header's clock runs on through the legs of a match and stops
                          // at its end.
                          KeyPreview = false;
                          Set_Turn_Buttons(false);
                          tmrPointer->stop();
                          picMark->hide();
                          File_IO::Delete_Remembered_Saves();
                          Publish_X01(game_);
                          // The record values below are read from these labels, so the winner's is
                          // renewed here.
                          lblMarksAve[std::size_t(winner)]->setText(PPD_Text(winner));
                      },
                  .report =
                      [&] {
                          return Game_Over_Report::Of(X01_Descriptor, leg.rows, winner, QStringLiteral("PPD"))
                              .Records(leg.checkRecords, winner, Label_Captions(4))
                              .Record_Values(4, [&](int p) {
                                  return X01_Record_Values(lblMarksAve[std::size_t(p)]->text(), game_.state().options.Start_Value,
                                                           game_.state().Player_Darts[std::size_t(p)]);
                              });
                      },
                  .window =
                      [&] {
                          Run_Steps({[&] {
                                         // A single game has no message of its own; the
                                         // end-of-game window covers it.
                                         if (leg.legCase != X01LegCase::OneGame) message();
                                     },
                                     [&] {
                                         // While the match runs, new records alone can open a
                                         // window here; returning now leaves the clock and the
                                         // game flag on.
                                         if (!matchOver) {
                                             if (G_Records.New_Record_Count > 0)
                                                 platform::ui::Show_Modal(new frmNewRecord(this));
                                             return;
                                         }
                                         // Cleared before the window opens; Show_Next_Thrower and
                                         // Hand_Next_Turn_On test it and then prepare no further
                                         // turn.
                                         G_Game.Game_In_Progress = false;
                                         Header_Stop_Clock();
                                         frmGameOver::Show_Game_Over(this);
                                     }});
                      },
                  .hand_over =
                      [&] {
                          // The statistics are worked out from game_, so they are saved before
                          // START turns it to the next leg.
                          Run_Steps({[&] { Save_Leg_Stats(leg); },
                                     [&] {
                                         if (matchOver) return;
                                         // Must be set before the call: it makes START take the
                                         // next-leg path and skip the player-box check.
                                         Next_Leg = true;
                                         lblStart_Click();
                                     },
                                     [&] { Refresh_Counters(); }});
                      }});
}

void frm01::Save_Leg_Stats(const X01LegResult& leg) {
    Trap_Errors(QStringLiteral("Save_Leg_Stats"), [&] {
        const QString winnerName = lblPlayer[std::size_t(std::clamp(leg.winner, 1, 4))]->text();
        const GameEndAwards awards = game_.Leg_Awards(
            leg, Stats_Ticks<5>(), Validation::Is_Reserved_Name(winnerName, true), G_Cpu.CPU_Level);
        // An empty entry at index 0 lets the names be indexed by player number 1 to 4.
        std::vector<QString> names{QString()};
        for (int i = 1; i <= 4; ++i)
            names.push_back(lblPlayer[std::size_t(i)]->text());
        Award_Game_End(awards, names, winnerName, QStringLiteral("'01"));
    });
}

// ---- Saved games ----------------------------------------------------------------------------------

void frm01::Save_Game_01() {
    if (!game_.state().Game_In_Progress) return;
    // Built from the first two name labels, also with three or four players.
    const QString description = lblPlayer[1]->text() + QStringLiteral(" vs ") + lblPlayer[2]->text();
    G_Popup.Input_Text = description;
    File_IO::Save_Game_File(QStringLiteral("01"), description, X01_Save_Game_Lines(game_.Save_Data()),
                            QStringLiteral("Save_Game_01 in frm01"));
}

// ---- Score edit box ---------------------------------------------------------------------------------

void frm01::Score_Row_MouseDown(int player, int row, int button) {
    if (picNewScore->Opens_On(button, game_.Can_Edit_Row(player, row), G_Game.Game_In_Progress)) {
        const int centre = kColumnCentre[std::size_t(player)];
        EditIndex = row;
        // Opens at the column but stays inside the form: player 4 gives 9960 - 1500 = 8460, while
        // player 3 gives 45 and is moved to 300.
        picNewScore->Open_At(std::clamp(centre - 1500, 300, 11000), 5200, game_.Player_Score(player));
        return;
    }
    // A press that does not open the panel closes it.
    picNewScore->hide();
}

void frm01::Score_Edit_Enter() {
    // With the panel hidden there is no edit to take.
    if (!picNewScore->isVisible()) return;
    const QString text = txtNewScore->text().trimmed();
    // An empty box cancels: the panel closes and the score stays.
    if (text.isEmpty()) {
        picNewScore->Close_And_Give_Keys_Back();
        return;
    }
    // Edit_Score checks and stores in one call, so the display further down is renewed only after
    // an accepted score.
    if (!game_.Edit_Score(S(text))) {
        // Only a score the game can have is taken; anything else changes nothing.
        if (picNewScore->Refuse(QStringLiteral("The score must be a whole number from %1 to %2.")
                                    .arg(game_.Lowest_Score())
                                    .arg(game_.state().options.Start_Value),
                                QStringLiteral("Invalid Score")))
            txtNewScore->selectAll();
        return;
    }
    Show_Columns();
    // With no dart thrown this counts as the start of a turn, so the engine's limit of 40 to 170
    // applies.
    Show_Outs(game_.Darts_Thrown() == 0);
    picNewScore->Close_And_Give_Keys_Back();
}

// ---- Keys, mouse on the score rows, closing ------------------------------------------------------

bool frm01::Form_KeyDown(QKeyEvent& key) {
    try {
        // Page Up and Page Down are taken here and do not reach the base; every other key does.
        switch (key.key()) {
        case Qt::Key_PageUp:
            Show_Out_Chart(true);
            return true;
        case Qt::Key_PageDown:
            Show_Out_Chart(false);
            return true;
        default:
            return GameScreen::Form_KeyDown(key);
        }
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Form_KeyDown"), kComponent, e);
        // The key is reported as handled even after a failure.
        return true;
    }
}

void frm01::Settings_Panel_Shown() {
    // The turn arrow and the round caption belong to the board beneath the panel: they step aside
    // while it is open and come back when it closes. A panel hidden only with the whole window
    // changes nothing.
    const bool open = fraSettings->isVisibleTo(this);
    // A repeated event changes nothing. Without this a second Show would record the marks as
    // hidden, and they would not come back.
    if (open == Marks_Under_Panel) return;
    if (open) {
        Marks_Under_Panel = true;
        Arrow_Was_Shown = imgArrow->isVisibleTo(this);
        Round_Was_Shown = lblRoundNow->isVisibleTo(this);
        imgArrow->hide();
        lblRoundNow->hide();
    } else {
        Marks_Under_Panel = false;
        // Only marks that were showing return: before the first game both are hidden anyway.
        if (Arrow_Was_Shown) imgArrow->show();
        if (Round_Was_Shown) lblRoundNow->show();
    }
}

void frm01::Clear_Results() {
    // Stops the bounce; Show_Start starts it again.
    tmrPointer->stop();
}

void frm01::Show_Saved_Defaults() {
    using namespace Menus::Defaults;
    // cbo01 is set through the callback, because its entry is found by X01_Start_Entry, as in
    // Apply_Defaults.
    Menus::Defaults::Show_Options(*this, X01_Options(), [this](const store::Game_Option&) { // the start value's entry
        Select_Entry(*this, QStringLiteral("cbo01"), X01_Start_Entry(X01_Defaults().Start_Value));
    });
}

#include "moc_frm_01.cpp"
