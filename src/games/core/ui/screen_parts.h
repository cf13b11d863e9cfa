#pragma once
// The fixed parts of a game screen built from tables: each label (a heading, a caption, a value the
// game writes into later) is one row naming all it is given, and one call makes a table of them in
// its order, which is also their drawing order among the parent's children. Beside them the panels
// several screens build alike: the Now Shooting panel and the rows of the turn's darts.
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <array>
#include <initializer_list>
#include <optional>

class GameScreen;
class QFrame;
class QLabel;
class QListWidget;
class QObject;
class QWidget;
namespace platform::ui {
class ClickLabel;
}

namespace screen_parts {

// A place on the screen or in a panel, in twips.
struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

// How a label looks: its font, alignment, style sheet (as set) and text format; what a look leaves
// out the label keeps. Rows of one kind share one look.
struct Look {
    std::optional<QFont> font{};
    std::optional<Qt::Alignment> alignment{};
    QString style{};
    std::optional<Qt::TextFormat> format{};
};

// One label of a table: its look, text and place, where the screen keeps it and its object name.
struct Label_Spec {
    Look look{};
    QString text{};
    Twips place{}; // none (no size): left where it is
    // Where the screen keeps the label. A label it already holds (one the base made) is dressed
    // instead of made: it moves to the row's parent, shown there unless `shown` is false.
    QLabel** made = nullptr;
    QString name{}; // object name; empty: none
    bool shown = true;
    bool filtered = false; // the table's watcher (the screen) filters its events
    QPixmap picture{};     // a picture shown in place of a text; none: the label's own
};

// Makes the row's label on `parent` (or dresses the one it names); `watcher` filters its events when
// the row says so.
QLabel* Make_Label(QWidget* parent, const Label_Spec& spec, QObject* watcher = nullptr);
// The same for a label that reports clicks; the row's `made` and `filtered` are not used.
platform::ui::ClickLabel* Make_Click_Label(QWidget* parent, const Label_Spec& spec);
// Makes each row's label on `parent`, in the table's order.
void Make_Labels(QWidget* parent, std::initializer_list<Label_Spec> table, QObject* watcher = nullptr);

// A frame of its own look (`sheet`, as set), placed unless `place` has no size.
QFrame* Make_Frame(QWidget* parent, const QString& name, const QString& sheet, const Twips& place);

// A list of lines (a turn history) that leaves the keys with the board: in `font` and `sheet` (as
// set), placed, under the object name `name` where one is given.
QListWidget* Make_List(QWidget* parent, const QString& name, const QFont& font, const QString& sheet,
                       const Twips& place);

// The Now Shooting panel (lblPlayerNow's parent) dressed as a rounded frame of `background` and
// `border` (style sheet colours) at `panel`, with its heading row, the thrower's name at `name`
// in `name_look`, his avatar at `avatar` and his dart pictures as one dart from `darts`. Answers
// the panel.
struct Now_Shooting_Spec {
    QString background;
    QString border;
    Twips panel;
    Label_Spec heading;
    Twips name;
    Look name_look{};
    Twips avatar;
    QPoint darts;
};
QWidget* Build_Now_Shooting(GameScreen& screen, const Now_Shooting_Spec& spec);

// The rows of the turn's three darts on `parent`: for dart k a marker, the row `marker` with the
// text `texts[k - 1]`, then the screen's dart value label k dressed as the row `value` says, both
// moved by `step` (twips) from one dart to the next. `markers`, when given, keeps the markers
// (index 1 to 3).
void Dart_Rows(GameScreen& screen, QWidget* parent, const Label_Spec& marker,
               const std::array<QString, 3>& texts, const Label_Spec& value, QPoint step,
               std::array<QLabel*, 4>* markers = nullptr);
// The texts "1", "2", "3" written into `pattern` at "%1".
std::array<QString, 3> Numbered(const QString& pattern = QStringLiteral("%1"));
// The style sheet of a round yellow dart number beside a dart's value.
QString Dart_Number_Style();

} // namespace screen_parts
