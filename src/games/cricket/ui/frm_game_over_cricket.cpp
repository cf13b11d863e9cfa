/*
 * Shows the result of a finished Cricket game: names, wins, losses and averages above a chart of
 * the rounds with a table of cells under it. The constructor builds the fixed controls, then
 * Load_Rows fills them from the shared Endgame::Table() and calls Create_Chart. Create_Chart turns
 * the rounds into a layout in twips, places one column of cells per round and leaves the layout
 * and Chart_Rounds_Drawn for Graph_Face, which paints from them. Choosing line or bar stores the
 * setting and runs Create_Chart again. On first activation a sound, the new-record window and the
 * winner's song follow in that order, and closing is blocked until they are done.
 */
#include "games/cricket/ui/frm_game_over_cricket.h"

#include "games/cricket/cricket_settings.h"
#include "games/cricket/ui/cricket_marks_drawing.h"
#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/steps.h"
#include "platform/ui/twips.h"
#include "shell/endgame_services.h"
#include "shell/game_over_table.h"
#include "shell/ui/endgame_pictures.h"
#include "shell/ui/frm_new_record.h"
#include "shell/ui/popups.h"
#include "store/saves.h"
#include "store/sound_requests.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_pictures.h"
#include "store/state_records.h"
#include "store/state_sounds.h"
#include "store/validation.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>
#include <stdexcept>
#include <utility>

using namespace platform::ui;
namespace cc = cricket_chart;

namespace {

// fromBgr takes blue in the high byte, so 0xFF0000 is blue and 0xFF is red. Blue stands for player
// 1 and red for player 2 in the boxes, bars, lines and points alike.
const QColor kBlue = fromBgr(0xFF0000);
const QColor kRed = fromBgr(0xFF);
constexpr int kNameLeft = 1545;
constexpr int kNameWidth = 2880;
// Indexed by player number, 1 or 2; entry 0 is a filler so that no index needs shifting.
constexpr std::array<int, 3> kRowTop{0, 1515, 2355};
constexpr std::array<int, 4> kCellTop{9600, 10380, 11145, 11880}; // round, p1, p2, lead
constexpr int kCellHeight = 750;

QFont arial(double points, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(platform::ui::pt(points));
    f.setBold(bold);
    return f;
}

QFont arialNarrow(double points) {
    QFont f(QStringLiteral("Arial Narrow"));
    f.setPointSizeF(platform::ui::pt(points));
    f.setStretch(QFont::SemiCondensed);
    return f;
}

// Without a valid back colour the label stops filling its background, so whatever lies beneath
// shows through. Calling it again without one therefore also removes an earlier fill.
void setColours(QLabel* l, const QColor& text, const QColor& back = QColor()) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, text);
    if (back.isValid()) p.setColor(QPalette::Window, back);
    l->setPalette(p);
    l->setAutoFillBackground(back.isValid());
}

// Plain text format matters because player names end up in labels made here: Qt would otherwise
// guess the format and could read a name containing tags as markup.
QLabel* textLabel(QWidget* parent, const QString& text, const QFont& font, int left, int top, int width,
                  int height, Qt::Alignment align = Qt::AlignCenter) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setAlignment(align);
    setColours(l, Qt::black);
    placeTwips(l, left, top, width, height);
    return l;
}

// Leaves the label without position or size; each caller has to place it. The one-pixel frame set
// here is what measuredWidth allows for.
QLabel* boxCell(QWidget* parent, double points, const QColor& text, const QColor& back) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(arial(points));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    setColours(l, text, back);
    return l;
}

// Width in twips a bordered label needs for a text at a font.
double measuredWidth(const QString& text, const QFont& font) {
    // The 2 covers the one-pixel frame at left and right, and 4 more pixels are slack. A text 40
    // pixels wide thus asks for 46 pixels, returned in twips because the column widths it is
    // compared with are in twips.
    return double(twips(QFontMetrics(font).horizontalAdvance(text) + 2 + 4));
}

