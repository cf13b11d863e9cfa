/*
 * Shows a knockout bracket with a losers' side as a set of text boxes and moves winners through it
 * by drag and drop or F4, with TournamentBracket deciding whether a move counts. START reads the
 * eight player lists, fills the bracket and enables the boxes. A pressed or focused box becomes
 * CurTextBox, the source of the next move; once a move is accepted, the changed boxes are redrawn
 * and the state is published to G_Game. Focus, drag and timer code share CurTextBox, highlighted_,
 * dragOver_ and Drag_State, so a change to one must keep the others in step. A drop that decides
 * the champion locks the boxes before the celebration starts.
 */
#include "competitions/ui/frm_tournament.h"
#include "board/ui/screen_text.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_sounds.h"

#include "competitions/tournament_descriptor.h"
#include "competitions/tournament_settings.h"
#include "competitions/ui/tournament_settings_panel.h"
#include "competitions/ui/frm_winner.h"
#include "competitions/ui/tournament_pictures.h"
#include "games/core/ui/settings_panel.h"
#include "platform/random_source.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_music.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screen_defaults.h"
#include "shell/ui/screens.h"
#include "store/achievements_file.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

using platform::ui::placeTwips;
using platform::ui::px;

using screen_text::Q;

namespace {

// fitText sets its sizes through the same dp conversion, which is what makes its comparison with
// the current font valid.
QFont Sans(int pixelSize, bool bold = false) {
    QFont f(platform::ui::sansFamily());
    f.setPixelSize(platform::ui::dp(pixelSize));
    f.setBold(bold);
    return f;
}

// Form_Unload asks its own question with the same text as Quit_Body, so the two have to be changed
// together.
Game_Screen_Info Tournament_Info() {
    auto info = Game_Screen_Info::Of(Tournament_Descriptor);
    info.Theme = {{{"lblPlayersTourn", 0, 1}, {"lblKB"}, {"lblNum", 1, 8}, {"lblTourName"}}, {}, {{"chkRandom"}}};
    info.Has_Board = false;
    info.Has_Now_Shooting = false;
    info.Has_Dart_Values = false;
    info.Asks_To_Quit = true;
    info.Quit_Body = QStringLiteral("Are you sure you wish to exit?\r\nAll data will be lost.");
    return info;
}

constexpr int kBoxWidth = 3255;
constexpr int kBoxHeight = 780;
constexpr int kFrame = 15; // the frame stands this much outside its box on every side
// The largest size for a name; fitText works downwards from here.
constexpr int kNameFontPx = 34;

// Both the boxes and the drawing in paintEvent take their places from here, so frames and headings
// follow when the layout changes.
QRect Box_Rect_Twips(int box) {
    const int left = TournamentBracket::Box_Left(box);
    const int top = TournamentBracket::Layout()[std::size_t(box)].top;
    return QRect(left, top, kBoxWidth, kBoxHeight);
}

// Position and size are converted separately, so boxes of equal size in twips also come out equal
// in pixels wherever they stand.
QRect Px(const QRect& t) {
    return QRect(px(t.left()), px(t.top()), px(t.width()), px(t.height()));
}

} // namespace

void Register_Tournament_Screen() {
    Register_Tournament_Defaults_Panel();
    Menus::Register_Game_Screen(QString::fromUtf8(Tournament_Descriptor.caption), [] { return new frmTournament(); });
}

// ---- Bracket box ----------------------------------------------------------------------------------

Bracket_Box::Bracket_Box(frmTournament& screen, int index, QWidget* parent)
    : QLineEdit(parent), screen_(screen), index_(index) {
    setObjectName(QStringLiteral("txtStart(%1)").arg(index));
    setAlignment(Qt::AlignCenter);
    setFont(Sans(kNameFontPx, true));
    setFrame(false);
    // Boxes 0 to 7 can be typed into; the later ones get their names from the bracket.
    // buildBracket connects typing for the same range, so both limits must change together.
    setReadOnly(index > 7);
    setContextMenuPolicy(Qt::NoContextMenu);
    setColour(frmTournament::Own_Colour(index));
    // textChanged fires for typing as well as for setText, so the font is refitted in both cases.
    connect(this, &QLineEdit::textChanged, this, [this] { fitText(); });
}

