// The games' options as the files hold them, byte for byte: a settings file with every game's
// options away from their defaults is read and written back unchanged (up to the colours), and each game
// started from those defaults on its screen, played for one turn and saved writes the kept save
// (tests/fixtures/options/<word>.save); that save resumed on a fresh screen showing the shipped
// defaults and saved again writes the same bytes.
//
// The kept files are what the program wrote before each option was declared once. To write the
// saves anew (look at every difference before copying them over the kept ones):
//   VANTOREL_OPTIONS_OUT=/tmp/options build/tests/test_game_screens_ui --gtest_filter='OptionBytes*'
// A game added to the list writes only its own (its row's name in game_rows::All, games.h):
//   VANTOREL_OPTIONS_OUT=/tmp/options build/tests/test_game_screens_ui --gtest_filter='OptionBytes/<Row>.*'
//   cp /tmp/options/<word>.save tests/fixtures/options/
#include "game_screens_ui/games.h"
#include "platform/clock_source.h"
#include "platform/ui/modal.h"
#include "shell/ui/screen_defaults.h"
#include "store/games.h"
#include "store/saves.h"
#include "store/settings_file.h"
#include "store/state_saves.h"
#include "support/golden_files.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

namespace {

QByteArray Bytes_Of(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kSettings = QStringLiteral("options/Settings.txt");

// A settings file cut before each "[...]" line that starts a line: the pieces joined are the file.
QList<QByteArray> Sections_Of(const QByteArray& text) {
    QList<QByteArray> sections;
    qsizetype start = 0;
    for (qsizetype at = text.indexOf("\n["); at >= 0; at = text.indexOf("\n[", at + 1)) {
        sections << text.mid(start, at + 1 - start);
        start = at + 1;
    }
    sections << text.mid(start);
    return sections;
}

class OptionBytesSettings : public ProgramFolderTest {};

TEST_F(OptionBytesSettings, EveryGamesOptionsAreWrittenBackAsRead) {
    const QByteArray kept = Bytes_Of(golden::Fixture_Path(kSettings));
    ASSERT_FALSE(kept.isEmpty());
    QFile::remove(path(QStringLiteral("Data/Settings.txt")));
    ASSERT_TRUE(QFile::copy(golden::Fixture_Path(kSettings), path(QStringLiteral("Data/Settings.txt"))));
    platform::ui::ModalScript noPopup;
    File_IO::Load_Settings();
    ASSERT_TRUE(File_IO::Save_Settings());
    // The games' sections and the program's own up to the colours (whose theme name the start-up
    // reads from the themes, which this folder does not load). A game the kept file has no section
    // for (one added after it was made) is written with its defaults and left out of the comparison;
    // every kept section, a game's or the program's, must come back byte for byte and in its place.
    const auto upToColours = [](const QByteArray& text) { return text.left(text.indexOf("[Colors]")); };
    const QByteArray keptPart = upToColours(kept);
    ASSERT_GT(keptPart.size(), 0);
    const auto header = [](const QByteArray& section) { return section.left(section.indexOf('\r')); };
    QList<QByteArray> keptHeaders;
    for (const QByteArray& section : Sections_Of(keptPart))
        keptHeaders << header(section);
    QByteArray written;
    for (const QByteArray& section :
         Sections_Of(upToColours(Bytes_Of(path(QStringLiteral("Data/Settings.txt")))))) {
        const QByteArray h = header(section);
        const bool gamesSection = h.startsWith('[') && h.endsWith(']') &&
                                  store::Game_Of_Caption(QString::fromUtf8(h.mid(1, h.size() - 2)));
        if (gamesSection && !keptHeaders.contains(h)) continue;
        written += section;
    }
    EXPECT_EQ(golden::First_Difference(keptPart, written), "");
}

template <class Game> class OptionBytes : public GameRowTest<Game> {
  protected:
    void Adjust_Data_Files() override {
        QFile::remove(this->path(QStringLiteral("Data/Settings.txt")));
        ASSERT_TRUE(
            QFile::copy(golden::Fixture_Path(kSettings), this->path(QStringLiteral("Data/Settings.txt"))));
    }
    // One turn of the first player, so that the save holds a game under way with the second on turn.
    void playATurn() {
        if constexpr (std::is_same_v<Game, game_rows::Golf> || std::is_same_v<Game, game_rows::Baseball>) {
            QKeyEvent d(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
            QApplication::sendEvent(this->screen->picDecoy, &d);
            this->key(Qt::Key_Return);
        } else {
            this->throwDarts({"S20", "S1"});
            this->endTurn();
        }
    }
    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(20, 0))};
};

TYPED_TEST_SUITE(OptionBytes, game_rows::All, game_rows::Name);

TYPED_TEST(OptionBytes, SaveWrittenAsKeptAndResumedToTheSameBytes) {
    QDir().mkpath(this->path(QStringLiteral("Saves")));
    {
        platform::ui::ModalScript noPopup;
        File_IO::Load_Settings();
    }
    auto& s = this->loadScreen();
    Menus::Get_Defaults(s); // as the screen opens from the Games menu
    s.cboPlayer[1]->setEditText(QStringLiteral("Anna"));
    s.cboPlayer[2]->setEditText(QStringLiteral("Bob"));
    TypeParam::Fill(s);
    this->start();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    this->playATurn();
    this->saveGame();
    const QString file = this->path(QStringLiteral("Saves/")) +
                         File_IO::Save_File_Name(QString::fromLatin1(TypeParam::word), this->clock->now());
    const QByteArray written = Bytes_Of(file);
    ASSERT_FALSE(written.isEmpty()) << file.toStdString();
    const QString keptName = QStringLiteral("options/%1.save").arg(QLatin1String(TypeParam::word));
    if (const QByteArray out = qgetenv("VANTOREL_OPTIONS_OUT"); !out.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(out));
        QFile::remove(QString::fromLocal8Bit(out) + QLatin1Char('/') + keptName.mid(8));
        QFile::copy(file, QString::fromLocal8Bit(out) + QLatin1Char('/') + keptName.mid(8));
    }
    const QByteArray kept = Bytes_Of(golden::Fixture_Path(keptName));
    // How to write the kept saves of this game, for a failing message.
    const auto writeThem = [&] {
        return "to write them: VANTOREL_OPTIONS_OUT=/tmp/options build/tests/test_game_screens_ui "
               "--gtest_filter='OptionBytes/" +
               std::string(TypeParam::name) + ".*', look at /tmp/options/" + TypeParam::word + ".save (and " +
               TypeParam::word + ".resumed.save, written where resuming changes the bytes) " +
               "and copy them into tests/fixtures/options/";
    };
    if (!QFile::exists(golden::Fixture_Path(keptName)))
        ADD_FAILURE()
            << "tests/fixtures/" << keptName.toStdString()
            << " is missing: the game's save with the options of options/Settings.txt is kept there; "
            << writeThem();
    else
        EXPECT_EQ(golden::First_Difference(kept, written), "")
            << "tests/fixtures/" << keptName.toStdString() << " differs; if the change is meant, "
            << writeThem();

