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

QString Label_Style(const QColor& text, const QColor& back = QColor()) {
    return QStringLiteral("color: %1; background: %2;")
        .arg(text.name(), back.isValid() ? back.name() : QStringLiteral("transparent"));
}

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
    buildList();
    buildCentre();
    buildSettings();
    buildHistory();
    buildScoreBox();
    // Nothing to end or take back before the first START.
    Set_Turn_Buttons(false);
    Dartboard::Raise_Thrown_Darts(*this);
    screen_layers::Raise_In_Order({lblShooting, picMark, picHistory, picNewScore, fraSettings});
}

frmShanghai::~frmShanghai() = default;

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
    const QPixmap crown = shanghai_look::Crown(px(480));
    for (std::size_t i = 1; i <= 12; ++i) {
        const int top = kRowTop + int(i - 1) * kRowStep;
        QLabel* name = lblPlayer[i];
        name->setObjectName(QStringLiteral("lblPlayer(%1)").arg(i));
        name->setFont(Sans_Points(30));
        name->setAlignment(Qt::AlignCenter);
        name->setStyleSheet(Label_Style(kDarkRed));
        placeTwips(name, kNameCentre - kNameWidth / 2, top, kNameWidth, kRowHeight);
        name->installEventFilter(this);
        name->hide();

        auto* score = new QLabel(this);
        score->setObjectName(QStringLiteral("lblPlayerScore(%1)").arg(i));
        score->setFont(Sans_Points(26));
        score->setAlignment(Qt::AlignCenter);
        score->setStyleSheet(Label_Style(Qt::black));
        placeTwips(score, 4560, top, 1380, kRowHeight);
        score->installEventFilter(this);
        score->hide();
        lblPlayerScore[i] = score;

        auto* leader = new QLabel(this);
        leader->setPixmap(crown);
        leader->setToolTip(QStringLiteral("Leader"));
        placeTwips(leader, 5960, top + 165, 480, 480);
        leader->hide();
        lblLeader[i] = leader;
    }
}

void frmShanghai::buildCentre() {
    Make_Labels({{Heading(24), "Target", {6900, 1350, 6900, 500}},
                 {{Sans(150, true), Qt::AlignCenter, Label_Style(kTargetGold)},
                  {},
                  {6900, 1850, 6900, 2300},
                  &lblShootingTaget,
                  "lblShootingTaget"}});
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

    cmdNext->Move(7000, 11900, 6700, 1100);
    cmdErase->Move(7000, 13300, 6700, 850);
    cmdNext->raise();
    cmdErase->raise();

    Make_Label({.place = {0, 0, 600 + kMarkerGrow, 600 + kMarkerGrow},
                .made = &lblShooting,
                .name = "lblShooting",
                .shown = false,
                .filtered = true});
}

void frmShanghai::buildSettings() {
    placeTwips(fraSettings, 3200, 1300, 10600, 13000);
    for (QObject* child : fraSettings->children())
        if (auto* l = qobject_cast<QLabel*>(child); l && l->text() == QLatin1String("Players")) l->hide();
    for (int c = 0; c <= 1; ++c) {
        auto* title = new QLabel(c == 0 ? QStringLiteral("Players 1 - 6") : QStringLiteral("Players 7 - 12"),
                                 fraSettings);
        title->setObjectName(QStringLiteral("lblPlayersShanghai(%1)").arg(c));
        title->setFont(Sans(24, true));
        placeTwips(title, 800 + c * 5200, 250, 4300, 600);
    }
    for (int i = 1; i <= 12; ++i) {
        const int c = (i - 1) / 6, r = (i - 1) % 6;
        lblNum[std::size_t(i)] =
            settings_panel::Number_Label(fraSettings, i, Sans(22, true), Qt::AlignRight | Qt::AlignVCenter,
                                         150 + c * 5200, 950 + r * 900, 550);
        placeTwips(cboPlayer[std::size_t(i)], 800 + c * 5200, 950 + r * 900, 4300, 600);
        cboPlayer[std::size_t(i)]->setFont(Sans(20));
    }
    settings_panel::Place_Keyboard(*this, QStringLiteral("lblKB(1)"), 800, 6400);

    const auto changed = [this] { Apply_Panel_Options(); };
    for (const store::Game_Option& o : Shanghai_Options())
        settings_panel::Option_Control(*this, o, changed);
    const auto built = [this](const QString& name) { return fraSettings->findChild<QWidget*>(name); };
    cboStartRounds = qobject_cast<QComboBox*>(built(QStringLiteral("cboStartRounds")));
    cboStopRounds = qobject_cast<QComboBox*>(built(QStringLiteral("cboStopRounds")));
    chkRandom = qobject_cast<QCheckBox*>(built(QStringLiteral("chkRandom")));
    chkMultiplier = qobject_cast<QCheckBox*>(built(QStringLiteral("chkMultiplier")));
    chkTripleRound = qobject_cast<QCheckBox*>(built(QStringLiteral("chkTripleRound")));
    cboTriple = qobject_cast<QComboBox*>(built(QStringLiteral("cboTriple")));
    for (int k = 0; k <= 1; ++k)
        optTripleMiss[std::size_t(k)] =
            qobject_cast<QRadioButton*>(built(QStringLiteral("optTripleMiss(%1)").arg(k)));
    cboStopRounds->setCurrentIndex(cboStopRounds->count() - 1);
    // The stop list follows the start.
    disconnect(cboStartRounds, &QComboBox::currentIndexChanged, nullptr, nullptr);
    connect(cboStartRounds, &QComboBox::currentIndexChanged, this, [this] { cboStartRounds_Click(); });
}

