#pragma once
// What the program's windows build alike: their type and text colour, the keys that close them or
// answer them, the setup windows' ground and the title rows.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <functional>

class QKeyEvent;
class QLabel;
class QWidget;

namespace platform::ui {
class ClickLabel;
class CloseCross;
class Form;
} // namespace platform::ui

namespace Menus {

// Arial, or the program's sans-serif face, at a size in points of the layout.
QFont Arial(double points, bool bold = false);
QFont Sans(double points, bool bold = false);

// Sets the colour a label's text is drawn in (its palette's WindowText).
void Set_Label_Colour(QWidget* w, const QColor& c);

// The keys of a window that Esc closes and F1 helps: Esc unloads the form, F1 calls help; answers
// whether the key was one of them.
bool Close_Or_Help_Key(platform::ui::Form* form, const QKeyEvent& key, const std::function<void()>& help);

// The keys of a window that asks for an answer: Esc calls cancel, Return or Enter calls save;
// answers whether the key was one of them.
bool Cancel_Or_Save_Key(const QKeyEvent& key, const std::function<void()>& cancel,
                        const std::function<void()>& save);

// Paints the ground of the setup windows: a gradient from `top` down to dark blue, framed in grey.
void Paint_Setup_Ground(QWidget* w, const QColor& top);

// The title strip of the settings windows: the title's back, the centred title that drags the
// window, the help circle with its "?" and the close cross, in that order (later ones lie on top).
struct Window_Title {
    QLabel* back;                    // lblTileBack
    QLabel* text;                    // lblTitleText
    QLabel* circle;                  // lblCircle
    platform::ui::ClickLabel* help;  // lblHelp
    platform::ui::CloseCross* close; // lblClose
};

// Builds the strip across the top of a window `width` twips wide and `height` high. A pointer
// moving over the title puts the close cross back to its resting look in the theme's text colour.
// The window connects the help and close clicks itself.
Window_Title Build_Window_Title(platform::ui::Form* form, const QString& title, int width, int height,
                                const QFont& titleFont, const QFont& helpFont);

// The title row of the players' figure windows: a tile back `width` twips wide and 735 high that
// fills with its palette, the centred title at `textPlace` (twips) and the help circle with its "?"
// at the left, in that order. None of them is named.
struct Help_Title {
    QLabel* back;                   // lblTileBack
    QLabel* text;                   // lblTitleText
    QLabel* circle;                 // lblCircle
    platform::ui::ClickLabel* help; // lblHelp
};
Help_Title Build_Help_Title(QWidget* parent, const QString& title, int width, const QRect& textPlace,
                            const QFont& titleFont, const QFont& helpFont);

} // namespace Menus
