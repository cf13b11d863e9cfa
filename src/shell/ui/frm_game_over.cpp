/*
 * Builds the end-of-game screen from the shared end-of-game table and steers it from first
 * activation to closing. The constructor makes the controls of all rows and Load_Rows fills them,
 * so the table has to be complete before the window is created. The first activation then runs
 * three steps in order: the sound, the record window and the victory song. A close asked for
 * meanwhile is only remembered in closePending_ and carried out by the last step; otherwise
 * lblClose_Click goes straight to Close_Screen. Ticks are held on the Endgame side, and the window
 * only shows them.
 */
#include "shell/ui/frm_game_over.h"

#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/steps.h"
#include "platform/ui/twips.h"
#include "shell/endgame_services.h"
#include "shell/game_over_table.h"
#include "shell/ui/endgame_pictures.h"
#include "shell/ui/frm_new_record.h"
#include "store/saves.h"
#include "store/sound_requests.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_pictures.h"
#include "store/state_records.h"
#include "store/state_sounds.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

using namespace platform::ui;

namespace {

// Lengths here are twips.
constexpr int kOuterWidth = 13410;
constexpr int kCellHeight = 675;
constexpr int kNameCellWidth = 2880;
// The name cell is placed by its centre so that it can widen evenly to both sides: 2520 - 2880 / 2
// gives a left edge of 1080 and a right edge of 3960, short of the wins column at 4185.
constexpr int kNameCellCentre = 2520;
constexpr double kNameFontSize = 26;
constexpr double kSmallestNameFont = 8; // a very long name stops shrinking here

QFont arial(double points) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(platform::ui::pt(points));
    return f;
}

// Without a valid back colour the label's own fill is switched off, so the grey painted by the
// window shows behind the text.
void setColors(QWidget* w, const QColor& text, const QColor& back = QColor()) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    if (back.isValid()) p.setColor(QPalette::Window, back);
    w->setPalette(p);
    w->setAutoFillBackground(back.isValid());
}

// The label is sized to its text once, here; whoever changes the text later has to call adjustSize
// again, as Load_Rows does for the average heading.
QLabel* plainLabel(QWidget* parent, const QString& text, double points) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(arial(points));
    setColors(l, Qt::black);
    l->adjustSize();
    return l;
}

// Makes one framed table cell, empty and in the ordinary row colours; Load_Rows recolours the
// winner's cells afterwards.
QLabel* cell(QWidget* parent, int left, int top, int width) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(arial(26.25));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    setColors(l, Qt::white, fromBgr(0x000080));
    placeTwips(l, left, top, width, kCellHeight);
    return l;
}

// Width in twips a label needs for its text at its font (a self-sizing label).
int textWidthTwips(const QLabel* l) {
    const QFontMetrics fm(l->font());
    // Frame and margin are added in pixels before the conversion: a frame of 1 pixel on each side
    // and 4 spare pixels make the label 6 pixels wider than its text.
    return twips(fm.horizontalAdvance(l->text()) + 2 * l->frameWidth() + 4);
}

} // namespace