void frmShanghai::buildHistory() {
    picHistory = screen_parts::Make_Frame(
        this, "picHistory",
        platform::ui::sheet(
            "#picHistory { background: #fbf3dc; border: 3px solid #6b401c; border-radius: 8px; }"),
        {});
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
    picHistory->installEventFilter(this);
    picHistory->hide();
}

void frmShanghai::buildScoreBox() {
    Build_Score_Edit(
        {.left = 6700, .top = 1500, .captionStyle = Label_Style(QColor(16, 16, 16))},
        [](QWidget* panel) {
            // The score correction: at most four characters.
            auto* box = new Number_Score_Box(panel);
            box->setMaxLength(4);
            return box;
        },
        [this] { cmdScoreOK_Click(); }, [this] { Score_Edit_Escape(); });
}

// ---- Options ------------------------------------------------------------------------------------

Shanghai_Settings frmShanghai::Panel_Options() const {
    return settings_panel::Panel_Values<Shanghai_Settings>(*this, Shanghai_Options());
}

void frmShanghai::cboStartRounds_Click() {
    const int start = cboStartRounds->currentText().toInt();
    const int current = cboStopRounds->currentText().toInt();
    const int stop = Shanghai_Stop_After_Start(start, current, Shanghai_Defaults().Stop.toInt());
    {
        const QSignalBlocker quiet(cboStopRounds);
        cboStopRounds->clear();
        for (int n : Shanghai_Stop_List(start))
            cboStopRounds->addItem(QString::number(n));
        cboStopRounds->setCurrentIndex(std::max(0, cboStopRounds->findText(QString::number(stop))));
    }
    Apply_Panel_Options();
    Set_Focus(picDecoy);
}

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
    Shanghai_Settings o = Panel_Options();
    o.Start = game_.state().options.Start;
    o.Stop = game_.state().options.Stop;
    game_.Set_Options(o);
    Show_Target();
}

// ---- Showing the game ---------------------------------------------------------------------------

void frmShanghai::Place_Name(int i) {
    QLabel* l = lblPlayer[std::size_t(i)];
    l->setText(Q(game_.state().Game_Player_Names[std::size_t(i)]));
    // A long name shrinks half a point at a time until it fits the scroll (never below 8 points).
    const QFont f = Shrunk_To_Fit(l->text(), 30, 0.5, 8, kNameWidth, kNameWidth - 25);
    const bool narrow = Text_Twips(Sans_Points(30), l->text(), 8) <= kNameWidth;
    const int w = narrow ? kNameWidth : Text_Twips(f, l->text(), 8) + 20;
    l->setFont(f);
    placeTwips(l, kNameCentre - w / 2, kRowTop + (i - 1) * kRowStep, w, kRowHeight);
    l->show();
}

void frmShanghai::Size_Scroll() {
    const int n = game_.state().Number_Of_Players;
    // The paper ends a little below the last name (for twelve players at 15320, above the bottom edge).
    const int height =
        kRowTop + (std::clamp(n, 1, 12) - 1) * kRowStep + kRowHeight + kScrollBelow - kScrollTop;
    placeTwips(imgScrollTop, 600, kScrollTop, 6000, height);
    imgScrollTop->setPixmap(shanghai_look::Scroll_Body(px(6000), px(height)));
    placeTwips(imgScrollBottom, 600, kScrollTop + height, 6000, 620);
    imgScrollTop->show();
    imgScrollBottom->show();
    imgScrollTop->lower();
    imgScrollBottom->raise();
}

