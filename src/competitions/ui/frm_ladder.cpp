/*
 * Shows the ladder board and its challenge panel, and turns mouse actions into changes to ladder_,
 * which holds the names and info lines. The labels are a copy, so a change to ladder_ is followed
 * by Refresh_Board. Slot handles report press, move and release, and the window makes a drag of
 * them, tracked by dragging_, hoverSlot_, CutPos and Drag_State. The panel keeps its choices in
 * winnerLit_ and outcomeLit_ until lblUpdate_Click passes them to Record_Challenge. The
 * constructor loads the ladder and Form_Unload saves it.
 */
#include "competitions/ui/frm_ladder.h"

#include "competitions/ui/ladder_pictures.h"
#include "platform/clock_source.h"
#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/help.h"
#include "shell/ui/popups.h"
#include "shell/ui/screens.h"
#include "shell/ui/window_parts.h"
#include "store/achievements_file.h"
#include "store/state_colours.h"
#include "store/state_defaults.h"
#include "store/state_game.h"
#include "store/state_locks.h"
#include "store/state_popup.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

using namespace platform::ui;

// Registers the opener and makes no window yet. The lock is read at each opening, so a change to
// it counts from the next try.
void Install_Ladder_Screen() {
    Menus::Register_Menu_Opener(Menus::Menu_Kind::View, QStringLiteral("Ladder"), [] {
        if (G_Locks.Lock_Ladder) return; // locked by the admin
        auto* ladder = new frmLadder(G_Game.Current_Form);
        ladder->centerOnScreen();
        Show_Modal(ladder);
    });
}

namespace {

const QString kComponent = QStringLiteral("frmLadder");
const QColor kTan = fromBgr(0x008ECAD9);
const QColor kGrey = fromBgr(0x00C0C0C0);

// The slot column lefts and the first row's top (twips).
constexpr int kSlotWidth = 5160;
constexpr int kSlotHeight = 1395;
// The panel's controls are children of the window, not of this pad, so moving the pad means moving
// them too. The frames are 6600 wide at 21300, which leaves 420 twips on each side: 20880 + 420 =
// 21300 and 27900 + 420 = 28320, the pad's right edge.
constexpr int kPadLeft = 20880, kPadTop = 1800, kPadWidth = 7440, kPadHeight = 13560;

QFont makeFont(const QString& family, double points, bool bold = false) {
    QFont f(family);
    f.setPointSizeF(platform::ui::pt(points));
    f.setBold(bold);
    return f;
}

// A new sheet replaces a widget's old one entirely, so colour and background are always given
// together; the transparent default lets the picture behind show through.
QString colourSheet(const QColor& text, const QString& back = QStringLiteral("transparent")) {
    return QStringLiteral("color: %1; background: %2;").arg(text.name(), back);
}

QLabel* label(QWidget* parent, const QString& text, const QFont& f, const QColor& colour,
              Qt::Alignment align = Qt::AlignCenter) {
    auto* l = new QLabel(text, parent);
    l->setFont(f);
    l->setAlignment(align);
    l->setStyleSheet(colourSheet(colour));
    // Text must not take the mouse, or a label lying over something clickable would swallow the
    // press.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

// ---- The slot handle ------------------------------------------------------------------------------

Ladder_Slot_Handle::Ladder_Slot_Handle(int s, QWidget* parent) : QWidget(parent), slot(s) {
    // The handle paints nothing and asks for no background, so the plate, name and info line under
    // it stay visible while it takes the mouse.
    setAttribute(Qt::WA_NoSystemBackground);
}

void Ladder_Slot_Handle::mousePressEvent(QMouseEvent* e) {
    // Qt sends the moves and the release to the widget that was pressed, so the slot in all three
    // signals is the one where the press began. The pointer's present slot has to be worked out
    // from the global position.
    emit pressed(slot, e->button());
    // Accepting keeps the event from going on to the window behind.
    e->accept();
}

void Ladder_Slot_Handle::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() != Qt::NoButton) emit dragMoved(slot, e->globalPosition().toPoint());
    e->accept();
}

