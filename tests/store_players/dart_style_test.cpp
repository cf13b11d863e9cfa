/*
 * Checks how a profile's dart and avatar pictures reach a seat of the shared darts store. The
 * loading tests write a profile, call File_IO::Get_Dart_Style for a slot and read that slot back
 * through darts(). The test pictures differ in width, so a width alone tells which file was
 * loaded, while equality with generic() shows a fallback. The store is reached through a global
 * accessor, so it is reset before each test. Warnings are checked in popups and failures in
 * errors.
 */
#include "board/players_darts.h"
#include "popup_recorder.h"
#include "store/players.h"

#include <QDir>
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class DartStyleTest : public PlayersTest {
  protected:
    // The base set-up comes first, before anything is written below path(). Widths 10 to 13 differ
    // from each other and from the generic 55, 33 and 88.
    void SetUp() override {
        PlayersTest::SetUp();
        Board_Pictures::Reset_Players_Darts();
        QDir().mkpath(path("Pics"));
        picture("Pics/barrel.png", Qt::red, 10);
        picture("Pics/shaft.png", Qt::green, 11);
        picture("Pics/flight.png", Qt::blue, 12);
        picture("Pics/avatar.png", Qt::yellow, 13);
        // Exists under a picture name but can't be decoded, which keeps the unreadable case apart
        // from the missing one.
        writeFile("Pics/broken.png", {"not a picture"});
    }
    void picture(const QString& relative, Qt::GlobalColor colour, int size) {
        QImage img(size, size, QImage::Format_RGB32);
        img.fill(colour);
        // A failed ASSERT here leaves only this helper. The test is marked as failed, but SetUp
        // carries on with the next picture.
        ASSERT_TRUE(img.save(path(relative), "PNG"));
    }
    // A profile with the given barrel, shaft, flight, avatar and use-avatar values.
    void profile(const QString& name, const QString& barrel, const QString& shaft, const QString& flight,
                 const QString& avatar, const std::optional<QString>& useAvatar) {
        QStringList lines{"P_Name: " + name, "Dart Barrel: " + barrel, "Dart Shaft: " + shaft,
                          "Dart Flight: " + flight};
        // With std::nullopt both avatar lines are left out and the avatar argument is ignored,
        // which differs from a line with an empty value.
        if (useAvatar) lines << "Avatar: " + avatar << "Use Avatar: " + *useAvatar;
        writeFile("Players/" + name + ".info", lines);
    }
    QString pic(const char* file) const { return path(QString("Pics/") + file); }
    Board_Pictures::Players_Darts_Store& darts() { return Board_Pictures::frmPlayersDarts(); }
    // The seat whose pictures stand in for missing ones. Tests compare with it to recognise a
    // fallback and to prove that loading leaves it alone.
    const Board_Pictures::Dart_Seat& generic() {
        return darts().seat(Board_Pictures::Players_Darts_Store::kGenericSlot);
    }
};

} // namespace

TEST_F(DartStyleTest, GenericPicturesHaveTheirSizes) {
    EXPECT_EQ(generic().Barrel.size(), QSize(55, 55));
    EXPECT_EQ(generic().Shaft.size(), QSize(33, 33));
    EXPECT_EQ(generic().Flight.size(), QSize(88, 88));
    EXPECT_EQ(darts().imgMissing.size(), QSize(170, 202));
    // A seat nobody has loaded since the reset already shows the generic pictures.
    EXPECT_EQ(darts().seat(5).Barrel, generic().Barrel);
}