void frmShanghai::Show_Rows() {
    const ShanghaiState& s = game_.state();
    const bool running = s.Game_In_Progress;
    for (int i = 1; i <= 12; ++i) {
        QLabel* name = lblPlayer[std::size_t(i)];
        QLabel* score = lblPlayerScore[std::size_t(i)];
        const bool used = i <= s.Number_Of_Players;
        name->setVisible(used);
        score->setVisible(used);
        if (!used) {
            lblLeader[std::size_t(i)]->hide();
            continue;
        }
        const bool current = running && i == s.Current_Player;
        name->setStyleSheet(current ? Label_Style(Qt::black, QColor(0, 255, 0)) : Label_Style(kDarkRed));
        name->setAutoFillBackground(current);
        score->setText(QString::number(s.Player_Score[std::size_t(i)]));
    }
    Check_High_Score();
}

void frmShanghai::Check_High_Score() {
    // The crown goes to every player on the top score, also after the last turn of the game.
    const ShanghaiState& s = game_.state();
    for (int i = 1; i <= 12; ++i)
        lblLeader[std::size_t(i)]->setVisible(i <= s.Number_Of_Players &&
                                              s.Player_Score[std::size_t(i)] >= s.Leader_Score);
}

void frmShanghai::Show_Target() {
    const ShanghaiState& s = game_.state();
    const int target = s.Shanghai_Target;
    lblShootingTaget->setText(QString::number(target));
    const bool mandatory = game_.Is_Mandatory_Round();
    QColor arrow = kArrowYellow;
    if (s.options.Triple) {
        lblShootingTaget->setStyleSheet(Label_Style(mandatory ? kArrowRed : kTargetGold));
        arrow = mandatory ? kArrowRed : kArrowYellow;
    } else {
        lblShootingTaget->setStyleSheet(Label_Style(kTargetGold));
    }
    Dartboard::Show_Shooting(*lblShooting, target);
    // The marker is drawn larger than the place beside the number, centred on it.
    if (target >= 1 && target <= 20)
        lblShooting->move(lblShooting->x() - px(kMarkerGrow / 2), lblShooting->y() - px(kMarkerGrow / 2));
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
    now_shooting::Show_Name(*lblPlayerNow, lblPlayer[std::size_t(std::clamp(p, 1, 12))]->text(), 8.0, false);
}

void frmShanghai::Set_Round_Caption() {
    Show_Header_Round(game_.state().Round_Number);
}

void frmShanghai::Run_Effects(const std::vector<TurnEffect>& effects, TurnEffect::Kind kind) {
    Run_Effects_In_Order(effects, kSection, [kind](const TurnEffect& e) {
        return e.kind == kind && (e.kind != TurnEffect::Kind::Sound || !G_Sounds.Mute_Sounds);
    });
}

// ---- START --------------------------------------------------------------------------------------

bool frmShanghai::Restore_From_Save() {
    const ShanghaiState& s = game_.state();
    return Restore_Game([&] { Restore_Shanghai_Game(game_, G_Saves.Selected_Save); }, s.Game_Player_Names,
                        s.Number_Of_Players, [&] { Show_Options(s.options); });
}

void frmShanghai::lblStart_Click() {
    Run_Start(12, game_.state().Game_In_Progress, [&](bool loading) {
        Close_Score_Box();
        picHistory->hide();
        if (!loading) {
            Menus::Close_Music();
            game_.Start_New_Game(Panel_Options(), Typed_Names<13>());
        }
        Publish_Shanghai(game_);
        Set_Round_Caption();
        imgShanghai->hide();
        imgGold->hide();
        if (!Offer_Profiles(12)) return;
        const ShanghaiState& s = game_.state();
        for (int i = 1; i <= 12; ++i) {
            lblPlayerScore[std::size_t(i)]->setStyleSheet(Label_Style(Qt::black));
            if (i <= s.Number_Of_Players) Place_Name(i);
        }
        Show_Rows();
        Size_Scroll();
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
        G_Game.Dart_Number = 1;
        KeyPreview = true;
        Set_Turn_Buttons(true);
        Start_Play(Name_Label_Is_Computer(s.Current_Player));
    });
}

// ---- The turn -----------------------------------------------------------------------------------

void frmShanghai::Dart_Landed(int& dart, QString& mark) {
    game_.Dart_Landed(dart, S(mark));
    GameScreen::Dart_Landed(dart, mark);
}

