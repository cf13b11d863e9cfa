// Every entry's option rows: the row's default is the option's one spelling of it. The shipped
// settings template (scripts/write-templates writes a key it lacks with the row's default), the
// settings screen and the game's panel take it from there; it must be a value the option's control
// can show, and the shipped Settings.bak must hold it. (The typed settings struct's own initialiser
// is what a game's options are before any was chosen and what a save without the option reads back;
// it is not the shipped default.)
#include "store/game_options.h"
#include "store/games.h"
#include "store/settings_keys.h"
#include "store/settings_values.h"
#include "store/state_defaults.h"
#include "store/templates.h"
#include "support/added_game.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <optional>

namespace {

using store::Game_Option;

QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The lines of a section ("[...]") of a settings file's text, without the header and blank lines.
QStringList Section_Lines(const QByteArray& file, const QString& header) {
    QStringList own;
    bool inside = false;
    for (const QString& line : QString::fromUtf8(file).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1Char('[')))
            inside = line == header;
        else if (inside && !line.isEmpty())
            own << line;
    }
    return own;
}

// Why the row's default is one its control cannot show; empty when it can.
QString Out_Of_Range(const Game_Option& o) {
    if (o.text_place) {
        const QString text = o.default_text;
        if (o.number_text) {
            const int n = int(store::values::Round_Half_Even(store::values::Leading_Number(text)));
            if (!o.In_Range(n))
                return QStringLiteral("its number %1 lies outside %2..%3")
                    .arg(n)
                    .arg(o.first_value)
                    .arg(o.Last_Value());
            return {};
        }
        if (o.control == Game_Option::Control::Options) {
            QStringList texts;
            for (int k = 0; k < o.captions.size(); ++k)
                texts << o.Text_At(o.first_index + k);
            if (!texts.contains(text))
                return QStringLiteral("it chooses no element; they stand for ") + texts.join(u", ");
            return {};
        }
        if (o.control == Game_Option::Control::Text && o.last_value > 0 && text.size() > o.last_value)
            return QStringLiteral("it is longer than the %1 characters its box takes").arg(o.last_value);
        return {};
    }
    if (o.control == Game_Option::Control::Number && o.last_value == 0) {
        // No largest value: a list of numbers that takes typed ones too, or a box that takes any.
        if (!o.captions.isEmpty() && !o.captions.contains(QString::number(o.default_value)))
            return QStringLiteral("it is none of its list's entries, ") + o.captions.join(u", ");
        return {};
    }
    if (!o.In_Range(o.default_value))
        return QStringLiteral("it lies outside the values its control takes, %1..%2")
            .arg(o.first_value)
            .arg(o.Last_Value());
    return {};
}

// What is wrong with the game's option rows, one text a fault; none for a game without options.
// `shipped`: the settings template's text.
QStringList Option_Problems(const store::Game_Descriptor& game, const QByteArray& shipped) {
    QStringList problems;
    if (!game.settings) return problems;
    const store::Settings_Section& section = game.settings();
    const store::Game_Options* options = store::Section_Options(section.header);
    if (!options) return problems; // a section whose keys are no option rows
    const QStringList lines = Section_Lines(shipped, section.header);
    for (const Game_Option& o : *options) {
        if (o.control == Game_Option::Control::Own || o.own_key.read) continue; // its game's own key
        const QString which = QString::fromUtf8(game.caption) + QStringLiteral(", option ") +
                              Quoted(QString::fromUtf8(o.key)) + QStringLiteral(" (") +
                              QString::fromLatin1(o.name) + QStringLiteral("): ");
        const QString field = o.text_place ? QStringLiteral("default_text") : QStringLiteral("default_value");
        if (const QString why = Out_Of_Range(o); !why.isEmpty())
            problems << which + QStringLiteral("its row's default ") + Quoted(o.Default_Text()) +
                            QStringLiteral(" is one its control cannot show: ") + why +
                            QStringLiteral(". Set the row's ") + field +
                            QStringLiteral(" (in the game's <game>_Options(), <game>_settings.cpp) to the "
                                           "shipped default; the settings struct's initialiser is not it.");
        const QString start = QString::fromUtf8(o.key) + QStringLiteral(": ");
        std::optional<QString> held;
        for (const QString& line : lines)
            if (line.startsWith(start)) held = line.mid(start.size());
        if (held != o.Default_Text())
            problems << which + QStringLiteral("assets/Data/Settings.bak holds ") +
                            (held ? Quoted(*held) : QStringLiteral("no line for it")) +
                            QStringLiteral(", its row's default is ") + Quoted(o.Default_Text()) +
                            QStringLiteral(". The template keeps a line it holds: delete the line from "
                                           "assets/Data/Settings.bak and run scripts/write-templates, which "
                                           "writes the row's default (or, if the file is right, set the "
                                           "row's ") +
                            field + QStringLiteral(" to it).");
    }
    return problems;
}

