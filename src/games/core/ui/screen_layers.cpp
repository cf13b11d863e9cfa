/*
 * Cuts the middle out of a frame widget by masking it to its border, with a filter object that is
 * the frame's child and so is deleted with it.
 */
#include "games/core/ui/screen_layers.h"

#include "platform/ui/twips.h"

#include <QEvent>
#include <QRegion>

namespace screen_layers {

namespace {

// Renews the frame's shape whenever its size changes.
class Border_Shape : public QObject {
  public:
    Border_Shape(QWidget* frame, int border) : QObject(frame), frame_(frame), border_(border) {
        frame->installEventFilter(this);
        renew();
    }

    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj == frame_ && e->type() == QEvent::Resize) renew();
        return false;
    }

  private:
    void renew() {
        const QRect all = frame_->rect();
        const QRect inside = all.adjusted(border_, border_, -border_, -border_);
        // With a border of 3, a 100 x 50 frame keeps a ring round a 94 x 44 hole; one of 6 x 6 has
        // no inside and stays whole.
        frame_->setMask(inside.isValid() ? QRegion(all).subtracted(QRegion(inside)) : QRegion(all));
    }

    QWidget* frame_;
    int border_;
};

} // namespace

void Border_Only(QWidget* frame, int borderPixels) {
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    new Border_Shape(frame, platform::ui::dp(borderPixels));
}

} // namespace screen_layers