void frmShanghai::Set_Dart_Value(int dart, const QString& mark) {
    Show_Accepted_Dart_Value(dart, mark, game_.state().Dart_Value);
}

void frmShanghai::Computers_Turn() {
    if (!Computer_May_Throw(game_.state().Game_In_Progress)) return;
    Throw_Computer_Darts([&](const CPU_Player::Turn_Context& context, int d) {
        CPU_Player::Shanghai_AI(context, game_.state().Shanghai_Target, d);
        return true;
    });
}

void frmShanghai::cmdErase_Click() {
    Undo_Dart([&] { return game_.Undo(); });
}

void frmShanghai::cmdNext_Click() {
    ShanghaiTurnResult r;
    Run_End_Turn(game_.state().Game_In_Progress, End_Turn_Failure::Reported,
                 {[&] {
                      Set_Turn_Buttons(false);
                      Close_Score_Box();
                      picHistory->hide();
                      Apply_Panel_Options();
                      r = game_.End_Turn();
                      Publish_Shanghai(game_);
                      Run_Effects(r.effects, TurnEffect::Kind::Achievement);
                  },
                  [&] {
                      if (r.gameOver && r.over.shanghai) {
                          for (std::size_t k = 1; k <= 3; ++k) {
                              imgBarrel[k]->hide();
                              imgShaft[k]->hide();
                              imgFlight[k]->hide();
                          }
                          picMark->hide();
                          G_Game.Game_In_Progress = false;
                          Show_Rows();
                          imgShanghai->show();
                          imgShanghai->raise();
                          QLabel* score = lblPlayerScore[std::size_t(r.player)];
                          score->setStyleSheet(Label_Style(Qt::black));
                          imgGold->setPixmap(shanghai_look::Gold_Plate(score->width(), score->height()));
                          imgGold->setGeometry(score->geometry());
                          imgGold->show();
                          imgGold->stackUnder(score);
                          lblShooting->hide();
                          Check_High_Score();
                      } else if (r.gameOver) {
                          Show_Rows();
                          over_ = r.over;
                          Game_Over_Shanghai(0);
                          return false;
                      } else {
                          if (r.newRound) Set_Round_Caption();
                          Show_Target();
                          Show_Rows();
                          Show_Thrower();
                          Clear_Dart_Values();
                          G_Game.Dart_Number = 1;
                      }
                      Run_Effects(r.effects, TurnEffect::Kind::Sound);
                      return true;
                  },
                  [&] {
                      if (r.gameOver) { // a Shanghai: the game ends once its sounds have played
                          over_ = r.over;
                          Game_Over_Shanghai(r.player);
                          return;
                      }
                      Hand_Turn_On(Name_Label_Is_Computer(game_.state().Current_Player));
                  }});
}

// ---- The end of the game ------------------------------------------------------------------------

void frmShanghai::Game_Over_Shanghai(int) {
    const ShanghaiState& s = game_.state();
    Run_Game_End(QStringLiteral("Game_Over_Shanghai"),
                 {.freeze =
                      [&] {
                          Freeze_Play();
                          lblShooting->hide();
                          Publish_Shanghai(game_);
                          G_Game.Game_In_Progress = false;
                      },
                  .report =
                      [&] {
                          return Game_Over_Report::Of(Shanghai_Descriptor, over_.rows, over_.tie ? -1 : over_.winner,
                                                      QStringLiteral("MPR"))
                              .Records(over_.checkRecords, over_.winner, Record_Screen_Of(s.Game_Player_Names))
                              .Record_Values(15, [&](int p) {
                                  const size_t i = size_t(p);
                                  return Shanghai_Record_Values(s.Shanghai_Score[i], s.Shanghai_Marks[i], s.Shanghai_Darts[i]);
                              });
                      },
                  .window = {},
                  .hand_over =
                      [&] {
                          // The names lose the current player's look.
                          Show_Rows();
                          const GameEndPlan plan = game_.Game_End(Stats_Ticks<16>(), G_Cpu.CPU_Level);
                          std::vector<std::string> names(s.Game_Player_Names.begin(),
                                                         s.Game_Player_Names.end());
                          Run_Steps({[&] { Run_Game_End_Plan(plan, names, QStringLiteral("Shanghai")); },
                                     [&] { Set_Focus(picDecoy); }});
                      }});
}

// ---- Saved games --------------------------------------------------------------------------------

void frmShanghai::Save_Game_Shanghai() {
    if (!game_.state().Game_In_Progress) return;
    Apply_Panel_Options();
    ::Save_Game_Shanghai(game_, platform::now());
}