QByteArray Shipped_Settings() {
    QFile file(QStringLiteral(VANTOREL_ASSETS_DIR "/Data/Settings.bak"));
    if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
    return file.readAll();
}

TEST(OptionRows, EveryEntrysDefaultsCanBeShownAndAreShipped) {
    const QByteArray shipped = Shipped_Settings();
    int checked = 0;
    for (const store::Game_Descriptor* game : store::Games()) {
        if (game->settings && store::Section_Options(game->settings().header)) ++checked;
        const QStringList problems = Option_Problems(*game, shipped);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_GT(checked, 0) << "no entry's options were found to check";
}

// A game added with options whose typed struct starts them at other values than its rows.
struct Nine_Settings {
    int Start = 0;
    int Rounds = 0;
    QString Title;
};
store::Settings_Section g_nine_section;
const store::Settings_Section& Nine_Section() {
    return g_nine_section;
}
store::Settings_Section Nine_Rows(const store::Game_Descriptor& game, int start_default) {
    Game_Option start = store::Option_Row(game, "Nine Start", Game_Option::Control::Number, "cboStart", {},
                                          &Nine_Settings::Start, nullptr, 0, {}, {});
    start.first_value = 1;
    start.last_value = 100;
    start.default_value = start_default;
    Game_Option rounds = store::Option_Row(game, "Nine Rounds", Game_Option::Control::List, "cboRounds",
                                           {"4", "5", "6"}, &Nine_Settings::Rounds, nullptr, 0, {}, {});
    rounds.first_value = 4;
    rounds.default_value = 5;
    Game_Option title = store::Option_Row(game, "Nine Title", Game_Option::Control::Text, "txtTitle", {},
                                          &Nine_Settings::Title, nullptr, 0, {}, {});
    title.default_text = QStringLiteral("Nines");
    title.last_value = 5;
    return store::Options_Section(QStringLiteral("[Round Nine]"), {start, rounds, title});
}

TEST(OptionRows, AnAddedGamesTemplateHoldsItsRowsDefaultsAndAFaultIsNamedWithTheFix) {
    Scoped_Added_Game added;
    added.game.settings = &Nine_Section;
    added.game.new_settings = &store::New_Values<Nine_Settings>;
    g_nine_section = Nine_Rows(added.game, 27);
    // The template writer gives the new section its rows' defaults, not the struct's zeros.
    const QByteArray made = store::Template_Bytes(store::Template::Settings, Shipped_Settings());
    EXPECT_TRUE(
        made.contains("[Round Nine]\r\nNine Start: 27\r\nNine Rounds: 5\r\nNine Title: Nines\r\n\r\n"))
        << made.toStdString();
    EXPECT_EQ(Option_Problems(added.game, made), QStringList());

    // A row without its default (0, outside 1..100), and a template written before the row's
    // default changed.
    g_nine_section = Nine_Rows(added.game, 0);
    QByteArray stale = made;
    stale.replace("Nine Rounds: 5", "Nine Rounds: 6");
    const QStringList problems = Option_Problems(added.game, stale);
    ASSERT_EQ(problems.size(), 3) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems[0].startsWith(
        QStringLiteral("Round Nine, option \"Nine Start\" (cboStart): its row's default \"0\" is one its "
                       "control cannot show: it "
                       "lies outside the values its control takes, 1..100. Set the row's default_value")))
        << problems[0].toStdString();
    EXPECT_TRUE(problems[1].startsWith(
        QStringLiteral("Round Nine, option \"Nine Start\" (cboStart): assets/Data/Settings.bak holds \"27\", "
                       "its row's default is \"0\"")))
        << problems[1].toStdString();
    EXPECT_TRUE(problems[2].contains(
        QStringLiteral("holds \"6\", its row's default is \"5\". The template keeps a line "
                       "it holds: delete the line from assets/Data/Settings.bak and run "
                       "scripts/write-templates")))
        << problems[2].toStdString();
}

} // namespace