// The colour is part of the style sheet's text, so the sheet is rebuilt on each change. The
// disabled rule names the same text colour, which keeps the names equally dark once the boxes are
// locked.
void Bracket_Box::setColour(const QColor& c) {
    colour_ = c;
    setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: #101010; border: none; }"
                                 "QLineEdit:disabled { color: #101010; }")
                      .arg(c.name()));
}

// The search starts from the full size each time, so a shortened name grows back. It steps down
// one size at a time until the text fits the width less a margin, and ends at 14; a name still too
// wide then stays at 14.
void Bracket_Box::fitText() {
    QFont f = font();
    int size = kNameFontPx;
    f.setPixelSize(platform::ui::dp(size));
    const int room = width() - platform::ui::dp(10);
    while (size > 14 && QFontMetrics(f).horizontalAdvance(text()) > room) {
        --size;
        f.setPixelSize(platform::ui::dp(size));
    }
    if (f.pixelSize() != font().pixelSize()) setFont(f);
}

// The line edit handles the press first, which places the text cursor. From then until the
// release, moves go to the screen.
void Bracket_Box::mousePressEvent(QMouseEvent* e) {
    platform::ui::Run_Steps(*this, {[&] { QLineEdit::mousePressEvent(e); },
                                    [&] {
                                        dragging_ = true;
                                        setCursor(Qt::DragMoveCursor);
                                        screen_.txtStart_MouseDown(index_);
                                    }});
}

void Bracket_Box::mouseMoveEvent(QMouseEvent* e) {
    // During a drag the line edit gets no move events, so dragging a name does not select text.
    if (!dragging_) {
        QLineEdit::mouseMoveEvent(e);
        return;
    }
    // Converted to the screen's coordinates, in which Box_At compares the boxes. The events keep
    // coming to the box that was pressed, even when the pointer is over another.
    const QPoint at = mapTo(&screen_, e->position().toPoint());
    screen_.Drag_Move_At(at);
}

void Bracket_Box::mouseReleaseEvent(QMouseEvent* e) {
    if (!dragging_) {
        QLineEdit::mouseReleaseEvent(e);
        return;
    }
    // Cleared before the drop is handled, because the drop can open the champion window and
    // Form_MouseMove asks the box whether it is still being dragged.
    dragging_ = false;
    unsetCursor();
    screen_.End_Drag_At(mapTo(&screen_, e->position().toPoint()));
}

void Bracket_Box::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    screen_.txtStart_GotFocus(index_);
}

void Bracket_Box::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    screen_.txtStart_LostFocus(index_);
}

// ---- Construction -----------------------------------------------------------------------------------

frmTournament::frmTournament(QWidget* owner) : GameScreen(Tournament_Info(), owner) {
    // The random source, the song and the champion window are held as replaceable functions. The
    // last two are tested before use and may be empty; Random is handed to the bracket without a
    // test.
    Random = [] { return platform::Rnd(); };
    Play_Winning_Song = [](const QString& name) { frmMusic::Get().play_winning_song(name); };
    Show_Champion = [this] { frmWinner::Show_Winner(this); };
    // Without tracking, moves with no button held would not arrive, and mouseMoveEvent needs them
    // to clear a leftover highlight.
    setMouseTracking(true);
    buildBracket();
    buildSettings();
    tmrBoxSelected = new QTimer(this);
    tmrBoxSelected->setInterval(500);
    connect(tmrBoxSelected, &QTimer::timeout, this, [this] { tmrBoxSelected_Timer(); });
    // The boxes were created after the base's panel and would otherwise lie on top of it.
    fraSettings->raise();
}

