// The game's flow that the base runs for every game screen: START, End Turn, Undo, the computer's
// turn and the end of a game, each calling the game's hooks where it differs.
#include "games/core/ui/computer_game_screen.h"
#include "games/core/ui/turn_flow.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/menus_navigation.h"
#include "store/state_game.h"
#include "store/state_saves.h"

// A set rulesRunning_ pointer is read afresh at each call, so the answer follows the rules' own
// flag; without one the shared G_Game flag answers.
bool ComputerGameScreen::Rules_Running() const {
    return rulesRunning_ ? *rulesRunning_ : G_Game.Game_In_Progress;
}

// Works like Rules_Running: the rules' own player number where the pointer is set, otherwise
// G_Game's.
int ComputerGameScreen::Rules_Current_Player() const {
    return rulesPlayer_ ? *rulesPlayer_ : G_Game.Current_Player;
}

void ComputerGameScreen::Set_Round_Caption() {
    if (rulesRound_) Show_Header_Round(*rulesRound_);
}

void ComputerGameScreen::lblStart_Click() {
    Trap_Errors(QStringLiteral("lblStart_Click"), [&] {
        // Copied before Open_Start runs, so the choice below between a new and a loaded game rests
        // on the state at the click.
        const bool loading = G_Saves.Loading_Save;
        if (!Open_Start(
                info().Player_Boxes, true, [this] { return Rules_Running(); },
                [this] { return New_Game_Allowed(); }))
            return;
        Before_Start();
        // A game being loaded skips Start_New_Game, which keeps a fresh start from replacing it,
        // but still passes through Before_Start and Show_Started.
        if (!loading) {
            Menus::Close_Music();
            Start_New_Game();
        }
        // Play begins only when Show_Started answers true; on false the turn buttons and
        // KeyPreview stay untouched here.
        if (Show_Started()) Begin_Play();
    });
}

void ComputerGameScreen::Begin_Play() {
    Set_Turn_Buttons(true);
    KeyPreview = true;
    Start_Play(Is_Computer(Rules_Current_Player()), flow.lock_undo_at_start);
}

void ComputerGameScreen::Computers_Turn() {
    if (!Computer_May_Throw(Rules_Running())) return;
    Begin_Computer_Turn();
    // Each dart is aimed by the game's Aim_Computer_Dart; the turn is closed by
    // Computer_Turn_Thrown only when the throwing reports true.
    if (Throw_Computer_Darts([this](const CPU_Player::Turn_Context& context, int dart) {
            return Aim_Computer_Dart(context, dart);
        }))
        Computer_Turn_Thrown();
}

void ComputerGameScreen::cmdErase_Click() {
    if (!flow.board_turns) {
        GameScreen::cmdErase_Click();
        return;
    }
    if (Undo_Dart([this] { return Undo_Rules_Dart(); })) Dart_Taken_Back();
}

void ComputerGameScreen::cmdNext_Click() {
    if (!flow.board_turns) {
        GameScreen::cmdNext_Click();
        return;
    }
    const Step result = [this] { return Turn_Result(); };
    // The turn is handed on only if Show_Next_Thrower answers true, so a game can stop the chain
    // there.
    const Step next = [this] {
        if (Show_Next_Thrower()) Hand_Next_Turn_On();
    };
    // With busy_to_the_end both steps go in as one list, otherwise as two separate arguments;
    // result stands before next either way.
    if (flow.busy_to_the_end)
        Run_End_Turn(Rules_Running(), flow.end_turn_failure, {result, next});
    else
        Run_End_Turn(Rules_Running(), flow.end_turn_failure, result, next);
}

void ComputerGameScreen::Game_Over() {
    Run_Game_End(flow.game_end_name, {.freeze =
                                          [this] {
                                              if (flow.stop_play_at_end)
                                                  Stop_Play();
                                              else
                                                  Freeze_Play();
                                              Freeze_Game();
                                              // Cleared after play has been stopped or frozen and
                                              // Freeze_Game has run, so both still find the game
                                              // in progress. Rules_Running sees this change only
                                              // when rulesRunning_ is unset or points at this same
                                              // flag.
                                              G_Game.Game_In_Progress = false;
                                          },
                                      .report = [this] { return End_Report(); },
                                      .window = [this] { Game_Over_Window(); },
                                      .hand_over = [this] { After_Game_Over(); }});
}

void ComputerGameScreen::Game_Over_Window() {
    frmGameOver::Show_Game_Over(this);
}
