/*
 * Declares Practice's two saved options, the target type and the specific target, and ties each to
 * its text field in Practice_Settings. Practice_Options builds the option list, taking the target
 * choices from Practice_Targets, and Practice_Settings_Section derives the key rows from that same
 * list, so an option changed there changes the rows too. Practice_Defaults reaches the values held
 * in a Game_Defaults, and Practice_Description words a type for display.
 */
#include "competitions/practice_settings.h"

#include "competitions/practice_descriptor.h"
#include "store/games.h"
#include "store/state_defaults.h"

using namespace store;

Practice_Settings& Practice_Defaults(Game_Defaults& g) {
    return g.Game_Settings.Of<Practice_Settings>(Practice_Descriptor);
}

const Practice_Settings& Practice_Defaults(const Game_Defaults& g) {
    return g.Game_Settings.Of<Practice_Settings>(Practice_Descriptor);
}

const Game_Options& Practice_Options() {
    using Control = Game_Option::Control;
    // Built once, on the first call, and shared by reference afterwards.
    static const Game_Options options = [] {
        Game_Option type{"Practice TType",
                         Control::Options,
                         "optTargetType",
                         {QStringLiteral("Singles Only"), QStringLiteral("Doubles Only"),
                          QStringLiteral("Triples Only"), QStringLiteral("Random Numbers"),
                          QStringLiteral("Cricket Numbers"), QStringLiteral("Sequence (1-20)"),
                          QStringLiteral("Specific Target")}};
        // Types count from 1 in caption order, so the fourth caption, Random Numbers, is the
        // default 4. Reordering the captions would break the match with the cases of
        // Practice_Description.
        type.first_index = type.first_value = 1;
        type.default_value = 4;
        type.default_text = QStringLiteral("4");
        type.number_text = true;
        type.text_place = Field_Of(Practice_Descriptor, &Practice_Settings::Target_Type);
        Game_Option specific{"Practice Spec", Control::Text, "cboSpecific", Practice_Targets()};
        // Must stay one of the entries of Practice_Targets; it is the first.
        specific.default_text = QStringLiteral("T20");
        specific.text_place = Field_Of(Practice_Descriptor, &Practice_Settings::Specific);
        return Game_Options{type, specific};
    }();
    return options;
}

const Settings_Section& Practice_Settings_Section() {
    static const Settings_Section section =
        Options_Section(Section_Header(Practice_Descriptor), Practice_Options());
    return section;
}

QStringList Practice_Targets() {
    QStringList out;
    for (int n = 20; n >= 1; --n)
        out << QStringLiteral("T%1").arg(n) << QStringLiteral("D%1").arg(n) << QString::number(n);
    out << QStringLiteral("DB") << QStringLiteral("B");
    return out;
}

QString Practice_Description(int type, const QString& target) {
    switch (type) {
    case 1:
        return QStringLiteral("Doubles or Triples will NOT count.");
    case 2:
        return QStringLiteral("Singles or Triples will NOT count.");
    case 3:
        return QStringLiteral("Singles or Doubles will NOT count.");
    case 4:
        return QStringLiteral("A random mix of ALL possible targets.");
    case 5:
        return QStringLiteral("Single numbers 15-20 including Bull.");
    case 6:
        return QStringLiteral("Single numbers 1-20, just like ATC.");
    case 7:
        // Only type 7 uses the target, and takes it unchecked: "D16" gives "All targets will be
        // D16."
        return QStringLiteral("All targets will be ") + target + QStringLiteral(".");
    default:
        return QString();
    }
}