frmTournament::~frmTournament() = default;

void frmTournament::buildBracket() {
    for (int b = 0; b < TournamentBracket::Box_Count; ++b) {
        auto* box = new Bracket_Box(*this, b, this);
        box->setGeometry(Px(Box_Rect_Twips(b)));
        // textEdited fires for the user's typing but not for setText, so names written by showBox
        // are not sent back into the bracket.
        if (b <= 7)
            connect(box, &QLineEdit::textEdited, this,
                    [this, b](const QString& text) { bracket_.Type_Into(b, text.toStdString()); });
        txtStart[std::size_t(b)] = box;
    }
    imgWinner = new QLabel(this);
    imgWinner->setObjectName(QStringLiteral("imgWinner"));
    placeTwips(imgWinner, 21322, 3960, 3570, 2145);
    // The trophy is drawn at the label's size, so the label must be placed first.
    imgWinner->setPixmap(Tournament_Pictures::Trophy(imgWinner->size()));
    imgWinner->hide();
}

void frmTournament::buildSettings() {
    placeTwips(fraSettings, 4610, 600, 8655, 5520);
    fraSettings->setStyleSheet(platform::ui::sheet(QStringLiteral(
        "#fraSettings { background: rgb(245,245,245); border: 2px solid #202020; border-radius: 10px; }"
        "QLabel { color: #101010; background: transparent; } QComboBox { font-size: 20px; }"
        "QLineEdit#txtTournName { font-size: 22px; padding: 2px 6px; }"
        "QCheckBox { color: #101010; font-size: 17px; } QCheckBox::indicator { width: 16px; height: 16px; "
        "}")));
    // The base's single heading gives way to one over each column.
    for (QLabel* l : fraSettings->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == QLatin1String("Players")) l->hide();
    for (int c = 0; c < 2; ++c) {
        auto* h = new QLabel(QStringLiteral("Players"), fraSettings);
        h->setObjectName(QStringLiteral("lblPlayersTourn(%1)").arg(c));
        h->setFont(Sans(24, true));
        h->setAlignment(Qt::AlignCenter);
        placeTwips(h, 720 + c * 4080, 180, 3420, 500);
        lblPlayersTourn[std::size_t(c)] = h;
    }
    for (int i = 1; i <= 8; ++i) {
        // Players fill the left column first, four to a column. Player 6 gets column 5 / 4 = 1 and
        // row 5 % 4 = 1, so the number stands at 180 + 4080 = 4260 across and 760 + 660 = 1420
        // down.
        const int col = (i - 1) / 4, row = (i - 1) % 4;
        auto* n = new QLabel(QString::number(i), fraSettings);
        n->setObjectName(QStringLiteral("lblNum(%1)").arg(i));
        n->setFont(Sans(22, true));
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeTwips(n, 180 + col * 4080, 760 + row * 660, 420, 540);
        lblNum[std::size_t(i)] = n;
        // These lists belong to the base and are just renamed and moved here.
        QComboBox* box = cboPlayer[std::size_t(i)];
        box->setObjectName(QStringLiteral("cboPlayer(%1)").arg(i));
        placeTwips(box, 720 + col * 4080, 760 + row * 660, 3420, 540);
        // The box's list closing tells a pick from the list from a typed name that is taken when
        // the focus leaves the box (see cboPlayer_Click).
        box->view()->installEventFilter(this);
    }
    const store::Game_Options& options = Tournament_Options();
    const store::Game_Option& random = store::Option_Named(options, "cktRandomTournament");
    // value(0) gives an empty caption instead of failing when the option has none.
    chkRandom = new QCheckBox(random.captions.value(0), fraSettings);
    chkRandom->setObjectName(random.Game_Name());
    placeTwips(chkRandom, 720, 3520, 7500, 480);
    // clicked comes from the user's action and not from setChecked, so loading a saved default
    // does not move the focus.
    connect(chkRandom, &QCheckBox::clicked, this, [this] { chkRandom_MouseUp(); });

    lblTourName = new QLabel(QStringLiteral("Tournament Name:"), fraSettings);
    lblTourName->setObjectName(QStringLiteral("lblTourName"));
    lblTourName->setFont(Sans(20, true));
    placeTwips(lblTourName, 300, 4320, 2700, 540);
    txtTournName = new QLineEdit(QStringLiteral("- Cricket Invitational -"), fraSettings);
    txtTournName->setObjectName(store::Option_Named(options, "txtTournName").Game_Name());
    placeTwips(txtTournName, 3180, 4300, 4260, 580);
    txtTournName->installEventFilter(this);

    // The keyboard label belongs to the panel here, beside the name, in the theme's text colour.
    lblKB->setFont(Sans(32));
    lblKB->setAlignment(Qt::AlignCenter);
    settings_panel::Place_Keyboard(*this, QStringLiteral("lblKB"), 7560, 4230, 900, 700);
}