    // The kept save resumed on a fresh screen that shows the shipped defaults, and saved again.
    this->closeGame();
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(golden::Fixture_Path(keptName), file));
    this->writeFile(QStringLiteral("Data/Settings.txt"), this->readFile(QStringLiteral("Data/Settings.bak")));
    {
        platform::ui::ModalScript noPopup;
        File_IO::Load_Settings();
        Menus::Get_Defaults(this->loadScreen());
        this->resumeSaved(QFileInfo(file).fileName());
    }
    ASSERT_TRUE(G_Game.Game_In_Progress);
    QFile::remove(file);
    this->saveGame();
    // '01 writes the start score for the boxes without a player of a new game, and 0 for them once
    // resumed: its kept save resumed is kept beside it.
    const QString resaved = QStringLiteral("options/%1.resumed.save").arg(QLatin1String(TypeParam::word));
    if (const QByteArray out = qgetenv("VANTOREL_OPTIONS_OUT"); !out.isEmpty() && Bytes_Of(file) != kept)
        QFile::copy(file, QString::fromLocal8Bit(out) + QLatin1Char('/') + resaved.mid(8));
    const QByteArray expected =
        QFile::exists(golden::Fixture_Path(resaved)) ? Bytes_Of(golden::Fixture_Path(resaved)) : kept;
    EXPECT_EQ(golden::First_Difference(expected, Bytes_Of(file)), "")
        << "the kept save resumed and saved again differs from "
        << (QFile::exists(golden::Fixture_Path(resaved)) ? "tests/fixtures/" + resaved.toStdString()
                                                         : "tests/fixtures/" + keptName.toStdString())
        << "; if the change is meant, " << writeThem();
}

} // namespace