void Ladder_Slot_Handle::mouseReleaseEvent(QMouseEvent* e) {
    emit released(slot, e->globalPosition().toPoint());
    e->accept();
}

// ---- The window -----------------------------------------------------------------------------------

namespace {
// The wooden plaque at a size: its grain takes longer to draw than the rest of the window is to
// make, so it is drawn once for each size (the display's) and kept.
const QImage& Wood_Picture(QSize size) {
    // One size is held at a time: asking for another redraws the picture and changes what earlier
    // callers' references point to.
    static QImage kept;
    if (kept.size() != size) kept = Ladder_Pictures::Wood(size);
    return kept;
}

// The plaque takes its picture when it is first shown, not when the window is made: a window that
// is made and never shown does not draw the grain at all.
class Wood_Plaque : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void showEvent(QShowEvent* e) override {
        // The null test keeps later shows from setting the picture again. The size is the one the
        // constructor gives the plaque, so the scaled contents are hardly stretched.
        if (pixmap().isNull()) setPixmap(QPixmap::fromImage(Wood_Picture(QSize(px(19305), px(13170)))));
        QLabel::showEvent(e);
    }
};
} // namespace

frmLadder::frmLadder(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmLadder"));
    // paintEvent covers the whole window, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    KeyPreview = true;
    setWidth(28770);
    setHeight(16170);
    setCursor(programCursor());

    // Title bar (the window is not movable: the title is no drag handle).
    lblTileBack = new QLabel(this);
    lblTileBack->setAutoFillBackground(true);
    placeTwips(lblTileBack, 0, 0, 28770, 735);
    lblTitleText = new QLabel(QStringLiteral("Ladder"), this);
    lblTitleText->setFont(makeFont(QStringLiteral("Arial"), 26.25));
    lblTitleText->setAlignment(Qt::AlignCenter);
    placeTwips(lblTitleText, 0, 0, 28770, 735);
    // Made after the title, which spans the full width: later siblings lie on top, so the cross
    // stays visible and clickable.
    lblClose = new CloseCross(this);
    placeTwips(lblClose, 28200, 120, 435, 435);
    // A disc as large as the "?" box (a circle glyph came out smaller than the "?" over it).
    lblCircle = new Help_Circle(this);
    // The disc and the "?" share one box, and the click belongs to lblHelp.
    lblCircle->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(lblCircle, 240, 90, 555, 555);
    lblHelp = new ClickLabel(QStringLiteral("?"), this);
    lblHelp->setFont(makeFont(QStringLiteral("Arial"), 20.25, true));
    lblHelp->setAlignment(Qt::AlignCenter);
    placeTwips(lblHelp, 240, 90, 555, 555);

    // The plaque and the column headings.
    auto* wood = new Wood_Plaque(this);
    imgWood = wood;
    wood->setScaledContents(true);
    placeTwips(wood, 720, 1800, 19305, 13170);
    static const char* headings[3] = {"- A -", "- B -", "- C -"};
    for (int k = 0; k < 3; ++k) {
        auto* plate = new QLabel(this);
        plate->setStyleSheet(
            platform::ui::sheet(QStringLiteral("background: %1; border: 3px solid black;").arg(kTan.name())));
        plate->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Slots 0, 6 and 12 head the three columns. Taking 1080 off each side of a 5160 slot
        // leaves a heading 3000 wide, centred over its column.
        placeTwips(plate, Ladder::Slot_Left(6 * k) + 1080, 2760, kSlotWidth - 2160, 735);
        lblHeader[size_t(k)] = label(this, QString::fromLatin1(headings[k]),
                                     makeFont(QStringLiteral("Arial"), 20.25, true), Qt::black);
        placeTwips(lblHeader[size_t(k)], Ladder::Slot_Left(6 * k) + 1080, 2760, kSlotWidth - 2160, 735);
    }

    // The slots: plate, name, info line and the handle on top.
    for (int s = 0; s <= Ladder::Hidden_Slot; ++s) {
        const bool shown = s < Ladder::Board_Slots;
        const int left = shown ? Ladder::Slot_Left(s) : 0;
        const int top = shown ? Ladder::Slot_Top(s) : 0;
        if (shown) {
            auto* plate = new QLabel(this);
            plate->setStyleSheet(platform::ui::sheet(
                QStringLiteral("background: black; border: 4px solid %1;").arg(kTan.name())));
            plate->setAttribute(Qt::WA_TransparentForMouseEvents);
            placeTwips(plate, left, top, kSlotWidth, kSlotHeight);
            shpLadderPos[size_t(s)] = plate;
        }
        lblName[size_t(s)] = label(this, QString(), makeFont(QStringLiteral("Arial"), 36, true), kTan);
        placeTwips(lblName[size_t(s)], left + 60, top + 45, kSlotWidth - 120, 885);
        lblInfo[size_t(s)] = label(this, QString(), makeFont(QStringLiteral("Arial Narrow"), 15.75), kTan);
        // Name and info share the plate's height of 1395: the name runs from 45 to 930 and the
        // info from 885 to 1320, so a larger font or box soon leaves the plate.
        placeTwips(lblInfo[size_t(s)], left + 60, top + 885, kSlotWidth - 120, 435);
        if (!shown) {
            lblName[size_t(s)]->hide();
            lblName[size_t(s)]->setEnabled(false);
            lblInfo[size_t(s)]->hide();
            lblInfo[size_t(s)]->setEnabled(false);
            continue;
        }
        // Made after the plate and the labels so that it lies above them and receives the mouse.
        auto* handle = new Ladder_Slot_Handle(s, this);
        placeTwips(handle, left, top, 5100, 1410);
        lblTop[size_t(s)] = handle;
        // A left press is handled at once, so dragging_ is already set when the first move
        // arrives. The delayed right press has the window as its context and is dropped if the
        // window is destroyed first.
        connect(handle, &Ladder_Slot_Handle::pressed, this, [this](int slot, Qt::MouseButton button) {
            if (button == Qt::RightButton)
                // The popups wait for an answer: let the press finish first.
                QTimer::singleShot(0, this, [this, slot] { lblTop_MouseDown(slot, Qt::RightButton); });
            else
                lblTop_MouseDown(slot, button);
        });
        connect(handle, &Ladder_Slot_Handle::dragMoved, this, &frmLadder::onHandleMoved);
        connect(handle, &Ladder_Slot_Handle::released, this, &frmLadder::onHandleReleased);
    }

    // The challenge panel.
    const QFont listFont = makeFont(QStringLiteral("Arial"), 18);
    lblChallenger = label(this, QStringLiteral("Challenger"), makeFont(QStringLiteral("Arial"), 20.25, true), Qt::white);
    placeTwips(lblChallenger, 21720, 4350, 2800, 555);
    cboChallenger = new QComboBox(this);
    cboChallenger->setFont(listFont);
    placeTwips(cboChallenger, 21720, 4950, 2800, 600);
    lblChallenged = label(this, QStringLiteral("Challenged"), makeFont(QStringLiteral("Arial"), 20.25, true), Qt::white);
    placeTwips(lblChallenged, 24720, 4350, 2800, 555);
    cboChallenged = new QComboBox(this);
    cboChallenged->setFont(listFont);
    placeTwips(cboChallenged, 24720, 4950, 2800, 600);
    for (QComboBox* c : {cboChallenger, cboChallenged})
        c->setStyleSheet(QStringLiteral("QComboBox { background: white; color: black; }"));

    Label1 = label(this, QStringLiteral("Select The Outcome"), makeFont(QStringLiteral("Arial"), 20.25, true), Qt::white);
    placeTwips(Label1, 21300, 6000, 6600, 555);

    const QString frameSheet = platform::ui::sheet(
        QStringLiteral("QGroupBox { border: 2px solid %1; border-radius: 8px; }"
                       "QRadioButton::indicator { width: 0px; height: 0px; image: none; border: none; }"
                       "QRadioButton { spacing: 0px; }"
                       "QRadioButton:disabled { color: #6a6a6a; }")
            .arg(kTan.name()));
    // Both pictures are drawn once here and shared by the five indicators; the light functions
    // draw new ones when a choice changes.
    const QImage lit = Ladder_Pictures::Indicator(true, px(540));
    const QImage unlit = Ladder_Pictures::Indicator(false, px(540));
    auto indicator = [&](QWidget* parent, int left, int top) {
        auto* pic = new ClickLabel(parent);
        pic->setPixmap(QPixmap::fromImage(unlit));
        placeTwips(pic, left, top, 540, 540);
        return pic;
    };
    // The radio button's own indicator is shrunk to nothing because a separate picture stands to
    // its left. The button still supplies the text, the checked state and the greyed look.
    auto option = [&](QWidget* parent, const QString& text, const QColor& colour, int left, int top) {
        auto* o = new QRadioButton(text, parent);
        o->setFont(makeFont(QStringLiteral("Arial"), 24, true));
        o->setStyleSheet(platform::ui::sheet(
            QStringLiteral("QRadioButton { color: %1; spacing: 0px; }"
                           "QRadioButton:disabled { color: #6a6a6a; }"
                           "QRadioButton::indicator { width: 0px; height: 0px; image: none; border: none; }")
                .arg(colour.name())));
        o->setFocusPolicy(Qt::NoFocus);
        placeTwips(o, left, top, 5400, 660);
        return o;
    };

    // Radio buttons with the same parent exclude one another. The two frames keep the outcome and
    // the swap rule as separate groups, so choosing one does not clear the other.
    fraChallenge = new QGroupBox(this);
    fraChallenge->setStyleSheet(frameSheet);
    placeTwips(fraChallenge, 21300, 6600, 6600, 1800);
    picWinner[0] = indicator(fraChallenge, 300, 240);
    optWon = option(fraChallenge, QStringLiteral("Challenger Won"), fromBgr(0x0000FF00), 1020, 180);
    picWinner[1] = indicator(fraChallenge, 300, 1020);
    optLost = option(fraChallenge, QStringLiteral("Challenger Lost"), fromBgr(0x000000FF), 1020, 960);

    lblPlayerOutcome =
        label(this, QStringLiteral("Change Ladder Postions"), makeFont(QStringLiteral("Arial"), 20.25, true), Qt::white);
    placeTwips(lblPlayerOutcome, 21300, 8880, 6600, 555);
    fraSwap = new QGroupBox(this);
    fraSwap->setStyleSheet(frameSheet);
    placeTwips(fraSwap, 21300, 9480, 6600, 2580);
    // The order matters: the index of a rule is cast to LadderRule when a challenge is recorded,
    // and the saved setting is cast back to an index.
    static const char* rules[3] = {"Swap Places", "Swap and Drop", "I'll Move the Tags"};
    for (int i = 0; i < 3; ++i) {
        // Rows are 780 apart: the third picture is at 240 + 1560 = 1800, and its button ends at
        // 1740 + 660 = 2400, inside the frame's 2580.
        picOutcome[size_t(i)] = indicator(fraSwap, 300, 240 + 780 * i);
        optSwap[size_t(i)] = option(fraSwap, QString::fromLatin1(rules[i]), Qt::white, 1020, 180 + 780 * i);
    }

    Update = makeShapeButton(this, 21420, 12840, 6420, 1095, QStringLiteral("Update Positions"), 30);
    Update.caption->setFont(makeFont(QStringLiteral("Dosis"), 30, true));
    Update.shape->setFillColor(QColor(0, 170, 0));

    // An empty widget that can hold the keyboard focus. Giving it the focus takes it from the
    // lists, so later keys do not change a chosen name.
    picDecoy = new QWidget(this);
    picDecoy->setFocusPolicy(Qt::StrongFocus);
    picDecoy->setGeometry(0, 0, 0, 0);

    // Wiring.
    connect(lblClose, &CloseCross::clicked, this, &frmLadder::lblClose_Click);
    connect(lblHelp, &ClickLabel::clicked, this, &frmLadder::lblHelp_Click);
    connect(Update.click, &ClickLabel::clicked, this, &frmLadder::lblUpdate_Click);
    connect(cboChallenger, &QComboBox::currentIndexChanged, this, [this] { cboChallenger_Click(); });
    connect(cboChallenged, &QComboBox::currentIndexChanged, this, [this] { cboChallenged_Click(); });
    // pressed comes on mouse down, and setChecked does not emit it. The light functions can
    // therefore check these buttons without calling their handlers again.
    connect(optWon, &QRadioButton::pressed, this, &frmLadder::optWon_MouseDown);
    connect(optLost, &QRadioButton::pressed, this, &frmLadder::optLost_MouseDown);
    connect(picWinner[0], &ClickLabel::clicked, this, [this] { picWinner_Click(0); });
    connect(picWinner[1], &ClickLabel::clicked, this, [this] { picWinner_Click(1); });
    for (int i = 0; i < 3; ++i) {
        connect(optSwap[size_t(i)], &QRadioButton::pressed, this, [this, i] { optSwap_MouseDown(i); });
        connect(picOutcome[size_t(i)], &ClickLabel::clicked, this, [this, i] { picOutcome_Click(i); });
    }
    onMouseMove(this, [this] { lblClose->setHot(false); });
    onMouseMove(lblTitleText, [this] { lblClose->setHot(false); });

    // Load: the name lists, the board, and the panel's starting choices.
    Refresh_Lists();
    ladder_.Load_Values();
    Refresh_Board();
    picWinner_Click(0);
    const int rule = static_cast<int>(Ladder_Rule_From_Setting(G_Defaults.Ladder_Swap));
    optSwap[size_t(rule)]->setChecked(true);
    lightOutcome(rule);
    // Both lists start with nothing chosen, so there is no challenge to record yet.
    setUpdateEnabled(false);
}

