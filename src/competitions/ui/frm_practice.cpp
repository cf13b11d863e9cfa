/*
 * Turns clicks, landed darts and timer ticks into calls on one PracticeSession, then copies that
 * session's state back into labels, figures, board markers and the hit chart. The constructor
 * builds the controls with the round buttons disabled; Before_Defaults later names the chart rows
 * and chooses the target type, and START enables the buttons. A landed dart refreshes just its own
 * value and target figure, while a new round redraws everything through Show_New_Round. Marker
 * placement reads the text of the target labels, so a label has to be set before its marker is
 * moved. While the settings panel is open no round is drawn.
 */
#include "competitions/ui/frm_practice.h"
#include "board/ui/screen_text.h"
#include "store/state_board.h"
#include "store/state_game.h"

#include "board/dartboard.h"
#include "shell/ui/dartboard_input.h"
#include "competitions/practice_descriptor.h"
#include "competitions/practice_settings.h"
#include "competitions/ui/practice_figures.h"
#include "competitions/ui/practice_hit_chart.h"
#include "competitions/ui/practice_settings_panel.h"
#include "platform/random_source.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screen_defaults.h"
#include "shell/ui/screens.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

using platform::ui::placeTwips;
using platform::ui::px;

using screen_text::Q;

namespace {

const QString kComponent = QStringLiteral("frmPractice");

// The size goes through dp before it reaches the font, so callers pass the size as it is before
// that conversion.
QFont Sans(int pixelSize, bool bold = false) {
    QFont f(platform::ui::sansFamily());
    f.setPixelSize(platform::ui::dp(pixelSize));
    f.setBold(bold);
    return f;
}

// The parent owns the returned label, but the caller still has to place it. The transparent
// background lets the dark panel behind it show through.
QLabel* Panel_Label(QWidget* parent, const QString& text, int pixelSize, bool bold, const QString& colour) {
    auto* l = new QLabel(text, parent);
    l->setFont(Sans(pixelSize, bold));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QColor To_Colour(const Rgb& c) {
    return QColor(c.red, c.green, c.blue);
}

// Starts from the descriptor's values and overrides what differs on this screen. The theme entries
// go by object name, so lblDesc, fraGameType and optTargetType(1) to optTargetType(7) must keep
// the names that buildSettings gives them.
Game_Screen_Info Practice_Info() {
    auto info = Game_Screen_Info::Of(Practice_Descriptor);
    info.Theme = {{{"lblDesc"}}, {}, {{"fraGameType"}, {"optTargetType", 1, 7}}};
    info.Loads_Defaults = false; // the screen runs the defaults itself, between its own load steps
    info.Prefix = QString();
    info.Has_Now_Shooting = false;
    info.Has_Dart_Values = true;
    info.Asks_To_Quit = false;
    info.Loads_Player_Names = false;
    return info;
}

// The shooting panel's column (twips on the screen).
constexpr int kPanelLeft = 10260;
// These values place the dark backdrop, which ends at 1980 + 11340 = 13320. The tops used in
// buildPanel are measured from the top of the screen and not from here, so moving the backdrop
// down means changing them as well.
constexpr int kPanelTop = 1980;
constexpr int kPanelWidth = 3480;
constexpr int kPanelHeight = 11340;

} // namespace

// ---- Construction -------------------------------------------------------------------------------

frmPractice::frmPractice(QWidget* owner) : GameScreen(Practice_Info(), owner) {
    // Start, Next_Numbers and Clear_Board receive this function as an argument each time, so
    // replacing the member takes effect with the next of those calls.
    Random = [] { return platform::Rnd(); };
    imgDartBoard->Move(Board_Left_Place, Board_Top_Place);
    picChart = new Practice_Hit_Chart(this);
    // The settings panel covers part of the same area, so the chart goes to the bottom of the
    // stack.
    picChart->lower();
    // buildPanel has to come before buildMarkers, whose last step reads the lblMarkNum labels made
    // there and places markers relative to the board moved above.
    buildPanel();
    buildSettings();
    buildMarkers();
    tmrNumbers = new QTimer(this);
    tmrNumbers->setInterval(1000);
    connect(tmrNumbers, &QTimer::timeout, this, [this] { tmrNumbers_Timer(); });

    // Until START: no buttons, no markers, targets "?" and grey figures.
    Set_Buttons(false);
    for (std::size_t k = 1; k <= 3; ++k) {
        lblMarkNum[k]->setText(Q(session_.state().Round_Target[k]));
        Show_Figure(int(k));
    }
    Show_Counts();

    // Each raise goes above the ones before it, so from below the order is darts, picMark,
    // settings panel. Without these calls the markers, created last, would lie over the darts and
    // over the panel.
    Dartboard::Raise_Thrown_Darts(*this);
    picMark->raise();
    fraSettings->raise();
}

frmPractice::~frmPractice() = default;

// The labels and buttons are children of the form and not of fraNowShooting, which is just a
// lowered backdrop. Hiding or moving the backdrop therefore leaves them where they are.
void frmPractice::buildPanel() {
    fraNowShooting = new QWidget(this);
    fraNowShooting->setObjectName(QStringLiteral("fraNowShooting"));
    fraNowShooting->setAttribute(Qt::WA_StyledBackground);
    fraNowShooting->setStyleSheet(
        platform::ui::sheet(QStringLiteral("#fraNowShooting { background: rgba(0,0,0,120); border: 1px "
                                           "solid rgba(255,255,255,60); border-radius: 14px; }")));
    placeTwips(fraNowShooting, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    fraNowShooting->lower();

    const int L = kPanelLeft, W = kPanelWidth;
    // The inset is taken off both sides: the default 120 gives left 10380 and width 3480 - 240 =
    // 3240, while the inset of 60 used for the two count lines leaves them 3360.
    auto place = [&](QWidget* w, int top, int height, int inset = 120) {
        placeTwips(w, L + inset, top, W - 2 * inset, height);
    };

    place(Panel_Label(this, QStringLiteral("Target Type"), 24, true, QStringLiteral("#dce6ee")), 2100, 450);
    lblTargetType = Panel_Label(this, QString(), 36, true, QStringLiteral("#ffff00"));
    lblTargetType->setObjectName(QStringLiteral("lblTargetType"));
    place(lblTargetType, 2550, 620);
    lblTDT = Panel_Label(this, QString(), 17, false, QStringLiteral("white"));
    lblTDT->setObjectName(QStringLiteral("lblTDT"));
    place(lblTDT, 3240, 400, 60);
    lblCTT = Panel_Label(this, QString(), 17, false, QStringLiteral("white"));
    lblCTT->setObjectName(QStringLiteral("lblCTT"));
    place(lblCTT, 3640, 400, 60);

    cmdClear = new Turn_Button(QStringLiteral("Clear Board"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClear->Move(L + 240, 4200, W - 480, 680);
    cmdClear->onClick = [this] { cmdClear_Click(); };
    cmdClear->onMouseUp = [this] { Set_Focus(picDecoy); };

    place(Panel_Label(this, QStringLiteral("Targets"), 24, true, QStringLiteral("#dce6ee")), 5100, 450);
    for (std::size_t k = 1; k <= 3; ++k) {
        // The rows start at 5600, 6360 and 7120. The figure is 600 high beside a label of 680, so
        // 40 extra twips at the top centre it.
        const int top = 5600 + int(k - 1) * 760;
        lblTNum[k] = new Practice_Figure(int(k), 600, this);
        lblTNum[k]->setObjectName(QStringLiteral("lblTNum(%1)").arg(k));
        lblTNum[k]->Move(L + 480, top + 40);
        lblMarkNum[k] = Panel_Label(this, QString(), 40, true, QStringLiteral("#ffff00"));
        lblMarkNum[k]->setObjectName(QStringLiteral("lblMarkNum(%1)").arg(k));
        placeTwips(lblMarkNum[k], L + 1200, top, W - 1500, 680);
    }

    place(Panel_Label(this, QStringLiteral("Darts"), 24, true, QStringLiteral("#dce6ee")), 7960, 450);
    // Both pointers name one widget, so the caption, the place and the enabled state set through
    // cmdUndo hold for cmdErase too.
    cmdUndo = cmdErase;
    cmdUndo->setObjectName(QStringLiteral("cmdUndo"));
    cmdUndo->setCaption(QStringLiteral("Undo"));
    cmdUndo->Move(L + 240, 8460, W - 480, 680);
    for (std::size_t k = 1; k <= 3; ++k) {
        const int top = 9360 + int(k - 1) * 760;
        lblNum[k] = new Practice_Figure(int(k), 600, this);
        lblNum[k]->setObjectName(QStringLiteral("lblNum(%1)").arg(k));
        lblNum[k]->Move(L + 480, top + 40);
        // The value labels are restyled here, not created, so the base constructor must already
        // have made them.
        QLabel* v = lblDartValue[k];
        v->setFont(Sans(38, true));
        v->setStyleSheet(QStringLiteral("color: #00ffff; background: transparent;"));
        v->setAlignment(Qt::AlignCenter);
        placeTwips(v, L + 1200, top, W - 1500, 680);
    }

    cmdNext->setCaption(QStringLiteral("Next Numbers"));
    cmdNext->Move(L + 240, 11880, W - 480, 800);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
}

// Fills the base's settings panel with a group box holding the seven type buttons, the list for a
// specific target and the description. Their places count from the corner of the group box.
// Captions come from Practice_Options, the same table that Show_Saved_Defaults reads.
void frmPractice::buildSettings() {
    placeTwips(fraSettings, Practice_Hit_Chart::Chart_Left, Practice_Hit_Chart::Chart_Top,
               Practice_Hit_Chart::Chart_Width, 5640);
    // The panel covers the chart's upper rows completely.
    fraSettings->setStyleSheet(platform::ui::sheet(QStringLiteral(
        "#fraSettings { background: rgb(245,245,245); border: 2px solid #202020; border-radius: 10px; }"
        "QLabel { color: #101010; }"
        "QGroupBox#fraGameType { border: 1px solid #8a9aa4; border-radius: 8px; margin-top: 20px; "
        "padding-top: 6px; }"
        "QGroupBox#fraGameType::title { subcontrol-origin: margin; left: 16px; padding: 0 6px; }"
        "QComboBox { font-size: 22px; }"
        // Option circles that read on a light panel and on a dark theme alike.
        "QRadioButton::indicator { width: 14px; height: 14px; border-radius: 9px; border: 2px solid #7a8a96;"
        " background: white; }"
        "QRadioButton::indicator:checked { border: 2px solid #7a8a96; background: qradialgradient(cx:0.5, "
        "cy:0.5,"
        " radius:0.5, fx:0.5, fy:0.5, stop:0 #1a1a1a, stop:0.5 #1a1a1a, stop:0.62 white, stop:1 white); }")));
    fraGameType = new QGroupBox(QStringLiteral("Target Type"), fraSettings);
    fraGameType->setObjectName(QStringLiteral("fraGameType"));
    fraGameType->setFont(Sans(24, true));
    placeTwips(fraGameType, 300, 240, Practice_Hit_Chart::Chart_Width - 600, 5100);

    struct Place {
        int left, top;
    };
    // Options 1, 2, 3 and 7 in the left column, 4, 5 and 6 in the right one.
    const Place places[8] = {{0, 0},      {360, 660},   {360, 1260},  {360, 1860},
                             {4560, 660}, {4560, 1260}, {4560, 1860}, {360, 2460}};
    // The first entry of places is padding, so that button n can take places[n] directly.
    const store::Game_Option& type = store::Option_Named(Practice_Options(), "optTargetType");
    for (int n = 1; n <= PracticeSession::Types; ++n) {
        auto* opt = new QRadioButton(type.Caption_At(n), fraGameType);
        opt->setObjectName(QStringLiteral("optTargetType(%1)").arg(n));
        opt->setFont(Sans(22));
        opt->setFocusPolicy(Qt::NoFocus);
        // Button 7 shares its row with the specific list, which begins at 3780. A width of 3300
        // ends the button at 3660, whereas 4000 would run it under the list.
        placeTwips(opt, places[n].left, places[n].top, n == 7 ? 3300 : 4000, 540);
        // A change of choice toggles two buttons, the old one off and the new one on. Testing the
        // flag leaves one call for each change.
        connect(opt, &QRadioButton::toggled, this, [this, n](bool on) {
            if (on) optTargetType_Click(n);
        });
        Focus_Back_On_Release(opt);
        optTargetType[std::size_t(n)] = opt;
    }

    cboSpecific = new QComboBox(fraGameType);
    cboSpecific->setObjectName(QStringLiteral("cboSpecific"));
    cboSpecific->setFont(Sans(22));
    cboSpecific->addItems(store::Option_Named(Practice_Options(), "cboSpecific").captions);
    cboSpecific->setMaxVisibleItems(16);
    placeTwips(cboSpecific, 3780, 2430, 1800, 600);
    cboSpecific->hide();
    // Connected after addItems, because filling an empty combo box makes its first item current
    // and emits this signal. cboSpecific_Click would then run before lblDesc has been created.
    connect(cboSpecific, &QComboBox::currentIndexChanged, this, [this](int) { cboSpecific_Click(); });
    Focus_Back_On_Release(cboSpecific);

    lblDesc = new QLabel(fraGameType);
    lblDesc->setObjectName(QStringLiteral("lblDesc"));
    lblDesc->setFont(Sans(24, true));
    lblDesc->setWordWrap(true);
    lblDesc->setAlignment(Qt::AlignCenter);
    placeTwips(lblDesc, 360, 3300, Practice_Hit_Chart::Chart_Width - 1320, 1400);
}

// The markers lie over the board, so they take the mouse themselves and pass each event, with
// their own index, to the lblTargetDot methods. Those hand it on as if the board had been hit. The
// markers stay hidden until START.
void frmPractice::buildMarkers() {
    for (std::size_t k = 1; k <= 3; ++k) {
        auto* m = new Practice_Figure(int(k), Marker_Size, this);
        m->setObjectName(QStringLiteral("lblTargetDot(%1)").arg(k));
        m->setColour(QColor(255, 255, 0));
        m->takeMouse();
        const int index = int(k);
        m->onMouseDown = [this, index](int b, int s, float x, float y) {
            lblTargetDot_MouseDown(index, b, s, x, y);
        };
        m->onMouseMove = [this, index](int b, int s, float x, float y) {
            lblTargetDot_MouseMove(index, b, s, x, y);
        };
        m->onMouseUp = [this, index](int b, int s, float x, float y) {
            lblTargetDot_MouseUp(index, b, s, x, y);
        };
        m->hide();
        lblTargetDot[k] = m;
    }
    // The target labels are still empty at this point. The constructor fills them afterwards
    // without moving the markers, which get their places for real targets in Show_New_Round.
    for (int k = 1; k <= 3; ++k)
        lblMarkNum_Change(k);
}

// ---- Load, keys and closing ------------------------------------------------------------------------

void frmPractice::Before_Defaults() {
    // The chart's rows are named, every count is empty.
    for (int row = 0; row < Practice_Hit_Chart::Rows; ++row)
        picChart->setRowCaption(row, Q(PracticeSession::Chart_Row_Caption(row)));
    UpdateChart();
    G_Game.Dart_Number = 1;
    // The saved default type and specific target, then the type choice once more so that the
    // caption and description are those of the default type.
    if (Menus::Screen_Stage()) Menus::Get_Defaults(*this);
    // Show_Saved_Defaults writes this number during Get_Defaults, so the order matters. A number
    // outside 1 to Types is replaced by one worked out from the saved type text. Without a screen
    // stage Get_Defaults is skipped and the number is whatever the settings already held.
    int type = Practice_Defaults().Default_Type;
    if (type < 1 || type > PracticeSession::Types)
        type = PracticeSession::Default_Type(Practice_Defaults().Target_Type.toStdString());
    optTargetType_Click(type);
}

void frmPractice::Form_Activate() {
    Set_Focus(picDecoy);
}

bool frmPractice::Form_KeyDown(QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Escape:
        Unload();
        return true;
    case Qt::Key_F1:
        // The help opener is a function that may be unset. F1 then does nothing but still counts
        // as handled.
        if (auto& help = Menus::Windows().Show_Help) help(this);
        return true;
    default:
        // Enter, Backspace and Space end no turn, undo nothing and stop no song here.
        return false;
    }
}

void frmPractice::Form_Unload(bool& cancel) {
    // The timer stops first, so that no tick shows or hides markers while the window is closing.
    tmrNumbers->stop();
    session_.Stop();
    GameScreen::Form_Unload(cancel);
}

// ---- START and the round ---------------------------------------------------------------------------

void frmPractice::lblStart_Click() {
    // The panel's state is read once and given to both the session and the drawing, so that the
    // two agree on whether a round is to be shown.
    Menus::Close_Music();
    const bool panelOpen = fraSettings->isVisible();
    session_.Start(panelOpen, Random);
    Show_Started(panelOpen);
}

void frmPractice::Show_Started(bool panelOpen) {
    Set_Buttons(true);
    for (std::size_t k = 1; k <= 3; ++k)
        lblTargetDot[k]->show();
    // Next Numbers draws nothing while the settings panel is open.
    if (!panelOpen) {
        // Trapped on the spot, so that after a failed drawing the progress flag and the board
        // position below are still set.
        try {
            Show_New_Round();
        } catch (const std::exception& e) {
            Menus::Error_Trap(QStringLiteral("cmdNext_Click"), kComponent, e);
        }
    }
    G_Game.Game_In_Progress = true;
    G_Board.Board_Left = imgDartBoard->Left();
    G_Board.Board_Top = imgDartBoard->Top();
}

// The session has to judge the mark before Show_Figure reads the result. With target T20 a mark of
// 20 is a different text and so a miss, which turns the target's figure red. Dart numbers outside
// 1 to 3 are ignored, since they would index past the labels in use.
void frmPractice::Dart_Landed(int& dart, QString& mark) {
    if (dart < 1 || dart > 3) return;
    session_.Dart_Landed(dart, mark.toStdString());
    lblDartValue[std::size_t(dart)]->setText(mark);
    Show_Figure(dart);
}

void frmPractice::cmdNext_Click() {
    if (fraSettings->isVisible()) return;
    try {
        // The false tells the session that the panel is closed, as the test above has made sure.
        // If the draw throws, Show_New_Round is skipped and the previous round stays on the
        // screen.
        session_.Next_Numbers(false, Random);
        Show_New_Round();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("cmdNext_Click"), kComponent, e);
    }
}

// Shows the round that the session holds, so the draw must come first. For each target the label
// is set before lblMarkNum_Change, which reads the label's text to find the marker's place.
void frmPractice::Show_New_Round() {
    G_Game.Dart_Number = 1;
    Show_Counts();
    for (std::size_t k = 1; k <= 3; ++k) {
        lblMarkNum[k]->setText(Q(session_.state().Round_Target[k]));
        lblMarkNum_Change(int(k));
        // The marker cycle of the previous round may have left this one hidden.
        lblTargetDot[k]->show();
    }
    // This hides some of the markers that the loop above has just shown, so it must follow the
    // whole loop. It also needs the new targets to be in place.
    Check_Duplicates();
    for (int k = 1; k <= 3; ++k) {
        Hide_Dart(k);
        lblDartValue[std::size_t(k)]->clear();
        Show_Figure(k);
    }
    UpdateChart();
    picMark->hide();
}

void frmPractice::cmdErase_Click() {
    if (fraSettings->isVisible()) return;
    try {
        // Undo returns the number of the dart taken back, or 0 when there is none. In that case
        // Dart_Number must not go down.
        const int k = session_.Undo(false);
        if (k == 0) return;
        --G_Game.Dart_Number;
        Hide_Dart(k);
        lblDartValue[std::size_t(k)]->clear();
        Show_Figure(k);
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("cmdUndo_Click"), kComponent, e);
    }
}

// With the panel closed, Show_Started redraws the whole round at the end. With it open that
// drawing is left out, so the labels, darts and chart are brought up to date here instead.
void frmPractice::cmdClear_Click() {
    // Every step goes on whatever the one before it did.
    const bool panelOpen = fraSettings->isVisible();
    try {
        session_.Clear_Board(panelOpen, Random);
    } catch (...) {
    }
    if (panelOpen) {
        // Nothing is drawn while the panel is open: the targets stay empty (their markers wait at
        // the outer bull) until the next Next Numbers.
        for (int k = 1; k <= 3; ++k) {
            // Each target has its own try, so that a failure with one still leaves the others
            // refreshed.
            try {
                lblMarkNum[std::size_t(k)]->setText(Q(session_.state().Round_Target[std::size_t(k)]));
                lblMarkNum_Change(k);
                Hide_Dart(k);
                lblDartValue[std::size_t(k)]->clear();
                Show_Figure(k);
            } catch (...) {
            }
        }
        // The emptied counts show at once, not only after the next draw.
        try {
            UpdateChart();
        } catch (...) {
        }
    }
    try {
        Show_Started(panelOpen);
    } catch (...) {
    }
    Set_Focus(picDecoy);
}

void frmPractice::Show_Counts() {
    lblTDT->setText(Q(session_.Total_Caption()));
    lblCTT->setText(Q(session_.Type_Count_Caption()));
}

// Grey outranks the result: until a round is drawn, a stored hit or miss is not shown. White
// stands for a drawn target whose result is None.
QColor frmPractice::Result_Colour(PracticeResult result, bool drawn) {
    if (!drawn) return QColor(128, 128, 128);
    switch (result) {
    case PracticeResult::Hit:
        return QColor(0, 255, 0);
    case PracticeResult::Miss:
        return QColor(255, 0, 0);
    case PracticeResult::None:
        break;
    }
    return QColor(255, 255, 255);
}

// The result colours the figure beside the target, while the figure beside the dart's mark stays
// white whatever happens.
void frmPractice::Show_Figure(int k) {
    const auto i = std::size_t(k);
    lblTNum[i]->setColour(Result_Colour(session_.state().Target_Result[i], session_.state().Drawn));
    lblNum[i]->setColour(Qt::white);
}

// A dart consists of three pictures, and all of them have to go or part of it would stay on the
// board. The index is not checked here, so callers must pass 1 to 3.
void frmPractice::Hide_Dart(int k) {
    const auto i = std::size_t(k);
    imgBarrel[i]->hide();
    imgShaft[i]->hide();
    imgFlight[i]->hide();
}

// Next_If_Enabled, used by the middle mouse button, depends on the state set here, so before START
// a middle click on a marker draws nothing.
void frmPractice::Set_Buttons(bool enabled) {
    cmdUndo->setEnabledState(enabled);
    cmdNext->setEnabledState(enabled);
    cmdClear->setEnabledState(enabled);
}

// ---- Hit chart ---------------------------------------------------------------------------------------

void frmPractice::UpdateChart() {
    try {
        // The whole chart is fetched once and the cells are filled from that copy. Each cell
        // carries its text and a band, and the band decides the colour.
        const auto chart = session_.Chart();
        for (int row = 0; row < Practice_Hit_Chart::Rows; ++row)
            for (int ring = 0; ring < 3; ++ring) {
                const ChartCell& c = chart[std::size_t(row)][std::size_t(ring)];
                picChart->setCell(row, ring, Q(c.text), To_Colour(Chart_Band_Colour(c.band)));
            }
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("UpdateChart"), kComponent, e);
    }
}

