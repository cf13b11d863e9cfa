/*
 * Builds the controls of a game's settings panel and carries option values to and from them.
 * Option_Control makes a declared option's widget under an object name; the functions that read or
 * show values keep no pointers but find the widget again by that name through Element, so the
 * control has to be on the panel first. Holder groups options in titled frames, which is why
 * Element searches below the panel's direct children too. Panel_Text and Show_Panel_Text deal with
 * text boxes and initials themselves and leave other options to Panel_Value and Show_Panel_Value.
 */
#include "games/core/ui/settings_panel.h"

#include "board/ui/screen_text.h"
#include "platform/ui/controls.h"
#include "shell/ui/game_screen.h"

#include "store/game_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace settings_panel {

QLabel* Number_Label(QWidget* panel, int i, const QFont& font, Qt::Alignment alignment, int left, int top,
                     int width) {
    auto* num = new QLabel(QString::number(i), panel);
    num->setObjectName(QStringLiteral("lblNum(%1)").arg(i));
    num->setFont(font);
    num->setAlignment(alignment);
    platform::ui::placeTwips(num, left, top, width, 600);
    return num;
}

// Does nothing when no direct child bears the base's name, as after Retitle_Heading has renamed
// the heading.
void Hide_Heading(GameScreen& screen) {
    if (auto* l = screen.fraSettings->findChild<QLabel*>(QStringLiteral("lblPanelTitle"),
                                                         Qt::FindDirectChildrenOnly))
        l->hide();
}

// The heading must still bear the base's name: it is renamed here, so a second search would not
// find it.
QLabel* Retitle_Heading(GameScreen& screen) {
    auto* l =
        screen.fraSettings->findChild<QLabel*>(QStringLiteral("lblPanelTitle"), Qt::FindDirectChildrenOnly);
    l->setText(QStringLiteral("Players Name"));
    l->setObjectName(QStringLiteral("lblPlayersName"));
    return l;
}

QLabel* Heading(QWidget* panel, const QString& text, const QString& name, const QFont& font, int left,
                int top, int width, int height, Qt::Alignment alignment) {
    auto* l = new QLabel(text, panel);
    l->setObjectName(name);
    l->setFont(font);
    if (alignment) l->setAlignment(alignment);
    platform::ui::placeTwips(l, left, top, width, height);
    return l;
}

std::array<QLabel*, 2> Column_Headings(GameScreen& screen, const QString& name, int left, int column_step,
                                       int width) {
    Hide_Heading(screen);
    std::array<QLabel*, 2> headings{};
    for (int c = 0; c < 2; ++c)
        headings[std::size_t(c)] = Heading(
            screen.fraSettings, c == 0 ? QStringLiteral("Players 1 - 6") : QStringLiteral("Players 7 - 12"),
            QStringLiteral("%1(%2)").arg(name).arg(c), screen_text::Sans(24, true), left + c * column_step,
            250, width, 600);
    return headings;
}

std::array<QLabel*, 13> Player_Boxes(GameScreen& screen, const Player_Grid& grid) {
    std::array<QLabel*, 13> numbers{};
    // Stops at 12, the last index `numbers` has; entries beyond grid.count stay null. The boxes
    // are the screen's own and are just placed, but the number labels are made anew, so a second
    // call would add a second set.
    for (int i = 1; i <= grid.count && i <= 12; ++i) {
        // With 6 rows, box 8 gives column 7 / 6 = 1 and row 7 % 6 = 1: the second box of the
        // second column. `rows` must not be 0.
        const int column = (i - 1) / grid.rows, row = (i - 1) % grid.rows;
        const int top = grid.top + row * grid.row_step;
        numbers[std::size_t(i)] =
            Number_Label(screen.fraSettings, i, grid.number_font, grid.number_alignment,
                         grid.number_left + column * grid.column_step, top, grid.number_width);
        QComboBox* box = screen.cboPlayer[std::size_t(i)];
        platform::ui::placeTwips(box, grid.box_left + column * grid.column_step, top + grid.box_drop,
                                 grid.box_width, grid.box_height);
        if (grid.box_font) box->setFont(*grid.box_font);
    }
    return numbers;
}

void Place_Keyboard(GameScreen& screen, const QString& name, int left, int top, int width, int height) {
    platform::ui::ClickLabel* kb = screen.lblKB;
    kb->setParent(screen.fraSettings);
    if (!name.isEmpty()) kb->setObjectName(name);
    kb->setStyleSheet(QString()); // the theme gives it the panel's text colour
    platform::ui::placeTwips(kb, left, top, width, height);
    screen_text::Fit_Glyph(*kb);
    // Needed because setParent hides a widget, even one that was visible before.
    kb->show();
}

