/*
 * Runs the bar along the top of a screen: menu labels, settings, START, round caption, game clock
 * and the minute count for the picture show. A click is put off until the label's mouse event has
 * ended, and its handler then works on the menu windows and the current game screen through Menus
 * and G_Game. Design_State gives the bar its starting look, Form_Load adds colours and name, and
 * Move_To hangs the bar onto another window. Many handlers can close the screen or replace the bar
 * itself, so they hold QPointer guards and test them after such calls.
 */
#include "shell/ui/frm_header.h"

#include "shell/ui/game_screen.h"
#include "platform/clock_source.h"
#include "platform/do_events.h"
#include "platform/startup_stamp.h"
#include "platform/ui/app_look.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_menu.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/themes.h"
#include "store/players.h"
#include "store/saves.h"
#include "store/state_game.h"
#include "store/state_pictures.h"
#include "store/state_popup.h"
#include "store/state_sounds.h"
#include "store/validation.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>
#include <functional>

using platform::ui::ClickLabel;
using platform::ui::placeTwips;

// Shared by all header objects, so the count survives when the bar is replaced; Design_State
// restarts the timer but leaves this number alone.
int frmHeader::Picture_Show_Minutes = 0;

namespace {
QFont Face(double points, bool bold = false) {
    QFont f(platform::ui::sansFamily());
    f.setPixelSize(platform::ui::dp(points * 4.0 / 3.0));
    f.setBold(bold);
    return f;
}

ClickLabel* Menu_Label(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* l = new ClickLabel(caption, parent);
    l->setFont(Face(20.25));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeTwips(l, left, top, width, height);
    l->setCursor(platform::ui::programCursor());
    return l;
}

// Pads to at least two digits: 5 gives "05", while 123 stays "123".
QString Two(qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }
} // namespace

// ---- Small drawn controls -----------------------------------------------------------------------

Arrow_Label::Arrow_Label(QWidget* parent) : QLabel(QStringLiteral("6"), parent) {
    // The arrow lies on top of its menu label, so it lets the mouse through and the click reaches
    // the label.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The text is never drawn; it serves as the arrow's state, and "5" turns the triangle upward while
// anything else points it down. In a 24 by 24 label the side is 12, so the base lies 4 pixels from
// the centre and the tip 5 pixels on the other side.
void Arrow_Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::WindowText));
    const double w = width(), h = height();
    const double side = std::min(w, h) * 0.5;
    const QPointF c(w / 2, h / 2);
    QPainterPath path;
    if (text() == QLatin1String("5")) {  // open: pointing up
        path.moveTo(c.x() - side / 2, c.y() + side / 3);
        path.lineTo(c.x() + side / 2, c.y() + side / 3);
        path.lineTo(c.x(), c.y() - side / 2.4);
    } else {  // closed: pointing down
        path.moveTo(c.x() - side / 2, c.y() - side / 3);
        path.lineTo(c.x() + side / 2, c.y() - side / 3);
        path.lineTo(c.x(), c.y() + side / 2.4);
    }
    path.closeSubpath();
    p.drawPath(path);
}

Line_Shape::Line_Shape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Line_Shape::setLineColor(const QColor& c) {
    color_ = c;
    update();
}

void Line_Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color_, 1));
    // The direction follows from the shape: a divider of 60 by 520 twips gets an upright line, a
    // widget wider than high a level one.
    if (height() >= width()) p.drawLine(width() / 2, 0, width() / 2, height());
    else p.drawLine(0, height() / 2, width(), height() / 2);
}

Keyboard_Label::Keyboard_Label(QWidget* parent) : ClickLabel(QStringLiteral("7"), parent) {}

// Draws a small keyboard in place of the label's text. The body is divided into 8 parts across and
// 5 down; three rows of six keys sit in that grid, and a bar four parts wide forms the bottom row.
void Keyboard_Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = palette().color(QPalette::WindowText);
    const QRectF body = QRectF(rect()).adjusted(platform::ui::dpF(2), height() * 0.25, -platform::ui::dpF(2),
                                                -height() * 0.2);
    p.setPen(QPen(c, platform::ui::dpF(1.5)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body, platform::ui::dpF(3), platform::ui::dpF(3));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double kw = body.width() / 8, kh = body.height() / 5;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col)
            p.drawRect(QRectF(body.left() + kw * (col + 1) - kw * 0.3, body.top() + kh * (row + 0.7), kw * 0.6, kh * 0.55));
    p.drawRect(QRectF(body.left() + kw * 2, body.top() + kh * 3.8, kw * 4, kh * 0.55));
}