// ---- Target types ------------------------------------------------------------------------------------

void frmPractice::optTargetType_Click(int index) {
    // Reached both from a button's toggled signal and by a direct call from Before_Defaults. That
    // is why the index is checked and the button itself may still need checking below.
    if (index < 1 || index > PracticeSession::Types) return;
    cboSpecific->hide();
    lblDesc->show();
    session_.Choose_Type(index);
    for (int n = 1; n <= PracticeSession::Types; ++n) {
        QRadioButton* opt = optTargetType[std::size_t(n)];
        QFont f = opt->font();
        f.setBold(n == index);
        opt->setFont(f);
        if (n == index && !opt->isChecked()) {
            // Checking the button would emit toggled and enter this method a second time; blocking
            // its signals keeps it to one pass.
            const QSignalBlocker quiet(opt);
            opt->setChecked(true);
        }
    }
    lblTargetType->setText(Q(session_.Type_Caption()));
    lblDesc->setText(Q(session_.Type_Description()));
    if (index == 7) cboSpecific->show();
    Set_Focus(picDecoy);
}

// Loading the saved defaults can change this list as well, whichever type is chosen.
// Before_Defaults therefore calls optTargetType_Click afterwards. A text of T20 gives the
// description "All targets will be T20."
void frmPractice::cboSpecific_Click() {
    const QString text = cboSpecific->currentText();
    session_.Choose_Specific(text.toStdString());
    lblTargetType->setText(text);
    lblDesc->setText(QStringLiteral("All targets will be ") + text + QStringLiteral("."));
    Set_Focus(picDecoy);
}

