/*
 * Keeps the dart and avatar pictures of the game's seats in one store and fills a seat from a
 * player's profile. The first call of frmPlayersDarts builds the store with the generic dart
 * pictures in each usable seat. Get_Dart_Style then reads a profile line by line into one seat,
 * noting which pictures are missing, and chooses substitutes and warnings only after the last
 * line, because the avatar setting that decides on them may stand anywhere in the profile. Slot 13
 * is the source of the generic substitutes, so writing to it would change the fallback for every
 * seat.
 */
#include "board/players_darts.h"

#include "board/board_pictures.h"
#include "platform/app_error.h"
#include "platform/picture_file.h"
#include "store/file_io_basics.h"
#include "store/player_files.h"
#include "store/players.h"
#include "store/players_hooks.h"

#include <QFileInfo>
#include <QPainter>
#include <cerrno>
#include <memory>

namespace Board_Pictures {
namespace {

// Hands out the owning pointer itself by reference, so that frmPlayersDarts can fill it and
// Reset_Players_Darts can empty it.
std::unique_ptr<Players_Darts_Store>& storeInstance() {
    static std::unique_ptr<Players_Darts_Store> s;
    return s;
}

} // namespace

// The generic pictures are shipped pictures, so that they lie on the same diagonal as every other
// dart picture (the screens place shaft and flight along it).
QImage Players_Darts_Store::Generic_Barrel() {
    return Draw_Dart_Part(Dart_Part::Barrel, QStringLiteral("Assorted"), 6);
}

QImage Players_Darts_Store::Generic_Shaft() {
    return Draw_Dart_Part(Dart_Part::Shaft, QStringLiteral("Solid"), 1);
}

QImage Players_Darts_Store::Generic_Flight() {
    return Draw_Dart_Part(Dart_Part::Flight, QStringLiteral("Solid"), 13);
}

// The shoulders run from 110 down 92 pixels, exactly to the lower edge at 202, so a change of the
// picture's height must move them too.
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
    // The loop includes slot 13. QImage shares its pixels between copies, so thirteen seats cost
    // one set of pictures until a seat is given its own. Avatars stay null here.
    for (int i = 1; i <= kGenericSlot; ++i) {
        seats_[i].Barrel = barrel;
        seats_[i].Shaft = shaft;
        seats_[i].Flight = flight;
    }
    imgMissing = Missing_Avatar();
}

// Slots 0 and 14 both answer slot 13. As the reference is writable, a caller that means to change
// a seat must check the range first, as Get_Dart_Style does.
Dart_Seat& Players_Darts_Store::seat(int slot) {
    return seats_[(slot >= 1 && slot <= kGenericSlot) ? slot : kGenericSlot];
}

const Dart_Seat& Players_Darts_Store::seat(int slot) const {
    return seats_[(slot >= 1 && slot <= kGenericSlot) ? slot : kGenericSlot];
}

bool Players_Darts_Store::Uses_Avatar(int slot) const {
    return store::Loose_Number(seat(slot).Avatar_Tag) == 1.0;
}

Players_Darts_Store& frmPlayersDarts() {
    auto& s = storeInstance();
    if (!s) s = std::make_unique<Players_Darts_Store>();
    return *s;
}

// References obtained earlier from frmPlayersDarts or seat dangle after this call and must be
// fetched again.
void Reset_Players_Darts() {
    storeInstance().reset();
}

} // namespace Board_Pictures