// The grey face of the window with the chart painted on it: nine bands, then the bars, or the
// segments with the points above them.
class Graph_Face : public QWidget {
  public:
    // Keeps a pointer to the window that is also its parent, so the window outlives the face.
    // Nothing of the chart is copied; each paint reads the window's current layout.
    explicit Graph_Face(frmGameOverCricket* window) : QWidget(window), window_(window) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), fromBgr(0xD4D4D4));
        p.setRenderHint(QPainter::Antialiasing);
        // The layout is in twips while the painter works in pixels, so every coordinate passes
        // through px.
        auto r = [](const cc::Rect& t) { return QRectF(px(t.left), px(t.top), px(t.width), px(t.height)); };
        // Bands: transparent with a black outline; alternate ones a shade lighter to read the scale.
        for (int k = 1; k <= 9; ++k) {
            const QRectF band(px(cc::kBandsLeft), px(cc::Band_Top(k)), px(cc::kBandsWidth),
                              px(cc::kBandHeight));
            if (k % 2 == 0) p.fillRect(band, QColor(255, 255, 255, 60));
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(band);
        }
        const cc::Layout& layout = window_->chart();
        // Limits the painting to the columns Create_Chart has finished. At 0 only the bands
        // appear, which is also the state while a chart is being rebuilt.
        const int drawn = window_->Chart_Rounds_Drawn;
        const auto& cols = layout.columns;
        if (!layout.line) {
            for (int i = 0; i < drawn && i < int(cols.size()); ++i) {
                for (const auto& [bar, colour] :
                     {std::pair{cols[size_t(i)].bar1, kBlue}, std::pair{cols[size_t(i)].bar2, kRed}}) {
                    // A bar without height would still leave its black outline as a line on the
                    // baseline, so it is skipped.
                    if (bar.height <= 0) continue;
                    p.setPen(QPen(Qt::black, 1));
                    p.setBrush(colour);
                    p.drawRect(r(bar));
                }
            }
            return;
        }
        if (drawn <= 0 || cols.empty()) return;
        // The smaller of the two counts keeps the index inside the list: 5 rounds drawn with 3
        // columns gives index 2. The return above guarantees that it is not negative.
        const double lastCentre = cols[size_t(std::min<int>(drawn, int(cols.size())) - 1)].centre;
        for (const cc::Segment& s : layout.segments) {
            // Segments are not tied to a column number, so their right end decides: one that ends
            // beyond the last drawn centre is left out. The half twip absorbs rounding in the
            // floating-point positions.
            if (s.to.x > lastCentre + 0.5) continue;
            p.setPen(QPen(s.player == 1 ? kBlue : kRed, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(px(s.from.x), px(s.from.y)), QPointF(px(s.to.x), px(s.to.y)));
        }
        const double half = cc::kPointSize / 2;
        for (int i = 0; i < drawn && i < int(cols.size()); ++i) {
            const cc::Column& c = cols[size_t(i)];
            p.setPen(QPen(Qt::black, 1));
            // A column may lack a point for either player. Player 1 gets a square and player 2 a
            // circle painted afterwards, so where both points coincide the blue corners still show
            // around the red.
            if (c.point1) {
                p.setBrush(kBlue);
                p.drawRect(QRectF(px(c.point1->x - half), px(c.point1->y - half), px(cc::kPointSize),
                                  px(cc::kPointSize)));
            }
            if (c.point2) {
                p.setBrush(kRed);
                p.drawEllipse(QRectF(px(c.point2->x - half), px(c.point2->y - half), px(cc::kPointSize),
                                     px(cc::kPointSize)));
            }
        }
    }

  private:
    frmGameOverCricket* window_;
};

} // namespace

