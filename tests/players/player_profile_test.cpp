// Player profiles as the setup screen writes them, the name rule and zip filter, the dart picture
// sets and the avatar creator's picture work.
#include "platform/app_error.h"
#include "players/avatar_canvas.h"
#include "players/dart_styles.h"
#include "players/player_profile.h"
#include "store/file_io_basics.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace Players;

namespace {

// A filled profile whose values probe the format: the address has a blank at both ends, the three
// fee values differ so that a mix-up shows, and the avatar is empty so that saving needs no
// picture, although Use_Avatar is set to 1.
Player_Profile sample() {
    Player_Profile p;
    p.F_Name = QStringLiteral("Anna");
    p.L_Name = QStringLiteral("Berg");
    p.P_Name = QStringLiteral("Annie");
    p.Address = QStringLiteral(" 1 Main St ");
    p.City = QStringLiteral("Springfield");
    p.State = QStringLiteral("IL");
    p.Zip = QStringLiteral("62701");
    p.E_Mail = QStringLiteral("anna@example.com");
    p.Phone = QStringLiteral("555-0100");
    p.Fees = QStringLiteral("25.00");
    p.Fees_Paid = QStringLiteral("10.00");
    p.Fees_Owed = QStringLiteral("15.00");
    p.Dart_Barrel = QStringLiteral("/x/Darts/Barrels/Torpedo/2.gif");
    p.Dart_Shaft = QStringLiteral("/x/Darts/Shafts/Solid/3.gif");
    p.Dart_Flight = QStringLiteral("/x/Darts/Flights/Pattern/4.gif");
    p.Avatar = QString();
    p.Use_Avatar = QStringLiteral("1");
    p.Song = QStringLiteral("/music/Win.mp3");
    return p;
}

} // namespace

// The order of the lines matters beyond this test, since the save tests pick lines by index: 4 is
// the city, 10 the fees paid, 15 the avatar and 16 its switch. One blank after the colon belongs
// to the format, so the address shows two there, the second being its own.
TEST(PlayerProfileText, WritesEighteenLinesInFileOrderAndReadsThemBack) {
    const Player_Profile p = sample();
    const QStringList lines = Profile_Text(p);
    const QStringList expected{"F_Name: Anna",
                               "L_Name: Berg",
                               "P_Name: Annie",
                               "Address:  1 Main St ",
                               "City: Springfield",
                               "State: IL",
                               "Zip: 62701",
                               "E_Mail: anna@example.com",
                               "Phone: 555-0100",
                               "Fees: 25.00",
                               "Fees Paid: 10.00",
                               "Fees Owed: 15.00",
                               "Dart Barrel: /x/Darts/Barrels/Torpedo/2.gif",
                               "Dart Shaft: /x/Darts/Shafts/Solid/3.gif",
                               "Dart Flight: /x/Darts/Flights/Pattern/4.gif",
                               "Avatar: ",
                               "Use Avatar: 1",
                               "Song: /music/Win.mp3"};
    EXPECT_EQ(lines, expected);

    // Read into an empty profile and written out again, so a value lost or changed on the way
    // shows up as a differing line.
    Player_Profile back;
    Read_Profile(lines, back);
    EXPECT_EQ(Profile_Text(back), lines) << "values come back untrimmed, fees apart from fees paid/owed";
}

TEST(PlayerProfileText, ReadKeepsMissingKeysLetsTheLastLineWinAndIgnoresOthers) {
    Player_Profile p;
    // Set before reading, as a caller would set defaults: a key without a line must leave its
    // field alone.
    p.City = QStringLiteral("Kept");
    p.Dart_Barrel = QStringLiteral("default.gif");
    // A key matches by its exact text, letter case included, together with the colon and blank
    // behind it. That is why "Fees: " cannot match "Fees Paid: 3", and why "Zip:12345" is passed
    // over.
    Read_Profile({"F_Name: One", "Junk line", "f_name: lower case is another key", "F_Name: Two",
                  "Fees Paid: 3", "Zip:12345"},
                 p);
    EXPECT_EQ(p.F_Name, "Two");
    EXPECT_EQ(p.City, "Kept");
    EXPECT_EQ(p.Dart_Barrel, "default.gif");
    EXPECT_EQ(p.Fees, "") << "\"Fees\" must not take the \"Fees Paid\" line";
    EXPECT_EQ(p.Fees_Paid, "3");
    EXPECT_EQ(p.Zip, "") << "a key needs its colon and blank";
}

