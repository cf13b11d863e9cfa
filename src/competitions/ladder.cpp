/*
 * Keeps two views of the ladder in step: the tag list, which is what gets saved, and the board
 * array of names by slot, which a load rebuilds from the positions in the list. A drag or a won
 * challenge changes both in memory and then writes the list. Adding goes the other way: it writes
 * the file first and loads it again. Load_Values has to run before a save or a delete, since these
 * write whatever list is in memory.
 */
#include "competitions/ladder.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "platform/vb_runtime.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/safe_names.h"

#include <QCollator>

#include <algorithm>
#include <optional>

namespace {

const QString kBar = QStringLiteral("|");

// The five fields of a line; nothing for a line with fewer than five bars.
std::optional<LadderTag> parseLine(const QString& line) {
    // A field counts only once its closing bar is seen, and text after the fifth bar is ignored.
    // "Ann|0/0/00|3|1|4|" gives five fields; without the last bar it gives four and the line is no
    // tag.
    QStringList fields;
    QString field;
    for (const QChar c : line) {
        if (c == QLatin1Char('|')) {
            fields << field;
            field.clear();
            if (fields.size() == 5) break;
        } else {
            field += c;
        }
    }
    if (fields.size() < 5) return std::nullopt;
    return LadderTag{fields[0], fields[1], fields[2], fields[3], fields[4]};
}

QString numberText(double v) {
    return vb::CStr(v);
}

// Accepts the hidden slot 18 as well, unlike the tests against Board_Slots.
bool validSlot(int s) {
    return s >= 0 && s <= Ladder::Hidden_Slot;
}

} // namespace

LadderRule Ladder_Rule_From_Setting(int ladderSwap) {
    switch (ladderSwap) {
    case 1:
        return LadderRule::SwapAndDrop;
    case 2:
        return LadderRule::Manual;
    default:
        return LadderRule::SwapPlaces;
    }
}

int Ladder::Slot_Left(int slot) {
    // Slots run down a column before the next one starts: slot 8 is column 8 / 6 = 1 and row 8 % 6
    // = 2, so it hangs at left 7875 and top 3960 + 2 * 1680 = 7320.
    static const int lefts[] = {2160, 7875, 13560};
    return slot >= 0 && slot < Board_Slots ? lefts[slot / 6] : 0;
}

int Ladder::Slot_Top(int slot) {
    return slot >= 0 && slot < Board_Slots ? 3960 + 1680 * (slot % 6) : 0;
}

QString Ladder::File_Path() {
    return platform::programPath(QStringLiteral("Data/TagValues.txt"));
}

QString Ladder::Tag_Line(const LadderTag& t) {
    // The closing bar is part of the format: parseLine rejects a line that lacks it.
    return t.name + kBar + t.date + kBar + t.wins + kBar + t.losses + kBar + t.position + kBar;
}

QString Ladder::New_Tag_Line(const QString& name, int slot) {
    return Tag_Line(LadderTag{name, QStringLiteral("0/0/00"), QStringLiteral("0"), QStringLiteral("0"),
                              QString::number(slot)});
}

QString Ladder::Info_Line(const LadderTag& t) {
    return QStringLiteral("Last Game ") + File_IO::Date_To_Local_Order(t.date) + QStringLiteral(" | Rec ") +
           t.wins + QStringLiteral(" - ") + t.losses;
}

bool Ladder::Load_Values() {
    tags_.clear();
    board_.fill(QString());
    // Cleared before the file is looked at, so a missing file or a successful read lifts the block
    // on saving.
    unreadable_ = false;
    const QString path = File_Path();
    if (!File_IO::File_Exists(path)) return true;
    QStringList lines;
    try {
        lines = File_IO::Read_Whole_File(path, QStringLiteral("Load_Values"));
    } catch (const std::exception& e) {
        // Nothing was read: the file must not be overwritten by the empty list until it can be read.
        unreadable_ = true;
        File_IO::Report_Error(QStringLiteral("Load_Values in frmLadder"), e);
        return false;
    }
    for (const QString& line : lines)
        if (auto tag = parseLine(line)) tags_.push_back(*tag);
    // Holds the name of the first tag with a position below 0; further ones are not reported.
    QString problem;
    for (const LadderTag& t : tags_)
        if (vb::Val(t.position) < 0 && problem.isEmpty()) problem = t.name;
    // The board is filled before the error is reported, so the other tags hang even when one
    // position is bad.
    placeOnBoard();
    if (!problem.isEmpty()) {
        File_IO::Report_Error(QStringLiteral("Load_Values in frmLadder"), 9,
                              QStringLiteral("Subscript out of range (the ladder position of ") + problem +
                                  QStringLiteral(" is below 0; the tag stays off the board)"));
        return false;
    }
    return true;
}

