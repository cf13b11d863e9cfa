#pragma once
// The input popup: one line of text under a title band in the theme colours, OK and Cancel.
// Shown through Menus::Input_Popup; OK leaves Message_Result 1 and the text in Input_Text, every
// other way out (Cancel, Esc, the close cross, a close by the window manager) leaves 7.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QLineEdit>

class frmInput : public platform::ui::Form {
    Q_OBJECT
  public:
    explicit frmInput(QWidget* owner = nullptr);

    static constexpr int kDesignWidth = 7125;
    static constexpr int kDesignHeight = 2835;

    void lblSave_Click();
    void lblCancel_Click();
    void lblClose_Click();
    void lblKB_Click();

    platform::ui::Shape* lblTitleBack;
    QLabel* lblTitleText;
    platform::ui::ClickLabel* lblKB;
    platform::ui::CloseCross* lblClose;
    QLineEdit* txtDescription;
    platform::ui::ShapeButton Save;   // shpSave, lblSavetext, lblSave
    platform::ui::ShapeButton Cancel; // shpCancel, lblCancelText, lblCancel

  protected:
    void Form_Activate() override;
    void Form_FirstActivate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void Form_Unload(bool& cancel) override;
    void paintEvent(QPaintEvent*) override;

  private:
    void caretToEnd();
    bool answered_ = false;
};
