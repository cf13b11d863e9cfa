// The shipped templates' parts for the list's entries follow from the descriptors
// (scripts/write-templates writes them): the shipped files are exactly what the list makes, and an
// added game's parts land in their places with every other byte kept.
#include "store/merge.h"
#include "store/templates.h"
#include "support/added_game.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Shipped(store::Template which) {
    QFile file(QStringLiteral(VANTOREL_ASSETS_DIR "/") + store::Template_Path(which));
    if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
    return file.readAll();
}

} // namespace

TEST(Templates, ShippedFilesAreWhatTheListMakes) {
    for (store::Template which : store::All_Templates()) {
        const QByteArray shipped = Shipped(which);
        ASSERT_FALSE(shipped.isEmpty());
        EXPECT_EQ(store::Template_Bytes(which, shipped).toStdString(), shipped.toStdString())
            << store::Template_Path(which).toStdString()
            << " differs from the list: run scripts/write-templates";
    }
}

TEST(Templates, AnAddedGamesPartsLandInTheirPlaces) {
    struct Case {
        store::Template which;
        const char* before; // the added part goes before this text; nullptr: at the end
        const char* part;
    };
    const Case cases[] = {
        {store::Template::Settings, "[Computer]\r\n", "[Round Nine]\r\n\r\n"},
        {store::Template::Sounds, "[Other]\r\n",
         "[Round Nine]\r\nNine Start: \\Sounds\\Start.wavX\r\nNine Up: \\Sounds\\Good.wav\r\n\r\n"},
        {store::Template::Backgrounds, nullptr, "   Round Nine : \\Images\\BgNine.jpg\r\n"},
        // The next line after today's last record: stored record lines keep their numbers.
        {store::Template::Records, nullptr, "Round Nine Most Nines||||\r\n"},
        {store::Template::Player_Stats, "Overall|Games|",
         "Round9|Games|Games Played|0|\r\nRound9|TotalA|Nines Hit|0|\r\n"},
    };
    const Scoped_Added_Game added;
    for (const Case& c : cases) {
        QByteArray expected = Shipped(c.which);
        const qsizetype at = c.before ? expected.indexOf(c.before) : expected.size();
        ASSERT_GE(at, 0) << c.before;
        expected.insert(at, c.part);
        // From today's file and from one that has the added game already, alike.
        EXPECT_EQ(store::Template_Bytes(c.which, Shipped(c.which)).toStdString(), expected.toStdString())
            << store::Template_Path(c.which).toStdString();
        EXPECT_EQ(store::Template_Bytes(c.which, expected).toStdString(), expected.toStdString())
            << store::Template_Path(c.which).toStdString();
    }
}

TEST(Templates, AUsersRecordsKeepTheirLinesAndGainAnAddedGamesAfterThem) {
    // The start-up merge brings the added game's record line into a user's file; the records held
    // stay on their lines, which the record checks count by.
    const int last = store::Record_Slot_Count(); // the program's last line; the added game's is next
    const Scoped_Added_Game added;
    const QByteArray shipped = Shipped(store::Template::Records);
    QList<QByteArray> user = shipped.split('\n');
    ASSERT_GE(user.size(), last);
    // Records held on the first and the last line.
    const auto held = [](const QByteArray& line, const QByteArray& values) {
        return line.left(line.indexOf('|')) + values + '\r';
    };
    user[0] = held(user[0], "|25.5|Ann|3-1-2026|");
    user[last - 1] = held(user[last - 1], "|7|Bob|4-2-2026|");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString userPath = dir.filePath(QStringLiteral("Records.txt"));
    const QString templatePath = dir.filePath(QStringLiteral("Records.bak"));
    QFile userFile(userPath), templateFile(templatePath);
    ASSERT_TRUE(userFile.open(QIODevice::WriteOnly) && templateFile.open(QIODevice::WriteOnly));
    userFile.write(user.join('\n'));
    templateFile.write(store::Template_Bytes(store::Template::Records, shipped));
    userFile.close();
    templateFile.close();

    ASSERT_TRUE(File_IO::Merge_Defaults(userPath, templatePath, QLatin1Char('|'), 1, 0));
    ASSERT_TRUE(userFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> merged = userFile.readAll().split('\n');
    ASSERT_EQ(merged.size(), store::Record_Slot_Count() + 1); // and the piece after the last break
    EXPECT_EQ(merged[0], user[0]);
    EXPECT_EQ(merged[last - 1], user[last - 1]);
    EXPECT_EQ(store::Record_Line_Of(added.game.records[0]), last + 1);
    EXPECT_EQ(merged[last], "Round Nine Most Nines||||\r");
}
