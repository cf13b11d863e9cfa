/*
 * Lets store code that expects a player box work on a plain QComboBox by passing each call on to
 * it.
 */
#pragma once
// A combo box of the administration screen as the player-name rules see a player box.
#include "store/players_box.h"

#include <QComboBox>

class Admin_Combo_Box : public store::Player_Box {
  public:
    explicit Admin_Combo_Box(QComboBox* box) : box_(box) {}
    QString text() const override { return box_->currentText(); }
    // A text not in the list gives index -1, which clears the selection.
    void setText(const QString& text) override { box_->setCurrentIndex(box_->findText(text)); }
    QStringList items() const override {
        QStringList list;
        for (int i = 0; i < box_->count(); ++i)
            list << box_->itemText(i);
        return list;
    }
    void clearItems() override { box_->clear(); }
    void addItem(const QString& item) override { box_->addItem(item); }
    // Reported as the end of the text; setCaret does nothing.
    int caret() const override { return int(box_->currentText().size()); }
    void setCaret(int) override {}

  private:
    // Not owned; it must outlive this object.
    QComboBox* box_;
};
