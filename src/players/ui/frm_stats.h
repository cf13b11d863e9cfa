#pragma once
// The statistics window: four independent panels side by side, each with a game box, a player box
// and a grid showing that player's statistics for that game, so players or games can be compared.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QComboBox>
#include <QFrame>
#include <QTableWidget>

#include <array>

class Focus_Sink;

// Registers the View menu's "Records", "Stats" and "Chevos" items (the hall of fame, the statistics
// and the achievements windows, each shown modally). Called once at start-up.
void Install_View_Screens();

class frmStats : public platform::ui::Form {
    Q_OBJECT
public:
    static constexpr int kPanels = 4;
    static constexpr int kGridRows = 11;

    explicit frmStats(QWidget* owner = nullptr);

    // A choice in panel k (1 to 4) of its game or player box.
    void cboGame_Click(int k);
    void cboPlayer_Click(int k);
    // Fills panel k's grid with the player's lines of the category.
    void Load_Stats(const QString& player, int k, const QString& category);
    void lblHelp_Click();
    void lblClose_Click() { Unload(); }

    QLabel* lblTileBack = nullptr;
    QLabel* lblTitleText = nullptr;
    QLabel* lblCircle = nullptr;
    platform::ui::ClickLabel* lblHelp = nullptr;
    platform::ui::CloseCross* lblClose = nullptr;
    Focus_Sink* picDecoy = nullptr;
    // Indexed 1 to 4 (entry 0 unused).
    std::array<QFrame*, kPanels + 1> fraP{};
    std::array<QLabel*, kPanels + 1> lblGameHeader{};
    std::array<QComboBox*, kPanels + 1> cboGame{};
    std::array<QLabel*, kPanels + 1> lblPlayerHeader{};
    std::array<QComboBox*, kPanels + 1> cboPlayer{};
    std::array<QTableWidget*, kPanels + 1> grdPlayerStats{};

protected:
    void Form_Activate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void paintEvent(QPaintEvent*) override;

private:
    void Panel_Choice(int k);
    void Clear_Grid(int k);
};
