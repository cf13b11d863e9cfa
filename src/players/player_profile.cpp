/*
 * Converts a profile to and from its text lines and writes the files that make up a player. One
 * table of keys and member pointers drives both directions, so reading and writing share the keys
 * and the path handling. A save checks the name, then settles the avatar, because the profile text
 * written next holds the avatar's new path; the player list and the template copies follow for a
 * new player.
 */
#include "players/player_profile.h"

#include "platform/app_error.h"
#include "store/file_io_basics.h"
#include "store/player_files.h"
#include "store/players.h"
#include "store/program_paths.h"
#include "store/safe_names.h"

#include <QFile>
#include <QRegularExpression>

namespace Players {
namespace {

struct Key_Field {
    const char* key;
    QString Player_Profile::*field;
    bool path = false; // a picture or song: stored below the program folder where it lies there
};

// The line order of a profile file.
const Key_Field kFields[] = {
    {"F_Name", &Player_Profile::F_Name},
    {"L_Name", &Player_Profile::L_Name},
    {"P_Name", &Player_Profile::P_Name},
    {"Address", &Player_Profile::Address},
    {"City", &Player_Profile::City},
    {"State", &Player_Profile::State},
    {"Zip", &Player_Profile::Zip},
    {"E_Mail", &Player_Profile::E_Mail},
    {"Phone", &Player_Profile::Phone},
    {"Fees", &Player_Profile::Fees},
    {"Fees Paid", &Player_Profile::Fees_Paid},
    {"Fees Owed", &Player_Profile::Fees_Owed},
    {"Dart Barrel", &Player_Profile::Dart_Barrel, true},
    {"Dart Shaft", &Player_Profile::Dart_Shaft, true},
    {"Dart Flight", &Player_Profile::Dart_Flight, true},
    {"Avatar", &Player_Profile::Avatar, true},
    {"Use Avatar", &Player_Profile::Use_Avatar},
    {"Song", &Player_Profile::Song, true},
};

constexpr long kBadFileName = 52;

// For names that must lead to a file: a refused name ends in an AppError that carries it, so
// callers use the returned path without a test.
QString requirePath(const QString& name, store::Player_File kind, const QString& source) {
    const auto p = store::Player_File_Path(name, kind);
    if (!p) throw AppError(kBadFileName, source, QStringLiteral("Bad file name: ") + name);
    return *p;
}

} // namespace

QStringList Profile_Text(const Player_Profile& profile) {
    QStringList lines;
    for (const Key_Field& f : kFields) {
        const QString& value = profile.*(f.field);
        lines << QString::fromLatin1(f.key) + QStringLiteral(": ") +
                     (f.path ? store::Stored_Path_Text(value) : value);
    }
    return lines;
}

// Each line is tried against the whole table, so the order of lines in the file does not matter.
void Read_Profile(const QStringList& lines, Player_Profile& into) {
    for (const QString& line : lines) {
        for (const Key_Field& f : kFields) {
            QString value;
            // "Fees" must not take the "Fees Paid" line: the key is followed by ": " exactly.
            if (File_IO::Read_Key_Value(line, QString::fromLatin1(f.key), value))
                into.*(f.field) = f.path ? store::Profile_Path_File(value) : value;
        }
    }
}

bool Is_Valid_Player_Name(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^([a-zA-Z0-9_\\ \\-]+)$"));
    // The whole text: a line break before the end does not slip past the anchor.
    const auto m = pattern.match(name);
    // For "Bob" followed by a line break the match succeeds with a length of 3, but the text has 4
    // characters, so it is refused.
    return m.hasMatch() && m.capturedLength(0) == name.size();
}

QString Zip_Filter(const QString& text) {
    // The whole text must match: "$" alone would let a final line break through.
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?(\\d+\\.?\\d*|\\.\\d+)")));
    QString t = text;
    // A wrong character costs everything after it too: "12a4" goes to "12a" and then "12". A lone
    // "-" ends up empty.
    while (!t.isEmpty() && !number.match(t).hasMatch())
        t.chop(1);
    return t;
}

bool Use_Avatar_On(const QString& value) {
    return store::Loose_Number(value) == 1.0;
}

bool Profile_Exists(const QString& name) {
    const auto p = store::Player_File_Path(name, store::Player_File::Info);
    return p && File_IO::File_Exists(*p);
}

Save_Result Save_Profile_Files(Player_Profile& profile, const QString& typedName) {
    const QString source = QStringLiteral("lblAdd_Click");
    if (!Is_Valid_Player_Name(typedName))
        throw AppError(kBadFileName, source, QStringLiteral("Bad file name: ") + typedName);
    const QString name = store::Player_File_Name(typedName);
    const QString info = requirePath(name, store::Player_File::Info, source);

    Save_Result result;
    // Asked before the profile is written below; after that the file would exist for a new player
    // as well.
    result.is_new = !File_IO::File_Exists(info);

    // The avatar takes the player's name; another player's avatar is copied, never moved.
    result.avatar_file = File_IO::File_Name_Of(profile.Avatar);
    const QString own = name + QStringLiteral(".bmp");
    // The comparison ignores case, so "BOB.BMP" counts as Bob's own picture and no copy onto
    // itself is tried. An avatar that already has the player's name keeps its path as it stands.
    if (!result.avatar_file.isEmpty() && result.avatar_file.compare(own, Qt::CaseInsensitive) != 0) {
        const auto from = store::Safe_Program_File(QStringLiteral("Avatars"), result.avatar_file, QString());
        if (!from)
            throw AppError(kBadFileName, source, QStringLiteral("Bad file name: ") + result.avatar_file);
        const QString to = requirePath(name, store::Player_File::Avatar, source);
        File_IO::Copy_Whole_File(*from, to, source);
        result.new_avatar =
            result.avatar_file.compare(QLatin1String(kNewAvatarFile), Qt::CaseInsensitive) == 0;
        // Comes after the copy, so a copy that throws leaves the creator's picture in place for
        // another try.
        if (result.new_avatar) QFile::remove(*from);
        profile.Avatar = to;
    }
    if (profile.Avatar.isEmpty()) profile.Use_Avatar = QStringLiteral("0");

    File_IO::Write_Whole_File(info, Profile_Text(profile), source);

    if (result.is_new) {
        const QString listPath = store::Player_List_Path();
        QStringList list;
        if (File_IO::File_Exists(listPath)) list = File_IO::Read_Whole_File(listPath, source);
        bool listed = false;
        // Both sides are compared in their file name form and without regard to case, so "bob" in
        // the list keeps "Bob" from being added a second time.
        for (const QString& line : list)
            if (store::Player_File_Name(line).compare(name, Qt::CaseInsensitive) == 0) listed = true;
        if (!listed) {
            list.append(name);
            File_IO::Write_Whole_File(listPath, list, source);
        }
        const QString stats = requirePath(name, store::Player_File::Stats, source);
        // A new player is one without an .info file; statistics or achievements may still be
        // there, hence the separate tests.
        if (!File_IO::File_Exists(stats))
            File_IO::Copy_Whole_File(store::Player_Stats_Template_Path(), stats, source);
        const QString achievements = requirePath(name, store::Player_File::Achievements, source);
        if (!File_IO::File_Exists(achievements))
            File_IO::Copy_Whole_File(store::Blank_Achievements_Template_Path(), achievements, source);
    }
    return result;
}

} // namespace Players
