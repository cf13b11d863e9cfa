#pragma once
// The computer setup screen: the computer's skill as a level 1 to 10 (all four zone sizes alike) or
// as custom sizes, one for each kind of target (double, single, treble, bull). The to-scale board
// the computer throws at shows one circle per kind of target at its zone size. Save and Exit writes
// the choice to the settings file; the close cross and Esc leave everything as it was.
// Modal, unloaded when closed; opened by the Setup menu's "Computer" item and by the level popup.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QSlider>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QFrame;

// One zone circle on the board: the zone drawn at full size around a fixed centre, with a small
// dot of the same colour at the centre. Tag holds the centre in window twips: X in its first four
// characters, Y in its last four.
class Zone_Circle : public QWidget {
    Q_OBJECT
public:
    Zone_Circle(const QColor& colour, QWidget* parent);
    QString Tag;
    int Centre_X() const;
    int Centre_Y() const;
    // Width and height become the size; the circle stays centred on its Tag.
    void Set_Size(int sizeTwips);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Size() const { return size_; }
    QColor Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
    int left_ = 0, top_ = 0, size_ = 0;
};

// A picture label that acts on the press of the left button (x in twips from its left edge).
class Press_Label : public QLabel {
public:
    explicit Press_Label(QWidget* parent) : QLabel(parent) {}
    std::function<void(int xTwips)> onPress;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class frmCPU : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmCPU(QWidget* owner = nullptr);
    // With a see-through band of topBand twips above the screen's own area (the window is that much
    // taller; every control stands that much lower). Where the desktop places the window itself and
    // centres it over the main screen (Wayland), the band makes its own area begin under the header,
    // as the program places it on X; Band_For gives the band for the main screen of that owner.
    frmCPU(QWidget* owner, int topBand);
    static int Band_For(const QWidget* owner);
    int Top_Band() const { return top_; }

    static constexpr int kDesignWidth = 21705;
    static constexpr int kDesignHeight = 15075;
    // The level bar's thumb: Left = level x 660 + 13875 (14535 at level 1, 20475 at level 10).
    static int Thumb_Left_Of(int level) { return level * 660 + 13875; }

    // Shows the screen modally over the main screen and returns when it has closed. The screen never
    // opens while the administrator has locked the computer setup (false, nothing shown).
    static bool Show();

    // ---- Handlers ---------------------------------------------------------------------------------
    void imgPlus_MouseDown();                 // level up (level mode only)
    void imgRemove_MouseDown();               // level down (level mode only)
    // A press on the level bar at x twips from the bar's left edge: right of the thumb's left edge a
    // level up, else a level down; ignored in custom mode.
    void imgGradient_MouseDown(int xTwips);
    void lblCheck_Click();                    // switches between level and custom mode
    void lblSave_Click();                     // Save and Exit
    void lblClose_Click();                    // closes without saving
    void lblInfoButton_Click();               // "Help": shows the instructions panel
    void lblCloseInfo_Click();                // hides it again
    void lblHelp_Click();                     // "?": the help page

    // ---- What the screen shows --------------------------------------------------------------------
    bool Custom_Mode() const { return custom_; }
    QString Thumb_Tag() const { return thumbTag_; }
    int Thumb_Left() const { return thumbLeft_; }
    // The custom sizes to restore when custom mode is switched on again (double, single, treble, bull).
    std::array<std::int16_t, 4> Remembered_Custom() const { return remembered_; }

    // ---- Controls ---------------------------------------------------------------------------------
    QLabel* lblTitleText;
    platform::ui::CloseCross* lblClose;
    platform::ui::ClickLabel* lblHelp;     // "?"
    QLabel* imgDartBoard;
    QLabel* lblBlueBack;
    QLabel* lblSkill;                      // "Computer Skill"
    QLabel* lblCPU;                        // "Level 5" or "Custom"
    Press_Label* imgPlus;
    Press_Label* imgRemove;
    Press_Label* imgGradient;              // the level bar
    QLabel* imgSliderLevel;                // its thumb
    QFrame* frmCustomSettings;
    platform::ui::ClickLabel* imgCheck;
    platform::ui::ClickLabel* lblCheck;    // "Custom Settings"
    QSlider* sDouble;
    QSlider* sSingle;
    QSlider* sTriple;
    QSlider* sBull;
    QLabel* lblDouble;
    QLabel* lblSingle;
    QLabel* lblTriple;
    QLabel* lblBull;
    Zone_Circle* shpD;
    Zone_Circle* shpS;
    Zone_Circle* shpT;
    Zone_Circle* shpB;
    platform::ui::ShapeButton Info;        // shpInfo, "Help", lblInfoButton
    platform::ui::ShapeButton Save;        // shpSave, "Save and Exit", lblSave
    platform::ui::Shape*& shpInfo = Info.shape;
    platform::ui::Shape*& shpSave = Save.shape;
    QFrame* fraInfo;
    platform::ui::CloseCross* lblCloseInfo;

protected:
    void Form_Activate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void paintEvent(QPaintEvent*) override;

private:
    // placeTwips for a control of the window itself, below the band.
    void place(QWidget* w, int left, int top, int width, int height) const;
    void Form_Load();
    void Build_Instructions();
    void Paint_Theme();
    void Show_Mode(bool custom);
    void Set_Level(int level);
    void Set_Sliders(int d, int s, int t, int b);
    void Redraw_Circle(QSlider* slider);
    void Rest_Buttons();
    std::array<QSlider*, 4> sliders() const { return {sDouble, sSingle, sTriple, sBull}; }
    std::vector<QWidget*> levelBar() const;

    int top_ = 0; // the band above the own area, twips
    bool custom_ = false;
    QString thumbTag_;
    int thumbLeft_ = 0;
    std::array<std::int16_t, 4> remembered_{};
    std::vector<QWidget*> levelNumbers_;  // the level numbers and the scatter words under the bar
};

// The number in the last two characters of a caption ("Level 10" gives 10, "Level 5" gives 5);
// 0 when they hold none.
int Level_Of_Caption(const QString& caption);
