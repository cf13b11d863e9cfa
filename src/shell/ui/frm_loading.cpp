/*
 * Paints the loading window and its progress bar. The two setters store how far the work has come
 * and repaint at once; Filled joins both values into one fraction, which paintEvent uses as the
 * bar's width.
 */
#include "shell/ui/frm_loading.h"

#include "platform/ui/app_look.h"
#include "platform/ui/twips.h"

#include <QPainter>

#include <algorithm>

using platform::ui::px;

namespace {
// Converts points to pixels at 96 per inch before scaling: 20.25 pt gives 27.
QFont Arial(double points) {
    QFont f(platform::ui::sansFamily());
    f.setPixelSize(platform::ui::dp(points * 4.0 / 3.0));
    return f;
}
} // namespace

frmLoading::frmLoading() : Form(nullptr) {
    setObjectName(QStringLiteral("frmLoading"));
    setWindowTitle(QStringLiteral("Loading Vantorel"));
    setWidth(kWidth);
    setHeight(kHeight);
    lblVantorel = new QLabel(QStringLiteral("Loading Vantorel..."), this);
    lblVantorel->setFont(Arial(27.75));
    lblVantorel->move(platform::ui::px(360), platform::ui::px(240));
    lblVantorel->adjustSize();
    lblLoading = new QLabel(QStringLiteral("Settings"), this);
    lblLoading->setObjectName(QStringLiteral("lblLoading"));
    lblLoading->setFont(Arial(20.25));
    lblLoading->move(platform::ui::px(360), platform::ui::px(960));
    lblLoading->setMinimumWidth(platform::ui::px(kWidth - 720));
    lblLoading->adjustSize();
    for (QLabel* l : {lblVantorel, lblLoading}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(16, 48, 16));
        l->setPalette(p);
    }
    centerOnScreen();
}

void frmLoading::Set_Progress(int steps) {
    steps_ = std::clamp(steps, 0, kSteps);
    // Paints immediately, where update() would wait for the event loop, which may not run during
    // loading.
    repaint();
}

void frmLoading::Set_Merge_Progress(int done, int total) {
    // A total of 0 counts as a finished merge, which also avoids dividing by zero.
    const double merged = total > 0 ? std::clamp(double(done) / total, 0.0, 1.0) : 1.0;
    if (merged == merged_) return;
    merged_ = merged;
    repaint();
}

// Once a step is set the merge no longer counts. Half a merge with no step gives 0.25; step 2 of 8
// gives 0.5 + 0.125 = 0.625.
double frmLoading::Filled() const {
    return steps_ > 0 ? 0.5 + 0.5 * steps_ / kSteps : 0.5 * merged_;
}

void frmLoading::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x80, 0xFF, 0x80));  // &H0080FF80
    const QRect track(px(360), height() - 14, width() - 2 * px(360), 5);
    p.fillRect(track, QColor(60, 150, 60, 90));
    // The filled width is cut to whole pixels: 0.625 of 345 gives 215.
    p.fillRect(QRect(track.left(), track.top(), int(track.width() * Filled()), track.height()),
               QColor(30, 110, 30));
    p.setPen(QPen(QColor(40, 90, 40), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "moc_frm_loading.cpp"