void frmLadder::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Drawn at the first paint and shared by later windows; drawImage stretches it if the window's
    // size differs.
    static const QImage back = Ladder_Pictures::Background(QSize(px(28770), px(16170)));
    p.drawImage(rect(), back);
    p.drawImage(QRect(px(kPadLeft), px(kPadTop), px(kPadWidth), px(kPadHeight)),
                Ladder_Pictures::Pad(QSize(px(kPadWidth), px(kPadHeight))));
}

// Colours are read at each activation, so a change made elsewhere shows when the window comes back
// to the front. The help mark uses the title's colours the other way round: the background colour
// for the "?" and the text colour for the disc.
void frmLadder::Form_Activate() {
    const QColor back = fromBgr(G_Colours.Color_Background);
    const QColor text = fromBgr(G_Colours.Color_Text);
    lblHelp->setStyleSheet(colourSheet(back));
    lblCircle->setStyleSheet(colourSheet(text));
    // The bar fills itself through autoFillBackground, which takes the palette's window colour, so
    // it is set here and not by a sheet.
    QPalette pal = lblTileBack->palette();
    pal.setColor(QPalette::Window, back);
    lblTileBack->setPalette(pal);
    lblTitleText->setStyleSheet(colourSheet(text));
    lblClose->setTextColor(text);
}

