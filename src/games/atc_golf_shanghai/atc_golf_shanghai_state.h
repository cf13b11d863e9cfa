#pragma once
// Copies the Around The Clock, Golf and Shanghai game state into the program's shared state, where the
// other parts of the program read it (records check, computer opponent, statistics, end-of-game
// window), and carries out a game's end plan through the data store. The screens call the publish
// functions after every step that changes the game.
#include "games/atc_golf_shanghai/atc_rules.h"
#include "games/atc_golf_shanghai/game_end_plan.h"
#include "games/atc_golf_shanghai/golf_rules.h"
#include "games/atc_golf_shanghai/shanghai_rules.h"
#include "store/globals.h"
#include "store/records_check.h"

void Publish_ATC(const AtcGame& game, Globals& g = G);
void Publish_Golf(const GolfGame& game, Globals& g = G);
void Publish_Shanghai(const ShanghaiGame& game, Globals& g = G);

// The end-of-game table: rows 1..n, the winner's row (-1 for a tie), the count and the caption of the
// average column ("MPR", "SPH").
void Publish_Game_Table(const std::vector<GameOverRow>& rows, int winner, const QString& caption,
                        Globals& g = G);

// What the record check reads of the screen: the players' names as their labels show them.
Validation::Record_Screen Record_Screen_Of(const std::array<std::string, 16>& names);
Validation::Record_Screen Record_Screen_Of(const std::array<std::string, 6>& names);

// The end of a game after the end-of-game window: the statistics of every ticked player under the
// category ("ATC", "Golf", "Shanghai"), then the plan's computer-level entries and achievement tests.
void Run_Game_End_Plan(const GameEndPlan& plan, const std::vector<std::string>& names,
                       const QString& category);