// A player without a profile gets pictures that lie on the top-left to bottom-right diagonal, like
// every shipped dart picture: the screens place shaft and flight along that diagonal.
TEST_F(DartStyleTest, GenericPicturesLieOnTheDiagonal) {
    struct Case {
        const char* part;
        QImage picture;
    } const cases[] = {{"barrel", generic().Barrel}, {"shaft", generic().Shaft}, {"flight", generic().Flight}};
    for (const Case& c : cases) {
        const QImage& img = c.picture;
        // Only pixels more than half opaque count, so faint edge pixels don't blur the result.
        const auto solid = [&img](int x, int y) { return qAlpha(img.pixel(x, y)) > 128; };
        // Mirrored in the diagonal, a picture along it covers itself.
        int opaque = 0, mirrored = 0, minX = img.width(), maxX = -1, minY = img.height(), maxY = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (solid(x, y)) {
                    ++opaque;
                    // Swapping x and y mirrors the pixel in the diagonal. The bounds are swapped
                    // as well, because in a picture that isn't square the mirrored point can lie
                    // outside.
                    if (x < img.height() && y < img.width() && solid(y, x)) ++mirrored;
                    // The minimums start at the picture size and the maximums at -1, so the first
                    // solid pixel sets both ends.
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        // Stops here for a fully transparent picture, since the next check divides by this count.
        ASSERT_GT(opaque, 0) << c.part;
        // A level bar fails this: 55 x 5 pixels around the centre share only about 25 of 275
        // pixels with their mirror image, roughly 0.09.
        EXPECT_GT(double(mirrored) / opaque, 0.8) << c.part << ": the picture does not lie along the diagonal";
        // A small blob on the diagonal would pass the mirror check, so the picture must also
        // spread over more than half of each side: at least 28 for a barrel 55 high.
        EXPECT_GT(maxY - minY, img.height() / 2) << c.part << ": the picture is flat";
        EXPECT_GT(maxX - minX, img.width() / 2) << c.part;
    }
}

TEST_F(DartStyleTest, LoadsAProfilesPictures) {
    profile("Ann", pic("barrel.png"), pic("shaft.png"), pic("flight.png"), pic("avatar.png"), QString("0"));
    File_IO::Get_Dart_Style(2, "Ann");
    const auto& seat = darts().seat(2);
    EXPECT_EQ(seat.Barrel.width(), 10);
    EXPECT_EQ(seat.Shaft.width(), 11);
    EXPECT_EQ(seat.Flight.width(), 12);
    // The avatar is loaded although the profile says not to use it. Only the flag differs.
    EXPECT_EQ(seat.Avatar.width(), 13);
    EXPECT_FALSE(darts().Uses_Avatar(2));
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(generic().Barrel.width(), 55) << "slot 13 is never written";
}

// The value counts as set when it reads as the number 1, so blanks, a leading zero and "1.0" pass,
// while "True" and "2" don't.
TEST_F(DartStyleTest, UseAvatarValueReadsAsANumber) {
    struct Case {
        const char* value;
        bool uses;
    };
    const Case cases[] = {{"1", true},     {"01", true}, {" 1 ", true}, {"1.0", true},
                          {"True", false}, {"0", false}, {"", false},   {"2", false}};
    for (const Case& c : cases) {
        profile("Ann", pic("barrel.png"), pic("shaft.png"), pic("flight.png"), pic("avatar.png"),
                QString(c.value));
        // The same slot is loaded for every case, so a false after a true also shows that the flag
        // is written anew.
        File_IO::Get_Dart_Style(1, "Ann");
        EXPECT_EQ(darts().Uses_Avatar(1), c.uses) << '"' << c.value << '"';
    }
}

TEST_F(DartStyleTest, MissingPicturesFallBackWithOneWarningEach) {
    // The barrel names a file that doesn't exist and the flight names none. Both count as missing,
    // while the empty avatar stays silent because it isn't used.
    profile("Bob", pic("nope.png"), pic("shaft.png"), "", "", QString("0"));
    File_IO::Get_Dart_Style(3, "Bob");
    const auto& seat = darts().seat(3);
    EXPECT_EQ(seat.Barrel, generic().Barrel);
    EXPECT_EQ(seat.Shaft.width(), 11);
    EXPECT_EQ(seat.Flight, generic().Flight);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].body, "- Missing Dart Barrel Image for -\nBob\n\nUsing generic image instead.\n"
                              "Please fix in Player Setup.");
    EXPECT_TRUE(popups[1].body.startsWith("- Missing Dart Flight Image for -"));
    EXPECT_EQ(popups[1].colour, "Yellow");
}

// With the avatar in use, the missing barrel goes unmentioned and only the avatar is reported.
TEST_F(DartStyleTest, MissingAvatarGivesThePlaceholderAndNoDartWarning) {
    profile("Cid", pic("nope.png"), pic("shaft.png"), pic("flight.png"), pic("gone.png"), QString("1"));
    File_IO::Get_Dart_Style(4, "Cid");
    EXPECT_EQ(darts().seat(4).Avatar, darts().imgMissing);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(
        popups[0].body.startsWith("- Missing Avatar Image for -\nCid\n\nUsing placeholder image instead."));
}