// ---- The header ---------------------------------------------------------------------------------

frmHeader::frmHeader(QWidget* owner) : Form(owner, Embedded{}) {
    setObjectName(QStringLiteral("frmHeader"));
    setWindowTitle(QStringLiteral("Vantorel"));
    // The bar is a child of its owner's window, so this position is relative to the owner and not
    // to the screen.
    Move(kOwnerLeft, 0, kWidth, kHeight);

    fraHeader = new QFrame(this);
    fraHeader->setObjectName(QStringLiteral("fraHeader"));
    // The frame begins 100 twips above the bar, and its children are placed relative to the frame:
    // a label at 210 appears at 110 in the bar.
    placeTwips(fraHeader, 0, -100, 28830, 855);
    fraHeader->setAutoFillBackground(true);
    // The bar's frame covers the whole bar: its first paint is the bar's first paint.
    fraHeader->installEventFilter(this);

    lblMenu_Games = Menu_Label(fraHeader, QStringLiteral("  Games"), 120, 210, 2175, 615);
    lblMenu_Setup = Menu_Label(fraHeader, QStringLiteral("  Setup"), 2520, 210, 2055, 615);
    lblSettings = Menu_Label(fraHeader, QStringLiteral("  Settings"), 4800, 210, 2295, 615);
    lblMenu_View = Menu_Label(fraHeader, QStringLiteral(" View"), 23880, 210, 1575, 615);
    lblMenu_Help = Menu_Label(fraHeader, QStringLiteral(" Help"), 25800, 210, 1515, 615);
    lblMenu_Exit = Menu_Label(fraHeader, QStringLiteral(" Exit"), 27600, 210, 975, 615);
    lblMenu_Games->setObjectName(QStringLiteral("lblMenu_Games"));
    lblMenu_Setup->setObjectName(QStringLiteral("lblMenu_Setup"));
    lblSettings->setObjectName(QStringLiteral("lblSettings"));
    lblMenu_View->setObjectName(QStringLiteral("lblMenu_View"));
    lblMenu_Help->setObjectName(QStringLiteral("lblMenu_Help"));
    lblMenu_Exit->setObjectName(QStringLiteral("lblMenu_Exit"));

    // The index order is Games, Setup, Settings, View, Help. lblMenu_Click and lblSettings_Click
    // rely on it when they turn an arrow.
    const int arrowLeft[5] = {1800, 4005, 6720, 25035, 26880};
    for (int i = 0; i < 5; ++i) {
        lblArrow[std::size_t(i)] = new Arrow_Label(fraHeader);
        lblArrow[std::size_t(i)]->setObjectName(QStringLiteral("lblArrow(%1)").arg(i));
        placeTwips(lblArrow[std::size_t(i)], arrowLeft[i], 280, 375, 375);
    }
    const int divX[6] = {2365, 4650, 7200, 23640, 25560, 27360};
    for (int i = 0; i < 6; ++i) {
        MenuDiv[std::size_t(i)] = new Line_Shape(fraHeader);
        MenuDiv[std::size_t(i)]->setObjectName(QStringLiteral("MenuDiv(%1)").arg(i));
        // Half the width of 60 is taken off so that the line, drawn in the middle of the widget,
        // falls on the listed position.
        placeTwips(MenuDiv[std::size_t(i)], divX[i] - 30, i < 3 ? 200 : 195, 60, 520);
    }

    lblStart = new ClickLabel(QStringLiteral("START"), fraHeader);
    lblStart->setObjectName(QStringLiteral("lblStart"));
    lblStart->setFont(Face(20.25, true));
    lblStart->setAlignment(Qt::AlignCenter);
    lblStart->setFrameShape(QFrame::Box);
    lblStart->setLineWidth(1);
    placeTwips(lblStart, 7440, 220, 1575, 495);
    Menus::Set_Back_Color(lblStart, QColor(0, 255, 0));
    Menus::Set_Text_Color(lblStart, Qt::black);

    lblRound = new QLabel(QStringLiteral("Round: 1"), fraHeader);
    lblRound->setObjectName(QStringLiteral("lblRound"));
    lblRound->setFont(Face(18));
    // The caption grows to the right, into the free space before the game name, far enough for
    // three-digit rounds; its left edge stays where START and the keyboard label stand.
    const int roundWidth = platform::ui::twips(
        QFontMetrics(lblRound->font()).horizontalAdvance(QStringLiteral("Round: 999")) + platform::ui::dp(4));
    // Never narrower than 1485 twips, however small the measured text turns out.
    placeTwips(lblRound, 7440, 270, std::max(1485, roundWidth), 405);
    // START shares its place with the round caption: whenever START shows it comes to the top and
    // the caption left from a finished game steps aside, so it neither covers START nor takes its
    // clicks.
    lblStart->installEventFilter(this);

    // Shares the left edge of START and the round caption. It stays hidden until START is pressed
    // on the tournament screen.
    lblKB = new Keyboard_Label(fraHeader);
    lblKB->setObjectName(QStringLiteral("lblKB"));
    placeTwips(lblKB, 7440, 180, 570, 570);
    lblKB->setCursor(platform::ui::programCursor());

    lblHeaderName = new ClickLabel(fraHeader);
    lblHeaderName->setObjectName(QStringLiteral("lblHeaderName"));
    lblHeaderName->setAlignment(Qt::AlignCenter);

    lblLegsSets = new QLabel(fraHeader);
    lblLegsSets->setFont(Face(20.25));

    lblGameTime = new QLabel(fraHeader);
    lblGameTime->setObjectName(QStringLiteral("lblGameTime"));
    lblGameTime->setFont(Face(18));

    for (QWidget* w : std::initializer_list<QWidget*>{lblMenu_Games, lblMenu_Setup, lblSettings, lblMenu_View,
                                                      lblMenu_Help, lblMenu_Exit, lblHeaderName, lblRound,
                                                      lblLegsSets, lblGameTime, lblKB})
        Menus::Set_Text_Color(w, Qt::white);

    tmrGame = new QTimer(this);
    // The second-by-second timer only refreshes the caption; the time itself is measured from
    // clockStartMs_, so late or missed ticks do not slow the clock.
    tmrGame->setInterval(1000);
    tmrImage = new QTimer(this);
    tmrImage->setInterval(60000);

    // A click runs once the label's own mouse event is over: what it starts may reload the header
    // (a screen that closes puts a fresh header over the start screen), and the label must not be
    // deleted while it is still handling the click.
    const auto on = [this](ClickLabel* label, std::function<void(frmHeader&)> action) {
        connect(label, &ClickLabel::clicked, this, [this, action] {
            // The posted call belongs to the application and not to this bar, so it still runs if
            // the bar has gone in the meantime. The pointer and the unloaded test stop it from
            // acting on such a bar.
            QPointer<frmHeader> self(this);
            QTimer::singleShot(0, qApp, [self, action] {
                if (self && !self->isUnloaded()) action(*self);
            });
        });
    };
    on(lblMenu_Games, [](frmHeader& h) { h.lblMenu_Click(Menus::Menu_Kind::Games); });
    on(lblMenu_Setup, [](frmHeader& h) { h.lblMenu_Click(Menus::Menu_Kind::Setup); });
    on(lblMenu_View, [](frmHeader& h) { h.lblMenu_Click(Menus::Menu_Kind::View); });
    on(lblMenu_Help, [](frmHeader& h) { h.lblMenu_Click(Menus::Menu_Kind::Help); });
    on(lblMenu_Exit, [](frmHeader& h) { h.lblMenu_Exit_Click(); });
    on(lblSettings, [](frmHeader& h) { h.lblSettings_Click(); });
    on(lblStart, [](frmHeader& h) { h.lblStart_Click(); });
    on(lblHeaderName, [](frmHeader& h) { h.lblHeaderName_Click(); });
    on(lblKB, [](frmHeader& h) { h.lblKB_Click(); });
    connect(tmrGame, &QTimer::timeout, this, [this] { tmrGame_Timer(); });
    connect(tmrImage, &QTimer::timeout, this, [this] { tmrImage_Timer(); });
    // Has to come after all controls and timers are made, because it touches nearly all of them
    // and starts the picture timer.
    Design_State();
    if (owner) owner->installEventFilter(this);
}

