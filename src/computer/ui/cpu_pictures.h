#pragma once
// The pictures of the computer setup screen: the level bar with its thumb, the plus and minus
// buttons, the custom-settings check box (on and off) and the small emblem of the level popup.
// The program folder ships them as Images/CPU*.png; a missing or unreadable file is drawn here.
#include <QImage>
#include <QSize>
#include <QString>

namespace CPU_Pictures {

enum class Picture { Level_Bar, Thumb, Plus, Minus, Check_On, Check_Off, Emblem };

// File of a picture inside the program folder ("Images/CPULevelBar.png", ...).
QString File_Of(Picture picture);
// Natural size of a picture in pixels (the size the screen shows it at).
QSize Size_Of(Picture picture);
// Draws a picture at the given size (transparent back).
QImage Draw(Picture picture, const QSize& size);
// The picture from the program folder, else drawn; scaled to the size when it differs.
QImage Load(Picture picture, const QSize& size);
// Writes every picture into <folder>/Images (used to lay out the shipped pictures).
bool Write_All(const QString& programFolder);

} // namespace CPU_Pictures
