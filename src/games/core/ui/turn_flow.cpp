/*
 * Guards and sequences a game screen's turn: ending it, undoing a dart, letting the computer
 * throw, handing over and closing the game. The End Turn paths run their step inside an error
 * trap, and the two that serve cmdNext first ask End_Turn_Refused. turnBusy_ links them with
 * Throw_Computer_Darts, which holds it while the darts fly. Work that can outlive the screen keeps
 * a QPointer to it and tests that before touching members again.
 */
#include "games/core/ui/turn_flow.h"
#include "board/players_darts.h"
#include "shell/ui/dartboard_input.h"
#include "games/core/game_results.h"
#include "games/core/ui/computer_game_screen.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "store/players.h"
#include "store/state_game.h"
#include "store/state_saves.h"
#include "store/state_sounds.h"
#include "store/validation.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTimer>

bool Sound_Unless_Muted(const TurnEffect& effect) {
    return effect.kind != TurnEffect::Kind::Sound || !G_Sounds.Mute_Sounds;
}

bool Is_Screen_Key(int key) {
    return key == Qt::Key_Escape || key == Qt::Key_F1 || key == Qt::Key_Space;
}

bool Is_Turn_Key(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace;
}

void Show_Header_Round(int round) {
    // Menus::Header() can give null, and then the caption is simply skipped.
    if (frmHeader* header = Menus::Header()) {
        header->lblRound->setText(QStringLiteral("Round: %1").arg(round));
        header->lblRound->show();
    }
}

void ComputerGameScreen::Set_Turn_Buttons(bool usable) {
    cmdNext->setEnabledState(usable);
    cmdErase->setEnabledState(usable);
}

void ComputerGameScreen::Clear_Dart_Values() {
    // The value labels are used from index 1, matching the dart numbers; slot 0 is not touched.
    for (std::size_t k = 1; k <= 3; ++k)
        lblDartValue[k]->clear();
}

void ComputerGameScreen::Run_Effects(const std::vector<TurnEffect>& effects) {
    Run_Effects_In_Order(effects, info().Sound_Section, Effect_Filter);
}

bool ComputerGameScreen::Computer_May_Throw(bool running) {
    return G_Game.Game_In_Progress && running;
}

void ComputerGameScreen::Hover_Box_Goes_Off_Board() {
    onMouseMove(this, [this] { picMark->hide(); });
}

void ComputerGameScreen::Overlay_Press(const QWidget& overlay, int button, float X, float Y,
                                       bool keep_buttons) {
    using platform::ui::twips;
    // Without keep_buttons each press overwrites both flags: 2 marks the right button, 4 the
    // middle one, and another value such as 1 clears both. With it, the flags of an earlier press
    // stay.
    if (!keep_buttons) {
        Right_Down = button == 2;
        Middle_Down = button == 4;
    }
    // The overlay's pixel position is converted to twips here; X and Y are passed on as received.
    Dartboard::Overlay_Press(*this, button, twips(overlay.x()), twips(overlay.y()), X, Y);
}

void ComputerGameScreen::Overlay_Move(const QWidget& overlay, float X, float Y) {
    using platform::ui::twips;
    Dartboard::Overlay_Move(*this, 0, float(twips(overlay.x())), float(twips(overlay.y())), X, Y);
}

// One condition is enough to refuse. turnBusy_ keeps a second End Turn out while an earlier step
// or the computer's darts are still running.
bool ComputerGameScreen::End_Turn_Refused(bool running) const {
    return turnBusy_ || !G_Game.Game_In_Progress || fraSettings->isVisible() || !running;
}

void ComputerGameScreen::Run_End_Turn(bool running, End_Turn_Failure failure,
                                      const std::function<void()>& step) {
    if (End_Turn_Refused(running)) return;
    // Opened outside the trap, so the scope also spans the trap's handling of an error in the
    // step.
    Busy_Scope busy(turnBusy_);
    Trap_End_Turn(failure, step);
}

void ComputerGameScreen::Run_End_Turn(bool running, End_Turn_Failure failure, const Step& result,
                                      const Step& next) {
    if (End_Turn_Refused(running)) return;
    Trap_End_Turn(failure, [&] {
        Run_Steps({[&] {
                       // This scope closes as soon as result returns, so next starts without it. A
                       // next that leads to Throw_Computer_Darts gets a scope of its own there.
                       Busy_Scope busy(turnBusy_);
                       return result();
                   },
                   next});
    });
}

// Works on a busy flag of the caller's and makes no End_Turn_Refused check, so the caller must do
// its own. The earlier value is put back rather than false, so a nested call leaves an outer busy
// state standing. On an error the flag is restored before the error reaches Trap_Errors.
void ComputerGameScreen::Run_End_Turn(const QString& procedure, bool& busy, const std::function<void()>& step) {
    QPointer<ComputerGameScreen> self(this);
    const bool was = busy;
    busy = true;
    Trap_Errors_Recovering(procedure, step, [&] { busy = was; });
    // The flag may belong to the screen, so it is written only if the step left the screen alive.
    if (self) busy = was;
}

// Gives_End_Turn_Back enables End Turn again after an error so the player can retry, but only
// while the game is still in progress. Any other failure value leaves the button as the step left
// it.
void ComputerGameScreen::Trap_End_Turn(End_Turn_Failure failure, const std::function<void()>& step) {
    if (failure == End_Turn_Failure::Gives_End_Turn_Back)
        Trap_Errors_Recovering(QStringLiteral("cmdNext_Click"), step,
                               [this] { cmdNext->setEnabledState(G_Game.Game_In_Progress); });
    else
        Trap_Errors(QStringLiteral("cmdNext_Click"), step);
}