// Brings captions, fonts, places and timers back to those of a new bar. Arrows and colours are not
// reset here; Form_Load sees to them.
void frmHeader::Design_State() {
    setEnabled(true);
    lblRound->setText(QStringLiteral("Round: 1"));
    lblRound->hide();
    // The caption is now hidden on purpose. With the flag left set, the next hiding of START would
    // bring it back.
    roundUnderStart_ = false;
    lblKB->hide();
    lblHeaderName->setText(QStringLiteral("H"));
    lblHeaderName->setFont(Face(30, true));
    lblHeaderName->move(platform::ui::px(13740), platform::ui::px(90));
    lblHeaderName->adjustSize();
    // Its face stays loaded for the next bar's load (see Menus::Header_Name).
    static const QFont designFace = lblHeaderName->font();
    lblLegsSets->setText(QStringLiteral("Legs: 3"));
    placeTwips(lblLegsSets, 14520, 225, 1350, 480);
    lblLegsSets->hide();
    lblGameTime->setText(QStringLiteral("Game Time: 00:00"));
    // The place is set again as well as the text, because tmrGame_Timer may have widened the label
    // to the left for a clock with hours.
    placeTwips(lblGameTime, 20400, 270, 2955, 405);
    lblGameTime->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{lblStart, lblSettings, MenuDiv[2], lblArrow[2]}) w->show();
    tmrGame->stop();
    // -1 stands for a clock that has not been started; tmrGame_Timer then shows zero.
    clockStartMs_ = -1;
    // The picture show's minute starts again with each showing (its count goes on).
    tmrImage->start();
}

