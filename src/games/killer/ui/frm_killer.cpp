/*
 * Runs the Killer screen: it passes the panel's values, the darts and the end of a turn to a
 * KillerGame and redraws the rows, target dots and counters from that object's state. START fills
 * the rules from the panel or from a saved game, shows the rows in use and begins the first turn.
 * A landed dart goes to the rules before it is drawn. When a turn ends, its result is kept in a
 * field, because a later step reads it to choose between the next thrower and the end of the game.
 */
#include "games/killer/ui/frm_killer.h"
#include "board/ui/screen_text.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_saves.h"

#include "board/dartboard.h"
#include "board/players_darts.h"
#include "shell/ui/dartboard_input.h"
#include "games/core/rules_common.h"
#include "games/core/shared_state.h"
#include "games/core/ui/now_shooting.h"
#include "games/core/ui/screen_parts.h"
#include "games/core/ui/settings_panel.h"
#include "games/core/ui/turn_flow.h"
#include "games/killer/killer_descriptor.h"
#include "games/killer/killer_files.h"
#include "games/killer/killer_settings.h"
#include "games/killer/ui/killer_pictures.h"
#include "games/killer/ui/killer_settings_panel.h"
#include "platform/app_error.h"
#include "platform/clock_source.h"
#include "platform/random_source.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/vb_runtime.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screen_defaults.h"
#include "shell/ui/screens.h"
#include "store/achievements_file.h"
#include "store/players.h"
#include "store/sound_requests.h"
#include "store/validation.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

using namespace platform::ui;
using namespace screen_text;

namespace {

// Row parts (twips).
constexpr int kScrollLeft = 300;
constexpr int kScrollWidth = 7500;
constexpr int kScrollTop = 1445;
constexpr int kBoxLeft = 900;
constexpr int kBoxWidth = 1000;
constexpr int kNameLeft = 2050;
constexpr int kNameWidth = 3450;
constexpr int kMarkLeft = 5550;
constexpr int kMarkSize = 640;
constexpr int kLivesLeft = 6250;
constexpr int kLivesWidth = 1250;
constexpr int kDotSize = 330;
// Distance in twips from the board's centre to the centre of a dot.
constexpr double kDotRadius = 5780;

// Place of a board number clockwise from the top (20 is 0); -1 for any other number.
int Dot_Place(int number) {
    // A place is worth 18 degrees, so number 3 at place 10 lies 180 degrees round, at the bottom
    // of the board.
    static constexpr int order[20] = {20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};
    for (int k = 0; k < 20; ++k)
        if (order[k] == number) return k;
    return -1;
}

// A theme entry names one control, or a control array with its first and last index: "optLives" 0
// to 3 are the four choices from 2 to 5 lives. The names must match the object names the controls
// get when the panel is built, so rename them in both places.
Game_Screen_Info Killer_Info() {
    auto info = Game_Screen_Info::Of(Killer_Descriptor);
    info.Theme = {{{"lblPlayersKiller", 0, 1}, {"lblKNum", 0, 1}, {"lblKB", 1, 2}, {"lblNum", 1, 12}},
                  {},
                  {{"chkRandomizeStart"},
                   {"chkFriendlyFire"},
                   {"chkBecomeKiller"},
                   {"chkHoneymoonLife"},
                   {"fraTargetType"},
                   {"optTargetType", 0, 1},
                   {"fraLives"},
                   {"optLives", 0, 3}}};
    info.Quit_Body = QStringLiteral("Do you wish to QUIT this game and exit?");
    // The screen's rules are added after the base sheet, because of two style rules with equal
    // weight the later one wins.
    info.Settings_Sheet = [](const QString& base) {
        return base +
               platform::ui::sheet(QStringLiteral(" #fraSettings { background: #f5f5f5; }"
                                                  " QCheckBox, QRadioButton, QGroupBox { font-size: 20px; }"
                                                  " QLineEdit { font-size: 22px; }"));
    };
    return info;
}

// Colours of the rows ("&H" blue-green-red in the design: green, red, white, dark grey).
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(0x40, 0x40, 0x40);

QString Box_Style(const QColor& back) {
    return platform::ui::sheet(
        QStringLiteral("color: black; background: %1; border: 2px solid #1a1a1a; border-radius: 6px;")
            .arg(back.name()));
}

} // namespace

// ---- Small controls -------------------------------------------------------------------------------

Killer_Board_Marker::Killer_Board_Marker(QWidget* parent) : Pointer_Widget(parent), colour_(kYellow) {
    // Without tracking, Qt reports mouse moves only while a button is held, and hovering over a
    // dot would go unnoticed.
    setMouseTracking(true);
}

void Killer_Board_Marker::setColour(const QColor& c) {
    colour_ = c;
    update();
}

void Killer_Board_Marker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(10, 10, 10), 2));
    p.setBrush(colour_);
    // The outline is 2 wide and drawn half outside the ellipse, so the ellipse is drawn 2 inside
    // the widget to keep its edge from being cut off.
    p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
}

