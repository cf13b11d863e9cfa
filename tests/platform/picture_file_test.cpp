/*
 * Checks that a picture is recognised by its bytes, and refused for its size or kind of file,
 * whatever its extension says. The test fills a temporary folder with good and unsuitable entries,
 * then compares the answers of readPicture, isNoPictureFile and canReadPicture with one table row
 * per entry. A FIFO watch stays in place throughout, to tell at the end whether those calls opened
 * the pipe.
 */
#include "platform/picture_file.h"
#include "platform/text_file.h"
#include "support/fifo_watch.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

using namespace platform;

TEST(PictureFiles, OnlyARegularFileOfAPicturesSizeIsReadAndDecodedFromItsBytes) {
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
    QImage red(12, 7, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(at("red.png"), "PNG"));
    ASSERT_TRUE(red.save(at("png named.jpg"), "PNG"));
    ASSERT_TRUE(red.save(at("no extension"), "PNG"));
    {
        QFile text(at("words.png"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        QFile::copy(at("red.png"), at("huge.png"));
        QFile huge(at("huge.png"));
        // The copy still begins with a valid picture, so the one byte above the limit is the only
        // ground for refusing it.
        ASSERT_TRUE(huge.open(QIODevice::ReadWrite) && huge.resize(kMaxPictureFileBytes + 1));
    }
    // This device never reaches an end, so reading it whole would not finish.
    ASSERT_TRUE(QFile::link("/dev/zero", at("zero.png")));
    ASSERT_TRUE(QDir().mkpath(at("folder.png")));
    FifoWatch fifo(at("fifo.png"));
    ASSERT_TRUE(fifo.made());
    struct Case {
        const char* name;
        bool picture;
        int error; // the reason given when there is no picture
        bool noPictureFile;
    };
    // Undecodable bytes in words.png leave the error at 0, so it does not count as "no picture
    // file".
    const Case cases[] = {
        {"red.png", true, 0, false},
        {"png named.jpg", true, 0, false},
        {"no extension", true, 0, false},
        {"words.png", false, 0, false},
        {"huge.png", false, kFileTooLarge, true},
        {"zero.png", false, kNotRegularFile, true},
        {"folder.png", false, kNotRegularFile, true},
        {"fifo.png", false, kNotRegularFile, true},
        {"missing.png", false, ENOENT, true},
    };
    for (const Case& c : cases) {
        // A value that no case expects shows that the error is written on success too.
        int error = -99;
        const QImage image = readPicture(at(c.name), false, &error);
        EXPECT_EQ(!image.isNull(), c.picture) << c.name;
        if (c.picture) {
            EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::red)) << c.name;
        }
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(isNoPictureFile(error), c.noPictureFile) << c.name;
        EXPECT_EQ(canReadPicture(at(c.name)), c.picture) << c.name;
    }
    EXPECT_FALSE(fifo.opened()) << "the FIFO was opened";
    EXPECT_FALSE(isNoPictureFile(EACCES)) << "a picture that cannot be read is a bad one, not a missing one";
}