// Moves the living bar to another window. The event filter must leave the old parent before
// setParent, as parentWidget() names the new one afterwards. Qt hides a widget that changes its
// parent, and showing it again is left to the caller. A null owner or the present one changes
// nothing.
void frmHeader::Move_To(QWidget* owner) {
    if (!owner || owner == parentWidget()) return;
    if (QWidget* old = parentWidget()) old->removeEventFilter(this);
    // A control of the screen's window, moved along with what it shows (no window of its own).
    setParent(owner);
    owner->installEventFilter(this);
}

frmHeader::~frmHeader() = default;

// Watches three objects: the frame for its first paint, START for showing and hiding, and the
// owner window for new children. Events are passed on to Form in every case, so nothing is held
// back here.
bool frmHeader::eventFilter(QObject* obj, QEvent* e) {
    if (obj == fraHeader && e->type() == QEvent::Paint) {
        platform::writeStartupStamp();
        // What start-up left until the program is on the display goes once this paint is over.
        static bool painted = false;
        // Static, so the start-up work is finished once in a program run, even when later bars are
        // painted for the first time.
        if (!painted) {
            painted = true;
            QTimer::singleShot(0, qApp, [] { platform::firstPaintOver(); });
        }
    }
    if (obj == lblStart && e->type() == QEvent::Show) {
        lblStart->raise();
        // The round caption is wider than START: it steps aside while START shows, so no part of it
        // sticks out beside the button, and comes back when START goes.
        if (lblRound->isVisibleTo(this)) {
            // Remembered in the flag only if the caption was showing; otherwise hiding START would
            // reveal a caption that nobody had asked for.
            lblRound->hide();
            roundUnderStart_ = true;
        }
    }
    // START also receives a hide event when the whole bar is hidden. It then still counts as
    // visible relative to the bar, and the test keeps the caption from coming back in that case.
    if (obj == lblStart && e->type() == QEvent::Hide && !lblStart->isVisibleTo(this) && roundUnderStart_) {
        roundUnderStart_ = false;
        lblRound->show();
    }
    if (obj == parentWidget() && (e->type() == QEvent::Show || e->type() == QEvent::ChildAdded)) {
        // A control the screen adds later does not cover the bar.
        QPointer<frmHeader> self(this);
        // Put off because Qt reports a new child before it is fully built, and the child could
        // still be placed above a bar raised at once.
        QTimer::singleShot(0, this, [self] {
            if (self && !self->isUnloaded()) self->raise();
        });
    }
    return Form::eventFilter(obj, e);
}

