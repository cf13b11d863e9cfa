/*
 * Creates, lists and deletes players, each of whom is a line in the player list plus separate
 * files for profile, statistics and achievements. Get_Player_Names fills the selection boxes and
 * the shared G_Players from the list. Offer_New_Profile adds to the list and Del_Player takes from
 * it, but neither updates G_Players itself, so the names have to be read again afterwards. The
 * operations that touch files catch what their helpers throw and report it, so callers see no
 * exception from a refused name or a failed write.
 */
#include "store/players.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "platform/vb_runtime.h"
#include "store/file_io_basics.h"
#include "store/games.h"
#include "store/merge.h"
#include "store/player_files.h"
#include "store/players_hooks.h"
#include "store/program_paths.h"
#include "store/state_players.h"
#include "store/validation.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace File_IO {
namespace {

// Error 52 ("Bad file name"): a name that may not become a file name.
constexpr long kBadFileName = 52;

// Holds the names declined since the last reset, each between bars: declining Ann and then Bob
// gives "|Ann||Bob|". The bars make a search match whole names only, so "|An|" is not found. No
// name can hold a bar itself, because Is_Safe_Player_Name runs first.
QString& declinedNames() {
    static QString declined;
    return declined;
}

QString darts(const QString& relative) {
    return platform::programPath(QStringLiteral("Darts/") + relative);
}

bool sameName(const QString& a, const QString& b) {
    return store::Player_File_Name(a).compare(store::Player_File_Name(b), Qt::CaseInsensitive) == 0;
}

bool listHolds(const QStringList& list, const QString& name) {
    return std::any_of(list.begin(), list.end(), [&](const QString& line) { return sameName(line, name); });
}

// Turns a refused name into an exception, so that the caller's try block ends before the file is
// touched.
QString requirePath(const QString& name, store::Player_File kind, const QString& source) {
    auto p = store::Player_File_Path(name, kind);
    if (!p) throw AppError(kBadFileName, source, QStringLiteral("Bad file name: ") + name);
    return *p;
}

} // namespace

QString Default_Barrel_Path() {
    return darts(QStringLiteral("Barrels/Assorted/6.gif"));
}
QString Default_Shaft_Path() {
    return darts(QStringLiteral("Shafts/Solid/1.gif"));
}
QString Default_Flight_Path() {
    return darts(QStringLiteral("Flights/Solid/13.gif"));
}

// Builds the text of a profile: 18 lines, or 16 when avatarLines is false. The name is written as
// given, so callers pass it already trimmed.
QStringList Profile_Lines(const QString& name, const QString& barrel, const QString& shaft,
                          const QString& flight, const QString& useAvatar, bool avatarLines) {
    QStringList lines{QStringLiteral("F_Name: "),
                      QStringLiteral("L_Name: "),
                      QStringLiteral("P_Name: ") + name,
                      QStringLiteral("Address: "),
                      QStringLiteral("City: "),
                      QStringLiteral("State: "),
                      QStringLiteral("Zip: "),
                      QStringLiteral("E_Mail: "),
                      QStringLiteral("Phone: "),
                      QStringLiteral("Fees: "),
                      QStringLiteral("Fees Paid: "),
                      QStringLiteral("Fees Owed: "),
                      QStringLiteral("Dart Barrel: ") + store::Stored_Path_Text(barrel),
                      QStringLiteral("Dart Shaft: ") + store::Stored_Path_Text(shaft),
                      QStringLiteral("Dart Flight: ") + store::Stored_Path_Text(flight)};
    if (avatarLines) {
        lines << QStringLiteral("Avatar: ");
        lines << QStringLiteral("Use Avatar: ") + useAvatar;
    }
    lines << QStringLiteral("Song: ");
    return lines;
}

// The game's own maximum wins; the caller's count stands when the form belongs to no game or the
// game has no positive maximum.
int Player_Box_Count(const QString& formName, int callerCount) {
    const store::Game_Descriptor* game = store::Game_Of_Form(formName);
    return game && game->max_players > 0 ? game->max_players : callerCount;
}