// The inner catch runs recover first and then rethrows, so Trap_Errors still receives the original
// error under the given procedure name.
void ComputerGameScreen::Trap_Errors_Recovering(const QString& procedure, const std::function<void()>& step,
                                                const std::function<void()>& recover) {
    QPointer<ComputerGameScreen> self(this);
    Trap_Errors(procedure, [&] {
        try {
            step();
        } catch (...) {
            // The step may have destroyed the screen before it threw, and recover touches screen
            // members.
            if (self) recover();
            throw;
        }
    });
}

// undo must return the number of the dart it removed, counted from 1; anything lower means nothing
// was undone, and the screen is left alone. True is returned only after Take_Back_Dart has run.
bool ComputerGameScreen::Undo_Dart(const std::function<int()>& undo) {
    if (Undo_Refused()) return false;
    const int d = undo();
    if (d < 1) return false;
    Take_Back_Dart(d);
    return true;
}

// Throws up to three darts; a dart callback that returns false ends the turn early without making
// it a failure. The result true therefore means that the screen still exists, not that three darts
// were thrown. Undo is disabled here and not enabled again, which is left to the later hand-over.
bool ComputerGameScreen::Throw_Computer_Darts(
    const std::function<bool(const CPU_Player::Turn_Context&, int)>& dart) {
    QPointer<ComputerGameScreen> self(this);
    cmdErase->setEnabledState(false);
    Busy_Scope busy(turnBusy_);
    const CPU_Player::Turn_Context context{this};
    for (int d = 1; d <= 3; ++d) {
        // The previous dart may have closed the screen or ended the game, so both are tested
        // before each throw.
        if (!self || !G_Game.Game_In_Progress) return false;
        if (!dart(context, d)) break;
    }
    return !self.isNull();
}

// Clears Game_In_Progress, which makes End_Turn_Refused and Computer_May_Throw turn down whatever
// comes next. The buttons keep their look.
void ComputerGameScreen::Stop_Play() {
    if (frmHeader* header = Menus::Header()) header->tmrGame->stop();
    G_Game.Game_In_Progress = false;
    KeyPreview = false;
}

// Unlike Stop_Play, this leaves Game_In_Progress as it is and blocks input through the disabled
// buttons and KeyPreview.
void ComputerGameScreen::Freeze_Play() {
    if (frmHeader* header = Menus::Header()) header->tmrGame->stop();
    KeyPreview = false;
    cmdErase->setEnabledState(false);
    cmdNext->setEnabledState(false);
    picMark->hide();
}

// Prepares the board for the next player and, for the computer, plays its turn within the first
// step. End Turn is set in the second step because the computer's darts may have ended the game,
// and Game_In_Progress has to be read after them.
bool ComputerGameScreen::Hand_Turn_On(bool computer) {
    return Run_Steps({[&] {
                          Show_Board_For(computer);
                          cmdErase->setEnabledState(!computer);
                          // Leaves only this first step, not Hand_Turn_On.
                          if (!computer) return;
                          Dartboard::Reset_Mark(*this);
                          Computers_Turn();
                      },
                      [&] {
                          cmdNext->setEnabledState(G_Game.Game_In_Progress);
                          picMark->hide();
                      }});
}

// The order matters: play is frozen, then the report is published, then the window is shown, and
// hand_over comes last. Only window is optional and falls back to the standard game over window;
// the other three hooks must be callable.
void ComputerGameScreen::Run_Game_End(const QString& procedure, const Game_End_Hooks& hooks) {
    Trap_Errors(procedure, {[&] { hooks.freeze(); }, [&] { Publish_Game_Over_Report(hooks.report()); },
                            [&] {
                                if (hooks.window)
                                    hooks.window();
                                else
                                    frmGameOver::Show_Game_Over(this);
                            },
                            [&] { hooks.hand_over(); }});
}

// Captions are copied from slot 1 up, bounded by the label list too: with 4 players and a list of
// size 3, only slots 1 and 2 are read.
Validation::Record_Screen ComputerGameScreen::Label_Captions(int players) const {
    Validation::Record_Screen screen;
    for (int p = 1; p <= players && std::size_t(p) < lblPlayer.size(); ++p)
        screen.Player_Captions[std::size_t(p)] = lblPlayer[std::size_t(p)]->text();
    return screen;
}

// A box holding only blanks counts as empty and offers nothing. The first failed step ends the
// loop with false, leaving later boxes unasked.
bool ComputerGameScreen::Offer_Profiles(int boxes) {
    for (int i = 1; i <= boxes; ++i) {
        const QString typed = cboPlayer[size_t(i)]->currentText().trimmed();
        if (!Run_Steps({[&] {
                if (!typed.isEmpty()) File_IO::Offer_New_Profile(typed);
            }}))
            return false;
    }
    return true;
}

bool ComputerGameScreen::Load_Dart_Styles(int players, Offer_Setup offer) {
    for (int i = 1; i <= players; ++i) {
        // The name is read once, so the offer and the style lookup use the same text even if the
        // label changes in between.
        const QString name = lblPlayer[size_t(i)]->text();
        if (!Run_Steps({[&] {
                            if (offer == Offer_Setup::Each_New_Name) Validation::Offer_New_Player_Name(name);
                        },
                        [&] { File_IO::Get_Dart_Style(i, name); }}))
            return false;
    }
    return true;
}