// The name becomes part of file names and a line of the player list, so path separators, dots and
// line breaks are refused. Blanks at the ends pass here and are taken off when saving. An accented
// letter, as in the row with ë, does not count as a letter.
TEST(PlayerNameRule, AcceptsOnlyLettersDigitsBlankUnderscoreAndDash) {
    struct Case {
        const char* name;
        bool valid;
    } const cases[] = {
        {"Bob", true},    {"Bob Smith", true}, {"a_b-c 9", true},     {" Bob ", true}, {"", false},
        {"Bob.", false},  {"../x", false},     {"a/b", false},        {"a\\b", false}, {"a|b", false},
        {"Bob\n", false}, {"Zoë", false},      {"semi;colon", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Is_Valid_Player_Name(QString::fromUtf8(c.name)), c.valid) << c.name;
}

// Characters go one at a time from the end: "12a45", "12a4" and "12a" are not numbers, "12" is, so
// everything from the first bad character on is lost. "a" runs down to the empty text. Number
// parsing that skips white space at the end would accept "12\n" as it stands, which the last rows
// rule out.
TEST(ZipFilter, TakesCharactersOffTheEndUntilTheTextReadsAsANumber) {
    struct Case {
        const char* typed;
        const char* kept;
    } const cases[] = {
        {"12345", "12345"}, {"1234a", "1234"}, {"a", ""},       {"12a45", "12"}, {"", ""},
        {"-12", "-12"},     {"1.5", "1.5"},    {"1.5.", "1.5"}, {"12\n", "12"},  {"12\r\n", "12"},
    }; // a pasted line break (the last rows) would start a profile line of its own
    for (const Case& c : cases)
        EXPECT_EQ(Zip_Filter(QString::fromLatin1(c.typed)), c.kept) << c.typed;
}

// The text is compared as a number, so " 01" counts as 1, while a word such as "True" is no number
// and leaves the avatar off.
TEST(UseAvatarValue, OnlyTheNumberOneSwitchesItOn) {
    EXPECT_TRUE(Use_Avatar_On("1"));
    EXPECT_TRUE(Use_Avatar_On(" 01"));
    EXPECT_FALSE(Use_Avatar_On(""));
    EXPECT_FALSE(Use_Avatar_On("0"));
    EXPECT_FALSE(Use_Avatar_On("True"));
}

// ---- Saving ---------------------------------------------------------------------------------------

class ProfileSaveTest : public ProgramFolderTest {
  protected:
    // Writes a picture of the avatar frame's size in one colour, by which a test can tell whose
    // picture ended up under a name. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void writeAvatar(const QString& relative, QColor colour) {
        QImage img(170, 202, QImage::Format_RGB32);
        img.fill(colour);
        QDir().mkpath(path(QStringLiteral("Avatars")));
        ASSERT_TRUE(img.save(path(relative), "BMP"));
    }
};

TEST_F(ProfileSaveTest, NewPlayerGetsProfileListEntryStatisticsAndAchievements) {
    Player_Profile p = sample();
    const Save_Result r = Save_Profile_Files(p, QStringLiteral("Annie"));
    EXPECT_TRUE(r.is_new);
    // The save changes p itself: with no avatar it sets Use_Avatar from 1 to 0. The expected text
    // must therefore be taken from p after the call, not before.
    EXPECT_EQ(readFile("Players/Annie.info"), Profile_Text(p));
    EXPECT_EQ(readFile("Players/Players.lst"), (QStringList{"Computer", "Annie"}));
    // Statistics and achievements of a new player start as copies of the two template files in the
    // Players folder.
    EXPECT_EQ(readFile("Players/Annie.stats"), readFile("Players/PlayerStats.bak"));
    EXPECT_EQ(readFile("Players/Annie.Achievements"), readFile("Players/BlankAchievements.txt"));
    EXPECT_TRUE(QDir(path("Players")).entryList({"*.tmp"}, QDir::Files).isEmpty());
    EXPECT_EQ(readFile("Players/Annie.info").value(16), "Use Avatar: 0") << "no avatar always stores 0";

    // Saving again: the same player, no second list line, statistics kept.
    writeFile("Players/Annie.stats", {"'01|Wins|Wins|7|"});
    // The statistics now differ from the template, so a second copy over them would be noticed
    // below.
    p.City = QStringLiteral("Elsewhere");
    EXPECT_FALSE(Save_Profile_Files(p, QStringLiteral("Annie")).is_new);
    EXPECT_EQ(readFile("Players/Players.lst"), (QStringList{"Computer", "Annie"}));
    EXPECT_EQ(readFile("Players/Annie.stats"), QStringList{"'01|Wins|Wins|7|"});
    EXPECT_EQ(readFile("Players/Annie.info").value(4), "City: Elsewhere");
    EXPECT_EQ(readFile("Players/Annie.info").value(10), "Fees Paid: 10.00") << "fees survive every edit";
}