frmGameOver::frmGameOver(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmGameOver"));
    setWindowTitle(QStringLiteral("Game Over"));
    // Qt does not clear the background for an opaque window, so paintEvent must fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // 1. Keys reach the window first; the program's pointer.
    KeyPreview = true;
    setCursor(programCursor());
    setWidth(kOuterWidth);
    // A first height only; Load_Rows sets it again for the number of rows really shown.
    setHeight(Endgame::Game_Over_Window_Height(Endgame::kAlwaysShownRows));

    lblTitle = new QLabel(QStringLiteral("Game Over"), this);
    lblTitle->setTextFormat(Qt::PlainText);
    lblTitle->setFont(arial(26.25));
    lblTitle->setAlignment(Qt::AlignCenter);
    placeTwips(lblTitle, 0, 0, kOuterWidth, 735);
    makeDragHandle(lblTitle);

    lblClose = new CloseCross(this);
    placeTwips(lblClose, 12780, 120, 480, 480);
    connect(lblClose, &CloseCross::clicked, this, &frmGameOver::lblClose_Click);

    lblHeadPlayer = plainLabel(this, QStringLiteral("Player"), 24);
    lblHeadPlayer->move(px(1875), px(1000));
    lblHeadWins = plainLabel(this, QStringLiteral("Wins"), 24);
    lblHeadWins->move(px(4395), px(1000));
    lblHeadLoses = plainLabel(this, QStringLiteral("Loses"), 24);
    lblHeadLoses->move(px(6000), px(1000));
    lblAve = plainLabel(this, QString(), 24);
    lblAve->move(px(8100), px(1000));

    const int tickPx = px(600);
    // Rows count from 1 and the control arrays have 13 entries, so kGameOverRows must not exceed
    // 12.
    for (int r = 1; r <= Endgame::kGameOverRows; ++r) {
        const int top = Endgame::Game_Over_Row_Top(r);
        lblGraphPlayer[r] = cell(this, kNameCellCentre - kNameCellWidth / 2, top, kNameCellWidth);
        lblPlayerWins[r] = cell(this, 4185, top, 1500);
        lblPlayerLoses[r] = cell(this, 5880, top, 1500);
        lblPlayerAve[r] = cell(this, 7560, top, 1500);
        imgGameOverCheck[r] = new ClickLabel(this);
        placeTwips(imgGameOverCheck[r], 9480, top + 30, 600, 600);
        // A row starts with the inactive picture and takes no clicks. Rows beyond the player count
        // stay that way, because Load_Rows calls Show_Tick only for rows with a player.
        imgGameOverCheck[r]->setPixmap(Endgame::Pictures::Tick_Inactive(tickPx));
        imgGameOverCheck[r]->setEnabled(false);
        // The row number is captured by value, since the loop variable is gone when the click
        // arrives.
        connect(imgGameOverCheck[r], &ClickLabel::clicked, this, [this, r] { imgGameOverCheck_Click(r); });
        lblUpdateStats[r] = plainLabel(this, QStringLiteral("Update Stats"), 20.25);
        lblUpdateStats[r]->move(px(10320), px(top + 75));
        const bool shown = r <= Endgame::kAlwaysShownRows;
        for (QWidget* w :
             {static_cast<QWidget*>(lblGraphPlayer[r]), static_cast<QWidget*>(lblPlayerWins[r]),
              static_cast<QWidget*>(lblPlayerLoses[r]), static_cast<QWidget*>(lblPlayerAve[r]),
              static_cast<QWidget*>(imgGameOverCheck[r]), static_cast<QWidget*>(lblUpdateStats[r])})
            w->setVisible(shown);
    }

    imgCheckMark = new QLabel(this);
    imgCheckMark->setPixmap(Endgame::Pictures::Winner_Marker(px(675), px(930)));
    // Parked above the window: at -1500 with a height of 930 it ends at -570, out of sight until a
    // winner's row is known.
    placeTwips(imgCheckMark, 320, -1500, 675, 930);

    Load_Rows();
    FirstTime = true;
}