bool frmLadder::Form_KeyDown(QKeyEvent& key) {
    return Menus::Close_Or_Help_Key(this, key, [this] { Menus::Show_Help(this); });
}

void frmLadder::Form_Unload(bool&) {
    // The override cursor belongs to the whole application. Closing during a drag without this
    // would leave the drag picture on every other window.
    if (dragging_) QApplication::restoreOverrideCursor();
    dragging_ = false;
    ladder_.Save_Values(); // the whole list once more
}

void frmLadder::lblHelp_Click() {
    Menus::Show_Help(this);
}

void frmLadder::focusDecoy() {
    picDecoy->setFocus();
}

// Reads the label, not ladder_, so it gives what is on display. The hidden slot is accepted, and
// any other number outside the board gives an empty string.
QString frmLadder::slotName(int slot) const {
    return slot >= 0 && slot <= Ladder::Hidden_Slot ? lblName[size_t(slot)]->text() : QString();
}

QString frmLadder::slotInfo(int slot) const {
    return slot >= 0 && slot <= Ladder::Hidden_Slot ? lblInfo[size_t(slot)]->text() : QString();
}

// The labels show what the ladder holds; the shared tag lists follow it.
void frmLadder::Refresh_Board() {
    for (int s = 0; s < Ladder::Board_Slots; ++s) {
        lblName[size_t(s)]->setText(ladder_.Slot_Name(s));
        lblInfo[size_t(s)]->setText(ladder_.Slot_Info(s));
    }
}