// Puts the player names into the first count boxes and the same names into G_Players. The count is
// input and result at once: it comes back as Player_Box_Count's answer, even when the list turns
// out to be missing.
void Get_Player_Names(const QString& formName, const std::vector<store::Player_Box*>& boxes, int& count,
                      bool leaveOut) {
    try {
        count = Player_Box_Count(formName, count);
        // Keeps the loops within the boxes that exist: a count of 4 with 2 boxes fills 2, and a
        // negative count fills none. The count itself is not limited.
        const int filled = std::clamp(count, 0, static_cast<int>(boxes.size()));
        for (int i = 0; i < filled; ++i)
            if (boxes[i]) boxes[i]->clearItems();

        const QString listPath = store::Player_List_Path();
        // The boxes are already empty here, while G_Players keeps its earlier names, since it is
        // reset only after the list has been read.
        if (!File_Exists(listPath)) {
            store::Players_Tell(QStringLiteral("Player List File Not Found\n") + platform::appPath() +
                                    QStringLiteral("\n/Players/Players.lst"),
                                QStringLiteral("File Not Found"), QStringLiteral("Yellow"));
            return;
        }
        static const QStringList computerLeftOut{"frmAchievements", "frmTournament", "frmAdmin", "frmStats"};
        const bool computerReserved = computerLeftOut.contains(formName);
        const QStringList lines = Read_Whole_File(listPath, QStringLiteral("Get_Player_Names"));
        G_Players.Player_Count = 0;
        // Entry 0 is an empty filler, so names are counted from 1: Ann and Bob give "", Ann, Bob
        // with a Player_Count of 2, which is also the last valid index.
        G_Players.Player_Names = QStringList{QString()};
        QStringList names;
        names.reserve(lines.size());
        for (const QString& line : lines)
            if (!leaveOut || !Validation::Is_Reserved_Name(line, computerReserved)) names << line;
        // Each box takes the whole list at once.
        for (int i = 0; i < filled; ++i)
            if (boxes[i]) boxes[i]->addItems(names);
        // With no box to fill, G_Players stays reset: count 0 and only the filler entry.
        if (filled >= 1) {
            G_Players.Player_Count = int(names.size());
            G_Players.Player_Names.append(names);
        }
    } catch (const std::exception& e) {
        store::Players_Error(QStringLiteral("Get_Player_Names in File_IO"), e);
    }
}

void Reset_Declined_Profiles() {
    declinedNames().clear();
}

// Offers to make a player of a typed name that has no profile. On Yes it creates the profile, the
// list entry, the statistics and the achievements, in that order. Blank, reserved, refused,
// existing and already declined names end it without a question.
void Offer_New_Profile(const QString& typed) {
    const QString name = store::Player_File_Name(typed);
    if (name.isEmpty() || Validation::Is_Reserved_Name(name, true)) return;
    // The name rule comes before any file look-up: a refused name never becomes a path.
    if (!store::Is_Safe_Player_Name(name)) return;
    const QString source = QStringLiteral("Offer_New_Profile");
    try {
        const QString info = requirePath(name, store::Player_File::Info, source);
        if (File_Exists(info)) return;
        if (declinedNames().contains(QLatin1Char('|') + name + QLatin1Char('|'), Qt::CaseInsensitive)) return;

        const Popup_Answer answer = store::Players_Ask(
            store::Popup_Request{name + QStringLiteral(" isn't a player yet.\n\nCreate a player profile?"),
                                 QStringLiteral("New Player"), Message_Kind::Yes_No, QStringLiteral("Blue"), 14});
        // Any answer but Yes counts as declined, and the name is not offered again until
        // Reset_Declined_Profiles.
        if (answer != Popup_Answer::Yes) {
            declinedNames() += QLatin1Char('|') + name + QLatin1Char('|');
            return;
        }

        Write_Whole_File(info,
                         Profile_Lines(name, Default_Barrel_Path(), Default_Shaft_Path(),
                                       Default_Flight_Path(), QStringLiteral("0")),
                         source);

        // The list gains the name only when it does not hold it yet (any capitals, blanks around).
        const QString listPath = store::Player_List_Path();
        // A missing list file counts as an empty list, so the write below then starts it with this
        // one name.
        QStringList list;
        if (File_Exists(listPath)) list = Read_Whole_File(listPath, source);
        if (!listHolds(list, name)) {
            list.append(name);
            Write_Whole_File(listPath, list, source);
        }

        // A player whose profile went missing keeps their statistics and achievements.
        const QString stats = requirePath(name, store::Player_File::Stats, source);
        if (!File_Exists(stats)) Copy_Whole_File(store::Player_Stats_Template_Path(), stats, source);
        const QString achievements = requirePath(name, store::Player_File::Achievements, source);
        if (!File_Exists(achievements))
            Copy_Whole_File(store::Blank_Achievements_Template_Path(), achievements, source);

        store::Players_Tell(
            QStringLiteral("A profile has been created for ") + name +
                QStringLiteral(".\n\nUse Setup Player to choose darts, an avatar and a winning song."),
            QStringLiteral("New Player"), QStringLiteral("Blue"));
        store::Players_Award(name, 1);
    } catch (const std::exception& e) {
        store::Players_Error(QStringLiteral("Offer_New_Profile in File_IO"), e);
    }
}

