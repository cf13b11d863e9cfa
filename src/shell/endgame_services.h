#pragma once
// What the end-of-game screens and the achievement popup ask of the sound player and the picture
// show. Each service is a replaceable function: the application points them at the sound player
// window and the picture show at start-up; until then the built-in versions below serve (the song
// and the fanfare play straight through the program's sound output; there is no picture show).
#include <QString>

#include <functional>

namespace Endgame {

// Starts the victory song of a player (the "Song" line of the player's profile, the last one when
// there are several) on the main player without waiting. Nothing plays while Mute_Sounds is set, for
// a player without a profile or song, or when the song file is missing.
void Play_Winning_Song(const QString& player);
// Stops whatever plays on the main player (the victory song, a sound that is being waited for).
void Stop_Main_Player();
// Plays the achievement fanfare on the second player, alongside a song; nothing while muted or when
// the file is missing.
void Play_Unlocked_Sound(const QString& path);
// Shows the picture show modally (after a game when Display_Interval is 99).
void Show_Picture_Show();

struct Services {
    std::function<void(const QString& player)> playWinningSong;
    std::function<void()> stopMainPlayer;
    std::function<void(const QString& path)> playUnlocked;
    std::function<void()> showPictureShow;
};
// Replaces the services that are set in `services` (empty members keep the current ones); returns
// the previous set.
Services Set_Services(const Services& services);
// Back to the built-in versions.
void Reset_Services();

// The built-in song lookup: the song file a player's profile names (a stored path below the program
// folder completed there), empty when there is none.
QString Profile_Song(const QString& player);

} // namespace Endgame