void Ladder::placeOnBoard() {
    board_.fill(QString());
    // When two tags carry the same position, the later one in the list takes the slot; the earlier
    // one stays in the list but is not shown.
    for (const LadderTag& t : tags_) {
        const double v = vb::Val(t.position);
        // The range is tested on the double first, so a huge number does not reach CInt. The test
        // after it is still needed because CInt rounds: 17.6 passes here and becomes 18.
        if (v < 0 || v >= Board_Slots) continue;
        const int s = vb::CInt(v);
        if (s >= 0 && s < Board_Slots) board_[static_cast<size_t>(s)] = t.name;
    }
}

bool Ladder::Save_Values(const QString& nameToDelete) {
    if (unreadable_) {
        File_IO::Report_Error(QStringLiteral("Save_Values in frmLadder"), 75,
                              QStringLiteral("Path/File access error (TagValues.txt could not be read, so it "
                                             "was not overwritten)"));
        return false;
    }
    QStringList lines;
    for (const LadderTag& t : tags_) {
        // With the default empty nameToDelete the second test matches nothing new. The list itself
        // is not changed here, which is why a delete has to load again afterwards.
        if (t.name.isEmpty() || t.name == nameToDelete) continue;
        lines << Tag_Line(t);
    }
    try {
        File_IO::Write_Whole_File(File_Path(), lines, QStringLiteral("Save_Values"));
    } catch (const std::exception& e) {
        File_IO::Report_Error(QStringLiteral("Save_Values in frmLadder"), e);
        return false;
    }
    return true;
}

// The pointer aims into tags_ and is no longer valid after the next Load_Values.
LadderTag* Ladder::tagNamed(const QString& name) {
    for (LadderTag& t : tags_)
        if (t.name == name) return &t;
    return nullptr;
}

const LadderTag* Ladder::Tag_Named(const QString& name) const {
    for (const LadderTag& t : tags_)
        if (t.name == name) return &t;
    return nullptr;
}

