#pragma once
// The pictures of the board and of the darts, drawn here. The board is drawn in board twips so that
// its rings and sector wires lie exactly on the limits that the segment look-up uses: what the eye
// sees under the pointer is what the hover box names. The program folder ships them as files
// (Images/Dartboard.png, Images/DartboardCPU.png, Darts/...); the screens fall back to drawing a
// picture whose file is missing.
//
// Drawing text needs a GUI application (fonts); the rest works anywhere.
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

namespace Board_Pictures {

// The person's board (pointer geometry) and the computer's to-scale board (throw geometry, drawn
// in its own colours so that a glance tells whose turn it is).
enum class Board_Look { Person, Computer };

// Board picture size: 14400 by 14400 twips (960 by 960 pixels); bull of the person's board at
// (7200, 7200) twips. Pixel (i, j) shows the board point (15 i, 15 j). Drawn at another size in
// pixels, the picture shows the same board scaled.
constexpr int Board_Pixels = 960;
QImage Draw_Board(Board_Look look, int pixels = Board_Pixels);

// The fixed colours of the board's areas.
struct Board_Colors {
    QColor dark_single{30, 30, 32};
    QColor light_single{236, 222, 184};
    QColor red{204, 34, 40};
    QColor green{22, 140, 72};
    QColor wire{196, 198, 204};
    QColor surround;
    QColor numbers;
};
Board_Colors Colors_Of(Board_Look look);
// Colour area of a ring code and board number on the board: "red", "green", "dark", "light" or
// "surround".
QString Area_Of(const QString& ring, int number);
// Colour of such an area.
QColor Area_Color(const Board_Colors& colors, const QString& area);

// Dart pictures. A style is a folder under Darts/Barrels, Darts/Shafts or Darts/Flights holding
// pictures 1.gif, 2.gif, ... Sizes: barrel 55 x 55, shaft 33 x 33, flight 88 x 88 pixels, each
// lying on the diagonal from its top-left corner (the dart points up and left).
enum class Dart_Part { Barrel, Shaft, Flight };
struct Dart_Style {
    Dart_Part part;
    QString folder; // "Assorted", "Solid", ...
    int count;      // pictures 1 .. count
};
const std::vector<Dart_Style>& Dart_Styles();
// Picture number n (1 .. count) of a style; a null image for an unknown style or number.
QImage Draw_Dart_Part(Dart_Part part, const QString& folder, int n);

// The reserved pictures of Darts/Reserved: "PlayerBarrel", "PlayerShaft", "P1" .. "P12",
// "CompBarrel", "CompShaft", "CompFlight".
QStringList Reserved_Names();
QImage Draw_Reserved(const QString& name);

// Program-folder paths (relative) of the pictures above.
QString Board_File(Board_Look look); // "Images/Dartboard.png", "Images/DartboardCPU.png"
QString Dart_File(Dart_Part part, const QString& folder, int n); // "Darts/Barrels/Assorted/6.gif"
QString Reserved_File(const QString& name);                      // "Darts/Reserved/P1.gif"

// Writes every board and dart picture into a program folder (used to lay out assets/).
bool Write_All(const QString& program_folder);

} // namespace Board_Pictures
