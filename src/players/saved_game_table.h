#pragma once
// The games a saved game can belong to (the entries of the game list with a save word), by the game
// word that begins its file name: the running-game caption the Games menu uses, the window of the
// game and the text of its Games menu item.
#include <QString>

#include <optional>

namespace store {

struct Saved_Game_Kind {
    QString word;       // "01", "Cricket", "PintBattle", ...
    QString caption;    // Current_Game while the game runs: "  '01", "  Pint Battle", ...
    QString screen;     // window name: "frm01", "frmPintBattle", ...
    QString menu_item;  // Games menu item text: "'01", "Pint Battle", ...
};

// The kind of a game word (exact, case-sensitive); nothing for a word that names no game.
std::optional<Saved_Game_Kind> Saved_Game_Kind_Of(const QString& word);

// "No Description Found" for an empty or blank description, else the description itself.
QString Shown_Description(const QString& description);

} // namespace store