// ---- Markers -------------------------------------------------------------------------------------------

void frmPractice::lblMarkNum_Change(int index) {
    if (index < 1 || index > 3) return;
    const auto target = PracticeSession::Marker_Target(lblMarkNum[std::size_t(index)]->text().toStdString());
    // A text that names no target leaves the marker where it was.
    if (!target) return;
    Practice_Figure* marker = lblTargetDot[std::size_t(index)];
    double x = 0, y = 0;
    // Number 0 means that the target brings its own finished place. Otherwise the centre counts
    // from the board's corner, and half a marker is taken off to get the marker's corner: with the
    // board at 13920 and x = 1000.4, left is 13920 + 1000 - 240 = 14680.
    if (target->number == 0)
        marker->Move(target->place.left, target->place.top);
    else if (Dartboard::Number_Marker_Centre(target->number, x, y))
        marker->Move(imgDartBoard->Left() + int(std::lround(x)) - Marker_Size / 2,
                     imgDartBoard->Top() + int(std::lround(y)) - Marker_Size / 2);
}

void frmPractice::Check_Duplicates() {
    // Stopped before the check, so that a round without shared places does not inherit the ticking
    // of the round before.
    tmrNumbers->stop();
    const PracticeDuplicates d = session_.Check_Duplicates();
    if (d.type.empty()) return;
    DuplicateType = Q(d.type);
    for (std::size_t k = 1; k <= 3; ++k)
        if (!d.shown[k]) lblTargetDot[k]->hide();
    // A new pattern starts its cycle from the beginning.
    Marker_Cycle = 0;
    tmrNumbers->start();
}

