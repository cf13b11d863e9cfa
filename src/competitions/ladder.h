#pragma once
// The ladder: people's tags hang in 18 slots of a board (slot 0 the top of column A, 17 the bottom
// of column C; a lower slot is a higher rank). Everything lives in the file Data/TagValues.txt, one
// line a tag: name|date|wins|losses|position| ("0/0/00" for a person who has not played; a position
// of 18 or more keeps the tag off the board). The class holds the tag list in file order and what
// each slot shows, reads and writes the file (every write replaces the whole file through
// Data/TagValues.tmp), and carries out the board's add, delete and drag moves and the challenge
// result. Errors are reported through the store's error reporter under the screen's procedure names
// ("Load_Values in frmLadder") and answered with false; the previous file then stays as it was.
#include "games/core/game_results.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

struct LadderTag {
    QString name;
    QString date = QStringLiteral("0/0/00");
    QString wins = QStringLiteral("0");
    QString losses = QStringLiteral("0");
    QString position;
    bool operator==(const LadderTag&) const = default;
};

// How the tags move after a won challenge.
enum class LadderRule { SwapPlaces = 0, SwapAndDrop = 1, Manual = 2 };
// The default rule of the setting "Ladder Swap" (0, 1 or 2); any other value is Swap Places.
LadderRule Ladder_Rule_From_Setting(int ladderSwap);

class Ladder {
  public:
    static constexpr int Board_Slots = 18; // slots 0..17 are shown
    static constexpr int Hidden_Slot = 18; // passes a tag below slot 17 while positions shift
    static constexpr int Achievement_Challenger_Won = 21;

    // Absolute path of Data/TagValues.txt in the program folder.
    static QString File_Path();

    // --- The file and the tag list ---
    // Rebuilds the tag list from the file and the board from the tags (slots no tag names are
    // empty). A missing file is an empty ladder. A line with fewer than five "|" is no tag. A tag
    // whose position is below 0 is kept in the list (so no later save loses it) but hangs nowhere,
    // and the load answers false after reporting it. A file that exists but cannot be read leaves
    // the list empty and blocks every save until a later load succeeds, so it is never overwritten.
    bool Load_Values();
    // Writes the list, leaving out tags with an empty name and tags named nameToDelete.
    bool Save_Values(const QString& nameToDelete = QString());
    // The names of the challenge lists: the text before the first "|" of every line of the file
    // (also of lines that are no tag, and an empty text for an empty line), in alphabetical order.
    static QStringList Populate_Player_List_Box();

    // --- The board's moves ---
    enum class AddOutcome { Added, Empty, Duplicate, Refused, SlotTaken, Failed };
    // A name typed for empty slot s (trimmed). Refused: the name holds "|", "/", "\", ".." or a control
    // character (the name may become part of a file path through the achievement award).
    AddOutcome Add_Tag(const QString& typedName, int slot);
    static QString Add_Message(AddOutcome outcome); // popup body for Duplicate and Refused
    // Deletes the person from the file and the list; the board is rebuilt.
    bool Delete_Ladder_Player(const QString& nameToDelete);
    // A tag dragged from slot `from` and dropped on slot `to`: onto a tag the two swap, onto an empty
    // slot it moves. False when `from` is empty or a slot is out of range.
    bool Move_Tag(int from, int to);

    // --- The challenge result ---
    // Whether "Update Positions" may be pressed: two different names, both on the board, the
    // challenged higher (a smaller slot) than the challenger.
    bool Can_Update(const QString& challenger, const QString& challenged) const;
    struct ChallengeResult {
        bool recorded = false;
        bool saved = false;
        bool moved = false;
        std::vector<TurnEffect> effects; // the challenger's achievement after a won challenge
    };
    // Counts the win and the loss, dates both tags `today` and moves the tags by the rule when the
    // challenger won. Nothing happens for a pair that Can_Update refuses.
    ChallengeResult Record_Challenge(const QString& challenger, const QString& challenged, bool challengerWon,
                                     LadderRule rule, const QDate& today);
    // Moves the tag of slot cutPos up into slot tagPos (tagPos < cutPos); the tags from tagPos down
    // shift one slot down, the tag of slot 17 passing through the hidden slot 18.
    void Insert_Tag(int cutPos, int tagPos);
    // Closes the first empty slot found from tagPos + 2 down to slot 18 (one gap only).
    void Close_Gaps(int tagPos);

    // --- What the screen shows ---
    int TotalTags() const { return static_cast<int>(tags_.size()); }
    QString Slot_Name(int slot) const;
    QString Slot_Info(int slot) const;      // info line of the slot's tag; empty for an empty slot
    int Slot_Of(const QString& name) const; // slot 0..17 showing the name, -1 when none
    const LadderTag* Tag_Named(const QString& name) const;
    // "Last Game <date in the user's order> | Rec <wins> - <losses>".
    static QString Info_Line(const LadderTag& tag);
    static QString New_Tag_Line(const QString& name, int slot);
    static QString Tag_Line(const LadderTag& tag);
    // Where slot 0..17 hangs on the board (twips): columns A, B, C of six slots each.
    static int Slot_Left(int slot);
    static int Slot_Top(int slot);

  private:
    LadderTag* tagNamed(const QString& name);
    void setPosition(const QString& name, int pos);
    void placeOnBoard();

    std::vector<LadderTag> tags_;
    std::array<QString, 19> board_{}; // names shown in slots 0..17, and the hidden slot 18
    bool unreadable_ = false;         // the file exists but could not be read: it is never overwritten
};
