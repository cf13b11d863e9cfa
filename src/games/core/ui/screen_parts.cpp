/*
 * Builds the fixed parts of a game screen from row descriptions. Make_Label creates a label, or
 * takes over one the screen already holds, and passes it to Dress, which applies what the row sets
 * and leaves the rest alone. Tables, the Now Shooting texts and the dart rows go through that same
 * path, and ComputerGameScreen's own methods add the screen as parent and event watcher. Places
 * are twips counted from the parent.
 */
#include "games/core/ui/screen_parts.h"

#include "games/core/ui/computer_game_screen.h"
#include "games/core/ui/now_shooting.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "shell/ui/game_screen.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>

namespace screen_parts {

namespace {

void Place(QWidget* w, const Twips& at) {
    platform::ui::placeTwips(w, at.left, at.top, at.width, at.height);
}

Twips Moved(Twips at, QPoint by) {
    at.left += by.x();
    at.top += by.y();
    return at;
}

// Dresses `label` as the row says; `moved`: it came from another parent.
void Dress(QLabel* label, const Label_Spec& spec, QObject* watcher, bool moved) {
    if (!spec.name.isEmpty()) label->setObjectName(spec.name);
    const Look& look = spec.look;
    if (look.format) label->setTextFormat(*look.format);
    if (look.font) label->setFont(*look.font);
    if (look.alignment) label->setAlignment(*look.alignment);
    if (!look.style.isEmpty()) label->setStyleSheet(look.style);
    if (!spec.picture.isNull()) label->setPixmap(spec.picture);
    // One non-zero dimension is enough to place the label; a row that gives just left and top does
    // not move it.
    if (spec.place.width != 0 || spec.place.height != 0) Place(label, spec.place);
    if (spec.filtered && watcher != nullptr) label->installEventFilter(watcher);
    // A label made here gets no show(): it appears when its parent is next shown, unless it was
    // hidden explicitly.
    if (!spec.shown)
        label->hide();
    else if (moved)
        label->show(); // a widget given another parent is hidden until shown again
}

} // namespace

QLabel* Make_Label(QWidget* parent, const Label_Spec& spec, QObject* watcher) {
    // `made` points at the screen's field, not at the label: a field still null has the label made
    // below and stored in it.
    QLabel* label = spec.made != nullptr ? *spec.made : nullptr;
    bool moved = false;
    if (label == nullptr) {
        label = new QLabel(spec.text, parent);
    } else {
        // Compared before setParent, since afterwards the two parents are equal and Dress would
        // not show the label again.
        moved = label->parentWidget() != parent;
        if (moved) label->setParent(parent);
        // isNull, not isEmpty: a row without a text keeps the label's present one, while an empty
        // but non-null string clears it.
        if (!spec.text.isNull()) label->setText(spec.text);
    }
    Dress(label, spec, watcher, moved);
    if (spec.made != nullptr) *spec.made = label;
    return label;
}

platform::ui::ClickLabel* Make_Click_Label(QWidget* parent, const Label_Spec& spec) {
    auto* label = new platform::ui::ClickLabel(spec.text, parent);
    Dress(label, spec, nullptr, false);
    return label;
}

void Make_Labels(QWidget* parent, std::initializer_list<Label_Spec> table, QObject* watcher) {
    for (const Label_Spec& spec : table)
        Make_Label(parent, spec, watcher);
}

QFrame* Make_Frame(QWidget* parent, const QString& name, const QString& sheet, const Twips& place) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setStyleSheet(sheet);
    if (place.width != 0 || place.height != 0) Place(frame, place);
    return frame;
}

QListWidget* Make_List(QWidget* parent, const QString& name, const QFont& font, const QString& sheet,
                       const Twips& place) {
    auto* list = new QListWidget(parent);
    if (!name.isEmpty()) list->setObjectName(name);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFont(font);
    list->setStyleSheet(sheet);
    Place(list, place);
    return list;
}

QWidget* Build_Now_Shooting(GameScreen& screen, const Now_Shooting_Spec& spec) {
    QWidget* panel = now_shooting::Dress_Panel(screen, spec.background, spec.border, spec.panel.left,
                                               spec.panel.top, spec.panel.width, spec.panel.height);
    Make_Label(panel, spec.heading);
    // The row's values are look, text, place and `made`, in that order; the null text keeps what
    // an existing name label shows.
    Make_Label(panel, {spec.name_look, {}, spec.name, &screen.lblPlayerNow});
    Place(screen.picAvatar, spec.avatar);
    now_shooting::Place_Thrower_Darts(screen, spec.darts.x(), spec.darts.y());
    return panel;
}

void Dart_Rows(GameScreen& screen, QWidget* parent, const Label_Spec& marker,
               const std::array<QString, 3>& texts, const Label_Spec& value, QPoint step,
               std::array<QLabel*, 4>* markers) {
    for (int k = 1; k <= 3; ++k) {
        // With a step of (0, 600) the rows stand 0, 600 and 1200 twips below the places given.
        const QPoint by = step * (k - 1);
        // Copied, so that each dart's shift starts from the caller's place. `marker` has to leave
        // `made` unset, or the second and third darts would dress the first one's label again.
        Label_Spec mark = marker;
        mark.text = texts[std::size_t(k - 1)];
        mark.place = Moved(mark.place, by);
        QLabel* made = Make_Label(parent, mark);
        if (markers != nullptr) (*markers)[std::size_t(k)] = made;
        Label_Spec shown = value;
        // Takes the place of any `made` in `value`, so each dart reaches its own label of the
        // screen.
        shown.made = &screen.lblDartValue[std::size_t(k)];
        shown.place = Moved(shown.place, by);
        Make_Label(parent, shown);
    }
}

std::array<QString, 3> Numbered(const QString& pattern) {
    return {pattern.arg(1), pattern.arg(2), pattern.arg(3)};
}

QString Dart_Number_Style() {
    return platform::ui::sheet(QStringLiteral("color: #101010; background: #ffe680; border-radius: 14px;"));
}

} // namespace screen_parts

QLabel* ComputerGameScreen::Make_Label(const screen_parts::Label_Spec& spec, QWidget* parent) {
    return screen_parts::Make_Label(parent != nullptr ? parent : this, spec, this);
}

void ComputerGameScreen::Make_Labels(std::initializer_list<screen_parts::Label_Spec> table, QWidget* parent) {
    screen_parts::Make_Labels(parent != nullptr ? parent : this, table, this);
}
