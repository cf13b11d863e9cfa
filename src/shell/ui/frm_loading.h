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

    // How far the loading has come, shown as a thin bar along the bottom edge: the start-up merge
    // of the players' files fills its first half as the files are done (a long merge moves the bar
    // too), the loading steps after it the other half.
    static constexpr int kSteps = 8;
    void Set_Progress(int steps);
    void Set_Merge_Progress(int done, int total);
    // The part of the bar filled, 0 to 1.
    double Filled() const;

    QLabel* lblVantorel;
    QLabel* lblLoading;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int steps_ = 0;
    double merged_ = 0; // the part of the merge done, 0 to 1
};