// Holds up to two plain digits. Typed characters are filtered in keyPressEvent and pasted ones
// here; whether the number is on the board or taken twice is left to the rules' check at START.
Killer_Number_Box::Killer_Number_Box(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(2);
    setAlignment(Qt::AlignCenter);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Pasted text keeps only its digits, as typing would have.
        QString digits;
        for (QChar c : text)
            if (c.isDigit() && c.unicode() < 128) digits += c;
        // setText raises textChanged again; the second pass finds nothing to remove, so the two
        // texts match and it ends there. Pasting "x7" leaves "7".
        if (digits != text) setText(digits);
    });
}

// Sorts keys into three kinds. Escape goes to the screen's handler, printable characters other
// than 0 to 9 are swallowed, and the rest reach the line edit: digits, and keys with no text or a
// control code, such as the arrows, Backspace and Ctrl+V. Swallowed keys are accepted so that Qt
// does not pass them on to the parent widget.
void Killer_Number_Box::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (onEscape) onEscape();
        e->accept();
        return;
    }
    const QString t = e->text();
    if (!t.isEmpty() && t.at(0).unicode() >= 32 && !(t.at(0).isDigit() && t.at(0).unicode() < 128)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void Killer_Number_Box::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // With the old number selected, the next digit replaces it; otherwise a box already holding
    // two digits would refuse the key.
    selectAll();
}

Killer_Scroll_Part::Killer_Scroll_Part(bool bottomRoller, QWidget* parent)
    : QWidget(parent), bottom_(bottomRoller) {
    // The scroll is decoration, so mouse events pass through it to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Draws one of two parts. The bottom part is a roller alone; the top part is the parchment with a
// roller over it. The parchment starts at half the roller's height and the roller is painted last,
// so that it hides the sheet's upper edge.
void Killer_Scroll_Part::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int roller = px(480);
    auto drawRoller = [&](int top) {
        QLinearGradient g(0, top, 0, top + roller);
        g.setColorAt(0, QColor(120, 78, 36));
        g.setColorAt(0.5, QColor(196, 150, 92));
        g.setColorAt(1, QColor(104, 66, 30));
        p.setPen(QPen(QColor(60, 36, 14), 2));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(1, top + 1, width() - 2, roller - 2), roller / 2.0, roller / 2.0);
    };
    if (bottom_) {
        drawRoller(0);
        return;
    }
    // The parchment under the top roller.
    const QRectF sheet(px(180), roller / 2.0, width() - px(360), height() - roller / 2.0);
    QLinearGradient paper(sheet.topLeft(), sheet.topRight());
    paper.setColorAt(0, QColor(214, 190, 140));
    paper.setColorAt(0.12, QColor(240, 226, 190));
    paper.setColorAt(0.88, QColor(240, 226, 190));
    paper.setColorAt(1, QColor(214, 190, 140));
    p.setPen(QPen(QColor(140, 110, 70), 2));
    p.setBrush(paper);
    p.drawRect(sheet);
    drawRoller(0);
}

// ---- Construction ---------------------------------------------------------------------------------

frmKiller::frmKiller(QWidget* owner) : ComputerGameScreen(Killer_Info(), owner) {
    // Points the base class at the rules' own fields, so the shared turn and restore steps work
    // from the state in game_ and this screen keeps no second copy of them.
    Flow_Reads(game_.state().Game_In_Progress, game_.state().Current_Player, &game_.state().Round_Number);
    Restore_Reads(game_.state().Names, game_.state().Number_Of_Players);
    Effect_Filter = Sound_Unless_Muted;
    buildRows();
    buildTurnPanel();
    buildSettings();
    Set_Turn_Buttons(false);
    // Qt stacks later children above earlier ones, so the settings panel, which the base had made
    // before the rows and the turn panel, has to be raised over them.
    fraSettings->raise();
    Hover_Box_Goes_Off_Board();
}

frmKiller::~frmKiller() = default;

void frmKiller::buildRows() {
    // Both parts stay hidden until Size_Scroll knows the number of players, and are lowered so
    // that the row labels lie on top of the parchment.
    imgScrollTop = new Killer_Scroll_Part(false, this);
    imgScrollBottom = new Killer_Scroll_Part(true, this);
    imgScrollTop->hide();
    imgScrollBottom->hide();
    imgScrollTop->lower();
    imgScrollBottom->lower();
    // Twelve rows are made once, column by column, and START shows those in use. The Killer mark
    // is a square centred in its row: its top is half of the height the row leaves over.
    scoreboard::Build(
        *this, kRows, Killer_Max_Players,
        {{.labels = lblPlayerScore, .name = QStringLiteral("lblPlayerScore"), .font = Sans_Points(28),
          .left = kBoxLeft, .width = kBoxWidth},
         {.labels = lblPlayer, .left = kNameLeft, .width = kNameWidth, .text = QStringLiteral("Player %1")},
         {.labels = lblKiller, .name = QStringLiteral("lblKiller"), .alignment = std::nullopt,
          .left = kMarkLeft, .width = kMarkSize, .top = (kRows.height - kMarkSize) / 2, .height = kMarkSize,
          .picture = killer_look::Killer_Mark_Picture(px(kMarkSize)), .tool_tip = QStringLiteral("Killer")},
         {.labels = lblLivesLeft, .name = QStringLiteral("lblLivesLeft"),
          .alignment = Qt::AlignLeft | Qt::AlignVCenter, .left = kLivesLeft, .width = kLivesWidth}});
}

