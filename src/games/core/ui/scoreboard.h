#pragma once
// The players' rows of a game screen, its scoreboard: one label a player in each of the game's
// columns (the name, the score, a leader's picture, ...), laid out from a table of those columns, and
// the steps every screen takes with them: the players of the game shown and the other rows hidden,
// the rows put away, the thrower's name marked, a name fitted into its column.
#include <QFont>
#include <QPixmap>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

class QLabel;
class QObject;
class QWidget;

namespace scoreboard {

// Labels of one column, index 1 to the number of rows (index 0 unused), e.g. lblPlayerScore.
using Labels = std::span<QLabel* const>;

// Where the rows stand (twips): row r (from 1) at top + (r - 1) * step, `height` high.
struct Rows {
    int top = 0;
    int step = 0;
    int height = 0;
    constexpr int Top(int row) const { return top + (row - 1) * step; }
};

// One column of the table. A label already in `labels` (the base's lblPlayer) is dressed as the
// column says; a missing one is made on the screen.
struct Column {
    std::span<QLabel*> labels{};
    // Object name "<name>(<row>)"; empty: the label keeps its own.
    QString name{};
    std::optional<QFont> font{};
    std::optional<Qt::Alignment> alignment = Qt::AlignCenter; // none: the label's own
    QString style{}; // style sheet; empty: none
    // Place: `left`, `width` twips, `top` twips below the row's top, `height` high (0: the row's
    // height); a width of 0 leaves the label where it is (a name placed when it is shown).
    int left = 0;
    int width = 0;
    int top = 0;
    int height = 0;
    // What it shows before a game: a text ("%1" is the row), a picture, a tool tip.
    QString text{};
    QPixmap picture{};
    QString tool_tip{};
    // Watches the labels' events (the screen's presses on a name or a score).
    QObject* filter = nullptr;
};

// Rows 1 to `count` of the columns, made or dressed row by row (each row's labels in the order of
// the table, so that later ones lie above earlier ones), all hidden.
void Build(QWidget& screen, const Rows& rows, int count, std::initializer_list<Column> columns);

// Rows 1 to `players` of the columns shown, the other rows up to `count` hidden.
void Show_Players(int players, int count, std::initializer_list<Labels> columns);
// Every row up to `count` of the columns hidden (the rows of the game before, put away).
inline void Hide_Rows(int count, std::initializer_list<Labels> columns) {
    Show_Players(0, count, columns);
}
// Rows 1 to `count` of `column` show what `text` says of each.
void Show_Texts(Labels column, int count, const std::function<QString(int row)>& text);
// The marks of rows 1 to `count` (leaders' crowns, killers' marks): shown for a player of the game
// (row up to `players`) whom `marked` names.
void Show_Marks(Labels marks, int count, int players, const std::function<bool(int row)>& marked);
// The name labels 1 to `count` in `rest`'s style sheet, the thrower's (`thrower`, 0: none) in
// `thrower_style`.
void Mark_Thrower(Labels names, int count, int thrower, const QString& thrower_style, const QString& rest);

// How a name fits its column: from `points` of `font`, `step` points smaller at a time while it
// (with `pad` pixels) is wider than `fit` twips, never below `least` points; a name no wider than
// `over` twips keeps its size.
struct Name_Fit {
    double points = 28, step = 0.5, least = 8;
    int pad = 4, over = 0, fit = 0;
    QFont (*font)(double points) = nullptr; // none: the bold sans face in points
    // The label's width: `width` twips for a name that kept its size (0: its own), otherwise the
    // name's with `pad`, and `spare` twips more; with `fixed` always `width`.
    int width = 0, spare = 20;
    bool fixed = false;
};
// A name's font and the label's size (twips) in its column.
struct Fitted_Name {
    QFont font{};
    int width = 0;
    int height = 0; // the font's line height
};
Fitted_Name Fit_Name(const QString& name, const Name_Fit& fit);
// `label` shows `name` as it fits, centred on `centre` (twips), shown: `height` high at `top`, or
// (height 0) as high as its font, at the top `top_of` gives for that height.
void Place_Name(QLabel& label, const QString& name, const Name_Fit& fit, int centre, int top, int height);
void Place_Name(QLabel& label, const QString& name, const Name_Fit& fit, int centre,
                const std::function<int(int height)>& top_of);

} // namespace scoreboard
