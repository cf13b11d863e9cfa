#pragma once
// One line of text in a label or line edit of fixed size: the font shrinks until the text fits its
// contents, and in a label a text still too wide at the floor size is elided, the whole text then in
// the label's tooltip.
#include <QFont>
#include <QString>

class QLabel;
class QComboBox;

namespace platform::ui {

// Shows text in the label on one line within its present width, in font when it fits there;
// otherwise in font shrunk half a point of the layout at a time, down to floorPoints of the layout
// (a font already at or below the floor keeps its size). A text still too wide is elided at its
// end. The tooltip holds the whole text when the label shows less than all of it, and is cleared
// otherwise. Answers whether the whole text is shown.
bool fitLabelLine(QLabel* label, const QString& text, const QFont& font, double floorPoints);

// The same for the typed text of an editable combo box too narrow for the longest names, kept
// fitted as the text changes and as the box is laid out: the font size of the box (which a style
// sheet may set) while the text fits, else the largest pixel size at which it fits, never below
// floorPoints of the layout. Nothing is elided: a text still too wide scrolls as typed text does.
// The size goes in the box's own style sheet (a sheet's font outranks a font set on the box).
void keepComboTextFitted(QComboBox* box, double floorPoints);

} // namespace platform::ui