TEST_F(ProfileSaveTest, ListedNameWithoutProfileIsNotListedTwiceAndKeepsItsFiles) {
    writeFile("Players/Players.lst", {"Computer", "annie"});
    writeFile("Players/Annie.Achievements", {"01: True"});
    Player_Profile p = sample();
    // Being new depends on the missing profile file, not on the list. The list is searched without
    // regard to letter case, so "annie" already stands for "Annie", and a template is not copied
    // over an achievements file that exists.
    EXPECT_TRUE(Save_Profile_Files(p, QStringLiteral("Annie")).is_new);
    EXPECT_EQ(readFile("Players/Players.lst"), (QStringList{"Computer", "annie"}));
    EXPECT_EQ(readFile("Players/Annie.Achievements"), QStringList{"01: True"});
}

TEST_F(ProfileSaveTest, CreatorsAvatarIsRenamedToThePlayerAndAnotherPlayersIsCopied) {
    writeAvatar("Avatars/~NewAvatar.bmp", Qt::red);
    Player_Profile p = sample();
    p.Avatar = path("Avatars/~NewAvatar.bmp");
    Save_Result r = Save_Profile_Files(p, QStringLiteral("Annie"));
    EXPECT_TRUE(r.new_avatar);
    // The save also updates the path in p, so the next save below starts from Annie's picture and
    // no longer from the creator's file, which is gone.
    EXPECT_EQ(p.Avatar, path("Avatars/Annie.bmp"));
    EXPECT_FALSE(QFile::exists(path("Avatars/~NewAvatar.bmp")));
    EXPECT_EQ(QImage(path("Avatars/Annie.bmp")).pixelColor(5, 5), QColor(Qt::red));
    // The file holds the path from the program folder on, with backslashes, while p keeps the full
    // path.
    EXPECT_EQ(readFile("Players/Annie.info").value(15), "Avatar: \\Avatars\\Annie.bmp");
    EXPECT_EQ(readFile("Players/Annie.info").value(16), "Use Avatar: 1");

    // Saved under a new name: the avatar is copied, the old one stays.
    r = Save_Profile_Files(p, QStringLiteral("Anna B"));
    EXPECT_FALSE(r.new_avatar);
    EXPECT_TRUE(QFile::exists(path("Avatars/Annie.bmp")));
    EXPECT_TRUE(QFile::exists(path("Avatars/Anna B.bmp")));
    EXPECT_TRUE(QFile::exists(path("Players/Annie.info")));

    // The player's own avatar is neither copied nor flagged.
    r = Save_Profile_Files(p, QStringLiteral("Anna B"));
    EXPECT_FALSE(r.new_avatar);
    EXPECT_EQ(r.avatar_file, "Anna B.bmp");
}

TEST_F(ProfileSaveTest, RefusedNamesAndMissingAvatarsWriteNothing) {
    for (const char* bad : {"../Data/Settings", "a|b", "Bob.", "", "   "}) {
        // A fresh profile for each name, since saving may change the one it is given.
        Player_Profile p = sample();
        EXPECT_THROW(Save_Profile_Files(p, QString::fromLatin1(bad)), AppError) << bad;
    }
    // The fixture's list has just this one entry, so a refused name has left no trace in it.
    EXPECT_EQ(readFile("Players/Players.lst"), QStringList{"Computer"});

    // The name is valid this time, so the refusal comes from the picture that does not exist. The
    // avatar is dealt with before the profile is written; the other way round, a failed save would
    // leave a profile pointing at no picture.
    Player_Profile p = sample();
    p.Avatar = path("Avatars/Nobody.bmp");
    EXPECT_THROW(Save_Profile_Files(p, QStringLiteral("Annie")), AppError);
    EXPECT_FALSE(QFile::exists(path("Players/Annie.info"))) << "the steps after a failure are not done";

    p.Avatar = QStringLiteral("/elsewhere/..");
    EXPECT_THROW(Save_Profile_Files(p, QStringLiteral("Annie")), AppError) << "\"..\" never names an avatar";
}

TEST_F(ProfileSaveTest, BlanksAroundTheNameAreNotPartOfFileNames) {
    Player_Profile p = sample();
    Save_Profile_Files(p, QStringLiteral(" Annie "));
    EXPECT_TRUE(QFile::exists(path("Players/Annie.info")));
    EXPECT_TRUE(Profile_Exists(QStringLiteral("Annie ")));
    // As a path this would lead to the Annie.info just written, so only the name rule can make the
    // answer false.
    EXPECT_FALSE(Profile_Exists(QStringLiteral("../Players/Annie")));
}