bool frmTournament::Game_Running() const {
    return G_Game.Tournament_In_Progress;
}

QColor frmTournament::Own_Colour(int box) {
    // The number holds red in its lowest byte, then green, then blue: 0x0080FF gives red 255,
    // green 128 and blue 0.
    const int c = TournamentBracket::Own_Colour(box);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// ---- START ------------------------------------------------------------------------------------------

void frmTournament::lblStart_Click() {
    // Duplicate names among the eight end START here, before the music, the panel or the bracket
    // has been touched.
    if (!Run_Steps({[&] { return !Check_Duplicate_Players(8); }})) return;
    Menus::Close_Music();
    KeyPreview = true;
    if (fraSettings->isVisible()) {
        fraSettings->hide();
        Menus::Show_Header_Start(false);
    }
    tmrBoxSelected->stop();
    // Index 0 stays empty so that the index equals the player's number.
    std::array<std::string, 9> names{};
    for (std::size_t k = 1; k <= 8; ++k)
        names[k] = cboPlayer[k]->currentText().toStdString();
    bracket_.Start(names, G_Game.Number_Of_Players, chkRandom->isChecked(), Random);
    // This publishes the bracket's new state, so it has to follow Start.
    Publish_Tournament_Start(bracket_, G_Game);
    // Leftovers of an earlier tournament go first. A name still in WinData would be taken for a
    // fresh winner and its song played at the next focus change.
    highlighted_ = -1;
    WinData.clear();
    LoseData.clear();
    for (int b = 0; b < TournamentBracket::Box_Count; ++b) {
        // A decided champion leaves the boxes disabled, so a new tournament has to enable them
        // again.
        txtStart[std::size_t(b)]->setEnabled(true);
        showBox(b);
        restoreColour(b);
    }
    imgWinner->hide();
    // There may be no header. The name is centred after its text is set, because its width depends
    // on the text.
    if (frmHeader* h = Menus::Header()) {
        h->lblHeaderName->setText(txtTournName->text());
        h->Center_Header_Name();
    }
    Set_Focus(picDecoy);
    update();
}

// ---- Boxes ------------------------------------------------------------------------------------------

void frmTournament::showBox(int box) {
    Bracket_Box* b = txtStart[std::size_t(box)];
    const QString text = Q(bracket_.Box_Text(box));
    // Setting an equal text would still move the text cursor to the end and drop the undo history,
    // so it is skipped.
    if (b->text() != text) b->setText(text);
}

void frmTournament::showBoxes(const std::vector<int>& boxes) {
    for (int b : boxes)
        showBox(b);
}

void frmTournament::restoreColour(int box) {
    // Callers may pass -1 for no box, as the timer does when CurTextBox is not set.
    if (box < 0 || box >= TournamentBracket::Box_Count) return;
    txtStart[std::size_t(box)]->setColour(Own_Colour(box));
}

void frmTournament::playSong(const QString& name) {
    // With victory songs switched off, music that is playing goes on. Otherwise it is closed and
    // pending events are handled before the song starts. Those events can re-enter this window, so
    // callers must have their state settled beforehand.
    if (!G_Sounds.Play_Victory_Song) return;
    Run_Steps({[&] {
                   Menus::Close_Music();
                   QCoreApplication::processEvents();
               },
               [&] {
                   if (Play_Winning_Song) Play_Winning_Song(name);
               }});
}

void frmTournament::Focus_Box(int box) {
    if (box < 0 || box >= TournamentBracket::Box_Count) return;
    Bracket_Box* b = txtStart[std::size_t(box)];
    if (!b->isEnabled()) return;
    // After a normal focus event CurTextBox equals the box and WinData is empty, so the step does
    // not run twice. A name still in WinData shows that it has not run, for example because the
    // box already had the focus.
    b->setFocus(Qt::OtherFocusReason);
    // Without an active window no focus event arrives; the focus step must still run.
    if (CurTextBox != box || !WinData.isEmpty()) txtStart_GotFocus(box);
}

// Makes the box the source of the next move and lights it until the timer fires. When
// Advance_Winner has left a name in WinData, this is also where the winner's song starts.
void frmTournament::txtStart_GotFocus(int box) {
    if (box < 0 || box >= TournamentBracket::Box_Count) return;
    tmrBoxSelected->stop();
    CurTextBox = box;
    CurTextBoxTag = QString::fromLatin1(TournamentBracket::Layout()[std::size_t(box)].tag);
    if (!WinData.isEmpty()) {
        // The winner has already been written into this box by the bracket.
        const QString winner = WinData;
        // Cleared before the song, since playSong handles events and a second focus change in
        // there would play the same name again.
        WinData.clear();
        playSong(winner);
    }
    txtStart[std::size_t(box)]->setColour(Flash_Colour());
    tmrBoxSelected->start();
}

void frmTournament::txtStart_LostFocus(int box) {
    // A highlighted drop target keeps its colour although it loses the focus.
    if (box == highlighted_) return;
    restoreColour(box);
}

void frmTournament::tmrBoxSelected_Timer() {
    // Stopping itself makes the timer fire once, so the flash lasts 500 milliseconds after the
    // last focus change.
    tmrBoxSelected->stop();
    if (CurTextBox != highlighted_) restoreColour(CurTextBox);
}

// ---- Drag and drop ----------------------------------------------------------------------------------

void frmTournament::txtStart_MouseDown(int box) {
    if (box < 0 || box >= TournamentBracket::Box_Count) return;
    if (!txtStart[std::size_t(box)]->isEnabled()) return;
    // This makes the pressed box CurTextBox, which DragOver and DragDrop use as the source.
    Focus_Box(box);
    MouseDownTextBox = box;
    // A new press is what reopens txtStart_DragOver, which refuses to act after an ended or
    // cancelled drag.
    Drag_State = QStringLiteral("Begin Drag");
    DragData = Q(bracket_.Box_Text(box)).trimmed();
    // The drag begins inside its own box, so moving within it does not count as entering.
    dragOver_ = box;
}

void frmTournament::txtStart_DragOver(int box, bool entering) {
    if (Drag_State == QLatin1String("End Drag") || Drag_State == QLatin1String("Cancel Drag")) return;
    if (box < 0 || box >= TournamentBracket::Box_Count) return;
    if (entering) {
        // A box the bracket would refuse changes neither the highlight nor Drag_State. On leaving
        // it the state is then not "Enter Drag", so there is nothing to restore.
        if (!bracket_.Is_Valid_Drop(CurTextBox, box)) return;
        txtStart[std::size_t(box)]->setColour(Highlight_Colour());
        highlighted_ = box;
        Drag_State = QStringLiteral("Enter Drag");
    } else if (Drag_State == QLatin1String("Enter Drag")) {
        restoreColour(box);
        if (highlighted_ == box) highlighted_ = -1;
        Drag_State = QStringLiteral("Exit Drag");
    }
}

// Turns pointer positions into leave and enter calls, made just when the box under the pointer
// changes. From box 3 to box 8 it leaves 3 and then enters 8; in the gap between them it just
// leaves. Leaving must come first, or it would overwrite the state set by entering.
void frmTournament::Drag_Move_At(const QPoint& screenPoint) {
    const int over = Box_At(screenPoint);
    if (over == dragOver_) return;
    const int left = dragOver_;
    dragOver_ = over;
    if (left >= 0) txtStart_DragOver(left, false);
    if (over >= 0) txtStart_DragOver(over, true);
}

void frmTournament::End_Drag_At(const QPoint& screenPoint) {
    // The release may be somewhere the last move did not reach, so the highlight is brought up to
    // date before the drop is judged.
    Drag_Move_At(screenPoint);
    dragOver_ = -1;
    const int target = Box_At(screenPoint);
    if (target >= 0) {
        txtStart_DragDrop(target);
    } else {
        // A drop on the background or another control is ignored.
        Drag_State = QStringLiteral("End Drag");
        if (highlighted_ >= 0) restoreColour(highlighted_);
        highlighted_ = -1;
    }
}

// The boxes are direct children of this window, so their geometry can be compared with the point
// as it stands. Returns -1 when the point is over none of them.
int frmTournament::Box_At(const QPoint& screenPoint) const {
    for (int b = 0; b < TournamentBracket::Box_Count; ++b)
        if (txtStart[std::size_t(b)]->geometry().contains(screenPoint)) return b;
    return -1;
}

void frmTournament::txtStart_DragDrop(int box) {
    Drag_State = QStringLiteral("End Drag");
    // highlighted_ is set just for boxes that passed Is_Valid_Drop, so this comparison turns away
    // a drop on a refused box.
    if (box < 0 || box >= TournamentBracket::Box_Count || box != highlighted_) return;
    highlighted_ = -1;
    const int source = CurTextBox;
    const int losers = TournamentBracket::Losers_Box(source);
    // The opponent's name is read before Drop, which may change the boxes.
    if (losers >= 0) LoseData = Q(bracket_.Box_Text(TournamentBracket::Partner_Box(source)));
    TournamentBracket::MoveResult r = bracket_.Drop(source, box);
    // The highlight goes whether or not the bracket accepts the move.
    restoreColour(box);
    if (!r.accepted) return;
    showBoxes(r.changedBoxes);
    Publish_Tournament(bracket_, G_Game);
    const QString winner = Q(r.songOf);

    if (r.championDecided) {
        tmrBoxSelected->stop();
        // Disabled boxes take neither typing nor drags, so the finished bracket stays as it is
        // until START enables them.
        for (Bracket_Box* b : txtStart) {
            b->setEnabled(false);
            b->setColour(Own_Colour(b->index()));
        }
        if (!Run_Steps({[&] {
                            if (Show_Champion) Show_Champion();
                        },
                        [&] { imgWinner->show(); }}))
            return;
        for (const TurnEffect& e : r.effects)
            if (e.kind == TurnEffect::Kind::Achievement &&
                !Run_Steps({[&] { File_IO::Award_Achievement(Q(e.player), e.achievement); }}))
                return;
    }
    playSong(winner);
}

void frmTournament::Form_MouseMove() {
    // MouseDownTextBox keeps its value after the release, so the box itself is asked whether a
    // drag is still going on. If not, the highlight is removed and the drag state cancelled until
    // the next press.
    if (MouseDownTextBox >= 0 && txtStart[std::size_t(MouseDownTextBox)]->isDragging()) return;
    if (highlighted_ >= 0) restoreColour(highlighted_);
    highlighted_ = -1;
    dragOver_ = -1;
    Drag_State = QStringLiteral("Cancel Drag");
}

void frmTournament::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() == Qt::NoButton) Form_MouseMove();
    GameScreen::mouseMoveEvent(e);
}