// Takes the rounds by value and moves them into rounds_, which stays unchanged afterwards so that
// the chart can be laid out again whenever its type changes.
frmGameOverCricket::frmGameOverCricket(std::vector<CricketChartColumn> rounds, QWidget* owner)
    : Form(owner, Qt::Dialog), rounds_(std::move(rounds)) {
    // The chart always has a first column.
    if (rounds_.empty()) rounds_.push_back(CricketChartColumn{.round = 1});
    setObjectName(QStringLiteral("frmGameOverCricket"));
    setWindowTitle(QStringLiteral("Game Over"));
    KeyPreview = true;
    setCursor(programCursor());
    Move(0, 0, kWidth, kHeight);

    // Has to be created before the other controls: Qt stacks later siblings on top, and this face
    // covers the whole window.
    fraGraph = new Graph_Face(this);
    placeTwips(fraGraph, 0, 0, kWidth, kHeight);

    lblTitleBack = new QLabel(this);
    placeTwips(lblTitleBack, 0, 0, 17800, 735);
    lblTitleText = textLabel(this, QStringLiteral("Game Over"), arial(26.25), 0, 75, kWidth, 600);
    makeDragHandle(lblTitleText);
    lblClose = new CloseCross(this);
    placeTwips(lblClose, 17160, 120, 480, 480);
    connect(lblClose, &CloseCross::clicked, this, &frmGameOverCricket::lblClose_Click);

    textLabel(this, QStringLiteral("Player"), arial(15.75), 1545, 1080, 2880, 315);
    textLabel(this, QStringLiteral("Wins"), arial(15.75), 4515, 1080, 1005, 315);
    textLabel(this, QStringLiteral("Loses"), arial(15.75), 5595, 1080, 1005, 315);
    textLabel(this, QStringLiteral("MPR"), arial(15.75), 6675, 1080, 1245, 315);

    const int tick = px(600);
    for (int r = 1; r <= 2; ++r) {
        const QColor back = r == 1 ? kBlue : kRed;
        const int top = kRowTop[size_t(r)];
        lblGraphPlayer[size_t(r)] = boxCell(this, 26, Qt::white, back);
        placeTwips(lblGraphPlayer[size_t(r)], kNameLeft, top, kNameWidth, 675);
        lblPlayerWins[size_t(r)] = boxCell(this, 26.25, Qt::white, back);
        placeTwips(lblPlayerWins[size_t(r)], 4515, top, 1005, 675);
        lblPlayerLoses[size_t(r)] = boxCell(this, 26.25, Qt::white, back);
        placeTwips(lblPlayerLoses[size_t(r)], 5595, top, 1005, 675);
        lblPlayerAve[size_t(r)] = boxCell(this, 26.25, Qt::white, back);
        placeTwips(lblPlayerAve[size_t(r)], 6675, top, 1245, 675);
        auto* check = new ClickLabel(this);
        placeTwips(check, 8160, r == 1 ? 1560 : 2400, 600, 600);
        check->setPixmap(Endgame::Pictures::Tick_Off(tick));
        // r is captured by value, since the loop variable is gone by the time a click arrives;
        // this captures the window itself.
        connect(check, &ClickLabel::clicked, this, [this, r] { imgGameOverCheck_Click(r); });
        imgGameOverCheck[size_t(r)] = check;
        lblUpdateStats[size_t(r)] =
            textLabel(this, QStringLiteral("Update Stats"), arial(20.25), 9000, r == 1 ? 1605 : 2445, 3600,
                      520, Qt::AlignLeft | Qt::AlignVCenter);
    }
    imgCheckMark = new QLabel(this);
    imgCheckMark->setPixmap(cricket_look::Check_Mark_Picture(px(675), px(930)));
    placeTwips(imgCheckMark, 760, kRowTop[1], 675, 930);

    fraGraphType = new QGroupBox(QStringLiteral("Graph Type"), this);
    fraGraphType->setFont(arialNarrow(14.25));
    placeTwips(fraGraphType, 14760, 1695, 1785, 1335);
    const char* kinds[2] = {"Line", "Bar"};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(kinds[i]), fraGraphType);
        o->setFont(arial(14.25));
        placeTwips(o, 240, i == 0 ? 360 : 780, 1400, 400);
        // Uses clicked, which setChecked does not emit, so Create_Chart can select the button for
        // the stored type without starting itself again.
        connect(o, &QRadioButton::clicked, this, [this, i] { optType_Click(i); });
        optType[size_t(i)] = o;
    }

    // Scale: "0" level with the baseline, k level with the top edge of band k.
    const int numTops[10] = {8940, 8325, 7725, 7095, 6420, 5820, 5175, 4560, 3945, 3345};
    for (int k = 0; k <= 9; ++k)
        lblGraphNum[size_t(k)] =
            textLabel(this, QString::number(k), arial(12, true), 1245, numTops[k], 300, 330);

    auto rowTitle = [this](const QString& text, int top) {
        return textLabel(this, text, arialNarrow(15.75), 0, top, 1425, 380,
                         Qt::AlignRight | Qt::AlignVCenter);
    };
    rowTitle(QStringLiteral("Round"), 9795);
    rowTitle(QStringLiteral("Points for"), 10440 - 60);
    rowTitle(QStringLiteral("Points for"), 11235 - 60);
    rowTitle(QStringLiteral("Favor"), 12105);
    // Created empty; Load_Rows puts the players' names here, shrunk to fit, to complete the
    // "Points for" titles above them.
    for (int r = 1; r <= 2; ++r)
        lblPlayerPoints[size_t(r)] = textLabel(this, QString(), arialNarrow(16), 0, r == 1 ? 10725 : 11520,
                                               1425, 400, Qt::AlignRight | Qt::AlignVCenter);

    // This first column lives as long as the window. Clear_Columns leaves it alone and
    // Create_Chart reuses it for round 1, so columns_[0] may be relied on everywhere.
    columns_.push_back(Make_Cells(1545, 14940));
    columns_[0].round->setText(QStringLiteral("1"));

    // Lies wholly left of the window, from -1000 to -850 twips, and exists to hold the keyboard
    // focus so that neither radio button keeps it after a click.
    picDecoyGraph = new QWidget(this);
    picDecoyGraph->setFocusPolicy(Qt::StrongFocus);
    placeTwips(picDecoyGraph, -1000, 0, 150, 150);

    // Must come last, because it writes into the labels, tick pictures and first column created
    // above.
    Load_Rows();
}