// Fills both lists anew and leaves neither with a choice, so the texts chosen before are lost.
// Callers that need them must read them first.
void frmLadder::Refresh_Lists() {
    const QStringList names = Ladder::Populate_Player_List_Box();
    for (QComboBox* c : {cboChallenger, cboChallenged}) {
        // Adding names to an empty list selects the first one, which would run the click handler
        // halfway through. With signals blocked the update button is not told either, so callers
        // set it afterwards.
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(names);
        c->setCurrentIndex(-1);
    }
}

// ---- The board's mouse rules ------------------------------------------------------------------------

void frmLadder::setDragIcon(const QString& icon) {
    dragIcon_ = icon;
    if (!dragging_) return;
    const QCursor cursor = Ladder_Pictures::Drag_Cursor(icon);
    // Override cursors are stacked. Changing the top one instead of adding another means a drag
    // adds at most one entry, which the single restore at its end removes.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(cursor);
    else
        QApplication::setOverrideCursor(cursor);
}

// Right on an empty slot adds a name, right on a filled one deletes it, and left on a filled one
// starts a drag. Left on an empty slot only records TagPos and the icon.
void frmLadder::lblTop_MouseDown(int slot, Qt::MouseButton button) {
    if (slot < 0 || slot >= Ladder::Board_Slots) return;
    // An exception must not pass through Qt's event handling, so it is caught and reported here.
    try {
        TagPos = slot;
        setDragIcon(QStringLiteral("imgDrag"));
        const QString name = ladder_.Slot_Name(slot);
        if (button == Qt::RightButton && name.isEmpty()) {
            if (Menus::Input_Popup(QStringLiteral("Add Player Name"), QString()) != Popup_Answer::OK) return;
            const Ladder::AddOutcome outcome = ladder_.Add_Tag(G_Popup.Input_Text, slot);
            // An empty name or a taken slot ends quietly; a duplicate or refused name gets a
            // message. In these cases the board and lists stay as they were.
            if (outcome == Ladder::AddOutcome::Empty || outcome == Ladder::AddOutcome::SlotTaken) return;
            if (outcome == Ladder::AddOutcome::Duplicate || outcome == Ladder::AddOutcome::Refused) {
                Menus::Message_Popup(Ladder::Add_Message(outcome), QStringLiteral("Invalid Name"), Message_Kind::OK,
                                     QStringLiteral("Blue"), 16);
                return;
            }
            Refresh_Lists();
            Refresh_Board();
            // Both lists now have no choice, so this turns the update button off.
            cboChallenger_Click();
        } else if (button == Qt::RightButton) {
            if (Menus::Message_Popup(QStringLiteral("Do you want to DELETE\r\nthis person from the board?"),
                                     QStringLiteral("Delete Name"), Message_Kind::Yes_No, QStringLiteral("Red"),
                                     16) != Popup_Answer::Yes)
                return;
            // Uses the name read before the popup, not the slot number.
            ladder_.Delete_Ladder_Player(name);
            Refresh_Lists();
            Refresh_Board();
            cboChallenger_Click();
        } else if (!name.isEmpty()) {
            CurrentLabel = slot;
            CutPos = slot;
            Drag_State = QStringLiteral("Begin Drag");
            DragDataName = name;
            DragDataInfo = ladder_.Slot_Info(slot);
            // Must be set before setDragIcon below, which otherwise leaves the cursor alone.
            // Starting hoverSlot_ at the pressed slot makes moves inside it count as no change.
            dragging_ = true;
            hoverSlot_ = slot;
            setDragIcon(QStringLiteral("imgDrag"));
        }
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("lblTop_MouseDown"), kComponent, e);
    }
}