void frmKiller::buildTurnPanel() {
    using screen_parts::Look;
    // Left edge of the right-hand column. Its two frames are 2800 wide with a gap of 200: 8000 to
    // 10800 and 11000 to 13800. The headings and the history below them are 5800 wide and so end
    // at 13800 as well.
    const int left = 8000;
    const QString cream = QStringLiteral("color: #f0e2be;"), gold = QStringLiteral("color: #ffe680;");
    const Look title{Sans(20, true), Qt::AlignCenter, cream};
    screen_parts::Build_Now_Shooting(*this, {.background = "rgba(10,16,24,215)",
                                             .border = "rgba(240,226,190,140)",
                                             .panel = {left, kScrollTop, 2800, 4300},
                                             .heading = {title, "Now Shooting", {0, 120, 2800, 450}, &lblNow},
                                             .name = {0, 560, 2800, 700},
                                             .name_look = {Sans_Points(24)},
                                             .avatar = {500, 1400, 1800, 2600},
                                             .darts = {300, 1400}});

    // Hits (or marks) left and lives taken, beside the thrower.
    QFrame* info = now_shooting::Frame_Like_Panel(*this, QStringLiteral("fraKillerInfo"));
    placeTwips(info, left + 3000, kScrollTop, 2800, 4300);
    const Look value{Sans(60, true), Qt::AlignCenter, gold};
    Make_Labels({{title, "Hits Left", {0, 250, 2800, 450}, &lblHitsLeftText},
                 {value, {}, {900, 750, 1000, 1100}, &lblHitsLeft, "lblHitsLeft"},
                 {title, "Lives Taken", {0, 2200, 2800, 450}, &lblLivesTakenText},
                 {value, {}, {900, 2700, 1000, 1100}, &lblLivesTaken, "lblLivesTaken"}},
                info);

    // The turn's darts.
    Make_Label({{Sans(22, true), Qt::AlignCenter, cream}, "Darts", {left, 5950, 5800, 500}, &lblDarts});
    // Three rows 1050 apart, with tops at 6500, 7550 and 8600; the last ends at 9500, which leaves
    // 300 above the buttons. The characters are the circled digits 1 to 3.
    screen_parts::Dart_Rows(*this, this,
                            {{Sans(40, true), Qt::AlignCenter, gold}, {}, {left + 300, 6500, 800, 900}},
                            {QString(QChar(0x2460)), QString(QChar(0x2461)), QString(QChar(0x2462))},
                            {{Sans(40, true)}, {}, {left + 1300, 6500, 3800, 900}}, {0, 1050}, &lblNumDarts);

    cmdNext->Move(left, 9800, 2800, 900);
    cmdErase->Move(left + 3000, 9800, 2800, 900);

    Make_Label({title, "Game History", {left, 10950, 5800, 450}, &lblGameHistory});
    lstHistory = screen_parts::Make_List(
        this, {}, Sans_Points(13, false),
        platform::ui::sheet("QListWidget { background: rgba(10,16,24,200); color: #f0e2be; border: 2px solid "
                            "rgba(240,226,190,140); border-radius: 8px; padding: 4px; }"
                            " QListWidget::item:selected { background: #3a5a78; color: white; }"),
        {left, 11450, 5800, 4300});
}

