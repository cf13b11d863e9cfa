/*
 * Plans and throws the computer's Cricket darts against a forecast of the marks.
 * Begin_Cricket_Turn must fill the forecast first; Cricket_AI then runs once per dart, picks which
 * copy is its own, has Cricket_Target_Choice select a number and throws at it.
 * Update_Cricket_Marks writes the outcome back into the same shared forecast, and that is how one
 * dart influences the choice of the next.
 */
#include "games/cricket/cricket_aim.h"

#include "platform/vb_runtime.h"
#include "store/state_computer.h"
#include "store/state_game.h"

namespace CPU_Player {

namespace {

constexpr int kBull = 6;

// Board number of an element index (20 to 15), 25 for the bull.
int Index_Number(int index) {
    return index == kBull ? 25 : 20 - index;
}

// Number of an aim or mark text: the number after its letter; 25 for "B", "SB" and "DB"; 0 for none.
int Text_Number(const QString& text) {
    if (text == u"B" || text == u"SB" || text == u"DB") return 25;
    if (text.size() < 2 || text == u"Miss") return 0;
    bool ok = false;
    const int n = text.mid(1).toInt(&ok);
    return ok ? n : 0;
}

// Bull marks work by their first letter as well: "SB" counts 1 and "DB" 2. The plain aim text "B"
// gives 0.
int Letter_Marks(QChar letter) {
    if (letter == u'S') return 1;
    if (letter == u'D') return 2;
    if (letter == u'T') return 3;
    return 0;
}

// Marks already on a state: 0, 1, 2, 3 for closed; -1 for a text that is no state.
int State_Marks(const QString& state) {
    // Texts are matched whole here, whereas Is_Cricket_Closed looks only at the ending. The -1
    // makes Update_Cricket_Marks leave an unknown state untouched.
    if (state == u"Empty") return 0;
    if (state == u"Single") return 1;
    if (state == u"Double") return 2;
    if (state == u"Closed" || state == u"SingleClosed" || state == u"DoubleClosed") return 3;
    return -1;
}

// Scans upward from index 0, so the highest number that fits wins and the bull comes last.
template <typename Fits> std::optional<int> First_Index(Fits fits) {
    for (int i = 0; i <= kBull; ++i)
        if (fits(i)) return i;
    return std::nullopt;
}

} // namespace

Cricket_Forecast& Forecast() {
    // One instance serves the whole program and keeps its values between darts, until the next
    // Begin_Cricket_Turn overwrites them.
    static Cricket_Forecast forecast;
    return forecast;
}

bool Is_Cricket_Closed(const QString& state) {
    return state.endsWith(QLatin1String("Closed"));
}

std::optional<Cricket_Choice> Cricket_Target_Choice(const Cricket_Copy& own, const Cricket_Copy& opponent,
                                                    int projected_score, int opponent_score, int dart) {
    auto own_closed = [&](int i) { return Is_Cricket_Closed(own[i]); };
    auto opp_closed = [&](int i) { return Is_Cricket_Closed(opponent[i]); };

    // Example: at 40 against 60, with 20 closed by the opponent and "Empty" for the computer, dart
    // 1 gives index 0 with "T"; dart 2 in the same position gives "S".
    if (projected_score < opponent_score) {
        if (auto i = First_Index([&](int i) { return opp_closed(i) && !own_closed(i); })) {
            const bool treble = dart == 1 && own[*i] == u"Empty" && *i != kBull;
            return Cricket_Choice{*i, treble ? QChar(u'T') : QChar(u'S')};
        }
        if (auto i = First_Index([&](int i) { return own_closed(i) && !opp_closed(i); }))
            return Cricket_Choice{*i, QChar(u'S')};
        if (auto i = First_Index([&](int i) { return !own_closed(i) && !opp_closed(i); }))
            return Cricket_Choice{*i, QChar(u'S')};
    }
    // When behind, the three scans above cover every case but a number closed by both. Falling
    // through to here then means all seven are closed, and the result is nothing.
    if (auto i = First_Index([&](int i) { return !own_closed(i); })) return Cricket_Choice{*i, QChar(u'S')};
    return std::nullopt;
}

QString Cricket_Aim_Text(int index, QChar letter) {
    if (index == kBull) return QStringLiteral("B");
    return QString(letter) + QString::number(20 - index);
}

void Update_Cricket_Marks(Cricket_Copy& own, const Cricket_Copy& opponent, const QString& aim,
                          const QString& mark, int index) {
    if (index < 0 || index > kBull) return;
    const int aimed = Text_Number(aim);
    // Only the numbers have to agree, not the letters: aim "T20" with mark "S20" still counts one
    // mark, while "S5" counts none.
    if (aimed == 0 || Text_Number(mark) != aimed) return;
    const int hit = Letter_Marks(mark.isEmpty() ? QChar() : mark[0]);
    const int before = State_Marks(own[index]);
    if (hit == 0 || before < 0) return;

    // extra holds the marks beyond closing, which are the ones that score. "Double" hit by "T20"
    // goes from 2 to 5: the state becomes "Closed", extra is 2, and 40 points are added if the
    // opponent is open. On a number already closed, all marks of the hit are extra.
    int extra = hit;
    if (before < 3) {
        const int after = before + hit;
        if (after >= 3) {
            own[index] = QStringLiteral("Closed");
            extra = after - 3;
        } else {
            own[index] = after == 1 ? QStringLiteral("Single") : QStringLiteral("Double");
            extra = 0;
        }
    }
    if (extra > 0 && !Is_Cricket_Closed(opponent[index]))
        Forecast().CPU_Projected_Score += extra * Index_Number(index);
}

std::optional<Throw_Result> Throw_At_Cricket_Target(const Turn_Context& context, Cricket_Copy& own,
                                                    const Cricket_Copy& opponent, int index, QChar letter,
                                                    int dart) {
    const QString aim = Cricket_Aim_Text(index, letter);
    // The bull has its own zone whatever the letter; otherwise "T" takes the treble zone and any
    // other letter the single zone.
    const int zone = index == kBull ? G_Cpu.B_Zone : (letter == u'T' ? G_Cpu.T_Zone : G_Cpu.S_Zone);
    const Throw_Result result = Throw_At(context, aim, zone, dart);
    // A dart whose hand-off failed never reached its dart value label: the forecast ignores it.
    Update_Cricket_Marks(own, opponent, aim, result.delivered ? result.mark : QString(), index);
    return result;
}

std::optional<Throw_Result> Choose_Cricket_Target(const Turn_Context& context, Cricket_Copy& own,
                                                  const Cricket_Copy& opponent, int opponent_score,
                                                  int dart) {
    const auto choice =
        Cricket_Target_Choice(own, opponent, Forecast().CPU_Projected_Score, opponent_score, dart);
    // An empty choice means nothing is left to close, so no dart is thrown.
    if (!choice) return std::nullopt;
    return Throw_At_Cricket_Target(context, own, opponent, choice->index, choice->letter, dart);
}

int Score_Label_Value(const QString& caption) {
    return vb::CInt(vb::Val(caption));
}

void Begin_Cricket_Turn(const Cricket_Copy& states_p1, const Cricket_Copy& states_p2,
                        const QString& own_score_caption) {
    // Only slots 0 to 6 are copied; the remaining slots of the arrays keep their old content and
    // are not read here.
    for (int i = 0; i <= kBull; ++i) {
        Forecast().CPU_Copy_P1[i] = states_p1[i];
        Forecast().CPU_Copy_P2[i] = states_p2[i];
    }
    Forecast().CPU_Projected_Score = Score_Label_Value(own_score_caption);
}

std::optional<Throw_Result> Cricket_AI(const Turn_Context& context, int dart, int opponent_score) {
    if (G_Game.Current_Player != 1 && G_Game.Current_Player != 2) return std::nullopt;
    // These must be references into the forecast: with a copied own, the marks of this dart would
    // be lost before the next one.
    Cricket_Copy& own = G_Game.Current_Player == 1 ? Forecast().CPU_Copy_P1 : Forecast().CPU_Copy_P2;
    const Cricket_Copy& opponent =
        G_Game.Current_Player == 1 ? Forecast().CPU_Copy_P2 : Forecast().CPU_Copy_P1;
    return Trap_Aim_Errors(context, "Cricket_AI in CPU_Player",
                           [&] { return Choose_Cricket_Target(context, own, opponent, opponent_score, dart); });
}

} // namespace CPU_Player