// ---- History popup and score correction ---------------------------------------------------------

void frmShanghai::lblPlayer_MouseDown(int index) {
    const ShanghaiState& s = game_.state();
    if (index < 1 || index > s.Number_Of_Players) return;
    QString text = Q(s.Turn_History[std::size_t(index)]);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty()) return;
    lblHistory->setText(text);
    lblHistory->adjustSize();
    lblHistoryPlayer->setText(lblPlayer[std::size_t(index)]->text());
    const int width = std::max(px(3200), lblHistory->width() + px(600));
    const int height = px(650) + lblHistory->height() + px(200);
    lblHistoryPlayer->setGeometry(px(60), px(60), width - px(120), px(520));
    lblHistory->move(width / 2 - lblHistory->width() / 2, px(650));
    const int top = std::clamp(px(kRowTop + (index - 1) * kRowStep), px(1200),
                               std::max(px(1200), this->height() - height - px(150)));
    picHistory->setGeometry(px(6700), top, width, height);
    Close_Score_Box();
    picHistory->show();
    picHistory->raise();
    picHistory->setFocus(Qt::OtherFocusReason);
}

void frmShanghai::lblPlayer_MouseUp(int) {
    if (picHistory->isVisible()) {
        picHistory->hide();
        Set_Focus(picDecoy);
    }
}

void frmShanghai::lblPlayerScore_MouseDown(int index, int button) {
    const ShanghaiState& s = game_.state();
    if (!picNewScore->Opens_On(button, index == s.Current_Player, s.Game_In_Progress)) {
        Close_Score_Box();
        return;
    }
    EditIndex = index;
    picNewScore->Open_At(6700, std::min(kRowTop + (index - 1) * kRowStep, 12900),
                         s.Player_Score[std::size_t(index)]);
}

void frmShanghai::Close_Score_Box() {
    if (!picNewScore->Close()) return;
    // Every way of closing the box gives the screen its keys back while a game runs.
    KeyPreview = game_.state().Game_In_Progress;
    Set_Focus(picDecoy);
}

void frmShanghai::Score_Edit_Escape() {
    Close_Score_Box();
}

void frmShanghai::cmdScoreOK_Click() {
    if (!picNewScore->isVisible()) return;
    const QString text = txtNewScore->text().trimmed();
    if (text.isEmpty() || EditIndex != game_.state().Current_Player) {
        Close_Score_Box();
        return;
    }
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
    if (!picNewScore->isVisible()) return false;
    Close_Score_Box();
    return true;
}

bool frmShanghai::Form_KeyDown(QKeyEvent& key) {
    // End Turn and Undo keys go no further.
    const bool turnKey = Is_Turn_Key(key.key());
    return GameScreen::Form_KeyDown(key) || turnKey;
}

bool frmShanghai::eventFilter(QObject* obj, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(e);
        for (int i = 1; i <= 12; ++i) {
            if (obj == lblPlayer[std::size_t(i)]) {
                if (t == QEvent::MouseButtonPress) lblPlayer_MouseDown(i);
                if (t == QEvent::MouseButtonRelease) lblPlayer_MouseUp(i);
                return t != QEvent::MouseMove;
            }
            if (obj == lblPlayerScore[std::size_t(i)] && t == QEvent::MouseButtonPress) {
                lblPlayerScore_MouseDown(i, Button_Number(m->button()));
                return true;
            }
        }
        if (obj == lblShooting) {
            // The arrow stands on the board: presses, moves and releases go to the board.
            const float x = float(twips(int(m->position().x()))), y = float(twips(int(m->position().y())));
            const int button = Button_Number(m->button());
            if (t == QEvent::MouseButtonPress) {
                Overlay_Press(*lblShooting, button, x, y);
            } else if (t == QEvent::MouseMove) {
                Overlay_Move(*lblShooting, x, y);
            } else {
                Board_Marker_Release(button);
            }
            return true;
        }
    }
    if (obj == picHistory && t == QEvent::FocusOut) picHistory->hide();
    return GameScreen::eventFilter(obj, e);
}

void frmShanghai::Clear_Results() {
    game_.Unload();
}

void Register_Shanghai_Screen() {
    Register_Shanghai_Defaults_Panel();
    Menus::Register_Game_Screen(QString::fromUtf8(Shanghai_Descriptor.caption),
                                [] { return new frmShanghai(); });
}

void frmShanghai::Show_Saved_Defaults() {
    Menus::Defaults::Show_Options(*this, Shanghai_Options());
}

#include "moc_frm_shanghai.cpp"