// Picks the cursor as the pointer crosses slots. Dragging from 2 over empty 3 and then filled 4
// gives: leave 2, imgDrag; enter 3, imgDrop; leave 3, imgDont; enter 4, imgSwap. The starting slot
// shows imgDrag whatever the state and leaves Drag_State as it is.
void frmLadder::lblTop_DragOver(int slot, DragOverState state) {
    if (slot == CurrentLabel) {
        setDragIcon(QStringLiteral("imgDrag"));
        return;
    }
    if (Drag_State == QLatin1String("End Drag")) return;
    if (state == DragOverState::Leave &&
        (Drag_State == QLatin1String("Begin Drag") || Drag_State == QLatin1String("Enter Drag"))) {
        Drag_State = QStringLiteral("Exit Drag");
        setDragIcon(QStringLiteral("imgDont"));
    } else if (state == DragOverState::Enter && Drag_State != QLatin1String("Text1")) {
        Drag_State = QStringLiteral("Enter Drag");
        setDragIcon(ladder_.Slot_Name(slot).isEmpty() ? QStringLiteral("imgDrop") : QStringLiteral("imgSwap"));
    }
}

// Ends a drag on a slot. A plain left click on a filled slot comes here too, with CutPos equal to
// slot.
void frmLadder::lblTop_DragDrop(int slot) {
    Drag_State = QStringLiteral("End Drag");
    // The drag is closed before the move is tried, so an error in Move_Tag cannot leave the cursor
    // or dragging_ set.
    if (dragging_) QApplication::restoreOverrideCursor();
    dragging_ = false;
    try {
        ladder_.Move_Tag(CutPos, slot);
        Refresh_Board();
        // The pair chosen in the lists may have changed order on the board.
        cboChallenger_Click();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("lblTop_DragDrop"), kComponent, e);
    }
}