// ---- F4 and keys ------------------------------------------------------------------------------------

void frmTournament::Advance_Winner() {
    const int box = CurTextBox;
    if (bracket_.Locked() || box < 0 || TournamentBracket::Next_Box(box) < 0) return;
    // Winner and loser are noted before the bracket moves them. WinData then waits for the focus
    // step, which plays the song.
    WinData = Q(bracket_.Box_Text(box)).trimmed();
    const int losers = TournamentBracket::Losers_Box(box);
    if (losers >= 0) LoseData = Q(bracket_.Box_Text(TournamentBracket::Partner_Box(box))).trimmed();
    TournamentBracket::MoveResult r = bracket_.Advance_Winner(box);
    if (!r.accepted) {
        // A refused move must not leave a name behind, or the next focus change would play a song.
        WinData.clear();
        return;
    }
    showBoxes(r.changedBoxes);
    Publish_Tournament(bracket_, G_Game);
    Focus_Box(r.focusBox);
    // Focus_Box returns early for a box that is out of range or disabled; the name is cleared here
    // for that case too.
    WinData.clear();
}

bool frmTournament::Form_KeyDown(QKeyEvent& key) {
    try {
        return keyDown(key);
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Form_KeyDown"), QStringLiteral("frmTournament"), e);
        // A key whose handling failed counts as handled and goes no further.
        return true;
    }
}

