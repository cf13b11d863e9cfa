// The game screen's own event filter: the routes its game laid to its handlers, then the shared
// filter; and the saved defaults onto the settings panel from the game's declared options.
#include "games/core/ui/computer_game_screen.h"

#include "platform/ui/twips.h"
#include "shell/ui/board_controls.h"
#include "shell/ui/screen_defaults.h"

#include <QMouseEvent>

// Only adds an entry to the table: the control's events arrive here once the screen is installed
// as its event filter. The true marks a route that ends the search, whatever its handler answers.
void ComputerGameScreen::Route_Event(QObject* control, QEvent::Type type,
                                     std::function<bool(QEvent&)> handle) {
    inputRoutes_.push_back({control, type, std::move(handle), true});
}

// Wraps the watcher as a handler and lays it as a route that does not end the search, so its false
// is never used as the answer and later routes still get the event.
void ComputerGameScreen::Watch_Event(QObject* control, QEvent::Type type,
                                     std::function<void(QEvent&)> watch) {
    inputRoutes_.push_back({control, type,
                            [watch = std::move(watch)](QEvent& e) {
                                watch(e);
                                return false;
                            },
                            false});
}

void ComputerGameScreen::Route_Press(QObject* control, std::function<void(int button)> press) {
    Route_Event(control, QEvent::MouseButtonPress, [press = std::move(press)](QEvent& e) {
        // The cast holds because the route is laid for MouseButtonPress alone, which Qt delivers
        // as a QMouseEvent.
        press(Button_Number(static_cast<QMouseEvent&>(e).button()));
        return true;
    });
}

// Lays three ending routes that answer true, so the overlay does not handle these mouse events
// itself. The point is measured from the overlay's own corner, which is why press and move pass
// the overlay along; a release needs only the button.
void ComputerGameScreen::Route_Pointer_To_Board(QWidget* overlay) {
    const auto route = [this, overlay](QEvent::Type type, auto to_board) {
        Route_Event(overlay, type, [to_board](QEvent& e) {
            const auto& m = static_cast<QMouseEvent&>(e);
            to_board(Button_Number(m.button()), float(platform::ui::twips(int(m.position().x()))),
                     float(platform::ui::twips(int(m.position().y()))));
            return true;
        });
    };
    route(QEvent::MouseButtonPress,
          [this, overlay](int button, float x, float y) { Overlay_Press(*overlay, button, x, y); });
    route(QEvent::MouseMove, [this, overlay](int, float x, float y) { Overlay_Move(*overlay, x, y); });
    route(QEvent::MouseButtonRelease, [this](int button, float, float) { Board_Marker_Release(button); });
}

// Routes are tried in the order they were laid. The first matching one that ends returns its
// answer, even false, and then neither later routes nor the shared filter see the event. A watcher
// therefore has to be laid before an ending route for the same control and type.
bool ComputerGameScreen::eventFilter(QObject* obj, QEvent* e) {
    for (const Input_Route& route : inputRoutes_)
        if (route.control == obj && route.type == e->type()) {
            const bool answer = route.handle(*e);
            if (route.ends) return answer;
        }
    return GameScreen::eventFilter(obj, e);
}

void ComputerGameScreen::Show_Saved_Defaults() {
    // A game that declares no option rows leaves the pointer null, and its panel stays as it is.
    if (Panel_Option_Rows) Menus::Defaults::Show_Options(*this, *Panel_Option_Rows);
}