// Fills the base's settings frame in the order headings, player boxes, number boxes, random
// button, options and keyboard. Players 1 to 6 stand in the left column and 7 to 12 in the right
// one, 6550 twips further on; the headings, the name boxes and the number boxes repeat that
// distance, so a change to it must be made in each of them.
void frmKiller::buildSettings() {
    placeTwips(fraSettings, 300, 1300, 13650, 14500);
    // Hide the base's own "Players" heading: this panel has its headings per column.
    settings_panel::Hide_Heading(*this);
    for (int col = 0; col <= 1; ++col) {
        const int x = 300 + col * 6550;
        settings_panel::Heading(fraSettings, QStringLiteral("Players"),
                                QStringLiteral("lblPlayersKiller(%1)").arg(col), Sans(24, true), x + 600, 250,
                                4000, 550);
        settings_panel::Heading(fraSettings, QStringLiteral("No."), QStringLiteral("lblKNum(%1)").arg(col),
                                Sans(24, true), x + 5000, 250, 1000, 550, Qt::AlignCenter);
    }
    lblNum = settings_panel::Player_Boxes(
        *this, {.count = Killer_Max_Players, .number_left = 300, .number_width = 500, .box_left = 900,
                .box_width = 4250, .top = 950, .row_step = 900, .column_step = 6550,
                .number_font = Sans(22, true), .number_alignment = Qt::AlignRight | Qt::AlignVCenter});
    for (int i = 1; i <= Killer_Max_Players; ++i) {
        auto* box = new Killer_Number_Box(fraSettings);
        box->setObjectName(QStringLiteral("txtKillNumber(%1)").arg(i));
        // The whole part of (i - 1) / 6 is the column and the remainder the row. Box 8 is in
        // column 1, row 1: left 300 + 6550 + 5000 = 11850 and top 950 + 900 = 1850, level with the
        // name box of player 8.
        placeTwips(box, 300 + (i - 1) / 6 * 6550 + 5000, 950 + (i - 1) % 6 * 900, 1000, 600);
        // The number box accepts Escape itself, so the form would not get the key from it; a fresh
        // key press is built and handed to the form's own handler.
        box->onEscape = [this] {
            QKeyEvent plain(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            Form_KeyDown(plain);
        };
        txtKillNumber[size_t(i)] = box;
    }

    cmdRandomNumbers = new Turn_Button(QStringLiteral("Create Random Numbers"), fraSettings);
    cmdRandomNumbers->setObjectName(QStringLiteral("cmdRandomNumbers"));
    cmdRandomNumbers->Move(300 + 6550 + 600, 6450, 5400, 750);
    cmdRandomNumbers->onClick = [this] { cmdRandomNumbers_Click(); };
    cmdRandomNumbers->onMouseUp = [this] { Set_Focus(picDecoy); };

    // The options' controls from their declarations, in the panel's tab order.
    const store::Game_Options& options = Killer_Options();
    // The pointer stays valid because the option table is a static object that lives as long as
    // the program.
    Panel_Option_Rows = &options;
    fraLives = settings_panel::Option_Array(*this, options, "optLives", optLives);
    // Place 1 is 3 lives, as the choices begin at 2.
    optLives[1]->setChecked(true);
    fraTargetType = settings_panel::Option_Array(*this, options, "optKillerTarget", optTargetType);
    chkBecomeKiller = settings_panel::Declared<QCheckBox>(*this, options, "chkBecomeKiller",
                                                          [this] { chkBecomeKiller_Click(); });
    cboBecomeKiller = settings_panel::Declared<QComboBox>(*this, options, "cboBecomeKiller");
    chkHoneymoonLife = settings_panel::Declared<QCheckBox>(*this, options, "chkHoneymoonLife");
    chkFriendlyFire = settings_panel::Declared<QCheckBox>(*this, options, "chkFriendlyFire");
    chkRandomizeStart = settings_panel::Declared<QCheckBox>(*this, options, "chkRandomizeStart");

    settings_panel::Place_Keyboard(*this, QStringLiteral("lblKB(1)"), 11900, 13300);
    // The edit-score box of the design has no use on this screen; its keyboard label is kept hidden
    // so that the theme finds every named control.
    screen_parts::Make_Click_Label(this, {.text = QString(QChar(0x2328)), .name = "lblKB(2)", .shown = false});

    // Form load: the marks list, the number boxes empty, the names' place kept from row 1.
    cboBecomeKiller->setCurrentIndex(0);
    cboBecomeKiller->setEnabled(false);
    Name_Left = kNameLeft;
    Name_Width = kNameWidth;
    Name_Height = kRows.height;
}

// Empties the number boxes and hides the lives of twelve rows rather than of the players in the
// game, so that nothing is left over from a larger earlier game.
void frmKiller::Before_Defaults() {
    for (int i = 1; i <= Killer_Max_Players; ++i) {
        txtKillNumber[size_t(i)]->clear();
        lblLivesLeft[size_t(i)]->hide();
    }
}

// ---- Settings panel -------------------------------------------------------------------------------

void frmKiller::chkBecomeKiller_Click() {
    // The list counts just with marks, so it follows the tick. A change of the tick made by code
    // needs this call too, as Show_Saved_Extras does.
    cboBecomeKiller->setEnabled(chkBecomeKiller->isChecked());
}

std::array<std::string, 13> frmKiller::Panel_Names() const {
    std::array<std::string, 13> boxes{};
    for (int i = 1; i <= Killer_Max_Players; ++i)
        boxes[size_t(i)] = S(cboPlayer[size_t(i)]->currentText());
    return boxes;
}

// The numbers stay texts, so that an empty box can be told from a typed one both by the number
// check and by Create_Random_Numbers.
std::array<std::string, 13> frmKiller::Panel_Numbers() const {
    std::array<std::string, 13> numbers{};
    for (int i = 1; i <= Killer_Max_Players; ++i)
        numbers[size_t(i)] = S(txtKillNumber[size_t(i)]->text());
    return numbers;
}

Killer_Settings frmKiller::Panel_Options() const {
    return settings_panel::Panel_Values<Killer_Settings>(*this, Killer_Options());
}

// The number of players comes from the highest name box filled in, not from how many are filled:
// with names in boxes 1, 2 and 5, five players count and number boxes 3 and 4 are filled too.
// Boxes past the last player are written back as they were.
void frmKiller::cmdRandomNumbers_Click() {
    std::array<std::string, 13> numbers = Panel_Numbers();
    KillerGame::Create_Random_Numbers(numbers, KillerGame::Count_Players(Panel_Names()),
                                      [] { return platform::Rnd(); });
    for (int i = 1; i <= Killer_Max_Players; ++i)
        txtKillNumber[size_t(i)]->setText(Q(numbers[size_t(i)]));
    Set_Focus(picDecoy);
}

void frmKiller::Show_Settings() {
    Menus::Show_Header_Start(true);
    fraSettings->show();
    fraSettings->raise();
}

// ---- Drawing --------------------------------------------------------------------------------------

void frmKiller::Show_Player_Name(int row) {
    // A long name shrinks in half points until it fits 25 twips inside the name column.
    scoreboard::Place_Name(*lblPlayer[size_t(row)], Q(game_.state().Names[size_t(row)]),
                           {.over = Name_Width - 25, .fit = Name_Width - 25, .width = Name_Width,
                            .fixed = true},
                           Name_Left + Name_Width / 2, kRows.Top(row), Name_Height);
}

// Turns the look chosen by the rules into colours and pictures, deciding nothing itself. The name
// takes the colour of the number box unless the rules ask for green. A heart, strokes or a skull
// share one label, so a new picture replaces the last.
void frmKiller::Show_Player_Row(int row) {
    const KillerRowView v = game_.Row_View(row);
    const QColor back = v.box == KillerRowView::Box::Grey  ? kGrey
                        : v.box == KillerRowView::Box::Red ? kRed
                                                           : kWhite;
    lblPlayerScore[size_t(row)]->setStyleSheet(Box_Style(back));
    lblPlayer[size_t(row)]->setStyleSheet(Box_Style(v.nameGreen ? kGreen : back));
    lblKiller[size_t(row)]->setVisible(v.killerMark);
    QLabel* lives = lblLivesLeft[size_t(row)];
    const int h = px(kRows.height);
    switch (v.lives) {
    case KillerRowView::Lives::Heart:
        lives->setPixmap(killer_look::Heart_Picture(h - px(150)));
        // A picture has no text to read out, so the accessible name says what the label shows.
        lives->setAccessibleName(QStringLiteral("Heart"));
        break;
    case KillerRowView::Lives::Tally:
        lives->setPixmap(killer_look::Tally_Picture(v.tally, px(kLivesWidth), h));
        lives->setAccessibleName(QStringLiteral("%1 lives").arg(v.tally));
        break;
    case KillerRowView::Lives::Skull:
        lives->setPixmap(killer_look::Skull_Picture(h - px(100)));
        lives->setAccessibleName(QStringLiteral("Skull"));
        break;
    }
    lives->show();
    lives->raise();
}

void frmKiller::Show_Hits_Left() {
    lblHitsLeft->setText(QString::number(game_.Hits_Left()));
    lblLivesTaken->setText(QString::number(game_.Current_Lives_Taken()));
}

// Markers are made when first needed and then reused. The counter k is the number taken so far,
// and markers from k on are hidden at the end: when four dots follow six, markers 5 and 6
// disappear but stay ready for later.
void frmKiller::Show_Target_Dots() {
    const std::vector<KillerDot> dots = game_.Target_Dots();
    size_t k = 0;
    for (const KillerDot& d : dots) {
        const int place = Dot_Place(d.number);
        // A number that is not on the board gets no dot and uses up no marker.
        if (place < 0) continue;
        if (k >= lblDot.size()) {
            auto* dot = new Killer_Board_Marker(this);
            dot->setObjectName(QStringLiteral("lblDot(%1)").arg(lblDot.size() + 1));
            dot->resize(px(kDotSize), px(kDotSize));
            // The marker lies over the board and takes the mouse events there, so it hands them on
            // together with itself and the position inside it. Without this a dart could not be
            // placed where a dot lies.
            dot->onMouseDown = [this, dot](int button, float X, float Y) {
                Overlay_Press(*dot, button, X, Y);
            };
            dot->onMouseMove = [this, dot](int, float X, float Y) { Overlay_Move(*dot, X, Y); };
            dot->onMouseUp = [this](int button, float, float) { Board_Marker_Release(button); };
            lblDot.push_back(dot);
        }
        Killer_Board_Marker* dot = lblDot[k++];
        // Beside the board number, in the dark band between the doubles and the numbers.
        const double angle = place * 18.0 * M_PI / 180.0;
        // The angle runs clockwise from the top, so x takes the sine and y subtracts the cosine,
        // since y grows downwards. Number 6 at place 5 has 90 degrees: its dot lies 5780 to the
        // right of the centre and level with it. The centre is 7200 from the board's left and top
        // edges.
        const double x = imgDartBoard->Left() + 7200 + kDotRadius * std::sin(angle);
        const double y = imgDartBoard->Top() + 7200 - kDotRadius * std::cos(angle);
        // The point found is the dot's centre, while move sets the top left corner, hence the half
        // width and half height taken off.
        dot->move(px(int(std::lround(x))) - dot->width() / 2, px(int(std::lround(y))) - dot->height() / 2);
        dot->setColour(d.colour == KillerDot::Colour::Green ? kGreen
                       : d.colour == KillerDot::Colour::Red ? kRed
                                                            : kYellow);
        dot->show();
        dot->raise();
    }
    for (; k < lblDot.size(); ++k)
        lblDot[k]->hide();
    // Raising the dots may have put them over the dart mark, so the mark goes back on top.
    picMark->raise();
}

// Redraws the row of each player in the game and not just the thrower's, because a dart can take a
// life from somebody else and an undo can give it back.
void frmKiller::Show_State() {
    for (int i = 1; i <= game_.state().Number_Of_Players; ++i)
        Show_Player_Row(i);
    Show_Hits_Left();
    Show_Target_Dots();
}

// Fits the scroll to the rows in use. With 12 players the height is fixed at 13875: the top part
// starts at 1445 and so ends at 15320, just where the bottom roller is put. With fewer, the height
// follows the last row's lower edge and the roller is placed at the end of the sheet.
void frmKiller::Size_Scroll() {
    const int n = game_.state().Number_Of_Players;
    int height = n > 11 ? 13875 : kRows.Top(n) + kRows.height - 1200;
    placeTwips(imgScrollTop, kScrollLeft, kScrollTop, kScrollWidth, height);
    placeTwips(imgScrollBottom, kScrollLeft, n > 11 ? 15320 : kScrollTop + height, kScrollWidth, 480);
    imgScrollTop->show();
    imgScrollBottom->show();
    imgScrollTop->lower();
    imgScrollBottom->lower();
}

// ---- START ----------------------------------------------------------------------------------------

void frmKiller::Restore_Rules() {
    Killer_Save_File.Restore(game_, G_Saves.Selected_Save);
}

void frmKiller::Show_Saved_Options() {
    Killer_Settings shown = game_.state().options;
    shown.Random = Panel_Options().Random;                      // not saved: the panel keeps its tick
    // A game without Marks holds Hits as 1, and the list, which runs from 2 to 9, has no entry for
    // that.
    if (!shown.Marks_Mode()) shown.Hits = Panel_Options().Hits; // the list keeps its entry
    settings_panel::Show_Panel_Values(*this, Killer_Options(), shown);
}

void frmKiller::Show_Saved_Extras() {
    const KillerState& s = game_.state();
    // Boxes past the last player are emptied, so that no number typed earlier stays beside the
    // saved ones.
    for (int i = 1; i <= Killer_Max_Players; ++i)
        txtKillNumber[size_t(i)]->setText(i <= s.Number_Of_Players ? QString::number(s.Kill_Number[size_t(i)])
                                                                   : QString());
    // The marks box was set by code, so the list's enabled state is brought in line here.
    chkBecomeKiller_Click();
}

// Not the base's START: between the duplicate-player check and the panel giving way, a new game checks the
// players' numbers (a popup, then the panel again with the faulty number box chosen) and puts the
// boxes in the order of a random start; a saved game that could not be opened shows the panel by
// Show_Settings, which also raises it above the board.
void frmKiller::lblStart_Click() {
    // The steps run in order and one that answers false ends START there: a turn still busy, a
    // start that was refused, or a later step that was broken off. The rules hold the new game
    // before any of it is drawn, so the steps after the second read game_ and no longer the panel.
    Trap_Errors(QStringLiteral("lblStart_Click"),
                {[&] { return !turnBusy_; },
                 [&] { return G_Saves.Loading_Save ? Start_Saved_Game() : Start_From_Panel(); },
                 [&] { return Hide_Settings_For_Start(); },
                 [&] {
                     Menus::Close_Music();
                     const KillerState& s = game_.state();
                     Publish_Killer(game_);
                     lblHitsLeftText->setText(s.options.Marks_Mode() ? QStringLiteral("Marks Left")
                                                                     : QStringLiteral("Hits Left"));
                     return Offer_Profiles(s.Number_Of_Players);
                 },
                 [&] {
                     // Twelve rows are hidden before the new ones are shown, as the last game may
                     // have had more players.
                     for (int i = 1; i <= Killer_Max_Players; ++i) {
                         lblPlayer[size_t(i)]->hide();
                         lblPlayerScore[size_t(i)]->hide();
                         lblKiller[size_t(i)]->hide();
                         lblLivesLeft[size_t(i)]->hide();
                     }
                     const KillerState& s = game_.state();
                     for (int i = 1; i <= s.Number_Of_Players; ++i)
                         if (!Run_Steps({[&] {
                                 Show_Player_Name(i);
                                 lblPlayerScore[size_t(i)]->setText(
                                     QString::number(s.Kill_Number[size_t(i)]));
                                 lblPlayerScore[size_t(i)]->show();
                                 Show_Player_Row(i);
                                 // Takes the name from the label, so Show_Player_Name has to come
                                 // first.
                                 File_IO::Get_Dart_Style(i, lblPlayer[size_t(i)]->text());
                             }}))
                             return false;
                     return true;
                 },
                 [&] {
                     Size_Scroll();
                     lstHistory->clear();
                     Set_Round_Caption();
                     // Cleared only now that the game is on the screen; a saved game that fails to
                     // open leaves through an earlier step with the flag still set.
                     G_Saves.Loading_Save = false;
                     KeyPreview = true;
                     // Sent before Begin_Turn, because with a computer in the first row that call
                     // already sets its turn going.
                     emit started();
                     Begin_Turn();
                 },
                 [&] { Set_Focus(picDecoy); }});
}

bool frmKiller::Start_Saved_Game() {
    bool restored = false;
    // Nothing started: Loading_Save stays set, which tells the saved-game list so.
    return Run_Steps({[&] { restored = Restore_From_Save(); },
                      [&] {
                          // Restore refuses bad values before it changes anything, so a game
                          // already running is still whole and stays on the screen. The panel is
                          // shown just when there is no such game to return to.
                          if (!restored && !game_.state().Game_In_Progress) Show_Settings();
                          return restored;
                      }});
}

bool frmKiller::Start_From_Panel() {
    // These live outside the steps because several of them share the values. typed and
    // typedNumbers keep the panel's order, while Start_New_Game may rewrite numbers in the order
    // of a random start; the last step needs both orders.
    std::array<std::string, 13> numbers{}, typed{}, typedNumbers{};
    KillerGame::NumberCheck check;
    return Run_Steps({[&] { return !Check_Duplicate_Players(Killer_Max_Players); },
                      [&] {
                          numbers = Panel_Numbers();
                          typed = Panel_Names();
                          typedNumbers = numbers;
                          const Killer_Settings options = Panel_Options();
                          check = game_.Start_New_Game(options, typed, numbers, options.Random == 1,
                                                       [] { return platform::Rnd(); });
                          // With no message the game has already started in the rules; the next
                          // step tests the same message to decide whether to go on.
                          if (check.message.empty()) return;
                          G_Popup.Message_Text = Q(check.message);
                          Menus::Message_Popup(G_Popup.Message_Text, QStringLiteral("Player Numbers"),
                                               Message_Kind::OK, QStringLiteral("Yellow"), 14);
                      },
                      [&] {
                          if (check.message.empty()) return true;
                          // The panel comes back before the focus is set, since a hidden box
                          // cannot take the focus. The selected text lets the player type the
                          // right number straight over the faulty one.
                          Show_Settings();
                          if (check.box >= 1 && check.box <= Killer_Max_Players) {
                              txtKillNumber[size_t(check.box)]->setFocus(Qt::OtherFocusReason);
                              txtKillNumber[size_t(check.box)]->selectAll();
                          }
                          return false;
                      },
                      [&] {
                          // After a random start the number boxes follow the new row order, and so do the
                          // player boxes, so that the panel pairs names and numbers as the rows do.
                          const KillerState& st = game_.state();
                          const int n = st.Number_Of_Players;
                          std::array<QString, 13> boxText{};
                          for (int i = 1; i <= n; ++i) {
                              // Finds the panel row each player came from by name and number
                              // together. Typed Ann 17 and Bob 5, with Bob drawn first: for row 1,
                              // j = 2 matches, so box 1 gets "Bob" and number box 1 gets 5. The
                              // text as typed is copied, and a row without a match keeps its own.
                              // With no random start each row finds itself and nothing moves.
                              boxText[size_t(i)] = cboPlayer[size_t(i)]->currentText();
                              for (int j = 1; j <= n; ++j)
                                  if (KillerGame::Player_Box_Name(typed, j) == st.Names[size_t(i)] &&
                                      game_rules::Leading_Whole(typedNumbers[size_t(j)]) ==
                                          st.Kill_Number[size_t(i)])
                                      boxText[size_t(i)] = Q(typed[size_t(j)]);
                          }
                          for (int i = 1; i <= n; ++i) {
                              cboPlayer[size_t(i)]->setEditText(boxText[size_t(i)]);
                              txtKillNumber[size_t(i)]->setText(Q(numbers[size_t(i)]));
                          }
                      }});
}

// ---- The turn -------------------------------------------------------------------------------------

void frmKiller::Begin_Turn() {
    QPointer<frmKiller> self(this);
    const KillerState& s = game_.state();
    // The shared state is brought up to date before the calls below, since they belong to the base
    // and the other modules and not to game_.
    Publish_Killer(game_);
    const int cp = s.Current_Player;
    now_shooting::Show_Name(*lblPlayerNow, lblPlayer[size_t(cp)]->text(), 6.0, true);
    Show_State();
    Load_Thrown_Darts(cp);
    Clear_Dart_Values();
    G_Game.Dart_Number = 1;
    Set_Dart_Image(cp);
    cmdNext->setEnabledState(true);
    picMark->hide();
    // A person gets the board and the erase button. For the computer the last mark is reset first
    // and Computers_Turn comes last, because the name, rows and dart values of the new turn must
    // be in place before its darts are thrown.
    if (!game_.Current_Is_Computer()) {
        Show_Board_For(false);
        cmdErase->setEnabledState(true);
    } else {
        Show_Board_For(true);
        Dartboard::Reset_Mark(*this);
        Computers_Turn();
    }
}

void frmKiller::Dart_Landed(int& dart, QString& mark) {
    // A dart without a mark text counts as a miss, so that Undo can always take it back.
    if (mark.trimmed().isEmpty()) mark = QStringLiteral("Miss");
    // The rules take the dart before the base class handles it, and the redraw comes last so that
    // it shows the lives and marks after this dart. The mark is changed by reference above, so the
    // rules and the base both see "Miss".
    game_.Dart_Landed(dart, S(mark));
    GameScreen::Dart_Landed(dart, mark);
    Show_State();
}

// Aims and throws one dart for the computer. False means that nothing was thrown, either because
// no game is running or because the rules find no target.
bool frmKiller::Aim_Computer_Dart(const CPU_Player::Turn_Context& context, int d) {
    if (!game_.state().Game_In_Progress) return false;
    // Each dart has landed before the next target is chosen.
    const std::optional<KillerAim> aim = game_.CPU_Aim();
    if (!aim) return false;
    // The ring picks which of the computer's zones applies: a target of "T17" comes with ring 'T'
    // and uses T_Zone, a double uses D_Zone.
    const int zone = aim->ring == 'T' ? G_Cpu.T_Zone : G_Cpu.D_Zone;
    CPU_Player::Throw_At(context, Q(aim->target), zone, d);
    return true;
}

// The turn is busy until the next thrower's turn or the end of the game begins.
bool frmKiller::Turn_Result() {
    // Kept in a field because Show_Next_Thrower reads the same result later; a second call of
    // End_Turn would end another turn. When no game runs the result is not marked as ended, and
    // nothing is added to the history.
    turn_ = game_.End_Turn();
    if (!turn_.ended) return false;
    lstHistory->addItem(Q(turn_.historyLine));
    lstHistory->setCurrentRow(lstHistory->count() - 1);
    lstHistory->scrollToBottom();
    // The history line is on the screen before the effects run, as the turn's sound is waited for.
    Run_Effects(turn_.effects);
    return true;
}

// Finishes the turn that Turn_Result began. True lets the next thrower start; false means that the
// game is over and its closing steps have been called.
bool frmKiller::Show_Next_Thrower() {
    if (turn_.gameOver) {
        // Must be set before Game_Over is called below, since the end report and the awards are
        // both made from this field.
        end_ = turn_.end;
        Show_State();
    } else if (turn_.newRound) {
        // Goes in after the turn's own line, so it separates the finished round from the next. A
        // game that ends on the last turn of a round gets no separator.
        lstHistory->addItem(QString(33, QLatin1Char('-')));
        lstHistory->scrollToBottom();
        Set_Round_Caption();
    }
    if (game_.state().Game_In_Progress) return true;
    Game_Over();
    return false;
}

// ---- The end of the game --------------------------------------------------------------------------

void frmKiller::Freeze_Game() {
    G_Game.Game_In_Progress = false;
    Publish_Killer(game_);
}

// The end-of-game table and the record check ("Most Lives Taken"), for every game whoever won.
Game_Over_Report frmKiller::End_Report() {
    // Reads the end data stored by Show_Next_Thrower, so it is valid only once a turn has ended
    // the game.
    return Killer_Game_Over_Report(end_);
}

void frmKiller::After_Game_Over() {
    // The awards are worked out before the steps run and held by value, so the hand-over needs
    // nothing more from the rules. The ticks are indexed by player from 1, like the rows in end_.
    const GameEndAwards awards = game_.Game_End_Awards(end_, Stats_Ticks<13>());
    Run_Steps({[&] { Hand_Over_Game_End(awards, end_.rows, QStringLiteral("Killer")); },
               [&] { Set_Focus(picDecoy); }});
}

// ---- Saved games ----------------------------------------------------------------------------------

void frmKiller::Save_Game_Killer() {
    // May be called in mid-turn: the rules give the state at the start of the turn, so after
    // loading, the same player throws that turn again from the first dart.
    Killer_Save_File.Save(game_, platform::now());
}

// Has to run before the game can be chosen from the menus by its caption. The function handed over
// makes a new screen at each call, so a game opened again starts with fresh rules and an empty
// results table.
void Register_Killer_Screen() {
    Register_Killer_Defaults_Panel();
    Menus::Register_Game_Screen(QString::fromUtf8(Killer_Descriptor.caption), [] { return new frmKiller(); });
}

#include "moc_frm_killer.cpp"