// Runs once, from the constructor, and expects every control to exist. It also removes the
// remembered saves, so merely creating this window has that lasting effect.
void frmGameOver::Load_Rows() {
    // 2. The saved games of the finished game go.
    File_IO::Delete_Remembered_Saves();
    // 3. Average heading.
    lblAve->setText(Endgame::Table().Stat_Caption);
    lblAve->adjustSize();
    // 4. One row a player; the window grows to the rows it shows.
    const int shown = Endgame::Game_Over_Shown_Rows();
    // This only makes rows visible and hides none, which is enough because the constructor has
    // just hidden the rows above kAlwaysShownRows.
    for (int r = Endgame::kAlwaysShownRows + 1; r <= shown; ++r)
        for (QWidget* w :
             {static_cast<QWidget*>(lblGraphPlayer[r]), static_cast<QWidget*>(lblPlayerWins[r]),
              static_cast<QWidget*>(lblPlayerLoses[r]), static_cast<QWidget*>(lblPlayerAve[r]),
              static_cast<QWidget*>(imgGameOverCheck[r]), static_cast<QWidget*>(lblUpdateStats[r])})
            w->setVisible(true);
    setHeight(Endgame::Game_Over_Window_Height(shown));
    // The number of filled rows is asked for separately from the number of shown rows; a shown row
    // beyond the last player keeps its empty cells.
    const int rows = Endgame::Game_Over_Row_Count();
    for (int r = 1; r <= rows; ++r) {
        Fit_Name_Cell(r);
        lblPlayerWins[r]->setText(QString::number(Endgame::Table().Wins[size_t(r)]));
        lblPlayerLoses[r]->setText(QString::number(Endgame::Table().Losses[size_t(r)]));
        lblPlayerAve[r]->setText(Endgame::Average_Text(Endgame::Table().Average[size_t(r)]));
        Show_Tick(r);
    }
    // 5. The winner.
    const int winner = Endgame::Game_Over_Winner_Row();
    // A winner row of -1 means there is none: the marker stays parked and no row is recoloured.
    if (winner == -1) {
        placeTwips(imgCheckMark, 320, -1500, 675, 930);
    } else {
        placeTwips(imgCheckMark, 320, Endgame::Game_Over_Row_Top(winner), 675, 930);
        for (QLabel* l :
             {lblGraphPlayer[winner], lblPlayerWins[winner], lblPlayerLoses[winner], lblPlayerAve[winner]})
            setColors(l, Qt::black, fromBgr(0x50AB8F));
    }
    // The marker covers 320 to 995 twips across. A name cell wider than 3050 twips reaches into
    // that strip, and raising the marker keeps it in front.
    imgCheckMark->raise();
    // 6. The close glyph in the theme's text colour.
    lblClose->setTextColor(fromBgr(G_Colours.Color_Text));
}

// Shrinks a long name in half-point steps from 26 down to 8 points at the least, so the loop runs
// 36 times at most. A short name keeps the full cell of 2880 twips.
void frmGameOver::Fit_Name_Cell(int r) {
    QLabel* l = lblGraphPlayer[r];
    l->setText(Endgame::Table().Names[size_t(r)]);
    double size = kNameFontSize;
    l->setFont(arial(size));
    int width = textWidthTwips(l);
    if (width < kNameCellWidth) {
        width = kNameCellWidth;
    } else {
        // The loop aims 20 twips below the cell width because those 20 are added back afterwards.
        // A name that ends at 2850 gets a cell of 2870; one still too wide at 8 points gets a cell
        // wider than 2880 rather than being cut off.
        while (width > kNameCellWidth - 20 && size > kSmallestNameFont) {
            size -= 0.5;
            l->setFont(arial(size));
            width = textWidthTwips(l);
        }
        width += 20;
    }
    // Placed again from the centre, so a changed width moves both edges equally: 2870 wide puts
    // the left edge at 2520 - 1435 = 1085.
    placeTwips(l, kNameCellCentre - width / 2, Endgame::Game_Over_Row_Top(r), width, kCellHeight);
}

// Redraws the tick from the state Endgame holds. The ticked state is tested first, so a row that
// is ticked but not active shows the ticked picture and still refuses clicks.
void frmGameOver::Show_Tick(int r) {
    const Endgame::Stats_Tick tick = Endgame::Game_Over_Tick(r);
    const int side = px(600);
    imgGameOverCheck[r]->setPixmap(tick.ticked   ? Endgame::Pictures::Tick_On(side)
                                   : tick.active ? Endgame::Pictures::Tick_Off(side)
                                                 : Endgame::Pictures::Tick_Inactive(side));
    imgGameOverCheck[r]->setEnabled(tick.active);
}

bool frmGameOver::Tick_Shows_On(int row) const {
    if (row < 1 || row > Endgame::kGameOverRows) return false;
    const QPixmap shown = imgGameOverCheck[row]->pixmap();
    // Compares the pixels on display with a ticked picture of the same width, so the answer tells
    // what the player sees and not what Endgame has stored.
    return shown.toImage() == Endgame::Pictures::Tick_On(shown.width()).toImage();
}

