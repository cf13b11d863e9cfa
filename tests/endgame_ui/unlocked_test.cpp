/*
 * Checks the popup that announces an unlocked achievement and then marks it in the player's file.
 * Award_Achievement reaches the popup through a hook that SetUp installs; some tests set the
 * player and number in G_Awards and call Show_Unlocked_Popup directly. The file is written only
 * when the popup ends, by Esc or after its chain of timers, so tests read it back after the call
 * returns. Animation steps are run by calling the timer handlers, without waiting for real time.
 */
#include "endgame_ui/endgame_fixture.h"
#include "store/state_achievements.h"
#include "store/state_popup.h"
#include "store/state_sounds.h"

#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_unlocked.h"
#include "store/achievements_file.h"
#include "store/records_support.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>

using namespace platform::ui;
using platform::SoundChannel;

namespace {

// Gives Anna an achievements file and connects the popup. The base SetUp must come first, as it
// lays out the program folder the file goes into.
class UnlockedTest : public EndgameTest {
  protected:
    void SetUp() override {
        EndgameTest::SetUp();
        Install_Unlocked_Popup();
        giveAchievementsFile(QStringLiteral("Anna"));
    }
    void TearDown() override {
        // The hook outlives the test object, so it is cleared here to keep it from reaching later
        // tests.
        File_IO::Unlocked_Popup_Hook() = nullptr;
        EndgameTest::TearDown();
    }
    // Reads the file afresh on each call, so it shows what is on disk at that moment. The number
    // is padded to two digits, so 1 looks for "01: "; without a match the result is empty and
    // fails the comparison.
    QString line(int number) const {
        const QString prefix = QStringLiteral("%1: ").arg(number, 2, 10, QLatin1Char('0'));
        for (const QString& l : readFile(QStringLiteral("Players/Anna.Achievements")))
            if (l.startsWith(prefix)) return l;
        return {};
    }
};

} // namespace

TEST_F(UnlockedTest, AwardShowsThePopupAndRecordsTheUnlockOnEsc) {
    ASSERT_EQ(line(1), "01: False");
    ModalScript script;
    script.then<frmUnlocked>([&](frmUnlocked& u) {
        EXPECT_EQ(u.lblAName->text(), "10 - Welcome Aboard");
        EXPECT_EQ(u.lblAText->text(), "Create your player profile.");
        EXPECT_TRUE(u.tmrSlide->isActive()) << "the banner starts sliding on the first activation";
        EXPECT_EQ(line(1), "01: False") << "recorded only at the end";
        // One step by hand puts the banner in mid-slide before Esc, which must still record the
        // unlock.
        u.tmrSlide_Timer(); // Esc during the slide-out
        key(&u, Qt::Key_Escape);
    });
    File_IO::Award_Achievement(QStringLiteral("Anna"), 1);
    EXPECT_EQ(line(1), "01: True");

    // The same award is not offered again.
    ModalScript none;
    File_IO::Award_Achievement(QStringLiteral("Anna"), 1);
}

TEST_F(UnlockedTest, AnimationRunsItsStepsAndRecordsAtTheEnd) {
    // The timers hand over in a fixed order: tmrSlide, tmrDesc, then tmrWait together with
    // tmrDescSlideUp, then tmrClose, then tmrDelay, which ends the popup. Each stage is checked to
    // have started the next.
    ModalScript script;
    script.then<frmUnlocked>([&](frmUnlocked& u) {
        QPointer<frmUnlocked> alive(&u);
        int slides = 0;
        // The limit of 20 ends the loop if the timer never stops itself; the count check then
        // fails.
        while (u.tmrSlide->isActive() && slides < 20) {
            u.tmrSlide_Timer();
            ++slides;
        }
        EXPECT_EQ(slides, 10);
        EXPECT_EQ(u.Circle_Left(), 8240);
        EXPECT_EQ(u.Banner_Left(), 1715);
        EXPECT_EQ(u.Strip_Width(), 1615);
        EXPECT_TRUE(u.tmrDesc->isActive());

        u.tmrDesc_Timer();
        EXPECT_TRUE(u.lblUnlocked->isHidden());
        EXPECT_TRUE(u.lblAName->isHidden());
        EXPECT_TRUE(u.imgP->isHidden());
        EXPECT_FALSE(u.lblAText->isHidden());
        EXPECT_TRUE(u.tmrWait->isActive());
        EXPECT_TRUE(u.tmrDescSlideUp->isActive());
        int ups = 0;
        while (u.tmrDescSlideUp->isActive() && ups < 20) {
            u.tmrDescSlideUp_Timer();
            ++ups;
        }
        EXPECT_EQ(ups, 6);
        EXPECT_EQ(u.Description_Top(), 400);

        u.tmrWait_Timer();
        EXPECT_TRUE(u.tmrClose->isActive());
        int backs = 0;
        while (u.tmrClose->isActive() && backs < 20) {
            u.tmrClose_Timer();
            ++backs;
        }
        EXPECT_EQ(backs, 10);
        // Ten steps back from 8240 to 240 are 800 a step on average for the circle, and 160 for
        // the strip, from 1615 to 15.
        EXPECT_EQ(u.Circle_Left(), 240);
        EXPECT_EQ(u.Strip_Width(), 15);
        EXPECT_TRUE(u.tmrDelay->isActive());
        // Still unrecorded after the whole animation; the write comes with the last timer.
        EXPECT_EQ(line(5), "05: False");
        u.tmrDelay_Timer();
        // The pointer is tested first because the popup may already be deleted.
        EXPECT_TRUE(!alive || u.isUnloaded());
    });
    File_IO::Award_Achievement(QStringLiteral("Anna"), 5);
    EXPECT_EQ(line(5), "05: True");
}