void frmLadder::imgWood_DragOver() {
    setDragIcon(QStringLiteral("imgDont"));
}

// Drops the drag without touching ladder_, so the tag stays where it was. The next left press on a
// filled slot sets Drag_State afresh.
void frmLadder::imgWood_DragDrop() {
    Drag_State = QStringLiteral("Text1");
    if (dragging_) QApplication::restoreOverrideCursor();
    dragging_ = false;
}

// Handles are direct children of the window, so their geometry can be compared with a point in
// window coordinates. Gives -1 off the slots.
int frmLadder::slotAt(QPoint globalPos) const {
    const QPoint p = mapFromGlobal(globalPos);
    for (int s = 0; s < Ladder::Board_Slots; ++s)
        if (lblTop[size_t(s)]->geometry().contains(p)) return s;
    return -1;
}

void frmLadder::onHandleMoved(int, QPoint globalPos) {
    if (!dragging_) return;
    const int t = slotAt(globalPos);
    if (t == hoverSlot_) return;
    // Leave comes before enter because each may set the icon and the last one stays. Going from
    // the starting slot to bare wood sets imgDrag and then imgDont.
    if (hoverSlot_ >= 0) lblTop_DragOver(hoverSlot_, DragOverState::Leave);
    if (t >= 0)
        lblTop_DragOver(t, DragOverState::Enter);
    else
        imgWood_DragOver();
    hoverSlot_ = t;
}

void frmLadder::onHandleReleased(int, QPoint globalPos) {
    // Releases after a right click, or after a press on an empty slot, end here because no drag
    // was started.
    if (!dragging_) return;
    const int t = slotAt(globalPos);
    if (t >= 0)
        lblTop_DragDrop(t);
    else
        imgWood_DragDrop(); // on the plaque or anywhere off the slots: no change
}

// ---- The challenge panel ----------------------------------------------------------------------------