// ---- Dart picture sets ----------------------------------------------------------------------------

TEST_F(ProgramFolderTest, DartStylesAreTheSortedFoldersOfEachSet) {
    EXPECT_EQ(Style_Names(Dart_Tab::Barrel), (QStringList{"Assorted", "Torpedo"}));
    EXPECT_EQ(Style_Names(Dart_Tab::Shaft), (QStringList{"Solid", "Striped"}));
    EXPECT_EQ(Style_Names(Dart_Tab::Flight), (QStringList{"Pattern", "Solid"}));
    QDir().mkpath(path("Darts/Flights/alpha"));
    // Sorting ignores letter case: by character code the small "a" would come after "P" and "S",
    // and "alpha" would be last.
    EXPECT_EQ(Style_Names(Dart_Tab::Flight), (QStringList{"alpha", "Pattern", "Solid"}));
    // A set whose folder is gone gives an empty list rather than an error.
    QDir(path("Darts/Shafts")).removeRecursively();
    EXPECT_TRUE(Style_Names(Dart_Tab::Shaft).isEmpty());
}

TEST_F(ProgramFolderTest, OnlyPicturesNamedOneToTwentyFillSlots) {
    const QString folder = path("Darts/Barrels/Few");
    QDir().mkpath(folder);
    QImage img(10, 10, QImage::Format_ARGB32);
    img.fill(Qt::blue);
    // Qt reads GIF but does not write it, so PNG data goes under these names. Even readme.txt
    // holds a picture, so its name alone keeps it out, and "01.gif" shows that the name must match
    // exactly, not just have the value 1.
    for (const char* n : {"1.gif", "3.gif", "21.gif", "01.gif", "readme.txt"})
        img.save(folder + "/" + n, "PNG");
    // Slots are counted from 1, so the index into the result is the number in the file name.
    const auto present = Slots_Present(Dart_Tab::Barrel, QStringLiteral("Few"));
    for (int i = 1; i <= kDartSlots; ++i)
        EXPECT_EQ(present[i], i == 1 || i == 3) << i;
    EXPECT_EQ(Slot_Picture_Path(Dart_Tab::Barrel, "Few", 3), path("Darts/Barrels/Few/3.gif"));
    // A style of ".." would lead out of the set's folder, and slot 21 lies past the last one; both
    // give an empty path instead of an error.
    EXPECT_TRUE(Slot_Picture_Path(Dart_Tab::Barrel, "..", 3).isEmpty());
    EXPECT_TRUE(Slot_Picture_Path(Dart_Tab::Barrel, "Few", 21).isEmpty());
    const auto torpedo = Slots_Present(Dart_Tab::Barrel, QStringLiteral("Torpedo"));
    EXPECT_TRUE(torpedo[4]);
    EXPECT_FALSE(torpedo[5]);
}

// ---- Avatar picture work --------------------------------------------------------------------------

class AvatarCanvasTest : public ProgramFolderTest {
  protected:
    // 600 x 400: left half red, right half blue, a green square at (300..320, 200..220).
    QString picture() {
        QImage img(600, 400, QImage::Format_RGB32);
        img.fill(Qt::red);
        QPainter p(&img);
        p.fillRect(300, 0, 300, 400, Qt::blue);
        p.fillRect(300, 200, 20, 20, Qt::green);
        p.end();
        // The canvas loads from a file, so the picture has to go to disk. A bitmap keeps the
        // pixels unchanged, which lets the tests compare colours exactly.
        const QString file = path("Avatars/source.bmp");
        QDir().mkpath(path("Avatars"));
        EXPECT_TRUE(img.save(file, "BMP"));
        return file;
    }
};

