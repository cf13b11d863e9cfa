// Target types of the Practice screen: the saved defaults, the chooser in the settings panel and
// what each type draws.
#include "practice_ui/practice_fixture.h"
#include "store/state_colours.h"

#include "platform/random_source.h"
#include "shell/ui/themes.h"

#include "competitions/practice_settings.h"
#include "competitions/ui/practice_hit_chart.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>

#include <set>

// Drives the practice screen through its own widgets and checks what the chosen target type does
// to the captions, the drawn targets and the dart counters. The saved defaults take effect when
// the screen opens, so they are set before openScreen; a type clicked later reaches the targets
// only with the next draw, which is why a press of Next follows each choice. Scripted rolls are
// queued where exact targets matter, and the test of the allowed sets swaps in the real generator.
// Defaults and colours are program-wide state that the tests write directly.
TEST_F(PracticeScreenTest, SavedDefaultsChooseTheTypeAtLoad) {
    struct Case {
        const char* ttype;
        const char* spec;
        int option;
        const char* caption;
        const char* description;
    };
    // A type of "0" ends at option 4, and "5.9" selects 5, so the fraction is cut off and not
    // rounded up to 6. Specific shows only with type 7: the T20 of the other rows must not appear
    // in their texts.
    const Case cases[] = {
        {"1", "T20", 1, "Singles", "Doubles or Triples will NOT count."},
        {"3", "T20", 3, "Triples", "Singles or Doubles will NOT count."},
        {"5", "T20", 5, "Cricket", "Single numbers 15-20 including Bull."},
        {"6", "T20", 6, "Sequence", "Single numbers 1-20, just like ATC."},
        {"7", "D16", 7, "D16", "All targets will be D16."},
        {"0", "T20", 4, "Random", "A random mix of ALL possible targets."},
        {"", "T20", 4, "Random", "A random mix of ALL possible targets."},
        {"5.9", "T20", 5, "Cricket", "Single numbers 15-20 including Bull."},
    };
    for (const Case& c : cases) {
        Practice_Defaults().Target_Type = QString::fromLatin1(c.ttype);
        Practice_Defaults().Specific = QString::fromLatin1(c.spec);
        Practice_Defaults().Default_Type = 0;
        frmPractice& s = openScreen();
        const auto opt = std::size_t(c.option);
        EXPECT_TRUE(s.optTargetType[opt]->isChecked()) << c.ttype;
        // Bold type has to mark the chosen option alone, so the six others are checked for plain
        // type as well.
        for (std::size_t n = 1; n <= 7; ++n)
            EXPECT_EQ(s.optTargetType[n]->font().bold(), n == opt) << c.ttype << " option " << n;
        EXPECT_EQ(s.lblTargetType->text(), QString::fromLatin1(c.caption)) << c.ttype;
        EXPECT_EQ(s.lblDesc->text(), QString::fromLatin1(c.description)) << c.ttype;
        // isVisibleTo asks whether the list would show if the panel did, so the answer holds even
        // while the panel itself is hidden.
        EXPECT_EQ(s.cboSpecific->isVisibleTo(s.fraSettings), c.option == 7) << c.ttype;
        EXPECT_EQ(s.session().state().Current_Target_Type, c.option) << c.ttype;
        s.Unload();
        // Deferred deletions wait for an event loop, and this loop does not return to one between
        // cases. Delivering them by hand removes widgets still waiting to be deleted before the
        // next case opens a screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PracticeScreenTest, SpecificTargetListHoldsEveryMarkInBoardOrder) {
    frmPractice& s = openScreen();
    // Twenty numbers with three marks each, plus two bulls, make 62. The marks go triple, double,
    // single, so the last number's single sits at 19 * 3 + 2 = 59. A wrong count stops the test
    // here, before the fixed indexes below are used.
    ASSERT_EQ(s.cboSpecific->count(), 62);
    EXPECT_EQ(s.cboSpecific->itemText(0), QStringLiteral("T20"));
    EXPECT_EQ(s.cboSpecific->itemText(1), QStringLiteral("D20"));
    EXPECT_EQ(s.cboSpecific->itemText(2), QStringLiteral("20"));
    EXPECT_EQ(s.cboSpecific->itemText(59), QStringLiteral("1"));
    EXPECT_EQ(s.cboSpecific->itemText(60), QStringLiteral("DB"));
    EXPECT_EQ(s.cboSpecific->itemText(61), QStringLiteral("B"));
}

TEST_F(PracticeScreenTest, ChoosingATypeShowsAtOnceAndDrawsFromTheNextRound) {
    frmPractice& s = openScreen();
    // Queued before start, because start already draws the first round's targets.
    rolls(rollsFor({"20", "19", "18"}));
    start();
    throwDarts({"20", "19"});
    nextRound({"1", "2", "3"});
    EXPECT_EQ(s.lblCTT->text(), QStringLiteral("Current Target Thrown: 2"));

    // With the panel open the caption changes at once; the targets stay until the next draw.
    s.fraSettings->show();
    s.optTargetType[7]->click();
    s.cboSpecific->setCurrentIndex(s.cboSpecific->findText(QStringLiteral("B")));
    EXPECT_EQ(s.lblTargetType->text(), QStringLiteral("B"));
    EXPECT_EQ(s.lblDesc->text(), QStringLiteral("All targets will be B."));
    EXPECT_EQ(targets(), (QStringList{"1", "2", "3"}));
    s.fraSettings->hide();

    // The current-type count restarts with the first round counted after the choice.
    throwDart(QStringLiteral("1"));
    s.cmdNext->click();
    EXPECT_EQ(targets(), (QStringList{"B", "B", "B"}));
    // The total keeps both rounds, 2 + 1 = 3. The other count holds only the dart of the round
    // just closed, although its target was still drawn under the old type.
    EXPECT_EQ(s.lblCTT->text(), QStringLiteral("Current Target Thrown: 1"));
    EXPECT_EQ(s.lblTDT->text(), QStringLiteral("Total Darts Thrown: 3"));

    // A new entry of the list is no new type: the count goes on.
    s.cboSpecific->setCurrentIndex(s.cboSpecific->findText(QStringLiteral("DB")));
    // The B targets are still up although DB is already selected, so these two darts count for B:
    // 1 + 2 = 3 for the type.
    throwDarts({"B", "B"});
    s.cmdNext->click();
    EXPECT_EQ(targets(), (QStringList{"DB", "DB", "DB"}));
    EXPECT_EQ(s.lblCTT->text(), QStringLiteral("Current Target Thrown: 3"));
    EXPECT_EQ(s.picChart->cellText(20, 0), QStringLiteral("100")); // "B" 2 of 2
}

TEST_F(PracticeScreenTest, SequenceHandsOutOneToTwentyAndRestartsWhenChosen) {
    frmPractice& s = openScreen();
    s.optTargetType[6]->click();
    start();
    EXPECT_EQ(targets(), (QStringList{"1", "2", "3"}));
    s.cmdNext->click();
    EXPECT_EQ(targets(), (QStringList{"4", "5", "6"}));
    // Round r begins with target 3 * (r - 1) + 1, so the seventh begins with 19 and has to wrap
    // after 20.
    for (int round = 3; round <= 7; ++round)
        s.cmdNext->click();
    EXPECT_EQ(targets(), (QStringList{"19", "20", "1"}));

    // Another type's rounds and Clear Board leave the place; choosing Sequence again restarts it.
    s.optTargetType[1]->click();
    s.cmdNext->click();
    s.optTargetType[6]->click();
    // The last sequence round ended on 1, so a place that survived the new choice would give 2, 3,
    // 4 here.
    s.cmdNext->click();
    EXPECT_EQ(targets(), (QStringList{"1", "2", "3"}));
    s.cmdClear->click();
    // Clearing draws a new round as well; a restart would have shown 1, 2, 3 again.
    EXPECT_EQ(targets(), (QStringList{"4", "5", "6"}));
}

TEST_F(PracticeScreenTest, EachTypeDrawsOnlyItsOwnTargets) {
    // Many rounds from the program's own generator: every drawn target is of the type's kind.
    struct Case {
        int type;
        std::set<QString> allowed;
    };
    auto all = [](const QString& prefix, int from, int to, bool bull) {
        std::set<QString> s;
        for (int n = from; n <= to; ++n)
            s.insert(prefix + QString::number(n));
        if (bull) s.insert(prefix + QStringLiteral("B"));
        return s;
    };
    auto join = [](std::initializer_list<std::set<QString>> parts) {
        std::set<QString> s;
        for (const auto& p : parts)
            s.insert(p.begin(), p.end());
        return s;
    };
    // Cricket allows the single bull but not DB: 7 singles, 6 doubles and 6 triples, 19 targets in
    // all. Type 4 is the union of the three kinds above it, 21 + 21 + 20 = 62.
    const Case cases[] = {
        {1, all("", 1, 20, true)},
        {2, all("D", 1, 20, true)},
        {3, all("T", 1, 20, false)},
        {4, join({all("", 1, 20, true), all("D", 1, 20, true), all("T", 1, 20, false)})},
        {5, join({all("", 15, 20, true), all("D", 15, 20, false), all("T", 15, 20, false)})},
    };
    frmPractice& s = openScreen();
    // Replaced before start, so that the opening draw uses the real generator too.
    s.Random = [] { return platform::Rnd(); };
    start();
    for (const Case& c : cases) {
        s.optTargetType[std::size_t(c.type)]->click();
        std::set<QString> seen;
        // Each Next draws three targets, 1200 per type, and the first press already draws for the
        // type just clicked. For type 4 more than 62 / 2 = 31 different targets must turn up.
        for (int round = 0; round < 400; ++round) {
            s.cmdNext->click();
            for (const QString& t : targets()) {
                EXPECT_TRUE(c.allowed.count(t)) << "type " << c.type << " drew " << t.toStdString();
                seen.insert(t);
            }
        }
        // The draw reaches well beyond a handful of targets (the bull included where allowed).
        EXPECT_GT(seen.size(), c.allowed.size() / 2) << "type " << c.type;
    }
}

TEST_F(PracticeScreenTest, ThemeColoursReachTheSettingsPanel) {
    frmPractice& s = openScreen();
    // The stored colours carry blue in the high byte and red in the low one, so 0x442A1F must come
    // out as red 1F, green 2A, blue 44.
    G_Colours.Color_Background = 0x442A1F;
    G_Colours.Color_Text = 0x00FFFF; // yellow, blue-green-red
    Menus::Set_Form_Colors();        // a control it cannot find would raise the error popup
    EXPECT_EQ(s.lblDesc->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(s.optTargetType[7]->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(s.fraSettings->palette().color(QPalette::Window), QColor(0x1F, 0x2A, 0x44));
}