namespace {

// A size of 0 or less becomes 20 in the Sans case; with `in_points` the size is passed on as it
// stands.
QFont Panel_Font(const store::Option_Place& at) {
    if (at.in_points) return screen_text::Sans_Points(at.points, at.bold);
    return screen_text::Sans(at.points > 0 ? at.points : 20, at.bold);
}

// Must form the same names as Option_Control: an element name of its own where the option lists
// them, else the game name, with the index added when it is not negative, so index 2 of "optX" is
// "optX(2)". Null when the panel has no W of that name.
template <class W> W* Element(const GameScreen& screen, const store::Game_Option& option, int index = -1) {
    const QString name = !option.element_names.isEmpty() ? option.Element_Name(index)
                         : index < 0                     ? option.Game_Name()
                                     : QStringLiteral("%1(%2)").arg(option.Game_Name()).arg(index);
    return screen.fraSettings->findChild<W*>(name);
}

// The option's titled frame on the panel, made as the first option in it asks for it; the panel
// itself for an option in none.
QWidget* Holder(GameScreen& screen, const store::Option_Frame& frame) {
    if (!frame.name) return screen.fraSettings;
    const QString name = QString::fromLatin1(frame.name);
    // Options that name the same frame share one box; its title, font and place are those of the
    // option that asked first.
    if (auto* f = screen.fraSettings->findChild<QGroupBox*>(name, Qt::FindDirectChildrenOnly)) return f;
    auto* f = new QGroupBox(QString::fromUtf8(frame.title), screen.fraSettings);
    f->setObjectName(name);
    if (frame.place.points > 0) f->setFont(Panel_Font(frame.place));
    platform::ui::placeTwips(f, frame.place.left, frame.place.top, frame.place.width, frame.place.height);
    return f;
}

// An element's font and style sheet on the game's panel, and its place.
void Dress(QWidget* w, const store::Game_Option& option, int left, int top, int width) {
    const store::Option_Place& at = option.game_place;
    if (!at.sheet_font) w->setFont(Panel_Font(at));
    if (option.game_style) w->setStyleSheet(platform::ui::sheet(QString::fromLatin1(option.game_style)));
    // A height of 0 or less counts as not given and becomes 600 twips.
    platform::ui::placeTwips(w, left, top, width, at.height > 0 ? at.height : 600);
}
void Dress(QWidget* w, const store::Game_Option& option, int left, int top) {
    Dress(w, option, left, top, option.game_place.width);
}

} // namespace

QWidget* Option_Control(GameScreen& screen, const store::Game_Option& option, std::function<void()> changed) {
    using Control = store::Game_Option::Control;
    using platform::ui::placeTwips;
    const store::Option_Place& at = option.game_place;
    // The option's places count from this holder, so inside a titled frame they are relative to
    // the frame, not to the panel.
    QWidget* panel = Holder(screen, option.game_frame);
    // The label needs both a name and a width above 0; an option lacking either gets its control
    // alone.
    if (option.label_name && option.game_label_place.width > 0) {
        const store::Option_Place& p = option.game_label_place;
        auto* l = new QLabel(QString::fromUtf8(option.label_text), panel);
        l->setObjectName(QString::fromLatin1(option.label_name));
        l->setFont(screen_text::Sans(p.points > 0 ? p.points : 20, true));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        placeTwips(l, p.left, p.top, p.width, 600);
    }
    switch (option.control) {
    case Control::Check: {
        auto* c = new QCheckBox(option.captions.value(0), panel);
        c->setObjectName(option.Game_Name());
        Dress(c, option, at.left, at.top);
        screen.Focus_Back_On_Release(c);
        // The lambda keeps its own copy of `changed`, and the control as context ends the
        // connection when it is deleted. An empty function would throw std::bad_function_call
        // here, so a caller with nothing to do passes a no-op.
        QObject::connect(c, &QCheckBox::stateChanged, c, [changed] { changed(); });
        return c;
    }
    case Control::Options: {
        // Radio buttons under one parent exclude each other, so two option arrays need different
        // holders to be ticked independently. Stays null when the option has no captions.
        QWidget* first = nullptr;
        for (int k = 0; k < option.captions.size(); ++k) {
            const bool last = k == option.captions.size() - 1;
            // With first_index 1 and three captions the elements are numbered 1, 2 and 3, while
            // their places count from k = 0: a step_left of 500 puts them 0, 500 and 1000 twips
            // from `left`.
            const int index = option.first_index + k;
            auto* o = new QRadioButton(last && at.last_bare ? QString() : option.captions[k], panel);
            o->setObjectName(option.element_names.isEmpty()
                                 ? QStringLiteral("%1(%2)").arg(option.Game_Name()).arg(index)
                                 : option.Element_Name(index));
            Dress(o, option, at.left + k * at.step_left, at.top + k * at.step_top,
                  last && at.last_width > 0 ? at.last_width : at.width);
            screen.Focus_Back_On_Release(o);
            // toggled fires for the button that loses its tick as well as for the one that gains
            // it, so moving the tick runs `changed` twice.
            QObject::connect(o, &QRadioButton::toggled, o, [changed] { changed(); });
            if (!first) {
                first = o;
                // Already connected, so this runs `changed` while the later elements do not exist
                // yet; `changed` must not count on finding them.
                o->setChecked(true);
            }
        }
        return first;
    }
    default: {
        auto* c = new QComboBox(panel);
        c->setObjectName(option.Game_Name());
        c->setEditable(false);
        // Filled before the signals are connected, so the jump of the current index to the first
        // entry does not run `changed`.
        c->addItems(option.captions);
        Dress(c, option, at.left, at.top);
        // activated comes from the user's choice alone, so a value set by code leaves the focus
        // where it is; currentIndexChanged below comes for both.
        QObject::connect(c, &QComboBox::activated, c, [&screen] { GameScreen::Set_Focus(screen.picDecoy); });
        QObject::connect(c, &QComboBox::currentIndexChanged, c, [changed] { changed(); });
        return c;
    }
    }
}

