/*
 * Sends the end-of-game requests through one replaceable set of functions. The public calls look
 * the set up at the moment they run, so a service installed by Set_Services counts from the next
 * call on. The built-in versions check the mute flag and the file first, then hand the resolved
 * path to the sound output.
 */
#include "shell/endgame_services.h"

#include "platform/program_folder.h"
#include "platform/sound.h"
#include "platform/text_file.h"
#include "store/file_io_basics.h"
#include "store/player_files.h"
#include "store/safe_names.h"
#include "store/state_sounds.h"

namespace Endgame {

namespace {

void builtInSong(const QString& player) {
    if (G_Sounds.Mute_Sounds) return;
    const QString song = Profile_Song(player);
    if (!File_IO::File_Exists(song)) return;
    platform::sound().play(platform::resolvePath(song), {}, platform::SoundChannel::Main);
}

void builtInStop() {
    platform::sound().stop(platform::SoundChannel::Main);
}

void builtInUnlocked(const QString& path) {
    if (G_Sounds.Mute_Sounds || !File_IO::File_Exists(path)) return;
    platform::sound().play(platform::resolvePath(path), {}, platform::SoundChannel::Second);
}

Services builtIn() {
    // The picture show gets a function that does nothing, because calling an empty std::function
    // throws.
    return {builtInSong, builtInStop, builtInUnlocked, [] {}};
}

Services& current() {
    static Services s = builtIn();
    return s;
}

} // namespace

QString Profile_Song(const QString& player) {
    const auto info = store::Safe_Program_File(QStringLiteral("Players"), player, QStringLiteral(".info"));
    if (!info || !File_IO::File_Exists(*info)) return {};
    QString song;
    // The same variable goes through every line, so a later Song line replaces an earlier one; an
    // unreadable profile counts as one without lines.
    for (const QString& line : platform::readTextLines(*info).value_or(QStringList{}))
        File_IO::Read_Key_Value(line, QStringLiteral("Song"), song);
    // An empty name is returned as it is, not completed to a folder path.
    return song.isEmpty() ? song : store::Profile_Path_File(song);
}

void Play_Winning_Song(const QString& player) {
    current().playWinningSong(player);
}
void Stop_Main_Player() {
    current().stopMainPlayer();
}
void Play_Unlocked_Sound(const QString& path) {
    current().playUnlocked(path);
}
void Show_Picture_Show() {
    current().showPictureShow();
}

Services Set_Services(const Services& services) {
    // Copied before the changes; with every member set, it can be passed back to Set_Services to
    // restore them all.
    Services old = current();
    if (services.playWinningSong) current().playWinningSong = services.playWinningSong;
    if (services.stopMainPlayer) current().stopMainPlayer = services.stopMainPlayer;
    if (services.playUnlocked) current().playUnlocked = services.playUnlocked;
    if (services.showPictureShow) current().showPictureShow = services.showPictureShow;
    return old;
}

void Reset_Services() {
    current() = builtIn();
}

} // namespace Endgame
