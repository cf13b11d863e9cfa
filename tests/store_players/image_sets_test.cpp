/*
 * Checks how a set of pictures is read from a .set file and shown in turn, and how a picture is
 * fitted into a frame. useSet() writes a set, makes it the default in G_Pictures and loads it;
 * Get_Next_Image then walks through Image_Set_Files, which counts from 1. The position in the show
 * is shared state, so SetUp resets it. Picture widths tell which file was shown.
 */
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "popup_recorder.h"
#include "store/image_sets.h"
#include "store/state_pictures.h"
#include "support/fifo_watch.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

class ImageSetsTest : public PlayersTest {
  protected:
    void SetUp() override {
        PlayersTest::SetUp();
        File_IO::Reset_Image_Index();
        QDir().mkpath(path("Images/Test"));
        // Widths are 10, 20 and 30; the not-found picture is 7 wide, so a fallback can't be
        // mistaken for one of them.
        for (int i = 1; i <= 3; ++i)
            picture(QString("Images/Test/p%1.png").arg(i), 10 * i);
        picture("Images/ImageNotFound.jpg", 7);
    }
    void picture(const QString& relative, int width) {
        QImage img(width, 5, QImage::Format_RGB32);
        img.fill(Qt::gray);
        ASSERT_TRUE(img.save(path(relative), relative.endsWith(".jpg") ? "JPG" : "PNG"));
    }
    void useSet(const QString& name, const QStringList& lines) {
        writeFile("Data/" + name + ".set", lines);
        // Load_Image_Set takes no argument and reads the name from here, so the name must be set
        // before the call.
        G_Pictures.Default_Image_Set = name;
        File_IO::Load_Image_Set();
    }
};

} // namespace

TEST_F(ImageSetsTest, ReadsTheActiveSetExpandingProgramFolderLines) {
    useSet("Mine", {"\\Images\\Test\\p1.png", path("Images/Test/p2.png"), ""});
    // The empty line counts as a picture too. It keeps its place in the set with an empty path.
    EXPECT_EQ(G_Pictures.Image_Set_Count, 3);
    EXPECT_EQ(G_Pictures.Image_Set_Files[1], path("Images/Test/p1.png"));
    EXPECT_EQ(G_Pictures.Image_Set_Files[2], path("Images/Test/p2.png"));
    EXPECT_EQ(G_Pictures.Image_Set_Files[3], "");
    EXPECT_TRUE(errors.empty());
}

TEST_F(ImageSetsTest, ShowsPicturesInTurnWithTheFallbackForMissingOnes) {
    useSet("Mine", {"\\Images\\Test\\p1.png", "\\Images\\Test\\p2.png", ""});
    std::vector<int> widths;
    // Five steps through three entries wrap once: 10, 20, 7 for the empty entry, then 10 and 20
    // again, which leaves the index at 2.
    for (int i = 0; i < 5; ++i) {
        const auto img = File_IO::Get_Next_Image();
        ASSERT_TRUE(img.has_value());
        widths.push_back(img->width());
    }
    EXPECT_EQ(widths, (std::vector<int>{10, 20, 7, 10, 20}));
    EXPECT_EQ(File_IO::Image_Index(), 2);
}

TEST_F(ImageSetsTest, MissingSetKeepsTheEarlierOneAndAShorterSetWrapsAround) {
    useSet("Ten", QStringList(10, "\\Images\\Test\\p3.png"));
    // Eight steps take the show past the end of the five-picture set loaded next, which must then
    // start at its first entry.
    for (int i = 0; i < 8; ++i)
        File_IO::Get_Next_Image();
    useSet("Five", QStringList(5, "\\Images\\Test\\p1.png"));
    EXPECT_EQ(File_IO::Get_Next_Image()->width(), 10);
    EXPECT_EQ(File_IO::Image_Index(), 1);

    // A set that can't be found leaves the loaded one in place without an error, and so does a
    // name with a path in it.
    G_Pictures.Default_Image_Set = "Gone";
    File_IO::Load_Image_Set();
    EXPECT_EQ(G_Pictures.Image_Set_Count, 5);
    G_Pictures.Default_Image_Set = "../Players/x";
    File_IO::Load_Image_Set();
    EXPECT_EQ(G_Pictures.Image_Set_Count, 5);
    EXPECT_TRUE(errors.empty());
}

// No set is loaded, so both calls return nothing. The not-found picture is for an entry without a
// file, not for a missing set.
TEST_F(ImageSetsTest, EmptySetShowsNothing) {
    EXPECT_FALSE(File_IO::Next_Image_Path().has_value());
    EXPECT_FALSE(File_IO::Get_Next_Image().has_value());
    EXPECT_TRUE(errors.empty());
}

