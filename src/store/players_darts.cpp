/*
 * Draws the pictures a seat starts with and keeps one store of them for the run. The constructor
 * gives slots 1 to 13 the same generic barrel, shaft and flight; avatars and tags stay empty until
 * a caller sets them through seat(). frmPlayersDarts() builds the store when there is none, and
 * Reset_Players_Darts() destroys it, so a reference taken before a reset must not be used after
 * it.
 */
#include "store/players_darts.h"

#include "board/board_pictures.h"
#include "platform/vb_runtime.h"

#include <QPainter>
#include <memory>

namespace store {
namespace {

std::unique_ptr<Players_Darts_Store>& storeInstance() {
    static std::unique_ptr<Players_Darts_Store> s;
    return s;
}

} // namespace

// The generic pictures are shipped pictures, so that they lie on the same diagonal as every other
// dart picture (the screens place shaft and flight along it).
QImage Players_Darts_Store::Generic_Barrel() {
    return Board_Pictures::Draw_Dart_Part(Board_Pictures::Dart_Part::Barrel, QStringLiteral("Assorted"), 6);
}

QImage Players_Darts_Store::Generic_Shaft() {
    return Board_Pictures::Draw_Dart_Part(Board_Pictures::Dart_Part::Shaft, QStringLiteral("Solid"), 1);
}

QImage Players_Darts_Store::Generic_Flight() {
    return Board_Pictures::Draw_Dart_Part(Board_Pictures::Dart_Part::Flight, QStringLiteral("Solid"), 13);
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
    // QImage shares its pixels until one copy is changed, so the thirteen seats cost one picture
    // of each kind.
    for (int i = 1; i <= kGenericSlot; ++i) {
        seats_[i].Barrel = barrel;
        seats_[i].Shaft = shaft;
        seats_[i].Flight = flight;
    }
    imgMissing = Missing_Avatar();
}

Dart_Seat& Players_Darts_Store::seat(int slot) {
    // Slots 0 and 14 both give slot 13, so the index stays inside the array. A caller that writes
    // must pass 1 to 12, or it changes the generic pictures.
    return seats_[(slot >= 1 && slot <= kGenericSlot) ? slot : kGenericSlot];
}

const Dart_Seat& Players_Darts_Store::seat(int slot) const {
    return seats_[(slot >= 1 && slot <= kGenericSlot) ? slot : kGenericSlot];
}

bool Players_Darts_Store::Uses_Avatar(int slot) const {
    // An empty tag reads as 0 and shows no avatar; the value must be exactly 1, so "2" gives false
    // too.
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