TEST_F(DartStyleTest, NoProfileOrNoAvatarLinesShowTheDarts) {
    profile("Ann", pic("barrel.png"), pic("shaft.png"), pic("flight.png"), pic("avatar.png"), QString("1"));
    File_IO::Get_Dart_Style(6, "Ann");
    ASSERT_TRUE(darts().Uses_Avatar(6));

    // Slot 6 still holds Ann's avatar flag. A profile without avatar lines must clear it, not
    // inherit it.
    profile("Computer", pic("barrel.png"), pic("shaft.png"), pic("flight.png"), "", std::nullopt);
    File_IO::Get_Dart_Style(6, "Computer");
    EXPECT_FALSE(darts().Uses_Avatar(6));
    EXPECT_EQ(darts().seat(6).Barrel.width(), 10);

    // Loading Ann again sets the flag and her pictures, so the next call has something to clear.
    File_IO::Get_Dart_Style(6, "Ann");
    File_IO::Get_Dart_Style(6, "Nobody");
    EXPECT_FALSE(darts().Uses_Avatar(6));
    EXPECT_EQ(darts().seat(6).Barrel, generic().Barrel);
    // A name with a path in it ends like an unknown player: generic pictures and no popup.
    File_IO::Get_Dart_Style(6, "../Pics/x");
    EXPECT_EQ(darts().seat(6).Flight, generic().Flight);
    EXPECT_TRUE(popups.empty());
}

// Pictures load in the order barrel, shaft, flight. The broken shaft ends the load, so the barrel
// stays and the flight remains generic.
TEST_F(DartStyleTest, AnUnreadablePictureStopsTheSeatWithAnError) {
    profile("Dee", pic("barrel.png"), pic("broken.png"), pic("flight.png"), "", QString("0"));
    File_IO::Get_Dart_Style(7, "Dee");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].procedure, "Get_Dart_Style in File_IO");
    EXPECT_EQ(darts().seat(7).Barrel.width(), 10) << "loaded before the failure";
    EXPECT_EQ(darts().seat(7).Flight, generic().Flight) << "skipped after it";
}

TEST_F(DartStyleTest, PathsBelowTheProgramFolderAndOutOfRangeSlots) {
    // A leading backslash means a path below the program folder, and capitals don't matter: \PICS
    // finds Pics.
    profile("Eve", "\\Pics\\barrel.png", "\\PICS\\shaft.png", pic("flight.png"), "", QString("0"));
    File_IO::Get_Dart_Style(8, "Eve");
    EXPECT_EQ(darts().seat(8).Barrel.width(), 10);
    EXPECT_EQ(darts().seat(8).Shaft.width(), 11);
    // Slot 13 holds the generic pictures and 0 lies below the first seat. Had Eve been loaded into
    // 13, the generic barrel would be 10 wide, not 55.
    File_IO::Get_Dart_Style(13, "Eve");
    File_IO::Get_Dart_Style(0, "Eve");
    EXPECT_EQ(generic().Barrel.width(), 55);
    EXPECT_TRUE(popups.empty());
}

TEST_F(DartStyleTest, ShippedDartPicturesServeTheReservedAndOfferedProfiles) {
    File_IO::Create_Reserved_Players();
    QStringList names{"Computer"};
    for (int n = 1; n <= 12; ++n) names << QString("Player %1").arg(n);
    answers = {Popup_Answer::Yes};
    File_IO::Offer_New_Profile("Newcomer");
    // The offer raises popups of its own. They are dropped so that the last check covers picture
    // loading alone.
    popups.clear();
    names << "Newcomer";
    for (const QString& name : names) {
        // A flight equal to the generic one would mean that the profile names a picture that isn't
        // there.
        File_IO::Get_Dart_Style(1, name);
        EXPECT_NE(darts().seat(1).Flight, generic().Flight) << name.toStdString();
    }
    EXPECT_TRUE(popups.empty()) << (popups.empty() ? std::string() : popups.front().body.toStdString());
    EXPECT_TRUE(errors.empty());
}