TEST_F(ImageSetsTest, MoreThanAHundredPicturesKeepsTheFirstHundredConsistently) {
    QStringList lines;
    for (int i = 1; i <= 101; ++i)
        lines << QString("\\Images\\x%1.png").arg(i);
    useSet("Big", lines);
    EXPECT_EQ(G_Pictures.Image_Set_Count, 100);
    EXPECT_EQ(G_Pictures.Image_Set_Files[100], path("Images/x100.png"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].procedure, "Load_Image_Set in File_IO");
    EXPECT_EQ(errors[0].number, 9);
}

TEST_F(ImageSetsTest, APictureThatIsNoRegularFileShowsTheNotFoundPicture) {
    // A FIFO would wait for a writer for ever, a link to /dev/zero never ends: the show takes each
    // as a missing picture, without a message, and goes on.
    ASSERT_TRUE(QFile::link("/dev/zero", path("Images/Test/zero.png")));
    // Widths can't show whether the FIFO was touched, so the watch records it.
    FifoWatch fifo(path("Images/Test/fifo.png"));
    ASSERT_TRUE(fifo.made());
    useSet("Odd", {"\\Images\\Test\\fifo.png", "\\Images\\Test\\zero.png", "\\Images\\Test\\p2.png"});
    std::vector<int> widths;
    for (int i = 0; i < 3; ++i) {
        const auto img = File_IO::Get_Next_Image();
        ASSERT_TRUE(img.has_value()) << i;
        widths.push_back(img->width());
    }
    EXPECT_EQ(widths, (std::vector<int>{7, 7, 20}));
    EXPECT_FALSE(fifo.opened()) << "the FIFO was opened";
    EXPECT_TRUE(errors.empty());
}

TEST_F(ImageSetsTest, AnUnloadablePictureIsReported) {
    // Unlike a missing file, a regular file that can't be decoded gives no picture at all and one
    // error.
    writeFile("Images/Test/bad.png", {"nope"});
    useSet("Bad", {"\\Images\\Test\\bad.png"});
    EXPECT_FALSE(File_IO::Get_Next_Image().has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].procedure, "Get_Next_Image in File_IO");
}

// The smaller of the two ratios sets the size, and the rest of the frame is split evenly. 4000 x
// 6000 gives 0.25 and 0.1, so 0.1 makes it 400 x 600 with left at 100 + (1000 - 400) / 2 = 400. A
// picture that already fits, such as 500 x 300, is centred but never enlarged.
TEST(PictureFit, ShrinksKeepingProportionsAndCentres) {
    struct Case {
        const char* label;
        double w, h;
        File_IO::Picture_Fit fit;
    };
    // Frame at (100, 200), 1000 x 600.
    const Case cases[] = {
        {"twice as wide, as high", 2000, 600, {100, 350, 1000, 300, true}},
        {"half and half", 500, 300, {350, 350, 500, 300, false}},
        {"too high only", 300, 1200, {525, 200, 150, 600, true}},
        {"both too big", 4000, 6000, {400, 200, 400, 600, true}},
    };
    for (const Case& c : cases) {
        const auto f = File_IO::Fit_Picture(c.w, c.h, 100, 200, 1000, 600);
        EXPECT_DOUBLE_EQ(f.left, c.fit.left) << c.label;
        EXPECT_DOUBLE_EQ(f.top, c.fit.top) << c.label;
        EXPECT_DOUBLE_EQ(f.width, c.fit.width) << c.label;
        EXPECT_DOUBLE_EQ(f.height, c.fit.height) << c.label;
        EXPECT_EQ(f.stretch, c.fit.stretch) << c.label;
    }
}

TEST_F(ImageSetsTest, ShippedSetListsPicturesThatExist) {
    // The program folder is laid out from the shipped assets.
    const QStringList sets =
        platform::readTextLines(platform::programPath(QStringLiteral("Data/ImageSets.lst")))
            .value_or(QStringList{});
    // An empty list would skip the loop and let the test pass without checking a single set.
    ASSERT_FALSE(sets.isEmpty());
    for (const QString& set : sets) {
        G_Pictures.Default_Image_Set = set;
        // A set that fails to load keeps the earlier count, so without this zero the previous set
        // would hide the failure.
        G_Pictures.Image_Set_Count = 0;
        File_IO::Load_Image_Set();
        ASSERT_GT(G_Pictures.Image_Set_Count, 0) << set.toStdString();
        for (int i = 1; i <= G_Pictures.Image_Set_Count; ++i)
            EXPECT_FALSE(QImage(platform::resolvePath(G_Pictures.Image_Set_Files[i])).isNull())
                << set.toStdString() << " picture " << i;
    }
}
