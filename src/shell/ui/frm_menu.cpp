#include "shell/ui/frm_menu.h"

#include "platform/ui/app_look.h"
#include "platform/ui/desktop_windows.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_menu_games.h"
#include "shell/ui/frm_menu_help.h"
#include "shell/ui/frm_menu_setup.h"
#include "shell/ui/frm_menu_view.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/themes.h"
#include "store/state_colours.h"
#include "store/state_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>

using platform::ui::ClickLabel;
using platform::ui::placeTwips;

namespace {
// The white border drawn over the window's edge; it lets the pointer through to the items.
class Border_Shape : public QWidget {
public:
    explicit Border_Shape(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const double line = platform::ui::dpF(2);
        p.setPen(QPen(Qt::white, line));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2));
    }
};

// Sees every key press of the application while its menu is open. It is put on the application
// when the menu opens, so it sees a key before the key preview of every screen loaded until then;
// a window loaded later (a popup over the menu) sees its keys first.
class Esc_Closes_Menu : public QObject {
public:
    explicit Esc_Closes_Menu(frmMenu* menu) : QObject(menu), menu_(menu) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape) return false;
        if (!menu_->isVisible() || QApplication::activeModalWidget()) return false;
        if (frmHeader* h = Menus::Header()) h->Close_Arrows();
        menu_->hide();
        return true;
    }

private:
    frmMenu* menu_;
};

std::array<QPointer<frmMenu>, 4>& menus() {
    static std::array<QPointer<frmMenu>, 4> m;
    return m;
}

bool Same(const QColor& a, int bgr) { return a.rgb() == Menus::Theme_Color(bgr).rgb(); }
} // namespace

frmMenu::frmMenu(const QString& formName, const QString& itemName, Menus::Menu_Kind kind, int widthTwips,
                 int heightTwips, int leftEdgeTwips, const QList<Item>& items)
    : Form(nullptr, platform::ui::Placed_Window), kind_(kind), leftEdge_(leftEdgeTwips) {
    // Only clicked, never typed into: the keys stay with the main screen while a menu is open. It
    // stands under the header of whichever screen is the main screen when it opens, kept above
    // that screen (see platform/ui/desktop_windows.h), and lives as long as the program.
    setObjectName(formName);
    setWindowTitle(QStringLiteral("Vantorel"));
    Move(leftEdgeTwips, 720, widthTwips, heightTwips);
    setCursor(platform::ui::programCursor());
    QFont face(platform::ui::sansFamily());
    face.setPixelSize(platform::ui::dp(24)); // 18 pt
    for (int i = 0; i < items.size(); ++i) {
        auto* label = new ClickLabel(items[i].caption, this);
        label->setObjectName(QStringLiteral("%1(%2)").arg(itemName).arg(i));
        label->setFont(face);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAutoFillBackground(true);
        label->setMouseTracking(true);
        placeTwips(label, 0, items[i].top, widthTwips, 390);
        // The choice runs once the item's own mouse event is over: it may open a modal screen or
        // switch the main screen, and the item must not be moved or deleted while handling it.
        connect(label, &ClickLabel::clicked, this, [this, i] {
            QPointer<frmMenu> self(this);
            QTimer::singleShot(0, qApp, [self, i] {
                if (self && !self->isUnloaded()) self->Item_Click(i);
            });
        });
        connect(label, &ClickLabel::mouseMoved, this, [this, i] { Item_MouseMove(i); });
        items_.push_back(label);
    }
    shpBoarder_ = new Border_Shape(this);
    shpBoarder_->setGeometry(rect());
    shpBoarder_->raise();
    escFilter_ = new Esc_Closes_Menu(this);
    Menus::Set_Back_Color(this, Menus::Theme_Color(G_Colours.Color_Background));
}

QString frmMenu::Item_Caption(int index) const { return item(index)->text().trimmed(); }

void frmMenu::Paint_Rest(int index) {
    Menus::Set_Back_Color(item(index), Menus::Theme_Color(G_Colours.Color_Background));
    Menus::Set_Text_Color(item(index), Menus::Theme_Color(G_Colours.Color_Text));
}

void frmMenu::Paint_Disabled(int index) {
    Menus::Set_Back_Color(item(index), Menus::Theme_Color(G_Colours.Color_Background));
    Menus::Set_Text_Color(item(index), Menus::Theme_Color(G_Colours.Color_Disabled));
}

void frmMenu::Highlight(int index) {
    Menus::Set_Back_Color(item(index), Menus::Theme_Color(G_Colours.Color_Text));
    Menus::Set_Text_Color(item(index), Menus::Theme_Color(G_Colours.Color_Background));
}

bool frmMenu::Is_Highlighted(int index) const { return Same(Menus::Text_Color(item(index)), G_Colours.Color_Background); }
bool frmMenu::Is_Disabled(int index) const { return Same(Menus::Text_Color(item(index)), G_Colours.Color_Disabled); }
bool frmMenu::Has_Highlight_Back(int index) const { return Same(Menus::Back_Color(item(index)), G_Colours.Color_Text); }

void frmMenu::Open() {
    Menus::Set_Back_Color(this, Menus::Theme_Color(G_Colours.Color_Background));
    Paint_Menu();
    Move(int(G_Window.Main_Left) + leftEdge_, int(G_Window.Main_Top) + 720);
    show();
    raise();
}

void frmMenu::Form_Click() {
    for (int i = 0; i < Item_Count(); ++i)
        if (Has_Highlight_Back(i)) {
            Item_Click(i);
            return;
        }
}

void frmMenu::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint())) return;
    // A release over an item reaches the window too; the item has already run its own click.
    QWidget* under = childAt(e->position().toPoint());
    if (std::find(items_.begin(), items_.end(), under) != items_.end()) return;
    QPointer<frmMenu> self(this);
    QTimer::singleShot(0, qApp, [self] {
        if (self && !self->isUnloaded()) self->Form_Click();
    });
}

void frmMenu::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    // Put first in the application's line of filters, ahead of the screens loaded since it was made.
    qApp->removeEventFilter(escFilter_);
    qApp->installEventFilter(escFilter_);
}

void frmMenu::hideEvent(QHideEvent* e) {
    qApp->removeEventFilter(escFilter_);
    Form::hideEvent(e);
}

void frmMenu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Menus::Back_Color(this));
}

namespace Menus {

frmMenu& Menu_Window(Menu_Kind kind) {
    QPointer<frmMenu>& m = menus().at(std::size_t(kind));
    if (!m || m->isUnloaded()) {
        frmMenu* w = nullptr;
        switch (kind) {
        case Menu_Kind::Games: w = new frmMenuGames(); break;
        case Menu_Kind::Setup: w = new frmMenuSetup(); break;
        case Menu_Kind::View: w = new frmMenuView(); break;
        case Menu_Kind::Help: w = new frmMenuHelp(); break;
        }
        m = w;
    }
    return *m;
}

frmMenu* Loaded_Menu(Menu_Kind kind) {
    frmMenu* m = menus().at(std::size_t(kind));
    return m && !m->isUnloaded() ? m : nullptr;
}

void Hide_Menus() {
    for (auto& m : menus())
        if (m && m->isVisible()) m->hide();
}

} // namespace Menus

#include "moc_frm_menu.cpp"
