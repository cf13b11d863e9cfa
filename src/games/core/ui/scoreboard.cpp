/*
 * Makes and updates a table of labels, one per player row in each column. Build creates or dresses
 * the labels and hides them; the Show functions then choose the visible rows and fill in texts and
 * marks. They use the labels without a null check, so Build or the screen must have filled the
 * columns first. Names take their own path: Fit_Name chooses font and width, and Place_Name
 * centres the label and shows it.
 */
#include "games/core/ui/scoreboard.h"
#include "board/ui/screen_text.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

#include <QFontMetrics>
#include <QLabel>

namespace scoreboard {

// Rows count from 1, so every labels span needs at least count + 1 entries.
void Build(QWidget& screen, const Rows& rows, int count, std::initializer_list<Column> columns) {
    for (int row = 1; row <= count; ++row) {
        for (const Column& c : columns) {
            // A reference into the game's own array, so a label made on the next line is stored
            // there for the later steps.
            QLabel*& label = c.labels[std::size_t(row)];
            if (!label) label = new QLabel(&screen);
            if (!c.name.isEmpty()) label->setObjectName(QStringLiteral("%1(%2)").arg(c.name).arg(row));
            // arg() is called only on a text holding %1, as Qt warns when there is no place marker
            // to fill.
            if (!c.text.isEmpty())
                label->setText(c.text.contains(QLatin1String("%1")) ? c.text.arg(row) : c.text);
            if (!c.picture.isNull()) label->setPixmap(c.picture);
            if (c.font) label->setFont(*c.font);
            if (c.alignment) label->setAlignment(*c.alignment);
            if (!c.style.isEmpty()) label->setStyleSheet(c.style);
            if (!c.tool_tip.isEmpty()) label->setToolTip(c.tool_tip);
            // With a top of 1000, a step of 500 and c.top 50, row 3 lands at 1000 + 2 * 500 + 50 =
            // 2050.
            if (c.width > 0)
                platform::ui::placeTwips(label, c.left, rows.Top(row) + c.top, c.width,
                                         c.height > 0 ? c.height : rows.height);
            if (c.filter) label->installEventFilter(c.filter);
            label->hide();
        }
    }
}

void Show_Players(int players, int count, std::initializer_list<Labels> columns) {
    // With 2 players and a count of 4, rows 1 and 2 show and rows 3 and 4 hide; 0 players hides
    // all four.
    for (const Labels& column : columns)
        for (int row = 1; row <= count; ++row)
            column[std::size_t(row)]->setVisible(row <= players);
}

void Show_Texts(Labels column, int count, const std::function<QString(int row)>& text) {
    for (int row = 1; row <= count; ++row)
        column[std::size_t(row)]->setText(text(row));
}

void Show_Marks(Labels marks, int count, int players, const std::function<bool(int row)>& marked) {
    // marked is asked only about rows up to players, so it needs no answer for an empty row.
    for (int row = 1; row <= count; ++row)
        marks[std::size_t(row)]->setVisible(row <= players && marked(row));
}

void Mark_Thrower(Labels names, int count, int thrower, const QString& thrower_style, const QString& rest) {
    for (int row = 1; row <= count; ++row)
        names[std::size_t(row)]->setStyleSheet(row == thrower ? thrower_style : rest);
}

Fitted_Name Fit_Name(const QString& name, const Name_Fit& fit) {
    const auto font_of = [&fit](double points) {
        return fit.font ? fit.font(points) : screen_text::Sans_Points(points);
    };
    double points = fit.points;
    QFont f = font_of(points);
    // over decides whether the name counts as kept, fit only when the shrinking stops. With over
    // 1500 and fit 2000, a name 1800 wide keeps its size but is not kept, so without fixed its
    // label becomes 1800 + spare, 1820 by default.
    const bool kept = screen_text::Text_Twips(f, name, fit.pad) <= fit.over;
    if (!kept)
        while (screen_text::Text_Twips(f, name, fit.pad) > fit.fit && points > fit.least) {
            points -= fit.step;
            f = font_of(points);
        }
    int width = fit.width;
    // The given width stands when fixed is set, or for a kept name when it is above 0; otherwise
    // the text is measured again in the final font.
    if (!fit.fixed && !(kept && fit.width > 0)) width = screen_text::Text_Twips(f, name, fit.pad) + fit.spare;
    return {f, width, platform::ui::twips(QFontMetrics(f).height())};
}

namespace {

void Place_Fitted(QLabel& label, const QString& name, const Fitted_Name& n, int centre, int top, int height) {
    label.setText(name);
    label.setFont(n.font);
    label.setAlignment(Qt::AlignCenter);
    // A width of 800 centred on 1500 starts at 1100.
    platform::ui::placeTwips(&label, centre - n.width / 2, top, n.width, height);
    label.show();
}

} // namespace

void Place_Name(QLabel& label, const QString& name, const Name_Fit& fit, int centre, int top, int height) {
    const Fitted_Name n = Fit_Name(name, fit);
    Place_Fitted(label, name, n, centre, top, height > 0 ? height : n.height);
}

void Place_Name(QLabel& label, const QString& name, const Name_Fit& fit, int centre,
                const std::function<int(int height)>& top_of) {
    // Fitted first, because top_of needs the height of the font finally chosen.
    const Fitted_Name n = Fit_Name(name, fit);
    Place_Fitted(label, name, n, centre, top_of(n.height), n.height);
}

} // namespace scoreboard
