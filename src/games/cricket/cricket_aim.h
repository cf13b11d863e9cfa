#pragma once
// The computer's Cricket aim: it plans each dart on working copies of both players' mark states
// (CPU_Copy_P1, CPU_Copy_P2) and a projected score of its own (CPU_Projected_Score), which the
// Cricket screen fills from the real game at the start of the computer's turn. After each dart the
// own copy and the projected score advance as if that dart had been scored, so the next dart is
// planned on the state the turn has reached. The copies are a forecast only.
//
// Targets are indexed 0 to 6: 0 to 5 the numbers 20 to 15, 6 the bull.
#include "computer/cpu_aim.h"

#include <QString>
#include <array>
#include <optional>

namespace CPU_Player {

using Cricket_Copy = std::array<QString, 11>;

// The forecast of the computer's Cricket turn: the working copies of the mark states (0..6 used)
// and the projected score, from the start of the turn to its last dart.
struct Cricket_Forecast {
    Cricket_Copy CPU_Copy_P1{};
    Cricket_Copy CPU_Copy_P2{};
    int CPU_Projected_Score = 0;
};
Cricket_Forecast& Forecast();

// A state counts as closed when it ends in "Closed".
bool Is_Cricket_Closed(const QString& state);

// The choice of one dart: the element index and the letter ("S" or "T").
struct Cricket_Choice {
    int index = 0;
    QChar letter;
};

// Chooses the dart, scanning 20, 19, 18, 17, 16, 15, bull. Behind on points (projected score below
// the opponent's): defend the first number the opponent has closed and the computer has not (the
// treble with dart 1 on an empty number that is not the bull), else score on the first number only
// the computer has closed, else take the first number neither has closed. Level or ahead, or when
// none of those fits: the first number the computer has not closed. Nothing when all are closed.
std::optional<Cricket_Choice> Cricket_Target_Choice(const Cricket_Copy& own, const Cricket_Copy& opponent,
                                                    int projected_score, int opponent_score, int dart);

// The aim text of a choice: "B" for the bull, else the letter and the number ("T20", "S17").
QString Cricket_Aim_Text(int index, QChar letter);

// Advances the own copy and CPU_Projected_Score for one dart aimed at `aim` that scored `mark`. A
// dart on another number than the aimed one (or a "Miss") changes nothing. Points (the number, or
// 25 a mark for the bull) are added only while the opponent's state of that number is open.
void Update_Cricket_Marks(Cricket_Copy& own, const Cricket_Copy& opponent, const QString& aim,
                          const QString& mark, int index);

// Throws at a chosen target and advances the own copy.
std::optional<Throw_Result> Throw_At_Cricket_Target(const Turn_Context& context, Cricket_Copy& own,
                                                    const Cricket_Copy& opponent, int index, QChar letter,
                                                    int dart);

// Chooses the target of this dart and throws at it; nothing is thrown when every number is closed.
std::optional<Throw_Result> Choose_Cricket_Target(const Turn_Context& context, Cricket_Copy& own,
                                                  const Cricket_Copy& opponent, int opponent_score, int dart);

// Numeric value of a score label's caption, rounded to a whole number (half to even).
int Score_Label_Value(const QString& caption);

// Start of the computer's Cricket turn (while a game runs): the copies take both players' real
// states of targets 0 to 6, the projected score the computer's own score label.
void Begin_Cricket_Turn(const Cricket_Copy& states_p1, const Cricket_Copy& states_p2,
                        const QString& own_score_caption);

// One dart of the computer's Cricket turn. The own copy is CPU_Copy_P1 for Current_Player 1 and
// CPU_Copy_P2 for 2; any other player throws nothing. opponent_score is the opponent's score as
// the screen shows it, rounded to a whole number.
std::optional<Throw_Result> Cricket_AI(const Turn_Context& context, int dart, int opponent_score);

} // namespace CPU_Player