// Unlike Offer_New_Profile, this does not look for an existing profile first, so a caller that
// wants to keep one must check. The "Use Avatar" line gets no value here, where Offer_New_Profile
// writes 0.
void Create_INFO_File(const QString& name, const QString& barrelPath, const QString& shaftPath,
                      const QString& flightPath) {
    const QString source = QStringLiteral("Create_INFO_File");
    try {
        const QString info = requirePath(name, store::Player_File::Info, source);
        Write_Whole_File(
            info, Profile_Lines(store::Player_File_Name(name), barrelPath, shaftPath, flightPath, QString()),
            source);
    } catch (const std::exception& e) {
        store::Players_Error(QStringLiteral("Create_INFO_File in File_IO"), e);
    }
}

bool Create_STATS_File(const QString& name) {
    const QString source = QStringLiteral("Create_STATS_File");
    try {
        const QString stats = requirePath(name, store::Player_File::Stats, source);
        Copy_Whole_File(store::Player_Stats_Template_Path(), stats, source);
        const QFileInfo info(platform::resolvePath(stats));
        // The result comes from looking at the disk after the copy: false when the file is
        // missing, hidden or not a regular file. A refused name or an exception from the copy
        // gives false through the catch.
        return info.exists() && info.isFile() && !info.isHidden();
    } catch (const std::exception& e) {
        store::Players_Error(QStringLiteral("Create_STATS_File in File_IO"), e);
        return false;
    }
}

// Gives Player 1 to Player 12 and Computer a profile where one is missing; existing profiles are
// not touched, so repeated calls do no harm to them. One try block covers all thirteen, so the
// first failure ends the run with at most one report.
void Create_Reserved_Players() {
    const QString source = QStringLiteral("Create_Reserved_Players");
    try {
        for (int n = 1; n <= 12; ++n) {
            const QString name = QStringLiteral("Player %1").arg(n);
            const QString info = requirePath(name, store::Player_File::Info, source);
            if (File_Exists(info)) continue;
            // The flight picture carries the player's number: Player 3 gets Reserved/P3.gif, while
            // all twelve share the barrel and shaft.
            Write_Whole_File(info,
                             Profile_Lines(name, darts(QStringLiteral("Reserved/PlayerBarrel.gif")),
                                           darts(QStringLiteral("Reserved/PlayerShaft.gif")),
                                           darts(QStringLiteral("Reserved/P%1.gif").arg(n)), QString()),
                             source);
        }
        const QString computer = QStringLiteral("Computer");
        const QString info = requirePath(computer, store::Player_File::Info, source);
        if (!File_Exists(info))
            Write_Whole_File(info,
                             Profile_Lines(computer, darts(QStringLiteral("Reserved/CompBarrel.gif")),
                                           darts(QStringLiteral("Reserved/CompShaft.gif")),
                                           darts(QStringLiteral("Reserved/CompFlight.gif")), QString(),
                                           false),
                             source);
    } catch (const std::exception& e) {
        // The start-up merge has told already that the folder cannot be written to (or is full);
        // the players' part of it, which may still go on beside, tells that first.
        const auto* error = dynamic_cast<const AppError*>(&e);
        // The wait has to come before Merge_Stopped_By is asked, because a merge still running may
        // yet stop with an error.
        if (error && error->system_error) End_Player_Merge();
        // Only the same error stays quiet: after a merge stopped by ENOSPC, another ENOSPC is not
        // shown, but an EACCES is. An error without a system error number is reported in any case.
        if (error && error->system_error && error->system_error == Merge_Stopped_By()) return;
        store::Players_Error(QStringLiteral("Create_Reserved_Players in File_IO"), e);
    }
}