void frmGameOver::imgGameOverCheck_Click(int row) {
    // The range test stands first because it protects the array access after it.
    if (row < 1 || row > Endgame::kGameOverRows || !imgGameOverCheck[row]->isEnabled()) return;
    // The stored state has to change before Show_Tick, which reads it back to choose the picture.
    Endgame::Toggle_Game_Over_Tick(row);
    Show_Tick(row);
}

void frmGameOver::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fromBgr(0xD4D4D4));
    p.setPen(QColor(0x60, 0x60, 0x60));
    // A one-pixel outline is drawn one pixel beyond the given width and height, so the rectangle
    // is made smaller by one to keep the right and bottom edges inside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The title gets its theme colours only here, not in the constructor.
void frmGameOver::Form_Activate() {
    setColors(lblTitle, fromBgr(G_Colours.Color_Text), fromBgr(G_Colours.Color_Background));
    lblClose->setTextColor(fromBgr(G_Colours.Color_Text));
}

void frmGameOver::Form_FirstActivate() {
    // While the sequence runs the close glyph is inactive and Esc only marks the close; every wait
    // below lets events run, so the steps stop after a wait that closed the window.
    activating_ = true;
    lblClose->setEnabled(false);
    platform::ui::Run_Steps(
        *this, {[&] {
                    if (!G_Sounds.Mute_Sounds)
                        File_IO::Play_Sound(QStringLiteral("Other"), QStringLiteral("Game Over"), true);
                },
                [&] {
                    // A window already hidden by a close request must not open the record window
                    // on top of the game, so this step and the song both test closePending_ first.
                    if (!closePending_ && G_Records.New_Record_Count > 0) Show_Modal(new frmNewRecord(this));
                },
                [&] {
                    const int winner = Endgame::Game_Over_Winner_Row();
                    if (!closePending_ && G_Sounds.Play_Victory_Song && winner != -1)
                        Endgame::Play_Winning_Song(Endgame::Table().Names[size_t(winner)]);

                    // Cleared before the pending close is looked at: from here on lblClose_Click
                    // closes at once instead of only leaving a mark.
                    activating_ = false;
                    if (closePending_) {
                        // The step ends right after this call, since the controls of an unloaded
                        // window must not be touched any more.
                        Close_Screen();
                        return;
                    }
                    lblClose->setEnabled(true);
                }});
}

// Esc calls the close handler directly and so works even while the close glyph is disabled. Space
// is used up whether or not there is a victory song to stop.
bool frmGameOver::Form_KeyDown(QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        lblClose_Click();
        return true;
    }
    if (key.key() == Qt::Key_Space) {
        if (G_Sounds.Play_Victory_Song) {
            Endgame::Stop_Main_Player();
            // Nothing plays on the main player now, so a wait for it must not run on to its limit.
            G_Sounds.Sound_Playing = false;
        }
        return true;
    }
    return false;
}

void frmGameOver::lblClose_Click() {
    // Once closing has begun, a second click or Esc does nothing, so the window is unloaded only
    // once.
    if (closing_) return;
    if (activating_) {
        // Never unloaded inside its own activation: out of sight now, unloaded when the wait is over.
        closePending_ = true;
        hide();
        return;
    }
    Close_Screen();
}

// The flag is set before Unload so that a close request arriving during it is ignored. The record
// count is cleared so a later game-over screen does not announce the same records again. After
// Unload only global state is read, no member of the window.
void frmGameOver::Close_Screen() {
    closing_ = true;
    G_Records.New_Record_Count = 0;
    Unload();
    if (G_Pictures.Display_Interval == 99) Endgame::Show_Picture_Show();
}

// Without an owner the current form takes that part. The pointer is not used after Show_Modal
// returns, as the window has closed by then.
void frmGameOver::Show_Game_Over(QWidget* owner) {
    auto* screen = new frmGameOver(owner ? owner : G_Game.Current_Form);
    screen->centerOnScreen();
    Show_Modal(screen);
}

#include "moc_frm_game_over.cpp"