bool frmTournament::keyDown(QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_F1:
        if (auto& help = Menus::Windows().Show_Help) help(this);
        return true;
    case Qt::Key_Escape:
        Unload();
        return true;
    case Qt::Key_Space:
        // Space stops the song but is reported as not handled, so it can still be typed into a
        // name.
        if (G_Sounds.Play_Victory_Song) Menus::Close_Music();
        return false;
    default:
        break;
    }
    // The bracket keys; in the settings panel the keys keep their usual meaning.
    const QWidget* focus = focusWidget();
    if (focus && fraSettings->isAncestorOf(focus)) return false;
    const bool bracketKey = key.key() == Qt::Key_F4 || key.key() == Qt::Key_Left ||
                            key.key() == Qt::Key_Right || key.key() == Qt::Key_Up ||
                            key.key() == Qt::Key_Down;
    if (!bracketKey) return false;
    // The bracket keys are taken even when there is nothing to move, so that the focused box does
    // not use them for its text cursor.
    if (bracket_.Locked() || CurTextBox < 0) return true;
    int to = -1;
    switch (key.key()) {
    case Qt::Key_F4:
        Advance_Winner();
        return true;
    case Qt::Key_Left:
        to = TournamentBracket::Back_Box(CurTextBox);
        break;
    case Qt::Key_Right:
        to = TournamentBracket::Next_Box(CurTextBox);
        break;
    case Qt::Key_Up:
        to = TournamentBracket::Box_Above(CurTextBox);
        break;
    case Qt::Key_Down:
        to = TournamentBracket::Box_Below(CurTextBox);
        break;
    default:
        break;
    }
    if (to >= 0) Focus_Box(to);
    return true;
}

