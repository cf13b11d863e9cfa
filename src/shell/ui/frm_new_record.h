#pragma once
// The new-record popup: the records of the last check, one at a time in large letters inside a
// border of running lights, with the "Set Record" sound. The arrow glyph shows the next record, the
// cross on the last one closes; Esc, Space and Enter close at once. New_Record_Count is 0 afterwards.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QStringList>
#include <QTimer>

#include <array>

class frmNewRecord : public platform::ui::Form {
    Q_OBJECT
  public:
    explicit frmNewRecord(QWidget* owner = nullptr);

    static constexpr int kDesignWidth = 12855;
    static constexpr int kDesignHeight = 7065;

    // One strip of running lights along a side of the border; the three strips of a side carry
    // their lights shifted by a third of the spacing.
    class LightStrip : public QWidget {
      public:
        LightStrip(QWidget* parent, bool horizontal, int shiftTwips);

      protected:
        void paintEvent(QPaintEvent*) override;

      private:
        bool horizontal_;
        int shift_; // twips the lights are moved along the strip
    };

    QLabel* imgBadge;
    std::array<LightStrip*, 3> picT{}, picB{}, picL{}, picR{};
    QLabel* lblChange;
    QWidget* shpBorder;
    QLabel* lblRecord;
    // The glyph: text "4" (an arrow, next record) or "r" (a cross, close).
    platform::ui::ClickLabel* lblClose;
    QTimer* Timer1;

    // The click on the glyph: the next record, or close after the last.
    void lblClose_Click();
    // One step of the running lights.
    void Timer1_Timer();
    // Index of the visible strip of a side (the top side when none is given); -1 when none is.
    static int Visible_Strip(const std::array<LightStrip*, 3>& side);

  protected:
    void Form_FirstActivate() override;
    bool Form_KeyDown(QKeyEvent& key) override;

  private:
    void Set_Glyph(bool last);
    void Show_Line();
    void Close_Popup();

    QStringList lines_;
    int index_ = 0;
    bool activating_ = false;
    bool closePending_ = false;
    bool closing_ = false;
};