void frmLadder::setUpdateEnabled(bool on) {
    // The flag is kept apart from the label's enabled state so that lblUpdate_Click can check it
    // for itself.
    updateEnabled_ = on;
    Update.caption->setStyleSheet(colourSheet(on ? QColor(Qt::black) : kGrey));
    Update.click->setEnabled(on);
}

// Decides afresh whether the chosen pair can be recorded. The button goes off first, so a missing
// choice in either list leaves it off; otherwise Can_Update decides from the two names.
void frmLadder::cboChallenger_Click() {
    setUpdateEnabled(false);
    if (cboChallenger->currentIndex() < 0 || cboChallenged->currentIndex() < 0) return;
    setUpdateEnabled(ladder_.Can_Update(cboChallenger->currentText(), cboChallenged->currentText()));
}

void frmLadder::cboChallenged_Click() {
    cboChallenger_Click();
}

// Index 0 means the challenger won. The swap rules can be picked only then, so a loss greys their
// buttons.
void frmLadder::lightWinner(int index) {
    winnerLit_ = index;
    for (int i = 0; i < 2; ++i)
        picWinner[size_t(i)]->setPixmap(
            QPixmap::fromImage(Ladder_Pictures::Indicator(i == index, picWinner[size_t(i)]->width())));
    (index == 0 ? optWon : optLost)->setChecked(true);
    for (QRadioButton* o : optSwap) o->setEnabled(index == 0);
}

// Keeps the picture, the radio button and outcomeLit_ in step; the number kept is later read as a
// LadderRule.
void frmLadder::lightOutcome(int index) {
    outcomeLit_ = index;
    for (int i = 0; i < 3; ++i)
        picOutcome[size_t(i)]->setPixmap(
            QPixmap::fromImage(Ladder_Pictures::Indicator(i == index, picOutcome[size_t(i)]->width())));
    optSwap[size_t(index)]->setChecked(true);
}

void frmLadder::optWon_MouseDown() {
    picWinner_Click(0);
}

void frmLadder::optLost_MouseDown() {
    picWinner_Click(1);
}

void frmLadder::picWinner_Click(int index) {
    if (index < 0 || index > 1) return;
    lightWinner(index);
    focusDecoy();
}

void frmLadder::optSwap_MouseDown(int index) {
    picOutcome_Click(index);
}

void frmLadder::picOutcome_Click(int index) {
    if (index < 0 || index > 2) return;
    lightOutcome(index);
    focusDecoy();
}

void frmLadder::lblUpdate_Click() {
    if (!updateEnabled_) return;
    try {
        const QString challenger = cboChallenger->currentText();
        const QString challenged = cboChallenged->currentText();
        // The slots are looked up before the challenge is recorded, because recording may move the
        // tags. Challenger and Challenged therefore keep the positions from before the match.
        Challenger = ladder_.Slot_Of(challenger);
        Challenged = ladder_.Slot_Of(challenged);
        const bool won = winnerLit_ == 0;
        const Ladder::ChallengeResult result = ladder_.Record_Challenge(
            challenger, challenged, won, static_cast<LadderRule>(outcomeLit_), platform::now().date());
        if (result.moved && outcomeLit_ == static_cast<int>(LadderRule::SwapAndDrop)) {
            // Follows a swap and drop only if tags moved; after other results the last drag's
            // positions remain.
            CutPos = Challenger;
            TagPos = Challenged;
        }
        // Refresh_Lists clears both choices without a signal, so the button is turned off by hand.
        // The names were copied above for the same reason.
        setUpdateEnabled(false);
        Refresh_Lists();
        Refresh_Board();
        focusDecoy();
        // Awards come after the result is recorded and shown, so an error in one does not undo the
        // match. Effects of other kinds are passed over.
        for (const TurnEffect& e : result.effects)
            if (e.kind == TurnEffect::Kind::Achievement)
                File_IO::Award_Achievement(QString::fromStdString(e.player), e.achievement);
        focusDecoy();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("lblUpdate_Click"), kComponent, e);
    }
}

#include "moc_frm_ladder.cpp"