void Del_Player(const QString& typed) {
    const QString name = store::Player_File_Name(typed);
    const QString upper = name.toUpper();
    try {
        if (name.isEmpty()) {
            store::Players_Tell(QStringLiteral("Player Name is Blank"), QStringLiteral("Delete Player"),
                                QStringLiteral("Blue"));
            return;
        }
        if (Validation::Is_Reserved_Name(name, true)) {
            store::Players_Tell(QStringLiteral("The name ") + upper +
                                    QStringLiteral(" is reserved\nand can't be deleted."),
                                QStringLiteral("Player Name Warning"), QStringLiteral("Blue"));
            return;
        }
        // Only a listed player with a profile can be deleted; a name that may not name files never
        // reaches the file system.
        const QString listPath = store::Player_List_Path();
        const auto info = store::Player_File_Path(name, store::Player_File::Info);
        QStringList list;
        if (File_Exists(listPath)) list = Read_Whole_File(listPath, QStringLiteral("Del_Player"));
        const bool listed = listHolds(list, name);
        // The path is tested first because the last test dereferences it. A refused name, an
        // unlisted name and a missing profile all get the same message.
        if (!info || !listed || !QFileInfo(platform::resolvePath(*info)).isFile()) {
            store::Players_Tell(QStringLiteral("The Player ") + upper + QStringLiteral("\ndoes not exist."),
                                QStringLiteral("Player Not Found"), QStringLiteral("Blue"));
            return;
        }
        const Popup_Answer answer = store::Players_Ask(
            store::Popup_Request{QStringLiteral("Are you sure you want to\nDelete this Player?"),
                                 QStringLiteral("Delete Player - ") + name, Message_Kind::Yes_No, QStringLiteral("Red"), 14});
        if (answer != Popup_Answer::Yes) return;

        // Drops every line that names the player, in any capitals: deleting Ann from Ann, Bob, ANN
        // leaves Bob.
        QStringList kept;
        for (const QString& line : list)
            if (!sameName(line, name)) kept.append(line);
        // The list is written before any file is removed: if the write throws, the removal is
        // skipped and the player's files remain.
        Write_Whole_File(listPath, kept, QStringLiteral("Del_Player"));

        // Files the player does not have, such as an avatar never chosen, are passed over by the
        // isFile test.
        for (store::Player_File kind : {store::Player_File::Info, store::Player_File::Achievements,
                                        store::Player_File::Stats, store::Player_File::Avatar}) {
            const QString path = platform::resolvePath(*store::Player_File_Path(name, kind));
            if (QFileInfo(path).isFile()) QFile::remove(path);
        }
    } catch (const std::exception& e) {
        store::Players_Error(QStringLiteral("Del_Player in File_IO"), e);
    }
}

} // namespace File_IO

namespace store {

double Loose_Number(const QString& text) {
    return vb::Val(text);
}

} // namespace store
