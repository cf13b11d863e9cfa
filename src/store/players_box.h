#pragma once
// A player box as the name rules see it: an editable text with a caret and a list of entries.
// Screens adapt their combo boxes to it; the rules never touch a widget.
#include <QString>
#include <QStringList>

namespace store {

class Player_Box {
  public:
    virtual ~Player_Box() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual QStringList items() const = 0;
    virtual void clearItems() = 0;
    virtual void addItem(const QString& item) = 0;
    // The entries added at the end in one go, as addItem adds them one by one (a box whose list
    // takes many at once more cheaply says so here).
    virtual void addItems(const QStringList& items) {
        for (const QString& item : items)
            addItem(item);
    }
    // Number of characters before the caret.
    virtual int caret() const = 0;
    virtual void setCaret(int position) = 0;
};

// A box made of plain values (tests, and callers without a window).
class Plain_Player_Box : public Player_Box {
  public:
    QString Text;
    QStringList Items;
    int Caret = 0;
    int Text_Sets = 0; // how often the text was set

    QString text() const override { return Text; }
    void setText(const QString& text) override {
        Text = text;
        ++Text_Sets;
    }
    QStringList items() const override { return Items; }
    void clearItems() override { Items.clear(); }
    void addItem(const QString& item) override { Items.append(item); }
    int caret() const override { return Caret; }
    void setCaret(int position) override { Caret = position; }
};

} // namespace store
