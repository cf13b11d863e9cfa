#include "games/killer/killer_settings.h"

#include "games/killer/killer_descriptor.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"

using namespace store;
using File_IO::Settings_Screen;

Killer_Settings& Killer_Defaults(Globals& g) {
    return g.Game_Settings.Of<Killer_Settings>(Killer_Descriptor);
}

const Killer_Settings& Killer_Defaults(const Globals& g) {
    return g.Game_Settings.Of<Killer_Settings>(Killer_Descriptor);
}

namespace {

Settings_Section Build() {
    const auto key = [](const char* name, int Killer_Settings::*field) {
        return Lenient_Key(name, Field_Of(Killer_Descriptor, field));
    };
    return {Section_Header(Killer_Descriptor),
            {
                key("Lives", &Killer_Settings::Lives),
                key("Target", &Killer_Settings::Target),
                key("Hits", &Killer_Settings::Hits),
                key("Friendly Fire", &Killer_Settings::Friendly_Fire),
                key("Random", &Killer_Settings::Random),
                key("Marks", &Killer_Settings::Marks),
                key("Honeymoon", &Killer_Settings::Honeymoon),
            },
            &Apply_Killer_Settings};
}

} // namespace

const Settings_Section& Killer_Settings_Section() {
    static const Settings_Section section = Build();
    return section;
}

void Apply_Killer_Settings(Globals& g) {
    Killer_Settings& k = Killer_Defaults(g);
    if (k.Lives < 2 || k.Lives > 5) k.Lives = 3;
    if (k.Target != 1) k.Target = 0;
    if (k.Hits < 2 || k.Hits > 9) k.Hits = 3;
    for (int* flag : {&k.Friendly_Fire, &k.Random, &k.Marks, &k.Honeymoon})
        if (*flag != 0) *flag = 1;

    // The screen's handlers store what they show back into the same variables, so read the values
    // before showing any of them.
    const Killer_Settings shown = k;
    SettingsScreenModel& s = Settings_Screen();
    s.selectOption(QStringLiteral("optLives"), shown.Lives - 2); // captions "2" to "5"
    s.selectOption(QStringLiteral("optKillerTarget"), shown.Target);
    s.selectListEntry(QStringLiteral("cboBecomeKiller"), shown.Hits - 2); // entries "2" to "9"
    s.setCheckValue(QStringLiteral("chkBecomeKiller"), shown.Marks);
    s.setCheckValue(QStringLiteral("chkFriendlyFire"), shown.Friendly_Fire);
    s.setCheckValue(QStringLiteral("chkRandomizeStart"), shown.Random);
    s.setCheckValue(QStringLiteral("chkHoneymoonLife"), shown.Honeymoon);
    s.setEnabled(QStringLiteral("cboBecomeKiller"), shown.Marks == 1);
}
