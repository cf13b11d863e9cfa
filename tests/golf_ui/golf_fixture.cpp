#include "golf_ui/golf_fixture.h"

#include "board/players_darts.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_new_record.h"
#include "store/achievements_file.h"
#include "store/globals.h"
#include "store/merge.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/saves.h"
#include "store/sounds_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QRadioButton>

// ---- Fixture -------------------------------------------------------------------------------------

void GolfScreenTest::SetUp() {
    ProgramFolderTest::SetUp();
    platform::ui::setModalFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    game_screen_fixture::installStoreHooks(Popup_Answer::Yes);
    File_IO::Unlocked_Popup_Hook() = [this] {
        awarded.emplace_back(G.Achievement_Player, G.Achievement_Id);
        File_IO::Update_Achievements(G.Achievement_Player, G.Achievement_Id);
    };
    File_IO::Set_Sound_Player(&sounds);
    File_IO::Merge_All_Defaults();
    // Every Golf sound switched on, so each stroke's sound can be told apart.
    QStringList soundLines = readFile(QStringLiteral("Data/Sounds.txt"));
    bool golf = false;
    for (QString& line : soundLines) {
        if (line.startsWith(QLatin1Char('['))) golf = line == QLatin1String("[Golf]");
        if (golf && line.endsWith(QLatin1String(".wav"))) line += QLatin1Char('X'); // "X" marks a sound on
    }
    writeFile(QStringLiteral("Data/Sounds.txt"), soundLines);
    File_IO::Load_Sounds();
    File_IO::Load_Records();
    File_IO::Load_Achievement_List();
    File_IO::Reset_Declined_Profiles();
    G.Mute_Sounds = false;
    G.Golf_Holes = 1;
    G.Golf_Color = 0;
    G.Golf_Avatar = 1;
    G.Current_Game = QStringLiteral("  Golf");
    Board_Pictures::Reset_Players_Darts();
}

void GolfScreenTest::TearDown() {
    if (screen) {
        G.Game_In_Progress = false;
        delete screen.data();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    File_IO::Set_Sound_Player(nullptr);
    File_IO::Unlocked_Popup_Hook() = nullptr;
    game_screen_fixture::removeStoreHooks();
    platform::ui::setModalFailureHook(nullptr);
    ProgramFolderTest::TearDown();
}

void GolfScreenTest::addPlayers(const QStringList& names) {
    for (const QString& name : names) {
        File_IO::Create_INFO_File(name, File_IO::Default_Barrel_Path(), File_IO::Default_Shaft_Path(),
                                  File_IO::Default_Flight_Path());
        ASSERT_TRUE(File_IO::Create_STATS_File(name));
        QFile::copy(path(QStringLiteral("Players/BlankAchievements.txt")),
                    path(QStringLiteral("Players/%1.Achievements").arg(name)));
    }
    QStringList list = readFile(QStringLiteral("Players/Players.lst"));
    for (const QString& name : names)
        if (!list.contains(name)) list << name;
    writeFile(QStringLiteral("Players/Players.lst"), list);
}

frmGolf& GolfScreenTest::openScreen() {
    if (screen) {
        G.Game_In_Progress = false;
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    screen = new frmGolf();
    G.Current_Form = screen;
    screen->Load();
    screen->show();
    return *screen;
}

void GolfScreenTest::start(const QStringList& names, int holes, bool colour) {
    if (!screen) openScreen();
    screen->fraSettings->show();
    screen->optHoles[std::size_t(holes)]->setChecked(true);
    screen->chkColor->setChecked(colour);
    for (int i = 1; i <= 4; ++i)
        screen->cboPlayer[std::size_t(i)]->setEditText(i <= names.size() ? names[i - 1] : QString());
    screen->lblStart_Click();
}

void GolfScreenTest::key(int k, const QString& text) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(screen->picDecoy, &e);
}

void GolfScreenTest::stroke(int strokes) {
    if (strokes > 0) key(Qt::Key_0 + strokes, QString::number(strokes));
    key(Qt::Key_Return);
}

void GolfScreenTest::holeAll(int strokes) {
    const int hole = G.Golf_Hole;
    while (G.Game_In_Progress && G.Golf_Hole == hole)
        stroke(strokes);
}

QString GolfScreenTest::stat(const QString& player, const QString& key) const {
    for (const QString& line : readFile(QStringLiteral("Players/") + player + QStringLiteral(".stats"))) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() >= 4 && f[0] == QLatin1String("Golf") && f[1] == key) return f[3];
    }
    return QStringLiteral("?");
}

QString GolfScreenTest::recordLine(const QString& label) const {
    for (const QString& line : readFile(QStringLiteral("Data/Records.txt")))
        if (line.startsWith(label + QLatin1Char('|'))) return line;
    return {};
}

bool GolfScreenTest::unlocked(const QString& player, int number) const {
    const QString prefix = QStringLiteral("%1: ").arg(number, 2, 10, QLatin1Char('0'));
    for (const QString& l : readFile(QStringLiteral("Players/") + player + QStringLiteral(".Achievements")))
        if (l.startsWith(prefix)) return l.endsWith(QLatin1String("True"));
    return false;
}