void frmHeader::Form_Load() {
    KeyPreview = true;
    try {
        setCursor(platform::ui::programCursor());
        Close_Arrows();
        Menus::Set_Header_Colors();
        Menus::Set_Form_Colors();
        Menus::Header_Name();
        Menus::Main_Form_Check();
        // Centring comes last since it measures the label with the text and font it has by then.
        Center_Header_Name();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Form_Load"), QStringLiteral("frmHeader"), e);
    }
}

void frmHeader::Close_Arrows() {
    for (auto* a : lblArrow) {
        a->setText(QStringLiteral("6"));
        a->update();
    }
}

// Works from the label's present text and font, so call it after changing either. Only the left
// edge moves: a name 4000 twips wide starts 2000 left of kNameCentre, and the height set by the
// caller stays.
void frmHeader::Center_Header_Name() {
    lblHeaderName->adjustSize();
    const int width = platform::ui::twips(lblHeaderName->width());
    lblHeaderName->move(platform::ui::px(kNameCentre - width / 2), lblHeaderName->y());
}

bool frmHeader::Form_KeyDown(QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        // As the Exit label: after the key's own event is over.
        QPointer<frmHeader> self(this);
        QTimer::singleShot(0, qApp, [self] {
            if (self && !self->isUnloaded()) self->lblMenu_Exit_Click();
        });
        return true;
    }
    return false;
}

// Opens the menu or, when it is already open, closes it. All arrows are turned down first, so the
// closing branch has nothing more to do for them.
void frmHeader::lblMenu_Click(Menus::Menu_Kind kind) {
    Close_Arrows();
    frmMenu& menu = Menus::Menu_Window(kind);
    if (menu.isVisible()) {
        menu.hide();
        return;
    }
    // Loaded_Menu can give null, so a menu that is not loaded is simply passed over.
    for (auto other : {Menus::Menu_Kind::Games, Menus::Menu_Kind::Setup, Menus::Menu_Kind::View, Menus::Menu_Kind::Help})
        if (other != kind)
            if (frmMenu* m = Menus::Loaded_Menu(other); m && m->isVisible()) m->hide();
    // The settings panel would share the screen with the menu, so it is closed, and START, which
    // appears together with the panel, goes too.
    if (GameScreen* screen = Menus::Current_Game_Screen(); screen && screen->fraSettings && screen->fraSettings->isVisible())
        screen->fraSettings->hide();
    lblStart->hide();
    menu.Open();
    // Index 2 is left out because it belongs to Settings, which is not one of the menu kinds.
    const int arrow = kind == Menus::Menu_Kind::Games ? 0 : kind == Menus::Menu_Kind::Setup ? 1
                    : kind == Menus::Menu_Kind::View  ? 3
                                                      : 4;
    lblArrow[std::size_t(arrow)]->setText(QStringLiteral("5"));
    lblArrow[std::size_t(arrow)]->update();
}

