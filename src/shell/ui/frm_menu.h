#pragma once
// What the four drop-down menu windows share: a borderless window with a white border, item labels
// stacked top to bottom, painted in the theme colours. The highlight and the disabled state live in
// the item colours and are read back from them: at rest an item is Color_Text on Color_Background,
// disabled it has the text colour Color_Disabled, highlighted it is inverted (Color_Background on
// Color_Text). A menu window is created on first use and then only shown and hidden, for the
// program's life; it opens under the header of the main screen of the moment.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/ui/screens.h"

#include <QList>
#include <QPair>

#include <vector>

class frmMenu : public platform::ui::Form {
    Q_OBJECT
public:
    struct Item {
        QString caption;  // with its leading blanks, e.g. "  Player"
        int top;          // twips
    };
    frmMenu(const QString& formName, const QString& itemName, Menus::Menu_Kind kind, int widthTwips,
            int heightTwips, int leftEdgeTwips, const QList<Item>& items);

    Menus::Menu_Kind kind() const { return kind_; }
    int Item_Count() const { return int(items_.size()); }
    platform::ui::ClickLabel* item(int index) const { return items_.at(std::size_t(index)); }
    // The item's caption without its blanks.
    QString Item_Caption(int index) const;

    // Painting of one item.
    void Paint_Rest(int index);
    void Paint_Disabled(int index);
    void Highlight(int index);
    // Read back from the colours.
    bool Is_Highlighted(int index) const;  // text colour is Color_Background
    bool Is_Disabled(int index) const;     // text colour is Color_Disabled
    bool Has_Highlight_Back(int index) const;  // back colour is Color_Text

    // Opens the menu: background and items painted for now, placed under the header at its left
    // edge, shown modeless over Current_Form.
    void Open();
    // The left edge (screen twips, relative to the main screen's left) and top of the open menu.
    int Left_Edge() const { return leftEdge_; }

    // Item events: the pointer moved over an item, an item was clicked, a click between items.
    virtual void Item_MouseMove(int index) = 0;
    virtual void Item_Click(int index) = 0;
    virtual void Form_Click();

protected:
    // Step 4 of the opening: the items' colours and the first highlight.
    virtual void Paint_Menu() = 0;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    Menus::Menu_Kind kind_;
    int leftEdge_;
    std::vector<platform::ui::ClickLabel*> items_;
    QWidget* shpBoarder_;
    // While the menu is open, Esc closes it and goes no further (the keys go to the main screen).
    QObject* escFilter_;
};

namespace Menus {
// The menu window of a kind, created (hidden) on first use.
frmMenu& Menu_Window(Menu_Kind kind);
// The menu window if it has been created, else nullptr.
frmMenu* Loaded_Menu(Menu_Kind kind);
// Hides every visible menu window.
void Hide_Menus();
} // namespace Menus
