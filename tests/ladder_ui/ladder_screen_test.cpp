// The ladder screen: the board's add, delete and drag rules, the challenge panel and its result,
// and the file they write.
#include "competitions/ui/frm_ladder.h"
#include "competitions/ui/ladder_pictures.h"
#include "platform/clock_source.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_input.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_unlocked.h"
#include "shell/ui/screens.h"
#include "store/records_support.h"
#include "store/state_achievements.h"
#include "store/state_colours.h"
#include "store/state_defaults.h"
#include "store/state_locks.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>

#include <functional>

using platform::ui::ModalScript;

namespace {

// Each line reads name|last game|wins|losses|slot| and must end with the bar. Slots 0 to 17 hang
// on the board; 18 marks a player who is in the lists but not on the board.
const QString kFile = QStringLiteral("Data/TagValues.txt");

// Holds one ladder screen at a time over a tag file that the test writes itself. Tests call the
// screen's handlers directly or send it events, then compare the slots with the file read back
// from disk.
class LadderScreenTest : public ProgramFolderTest {
  protected:
    // The screen is deleted before the base fixture's teardown runs. If it has already destroyed
    // itself, the pointer is null and nothing is deleted twice.
    void TearDown() override {
        if (screen_) delete screen_.data();
        ProgramFolderTest::TearDown();
    }
    // The file must be written first, because the screen reads its tags while it is being built.
    frmLadder& open(const QStringList& lines) {
        writeFile(kFile, lines);
        return open();
    }
    // Leaves the tag file as it is. The previous screen is deleted, so a reference from an earlier
    // call must not be used afterwards.
    frmLadder& open() {
        if (screen_) delete screen_.data();
        screen_ = new frmLadder();
        return *screen_;
    }
    QStringList file() const { return readFile(kFile); }
    static QStringList listOf(const QComboBox* c) {
        QStringList names;
        for (int i = 0; i < c->count(); ++i) names << c->itemText(i);
        return names;
    }
    // A board with A0..A17 in slots 0..17, leaving out the slots given.
    static QStringList fullBoard(std::initializer_list<int> empty = {}) {
        QStringList lines;
        // Names keep their slot number when some are left out: with {8} there are 17 lines, and A9
        // still hangs in slot 9.
        for (int s = 0; s < 18; ++s)
            if (std::find(empty.begin(), empty.end(), s) == empty.end())
                lines << QStringLiteral("A%1|0/0/00|0|0|%1|").arg(s);
        return lines;
    }
    // Picks by the whole, case-sensitive text, so "A1" does not find "A10". A failed assertion
    // leaves only this helper; the calling test runs on.
    static void pick(QComboBox* c, const QString& name) {
        const int i = c->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        c->setCurrentIndex(i);
    }
    QPointer<frmLadder> screen_;
};

// A real press, move or release with the pointer at a global position.
void mouse(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
    // The local point is worked out from the global one and may lie outside the widget, as it does
    // in a drag. The held buttons are the state after the event, so a release passes none.
    QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Covers the kinds of line a file can hold: hung tags, Carl off the board at 18, Dora without her
// closing bar, and a blank line. Dora reaches the lists but not slot 4.
TEST_F(LadderScreenTest, LoadPutsTagsOnTheirSlotsAndEveryLineInTheLists) {
    frmLadder& s = open({QStringLiteral("Bob|5-1-2024|3|1|2|"), QStringLiteral("Carl|0/0/00|0|0|18|"),
                         QStringLiteral("Dora|0/0/00|0|0|4"), QString(), QStringLiteral("ann|0/0/00|0|0|0|")});
    EXPECT_EQ(s.slotName(2), QStringLiteral("Bob"));
    EXPECT_TRUE(s.slotInfo(2).startsWith(QStringLiteral("Last Game "))) << s.slotInfo(2).toStdString();
    EXPECT_TRUE(s.slotInfo(2).endsWith(QStringLiteral(" | Rec 3 - 1")));
    EXPECT_EQ(s.slotName(0), QStringLiteral("ann"));
    EXPECT_EQ(s.slotInfo(0), QStringLiteral("Last Game 0/0/00 | Rec 0 - 0"));
    // Slot 4 stays empty because Dora's line is incomplete, and slot 17 because Carl's 18 is not
    // pulled back to the last place.
    for (int slot : {1, 3, 4, 17}) EXPECT_EQ(s.slotName(slot), QString()) << slot;
    // The window is not shown in this test, so isVisible would be false for any label; isVisibleTo
    // asks whether this one would appear with the window.
    EXPECT_FALSE(s.lblName[18]->isVisibleTo(&s));

    // One blank entry, then the names sorted without regard to case: "ann" comes before "Bob"
    // although her line is the last in the file.
    const QStringList expected{QString(), QStringLiteral("ann"), QStringLiteral("Bob"), QStringLiteral("Carl"),
                               QStringLiteral("Dora")};
    EXPECT_EQ(listOf(s.cboChallenger), expected);
    EXPECT_EQ(listOf(s.cboChallenged), expected);
    EXPECT_EQ(s.cboChallenger->currentIndex(), -1);
    EXPECT_EQ(s.cboChallenged->currentIndex(), -1);
    EXPECT_FALSE(s.updateEnabled());
    EXPECT_TRUE(s.challengerWonChosen());

    // Closing writes the list once more: the line without its closing bar is gone.
    s.lblClose_Click();
    // The blank line is dropped too, and the remaining lines keep their file order, not the sorted
    // order of the lists.
    EXPECT_EQ(file(), (QStringList{QStringLiteral("Bob|5-1-2024|3|1|2|"), QStringLiteral("Carl|0/0/00|0|0|18|"),
                                   QStringLiteral("ann|0/0/00|0|0|0|")}));
}

TEST_F(LadderScreenTest, PositionRuleStartsFromTheSetting) {
    for (int setting : {0, 1, 2, 7}) {
        // Set before opening, since a new screen takes its rule from the setting.
        G_Defaults.Ladder_Swap = setting;
        frmLadder& s = open({});
        // The rules are 0 to 2; a setting outside them, here 7, falls back to 0.
        const int expected = setting == 7 ? 0 : setting;
        EXPECT_EQ(s.ruleChosen(), expected) << setting;
        EXPECT_TRUE(s.optSwap[size_t(expected)]->isChecked()) << setting;
    }
}

TEST_F(LadderScreenTest, RightClickOnAnEmptySlotAddsTheTypedName) {
    struct Case {
        const char* name;
        std::function<void(frmInput&)> answer;
        // An empty string still expects the popup but leaves its text unchecked, as in the "field
        // separator" case.
        const char* expectedMessage; // the "Invalid Name" popup body, or nullptr for none
        bool added;
        const char* shown;
    };
    // The returned closure keeps only the pointer, which is fine for string literals because they
    // last as long as the program.
    auto type = [](const char* text) {
        return [text](frmInput& w) {
            w.txtDescription->setText(QString::fromUtf8(text));
            w.lblSave_Click();
        };
    };
    // Only an exact match counts as a duplicate, so "bob" may join "Bob". A bar is refused because
    // it would split the name into two fields of the line.
    const Case cases[] = {
        {"trimmed name", type("  Ann  "), nullptr, true, "Ann"},
        {"other letter case", type("bob"), nullptr, true, "bob"},
        {"cancelled", [](frmInput& w) { w.lblCancel_Click(); }, nullptr, false, ""},
        {"blank", type("   "), nullptr, false, ""},
        {"duplicate", type("Bob"), "This name already exists.\r\nPlease use a different name.", false, ""},
        {"field separator", type("Al|ice"), "", false, ""},
    };
    for (const Case& c : cases) {
        frmLadder& s = open({QStringLiteral("Bob|0/0/00|0|0|0|")});
        ModalScript script;
        // The answers are queued before the click, because the popups run inside the mouse handler
        // and it does not return until they are closed.
        script.then<frmInput>([&](frmInput& w) { c.answer(w); });
        if (c.expectedMessage)
            script.then<frmMessage>([&](frmMessage& m) {
                if (*c.expectedMessage) {
                    // The label holds bare line feeds, so they are widened to \r\n before the
                    // comparison.
                    EXPECT_EQ(m.lblMessageBody->text().replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
                              QString::fromUtf8(c.expectedMessage))
                        << c.name;
                }
                m.lblOK_Click();
            });
        s.lblTop_MouseDown(7, Qt::RightButton);
        // Nothing may be left in the queue; otherwise a popup that did not appear would go
        // unnoticed.
        EXPECT_EQ(script.remaining(), 0) << c.name;
        if (c.added) {
            EXPECT_EQ(s.slotName(7), QString::fromUtf8(c.shown)) << c.name;
            EXPECT_EQ(s.slotInfo(7), QStringLiteral("Last Game 0/0/00 | Rec 0 - 0")) << c.name;
            // The new line goes at the end of the file with the clicked slot, no date and no
            // results.
            EXPECT_EQ(file(), (QStringList{QStringLiteral("Bob|0/0/00|0|0|0|"),
                                           QString::fromUtf8(c.shown) + QStringLiteral("|0/0/00|0|0|7|")}))
                << c.name;
            EXPECT_TRUE(listOf(s.cboChallenger).contains(QString::fromUtf8(c.shown))) << c.name;
            EXPECT_TRUE(listOf(s.cboChallenged).contains(QString::fromUtf8(c.shown))) << c.name;
        } else {
            EXPECT_EQ(s.slotName(7), QString()) << c.name;
            EXPECT_EQ(file(), QStringList{QStringLiteral("Bob|0/0/00|0|0|0|")}) << c.name;
        }
    }
}

TEST_F(LadderScreenTest, AddingToAMissingFileCreatesIt) {
    // No lines are written before opening, so the single line found afterwards comes entirely from
    // the add.
    frmLadder& s = open();
    ModalScript script;
    script.then<frmInput>([](frmInput& w) {
        w.txtDescription->setText(QStringLiteral("Zed"));
        w.lblSave_Click();
    });
    s.lblTop_MouseDown(17, Qt::RightButton);
    EXPECT_EQ(file(), QStringList{QStringLiteral("Zed|0/0/00|0|0|17|")});
    EXPECT_EQ(s.slotName(17), QStringLiteral("Zed"));
}

// The same tag is right-clicked twice, answered first with No and then with Yes. Bob stands second
// in the file but in slot 12, so a deletion that confused line and slot would show.
TEST_F(LadderScreenTest, RightClickOnATagDeletesItAfterYes) {
    const QStringList lines{QStringLiteral("Ann|0/0/00|0|0|3|"), QStringLiteral("Bob|1-2-2025|2|0|12|"),
                            QStringLiteral("Cy|0/0/00|0|0|5|")};
    frmLadder& s = open(lines);
    {
        ModalScript script;
        script.then<frmMessage>([](frmMessage& m) {
            EXPECT_TRUE(m.lblMessageBody->text().startsWith(QStringLiteral("Do you want to DELETE")));
            EXPECT_TRUE(m.lblMessageBody->text().endsWith(QStringLiteral("this person from the board?")));
            m.lblNo_Click();
        });
        s.lblTop_MouseDown(12, Qt::RightButton);
    }
    EXPECT_EQ(file(), lines);
    EXPECT_EQ(s.slotName(12), QStringLiteral("Bob"));
    {
        ModalScript script;
        script.then<frmMessage>([](frmMessage& m) { m.lblYes_Click(); });
        s.lblTop_MouseDown(12, Qt::RightButton);
    }
    // Only Bob's line goes; the others keep their text and order, and no tag moves up into the
    // gap.
    EXPECT_EQ(file(), (QStringList{lines[0], lines[2]}));
    EXPECT_EQ(s.slotName(12), QString());
    EXPECT_EQ(s.slotInfo(12), QString());
    EXPECT_FALSE(listOf(s.cboChallenger).contains(QStringLiteral("Bob")));
    EXPECT_FALSE(listOf(s.cboChallenged).contains(QStringLiteral("Bob")));
    EXPECT_EQ(s.slotName(3), QStringLiteral("Ann"));
}

TEST_F(LadderScreenTest, DraggingMovesOntoAnEmptySlotAndSwapsOntoATag) {
    frmLadder& s = open({QStringLiteral("Ann|0/0/00|0|0|3|"), QStringLiteral("Bob|0/0/00|1|0|0|")});
    // Taken before any drag, because a move clears the texts of the slot it leaves.
    const QString annInfo = s.slotInfo(3);

    // A left press on an empty slot, and a drop on the plaque, change nothing.
    s.lblTop_MouseDown(5, Qt::LeftButton);
    // "Text1" is the idle state: a press on an empty slot starts no drag, and a drop on the plaque
    // returns to it.
    EXPECT_EQ(s.Drag_State, QStringLiteral("Text1"));
    s.lblTop_MouseDown(3, Qt::LeftButton);
    EXPECT_EQ(s.Drag_State, QStringLiteral("Begin Drag"));
    EXPECT_EQ(s.DragDataName, QStringLiteral("Ann"));
    EXPECT_EQ(s.DragDataInfo, annInfo);
    s.imgWood_DragOver();
    EXPECT_EQ(s.dragIcon(), QStringLiteral("imgDont"));
    s.imgWood_DragDrop();
    EXPECT_EQ(s.Drag_State, QStringLiteral("Text1"));
    EXPECT_EQ(s.slotName(3), QStringLiteral("Ann"));

    // Move: the icons follow the slots passed over.
    s.lblTop_MouseDown(3, Qt::LeftButton);
    // Over its own slot the tag shows the plain drag icon, not the swap icon, although that slot
    // is occupied.
    s.lblTop_DragOver(3, frmLadder::DragOverState::Over);
    EXPECT_EQ(s.dragIcon(), QStringLiteral("imgDrag"));
    // The icon follows what the entered slot holds: slot 0 has Bob, so a drop would swap; slot 10
    // further down is empty, so it would move.
    s.lblTop_DragOver(0, frmLadder::DragOverState::Enter);
    EXPECT_EQ(s.Drag_State, QStringLiteral("Enter Drag"));
    EXPECT_EQ(s.dragIcon(), QStringLiteral("imgSwap"));
    s.lblTop_DragOver(0, frmLadder::DragOverState::Leave);
    EXPECT_EQ(s.Drag_State, QStringLiteral("Exit Drag"));
    EXPECT_EQ(s.dragIcon(), QStringLiteral("imgDont"));
    s.lblTop_DragOver(10, frmLadder::DragOverState::Enter);
    EXPECT_EQ(s.dragIcon(), QStringLiteral("imgDrop"));
    s.lblTop_DragDrop(10);
    EXPECT_EQ(s.Drag_State, QStringLiteral("End Drag"));
    EXPECT_EQ(s.slotName(3), QString());
    EXPECT_EQ(s.slotInfo(3), QString());
    EXPECT_EQ(s.slotName(10), QStringLiteral("Ann"));
    EXPECT_EQ(s.slotInfo(10), annInfo);
    EXPECT_EQ(file(), (QStringList{QStringLiteral("Ann|0/0/00|0|0|10|"), QStringLiteral("Bob|0/0/00|1|0|0|")}));
    // A null override cursor shows that the drag's cursor was taken off again; left in place, it
    // would apply to the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Swap: the tag of slot 10 dropped on the tag of slot 0.
    s.lblTop_MouseDown(10, Qt::LeftButton);
    // No drag-over comes first here: the drop itself decides between move and swap by what the
    // target slot holds.
    s.lblTop_DragDrop(0);
    EXPECT_EQ(s.slotName(0), QStringLiteral("Ann"));
    EXPECT_EQ(s.slotName(10), QStringLiteral("Bob"));
    EXPECT_EQ(s.slotInfo(10), QStringLiteral("Last Game 0/0/00 | Rec 1 - 0"));
    // Only the slot fields are exchanged, Ann from 10 to 0 and Bob from 0 to 10. Bob's one win
    // travels with him, and the lines stay in order.
    EXPECT_EQ(file(), (QStringList{QStringLiteral("Ann|0/0/00|0|0|0|"), QStringLiteral("Bob|0/0/00|1|0|10|")}));
}

TEST_F(LadderScreenTest, PointerDragFromSlotToSlotGoesThroughTheHandles) {
    frmLadder& s = open({QStringLiteral("Ann|0/0/00|0|0|3|")});
    s.show();
    QWidget* from = s.lblTop[3];
    const QPoint over10 = s.lblTop[10]->mapToGlobal(s.lblTop[10]->rect().center());
    // Press, move and release all go to the label that was pressed, as Qt does while a button is
    // held. The screen therefore has to find the target slot from the pointer's position.
    mouse(from, QEvent::MouseButtonPress, from->mapToGlobal(QPoint(5, 5)), Qt::LeftButton, Qt::LeftButton);
    // A move has no button of its own; the left button appears only among those held.
    mouse(from, QEvent::MouseMove, over10, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(s.dragIcon(), QStringLiteral("imgDrop"));
    mouse(from, QEvent::MouseButtonRelease, over10, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(s.slotName(10), QStringLiteral("Ann"));
    EXPECT_EQ(file(), QStringList{QStringLiteral("Ann|0/0/00|0|0|10|")});

    // Released over the plaque: nothing moves.
    QWidget* again = s.lblTop[10];
    const QPoint plaque = s.imgWood->mapToGlobal(QPoint(10, 10));
    mouse(again, QEvent::MouseButtonPress, again->mapToGlobal(QPoint(5, 5)), Qt::LeftButton, Qt::LeftButton);
    mouse(again, QEvent::MouseMove, plaque, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(s.dragIcon(), QStringLiteral("imgDont"));
    mouse(again, QEvent::MouseButtonRelease, plaque, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(s.slotName(10), QStringLiteral("Ann"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A higher slot number is a lower place, so A10 may challenge A4 but not the reverse, and nobody
// may challenge themselves.
TEST_F(LadderScreenTest, UpdatePositionsOnlyForAChallengerBelowTheChallenged) {
    struct Case {
        const char* challenger;
        const char* challenged;
        bool enabled;
    };
    const Case cases[] = {
        {"A10", "A4", true}, {"A4", "A10", false}, {"A4", "A4", false},
        {"Off", "A4", false}, {"A10", "Off", false}, {"Broken", "A4", false},
    };
    QStringList lines = fullBoard();
    // Off's 18 is greater than 4 but is no place on the board, so it does not count as being below
    // A4.
    lines << QStringLiteral("Off|0/0/00|0|0|18|") << QStringLiteral("Broken|0/0/00|0|0|1");
    for (const Case& c : cases) {
        frmLadder& s = open(lines);
        // The challenged first, then the challenger: the order of the picks does not matter.
        pick(s.cboChallenged, QString::fromLatin1(c.challenged));
        // One pick alone is not enough to enable the button.
        EXPECT_FALSE(s.updateEnabled());
        pick(s.cboChallenger, QString::fromLatin1(c.challenger));
        EXPECT_EQ(s.updateEnabled(), c.enabled) << c.challenger << " v " << c.challenged;
    }
}

TEST_F(LadderScreenTest, ChallengeResultCountsDatesAndMovesByTheRule) {
    struct Case {
        const char* name;
        bool won;
        int rule;
        std::initializer_list<int> emptySlots;
        const char* challenger;
        std::vector<const char*> slotsAfter; // slots 0..17 ("" empty)
    };
    // Rule 1 puts A10 in slot 4 and moves A4 to A9 down one, into 5 to 10. Rule 0 exchanges A10
    // and A4 only, and rule 2 moves nobody. With slot 8 empty, A12 takes slot 4 and A4 to A7 fill
    // 5 to 8; the gap absorbs the shift, so A9 to A11 stay and slot 12 is left empty.
    const Case cases[] = {
        {"swap and drop", true, 1, {}, "A10",
         {"A0", "A1", "A2", "A3", "A10", "A4", "A5", "A6", "A7", "A8", "A9", "A11", "A12", "A13", "A14", "A15",
          "A16", "A17"}},
        {"swap places", true, 0, {}, "A10",
         {"A0", "A1", "A2", "A3", "A10", "A5", "A6", "A7", "A8", "A9", "A4", "A11", "A12", "A13", "A14", "A15",
          "A16", "A17"}},
        {"manual", true, 2, {}, "A10",
         {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11", "A12", "A13", "A14", "A15",
          "A16", "A17"}},
        {"lost", false, 1, {}, "A10",
         {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11", "A12", "A13", "A14", "A15",
          "A16", "A17"}},
        {"drop closes one gap", true, 1, {8}, "A12",
         {"A0", "A1", "A2", "A3", "A12", "A4", "A5", "A6", "A7", "A9", "A10", "A11", "", "A13", "A14", "A15",
          "A16", "A17"}},
    };
    // Fixes the date written for a result: 5 March 2026 becomes "3-5-2026", month first and
    // without leading zeros.
    platform::ScopedFixedClock clock(QDateTime(QDate(2026, 3, 5), QTime(20, 0)));
    for (const Case& c : cases) {
        frmLadder& s = open(fullBoard(c.emptySlots));
        const QString challenger = QString::fromLatin1(c.challenger);
        if (c.won)
            s.picWinner_Click(0);
        else
            s.optLost_MouseDown();
        // The position rules are offered only for a won challenge, since a lost one moves nobody.
        EXPECT_EQ(s.optSwap[0]->isEnabled(), c.won) << c.name;
        s.picOutcome_Click(c.rule);
        pick(s.cboChallenger, challenger);
        pick(s.cboChallenged, QStringLiteral("A4"));
        ASSERT_TRUE(s.updateEnabled()) << c.name;
        ModalScript none; // no achievements file: no popup
        s.lblUpdate_Click();

        for (int slot = 0; slot < 18; ++slot)
            EXPECT_EQ(s.slotName(slot), QString::fromLatin1(c.slotsAfter[size_t(slot)])) << c.name << " slot " << slot;
        // The file gives every tag the slot it hangs in, and the two players their result.
        for (const QString& line : file()) {
            const QStringList f = line.split(QLatin1Char('|'));
            // Five fields give six pieces, because the closing bar leaves an empty one at the end.
            ASSERT_EQ(f.size(), 6) << line.toStdString();
            EXPECT_EQ(s.slotName(f[4].toInt()), f[0]) << c.name << " " << line.toStdString();
            // When the challenge is lost the roles turn round: A4 gets the win and the challenger
            // the loss.
            const bool winner = f[0] == (c.won ? challenger : QStringLiteral("A4"));
            const bool loser = f[0] == (c.won ? QStringLiteral("A4") : challenger);
            // Only the two players get the date; a tag that was merely pushed down a slot keeps
            // 0/0/00.
            EXPECT_EQ(f[1], winner || loser ? QStringLiteral("3-5-2026") : QStringLiteral("0/0/00")) << c.name << " " << line.toStdString();
            EXPECT_EQ(f[2], winner ? QStringLiteral("1") : QStringLiteral("0")) << c.name << " " << line.toStdString();
            EXPECT_EQ(f[3], loser ? QStringLiteral("1") : QStringLiteral("0")) << c.name << " " << line.toStdString();
        }
        // The choices stay; the lists are emptied and the button waits for a new pair.
        EXPECT_FALSE(s.updateEnabled()) << c.name;
        EXPECT_EQ(s.cboChallenger->currentIndex(), -1) << c.name;
        EXPECT_EQ(s.cboChallenged->currentIndex(), -1) << c.name;
        EXPECT_EQ(s.challengerWonChosen(), c.won) << c.name;
        EXPECT_EQ(s.ruleChosen(), c.rule) << c.name;
    }
}

TEST_F(LadderScreenTest, OnlyAWonChallengeOffersTheChallengerAchievement) {
    QStringList achievements = readFile(QStringLiteral("Players/BlankAchievements.txt"));
    ASSERT_FALSE(achievements.isEmpty());
    // Gives A10 an achievements file of their own, copied from the blank one; the popup depends on
    // it, as the challenge test without such a file expects none.
    writeFile(QStringLiteral("Players/A10.Achievements"), achievements);
    Install_Unlocked_Popup();
    // Rule 2 leaves the tags where they are, so A10 is still below A4 for the second challenge.
    G_Defaults.Ladder_Swap = 2;
    frmLadder& s = open(fullBoard());
    pick(s.cboChallenger, QStringLiteral("A10"));
    pick(s.cboChallenged, QStringLiteral("A4"));
    {
        ModalScript script;
        script.then<frmUnlocked>([](frmUnlocked& u) {
            EXPECT_EQ(G_Awards.Achievement_Id, 21);
            EXPECT_EQ(G_Awards.Achievement_Player, QStringLiteral("A10"));
            u.Unload();
        });
        s.lblUpdate_Click();
        EXPECT_EQ(script.remaining(), 0);
    }
    // A lost challenge awards nothing.
    s.optLost_MouseDown();
    // Both names are picked again because the update cleared them.
    pick(s.cboChallenger, QStringLiteral("A10"));
    pick(s.cboChallenged, QStringLiteral("A4"));
    // Starts again from a blank file, so that an achievement already earned cannot be the reason
    // why no popup appears.
    writeFile(QStringLiteral("Players/A10.Achievements"), achievements);
    ModalScript none;
    s.lblUpdate_Click();
    EXPECT_EQ(none.shown(), QStringList());
    // The hook is global; cleared here, it does not open this popup in later tests.
    File_IO::Unlocked_Popup_Hook() = nullptr;
}

TEST_F(LadderScreenTest, ViewMenuItemOpensTheScreenUnlessLocked) {
    writeFile(kFile, {QStringLiteral("Ann|0/0/00|0|0|3|")});
    Install_Ladder_Screen();
    ASSERT_TRUE(Menus::Has_Menu_Opener(Menus::Menu_Kind::View, QStringLiteral("Ladder")));
    {
        ModalScript script;
        script.then<frmLadder>([](frmLadder& l) {
            EXPECT_EQ(l.slotName(3), QStringLiteral("Ann"));
            // Escape closes the screen from inside the script, which lets the menu call below
            // return.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&l, &esc);
        });
        EXPECT_TRUE(Menus::Run_Menu_Opener(Menus::Menu_Kind::View, QStringLiteral("Ladder")));
        EXPECT_EQ(script.remaining(), 0);
    }
    // Locked after the opener was registered, so the lock has to be obeyed when the item is run.
    G_Locks.Lock_Ladder = true;
    ModalScript none;
    Menus::Run_Menu_Opener(Menus::Menu_Kind::View, QStringLiteral("Ladder"));
    EXPECT_EQ(none.shown(), QStringList());
    // The registry outlives the test, so the opener is removed from it.
    Menus::Clear_Screen_Registry();
}

// The plaque takes its picture when the window is first shown: shown, it is the wood picture at
// its size, pixel for pixel.
TEST_F(LadderScreenTest, ShownPlaqueIsTheWoodPicture) {
    frmLadder& s = open();
    s.show();
    // Lets the pending show and paint events run before the picture is taken.
    QApplication::processEvents();
    // QImage equality also compares the format, so the grab is first brought to RGB32.
    const QImage plaque = s.imgWood->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(plaque == Ladder_Pictures::Wood(s.imgWood->size()));
}

// The help mark in the title bar: a "?" in the theme's background colour on a disc of the theme's
// text colour that fills its box (a circle glyph came out smaller than the "?" over it).
TEST_F(LadderScreenTest, HelpMarkIsAQuestionMarkOnAWholeDisc) {
    // The theme keeps red in the lowest byte: 0x442A1F is red 0x1F, green 0x2A, blue 0x44, the
    // mark colour expected below.
    G_Colours.Color_Background = 0x442A1F;
    G_Colours.Color_Text = 0xFFFFFF;
    frmLadder& s = open();
    s.show(); // its first showing takes the theme
    QApplication::processEvents();
    // Grabbed from the window rather than from the disc's label, so that whatever is drawn over
    // the disc is in the picture too.
    const QImage title = s.grab(s.lblCircle->geometry()).toImage();
    const QColor disc(Qt::white), mark(0x1F, 0x2A, 0x44);
    const int w = title.width(), h = title.height();
    // The disc reaches the middle of each side of its box.
    for (const QPoint edge : {QPoint(w / 2, 2), QPoint(w / 2, h - 3), QPoint(2, h / 2), QPoint(w - 3, h / 2)})
        EXPECT_EQ(title.pixelColor(edge), disc) << edge.x() << "," << edge.y();
    // The "?" on it, in the middle.
    int marks = 0;
    // Searches the middle half of the box in both directions. Only exact matches count, so pixels
    // blended at the glyph's edges are passed over.
    for (int y = h / 4; y < h * 3 / 4; ++y)
        for (int x = w / 4; x < w * 3 / 4; ++x)
            if (title.pixelColor(x, y) == mark) ++marks;
    EXPECT_GT(marks, 0) << "the ? is drawn";
}
