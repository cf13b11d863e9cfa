// The settings panel of the Cricket screen: the theme colours reach its labels, it can be used again
// after a game has ended, and the history lines are large enough to read.
#include "cricket_ui/cricket_fixture.h"
#include "store/state_colours.h"
#include "store/state_game.h"

#include "games/cricket/ui/frm_game_over_cricket.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/themes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QListWidget>

using namespace platform::ui;

namespace {

// Collects Qt's warnings while it lives.
class Warning_Log {
public:
    Warning_Log() { previous_ = qInstallMessageHandler(&Warning_Log::handle); }
    ~Warning_Log() { qInstallMessageHandler(previous_); }
    static QStringList& lines() {
        static QStringList l;
        return l;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg) lines() << text;
    }
    QtMessageHandler previous_;
};

class CricketPanelTest : public CricketScreenTest {
protected:
    void SetUp() override {
        CricketScreenTest::SetUp();
        givePlayer(QStringLiteral("Anna"));
        givePlayer(QStringLiteral("Bob"));
    }
    // The widget a click at the middle of w reaches on the screen.
    QWidget* clickTarget(QWidget* w) const { return screen->childAt(w->mapTo(screen.data(), w->rect().center())); }
};

} // namespace

TEST_F(CricketPanelTest, ThemeColoursReachThePanelLabelsWithoutAnError) {
    frmCricket& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    G_Colours.Color_Background = 0x00102030;
    G_Colours.Color_Text = 0x0000FFFF;
    Warning_Log::lines().clear();
    {
        Warning_Log log;
        Menus::Set_Form_Colors(); // an error popup here would fail the test (no script answers it)
        QCoreApplication::processEvents();
    }
    for (const char* name : {"lblPlayersName", "lblNum(1)", "lblNum(2)", "lblKB(1)", "lblKB(2)"}) {
        QWidget* w = Menus::Named_Control(s, QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(Menus::Text_Color(w), QColor(0xFF, 0xFF, 0x00)) << name;
    }
    EXPECT_EQ(Menus::Named_Control(s, QStringLiteral("lblPlayersName")), s.fraSettings->findChild<QLabel*>(
                                                                              QStringLiteral("lblPlayersName")));
    EXPECT_EQ(Menus::Named_Control(s, QStringLiteral("lblKB(1)")), s.lblKB);
    EXPECT_EQ(Menus::Back_Color(s.fraSettings), QColor(0x30, 0x20, 0x10));
    EXPECT_TRUE(Warning_Log::lines().filter(QStringLiteral("parse")).isEmpty())
        << Warning_Log::lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CricketPanelTest, PlayerBoxesTakeClicksAgainAfterTheGameOver) {
    frmCricket& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    start();
    for (int i = 0; i <= 6; ++i) {
        s.picPlayer_MouseDown(1, i, 2);
        s.Palette_Apply(5);
    }
    ModalScript script;
    script.then<frmGameOverCricket>([](frmGameOverCricket& w) { w.lblClose_Click(); });
    endTurn();
    ASSERT_FALSE(G_Game.Game_In_Progress);
    // The settings panel comes back, as the header's Settings label brings it.
    s.fraSettings->show();
    for (int i = 1; i <= 2; ++i) {
        QWidget* target = clickTarget(s.cboPlayer[size_t(i)]);
        EXPECT_TRUE(target == s.cboPlayer[size_t(i)] || s.cboPlayer[size_t(i)]->isAncestorOf(target))
            << "box " << i << " is covered by " << (target ? target->metaObject()->className() : "nothing");
    }
}

TEST_F(CricketPanelTest, HistoryLinesAreReadableAndFitTheChalkColumn) {
    frmCricket& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    const QFont f = s.lstHistory->font();
    const int size = QFontInfo(f).pixelSize();
    // At least 11 points at 96 dots an inch, and as large as the column allows.
    EXPECT_GE(size, 15);
    const int room = s.lstHistory->viewport()->width() - 4;
    const QString widest = QStringLiteral("P2> D20, D20, D20");
    for (const char* line : {"P1> T20, T20, T20", "P2> D20, D20, D20", "P2> Blanked"})
        EXPECT_LE(QFontMetrics(f).horizontalAdvance(QString::fromLatin1(line)), room) << line;
    QFont larger = f;
    larger.setPixelSize(size + 1);
    EXPECT_TRUE(size >= 20 || QFontMetrics(larger).horizontalAdvance(widest) > room)
        << size << " px leaves the column half empty";
}
