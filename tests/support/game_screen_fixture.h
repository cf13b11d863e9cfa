#pragma once
// Shared set-up of the game-screen tests (Widgets: include only from _ui test folders; header-only so
// the core-only test executables never compile it).
//
// - GameScreenTest<Screen>: a program folder laid out from the shipped files with their sounds, records and
//   settings merged and loaded, sounds recorded instead of played (a waited sound ends as soon as events
//   run), achievement awards recorded, and helpers that drive a loaded game screen through the board's
//   own mouse path.
#include "platform/sound_recorder.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_new_record.h"
#include "store/achievements_file.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/saves.h"
#include "store/sound_requests.h"
#include "store/sounds_file.h"
#include "store/state_achievements.h"
#include "store/state_game.h"
#include "store/state_saves.h"
#include "store/state_sounds.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace game_screen_fixture {

// Place of each number on the board, clockwise from the top.
inline constexpr int kBoardOrder[20] = {1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5, 20};

// Board point (twips on the board picture) of a mark text: "T20", "D16", "S19", "SB", "DB", "S1", "Miss".
inline std::pair<float, float> boardPoint(const QString& mark) {
    const double c = 7200;
    if (mark == QLatin1String("DB")) return {float(c), float(c)};
    if (mark == QLatin1String("SB")) return {float(c), float(c - 600)};
    if (mark == QLatin1String("Miss")) return {float(c), float(c - 6500)};
    const QChar ring = mark.at(0);
    const int number = mark.mid(1).toInt();
    int place = 20;
    for (int k = 0; k < 20; ++k)
        if (kBoardOrder[k] == number) place = k + 1;
    const double angle = place * 18.0 * M_PI / 180.0;
    const double r = ring == QLatin1Char('T') ? 2980 : ring == QLatin1Char('D') ? 5040 : 1800;
    return {float(c + r * std::sin(angle)), float(c - r * std::cos(angle))};
}

// The store's questions answered without windows: the current form's name, profile questions
// (askAnswer: Yes or No), profile inputs taking their default, record messages dropped.
inline void installStoreHooks(Popup_Answer askAnswer) {
    File_IO::Current_Form_Name_Hook() = [] { return G_Game.Current_Form ? G_Game.Current_Form->objectName() : QString(); };
    store::Players_Ask_Hook() = [askAnswer](const store::Popup_Request&) { return askAnswer; };
    store::Players_Input_Hook() = [](const QString&, const QString& def) { return std::optional<QString>(def); };
    File_IO::Records_Message_Hook() = [](const QString&, const QString&, Message_Kind, const QString&, int) {};
}
inline void removeStoreHooks() {
    File_IO::Current_Form_Name_Hook() = nullptr;
    File_IO::Records_Message_Hook() = nullptr;
    store::Reset_Players_Hooks();
}

// The lines of a screen's history list, top first.
template <class Screen> QStringList historyOf(const Screen& s) {
    QStringList out;
    for (int i = 0; i < s.lstHistory->count(); ++i)
        out << s.lstHistory->item(i)->text();
    return out;
}

// Posted deletions and pending events run.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace game_screen_fixture

