/*
 * Declares the options of Shanghai once, as rows that bind a field to its controls, default and
 * save key. The settings section and the save file are both built from these rows, so a new option
 * belongs in the row list. The functions at the end supply the number lists and keep the stop
 * number above the start. The rows and the section are made on first use and then kept.
 */
#include "games/shanghai/shanghai_settings.h"

#include "games/shanghai/shanghai_descriptor.h"
#include "store/games.h"
#include "store/state_defaults.h"

using namespace store;

// The descriptor picks out this game's values among those of all games; this overload returns them
// for changing, the next one for reading.
Shanghai_Settings& Shanghai_Defaults(Game_Defaults& g) {
    return g.Game_Settings.Of<Shanghai_Settings>(Shanghai_Descriptor);
}

const Shanghai_Settings& Shanghai_Defaults(const Game_Defaults& g) {
    return g.Game_Settings.Of<Shanghai_Settings>(Shanghai_Descriptor);
}

// These are the values a game state or save holds before real options arrive. They differ from the
// defaults declared below, where the stop is 7 and the treble round 5.
Shanghai_Settings Shanghai_Game_Options() {
    Shanghai_Settings o;
    o.Start = QStringLiteral("1");
    o.Stop = QStringLiteral("20");
    o.Triple_Round = 1;
    return o;
}

const Game_Options& Shanghai_Options() {
    using Control = Game_Option::Control;
    using Saved = Game_Option::Saved;
    static const Game_Options options = [] {
        // Each option: its key, control, captions, default, the field it binds, its save key and
        // place among the saved options, and where its controls go on the game's panel and on the
        // Defaults panel.
        const auto check = [](const char* key, const char* name, const char* caption,
                              int Shanghai_Settings::*field, const char* save_key, int save_order,
                              Option_Place game, Option_Place defaults) {
            // The check boxes share this row shape and differ only in texts, field, save key and
            // places.
            return Option_Row(Shanghai_Descriptor, key, Control::Check, name, {QString::fromLatin1(caption)},
                              field, save_key, save_order, game, defaults);
        };
        // The list ends at 19 so that at least one stop number remains above any start.
        Game_Option start =
            Option_Row(Shanghai_Descriptor, "Start", Control::Text, "cboStartRounds", Shanghai_Numbers(1, 19),
                       &Shanghai_Settings::Start, "Start", 6, {2250, 7700, 1200}, {1800, 920, 1000});
        start.default_text = QStringLiteral("1");
        const auto label = [](Game_Option& o, const char* name, const char* text, Option_Place game,
                              Option_Place defaults) {
            o.label_name = name;
            o.label_text = text;
            o.game_label_place = game;
            o.defaults_label_place = defaults;
        };
        label(start, "lblStartRound", "Numbers", {800, 7700, 1400}, {480, 960, 1300});
        start.saved = Saved::Entry;
        Game_Option stop =
            Option_Row(Shanghai_Descriptor, "Stop", Control::Text, "cboStopRounds", Shanghai_Numbers(2, 20),
                       &Shanghai_Settings::Stop, "Stop", 7, {4900, 7700, 1200}, {4140, 920, 1000});
        // With the default start of 1 this makes a game of seven rounds.
        stop.default_text = QStringLiteral("7");
        stop.saved = Saved::Entry;
        label(stop, "lblStopRound", "through", {3650, 7700, 1200}, {3000, 960, 1100});
        // When checked, End_Turn multiplies the number by the marks instead of by the darts that
        // hit.
        Game_Option multiplier =
            check("Multiplier", "chkMultiplier", "Doubles and Triples count.", &Shanghai_Settings::Multiplier,
                  "D&T", 2, {800, 9900, 9400}, {480, 2160, 8000});
        multiplier.default_value = 1;
        // Counts rounds, not board numbers: with start 5, round 5 is played on number 9. The
        // limits 1 and 20 agree with the clamp in the rules.
        Game_Option round = Option_Row(Shanghai_Descriptor, "TRound", Control::Number, "cboTriple",
                                       Shanghai_Numbers(1, 20), &Shanghai_Settings::Triple_Round,
                                       "Mandatory Round", 4, {4900, 10900, 1200}, {4140, 2610, 1000});
        round.first_value = 1;
        round.last_value = 20;
        round.default_value = 5;
        round.saved = Saved::Entry;
        // The order of the two choices carries meaning: End_Turn takes a Miss of 0 as a drop to 0
        // and any other value as a halving.
        Game_Option miss =
            Option_Row(Shanghai_Descriptor, "Miss", Control::Options, "optTripleMiss",
                       {QStringLiteral("0"), QStringLiteral("½")}, &Shanghai_Settings::Miss, "Miss", 5,
                       {7600, 10900, 1000, 1100, 0, 0, 0, 22, true}, {1500, 3240, 900, 1000, 0, 3000, 360});
        miss.saved = Saved::Is_First;
        label(miss, "lblMiss", "Miss = ", {6500, 10900, 1100}, {480, 3240, 1000});
        // The order here is separate from the save order given in the rows, where Random is 1 and
        // Stop is 7. The save keys are the words found in saved files, so their spelling has to
        // stay as it is.
        return Game_Options{
            start,
            stop,
            check("Random", "chkRandom", "Randomize players starting postion on start.",
                  &Shanghai_Settings::Random, "Random", 1, {800, 8900, 9400}, {480, 1680, 8000}),
            multiplier,
            check("Triple", "chkTripleRound", "Mandatory Triple Round", &Shanghai_Settings::Triple,
                  "Madantory", 3, {800, 10900, 4000}, {480, 2640, 3600}),
            round,
            miss,
        };
    }();
    return options;
}

// Builds the section from the same option list the save file uses, so the two cannot drift apart.
const Settings_Section& Shanghai_Settings_Section() {
    static const Settings_Section section =
        Options_Section(Section_Header(Shanghai_Descriptor), Shanghai_Options());
    return section;
}

// Both ends are included; a from above to gives an empty list.
QStringList Shanghai_Numbers(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::number(n);
    return out;
}

// Start 3 with keep 7 offers 4 to 20 and stays on 7. Start 9 with keep 7 offers 10 to 20 and moves
// to 10.
Shanghai_Stop_Choice Shanghai_Stop_Choice_For(int start, int keep) {
    Shanghai_Stop_Choice c;
    c.entries = Shanghai_Numbers(start + 1, 20);
    if (start < keep && keep <= 20)
        c.stop = QString::number(keep);
    else if (!c.entries.isEmpty())
        c.stop = c.entries.first();
    return c;
}