void frmPractice::tmrNumbers_Timer() {
    const std::string type = DuplicateType.toStdString();
    // The counter goes up before use and returns to 0 on reaching the length, so a cycle of length
    // 2 uses turns 1, 2, 1, 2. A type without a cycle has length 0 and changes nothing.
    const int length = PracticeSession::Cycle_Length(type);
    if (length == 0) return;
    ++Marker_Cycle;
    // The markers that share the place are hidden, then the one whose turn it is shown.
    std::array<bool, 4> sharing{false, true, true, true};
    // The marker that stands alone is taken out and stays visible: with "Left" markers 1 and 2
    // take turns, with "Right" 2 and 3, with "Outer" 1 and 3. Otherwise all three do.
    if (DuplicateType == QLatin1String("Left"))
        sharing[3] = false;
    else if (DuplicateType == QLatin1String("Right"))
        sharing[1] = false;
    else if (DuplicateType == QLatin1String("Outer"))
        sharing[2] = false;
    for (std::size_t k = 1; k <= 3; ++k)
        if (sharing[k]) lblTargetDot[k]->hide();
    const int shown = PracticeSession::Marker_At(type, Marker_Cycle);
    if (shown >= 1 && shown <= 3) lblTargetDot[std::size_t(shown)]->show();
    if (Marker_Cycle >= length) Marker_Cycle = 0;
}