template <class Screen>
class GameScreenTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // What the template merge does at start-up.
        for (const char* name : {"Sounds", "Records", "Settings"}) {
            const QString base = QStringLiteral("Data/") + QLatin1String(name);
            if (readFile(base + QStringLiteral(".txt")).isEmpty())
                writeFile(base + QStringLiteral(".txt"), readFile(base + QStringLiteral(".bak")));
        }
        Adjust_Data_Files();
        File_IO::Load_Sounds();
        File_IO::Load_Records();
        File_IO::Load_Achievement_List();
        File_IO::Reset_Declined_Profiles();
        G_Sounds.Mute_Sounds = false;
        File_IO::Unlocked_Popup_Hook() = [this] {
            awards << QStringLiteral("%1:%2").arg(G_Awards.Achievement_Player).arg(G_Awards.Achievement_Id);
            File_IO::Update_Achievements(G_Awards.Achievement_Player, G_Awards.Achievement_Id);
        };
        finisher.setInterval(1);
        QObject::connect(&finisher, &QTimer::timeout, [this] {
            if (G_Sounds.Sound_Playing && sound->isPlaying()) sound->finish();
        });
        finisher.start();
    }

    void TearDown() override {
        finisher.stop();
        if (screen) {
            G_Game.Game_In_Progress = false;
            screen->Unload();
        }
        settle();
        delete screen.data();
        File_IO::Unlocked_Popup_Hook() = nullptr;
        ProgramFolderTest::TearDown();
    }

    // Runs between the merge of the data files and their loading, to change them first.
    virtual void Adjust_Data_Files() {}

    // A player with a profile, statistics and achievements file, listed in Players.lst.
    void givePlayer(const QString& name) {
        writeFile(QStringLiteral("Players/") + name + QStringLiteral(".info"), {QStringLiteral("P_Name: ") + name});
        writeFile(QStringLiteral("Players/") + name + QStringLiteral(".stats"),
                  readFile(QStringLiteral("Players/PlayerStats.bak")));
        writeFile(QStringLiteral("Players/") + name + QStringLiteral(".Achievements"),
                  readFile(QStringLiteral("Players/BlankAchievements.txt")));
        QStringList list = readFile(QStringLiteral("Players/Players.lst"));
        if (!list.contains(name)) list << name;
        writeFile(QStringLiteral("Players/Players.lst"), list);
    }

    // A new screen made the current form, loaded and shown.
    Screen& loadScreen() {
        screen = new Screen();
        G_Game.Current_Form = screen;
        screen->Load();
        screen->show();
        return *screen;
    }

    // START as the header's START label does it.
    void start() { screen->lblStart_Click(); }

    // Saves the running game through the screen's save step, the description question answered with
    // what it suggests; returns the question as "title: suggestion".
    QString saveGame() {
        QString asked;
        store::Players_Input_Hook() = [&](const QString& title, const QString& text) -> std::optional<QString> {
            asked = title + QStringLiteral(": ") + text;
            return text;
        };
        screen->Save_Game();
        store::Reset_Players_Hooks();
        return asked;
    }
    // Ends the game on screen without a question and closes the screen.
    void closeGame() {
        G_Game.Game_In_Progress = false;
        screen->Unload();
        settle();
    }
    // START on the screen now open with a saved game chosen, as the saved-game list hands it over.
    void resumeSaved(const QString& file) {
        G_Saves.Loading_Save = true;
        G_Saves.Selected_Save = file;
        start();
    }

    static std::pair<float, float> boardPoint(const QString& mark) { return game_screen_fixture::boardPoint(mark); }
    // One dart by the board's mouse path: the pointer moves there, the left button goes down and the
    // click follows.
    void throwDart(const QString& mark) {
        const auto [x, y] = boardPoint(mark);
        screen->imgDartBoard_MouseMove(0, 0, x, y);
        screen->imgDartBoard_MouseDown(1, 0, x, y);
        screen->imgDartBoard_Click();
    }
    void throwDarts(const QStringList& marks) {
        for (const QString& m : marks) throwDart(m);
    }
    // A right-button press and click on the board (takes back a dart).
    void rightClickBoard() {
        screen->imgDartBoard_MouseDown(2, 0, 100, 100);
        screen->imgDartBoard_Click();
    }
    void endTurn() { screen->cmdNext->click(); }
    void key(int k, QWidget* target = nullptr) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(target ? target : static_cast<QWidget*>(screen->picDecoy), &e);
    }
    static void settle() { game_screen_fixture::settle(); }

    // Value of a statistics line "section|Key|Title|value|" of a player ("?" when missing).
    QString statOf(const QString& section, const QString& player, const QString& key) const {
        for (const QString& line : readFile(QStringLiteral("Players/") + player + QStringLiteral(".stats"))) {
            const QStringList f = line.split(QLatin1Char('|'));
            if (f.size() >= 4 && f[0] == section && f[1] == key) return f[3];
        }
        return QStringLiteral("?");
    }
    bool unlocked(const QString& player, int number) const {
        const QString prefix = QStringLiteral("%1: ").arg(number, 2, 10, QLatin1Char('0'));
        for (const QString& l : readFile(QStringLiteral("Players/") + player + QStringLiteral(".Achievements")))
            if (l.startsWith(prefix)) return l.endsWith(QLatin1String("True"));
        return false;
    }

    platform::ScopedSoundRecorder sound;
    QTimer finisher;
    QPointer<Screen> screen;
    // Achievements awarded (the popup's place): "name:number".
    QStringList awards;
};

// Answers every modal window as a user would and logs it: "Message|title|body", "GameOver",
// "NewRecord", or the class name of any other window (which is closed). A game's own windows can be
// answered first by answerOwn.
class Modal_Answerer {
public:
    // Two answers always stand ready: a window's activation may open another modal window before the
    // first window's own answer runs.
    Modal_Answerer() {
        push();
        push();
    }
    virtual ~Modal_Answerer() {
        // Use up the standing answers with windows of our own, so the script ends empty.
        stopping_ = true;
        for (int k = 0; k < 2; ++k) {
            QWidget last;
            platform::ui::Show_Modal(&last);
        }
    }
    QStringList log;
    int yesNoAnswer = 6;                          // answer to a Yes/No message popup
    std::function<void(frmGameOver&)> onGameOver; // runs before the screen is closed
    std::function<void(QWidget&)> onMessage;      // runs before a message popup is answered
    // Entries of the log that start with prefix.
    QStringList entries(const QString& prefix) const {
        QStringList out;
        for (const QString& e : log)
            if (e.startsWith(prefix)) out << e;
        return out;
    }

protected:
    // A window of the game's own, answered and logged; false leaves it to the general answer.
    virtual bool answerOwn(QWidget&) { return false; }

private:
    void push() {
        if (stopping_) return;
        script_.then([this](QWidget& w) {
            push();
            answer(w);
        });
    }
    void answer(QWidget& w) {
        if (auto* m = qobject_cast<frmMessage*>(&w)) {
            log << QStringLiteral("Message|%1|%2").arg(m->lblMessageTitle->text(), m->lblMessageBody->text());
            if (onMessage) onMessage(w);
            if (m->Yes.isVisible()) {
                if (yesNoAnswer == 6) m->lblYes_Click();
                else m->lblNo_Click();
            } else {
                m->lblOK_Click();
            }
            return;
        }
        if (auto* g = qobject_cast<frmGameOver*>(&w)) {
            log << QStringLiteral("GameOver");
            if (onGameOver) onGameOver(*g);
            g->lblClose_Click();
            return;
        }
        if (auto* r = qobject_cast<frmNewRecord*>(&w)) {
            log << QStringLiteral("NewRecord");
            r->Unload();
            return;
        }
        if (answerOwn(w)) return;
        log << QString::fromLatin1(w.metaObject()->className());
        w.close();
    }
    bool stopping_ = false;
    platform::ui::ModalScript script_;
};

// Sounds through the sound player: their file names in order.
class Recording_Sound_Player : public File_IO::Sound_Player {
public:
    QStringList played;
    std::function<void()> duringWait; // runs inside a waited sound, as events would
    void play_sound_bank(const QString& path, bool wait) override {
        played << path.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1);
        if (wait && duringWait) {
            G_Sounds.Sound_Playing = true;
            duringWait();
            G_Sounds.Sound_Playing = false;
        }
    }
};
