#pragma once
// The dart-picture store: the barrel, shaft, flight and avatar pictures of every seat of the running
// game, from which the game screens and the dartboard input take a thrower's pictures. Seats 1 to
// 12 follow the player numbers; slot 13 holds the generic pictures and is never written. The window
// that shows nothing but holds these pictures in the original is plain data here. The profile and
// the files it names are the data store's (store/players.h, store/player_files.h); the pictures,
// drawn or read from those files, live here.
#include <QImage>
#include <QString>
#include <array>

namespace Board_Pictures {

struct Dart_Seat {
    QImage Barrel;
    QImage Shaft;
    QImage Flight;
    QImage Avatar;
    QString Avatar_Tag; // the seat's "Use Avatar" value, as read
};

class Players_Darts_Store {
  public:
    static constexpr int kGenericSlot = 13;

    Players_Darts_Store();

    // Seat 1..12, or 13 for the generic pictures (read-only by convention). Out-of-range slots
    // answer the generic slot.
    Dart_Seat& seat(int slot);
    const Dart_Seat& seat(int slot) const;

    // A seat shows its avatar when its tag text reads as the number 1 ("01" counts, "True" does not).
    bool Uses_Avatar(int slot) const;

    // Built-in placeholder avatar (170 x 202) and the setup screen's preview holder.
    QImage imgMissing;
    QImage imgPlayer;

    // Generic pictures, drawn once: barrel 55 x 55, shaft 33 x 33, flight 88 x 88.
    static QImage Generic_Barrel();
    static QImage Generic_Shaft();
    static QImage Generic_Flight();
    static QImage Missing_Avatar();

  private:
    std::array<Dart_Seat, 14> seats_{}; // index 0 unused
};

// The store, created on first use and kept for the whole run.
Players_Darts_Store& frmPlayersDarts();
// Drops the store so the next use starts afresh (tests).
void Reset_Players_Darts();

} // namespace Board_Pictures

namespace File_IO {

// Loads the pictures that a player's profile names into seat slot (1 to 12) of the dart-picture
// store. No profile gives the generic pictures; a dart picture file that is missing gives the generic
// one and an avatar file that is missing (when the avatar is used) the placeholder, each with a
// yellow "File Not Found" warning. Errors go to the players' error hook and return normally.
void Get_Dart_Style(int slot, const QString& name);

} // namespace File_IO