// On the start screen, or without a current form, this ends the program. Elsewhere it closes the
// current screen and, if that was a match of a running tournament, puts the tournament screen and
// a new bar in its place.
void frmHeader::lblMenu_Exit_Click() {
    // The entries in Windows() are hooks that may be empty, so each is tested before it is called.
    if (auto& hideCpu = Menus::Windows().Hide_CPU_Popup) hideCpu();
    Menus::Close_Music();
    G_Sounds.Sound_Playing = false;
    if (!G_Game.Current_Form || Menus::Is_Start_Screen(G_Game.Current_Form)) {
        Menus::Shutdown();
        return;
    }
    G_Popup.Message_Result = -1; // no answer yet: a screen that closes without asking is left
    QPointer<QWidget> current(G_Game.Current_Form);
    // Closing may ask the player and may also take this bar away. From here on the code uses only
    // global state and the newly loaded bar, no member of this object.
    current->close();
    // With the answer No the screen stays as it is, and outside a tournament there is no screen to
    // go back to.
    if (G_Popup.Message_Result == int(Popup_Answer::No) || !G_Game.Tournament_In_Progress) return;

    // A match of a running tournament was closed: back to the tournament screen.
    QWidget* tournament = Menus::Loaded_Window(QStringLiteral("frmTournament"));
    if (!tournament) return;
    G_Game.Current_Form = tournament;
    G_Game.Current_Game = QStringLiteral("  Tournament");
    QPointer<frmHeader> header(Menus::Reload_Header(tournament));
    platform::doEvents();
    // Letting events run can remove the new bar, so the pointer is tested before its label is
    // touched.
    if (!header) return;
    QFont f = Face(26, true);
    header->lblHeaderName->setFont(f);
    header->lblHeaderName->move(header->lblHeaderName->x(), platform::ui::px(150));
    auto* name = tournament->findChild<QLineEdit*>(QStringLiteral("txtTournName"));
    // The bar shows the tournament's own name, or an empty caption if the window has no such text
    // field.
    header->lblHeaderName->setText(name ? name->text() : QString());
    header->Center_Header_Name();
}

// Switches the settings panel of the current game screen on or off, and START with it. On a screen
// without a panel it does no more than close the menus and turn the arrows down.
void frmHeader::lblSettings_Click() {
    Close_Arrows();
    Menus::Hide_Menus();
    GameScreen* screen = Menus::Current_Game_Screen();
    if (!screen || !screen->fraSettings) return;
    if (screen->fraSettings->isVisible()) {
        screen->fraSettings->hide();
        lblStart->hide();
        lblKB->hide();
        lblArrow[2]->setText(QStringLiteral("6"));
        // Key preview belongs to the closed panel. While the panel is open it is off, so the bar
        // does not take keys ahead of the panel's fields.
        KeyPreview = true;
    } else {
        if (screen->Name() != QLatin1String("frmPractice") && screen->info().Player_Boxes > 0) {
            std::vector<store::Player_Box*> boxes;
            // Player boxes count from 1, while the list handed on starts at 0: box 1 becomes the
            // first entry.
            for (int i = 1; i <= screen->info().Player_Boxes; ++i) boxes.push_back(&screen->playerBox(i));
            int count = screen->info().Player_Boxes;
            QPointer<GameScreen> guard(screen);
            File_IO::Get_Player_Names(screen->Name(), boxes, count, true);
            // The screen may be gone when either of these calls returns, hence a test after each
            // before the panel is used.
            if (!guard) return;
            Validation::Restore_Player_Names(screen->Name(), boxes);
            if (!guard) return;
        }
        screen->fraSettings->show();
        lblStart->show();
        lblArrow[2]->setText(QStringLiteral("5"));
        KeyPreview = false;
    }
    lblArrow[2]->update();
    Menus::Set_Focus(screen->picDecoy);
}

// Clears menus, panel and START away, starts the clock and hands over to the screen's own
// lblStart_Click. On the tournament screen no clock is started and the keyboard label appears
// instead.
void frmHeader::lblStart_Click() {
    QPointer<frmHeader> self(this);
    try {
        if (frmMenu* m = Menus::Loaded_Menu(Menus::Menu_Kind::Games)) m->hide();
        if (frmMenu* m = Menus::Loaded_Menu(Menus::Menu_Kind::Setup)) m->hide();
        GameScreen* screen = Menus::Current_Game_Screen();
        if (screen && screen->fraSettings) screen->fraSettings->hide();
        if (frmMenu* m = Menus::Loaded_Menu(Menus::Menu_Kind::View)) m->hide();
        if (frmMenu* m = Menus::Loaded_Menu(Menus::Menu_Kind::Help)) m->hide();
        if (auto& hideCpu = Menus::Windows().Hide_CPU_Popup) hideCpu();
        lblStart->hide();
        const bool tournament = G_Game.Current_Form && G_Game.Current_Form->objectName() == QLatin1String("frmTournament");
        // Taken before the clock is started anew, so a refused START can put everything back.
        // isHidden asks for the label's own setting and does not depend on whether the bar is on
        // display.
        const Clock_State clockBefore{tmrGame->isActive(), clockStartMs_, lblGameTime->text(),
                                      !lblGameTime->isHidden()};
        if (!tournament) Start_Game_Clock();
        else lblKB->show();
        File_IO::Forget_Save_Files();
        if (screen) {
            QPointer<GameScreen> guard(screen);
            screen->lblStart_Click();
            // Starting the game can close the screen or replace this bar; after that neither may
            // be touched, not even to turn the arrow.
            if (!guard || !self) return;
            // A START the screen refused (it shows its settings panel again, for the names or
            // numbers to be mended) leaves the game clock as it was.
            if (!tournament && screen->fraSettings && !screen->fraSettings->isHidden())
                Restore_Clock(clockBefore);
        }
        Menus::Update_Settings_Arrow();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("lblStart_Click"), QStringLiteral("frmHeader"), e);
    }
}

