#pragma once
// A small game screen for the tests: it keeps every dart it receives, its START runs the shared
// steps of a game screen's START, and its computer throws through the same board members that the
// computer opponent drives.
#include "board/dartboard.h"
#include "shell/ui/game_screen.h"
#include "platform/app_error.h"
#include "store/state_game.h"
#include "support/shell_windows_recorder_ui.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

inline Game_Screen_Info Test_Screen_Info() {
    Game_Screen_Info info;
    info.Form_Name = QStringLiteral("frmTestGame");
    info.Game_Title = QStringLiteral("Test");
    info.Background_Slot = 3;
    info.Sound_Section = QStringLiteral("Cricket");
    info.Start_Event = QStringLiteral("Cricket Start");
    info.Player_Boxes = 4;
    return info;
}

class TestGameScreen : public GameScreen {
  public:
    explicit TestGameScreen(Game_Screen_Info info = Test_Screen_Info()) : GameScreen(std::move(info)) {}
    using GameScreen::Run_Steps;

    struct Landed {
        int dart;
        QString mark;
        bool operator==(const Landed&) const = default;
    };
    std::vector<Landed> landed;
    // Board twips where the computer's darts land, one a dart.
    std::vector<std::pair<float, float>> computerThrows;
    int computerTurns = 0;

    bool failLanding = false;

    // START through the shared steps: the player boxes are checked (Open_Start), the names typed in
    // them play (an empty box as "Player n", two players at least), the first thrower's darts show
    // and play begins (Start_Play), the computer throwing when it is first.
    void lblStart_Click() override {
        if (!Open_Start(info().Player_Boxes, true, [] { return G_Game.Game_In_Progress; })) return;
        int players = 0;
        for (int i = 1; i <= info().Player_Boxes; ++i) {
            const QString typed = cboPlayer[std::size_t(i)]->currentText().trimmed();
            G_Game.Game_Player_Names[std::size_t(i)] =
                typed.isEmpty() ? QStringLiteral("Player %1").arg(i) : typed;
            if (!typed.isEmpty()) players = i;
        }
        G_Game.Number_Of_Players = std::max(2, players);
        for (int i = 1; i <= G_Game.Number_Of_Players; ++i)
            lblPlayer[std::size_t(i)]->setText(G_Game.Game_Player_Names[std::size_t(i)]);
        G_Game.Dart_Number = 1;
        G_Game.Current_Player = 1;
        Load_Thrown_Darts(1);
        Set_Dart_Image(1);
        lblPlayerNow->setText(G_Game.Game_Player_Names[1]);
        G_Game.Game_In_Progress = true;
        Start_Play(G_Game.Game_Player_Names[1] == QLatin1String("Computer"));
    }

    void Dart_Landed(int& dart, QString& mark) override {
        if (failLanding) throw AppError(13, QStringLiteral("Dart_Landed"), QStringLiteral("Type mismatch"));
        landed.push_back({dart, mark});
        GameScreen::Dart_Landed(dart, mark);
    }

    // The computer opponent's road: name the landing point in the throw geometry, write the mark
    // into lblMark without blanks, then press and click the board by name.
    void Computers_Turn() override {
        ++computerTurns;
        for (const auto& [x, y] : computerThrows) {
            int number = 0;
            const QString ring = Dartboard::Get_Segment(x, y, Dartboard::Throw_Geometry, number);
            lblMark->setText(Dartboard::Mark_Text(ring, number, QStringLiteral("S")));
            imgDartBoard_MouseDown(1, 0, x, y);
            imgDartBoard_Click();
        }
    }
};

// Records the shell's windows that the screen opens: the help page and the computer-level popup.
class RecordingShell {
  public:
    QStringList calls;
    Shell_Windows_Recorder windows{calls};
};

// Mouse events as the window system delivers them (positions in the widget's pixels).
inline void sendMouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::MouseButtons(Qt::NoButton)
                                      : Qt::MouseButtons(button);
    QMouseEvent e(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The window system's own entry for a mouse event (Qt's GUI library exports it for its platform
// plugins and test tools): what it delivers also sets the button state that
// QGuiApplication::mouseButtons() answers.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

// A mouse event on w's window as the window system hands it over (pos in w's pixels; held, the
// buttons down after it).
inline void windowMouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButtons held,
                        Qt::MouseButton button = Qt::NoButton) {
    static int time = 0;
    time += 1000; // never a double click
    QWidget* window = w->window();
    const QPointF local = w->mapTo(window, pos);
    qt_handleMouseEvent(window->windowHandle(), local, window->mapToGlobal(local), held, button, type,
                        Qt::NoModifier, time);
}

// A user's click: the pointer moves there, the button goes down and comes up.
inline void userClick(QWidget* w, QPointF pos, Qt::MouseButton button = Qt::LeftButton) {
    sendMouse(w, QEvent::MouseMove, pos);
    sendMouse(w, QEvent::MouseButtonPress, pos, button);
    sendMouse(w, QEvent::MouseButtonRelease, pos, button);
}

// Pixel of the board picture that shows a board point given in twips.
inline QPointF boardPixel(float x, float y) {
    return {x / 15.0, y / 15.0};
}
