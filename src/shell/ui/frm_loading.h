#pragma once
// The small window shown while the program loads: "Loading Vantorel..." and the step under way.
#include "platform/ui/form.h"

#include <QLabel>

class frmLoading : public platform::ui::Form {
    Q_OBJECT
public:
    frmLoading();

    static constexpr int kWidth = 5925;
    static constexpr int kHeight = 1755;

    // Steps done so far, shown as a thin bar along the bottom edge.
    static constexpr int kSteps = 8;
    void Set_Progress(int steps);

    QLabel* lblVantorel;
    QLabel* lblLoading;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int steps_ = 0;
};