void frmHeader::Start_Game_Clock() {
    clockStartMs_ = platform::monotonicMs();
    // Written at once, because the first tick comes only after a second.
    lblGameTime->setText(Game_Time_Caption(0));
    tmrGame->start();
    lblGameTime->show();
}

// Puts back the old start time rather than an elapsed time, so for a running clock the seconds
// spent on the refused START are counted as well.
void frmHeader::Restore_Clock(const Clock_State& state) {
    clockStartMs_ = state.startMs;
    lblGameTime->setText(state.caption);
    lblGameTime->setVisible(state.shown);
    if (state.running)
        tmrGame->start();
    else
        tmrGame->stop();
}

// Takes whole seconds and treats a negative value as 0. 65 gives "01:05" and 3725 gives "1:02:05";
// the hours appear only from 3600 on and are not padded.
QString frmHeader::Game_Time_Caption(qint64 elapsed) {
    if (elapsed < 0) elapsed = 0;
    const qint64 hours = elapsed / 3600, minutes = (elapsed % 3600) / 60, seconds = elapsed % 60;
    if (hours > 0)
        return QStringLiteral("Game Time: %1:%2:%3").arg(hours).arg(Two(minutes), Two(seconds));
    return QStringLiteral("Game Time: %1:%2").arg(Two(minutes), Two(seconds));
}

void frmHeader::tmrGame_Timer() {
    const qint64 elapsed = clockStartMs_ >= 0 ? (platform::monotonicMs() - clockStartMs_) / 1000 : 0;
    lblGameTime->setText(Game_Time_Caption(elapsed));
    // A clock with hours grows to the left, keeping its right edge.
    const int right = lblGameTime->x() + lblGameTime->width();
    const int needed =
        lblGameTime->fontMetrics().horizontalAdvance(lblGameTime->text()) + platform::ui::dp(4);
    // The label only ever grows here. At x 1000 and 200 wide, a text needing 220 moves it to x
    // 980, and the right edge stays at 1200.
    if (needed > lblGameTime->width()) lblGameTime->setGeometry(right - needed, lblGameTime->y(), needed, lblGameTime->height());
}

// Runs once a minute; with an interval of 5 the show starts on the fifth tick. Counting from 0,
// the first comparison is made with 1, so an interval of 0 starts no show.
void frmHeader::tmrImage_Timer() {
    try {
        ++Picture_Show_Minutes;
        if (Picture_Show_Minutes == G_Pictures.Display_Interval) {
            // Set back before the show is called, so the count begins anew even if the show fails
            // with an exception.
            Picture_Show_Minutes = 0;
            if (auto& show = Menus::Windows().Show_Picture_Show) show();
        }
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("tmrImage_Timer"), QStringLiteral("frmHeader"), e);
    }
}

// Clicking the game's name silences the music, but only where victory songs are switched on.
void frmHeader::lblHeaderName_Click() {
    if (G_Sounds.Play_Victory_Song) Menus::Close_Music();
}

// A loaded tournament window is preferred as the keyboard's owner, even when another form is the
// current one.
void frmHeader::lblKB_Click() {
    QWidget* tournament = Menus::Loaded_Window(QStringLiteral("frmTournament"));
    if (auto& keyboard = Menus::Windows().Show_Keyboard) keyboard(tournament ? tournament : G_Game.Current_Form);
}

#include "moc_frm_header.cpp"
