#pragma once
// The Games menu: makes another game the main screen, and offers Load Game and Save Game. Its items
// are the games of the list (game_list/game_list.h) in its order, a dividing line, the competitions,
// then Load Game and Save Game; the window grows with the list.
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_menu.h"

class frmMenuGames : public frmMenu {
    Q_OBJECT
public:
    frmMenuGames();

    // The first item, from index 0 up, whose caption without blanks is the text (case counts); -1.
    int Game_Item(const QString& caption) const;
    // Whether the item may be chosen now.
    bool Item_Available(int index) const;
    // Paints every item at rest, or disabled where it is not available.
    void Show_Item_Colors();
    // Chooses an item (also called by the saved-game list with an index from Game_Item).
    void lblGameSelect_Click(int index);

    void Item_MouseMove(int index) override;
    void Item_Click(int index) override { lblGameSelect_Click(index); }
    void Form_Click() override;

    Line_Shape* LineMenuDiv;

protected:
    void Paint_Menu() override;
    void hideEvent(QHideEvent* e) override;

private:
    struct Layout {
        QList<Item> items;
        int dividerTop = 0; // twips
        int height = 0;     // twips
    };
    static Layout List_Layout();
    explicit frmMenuGames(const Layout& layout);
    // Whether Save Game is on offer for Current_Game's entry (any text that names no entry offers it).
    static bool Save_Game_Offered();
    // The item of Current_Form's game, -1 for any other window (the start screen among them).
    int Current_Game_Item() const;
    // Has the games on offer made ahead, the one at the index first (-1: in the menu's order).
    void Make_Spares(int first);
    // While an item is being chosen (nothing more is made ahead until it is done).
    bool choosing_ = false;
};
