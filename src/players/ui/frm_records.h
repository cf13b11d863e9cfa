#pragma once
// The hall of fame: the thirteen records of the records file, twelve to a page, with the value,
// the holder and the date each was set; pages turn with the arrow glyphs, the arrow keys or the wheel.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <array>

class frmRecords : public platform::ui::Form {
    Q_OBJECT
public:
    static constexpr int kRows = 12;

    explicit frmRecords(QWidget* owner = nullptr);
    ~frmRecords() override;

    // Shows page Records_Page after bringing it within 1 and the page count.
    void Show_Page();
    void lblPrev_Click();
    void lblNext_Click();
    // The wheel hook's call: positive notches turn back a page, negative forward, one page a call.
    Q_INVOKABLE void Mouse_Wheel(int Notches);
    void lblHelp_Click();
    void lblClose_Click() { Unload(); }

    int Records_Page = 1;

    QLabel* lblHallOfFame = nullptr;
    platform::ui::ClickLabel* lblPrev = nullptr;
    platform::ui::ClickLabel* lblNext = nullptr;
    QLabel* lblCircle = nullptr;
    platform::ui::ClickLabel* lblHelp = nullptr;
    platform::ui::CloseCross* lblClose = nullptr;
    std::array<QLabel*, kRows> lblTitle{};
    std::array<QLabel*, kRows> lblRecord{};
    std::array<QLabel*, kRows> lblPlayerName{};
    std::array<QLabel*, kRows> lblDate{};

protected:
    bool Form_KeyDown(QKeyEvent& key) override;
    void Form_Unload(bool& cancel) override;
    void paintEvent(QPaintEvent*) override;
};
