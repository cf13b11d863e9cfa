#pragma once
// The achievements window: every achievement of the list as a tile (picture, points, name and
// description), 36 to a page, the chosen player's unlocked ones showing their own picture and the
// others the locked picture; the title bar shows the player's points out of all points.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "players/achievements_view.h"

#include <QComboBox>
#include <QPixmap>

#include <array>
#include <vector>

class Focus_Sink;

class frmAchievements : public platform::ui::Form {
    Q_OBJECT
public:
    static constexpr int kTiles = players::kAchievementTiles;

    explicit frmAchievements(QWidget* owner = nullptr);
    ~frmAchievements() override;

    // Reads the chosen player's unlocks, sums the points and shows the page.
    void Load_Achievements();
    // Shows page Achievements_Page after bringing it within the page count.
    void Show_Page();
    void Load_Pictures();
    // The picture of an achievement tile (players::Achievement_Picture_Path); empty when none exists.
    static QPixmap Load_Tile_Picture(int number, bool locked);
    void cboPlayer_Click();
    void lblPrev_Click();
    void lblNext_Click();
    // The wheel hook's call: positive notches turn back a page, negative forward, one page a call.
    Q_INVOKABLE void Mouse_Wheel(int Notches);
    void lblHelp_Click();
    void lblClose_Click() { Unload(); }

    // True when tile t (1 to 36) has its locked picture in front.
    bool Tile_Shows_Locked(int t) const;

    players::Unlocked_Flags Unlocked_Flags{};
    std::vector<QPixmap> Tile_Pictures;   // entries 1..Achievement_Count
    std::vector<QPixmap> Locked_Pictures; // entries 1..Achievement_Count
    int Achievements_Page = 1;
    std::array<int, kTiles + 1> Shown_Entry{};  // tiles 1..36
    std::array<int, kTiles + 1> Shown_Locked{}; // tiles 1..36

    QLabel* lblTileBack = nullptr;
    QLabel* lblCircle = nullptr;
    platform::ui::ClickLabel* lblHelp = nullptr;
    QLabel* lblTitleText = nullptr;
    QLabel* lblFor = nullptr;
    QComboBox* cboPlayer = nullptr; // cboPlayer(1)
    QLabel* lblTotal = nullptr;
    platform::ui::ClickLabel* lblPrev = nullptr;
    QLabel* lblPageNumber = nullptr;
    platform::ui::ClickLabel* lblNext = nullptr;
    platform::ui::CloseCross* lblClose = nullptr;
    Focus_Sink* picDecoy = nullptr;
    // Tiles 1..36 (entry 0 unused); Value is indexed the same way here.
    std::array<QLabel*, kTiles + 1> imgAchievement{};
    std::array<QLabel*, kTiles + 1> imgLocked{};
    std::array<QLabel*, kTiles + 1> Value{};
    std::array<QLabel*, kTiles + 1> lblName{};
    std::array<QLabel*, kTiles + 1> lblDescription{};

protected:
    void Form_Activate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void Form_Unload(bool& cancel) override;
    void paintEvent(QPaintEvent*) override;
};
