#pragma once
// The dart-picture store: the barrel, shaft, flight and avatar pictures of every seat of the running
// game, from which the game screens and the dartboard input take a thrower's pictures. Seats 1 to
// 12 follow the player numbers; slot 13 holds the generic pictures and is never written. The window
// that shows nothing but holds these pictures in the original is plain data here.
#include <QImage>
#include <QString>
#include <array>

namespace store {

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

// The numeric value of a text as the program reads loose numbers (vb::Val): blanks are skipped,
// the leading number counts, anything else reads as 0.
double Loose_Number(const QString& text);

} // namespace store
