#include "games/shanghai/shanghai_settings.h"

#include "games/shanghai/shanghai_descriptor.h"
#include "store/games.h"
#include "store/state_defaults.h"

using namespace store;

Shanghai_Settings& Shanghai_Defaults(Game_Defaults& g) {
    return g.Game_Settings.Of<Shanghai_Settings>(Shanghai_Descriptor);
}

const Shanghai_Settings& Shanghai_Defaults(const Game_Defaults& g) {
    return g.Game_Settings.Of<Shanghai_Settings>(Shanghai_Descriptor);
}

const Game_Options& Shanghai_Options() {
    using Control = Game_Option::Control;
    static const Game_Options options = [] {
        const store::Game_Descriptor& d = Shanghai_Descriptor;
        const auto text = [&d](const char* key, const char* name, QStringList entries, const char* initial,
                               QString Shanghai_Settings::*field) {
            Game_Option o{key, Control::Text, name, std::move(entries)};
            o.default_text = QString::fromLatin1(initial);
            o.text_place = Field_Of(d, field);
            return o;
        };
        const auto check = [&d](const char* key, const char* name, const char* caption,
                                int Shanghai_Settings::*field, int initial = 0) {
            Game_Option o{key, Control::Check, name, {QString::fromLatin1(caption)}};
            o.default_value = initial;
            o.place = Field_Of(d, field);
            return o;
        };
        Game_Option round{"TRound", Control::Number, "cboTriple", Shanghai_Numbers(1, 20)};
        round.first_value = 1;
        round.last_value = 20;
        round.default_value = 5;
        round.place = Field_Of(d, &Shanghai_Settings::Triple_Round);
        Game_Option miss{
            "Miss", Control::Options, "optTripleMiss", {QStringLiteral("0"), QStringLiteral("½")}};
        miss.place = Field_Of(d, &Shanghai_Settings::Miss);
        return Game_Options{
            text("Start", "cboStartRounds", Shanghai_Numbers(1, 19), "1", &Shanghai_Settings::Start),
            text("Stop", "cboStopRounds", Shanghai_Numbers(2, 20), "7", &Shanghai_Settings::Stop),
            check("Random", "chkRandom", "Randomize players starting postion on start.",
                  &Shanghai_Settings::Random),
            check("Multiplier", "chkMultiplier", "Doubles and Triples count.", &Shanghai_Settings::Multiplier,
                  1),
            check("Triple", "chkTripleRound", "Mandatory Triple Round", &Shanghai_Settings::Triple),
            round,
            miss,
        };
    }();
    return options;
}

const Settings_Section& Shanghai_Settings_Section() {
    static const Settings_Section section =
        Options_Section(Section_Header(Shanghai_Descriptor), Shanghai_Options());
    return section;
}

QStringList Shanghai_Numbers(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::number(n);
    return out;
}

Shanghai_Stop_Choice Shanghai_Stop_Choice_For(int start, int keep) {
    Shanghai_Stop_Choice c;
    c.entries = Shanghai_Numbers(start + 1, 20);
    if (start < keep && keep <= 20)
        c.stop = QString::number(keep);
    else if (!c.entries.isEmpty())
        c.stop = c.entries.first();
    return c;
}