// Creates the four cells of one round, all with the same left edge and width. The returned struct
// only holds pointers; the window is the labels' parent, and Clear_Columns deletes those of the
// later columns.
frmGameOverCricket::Cells frmGameOverCricket::Make_Cells(int left, int width) {
    Cells c;
    c.round = boxCell(this, 32.25, Qt::black, Qt::white);
    c.p1 = boxCell(this, 32.25, Qt::white, kBlue);
    c.p2 = boxCell(this, 32.25, Qt::white, kRed);
    c.lead = boxCell(this, 32.25, Qt::black, Qt::white);
    const std::array<QLabel*, 4> cells{c.round, c.p1, c.p2, c.lead};
    for (size_t k = 0; k < 4; ++k) {
        placeTwips(cells[k], left, kCellTop[k], width, kCellHeight);
        // Needed for columns made after the window is on screen: Qt keeps a child hidden if it is
        // added to a parent that is already visible.
        cells[k]->show();
    }
    return c;
}

void frmGameOverCricket::Load_Rows() {
    // The saved games of the finished game go when the window opens.
    File_IO::Delete_Remembered_Saves();
    // Every value other than 2 counts as player 1, so winner_ is always a valid index into the row
    // arrays.
    winner_ = Endgame::Table().Winner == 2 ? 2 : 1;
    for (int r = 1; r <= 2; ++r) {
        const QString name = Endgame::Table().Names[size_t(r)];
        QLabel* nameBox = lblGraphPlayer[size_t(r)];
        nameBox->setText(name);
        // The callback measures the name at whatever size it is asked for, with the frame
        // included, starting from 26, the size the box was created with. The name under "Points
        // for" is fitted below without the frame allowance, as that label has no border.
        const double size = cc::Fit_Name([&](double s) { return measuredWidth(name, arial(s)); }, 26,
                                         kNameWidth, kSmallestNameFont);
        nameBox->setFont(arial(size));
        placeTwips(nameBox, kNameLeft, kRowTop[size_t(r)], kNameWidth, 675);
        Show_Tick(r);
        lblPlayerWins[size_t(r)]->setText(QString::number(Endgame::Table().Wins[size_t(r)]));
        lblPlayerLoses[size_t(r)]->setText(QString::number(Endgame::Table().Losses[size_t(r)]));
        // The cast through float rounds the average to single precision before Number_Text turns
        // it into text.
        lblPlayerAve[size_t(r)]->setText(
            QString::fromStdString(cc::Number_Text(double(float(Endgame::Table().Average[size_t(r)])))));

        QLabel* rowName = lblPlayerPoints[size_t(r)];
        rowName->setText(name);
        const double small = cc::Fit_Name(
            [&](double s) { return double(twips(QFontMetrics(arialNarrow(s)).horizontalAdvance(name))); }, 16,
            1425, kSmallestNameFont);
        rowName->setFont(arialNarrow(small));
    }
    // Only the height changes, to the winner's row: 1515 twips for player 1 or 2355 for player 2,
    // converted to pixels because move works in pixels.
    imgCheckMark->move(imgCheckMark->x(), px(kRowTop[size_t(winner_)]));
    imgCheckMark->raise();
    lblClose->setTextColor(fromBgr(G_Colours.Color_Text));
    FirstTime = true;
    Create_Chart();
}

// Draws the tick from the table entry. A reserved name shows as off and cannot be clicked, even if
// its entry says "on"; the entry itself is not altered here.
void frmGameOverCricket::Show_Tick(int r) {
    const bool reserved = Validation::Is_Reserved_Name(Endgame::Table().Names[size_t(r)], true);
    const bool on = !reserved && Endgame::Table().Stats_On[size_t(r)] == QLatin1String("on");
    imgGameOverCheck[size_t(r)]->setPixmap(on ? Endgame::Pictures::Tick_On(px(600))
                                              : Endgame::Pictures::Tick_Off(px(600)));
    imgGameOverCheck[size_t(r)]->setEnabled(!reserved);
}

