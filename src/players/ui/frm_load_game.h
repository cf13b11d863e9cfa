#pragma once
// The Load Game window: lists the saved games of the Saves folder, shows the description of the one
// selected, deletes a save after a question, and opens a save: the save's game screen becomes the
// main screen and its START restores the game from the file.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QTableWidget>

#include <functional>

class QPlainTextEdit;

// Registers the window as what the Games menu's Load Game opens (modally).
void Register_Load_Game();

// The list: three columns of text without headings, whole rows chosen; the window hooks the mouse
// wheel to it (one row a notch).
class Saves_Grid : public QTableWidget {
    Q_OBJECT
public:
  explicit Saves_Grid(QWidget* parent);
};

class frmLoadGame : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmLoadGame(QWidget* owner = nullptr);
    ~frmLoadGame() override;

    void grdGameSaves_Click();
    void lblOpen_Click();
    void lblDelete_Click();
    void lblCancel_Click() { Unload(); }
    void lblClose_Click() { Unload(); }
    // Selects a row of the list as a click would.
    void selectRow(int row);

    QLabel* lblTileBack = nullptr;
    QLabel* lblTitleText = nullptr;
    platform::ui::CloseCross* lblClose = nullptr;
    QLabel* lblGame = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblTime = nullptr;
    Saves_Grid* grdGameSaves = nullptr;
    QLabel* lblImagesTitle = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    platform::ui::ShapeButton Open;   // shpOpen, lblOpenText, lblOpen
    platform::ui::ShapeButton Cancel; // shpCancel, lblCancelText, lblCancel
    platform::ui::ShapeButton Delete; // shpDelete, lblDeleteText, lblDelete
    int Selected_Row = 0;

protected:
    void Form_Activate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void Form_Unload(bool& cancel) override;
    void paintEvent(QPaintEvent*) override;

private:
    void Fill_List();
    void Caption_Colours();
    void Rest_Shapes();
};