// X and Y count from the marker's own corner, so that corner is passed along for the board to work
// out the spot beneath.
void frmPractice::lblTargetDot_MouseDown(int index, int button, int, float X, float Y) {
    const Practice_Figure* m = lblTargetDot[std::size_t(index)];
    Dartboard::Overlay_Press(*this, button, m->Left(), m->Top(), X, Y);
}

void frmPractice::lblTargetDot_MouseMove(int index, int, int, float X, float Y) {
    const Practice_Figure* m = lblTargetDot[std::size_t(index)];
    Dartboard::Overlay_Move(*this, 0, float(m->Left()), float(m->Top()), X, Y);
}

void frmPractice::lblTargetDot_MouseUp(int, int button, int, float, float) {
    // Button 2 undoes a dart and button 4 draws the next round. Another button counts as a click
    // on the board, and both held-button flags are cleared first so that imgDartBoard_Click finds
    // neither set.
    if (button == 2) {
        Undo_If_Enabled();
    } else if (button == 4) {
        Next_If_Enabled();
    } else {
        Right_Down = false;
        Middle_Down = false;
        imgDartBoard_Click();
    }
}

// ---- Registration --------------------------------------------------------------------------------------

void Register_Practice_Screen() {
    // No window is built here. The lambda creates a new one each time it is called.
    Register_Practice_Defaults_Panel();
    Menus::Register_Game_Screen(QString::fromUtf8(Practice_Descriptor.caption), [] { return new frmPractice(); });
}

void frmPractice::Show_Saved_Defaults() {
    using namespace Menus::Defaults;
    // The type chosen here is the one Before_Defaults shows, even where the panel refuses it.
    Practice_Settings& d = Practice_Defaults();
    // d refers to the shared settings, so the number worked out from the saved text is stored
    // where Before_Defaults will look for it.
    d.Default_Type =
        Number_Text_Value(store::Option_Named(Practice_Options(), "optTargetType"), d.Target_Type);
    Show_Options(*this, Practice_Options());
}

#include "moc_frm_practice.cpp"