// Reads the state back from the picture by comparing it, pixel by pixel, with an "on" picture of
// the same width. It depends on Tick_On giving the same image each time for one size. A row
// outside 1 to 2 counts as off.
bool frmGameOverCricket::Tick_Shows_On(int row) const {
    if (row < 1 || row > 2) return false;
    const QPixmap shown = imgGameOverCheck[size_t(row)]->pixmap();
    return shown.toImage() == Endgame::Pictures::Tick_On(shown.width()).toImage();
}

void frmGameOverCricket::imgGameOverCheck_Click(int row) {
    if (row < 1 || row > 2 || !imgGameOverCheck[size_t(row)]->isEnabled()) return;
    QString& entry = Endgame::Table().Stats_On[size_t(row)];
    // Toggles what the player sees, not the stored text: an entry that is neither "on" nor "off"
    // shows as off, so the first click makes it "on". Show_Tick then redraws from the new entry.
    entry = Tick_Shows_On(row) ? QStringLiteral("off") : QStringLiteral("on");
    Show_Tick(row);
}

// ---- The chart ----------------------------------------------------------------------------------

void frmGameOverCricket::Clear_Columns() {
    // Stops at one column to keep the permanent first one. Deleting a label also removes it from
    // the window's children, so the window will not delete it a second time.
    while (columns_.size() > 1) {
        const Cells c = columns_.back();
        columns_.pop_back();
        for (QLabel* l : {c.round, c.p1, c.p2, c.lead})
            delete l;
    }
}

// Takes its text from the "fullText" property, not from the label, whose own text may have been
// blanked by an earlier fit. The property must therefore be set before this is called.
void frmGameOverCricket::Fit_Cell(QLabel* cell, double width) {
    const QString text = cell->property("fullText").toString();
    const cc::Fit fit = cc::Fit_Font([&](double s) { return measuredWidth(text, arial(s)); }, width,
                                     measureSize_, 32.25, kSmallestCellFont);
    cell->setFont(arial(fit.size));
    // The first cell that has to shrink sets this to 32, and the value carries over to the cells
    // and charts fitted later.
    if (fit.shrunk) measureSize_ = 32;
    // A column narrower than any text keeps its colours; the value is in the tool tip.
    cell->setText(fit.fits ? text : QString());
    cell->setToolTip(text);
}

// Rebuilds the chart and its cells from rounds_ and the stored type, so it can be called any
// number of times. An exception is reported through Error_Trap and ends the rebuild;
// Chart_Rounds_Drawn then still counts only the columns completed so far.
void frmGameOverCricket::Create_Chart() {
    try {
        const bool line = cc::Is_Line_Chart(Cricket_Defaults().Graph.toStdString());
        for (QRadioButton* o : optType)
            o->blockSignals(true);
        optType[line ? 0 : 1]->setChecked(true);
        for (QRadioButton* o : optType)
            o->blockSignals(false);

        // The old columns go and the count drops to 0 before the new layout is computed, so if
        // Layout_Chart throws, the face paints bare bands instead of the previous chart.
        Clear_Columns();
        Chart_Rounds_Drawn = 0;
        layout_ = cc::Layout_Chart(rounds_, line);

        for (const cc::Column& c : layout_.columns) {
            // Round 1 takes over the permanent cells, and later rounds get new ones of zero size
            // that are placed just below. This relies on the round numbers starting at 1 without
            // repeating it.
            Cells cells = c.round == 1 ? columns_[0] : Make_Cells(0, 0);
            if (c.round != 1) columns_.push_back(cells);
            const std::array<QLabel*, 4> four{cells.round, cells.p1, cells.p2, cells.lead};
            for (size_t k = 0; k < 4; ++k)
                placeTwips(four[k], int(std::lround(c.left)), kCellTop[k], int(std::lround(c.width)),
                           kCellHeight);
            cells.round->setProperty("fullText", QString::fromStdString(c.roundText));
            cells.p1->setProperty("fullText", QString::fromStdString(c.p1Text));
            cells.p2->setProperty("fullText", QString::fromStdString(c.p2Text));
            cells.lead->setProperty("fullText", QString::fromStdString(c.leadText));
            switch (c.lead) {
            case cc::Lead::Player1:
                setColours(cells.lead, Qt::white, kBlue);
                break;
            case cc::Lead::Player2:
                setColours(cells.lead, Qt::white, kRed);
                break;
            case cc::Lead::None:
                setColours(cells.lead, Qt::black, Qt::white);
                break;
            }
            for (QLabel* l : four)
                Fit_Cell(l, c.width);
            // Set only once the column's cells are complete. The face uses this round number as a
            // count of columns, so rounds must run 1, 2, 3 in order: after round 3, three columns
            // are painted.
            Chart_Rounds_Drawn = c.round;
        }
        fraGraph->update();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Create_Chart"), QStringLiteral("frmGameOverCricket"), e);
    }
}

