/*
 * Builds and runs a small panel in which one score is typed over. The constructor makes the frame
 * and caption, then Take_Box must receive the game's box before Open_At or Refuse, which both use
 * it. Opening and closing also switch the screen's KeyPreview, so that keys go either to the box
 * or to the screen. Build_Score_Edit performs the building steps in their order for a computer
 * game screen.
 */
#include "games/core/ui/score_edit_panel.h"

#include "games/core/ui/computer_game_screen.h"
#include "shell/ui/game_screen.h"
#include "board/ui/screen_text.h"
#include "games/core/game_end_plan.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "shell/ui/popups.h"
#include "store/state_colours.h"

#include <QLabel>
#include <QPointer>

using platform::ui::placeTwips;

namespace {
constexpr int kPanelWidth = 3000, kPanelHeight = 2700;
} // namespace

Number_Score_Box::Number_Score_Box(QWidget* parent) : Score_Entry_Box(parent) {
    // setText fires textChanged again from inside this handler; the comparison ends that recursion
    // once numericEntry leaves the text as it is.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString kept = QString::fromStdString(game_rules::numericEntry(text.toStdString()));
        if (kept == text) return;
        setText(kept);
        setCursorPosition(int(kept.size()));
    });
}

Score_Edit_Panel::Score_Edit_Panel(GameScreen& screen, const Layout& layout)
    : QFrame(&screen), screen_(screen), layout_(layout) {
    setObjectName(QStringLiteral("picNewScore"));
    setStyleSheet(platform::ui::sheet(QStringLiteral(
        "#picNewScore { background: #f5f5f5; border: 2px solid #202020; border-radius: 8px; }")));
    placeTwips(this, layout.left, layout.top, kPanelWidth, kPanelHeight);
    caption = new QLabel(QStringLiteral("Edit Score"), this);
    caption->setObjectName(QStringLiteral("lblScoreChange"));
    caption->setFont(screen_text::Sans(24, true));
    caption->setAlignment(Qt::AlignCenter);
    if (!layout.captionStyle.isEmpty()) caption->setStyleSheet(layout.captionStyle);
    placeTwips(caption, 0, 120, kPanelWidth, 540);
}

void Score_Edit_Panel::Take_Box(Score_Entry_Box* box, std::function<void()> enter,
                                std::function<void()> escape) {
    box_ = box;
    box->setFont(screen_text::Sans(34, true));
    box->setAlignment(Qt::AlignCenter);
    placeTwips(box, layout_.boxLeft, 750, layout_.boxWidth, 750);
    // Any key but Esc counts as Enter, so the box must report no other keys here. The lambda takes
    // its own copy of enter, which is why enter can be moved into the OK button afterwards.
    box->onKeyDown = [enter, escape](int key) {
        if (key == Qt::Key_Escape)
            escape();
        else
            enter();
    };
    GameScreen* screen = &screen_;
    box->onFocus = [screen] { screen->KeyPreview = false; };
    ok = new Turn_Button(QStringLiteral("OK"), this);
    ok->onClick = std::move(enter);
    // Made before the keyboard symbol, as Qt stacks later siblings above earlier ones and the cap
    // must lie behind it.
    keyboardCap = new QFrame(this);
    keyboardCap->setObjectName(QStringLiteral("keyboardCap"));
    // Starts without a size, because its width is known only after its font and text have been
    // measured below.
    keyboard = screen_.Add_Score_Keyboard(this, 0, 0, 0, 0);
    keyboard->setAlignment(Qt::AlignCenter);
    // Until the theme paints it, the symbol has the theme's text colour already.
    QPalette text = keyboard->palette();
    text.setColor(QPalette::WindowText, platform::ui::fromBgr(G_Colours.Color_Text));
    keyboard->setPalette(text);
    // OK and the keyboard on its cap (the symbol with a little room on each side), centred as one row.
    constexpr int kOkWidth = 1500, kGap = 150;
    const int capWidth = screen_text::Text_Twips(keyboard->font(), keyboard->text(), 14);
    // With a capWidth of 600 the left edge is (3000 - 1500 - 150 - 600) / 2 = 375: OK covers 375
    // to 1875 and the cap 2025 to 2625, leaving 375 on the right as well.
    const int left = (kPanelWidth - kOkWidth - kGap - capWidth) / 2;
    ok->Move(left, 1700, kOkWidth, 720);
    placeTwips(keyboardCap, left + kOkWidth + kGap, 1730, capWidth, 660);
    placeTwips(keyboard, left + kOkWidth + kGap, 1730, capWidth, 660);
    Paint_Keyboard_Cap();
    hide();
}

void Score_Edit_Panel::Paint_Keyboard_Cap() {
    keyboardCap->setStyleSheet(
        platform::ui::sheet(QStringLiteral("#keyboardCap { background: %1; border-radius: 6px; }")
                                .arg(platform::ui::fromBgr(G_Colours.Color_Background).name())));
}

bool Score_Edit_Panel::Opens_On(int button, bool editable, bool running) const {
    return button == 2 && editable && running && !screen_.fraSettings->isVisible();
}

void Score_Edit_Panel::Open_At(int left, int top, int value) {
    placeTwips(this, left, top, kPanelWidth, kPanelHeight);
    // The theme may have changed since the panel was last open.
    Paint_Keyboard_Cap();
    // Shown before the focus is set, since a hidden widget cannot hold the keyboard focus; raise()
    // lifts the panel above its siblings.
    show();
    raise();
    box_->setText(QString::number(value));
    screen_.KeyPreview = false;
    box_->setFocus(Qt::OtherFocusReason);
    // Selecting the whole value lets the first typed digit replace it.
    box_->selectAll();
}

// Leaves KeyPreview and the focus alone, unlike Close_And_Give_Keys_Back. The visibility is read
// before hide(), which would make the answer false every time.
bool Score_Edit_Panel::Close() {
    const bool wasOpen = isVisible();
    hide();
    return wasOpen;
}

void Score_Edit_Panel::Close_And_Give_Keys_Back() {
    hide();
    screen_.KeyPreview = true;
    GameScreen::Set_Focus(screen_.picDecoy);
}

bool Score_Edit_Panel::Refuse(const QString& message, const QString& title) {
    // The panel may be destroyed while the popup is up. The QPointer then turns null, and testing
    // it first keeps isVisible() and box_ from being used on a dead object.
    QPointer<Score_Edit_Panel> self(this);
    Menus::Message_Popup(message, title, Message_Kind::OK, QStringLiteral("Yellow"), 16);
    if (!self || !isVisible()) return false;
    box_->setFocus(Qt::OtherFocusReason);
    return true;
}

void ComputerGameScreen::Build_Score_Edit(const Score_Edit_Panel::Layout& layout,
                                          const std::function<Score_Entry_Box*(QWidget*)>& make_box,
                                          std::function<void()> enter, std::function<void()> escape) {
    picNewScore = new Score_Edit_Panel(*this, layout);
    txtNewScore = make_box(picNewScore);
    // An empty escape gets a default that closes the panel without taking the value. It holds the
    // panel's pointer itself, not the screen's member.
    if (!escape) escape = [panel = picNewScore] { panel->Close_And_Give_Keys_Back(); };
    picNewScore->Take_Box(txtNewScore, std::move(enter), std::move(escape));
}