QStringList Ladder::Populate_Player_List_Box() {
    QStringList names;
    const QString path = File_Path();
    if (!File_IO::File_Exists(path)) return names;
    try {
        // Reads the file afresh instead of using tags_, so it works without a loaded ladder. If
        // the read throws, the list stays empty.
        for (const QString& line :
             File_IO::Read_Whole_File(path, QStringLiteral("Populate_Player_List_Box"))) {
            const qsizetype bar = line.indexOf(QLatin1Char('|'));
            names << (bar < 0 ? line : line.left(bar));
        }
    } catch (const std::exception& e) {
        File_IO::Report_Error(QStringLiteral("Populate_Player_List_Box in frmLadder"), e);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that differ only in case compare as equal, and the stable sort keeps those in file
    // order.
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}

// The first test that fails decides the answer, so a name already in use, typed for a taken slot,
// gives SlotTaken and not Duplicate.
Ladder::AddOutcome Ladder::Add_Tag(const QString& typedName, int slot) {
    const QString name = File_IO::Trim_Blanks(typedName);
    if (name.isEmpty()) return AddOutcome::Empty;
    if (slot < 0 || slot >= Board_Slots || !board_[static_cast<size_t>(slot)].isEmpty())
        return AddOutcome::SlotTaken;
    // The comparison is exact, so "Ann" and "ann" are two people. Tags that hang off the board
    // count as well, because the whole list is searched.
    if (Tag_Named(name)) return AddOutcome::Duplicate;
    if (!store::Is_Safe_Name_Part(name)) return AddOutcome::Refused;
    const QString path = File_Path();
    try {
        // The whole file is written again with the new line at its end, so a last line without its
        // line ending cannot swallow the new tag.
        QStringList lines;
        // The lines come from the file and not from tags_, so lines that are no tag survive an
        // add, though Save_Values would drop them. A failed read throws before the write, which
        // leaves the file as it was.
        if (File_IO::File_Exists(path)) lines = File_IO::Read_Whole_File(path, QStringLiteral("Add_Tag"));
        lines << New_Tag_Line(name, slot);
        File_IO::Write_Whole_File(path, lines, QStringLiteral("Add_Tag"));
    } catch (const std::exception& e) {
        File_IO::Report_Error(QStringLiteral("Add_Tag in frmLadder"), e);
        return AddOutcome::Failed;
    }
    // Brings the list and the board up to date with the new line. Its answer is not passed on,
    // because the tag is already in the file by then.
    Load_Values();
    return AddOutcome::Added;
}

QString Ladder::Add_Message(AddOutcome outcome) {
    switch (outcome) {
    case AddOutcome::Duplicate:
        return QStringLiteral("This name already exists.\r\nPlease use a different name.");
    case AddOutcome::Refused:
        return QStringLiteral(
            "A name can't contain | / \\ or two dots in a row.\r\nPlease use a different name.");
    default:
        return QString();
    }
}

bool Ladder::Delete_Ladder_Player(const QString& nameToDelete) {
    // The save leaves the person out of the file only; the load then removes the tag from memory
    // and empties the slot. After a failed save nothing is loaded, so the person stays in the list
    // too.
    if (!Save_Values(nameToDelete)) return false;
    return Load_Values();
}

QString Ladder::Slot_Name(int slot) const {
    return validSlot(slot) ? board_[static_cast<size_t>(slot)] : QString();
}

QString Ladder::Slot_Info(int slot) const {
    if (!validSlot(slot) || board_[static_cast<size_t>(slot)].isEmpty()) return QString();
    const LadderTag* t = Tag_Named(board_[static_cast<size_t>(slot)]);
    return t ? Info_Line(*t) : QString();
}

int Ladder::Slot_Of(const QString& name) const {
    // Empty slots hold an empty text, so without this test an empty name would match the first
    // free slot.
    if (name.isEmpty()) return -1;
    for (int s = 0; s < Board_Slots; ++s)
        if (board_[static_cast<size_t>(s)] == name) return s;
    return -1;
}

// Changes the list only. The caller has to put the name into board_ itself, or the two views drift
// apart.
void Ladder::setPosition(const QString& name, int pos) {
    if (LadderTag* t = tagNamed(name)) t->position = QString::number(pos);
}

bool Ladder::Move_Tag(int from, int to) {
    if (from < 0 || from >= Board_Slots || to < 0 || to >= Board_Slots) return false;
    const QString moving = board_[static_cast<size_t>(from)];
    if (moving.isEmpty()) return false;
    // A tag dropped on its own slot skips the exchange but is still saved. Memory changes before
    // the write, so false can also mean that only the write failed.
    if (from != to) {
        const QString there = board_[static_cast<size_t>(to)];
        setPosition(moving, to);
        if (!there.isEmpty()) setPosition(there, from);
        board_[static_cast<size_t>(to)] = moving;
        board_[static_cast<size_t>(from)] = there;
    }
    return Save_Values();
}

bool Ladder::Can_Update(const QString& challenger, const QString& challenged) const {
    if (challenger.isEmpty() || challenged.isEmpty() || challenger == challenged) return false;
    const int from = Slot_Of(challenger);
    const int to = Slot_Of(challenged);
    // With the challenger in slot 7 and the challenged in slot 3 this is true; the other way round
    // it is false. A tag off the board gives -1 and is refused.
    return from >= 0 && to >= 0 && to < from;
}

void Ladder::Insert_Tag(int cutPos, int tagPos) {
    if (!validSlot(cutPos) || tagPos < 0 || tagPos >= cutPos) return;
    const QString kept = board_[static_cast<size_t>(cutPos)];
    // Emptying the slot first leaves a hole that the shift below carries one slot down, to cutPos
    // + 1. Close_Gaps looks for that hole afterwards.
    board_[static_cast<size_t>(cutPos)].clear();
    // Runs from the bottom up so that each name is copied before its slot is overwritten. A tag
    // pushed out of slot 17 gets position 18 for the moment; the positions must be put right
    // before a save.
    for (int n = Hidden_Slot; n >= tagPos + 1; --n) {
        board_[static_cast<size_t>(n)] = board_[static_cast<size_t>(n - 1)];
        if (!board_[static_cast<size_t>(n)].isEmpty()) setPosition(board_[static_cast<size_t>(n)], n);
    }
    board_[static_cast<size_t>(tagPos)] = kept;
    if (!kept.isEmpty()) setPosition(kept, tagPos);
}

void Ladder::Close_Gaps(int tagPos) {
    int gap = -1;
    // After Insert_Tag, slot tagPos holds the moved tag and tagPos + 1 the one it pushed down, so
    // tagPos + 2 is the first slot that can be empty.
    for (int s = std::max(0, tagPos + 2); s <= Hidden_Slot; ++s)
        if (board_[static_cast<size_t>(s)].isEmpty()) {
            gap = s;
            break;
        }
    if (gap < 0) return;
    // Pulls everything below the gap up by one, so a name waiting in slot 18 returns to slot 17.
    // Slot 18 itself keeps its copy, which the caller has to clear.
    for (int i = gap; i < Hidden_Slot; ++i) {
        const QString below = board_[static_cast<size_t>(i + 1)];
        if (!below.isEmpty()) setPosition(below, i);
        board_[static_cast<size_t>(i)] = below;
    }
}

Ladder::ChallengeResult Ladder::Record_Challenge(const QString& challenger, const QString& challenged,
                                                 bool challengerWon, LadderRule rule, const QDate& today) {
    ChallengeResult r;
    if (!Can_Update(challenger, challenged)) return r;
    r.recorded = true;
    // Both slots are read before anything moves, because the steps below need the old places.
    const int challengerSlot = Slot_Of(challenger);
    const int challengedSlot = Slot_Of(challenged);
    const QString date = vb::StoredDate(today);
    const QString& winner = challengerWon ? challenger : challenged;
    const QString& loser = challengerWon ? challenged : challenger;
    // The counts are kept as text and go through a number for the sum: "3" becomes "4".
    if (LadderTag* t = tagNamed(winner)) {
        t->wins = numberText(vb::Val(t->wins) + 1);
        t->date = date;
    }
    if (LadderTag* t = tagNamed(loser)) {
        t->losses = numberText(vb::Val(t->losses) + 1);
        t->date = date;
    }
    if (challengerWon)
        r.effects.push_back(TurnEffect::Achievement(Achievement_Challenger_Won, challenger.toStdString()));

    // Under Manual neither branch runs: the result is counted and saved, but moved stays false and
    // the tags are left for dragging. A lost challenge moves nothing under any rule.
    if (challengerWon && rule == LadderRule::SwapPlaces) {
        board_[static_cast<size_t>(challengedSlot)] = challenger;
        board_[static_cast<size_t>(challengerSlot)] = challenged;
        setPosition(challenger, challengedSlot);
        setPosition(challenged, challengerSlot);
        r.moved = true;
    } else if (challengerWon && rule == LadderRule::SwapAndDrop) {
        // Take A B C D E in slots 0 to 4 and let D beat B. The insert gives A D B C, an empty slot
        // 4 and E in slot 5; closing the gap brings E back to slot 4, so only B and C have
        // dropped.
        Insert_Tag(challengerSlot, challengedSlot);
        Close_Gaps(challengedSlot);
        board_[Hidden_Slot].clear(); // never shown; every tag that passed through it is back on the board
        r.moved = true;
    }
    // One write for the whole result: the file never holds a half-recorded challenge.
    r.saved = Save_Values();
    return r;
}