TEST_F(AvatarCanvasTest, CropTakesTheFramesAreaOfThePictureWhereverItWasMoved) {
    Avatar_Canvas c;
    c.Load(picture());
    EXPECT_TRUE(c.Has_Background());
    // After loading, the picture lies at 0,0 in the display. The crop's left column is therefore
    // picture column 169, in the red half, and its column 169 is picture column 338, past the
    // border at 300 and so blue.
    const QRect frame(169, 114, Avatar_Canvas::kFrameWidth, Avatar_Canvas::kFrameHeight);
    QImage crop = c.Crop(frame);
    EXPECT_EQ(crop.size(), QSize(170, 202)) << "the saved avatar has the frame's full size";
    EXPECT_EQ(crop.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(crop.pixelColor(169, 0), QColor(Qt::blue));

    // Panned 150 left and 100 up: the green square lies at (150..170, 100..120) in the display.
    c.Draw_At(-150, -100);
    // Crop pixel 5,5 is display point 155,105. Taking off the shift of -150,-100 gives picture
    // point 305,205, inside the green square.
    crop = c.Crop(QRect(150, 100, 170, 202));
    EXPECT_EQ(crop.pixelColor(5, 5), QColor(Qt::green));
    // Beyond the picture the crop is white.
    c.Draw_At(400, 0);
    // The picture now starts at display column 400 and the crop ends at 169, so the two do not
    // meet. The result still has its full size.
    crop = c.Crop(QRect(0, 0, 170, 202));
    EXPECT_EQ(crop.pixelColor(5, 5), QColor(Qt::white));
    // An area without width gives a null image, not a white one.
    EXPECT_TRUE(c.Crop(QRect(0, 0, 0, 10)).isNull());
}

TEST_F(AvatarCanvasTest, ZoomStartsFromTheFullPictureAndKeepsThePlace) {
    Avatar_Canvas c;
    c.Load(picture());
    c.Draw_At(-20, 10);
    c.Zoom(50);
    EXPECT_EQ(c.Working().size(), QSize(300, 200));
    EXPECT_EQ(c.Hold(), QPoint(-20, 10));
    // Loading sets this and zooming clears it, so it does not tell whether a picture is loaded.
    EXPECT_FALSE(c.Has_Background());
    c.Zoom(25);
    // Were the zooms applied to each other's results, the picture would stay small here, since 100
    // percent of a shrunk picture is no larger.
    c.Zoom(100);
    EXPECT_EQ(c.Working().size(), QSize(600, 400)) << "every zoom starts again from the full picture";
    // Zero percent leaves no working picture, yet cropping must still work and give plain white.
    c.Zoom(0);
    EXPECT_TRUE(c.Working().isNull());
    EXPECT_EQ(c.Crop(QRect(0, 0, 170, 202)).pixelColor(1, 1), QColor(Qt::white));
}

TEST_F(AvatarCanvasTest, UnreadablePictureIsRefusedAndChangesNothing) {
    Avatar_Canvas c;
    c.Load(picture());
    writeFile("Avatars/broken.jpg", {"not a picture"});
    // The new file has to be decoded before the old picture is given up, so after the exception
    // the canvas still holds the 600 x 400 one.
    EXPECT_THROW(c.Load(path("Avatars/broken.jpg")), AppError);
    EXPECT_EQ(c.Original().size(), QSize(600, 400));
}

// The two axes are handled apart: at -40,30 only the left edge is pulled back to 0. There is no
// upper limit, and a frame resting past the picture crops white.
TEST(AvatarFrame, RestsAtZeroPastTheLeftOrTopButAnywherePastRightOrBottom) {
    EXPECT_EQ(Rest_Frame(QPoint(-40, -1)), QPoint(0, 0));
    EXPECT_EQ(Rest_Frame(QPoint(-40, 30)), QPoint(0, 30));
    EXPECT_EQ(Rest_Frame(QPoint(9000, 7000)), QPoint(9000, 7000));
}

TEST_F(AvatarCanvasTest, NewAvatarIsWrittenAsABitmapThroughATemporaryFile) {
    QImage img(170, 202, QImage::Format_RGB32);
    img.fill(Qt::yellow);
    // The creator's file is already there from an earlier time, so the save has to replace it, not
    // merely create it.
    writeFile("Avatars/~NewAvatar.bmp", {"old"});
    // A link planted at the temporary name is replaced, never written through.
    QTemporaryDir outside;
    // The link's target does not exist yet, so writing through the link would create planted.bmp
    // outside the program folder and give itself away.
    ASSERT_TRUE(QFile::link(outside.path() + "/planted.bmp", path("Avatars/~NewAvatar.tmp")));
    const QString file = Save_New_Avatar(img);
    EXPECT_FALSE(QFileInfo::exists(outside.path() + "/planted.bmp"));
    // Moving the link itself to the final name would also be wrong: the finished avatar must be a
    // file of its own.
    EXPECT_FALSE(QFileInfo(file).isSymLink());
    EXPECT_EQ(file, path("Avatars/~NewAvatar.bmp"));
    const QImage back(file, "BMP");
    EXPECT_EQ(back.size(), QSize(170, 202));
    EXPECT_EQ(back.pixelColor(3, 3), QColor(Qt::yellow));
    EXPECT_FALSE(QFile::exists(path("Avatars/~NewAvatar.tmp")));
    // A null picture is refused with an exception, so a caller must be ready for one when there
    // was nothing to crop.
    EXPECT_THROW(Save_New_Avatar(QImage()), AppError);
}