void frmTournament::Form_Activate() {
    KeyPreview = true;
}

void frmTournament::Form_Unload(bool& cancel) {
    if (G_Game.Tournament_In_Progress) {
        G_Popup.Message_Text = QStringLiteral("Are you sure you wish to exit?\r\nAll data will be lost.");
        Popup_Answer answer{};
        if (!Run_Steps({[&] {
                answer = Menus::Message_Popup(G_Popup.Message_Text, QStringLiteral("Exit Tournament"),
                                              Message_Kind::Yes_No, QStringLiteral("Blue"), 14);
            }}))
            return;
        if (answer == Popup_Answer::No) {
            // Answering No leaves before the timer and the progress flag are touched, so the
            // tournament goes on unchanged.
            cancel = true;
            return;
        }
    }
    tmrBoxSelected->stop();
    G_Game.Tournament_In_Progress = false;
    if (G_Game.Current_Form == this) {
        if (Menus::Screen_Stage()) Menus::Return_To_Start();
        // Return_To_Start may already have put another form here, so the pointer is cleared just
        // when it still names this window.
        if (G_Game.Current_Form == this) G_Game.Current_Form = nullptr;
    }
}

// ---- Settings panel ---------------------------------------------------------------------------------

void frmTournament::cboPlayer_Click(int) {
    // Only a pick from the list hands the focus to the sink. A typed name that matches a listed one
    // is chosen as the focus leaves the box for another one: the focus stays where the user put it.
    if (!listJustClosed_) return;
    // Used up at once, so that another change of the same kind needs a new closing of a list to
    // count as a pick.
    listJustClosed_ = false;
    Set_Focus(picDecoy);
}

