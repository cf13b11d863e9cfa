// Pictures of the whole display for a look by eye at the longest player names: each game screen
// under way with its boxes filled, the computer-level popup after its settings panel was hidden, the
// board's hover box under a popup, Killer's Game History and the '01 settings panel. Run on a real
// display (QT_QPA_PLATFORM=xcb under Xvfb with a window manager): the pictures take the whole screen,
// so that windows standing over the game screen show. The names of the pictures carry the screen's
// size.
#include "computer/ui/computer_screens.h"
#include "computer/ui/frm_cpu_popup.h"
#include "game_screens_ui/games.h"
#include "platform/ui/modal.h"
#include "screenshots/shots.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/popups.h"
#include "shell/ui/screens.h"
#include "shell/ui/themes.h"
#include "store/settings_file.h"
#include "store/state_game.h"
#include "support/display_scale.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <type_traits>

namespace {

const char* kNames[] = {"Maximiliana", "Bartholomew", "Christopher", "Constantine", "Wilhelmina", "Bernadette",
                        "Maximillian", "Evangelina", "Gwendolynne", "Marguerite", "Friedericke", "Archibaldus"};

QString sizeText() {
    const QSize s = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

void settleFor(int ms) {
    for (int i = 0; i < ms / 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void saveScreen(const QString& what) {
    settleFor(400);
    const QPixmap p = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(p.save(QDir(shots::Folder()).filePath(QStringLiteral("%1_%2.png").arg(what, sizeText()))));
}

template <class Game> class LongNameShots : public GameRowTest<Game> {
  protected:
    void SetUp() override {
        GameRowTest<Game>::SetUp();
        scale = std::make_unique<ScopedDisplayScale>(QGuiApplication::primaryScreen()->size().height() / 1080.0);
        CPU_Player::Install_Computer_Screens();
        File_IO::Load_Settings(); // the theme's colours among them
        for (const char* n : kNames)
            this->givePlayer(QString::fromLatin1(n));
    }
    void TearDown() override {
        frmCPU_PopUp::Hide_Popup();
        GameRowTest<Game>::TearDown();
        scale.reset();
    }
    typename Game::Screen& openWithNames(int players) {
        auto& s = this->loadScreen();
        s.move(0, 0);
        int boxes = 0;
        while (boxes + 1 < int(s.cboPlayer.size()) && s.cboPlayer[size_t(boxes + 1)]) ++boxes;
        players = std::min(players, boxes);
        for (int i = 1; i <= players; ++i)
            s.cboPlayer[size_t(i)]->setEditText(QString::fromLatin1(kNames[i - 1]));
        Game::Fill(s);
        if constexpr (std::is_same_v<Game, game_rows::Killer>)
            for (int i = 3; i <= players; ++i)
                s.txtKillNumber[size_t(i)]->setText(QString::number(i));
        return s;
    }
    std::unique_ptr<ScopedDisplayScale> scale;
};

TYPED_TEST_SUITE(LongNameShots, game_rows::All, game_rows::Name);

TYPED_TEST(LongNameShots, GameUnderWay) {
    this->openWithNames(4);
    Menus::Set_Form_Colors();
    saveScreen(QStringLiteral("panel_%1").arg(QString::fromLatin1(TypeParam::name)));
    this->start();
    game_screen_fixture::settle();
    saveScreen(QStringLiteral("names_%1").arg(QString::fromLatin1(TypeParam::name)));
}

using Popup_Games = ::testing::Types<game_rows::X01>;
template <class Game> class PopupShots : public LongNameShots<Game> {};
TYPED_TEST_SUITE(PopupShots, Popup_Games, game_rows::Name);

TYPED_TEST(PopupShots, ComputerPopupAfterItsPanelHid) {
    auto& s = this->openWithNames(2);
    s.cboPlayer[2]->setEditText(QStringLiteral("Computer"));
    const int at = s.cboPlayer[2]->findText(QStringLiteral("Computer"));
    s.cboPlayer[2]->setCurrentIndex(at);
    emit s.cboPlayer[2]->activated(at);
    settleFor(200);
    s.fraSettings->hide(); // as the header's Settings label and an opening menu hide it
    saveScreen(QStringLiteral("cpu_popup"));
}

TYPED_TEST(PopupShots, HoverBoxUnderAPopup) {
    auto& s = this->openWithNames(2);
    this->start();
    const auto [x, y] = this->boardPoint(QStringLiteral("T14"));
    s.imgDartBoard_MouseMove(0, 0, x, y);
    settleFor(200);
    platform::ui::ModalScript script;
    script.then<frmMessage>([](frmMessage& m) {
        saveScreen(QStringLiteral("hover_box_popup"));
        m.lblOK_Click();
    });
    Menus::Message_Popup(QStringLiteral("A popup over the board"), QStringLiteral("Popup"), Message_Kind::OK,
                         QStringLiteral("Blue"), 14);
}

TYPED_TEST(PopupShots, SettingsPanel) {
    this->openWithNames(4);
    Menus::Set_Form_Colors(); // the theme's colours, as the program paints the panel
    saveScreen(QStringLiteral("x01_panel"));
}

using Killer_Game = ::testing::Types<game_rows::Killer>;
template <class Game> class LongKillerShots : public LongNameShots<Game> {};
TYPED_TEST_SUITE(LongKillerShots, Killer_Game, game_rows::Name);

TYPED_TEST(LongKillerShots, GameHistory) {
    this->openWithNames(3);
    this->start();
    this->throwDarts({QStringLiteral("D1"), QStringLiteral("S5"), QStringLiteral("T20")});
    this->screen->cmdNext_Click();
    this->throwDarts({QStringLiteral("D2"), QStringLiteral("S20"), QStringLiteral("S1")});
    this->screen->cmdNext_Click();
    settleFor(200);
    saveScreen(QStringLiteral("killer_history"));
}

} // namespace
