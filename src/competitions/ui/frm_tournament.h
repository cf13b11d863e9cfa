#pragma once
// The tournament screen: an eight-player double-elimination bracket of 30 name boxes. START seeds
// the first round from the eight player boxes of the settings panel; the matches are played on the
// ordinary game screens while this screen stays loaded underneath, and the user records each result
// by dragging the winner's name into the box of the next round (or F4 on the winner's box). The
// rules (wiring, loser moves, lock and achievement) live in TournamentBracket; this window shows
// them, highlights valid drop boxes, flashes the focused box and shows the champion screen.
#include "shell/ui/game_screen.h"
#include "competitions/tournament_bracket.h"

#include <QColor>
#include <QLineEdit>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QTimer;
class frmTournament;

// One bracket box: a centred name that can be dragged onto the box of the next round. The press
// begins the drag; moves with the button held light up the box under the pointer when it is a valid
// destination; the release drops the name there.
class Bracket_Box : public QLineEdit {
    Q_OBJECT
  public:
    Bracket_Box(frmTournament& screen, int index, QWidget* parent);
    int index() const { return index_; }
    // The colour the box shows now (its own colour, the drop highlight or the focus flash).
    QColor colour() const { return colour_; }
    void setColour(const QColor& c);
    // Shrinks the font until the whole name fits the box.
    void fitText();
    // Whether the pointer is dragging this box's name now.
    bool isDragging() const { return dragging_; }

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    frmTournament& screen_;
    int index_;
    QColor colour_;
    bool dragging_ = false;
};

class frmTournament : public GameScreen {
    Q_OBJECT
  public:
    explicit frmTournament(QWidget* owner = nullptr);
    ~frmTournament() override;
    // The saved defaults onto the settings panel (inside Menus::Get_Defaults).
    void Show_Saved_Defaults() override;

    const TournamentBracket& bracket() const { return bracket_; }

    // ---- Members called by name -------------------------------------------------------------
    // START: the bracket is emptied and seeded from the player boxes; the tournament runs.
    void lblStart_Click() override;

    // ---- Bracket box events -------------------------------------------------------------------
    void txtStart_MouseDown(int box);
    // The pointer enters (entering true) or leaves box during a drag.
    void txtStart_DragOver(int box, bool entering);
    void txtStart_DragDrop(int box);
    void txtStart_GotFocus(int box);
    void txtStart_LostFocus(int box);
    void tmrBoxSelected_Timer();
    // A pointer move over the screen with no button held ends a stray drag.
    void Form_MouseMove();
    // A drag of the pressed box ends over a screen point (pixels of this screen): a drop when a box
    // lies there, otherwise the drag is cancelled.
    void End_Drag_At(const QPoint& screenPoint);
    // The dragging pointer is over a screen point (pixels): the boxes it leaves and enters react.
    void Drag_Move_At(const QPoint& screenPoint);
    // The box under a point of this screen (pixels), or -1.
    int Box_At(const QPoint& screenPoint) const;
    // Moves the focus to a box and runs its focus step.
    void Focus_Box(int box);
    // F4: the current box's name goes to its next box, its partner to the losers' side.
    void Advance_Winner();

    // The box's own colour (light green on the winners' side, light yellow on the losers' side).
    static QColor Own_Colour(int box);
    static QColor Highlight_Colour() { return QColor(0, 255, 0); }
    static QColor Flash_Colour() { return QColor(255, 255, 255); }

    // ---- Settings panel -----------------------------------------------------------------------
    void cboPlayer_Click(int index) override;
    void chkRandom_MouseUp();
    void txtTournName_GotFocus();

    // ---- Fields ---------------------------------------------------------------------------------
    int CurTextBox = -1; // -1 until a box has had the focus
    QString CurTextBoxTag;
    int MouseDownTextBox = -1;
    QString DragData;
    QString WinData;
    QString LoseData;
    QString Drag_State; // "Begin Drag", "Enter Drag", "Exit Drag", "End Drag", "Cancel Drag"

    // ---- Controls -----------------------------------------------------------------------------
    std::array<Bracket_Box*, TournamentBracket::Box_Count> txtStart{};
    std::array<QLabel*, 9> lblNum{};          // 1..8
    std::array<QLabel*, 2> lblPlayersTourn{}; // 0, 1
    QLabel* lblTourName = nullptr;
    QLineEdit* txtTournName = nullptr;
    QCheckBox* chkRandom = nullptr;
    QLabel* imgWinner = nullptr; // the trophy over the champion box
    QTimer* tmrBoxSelected = nullptr;

    // Random numbers of the seed draw (the program's generator; tests may put their own).
    std::function<float()> Random;
    // Plays a player's victory song (the sound player's; tests may record instead).
    std::function<void(const QString&)> Play_Winning_Song;
    // Shows the champion screen modally (the champion screen's own; tests may replace it).
    std::function<void()> Show_Champion;

    // The quit question is asked while a tournament runs.
    bool Game_Running() const override;

  protected:
    bool Form_KeyDown(QKeyEvent& key) override;
    void Form_Unload(bool& cancel) override;
    void Form_Activate() override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    void buildBracket();
    void buildSettings();
    void showBox(int box);
    void showBoxes(const std::vector<int>& boxes);
    void restoreColour(int box);
    void playSong(const QString& name);
    bool keyDown(QKeyEvent& key);

    TournamentBracket bracket_;
    int highlighted_ = -1; // the box lit as a valid drop destination
    bool listJustClosed_ = false; // a player box's list has just closed (a pick from it may follow)
    int dragOver_ = -1;    // the box under the dragging pointer
};

// Registers the tournament screen under its Games menu caption "Tournament".
void Register_Tournament_Screen();