TEST_F(UnlockedTest, TwoAwardsInARowEachWithItsOwnTexts) {
    QStringList names;
    ModalScript script;
    // One step answers one popup, so two awards need two steps.
    for (int i = 0; i < 2; ++i)
        script.then<frmUnlocked>([&](frmUnlocked& u) {
            names << u.A_Name;
            key(&u, Qt::Key_Escape);
        });
    File_IO::Award_Achievement(QStringLiteral("Anna"), 2);
    File_IO::Award_Achievement(QStringLiteral("Anna"), 3);
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(names, (QStringList{"4th and Won", "Fifth Element"}));
    EXPECT_EQ(line(2), "02: True");
    EXPECT_EQ(line(3), "03: True");
}

TEST_F(UnlockedTest, TextsShowAmpersandsAndAMissingNumberLeavesThemEmpty) {
    // Replaces the shipped list with a single entry. Number 7 is found and its second and third
    // fields are joined as "25 - Darts & Pints"; number 8 is missing and must give empty labels,
    // without a stray dash.
    writeFile(QStringLiteral("Data/AchievementList.txt"),
              {QStringLiteral("7|25|Darts & Pints|Hit D & T in one turn.")});
    G_Awards.Achievement_Player = QStringLiteral("Anna");
    struct Case {
        int id;
        const char* name;
        const char* text;
    };
    const Case cases[] = {{7, "25 - Darts & Pints", "Hit D & T in one turn."}, {8, "", ""}};
    for (const Case& c : cases) {
        G_Awards.Achievement_Id = c.id;
        ModalScript script;
        script.then<frmUnlocked>([&](frmUnlocked& u) {
            EXPECT_EQ(u.lblAName->text(), c.name) << c.id;
            EXPECT_EQ(u.lblAText->text(), c.text) << c.id;
            EXPECT_EQ(u.lblAName->textFormat(), Qt::PlainText);
            key(&u, Qt::Key_Escape);
        });
        File_IO::Show_Unlocked_Popup();
    }
    EXPECT_EQ(line(7), "07: True");
}

TEST_F(UnlockedTest, AchievementPictureIsCentredOnTheDiscAndABadOneIsReported) {
    QDir().mkpath(path(QStringLiteral("Images/Achievements")));
    QImage pic(60, 40, QImage::Format_RGB32);
    pic.fill(Qt::red);
    // Qt's own GIF support only reads, so the save falls back to PNG data under the .gif name,
    // which the popup has to load all the same.
    ASSERT_TRUE(pic.save(path(QStringLiteral("Images/Achievements/04.gif")), "GIF") ||
                pic.save(path(QStringLiteral("Images/Achievements/04.gif")), "PNG"));
    {
        ModalScript script;
        script.then<frmUnlocked>([&](frmUnlocked& u) {
            EXPECT_EQ(u.imgTrophy->size(), QSize(60, 40));
            // QRectF keeps half pixels that QRect::center() would round away. The tolerance of 0.5
            // allows for sizes that cannot be centred exactly on whole pixels.
            const QPointF picture = QRectF(u.imgTrophy->geometry()).center();
            const QPointF disc = QRectF(u.lblTest->geometry()).center();
            EXPECT_NEAR(picture.x(), disc.x(), 0.5);
            EXPECT_NEAR(picture.y(), disc.y(), 0.5);
            key(&u, Qt::Key_Escape);
        });
        File_IO::Award_Achievement(QStringLiteral("Anna"), 4);
    }
    writeFile(QStringLiteral("Images/Achievements/06.gif"), {QStringLiteral("not a picture")});
    {
        ModalScript script;
        // The error message comes up before the popup's own step, so its step stands first.
        script.then<frmMessage>([&](frmMessage& m) {
            EXPECT_TRUE(G_Popup.Message_Text.contains("Show_Achievement_Picture in frmUnlocked"));
            emit m.OK.click->clicked();
        });
        script.then<frmUnlocked>([&](frmUnlocked& u) {
            EXPECT_EQ(u.imgTrophy->size(), QSize(85, 78)) << "the built-in trophy stays";
            key(&u, Qt::Key_Escape);
        });
        File_IO::Award_Achievement(QStringLiteral("Anna"), 6);
    }
    EXPECT_EQ(line(6), "06: True");
}

