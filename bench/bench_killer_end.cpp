// The end of a 12-player Killer game: the End Turn that ends it, from the click until the screen is
// back in control. That covers the end-of-game table (answered at once), the record check with its
// popup (answered at once) and the writing of every player's statistics, the records and the
// winner's achievements, each through its temporary file. Sounds are requested but not waited for:
// a waited sound lasts as long as the sound, whatever the program does.
//
// Each iteration plays a fresh game in a fresh program folder up to its last turn (not timed):
// player 1 becomes the Killer and takes the two lives of each of the eleven others.
#include "game_list/game_list.h"
#include "games/killer/ui/frm_killer.h"
#include "store/state_game.h"
#include "support/game_screen_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QStringList kNames{"Anna", "Bob",  "Cara", "Dan",   "Eva",  "Finn",
                         "Gwen", "Hugo", "Ines", "Jonas", "Kira", "Lars"};

class Killer_Game_End : public GameScreenTest<frmKiller> {
  public:
    void TestBody() override {}

    // A new game of twelve players, played up to the End Turn that ends it.
    void Prepare() {
        SetUp();
        File_IO::Set_Sound_Player(&sounds_);
        for (const QString& name : kNames)
            givePlayer(name);
        frmKiller& s = loadScreen();
        for (int i = 1; i <= 12; ++i) {
            s.cboPlayer[std::size_t(i)]->setEditText(kNames[i - 1]);
            s.txtKillNumber[std::size_t(i)]->setText(QString::number(i));
        }
        s.optLives[0]->setChecked(true); // two lives each
        start();
        QStringList darts;
        for (int victim = 2; victim <= 12; ++victim)
            darts << QStringLiteral("D%1").arg(victim) << QStringLiteral("D%1").arg(victim);
        while (true) {
            if (G_Game.Current_Player != 1) { // the others pass
                endTurn();
                continue;
            }
            for (int d = 0; d < 3 && !darts.isEmpty(); ++d) {
                if (s.lblHitsLeft->text() != QLatin1String("0"))
                    throwDart(QStringLiteral("D1"));
                else
                    throwDart(darts.takeFirst());
            }
            if (darts.isEmpty()) return; // the last lives are taken: End Turn ends the game
            endTurn();
        }
    }

    void EndTurn() { endTurn(); }

    bool Ended() const { return !G_Game.Game_In_Progress; }

    void Finish() {
        File_IO::Set_Sound_Player(nullptr);
        TearDown();
    }

  private:
    Recording_Sound_Player sounds_;
};

void BM_KillerGameEnd_TwelvePlayers(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Made and removed while the clock is stopped: only the End Turn is timed.
        auto game = std::make_unique<Killer_Game_End>();
        game->Prepare();
        auto answers = std::make_unique<Modal_Answerer>();
        state.ResumeTiming();
        game->EndTurn();
        state.PauseTiming();
        if (!game->Ended()) state.SkipWithError("the game did not end");
        answers.reset();
        game->Finish();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KillerGameEnd_TwelvePlayers)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char** argv) {
    game_list::Install();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
