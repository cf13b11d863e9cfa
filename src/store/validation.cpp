/*
 * Checks names, hexadecimal text and e-mail addresses, and gets player names ready for the boxes
 * and the label that show them. Clean_Player_Text and Fit_Player_Now only compute and return a
 * result; applying it is left to the caller, as Clean_Player_Entry does for a box. The name lists
 * in G_Players and G_Game are only read, both from index 1. Check_Hex_Text answers through G_Setup
 * instead of a return value.
 */
#include "store/validation.h"

#include "store/file_io_basics.h"
#include "store/games.h"
#include "store/player_files.h"
#include "store/players_hooks.h"
#include "store/state_game.h"
#include "store/state_players.h"
#include "store/state_setup.h"

#include <QRegularExpression>
#include <algorithm>

namespace Validation {
namespace {

// A Games menu entry whose screen has player boxes.
bool isGameScreenWithBoxes(const QString& formName) {
    const store::Game_Descriptor* game = store::Game_Of_Form(formName);
    return game && game->max_players > 0;
}

} // namespace

bool Is_Reserved_Name(const QString& name, bool includeComputer) {
    const QString n = File_IO::Trim_Blanks(name).toUpper();
    if (n == QLatin1String("PRACTICE")) return true;
    // The whole name has to match, so "Player 13" and "Player 01" are free to use.
    for (int i = 1; i <= 12; ++i)
        if (n == QStringLiteral("PLAYER %1").arg(i)) return true;
    return includeComputer && n == QLatin1String("COMPUTER");
}

Clean_Result Clean_Player_Text(const QString& text, const QStringList& entries, int caret) {
    Clean_Result result;
    if (text.isEmpty()) return result;
    const QString upper = text.toUpper();
    for (const QString& entry : entries)
        if (entry.toUpper() == upper) return result;

    QString kept;
    int position = caret;
    // k counts from 1, so k <= caret means the character stands before the caret. With "Jo!hn" and
    // the caret at 4, dropping "!" gives "John" with the caret at 3, still behind the "h".
    for (qsizetype k = 1; k <= text.size(); ++k) {
        const QChar c = text.at(k - 1);
        if (store::Is_Player_Name_Char(c))
            kept.append(c);
        else if (k <= caret)
            --position;
    }
    kept.truncate(kMaxPlayerNameLength);
    if (kept == text) return result;

    result.changed = true;
    result.text = kept;
    // Cutting the text can leave the caret beyond its end: 13 letters with the caret at 13 become
    // 11 with the caret at 11.
    result.caret = std::clamp(position, 0, static_cast<int>(kept.size()));
    return result;
}

void Clean_Player_Entry(store::Player_Box& box) {
    const Clean_Result r = Clean_Player_Text(box.text(), box.items(), box.caret());
    // Text that is already clean is not set again. Should setText raise another change, that
    // second pass ends here.
    if (!r.changed) return;
    box.setText(r.text);
    box.setCaret(r.caret);
}

Fit_Result Fit_Player_Now(const std::function<double(double fontSize)>& widthAt, double startSize,
                          double widthLimit, double centre) {
    Fit_Result r;
    r.font_size = startSize;
    r.width = widthAt(r.font_size);
    if (r.width > widthLimit) {
        // A name within widthLimit keeps its size and gets no extra width. A wider one has to go
        // 20 below the limit, to leave room for the 20 added afterwards: with a limit of 200 it
        // shrinks to 180 or less.
        while (r.width > widthLimit - 20) {
            // Tested before shrinking, so the size never falls below the minimum by this loop:
            // from 9 it tries 8.5 and 8, then elides.
            if (r.font_size - 0.5 < kMinNowFontSize) {
                // Even the smallest size does not fit: the text is elided to the room there is.
                r.elide = true;
                r.elide_width = std::max(0.0, widthLimit - 20);
                r.width = r.elide_width;
                break;
            }
            r.font_size -= 0.5;
            r.width = widthAt(r.font_size);
        }
        r.width += 20;
    }
    r.left = centre - r.width / 2;
    return r;
}

void Offer_New_Player_Name(const QString& name) {
    if (Is_Reserved_Name(name, true)) return;
    const QString upper = name.toUpper();
    // Index 0 is not a player, so the last usable index is the list's size less one, even if
    // Player_Count is larger.
    const int count = std::min<int>(G_Players.Player_Count, static_cast<int>(G_Players.Player_Names.size()) - 1);
    for (int i = 1; i <= count; ++i)
        if (G_Players.Player_Names.at(i).toUpper() == upper) return;
    const Popup_Answer answer = store::Players_Ask(
        store::Popup_Request{name + QStringLiteral(" is a New Player.\nDo you want to Add this Player?"),
                             QStringLiteral("New Player Name"), Message_Kind::Yes_No, QStringLiteral("Blue"), 14});
    if (answer != Popup_Answer::Yes) return;
    // Without a hook set, a Yes has no effect.
    if (store::Players_Open_Setup_Hook()) store::Players_Open_Setup_Hook()(name);
}

void Restore_Player_Names(const QString& formName, const std::vector<store::Player_Box*>& boxes) {
    if (!isGameScreenWithBoxes(formName)) return;
    // The smallest of the three bounds keeps both lookups in range; name i belongs to boxes[i -
    // 1].
    const int last = std::min({G_Game.Number_Of_Players, static_cast<int>(boxes.size()),
                               static_cast<int>(G_Game.Game_Player_Names.size()) - 1});
    for (int i = 1; i <= last; ++i) {
        const QString& n = G_Game.Game_Player_Names.at(i);
        // An empty name or a null box is skipped, so the box keeps its present text.
        if (!n.isEmpty() && boxes[i - 1]) boxes[i - 1]->setText(n);
    }
}

void Check_Hex_Text(const QString& text) {
    // Cleared first, so each early return leaves the text marked invalid. The length is not
    // checked here.
    G_Setup.Hex_Text_Valid = false;
    if (text.isEmpty()) return;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex) return;
    }
    G_Setup.Hex_Text_Valid = true;
}

bool Is_Valid_Email(const QString& text) {
    // Matched against the whole text: a final line break does not slip past the end anchor.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[^@\\s]+@[^@\\s]+\\.[^@\\s.]+")));
    if (!pattern.isValid()) {
        store::Players_Error(QStringLiteral("Is_Valid_Email in Validation"), 5, pattern.errorString());
        return false;
    }
    return pattern.match(text).hasMatch();
}

} // namespace Validation
