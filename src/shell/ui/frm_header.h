#pragma once
// The header bar across the top of the main screen: the menu labels Games, Setup, View and Help,
// the Settings label of the game's settings panel, START, the game name, the game clock, the round
// and legs labels the games fill in, the tournament's keyboard label and Exit. It is loaded afresh
// over every new main screen (Menus::Load_Header, Menus::Return_To_Start).
//
// The bar is laid over the top of its main screen as a part of that screen's window, not as a window
// of its own: so no window manager can stack it beneath the screen, give it the keyboard or list it
// as a task of its own, and a click on START leaves the keys with the screen.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/ui/screens.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

#include <array>

// A drop-down arrow: caption "6" draws a triangle pointing down (closed), "5" one pointing up (open),
// in the label's text colour.
class Arrow_Label : public QLabel {
    Q_OBJECT
public:
    explicit Arrow_Label(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A thin line of a menu or the header (divider), in its own colour.
class Line_Shape : public QWidget {
    Q_OBJECT
public:
    explicit Line_Shape(QWidget* parent = nullptr);
    void setLineColor(const QColor& c);
    QColor lineColor() const { return color_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor color_{Qt::white};
};

// The tournament's on-screen keyboard symbol, drawn in the label's text colour.
class Keyboard_Label : public platform::ui::ClickLabel {
    Q_OBJECT
public:
    explicit Keyboard_Label(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

class frmHeader : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmHeader(QWidget* owner);
    ~frmHeader() override;

    // Design sizes (twips).
    static constexpr int kWidth = 28845;
    static constexpr int kHeight = 750;
    // The bar's left within its main screen: 10 twips left of the screen's edge.
    static constexpr int kOwnerLeft = -10;
    // The game name is centred on this x (twips).
    static constexpr int kNameCentre = 14435;

    // The load step: arrows closed, theme colours, game name, START and Settings for the screen.
    void Form_Load();

    // Opens or closes a drop-down menu (the four menu labels).
    void lblMenu_Click(Menus::Menu_Kind menu);
    void lblMenu_Exit_Click();
    void lblSettings_Click();
    void lblStart_Click();
    void lblHeaderName_Click();
    void lblKB_Click();
    void tmrGame_Timer();
    void tmrImage_Timer();

    // START's clock start: the clock label and the timer, counted from now.
    void Start_Game_Clock();
    // The clock text for an elapsed time: "Game Time: mm:ss", with hours ("h:mm:ss") from one hour.
    static QString Game_Time_Caption(qint64 elapsedSeconds);
    // Left of the game name so that it is centred on kNameCentre.
    void Center_Header_Name();
    // Sets all five arrows to "6".
    void Close_Arrows();

    // Minutes counted towards the picture show; kept for the whole run, across header reloads.
    static int Picture_Show_Minutes;

    QFrame* fraHeader;
    platform::ui::ClickLabel* lblMenu_Games;
    platform::ui::ClickLabel* lblMenu_Setup;
    platform::ui::ClickLabel* lblSettings;
    platform::ui::ClickLabel* lblMenu_View;
    platform::ui::ClickLabel* lblMenu_Help;
    platform::ui::ClickLabel* lblMenu_Exit;
    std::array<Arrow_Label*, 5> lblArrow{};
    std::array<Line_Shape*, 6> MenuDiv{};
    platform::ui::ClickLabel* lblStart;
    QLabel* lblRound;
    Keyboard_Label* lblKB;
    platform::ui::ClickLabel* lblHeaderName;
    QLabel* lblLegsSets;
    QLabel* lblGameTime;
    QTimer* tmrGame;
    QTimer* tmrImage;

protected:
    bool Form_KeyDown(QKeyEvent& key) override;
    // Keeps the bar above the controls of its main screen, also those the screen adds later.
    // Also: the bar's first paint marks the end of the start-up for the start-up benchmark.
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    qint64 clockStartMs_ = -1;  // monotonic start of the game clock; -1 until START starts it
    // The game clock as START found it.
    struct Clock_State {
        bool running;
        qint64 startMs;
        QString caption;
        bool shown;
    };
    void Restore_Clock(const Clock_State& state);
    bool roundUnderStart_ = false; // the round caption is hidden only while START covers its place
};
