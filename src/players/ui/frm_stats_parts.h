#pragma once
// Small drawn parts the statistics, records and achievements windows share.
#include <QLabel>
#include <QPainter>

// The filled circle under a help "?": drawn in the label's text colour, so that setting the text
// colour recolours it as it does a glyph.
class Help_Circle : public QLabel {
public:
    explicit Help_Circle(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::WindowText));
        const int side = std::min(width(), height()) - 2;
        p.drawEllipse(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side));
    }
};
