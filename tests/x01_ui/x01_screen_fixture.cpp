#include "x01_ui/x01_screen_fixture.h"

#include "board/players_darts.h"
#include "board/ui/board_controls.h"
#include "platform/text_file.h"
#include "store/achievements_file.h"
#include "store/merge.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/saves.h"
#include "store/sounds_file.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QtMath>

#include <cmath>

// ---- Fixture -------------------------------------------------------------------------------------

void X01ScreenTest::SetUp() {
    ProgramFolderTest::SetUp();
    platform::ui::setModalFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    game_screen_fixture::installStoreHooks(Popup_Answer::Yes);
    File_IO::Unlocked_Popup_Hook() = [this] {
        awarded.emplace_back(G.Achievement_Player, G.Achievement_Id);
        File_IO::Update_Achievements(G.Achievement_Player, G.Achievement_Id);
    };
    File_IO::Set_Sound_Player(&sounds);
    File_IO::Merge_All_Defaults();
    File_IO::Load_Sounds();
    File_IO::Load_Records();
    G.Default_01 = 501;
    G.Dart_In = QStringLiteral("S");
    G.Dart_Out = QStringLiteral("D");
    G.Game_Type_01 = 1;
    G.Default_Legs = 3;
    G.Default_Sets = 3;
    G.Current_Game = QStringLiteral("  '01");
    Board_Pictures::Reset_Players_Darts();
}

void X01ScreenTest::TearDown() {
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

void X01ScreenTest::addPlayers(const QStringList& names) {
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

void X01ScreenTest::openScreen() {
    if (screen) {
        G.Game_In_Progress = false;
        delete screen.data();
    }
    screen = new frm01();
    G.Current_Form = screen;
    screen->show();
}

void X01ScreenTest::start(const QStringList& names, int value, bool doubleIn, bool doubleOut, int gameType, int legs) {
    if (!screen) openScreen();
    screen->fraSettings->show();
    screen->cbo01->setCurrentIndex(screen->cbo01->findText(QString::number(value)));
    (doubleIn ? screen->optDIn : screen->optSIn)->setChecked(true);
    (doubleOut ? screen->optDOut : screen->optSOut)->setChecked(true);
    screen->optGameType[std::size_t(gameType)]->click();
    screen->cboLegs->setCurrentIndex(screen->cboLegs->findText(QString::number(legs)));
    for (int i = 1; i <= 4; ++i)
        screen->cboPlayer[std::size_t(i)]->setEditText(i <= names.size() ? names[i - 1] : QString());
    screen->lblStart_Click();
}

QPointF Board_Point_Of(const QString& mark) {
    const auto& L = Dartboard::Pointer_Limits;
    if (mark == QLatin1String("Miss")) return {300, 300};
    if (mark == QLatin1String("DB")) return {L.centre_x + 100, L.centre_y};
    if (mark == QLatin1String("SB")) return {L.centre_x + 600, L.centre_y};
    const QChar ring = mark.at(0);
    const int number = mark.mid(1).toInt();
    double r = (L.outer_bull + L.inner_single) / 2;
    if (ring == QLatin1Char('T')) r = (L.inner_single + L.treble) / 2;
    if (ring == QLatin1Char('D')) r = (L.outer_single + L.double_ring) / 2;
    int place = 0;
    for (int i = 0; i < 20; ++i)
        if (Dartboard::Board_Order[std::size_t(i)] == number) place = i;
    const double a = qDegreesToRadians(place * 18.0);
    return {L.centre_x + r * std::sin(a), L.centre_y - r * std::cos(a)};
}

namespace {
// Mouse events as the window system delivers them (positions in the widget's pixels).
void sendMouse(QWidget* w, QEvent::Type type, QPointF pos) {
    const bool move = type == QEvent::MouseMove;
    QMouseEvent e(type, pos, w->mapToGlobal(pos), move ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(Qt::NoButton),
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

void X01ScreenTest::throwDart(const QString& mark) {
    // The pointer moves there (naming the segment), the left button goes down and comes up.
    const QPointF pos = Board_Point_Of(mark) / 15.0;
    sendMouse(screen->imgDartBoard, QEvent::MouseMove, pos);
    sendMouse(screen->imgDartBoard, QEvent::MouseButtonPress, pos);
    sendMouse(screen->imgDartBoard, QEvent::MouseButtonRelease, pos);
}

void X01ScreenTest::turn(const QStringList& marks) {
    for (const QString& m : marks) throwDart(m);
    screen->cmdNext_Click();
}

int X01ScreenTest::score(int player) const { return screen->game().Player_Score(player); }

QString X01ScreenTest::dartValues() const {
    return QStringList{screen->lblDartValue[1]->text(), screen->lblDartValue[2]->text(), screen->lblDartValue[3]->text()}
        .join(QLatin1Char(','));
}

QString X01ScreenTest::hint() const {
    return QStringList{screen->lblGetData[1]->text(), screen->lblGetData[2]->text(), screen->lblGetData[3]->text()}
        .join(QLatin1Char(','));
}

QStringList X01ScreenTest::stats01(const QString& name) const {
    QStringList out;
    for (const QString& line : readFile(QStringLiteral("Players/%1.stats").arg(name))) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() >= 4 && f[0] == QLatin1String("'01")) out << f[1] + QLatin1Char('=') + f[3];
    }
    return out;
}

QString X01ScreenTest::recordLine(const QString& label) const {
    for (const QString& line : readFile(QStringLiteral("Data/Records.txt")))
        if (line.startsWith(label + QLatin1Char('|'))) return line;
    return {};
}