void frmGameOverCricket::optType_Click(int index) {
    // The setting has to be written first, since Create_Chart reads the type from there and not
    // from the buttons.
    Cricket_Defaults().Graph = index == 0 ? QStringLiteral("Line") : QStringLiteral("Bar");
    Create_Chart();
    picDecoyGraph->setFocus(Qt::OtherFocusReason);
}

// ---- Activation, keys and closing ----------------------------------------------------------------

void frmGameOverCricket::Form_Activate() {
    lblClose->setTextColor(fromBgr(G_Colours.Color_Text));
    lblClose->setHot(false);
    lblTitleBack->setAutoFillBackground(true);
    QPalette p = lblTitleBack->palette();
    p.setColor(QPalette::Window, fromBgr(G_Colours.Color_Background));
    lblTitleBack->setPalette(p);
    setColours(lblTitleText, fromBgr(G_Colours.Color_Text));
    lblClose->setEnabled(activating_ ? false : true);
    if (!activating_) picDecoyGraph->setFocus(Qt::OtherFocusReason);
}

void frmGameOverCricket::Form_FirstActivate() {
    // The window cannot be closed while this runs: the close glyph is off and Esc is ignored.
    activating_ = true;
    lblClose->setEnabled(false);
    // The lambdas use only members and globals. Keep it so: a local variable captured by reference
    // would dangle if a step ran after this function had returned.
    platform::ui::Run_Steps(
        *this, {[&] {
                    if (!G_Sounds.Mute_Sounds)
                        File_IO::Play_Sound(QStringLiteral("Other"), QStringLiteral("Game Over"), true);
                },
                [&] {
                    if (G_Records.New_Record_Count > 0) Show_Modal(new frmNewRecord(this));
                },
                [&] {
                    if (G_Sounds.Play_Victory_Song)
                        Endgame::Play_Winning_Song(lblGraphPlayer[size_t(winner_)]->text());
                    // The only place that lifts the block on closing. If the steps ended before
                    // this one, both Esc and the cross would stay without effect.
                    activating_ = false;
                    lblClose->setEnabled(true);
                    picDecoyGraph->setFocus(Qt::OtherFocusReason);
                }});
}

bool frmGameOverCricket::Form_KeyDown(QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        // Esc is reported as handled even when it is ignored during the opening steps, so it goes
        // no further as an unhandled key.
        if (!activating_) lblClose_Click();
        return true;
    }
    if (key.key() == Qt::Key_Space) {
        if (G_Sounds.Play_Victory_Song) Endgame::Stop_Main_Player();
        return true;
    }
    return false;
}

void frmGameOverCricket::lblClose_Click() {
    // closing_ is never cleared, so a second click or Esc during closing cannot run the steps
    // below twice.
    if (closing_ || activating_) return;
    closing_ = true;
    try {
        // Form_FirstActivate opens the new-record window whenever this count is above 0; without
        // the reset, the next game's window would announce the same records again.
        G_Records.New_Record_Count = 0;
        Chart_Rounds_Drawn = 0;
        Unload();
        // Runs after Unload and touches only globals, no members of the window being closed.
        if (G_Pictures.Display_Interval == 99) Endgame::Show_Picture_Show();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("lblClose_Click"), QStringLiteral("frmGameOverCricket"), e);
    }
}

// Falls back on the current form when no owner is given. The window is centred before it is shown,
// replacing the position 0, 0 set by the constructor.
void frmGameOverCricket::Show_Game_Over_Cricket(std::vector<CricketChartColumn> rounds, QWidget* owner) {
    auto* window = new frmGameOverCricket(std::move(rounds), owner ? owner : G_Game.Current_Form);
    window->centerOnOwner();
    Show_Modal(window);
}

#include "moc_frm_game_over_cricket.cpp"
