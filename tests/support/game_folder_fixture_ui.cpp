/*
 * Set-up puts process-wide hooks and the fixture's own sound recorder in place before the data
 * files are merged and loaded, and tear-down removes them before the base fixture's tear-down. A
 * throw goes from mark to board twips to widget pixels, then reaches the board as ordinary Qt
 * mouse events. The look-ups read the player and record files again at each call instead of asking
 * the shared state.
 */
#include "support/game_folder_fixture_ui.h"
#include "board/dartboard.h"
#include "board/players_darts.h"
#include "platform/units.h"
#include "store/achievements_file.h"
#include "store/merge.h"
#include "store/players.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/sounds_file.h"
#include "store/state_achievements.h"
#include "store/state_sounds.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QtMath>

#include <cmath>

void GameFolderTest::SetUp() {
    ProgramFolderTest::SetUp();
    // ADD_FAILURE marks the test as failed but lets it run on.
    platform::ui::setModalFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    game_screen_fixture::installStoreHooks(Popup_Answer::Yes);
    // Takes the popup's place: notes the award, then passes it to Update_Achievements itself. The
    // lambda holds this, so TearDown has to clear it.
    File_IO::Unlocked_Popup_Hook() = [this] {
        awarded.emplace_back(G_Awards.Achievement_Player, G_Awards.Achievement_Id);
        File_IO::Update_Achievements(G_Awards.Achievement_Player, G_Awards.Achievement_Id);
    };
    File_IO::Set_Sound_Player(&sounds);
    File_IO::Merge_All_Defaults();
    Adjust_Data_Files();
    File_IO::Load_Sounds();
    File_IO::Load_Records();
    File_IO::Reset_Declined_Profiles();
    G_Sounds.Mute_Sounds = false;
    Board_Pictures::Reset_Players_Darts();
}

void GameFolderTest::TearDown() {
    // Deferred deletions run first, while the hooks and the sound player are still installed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    File_IO::Set_Sound_Player(nullptr);
    File_IO::Unlocked_Popup_Hook() = nullptr;
    game_screen_fixture::removeStoreHooks();
    platform::ui::setModalFailureHook(nullptr);
    ProgramFolderTest::TearDown();
}

QPointF Board_Point_Of(const QString& mark) {
    const auto& L = Dartboard::Pointer_Limits;
    if (mark == QLatin1String("Miss")) return {300, 300};
    if (mark == QLatin1String("DB")) return {L.centre_x + 100, L.centre_y};
    if (mark == QLatin1String("SB")) return {L.centre_x + 600, L.centre_y};
    const QChar ring = mark.at(0);
    const int number = mark.mid(1).toInt();
    // Mid-radius of the inner single bed, kept for any ring letter other than T or D.
    double r = (L.outer_bull + L.inner_single) / 2;
    if (ring == QLatin1Char('T')) r = (L.inner_single + L.treble) / 2;
    if (ring == QLatin1Char('D')) r = (L.outer_single + L.double_ring) / 2;
    int place = 0;
    for (int i = 0; i < 20; ++i)
        if (Dartboard::Board_Order[std::size_t(i)] == number) place = i;
    // Segments are 18 degrees apart, clockwise from the top: place 5 gives 90 degrees, straight
    // right of the centre. The cosine is subtracted because y grows downwards.
    const double a = qDegreesToRadians(place * 18.0);
    return {L.centre_x + r * std::sin(a), L.centre_y - r * std::cos(a)};
}

namespace {
// Mouse events as the window system delivers them (positions in the widget's pixels).
void sendMouse(QWidget* w, QEvent::Type type, QPointF pos) {
    const bool move = type == QEvent::MouseMove;
    QMouseEvent e(type, pos, w->mapToGlobal(pos), move ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton)
                                                   : Qt::MouseButtons(Qt::NoButton),
                  Qt::NoModifier);
    // sendEvent delivers at once, so the board's handlers have run when this returns.
    QApplication::sendEvent(w, &e);
}
} // namespace

void GameFolderTest::throwAt(QWidget* board, const QString& mark) {
    // Board twips to the picture's pixels at the display's factor.
    const QPointF pos = Board_Point_Of(mark) * (platform::displayScale() / platform::kTwipsPerPixel);
    sendMouse(board, QEvent::MouseMove, pos);
    sendMouse(board, QEvent::MouseButtonPress, pos);
    sendMouse(board, QEvent::MouseButtonRelease, pos);
}

QString GameFolderTest::statLine(const QString& section, const QString& player, const QString& key) const {
    for (const QString& line : readFile(QStringLiteral("Players/") + player + QStringLiteral(".stats"))) {
        const QStringList f = line.split(QLatin1Char('|'));
        // The size check keeps f[3] in range; "S|Games|Games Played|3|" yields "3".
        if (f.size() >= 4 && f[0] == section && f[1] == key) return f[3];
    }
    return QStringLiteral("?");
}

QString GameFolderTest::recordLine(const QString& label) const {
    for (const QString& line : readFile(QStringLiteral("Data/Records.txt")))
        if (line.startsWith(label + QLatin1Char('|'))) return line;
    return {};
}

bool GameFolderTest::unlocked(const QString& player, int number) const {
    // Padded to two digits: 7 looks for "07: ", 12 for "12: ".
    const QString prefix = QStringLiteral("%1: ").arg(number, 2, 10, QLatin1Char('0'));
    for (const QString& l : readFile(QStringLiteral("Players/") + player + QStringLiteral(".Achievements")))
        if (l.startsWith(prefix)) return l.endsWith(QLatin1String("True"));
    return false;
}
