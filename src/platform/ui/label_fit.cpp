#include "platform/ui/label_fit.h"

#include "platform/ui/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// The font from font down, half a point of the layout at a time, until text is no wider than room,
// never below floorPoints of the layout.
QFont shrunkToFit(const QString& text, QFont f, int room, double floorPoints) {
    const double floor = pt(floorPoints);
    // A pixel-sized font is first measured in points at the size it has.
    double size = f.pointSizeF() > 0 ? f.pointSizeF() : QFontInfo(f).pointSizeF();
    while (QFontMetrics(f).horizontalAdvance(text) > room && size > floor) {
        size = std::max(floor, size - pt(0.5));
        f.setPointSizeF(size);
    }
    return f;
}

// Refits a combo box's typed text (see keepComboTextFitted).
class Combo_Text_Fitter : public QObject {
  public:
    Combo_Text_Fitter(QComboBox* box, double floorPoints) : QObject(box), box_(box), floor_(floorPoints) {
        box->lineEdit()->installEventFilter(this);
        connect(box->lineEdit(), &QLineEdit::textChanged, this, [this] { fit(); });
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) fit();
        return false;
    }

  private:
    void fit() {
        QLineEdit* edit = box_->lineEdit();
        // The box's size before any of ours: its sheet is empty until the text first needs less.
        if (start_ == 0) {
            start_ = QFontInfo(box_->font()).pixelSize();
            family_ = box_->font().family();
        }
        // A line edit keeps two pixels free on each side of its text.
        const QMargins m = edit->textMargins();
        const int room = edit->contentsRect().width() - 4 - m.left() - m.right();
        const int floor = std::max(1, int(std::lround(pt(floor_) * 96.0 / 72.0)));
        int size = start_;
        QFont f = box_->font();
        f.setPixelSize(size);
        while (size > floor && QFontMetrics(f).horizontalAdvance(edit->text()) > room)
            f.setPixelSize(--size);
        if (size == shown_) return;
        shown_ = size;
        // The family goes with the size: a sheet's font takes what it leaves open from elsewhere.
        box_->setStyleSheet(size == start_ ? QString()
                                           : QStringLiteral("QComboBox { font-family: \"%1\"; font-size: %2px; }")
                                                 .arg(family_, QString::number(size)));
    }
    QComboBox* box_;
    double floor_;
    int start_ = 0;
    QString family_;
    int shown_ = 0;
};

} // namespace

bool fitLabelLine(QLabel* label, const QString& text, const QFont& font, double floorPoints) {
    const int room = label->contentsRect().width() - 2 * label->margin();
    const QFont f = shrunkToFit(text, font, room, floorPoints);
    label->setFont(f);
    const QString shown = QFontMetrics(f).horizontalAdvance(text) > room
                              ? QFontMetrics(f).elidedText(text, Qt::ElideRight, std::max(0, room))
                              : text;
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
    return shown == text;
}

void keepComboTextFitted(QComboBox* box, double floorPoints) {
    if (box->lineEdit()) new Combo_Text_Fitter(box, floorPoints);
}

} // namespace platform::ui
