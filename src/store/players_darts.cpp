#include "store/players_darts.h"

#include "platform/vb_runtime.h"

#include <QPainter>
#include <QPainterPath>
#include <memory>

namespace store {
namespace {

std::unique_ptr<Players_Darts_Store>& storeInstance() {
    static std::unique_ptr<Players_Darts_Store> s;
    return s;
}

QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

} // namespace

QImage Players_Darts_Store::Generic_Barrel() {
    QImage img = blank(55, 55);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 20, 0, 35);
    g.setColorAt(0, QColor(200, 200, 210));
    g.setColorAt(0.5, QColor(120, 120, 130));
    g.setColorAt(1, QColor(70, 70, 80));
    p.setBrush(g);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawRoundedRect(QRectF(8, 21, 44, 13), 5, 5);
    p.setPen(QPen(QColor(50, 50, 50), 1));
    for (int x = 18; x <= 42; x += 4)
        p.drawLine(x, 23, x, 32);
    p.setPen(QPen(QColor(160, 160, 160), 2));
    p.drawLine(0, 27, 8, 27); // point
    return img;
}

QImage Players_Darts_Store::Generic_Shaft() {
    QImage img = blank(33, 33);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(30, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 13, 33, 7), 3, 3);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(0, 14, 4, 5));
    return img;
}

QImage Players_Darts_Store::Generic_Flight() {
    QImage img = blank(88, 88);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath wing;
    wing.moveTo(4, 44);
    wing.lineTo(40, 8);
    wing.lineTo(84, 8);
    wing.lineTo(60, 44);
    wing.lineTo(84, 80);
    wing.lineTo(40, 80);
    wing.closeSubpath();
    p.setBrush(QColor(30, 90, 200));
    p.setPen(QPen(QColor(10, 30, 80), 2));
    p.drawPath(wing);
    p.setPen(QPen(QColor(240, 240, 240), 2));
    p.drawLine(4, 44, 60, 44);
    return img;
}

QImage Players_Darts_Store::Missing_Avatar() {
    QImage img(170, 202, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(225, 225, 225));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(QRectF(50, 30, 70, 70));               // head
    p.drawRoundedRect(QRectF(25, 110, 120, 92), 40, 40); // shoulders
    p.setPen(QPen(QColor(200, 40, 40), 6));
    p.drawLine(20, 20, 150, 182); // struck through: the picture is missing
    return img;
}

Players_Darts_Store::Players_Darts_Store() {
    const QImage barrel = Generic_Barrel();
    const QImage shaft = Generic_Shaft();
    const QImage flight = Generic_Flight();
    for (int i = 1; i <= kGenericSlot; ++i) {
        seats_[i].Barrel = barrel;
        seats_[i].Shaft = shaft;
        seats_[i].Flight = flight;
    }
    imgMissing = Missing_Avatar();
}

Dart_Seat& Players_Darts_Store::seat(int slot) {
    return seats_[(slot >= 1 && slot <= kGenericSlot) ? slot : kGenericSlot];
}

const Dart_Seat& Players_Darts_Store::seat(int slot) const {
    return seats_[(slot >= 1 && slot <= kGenericSlot) ? slot : kGenericSlot];
}

bool Players_Darts_Store::Uses_Avatar(int slot) const {
    return Loose_Number(seat(slot).Avatar_Tag) == 1.0;
}

Players_Darts_Store& frmPlayersDarts() {
    auto& s = storeInstance();
    if (!s) s = std::make_unique<Players_Darts_Store>();
    return *s;
}

void Reset_Players_Darts() {
    storeInstance().reset();
}

double Loose_Number(const QString& text) {
    return vb::Val(text);
}

} // namespace store