void Option_Controls(GameScreen& screen, const std::vector<store::Game_Option>& options,
                     const std::function<void()>& changed) {
    for (const store::Game_Option& o : options)
        Option_Control(screen, o, changed);
}

// The option has to be an array with at least one caption, and `elements` must reach its highest
// index: first_index 1 with three captions fills 1 to 3 and needs a span of 4. Slots outside that
// range are not written.
QGroupBox* Option_Array(GameScreen& screen, const std::vector<store::Game_Option>& options, const char* name,
                        std::span<QRadioButton*> elements, std::function<void()> changed) {
    const store::Game_Option& option = store::Option_Named(options, name);
    QWidget* first = Option_Control(screen, option, std::move(changed));
    for (int k = 0; k < option.captions.size(); ++k)
        elements[std::size_t(option.first_index + k)] =
            Element<QRadioButton>(screen, option, option.first_index + k);
    // The parent is what Holder gave, so this is null when that is not a group box.
    return qobject_cast<QGroupBox*>(first->parentWidget());
}

QWidget* Option_Widget(const GameScreen& screen, const store::Game_Option& option, int index) {
    return Element<QWidget>(screen, option, index);
}

namespace {

// A number's text box (a number without a list).
bool Text_Box(const store::Game_Option& option) {
    return option.control == store::Game_Option::Control::Number && option.captions.isEmpty();
}

} // namespace

QString Panel_Text(const GameScreen& screen, const store::Game_Option& option) {
    // The text box must have been put on the panel under the option's name, since Option_Control
    // makes no QLineEdit.
    if (Text_Box(option)) return Element<QLineEdit>(screen, option)->text();
    if (!option.initial) return QString::number(Panel_Value(screen, option));
    for (int k = 0; k < option.captions.size(); ++k)
        if (Element<QRadioButton>(screen, option, option.first_index + k)->isChecked())
            return option.Text_At(option.first_index + k);
    // Reached when no element is ticked.
    return option.default_text;
}

void Show_Panel_Text(GameScreen& screen, const store::Game_Option& option, const QString& text) {
    if (Text_Box(option)) return Element<QLineEdit>(screen, option)->setText(text);
    // A text that is no number turns into 0 and is shown as that value.
    if (!option.initial) return Show_Panel_Value(screen, option, text.toInt());
    if (auto* o = Element<QRadioButton>(screen, option, option.Index_Of_Text(text))) o->setChecked(true);
}

int Panel_Value(const GameScreen& screen, const store::Game_Option& option) {
    using Control = store::Game_Option::Control;
    switch (option.control) {
    case Control::Check:
        return Element<QCheckBox>(screen, option)->checkState() == Qt::Checked ? 1 : 0;
    case Control::Options:
        for (int k = 0; k < option.captions.size(); ++k)
            if (Element<QRadioButton>(screen, option, option.first_index + k)->isChecked())
                return option.Value_At(option.first_index + k);
        return option.default_value;
    default:
        // An entry that is no number, or an empty list, reads as 0.
        return Element<QComboBox>(screen, option)->currentText().toInt();
    }
}

// Setting a control here sends the same change signals as a click, so `changed` runs whenever the
// value shown differs from the new one.
void Show_Panel_Value(GameScreen& screen, const store::Game_Option& option, int value) {
    using Control = store::Game_Option::Control;
    switch (option.control) {
    case Control::Check:
        Element<QCheckBox>(screen, option)->setCheckState(value ? Qt::Checked : Qt::Unchecked);
        break;
    case Control::Options:
        // Ticking one element unticks its neighbours; when no element is found for the value, the
        // present tick stays.
        if (auto* o = Element<QRadioButton>(screen, option, option.Index_Of(value))) o->setChecked(true);
        break;
    default: {
        QComboBox* c = Element<QComboBox>(screen, option);
        // findText gives -1 for a missing entry, which max turns into the first: in a list of 3,
        // 5, 7 the value 5 selects index 1, and 4 selects index 0.
        c->setCurrentIndex(std::max(0, c->findText(QString::number(value))));
        break;
    }
    }
}

} // namespace settings_panel
