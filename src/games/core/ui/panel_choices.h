#pragma once
// The settings panel's own choices that are no declared option of the game (Golf's scoring input,
// a game's frames in a look of their own): a titled frame, and a radio button or tick box in it,
// each one row naming all it is given.
#include "games/core/ui/screen_parts.h"

#include <QFont>
#include <QString>

#include <optional>

class GameScreen;
class QGroupBox;
class QWidget;

namespace settings_panel {

// A titled frame on `parent`: its title, object name and place, in `font` and `sheet` (as set) where
// given.
struct Frame_Spec {
    QString title;
    QString name;
    screen_parts::Twips place;
    std::optional<QFont> font{};
    QString sheet{};
};
QGroupBox* Titled_Frame(QWidget* parent, const Frame_Spec& spec);

// A choice on `parent`: its text, object name and place, in `font` and `sheet` (as set) where given.
// With `focus_back` a release of the pointer on it hands the focus back to the board's decoy.
struct Choice_Spec {
    QString text;
    QString name;
    screen_parts::Twips place;
    std::optional<QFont> font{};
    QString sheet{};
    bool focus_back = true;
};
// W is QRadioButton or QCheckBox.
template <class W> W* Choice(GameScreen& screen, QWidget* parent, const Choice_Spec& spec);

} // namespace settings_panel