void frmTournament::chkRandom_MouseUp() {
    Set_Focus(picDecoy);
}

void frmTournament::txtTournName_GotFocus() {
    txtTournName->setSelection(0, int(txtTournName->text().size()));
}

bool frmTournament::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() == QEvent::Hide)
        for (std::size_t i = 1; i <= 8; ++i)
            if (cboPlayer[i] && obj == cboPlayer[i]->view()) {
                // A pick from the list is reported right after the list has closed, before the event
                // loop runs again.
                listJustClosed_ = true;
                // The flag falls when the event loop next runs, after the pick has been reported.
                // The guarded pointer covers the window being destroyed before then.
                QTimer::singleShot(0, this, [self = QPointer<frmTournament>(this)] {
                    if (self) self->listJustClosed_ = false;
                });
            }
    // The filter sees the event before the field does, so selecting the text is put off until the
    // field has finished its own focus handling.
    if (obj == txtTournName && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, [self = QPointer<frmTournament>(this)] {
            if (self) self->txtTournName_GotFocus();
        });
    return GameScreen::eventFilter(obj, e);
}

// ---- Drawing ----------------------------------------------------------------------------------------

void frmTournament::paintEvent(QPaintEvent* e) {
    // The base paints first and the bracket goes over it. The boxes are child widgets and appear
    // above both.
    GameScreen::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    Tournament_Pictures::Draw_Bracket(
        p, [](int b) { return Px(Box_Rect_Twips(b)); }, px(kFrame));
    // Headings over the parts of the bracket.
    struct Heading {
        int box;
        const char* text;
    };
    static const Heading headings[] = {
        {0, "Winners' Bracket"}, {8, "Losers' Bracket"}, {24, "Grand Final"}, {26, "Losers' Final"}};
    p.setFont(Sans(22, true));
    for (const Heading& h : headings) {
        const QRect r = Px(Box_Rect_Twips(h.box));
        // The heading area reaches 300 twips past the box on both sides. It starts 480 above the
        // box and is 420 high, which leaves a gap of 60.
        const QRect t(r.left() - px(300), r.top() - px(480), r.width() + px(600), px(420));
        p.setPen(QColor(0, 0, 0, 160));
        // The dark copy, shifted by two pixels, goes first so that the light text lies over it as
        // over a shadow.
        p.drawText(t.translated(2, 2), Qt::AlignCenter, QString::fromLatin1(h.text));
        p.setPen(QColor(255, 236, 150));
        p.drawText(t, Qt::AlignCenter, QString::fromLatin1(h.text));
    }
}

void frmTournament::Show_Saved_Defaults() {
    Menus::Defaults::Show_Options(*this, Tournament_Options());
}

#include "moc_frm_tournament.cpp"
