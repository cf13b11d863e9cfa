#pragma once
// Rules for player names and e-mail addresses, and the helpers the game screens share for their
// player boxes and the label naming the current thrower.
#include "store/players_box.h"

#include <QString>
#include <functional>
#include <vector>

namespace Validation {

// "Player 1" to "Player 12" and "Practice" (blanks around and letter case ignored) are reserved;
// "Computer" too when includeComputer is set.
bool Is_Reserved_Name(const QString& name, bool includeComputer);

// Longest typed player name.
constexpr int kMaxPlayerNameLength = 11;

// What a typed name becomes: the result of cleaning text with the caret at caret.
struct Clean_Result {
    bool changed = false; // false: leave the box alone
    QString text;
    int caret = 0;
};
// Keeps letters A-Z/a-z, digits, blank, "_" and "-", cuts to 11 characters and keeps the caret
// between the same characters. A text equal to one of the list entries (letter case ignored) is
// left untouched, whatever it holds.
Clean_Result Clean_Player_Text(const QString& text, const QStringList& entries, int caret);
// Change handler body of a player box: applies Clean_Player_Text to the box.
void Clean_Player_Entry(store::Player_Box& box);

// Fitting the current thrower's name into its label, which sizes itself to its text.
// widthAt answers the label's width in twips for a font size. The font shrinks in half-point steps
// until the label is at most widthLimit - 20 twips wide, then the label is widened by 20 twips and
// centred on centre. The shrinking stops at kMinNowFontSize; a name still too wide there is elided
// to elideWidth.
constexpr double kMinNowFontSize = 8.0;
struct Fit_Result {
    double font_size = 0;
    double width = 0;
    double left = 0;
    bool elide = false;
    double elide_width = 0; // with elide: the width the text must be elided to
};
Fit_Result Fit_Player_Now(const std::function<double(double fontSize)>& widthAt, double startSize,
                          double widthLimit, double centre);

// Asks whether a name that is not in the last filled player box should become a player, and opens
// the player setup screen with it on Yes. Reserved names and listed names are not asked about.
void Offer_New_Player_Name(const QString& name);

// Puts the last game's names back into the player boxes of a game screen (boxes[0] is box 1).
// Windows other than the game screens with player boxes are not touched.
void Restore_Player_Names(const QString& formName, const std::vector<store::Player_Box*>& boxes);

// Sets Hex_Text_Valid: true for a non-empty text of hexadecimal digits only.
void Check_Hex_Text(const QString& text);

// One "@", something before it, a dot in the domain followed by a last part without dots, no
// white space anywhere.
bool Is_Valid_Email(const QString& text);

} // namespace Validation
