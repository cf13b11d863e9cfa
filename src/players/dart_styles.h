#pragma once
// The dart picture sets of the player setup screen: Darts/Barrels, Darts/Shafts and Darts/Flights
// hold one folder a style, each with up to 20 pictures named 1.gif to 20.gif after their slot.
#include <QString>
#include <QStringList>

#include <array>

namespace Players {

enum class Dart_Tab { Barrel = 0, Shaft = 1, Flight = 2 };

inline constexpr int kDartSlots = 20;

// "Barrels", "Shafts", "Flights".
QString Tab_Folder(Dart_Tab tab);
// "Barrel", "Shaft", "Flight".
QString Tab_Word(Dart_Tab tab);

// The style folders of a tab, sorted without regard to case; empty when the tab's folder is
// missing. Names that could not stand as one path part are left out.
QStringList Style_Names(Dart_Tab tab);

// Full path of slot i (1 to 20) of a style: <program folder>/Darts/<tab folder>/<style>/<i>.gif.
// Empty for a refused style name or a slot outside 1 to 20.
QString Slot_Picture_Path(Dart_Tab tab, const QString& style, int slot);

// Which slots of a style have their picture (index 1 to 20; index 0 unused).
std::array<bool, kDartSlots + 1> Slots_Present(Dart_Tab tab, const QString& style);

} // namespace Players