namespace File_IO {
namespace {

// The picture of a profile's path into image; false when there is no such picture file (missing,
// or no regular file of a picture's size), which the caller tells as a missing picture.
bool loadPicture(const QString& path, const QString& source, QImage& image) {
    // Starts as "no such file", so that a path which File_Exists turns down goes through the same
    // test as a failed read.
    int error = ENOENT;
    QImage img;
    if (File_Exists(path)) img = platform::readPicture(path, false, &error);
    if (img.isNull() && platform::isNoPictureFile(error)) return false;
    // The file is there but gives no picture: this is an error for the caller's handler, not a
    // missing picture to be replaced.
    if (img.isNull())
        throw AppError(481, source, QStringLiteral("Invalid picture: ") + QFileInfo(path).fileName());
    // The target is written only on success; after a false result or a throw it still holds its
    // former picture.
    image = std::move(img);
    return true;
}

} // namespace

void Get_Dart_Style(int slot, const QString& name) {
    if (slot < 1 || slot > 12) return; // slot 13 holds the generic pictures and is never written
    Board_Pictures::Players_Darts_Store& store = Board_Pictures::frmPlayersDarts();
    Board_Pictures::Dart_Seat& seat = store.seat(slot);
    const Board_Pictures::Dart_Seat& generic = store.seat(Board_Pictures::Players_Darts_Store::kGenericSlot);
    try {
        // Cleared before anything can return or fail, so that the avatar choice of the seat's
        // previous player does not carry over.
        seat.Avatar_Tag.clear();
        bool barrelMissing = false, shaftMissing = false, flightMissing = false;
        bool avatarMissing = false, usesAvatar = false;

        const auto profile = store::Player_File_Path(name, store::Player_File::Info);
        // A player without a profile is no error: the seat takes the generic pictures without a
        // warning.
        if (!profile || !File_Exists(*profile)) {
            seat.Barrel = generic.Barrel;
            seat.Shaft = generic.Shaft;
            seat.Flight = generic.Flight;
            return;
        }
        const QString source = QStringLiteral("Get_Dart_Style");
        const QStringList lines = Read_Whole_File(*profile, source);
        for (const QString& line : lines) {
            QString value;
            struct Dart_Key {
                const char* key;
                QImage* image;
                bool* missing;
            };
            // Ties each profile key to the seat picture it fills and the flag it sets, so one loop
            // serves all three parts.
            const Dart_Key keys[] = {{"Dart Barrel", &seat.Barrel, &barrelMissing},
                                     {"Dart Shaft", &seat.Shaft, &shaftMissing},
                                     {"Dart Flight", &seat.Flight, &flightMissing}};
            for (const Dart_Key& k : keys) {
                if (Read_Key_Value(line, QLatin1String(k.key), value)) {
                    // Only the flag is set here. Whether to substitute and warn depends on "Use
                    // Avatar", which may come on a later line.
                    if (!loadPicture(store::Profile_Path_File(value), source, *k.image)) *k.missing = true;
                }
            }
            // An empty avatar path means that none was chosen and does not count as a missing
            // file.
            if (Read_Key_Value(line, QStringLiteral("Avatar"), value) && !value.isEmpty()) {
                if (!loadPicture(store::Profile_Path_File(value), source, seat.Avatar)) avatarMissing = true;
            }
            if (Read_Key_Value(line, QStringLiteral("Use Avatar"), value)) {
                seat.Avatar_Tag = value;
                // The same test as in Uses_Avatar, so the warnings agree with what the seat shows.
                if (store::Loose_Number(value) == 1.0) usesAvatar = true;
            }
        }

        struct Warning {
            bool missing;
            QImage* image;
            const QImage* generic;
            const char* what;
        };
        // The table copies the flags by value, so it has to be built after all lines have been
        // read; built earlier it would hold only false.
        const Warning warnings[] = {{barrelMissing, &seat.Barrel, &generic.Barrel, "Barrel"},
                                    {shaftMissing, &seat.Shaft, &generic.Shaft, "Shaft"},
                                    {flightMissing, &seat.Flight, &generic.Flight, "Flight"}};
        for (const Warning& w : warnings) {
            // A seat that shows its avatar gets no dart warnings. Otherwise each missing part is
            // replaced and reported on its own, so a missing barrel and flight give two messages.
            if (!w.missing || usesAvatar) continue;
            *w.image = *w.generic;
            store::Players_Tell(
                QStringLiteral("- Missing Dart %1 Image for -\n").arg(QLatin1String(w.what)) + name +
                    QStringLiteral("\n\nUsing generic image instead.\nPlease fix in Player Setup."),
                QStringLiteral("File Not Found"), QStringLiteral("Yellow"));
        }
        // A missing avatar file matters only when the avatar is in use; otherwise the player is
        // not told and the placeholder is not set.
        if (avatarMissing && usesAvatar) {
            seat.Avatar = store.imgMissing;
            store::Players_Tell(
                QStringLiteral("- Missing Avatar Image for -\n") + name +
                    QStringLiteral("\n\nUsing placeholder image instead.\nPlease fix in Player Setup."),
                QStringLiteral("File Not Found"), QStringLiteral("Yellow"));
        }
    } catch (const std::exception& e) {
        // An unreadable picture ends the reading at its line: pictures loaded from earlier lines
        // stay in the seat, while later lines, substitutes and warnings are skipped.
        store::Players_Error(QStringLiteral("Get_Dart_Style in File_IO"), e);
    }
}

} // namespace File_IO