TEST_F(UnlockedTest, ARecordingErrorIsShownAndKeepsTheFile) {
    QStringList lines = readFile(QStringLiteral("Players/Anna.Achievements"));
    // A line whose number cannot be read makes the update fail.
    lines << QStringLiteral("xx: False");
    writeFile(QStringLiteral("Players/Anna.Achievements"), lines);
    G_Awards.Achievement_Player = QStringLiteral("Anna");
    G_Awards.Achievement_Id = 9;
    ModalScript script;
    // Here the order is the other way round: recording starts when Esc closes the popup, so the
    // message follows it.
    script.then<frmUnlocked>([&](frmUnlocked& u) { key(&u, Qt::Key_Escape); });
    script.then<frmMessage>([&](frmMessage& m) {
        EXPECT_TRUE(G_Popup.Message_Text.contains("Update_Achievements in frmUnlocked"));
        emit m.OK.click->clicked();
    });
    File_IO::Show_Unlocked_Popup();
    // The whole file is compared, so a failed update may neither mark number 9 nor drop or rewrite
    // another line.
    EXPECT_EQ(readFile(QStringLiteral("Players/Anna.Achievements")), lines);
}

TEST_F(UnlockedTest, FanfarePlaysAlongsideUnlessMuted) {
    // An empty file will do, since sounds are recorded and not played.
    QFile fanfare(path(QStringLiteral("Sounds/Unlocked.mp3")));
    ASSERT_TRUE(fanfare.open(QIODevice::WriteOnly));
    fanfare.close();
    for (bool muted : {false, true}) {
        G_Sounds.Mute_Sounds = muted;
        sound->clear();
        G_Awards.Achievement_Player = QStringLiteral("Anna");
        G_Awards.Achievement_Id = 11;
        ModalScript script;
        script.then<frmUnlocked>([&](frmUnlocked& u) { key(&u, Qt::Key_Escape); });
        // The second pass shows number 11 again although it is already recorded; the check against
        // repeated awards applies to Award_Achievement, not to this direct call.
        File_IO::Show_Unlocked_Popup();
        EXPECT_EQ(sound->played(SoundChannel::Second).size(), muted ? 0 : 1) << muted;
        EXPECT_TRUE(sound->played(SoundChannel::Main).isEmpty()) << "a victory song plays on";
        EXPECT_EQ(line(11), "11: True");
    }
}

TEST_F(UnlockedTest, EveryShippedDescriptionFitsThePopup) {
    File_IO::Load_Achievement_List();
    // Guards against a list that failed to load, which would leave the loop below with nothing to
    // check.
    ASSERT_GT(G_Awards.Achievement_Count, 30);
    for (int i = 1; i <= G_Awards.Achievement_Count; ++i) {
        // Entries are counted from 1, and the achievement's number is looked up because it need
        // not equal its position.
        G_Awards.Achievement_Id = G_Awards.Achievement_Numbers[size_t(i)];
        // Built but never shown, so the constructor alone must set the text and choose the font
        // size.
        frmUnlocked u;
        const QLabel* l = u.lblAText;
        ASSERT_EQ(l->text(), G_Awards.Achievement_Texts[size_t(i)]);
        // The height of 100000 is far more than needed, so only the label's width limits the
        // wrapping and the result is the space the text really takes.
        const QRect need = QFontMetrics(l->font()).boundingRect(QRect(0, 0, l->width(), 100000),
                                                                Qt::TextWordWrap | Qt::AlignLeft, l->text());
        EXPECT_LE(need.height(), l->height()) << l->text().toStdString() << " at " << l->font().pointSizeF();
        EXPECT_LE(need.width(), l->width()) << l->text().toStdString();
        // Long texts may be shrunk to fit, but not below 14 points.
        EXPECT_GE(l->font().pointSizeF(), 14) << l->text().toStdString();
    }
    // A short description keeps the design size.
    G_Awards.Achievement_Id = 1;
    frmUnlocked u;
    EXPECT_DOUBLE_EQ(u.lblAText->font().pointSizeF(), 26.25);
}
