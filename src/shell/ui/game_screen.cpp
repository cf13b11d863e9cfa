/*
 * Supplies what the dart game screens have in common: board, thrown darts, player boxes, turn
 * buttons, keys and closing, switched on or off by a Game_Screen_Info. The constructor builds the
 * controls, the first show event runs Load, Open_Start restores or begins a game, and Start_Play
 * hands over to the first thrower. A press on the board records the point and the button, and the
 * click that follows uses them to throw or undo, for the computer's darts as well. The state of
 * play sits in shared globals such as G_Game and G_Saves rather than in the screen. Sequences that
 * may close the screen go through Run_Steps, and a false result means that the caller must stop.
 */
#include "shell/ui/game_screen.h"

#include "board/board_pictures.h"
#include "board/players_darts.h"
#include "board/turn_effect.h"
#include "shell/ui/popups.h"
#include "shell/ui/dartboard_input.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/screen_defaults.h"
#include "shell/ui/screens.h"
#include "shell/ui/themes.h"
#include "board/ui/screen_text.h"
#include "platform/app_error.h"
#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/display_fit.h"
#include "platform/ui/twips.h"
#include "store/achievements_file.h"
#include "store/games.h"
#include "store/players.h"
#include "store/sound_requests.h"
#include "store/state_board.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_saves.h"
#include "store/state_sounds.h"
#include "store/state_window.h"
#include "store/validation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QRadialGradient>
#include <QTimer>

#include <algorithm>
#include <cmath>

using platform::ui::px;
using platform::ui::twips;

namespace {

// Whole twips, a half going to the even neighbour.
int Round_Even(double v) {
    // lrint follows the current rounding mode, by default to nearest with ties to even: 2.5 gives
    // 2 and 3.5 gives 4.
    return int(std::lrint(v));
}

QPixmap Make_Board_Picture(Board_Pictures::Board_Look look, int side, const QString& path) {
    // On a display larger than the layout the board is drawn at its size there: the shipped picture
    // (the same drawing at 960 pixels) would only be enlarged.
    if (side > Board_Pictures::Board_Pixels)
        return QPixmap::fromImage(Board_Pictures::Draw_Board(look, side));
    const QImage shipped = platform::readPicture(path);
    // The width tells whether the file is usable: an image that could not be read has width 0, and
    // it or a picture of another width is replaced by a drawn board.
    if (shipped.width() == Board_Pictures::Board_Pixels)
        return platform::ui::scaledPicture(QPixmap::fromImage(shipped));
    return platform::ui::scaledPicture(QPixmap::fromImage(Board_Pictures::Draw_Board(look)));
}

// The board picture of a look at the display's size. Every game screen shows the same two: each is
// read (or drawn) once and shared by the screens that follow, until the display's size or the
// program folder changes.
QPixmap Board_Picture(Board_Pictures::Board_Look look) {
    struct Made {
        int side = 0;
        QString path;
        QPixmap picture;
    };
    // Index 0 holds the person's board and index 1 the computer's; both last as long as the
    // program.
    static std::array<Made, 2> made;
    Made& m = made[look == Board_Pictures::Board_Look::Computer ? 1 : 0];
    const int side = px(14400);
    const QString path = platform::programPath(Board_Pictures::Board_File(look));
    // The picture is null at the first call for a look. Side and path are stored beside it, so a
    // change in either makes the picture anew.
    if (m.picture.isNull() || m.side != side || m.path != path)
        m = {side, path, Make_Board_Picture(look, side, path)};
    return m.picture;
}

QFont Sans(int pixelSize, bool bold = false) {
    QFont f(platform::ui::sansFamily());
    f.setPixelSize(platform::ui::dp(pixelSize));
    f.setBold(bold);
    return f;
}

} // namespace

Game_Screen_Info Game_Screen_Info::Of(const store::Game_Descriptor& game) {
    Game_Screen_Info info;
    info.Form_Name = QString::fromUtf8(game.form_name);
    info.Game_Title = QString::fromUtf8(game.caption);
    info.Background_Slot = store::Slot_Of(game);
    // The title doubles as the name of the sound section, so a changed caption also changes where
    // the start sound is looked up.
    info.Sound_Section = info.Game_Title;
    info.Start_Event = QString::fromUtf8(game.start_event);
    info.Player_Boxes = game.max_players;
    return info;
}

// Without an owner the screen goes to the stage. The info is moved into info_, so the body must
// read info_ and no longer the parameter.
GameScreen::GameScreen(Game_Screen_Info info, QWidget* owner)
    : Form(owner ? owner : Menus::Screen_Stage(), Screen{}), info_(std::move(info)) {
    setObjectName(info_.Form_Name);
    setWindowTitle(QStringLiteral("Vantorel"));
    // The start screen's place, which fits the display: over the whole stage, or where the start
    // screen is when the screen is a window of its own.
    Move(isLaidScreen() ? 0 : int(G_Window.Main_Left), isLaidScreen() ? 0 : int(G_Window.Main_Top),
         platform::ui::kMainWidth, platform::ui::kMainHeight);
    // The design picture covers the whole screen (see setPicture).
    setAttribute(Qt::WA_OpaquePaintEvent);
    buildControls();
}

GameScreen::~GameScreen() = default;

// A child made later lies above its earlier siblings, so the order here, together with the raises
// at the end, decides what covers what. The control arrays are filled from index 1, to match dart
// and player numbers.
void GameScreen::buildControls() {
    using platform::ui::placeTwips;

    picDecoy = new Focus_Sink(this);
    picDecoy->onKeyDown = [this](QKeyEvent& e) {
        // With key preview on, the screen has seen the key already; with it off (a text box of the
        // screen is being edited) Esc and Space still reach the screen.
        if (KeyPreview) return;
        if (e.key() == Qt::Key_Escape || e.key() == Qt::Key_Space) {
            // The key is passed on without its modifiers, so Shift+Esc acts as plain Esc.
            QKeyEvent plain(QEvent::KeyPress, e.key(), Qt::NoModifier);
            Form_KeyDown(plain);
        }
    };

    lblStart = new platform::ui::ClickLabel(this);
    lblStart->hide();
    connect(lblStart, &platform::ui::ClickLabel::clicked, this, [this] { lblStart_Click(); });

    // Board, thrown darts and hover box.
    imgRegular = Board_Picture(Board_Pictures::Board_Look::Person);
    // Both boards are fetched now, so that Show_Board_For has nothing to do but swap pictures when
    // the thrower changes.
    imgCPU = Board_Picture(Board_Pictures::Board_Look::Computer);
    imgDartBoard = new Board_Image(this, this);
    imgDartBoard->setPicture(imgRegular);
    imgDartBoard->Move(Board_Left_Twips, Board_Top_Twips);
    imgDartBoard->setVisible(info_.Has_Board);
    for (std::size_t k = 1; k <= 3; ++k) {
        Dot[k] = new Dot_Shape(this);
        imgBarrel[k] = new Dart_Picture(this, Dart_Picture::Barrel, int(k), this);
        imgShaft[k] = new Dart_Picture(this, Dart_Picture::Shaft, int(k), this);
        imgFlight[k] = new Dart_Picture(this, Dart_Picture::Flight, int(k), this);
    }
    // The generic darts serve until a turn loads those of its player; the call also hides all
    // three.
    Load_Thrown_Darts(Board_Pictures::Players_Darts_Store::kGenericSlot);

    lblMark = new QLabel(this);
    lblMark->setFont(Sans(64));
    lblMark->setFrameShape(QFrame::Box);
    lblMark->setLineWidth(1);
    lblMark->setAlignment(Qt::AlignCenter);
    lblMark->hide();
    picMark = new Mark_Box(this);
    picMark->onMouseMove = [this] { picMark->hide(); };

    // Settings panel with the player boxes.
    fraSettings = new QFrame(this);
    fraSettings->setObjectName(QStringLiteral("fraSettings"));
    placeTwips(fraSettings, 600, 1500, 12600, 9000);
    QString settingsSheet = platform::ui::sheet(QStringLiteral(
        "#fraSettings { background: rgba(245,245,245,235); border: 2px solid #202020; border-radius: 10px; }"
        "QLabel { color: #101010; } QComboBox { font-size: 20px; }"));
    // A game may replace the sheet: its function receives the default one and returns what is to
    // be used.
    if (info_.Settings_Sheet) settingsSheet = info_.Settings_Sheet(settingsSheet);
    fraSettings->setStyleSheet(settingsSheet);
    // The panel takes the theme's colours while it is still empty (its controls are made inside it
    // below): the same colours the screen's loading gives it, set before there are controls to restyle.
    if (Menus::Screen_Stage()) Menus::Set_Settings_Panel_Color(*this, *fraSettings);
    for (int i = 1; i <= info_.Player_Boxes && i <= 12; ++i) {
        auto* box = new QComboBox(fraSettings);
        box->setObjectName(QStringLiteral("cboPlayer(%1)").arg(i));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        // Six boxes to a column, at most two columns. Box 8 gives column 1 and row 1, so it stands
        // at 600 + 6000 = 6600 and 900 + 1200 = 2100.
        const int col = (i - 1) / 6, row = (i - 1) % 6;
        placeTwips(box, 600 + col * 6000, 900 + row * 1200, 5200, 600);
        cboPlayer[std::size_t(i)] = box;
        // Box i lands at position i - 1 of this list, while cboPlayer keeps it at i; playerBox
        // relies on that shift.
        boxes_.push_back(std::make_unique<Combo_Player_Box>(box));
        // Cleaning an entry can change the text, which would send this signal again from inside
        // the handler. The flag stops that; it is shared because the handler is copied into the
        // connection, and each box has its own.
        auto busy = std::make_shared<bool>(false);
        connect(box, &QComboBox::editTextChanged, this, [this, i, busy] {
            if (*busy) return;
            *busy = true;
            Validation::Clean_Player_Entry(playerBox(i));
            *busy = false;
        });
        // activated comes from a choice by the user and not from text set in code, so filling the
        // boxes does not open the computer's popup.
        connect(box, &QComboBox::activated, this, [this, i] { cboPlayer_Click(i); });
        // Esc in a player box acts as Esc on the screen, also while key preview is off.
        box->installEventFilter(this);
        // In an editable box the typing goes to the inner line edit, so that needs the filter as
        // well.
        if (box->lineEdit()) box->lineEdit()->installEventFilter(this);
    }
    if (info_.Player_Boxes > 0) {
        auto* title = new QLabel(QStringLiteral("Players"), fraSettings);
        title->setObjectName(QStringLiteral("lblPanelTitle")); // a screen's Theme may name it
        title->setFont(Sans(26, true));
        placeTwips(title, 600, 200, 6000, 600);
    }

    // Player names.
    for (std::size_t i = 1; i <= 12; ++i) {
        // Twelve labels are made whatever the number of player boxes, so a lookup by player number
        // up to 12 finds one.
        lblPlayer[i] = new QLabel(this);
        lblPlayer[i]->setFont(Sans(30, true));
        lblPlayer[i]->setStyleSheet(QStringLiteral("color: white;"));
        lblPlayer[i]->hide();
    }

    // Now-shooting panel: the thrower's name and darts (or avatar).
    auto* nowPanel = new QFrame(this);
    nowPanel->setObjectName(QStringLiteral("nowPanel"));
    nowPanel->setStyleSheet(platform::ui::sheet(
        QStringLiteral("#nowPanel { background: rgba(0,0,0,110); border-radius: 12px; }")));
    placeTwips(nowPanel, 600, 11400, 2800, 4200);
    lblPlayerNow = new QLabel(nowPanel);
    lblPlayerNow->setFont(Sans(32, true));
    lblPlayerNow->setStyleSheet(QStringLiteral("color: #ffe680;"));
    lblPlayerNow->setAlignment(Qt::AlignCenter);
    placeTwips(lblPlayerNow, 0, 150, 2800, 600);
    picAvatar = new QLabel(nowPanel);
    placeTwips(picAvatar, 400, 900, 2000, 3000);
    picAvatar->setScaledContents(true);
    picAvatar->hide();
    imgBarrelPlayer = new QLabel(nowPanel);
    imgShaftPlayer = new QLabel(nowPanel);
    imgFlightPlayer = new QLabel(nowPanel);
    // A whole dart, laid out as a thrown one (shaft 670 and flight 1010 twips beyond the barrel).
    placeTwips(imgBarrelPlayer, 240, 1100, 825, 825);
    // The barrel ends at 240 + 825 = 1065 and the shaft starts at 910, an overlap of 155 twips;
    // the shaft ends at 1405 and the flight starts at 1250, 155 again.
    placeTwips(imgShaftPlayer, 240 + 670, 1100 + 670, 495, 495);
    placeTwips(imgFlightPlayer, 240 + 1010, 1100 + 1010, 1320, 1320);
    // The last one raised lies on top, so the shaft covers the ends of both the barrel and the
    // flight where they overlap.
    imgBarrelPlayer->raise();
    imgFlightPlayer->raise();
    imgShaftPlayer->raise();
    nowPanel->setVisible(info_.Has_Now_Shooting);

    // Values of the turn's darts.
    for (std::size_t k = 1; k <= 3; ++k) {
        auto* v = new QLabel(this);
        v->setFont(Sans(44, true));
        v->setAlignment(Qt::AlignCenter);
        v->setStyleSheet(
            platform::ui::sheet(QStringLiteral("color: #101010; background: rgba(255,255,255,225);"
                                               "border: 2px solid #202020; border-radius: 8px;")));
        // The tops are 11400, 12850 and 14300. The first two values stand level with the End Turn
        // and Undo buttons.
        placeTwips(v, 3800, 11400 + int(k - 1) * 1450, 3000, 1150);
        // Hidden rather than left out: cmdNext_Click clears these labels without asking whether
        // the game shows them.
        v->setVisible(info_.Has_Dart_Values);
        v->setObjectName(QStringLiteral("lblDartValue(%1)").arg(k));
        lblDartValue[k] = v;
    }

    cmdNext = new Turn_Button(QStringLiteral("End Turn"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->Move(7200, 11400, 3600, 1150);
    cmdNext->onClick = [this] { cmdNext_Click(); };
    // The focus returns to the sink after a press, so that the next keys go to the screen and not
    // to the button.
    cmdNext->onMouseUp = [this] { Set_Focus(picDecoy); };
    cmdErase = new Turn_Button(QStringLiteral("Undo"), this);
    cmdErase->setObjectName(QStringLiteral("cmdErase"));
    cmdErase->Move(7200, 12850, 3600, 1150);
    cmdErase->onClick = [this] { cmdErase_Click(); };
    cmdErase->onMouseUp = [this] { Set_Focus(picDecoy); };
    cmdNext->setVisible(info_.Has_Board);
    cmdErase->setVisible(info_.Has_Board);

    lblKB = new platform::ui::ClickLabel(QString(QChar(0x2328)), this);
    lblKB->setFont(Sans(40));
    lblKB->setStyleSheet(QStringLiteral("color: white;"));
    lblKB->setToolTip(QStringLiteral("On-screen keyboard"));
    placeTwips(lblKB, 600, 10700, 800, 700);
    lblKB->setVisible(info_.Player_Boxes > 0);
    // The hook is looked up at the click, so it may be set after the screen is built; while it is
    // empty the click does nothing.
    connect(lblKB, &platform::ui::ClickLabel::clicked, this, [this] { if (auto& keyboard = Menus::Windows().Show_Keyboard) keyboard(this); });

    // Drawing order: board, darts, hover box on top.
    Dartboard::Raise_Thrown_Darts(*this);
    picMark->raise();
    // Raised last, the open panel covers the board, the darts and the hover box.
    fraSettings->raise();
}

// Players count from 1. Zero or a number beyond the boxes made throws std::out_of_range from at().
store::Player_Box& GameScreen::playerBox(int i) {
    return *boxes_.at(std::size_t(i - 1));
}

void GameScreen::Load() {
    if (loaded_) return;
    // Set before the work starts, so a second call made while loading returns at once.
    loaded_ = true;
    // The shell's part (picture, start sound, saved defaults, header) runs while there is a stage to
    // open over, as always in the program.
    const bool staged = Menus::Screen_Stage() != nullptr;
    // The loadedAhead flags mark work that was done before the screen is shown and must not be
    // repeated here.
    if (staged && !loadedAhead.background) Menus::Get_Background_Image(*this, info_.Background_Slot);
    if (staged) Menus::Play_Startup_Sound(info_.Sound_Section, info_.Start_Event, false);
    if (!loadedAhead.player_names) Load_Player_Names();
    // Called between the player names and the saved defaults, so a game can prepare its own
    // controls before the defaults are applied.
    Before_Defaults();
    if (staged && info_.Loads_Defaults) Menus::Get_Defaults(*this);
    if (staged) Menus::Load_Header(*this);
    KeyPreview = true;
    setCursor(platform::ui::programCursor());
}

bool GameScreen::Load_Player_Names() {
    if (!info_.Loads_Player_Names || info_.Player_Boxes <= 0) return false;
    std::vector<store::Player_Box*> boxes;
    // The pointers are only lent for the call; boxes_ keeps ownership.
    for (auto& b : boxes_)
        boxes.push_back(b.get());
    int count = info_.Player_Boxes;
    File_IO::Get_Player_Names(Name(), boxes, count, true);
    return true;
}

void GameScreen::showEvent(QShowEvent* e) {
    if (!loaded_) {
        // A screen laid over the stage is on the screen from here on, where a window of its own is
        // not until it is mapped: the events that its load lets run paint nothing of it half-built.
        const bool hold = isLaidScreen() && updatesEnabled();
        // Updates are switched back on below only if they were switched off here, so a hold set by
        // someone else stays in force.
        if (hold) setUpdatesEnabled(false);
        QPointer<GameScreen> self(this);
        Load();
        // Loading can let events run that close the screen. Once the pointer is null no member may
        // be used, not even to switch the updates on again.
        if (!self) return;
        if (hold) setUpdatesEnabled(true);
    }
    if (!shownOnce_) {
        shownOnce_ = true;
        // The panels have their style sheets' looks by now.
        platform::ui::paintLargeBackgroundsInBands(*this);
    }
    // The window the screen is shown in (itself, or the stage it is laid over) tells when a popup
    // blocks it.
    if (QWidget* w = window(); w != blockWatch_) {
        // The screen may now stand in another window than at its last showing; the filter moves
        // along, or a popup would no longer hide the hover box.
        if (blockWatch_) blockWatch_->removeEventFilter(this);
        blockWatch_ = w;
        w->installEventFilter(this);
    }
    Form::showEvent(e);
}

// A null picture is kept as it is and makes paintEvent fall back to the design picture. Scaling
// ignores the proportions and uses the size of this moment; paintEvent stretches the picture if
// the size differs later.
void GameScreen::setPicture(const QPixmap& picture) {
    // Made to fill the screen once, smoothly, rather than stretched at every paint.
    background_ = picture.isNull() || picture.size() == size()
                      ? picture
                      : picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The picture (or the design picture without one) covers the whole screen: no background is
    // filled beneath it first, unless the picture lets it show through.
    setAttribute(Qt::WA_OpaquePaintEvent, !background_.hasAlphaChannel());
    update();
}

void GameScreen::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (!background_.isNull()) {
        // One rectangle of the region at a time: copied straight, where a region of many
        // rectangles (the screen less its opaque controls) is blended line by line and shared out
        // among Qt's helper threads.
        if (background_.size() == size() && background_.devicePixelRatio() == 1.0) {
            for (const QRect& r : e->region()) {
                p.setClipRect(r);
                p.drawPixmap(r.topLeft(), background_, r);
            }
        } else {
            p.drawPixmap(rect(), background_);
        }
        return;
    }
    // The design picture: a dark felt with a soft light over the board.
    QLinearGradient base(0, 0, 0, height());
    base.setColorAt(0, QColor(18, 52, 58));
    base.setColorAt(1, QColor(8, 24, 30));
    p.fillRect(rect(), base);
    // 7200 is half the board's side of 14400, so the light is centred on the board. Its radius of
    // 11000 lets it fade out beyond the board's edge.
    const QPointF c(px(Board_Left_Twips + 7200), px(Board_Top_Twips + 7200));
    QRadialGradient light(c, px(11000));
    light.setColorAt(0, QColor(255, 255, 230, 46));
    light.setColorAt(1, QColor(255, 255, 230, 0));
    p.fillRect(rect(), light);
}

// ---- START and the shared steps ---------------------------------------------------------------

bool GameScreen::Check_Duplicate_Players(int boxes) {
    // Each name is compared with those after it, without regard to case or outer spaces. Empty
    // boxes and the Computer are passed over. With "Ann", an empty box and " ann", box 1 does not
    // match box 2 but matches box 3, and the result is true. The first match ends the search.
    for (int i = 1; i < boxes && i <= 12; ++i) {
        const QString name =
            cboPlayer[std::size_t(i)] ? cboPlayer[std::size_t(i)]->currentText().trimmed() : QString();
        if (name.isEmpty() || name.toUpper() == QLatin1String("COMPUTER")) continue;
        for (int j = i + 1; j <= boxes && j <= 12; ++j) {
            if (!cboPlayer[std::size_t(j)]) continue;
            if (cboPlayer[std::size_t(j)]->currentText().trimmed().toUpper() != name.toUpper()) continue;
            G_Popup.Message_Text = name + QStringLiteral(" is in more than one player box.\r\n\r\n") +
                                   QStringLiteral("Each player can only play once.\r\n") +
                                   QStringLiteral("(The Computer can play more than once.)");
            // The panel returns only after the message has been answered, as a step of its own.
            // The result is true whatever the steps report, so the start stops either way.
            Run_Steps({[&] {
                           Menus::Message_Popup(G_Popup.Message_Text,
                                                       QStringLiteral("Same Player Twice"), Message_Kind::OK,
                                                       QStringLiteral("Yellow"), 14);
                           Menus::Show_Header_Start(true);
                       },
                       [&] { fraSettings->show(); }});
            return true;
        }
    }
    return false;
}

void GameScreen::Set_Focus(QWidget* control) {
    platform::ui::Give_Focus(control);
}

void GameScreen::Show_Board_For(bool computer) {
    imgDartBoard->setPicture(computer ? imgCPU : imgRegular);
}

void GameScreen::Load_Thrown_Darts(int player) {
    const Board_Pictures::Dart_Seat& seat = Board_Pictures::frmPlayersDarts().seat(player);
    for (std::size_t k = 1; k <= 3; ++k) {
        // Hidden first, so the darts of the last turn leave the board before the new player's
        // pictures go in.
        imgBarrel[k]->hide();
        imgShaft[k]->hide();
        imgFlight[k]->hide();
        imgBarrel[k]->setPicture(platform::ui::scaledPicture(QPixmap::fromImage(seat.Barrel)));
        imgShaft[k]->setPicture(platform::ui::scaledPicture(QPixmap::fromImage(seat.Shaft)));
        imgFlight[k]->setPicture(platform::ui::scaledPicture(QPixmap::fromImage(seat.Flight)));
    }
}

void GameScreen::Set_Dart_Image(int player) {
    const Board_Pictures::Players_Darts_Store& store = Board_Pictures::frmPlayersDarts();
    const Board_Pictures::Dart_Seat& seat = store.seat(player);
    const bool avatar = store.Uses_Avatar(player);
    picAvatar->setVisible(avatar);
    imgBarrelPlayer->setVisible(!avatar);
    imgShaftPlayer->setVisible(!avatar);
    imgFlightPlayer->setVisible(!avatar);
    if (avatar) {
        // The avatar is not scaled here, because its label stretches its contents; the dart parts
        // have no such label and are scaled beforehand.
        picAvatar->setPixmap(QPixmap::fromImage(seat.Avatar));
    } else {
        imgBarrelPlayer->setPixmap(platform::ui::scaledPicture(QPixmap::fromImage(seat.Barrel)));
        imgShaftPlayer->setPixmap(platform::ui::scaledPicture(QPixmap::fromImage(seat.Shaft)));
        imgFlightPlayer->setPixmap(platform::ui::scaledPicture(QPixmap::fromImage(seat.Flight)));
    }
}

void GameScreen::Dart_Landed(int& dart, QString& mark) {
    // Labels exist for darts 1 to 3; other numbers are ignored.
    if (info_.Has_Dart_Values && dart >= 1 && dart <= 3) lblDartValue[std::size_t(dart)]->setText(mark);
}

void GameScreen::cmdNext_Click() {
    // Nothing happens without a running game or while the settings panel is open, because the
    // Enter key also leads here.
    if (!G_Game.Game_In_Progress || fraSettings->isVisible()) return;
    // Moves on by one and wraps round: with three players 1 % 3 + 1 gives 2 and 3 % 3 + 1 gives 1.
    // With no players the result is 1, which also avoids a division by zero.
    G_Game.Current_Player =
        G_Game.Number_Of_Players > 0 ? G_Game.Current_Player % G_Game.Number_Of_Players + 1 : 1;
    G_Game.Dart_Number = 1;
    Load_Thrown_Darts(G_Game.Current_Player);
    for (std::size_t k = 1; k <= 3; ++k)
        lblDartValue[k]->clear();
    // The clamp keeps the index within 0 to 12, whatever the player number.
    const QString name = G_Game.Game_Player_Names[std::size_t(std::clamp(G_Game.Current_Player, 0, 12))];
    if (info_.Has_Now_Shooting) {
        Set_Dart_Image(G_Game.Current_Player);
        lblPlayerNow->setText(name);
    }
    const bool computer = name == QLatin1String("Computer");
    Show_Board_For(computer);
    Dartboard::Reset_Mark(*this);
    // Comes last, so that the computer starts with the dart number, the labels and the board
    // already set for its turn.
    if (computer) Computers_Turn();
}

void GameScreen::cmdErase_Click() {
    if (!G_Game.Game_In_Progress || fraSettings->isVisible()) return;
    // Searches from the third dart down and stops at the first label with text, so one press takes
    // back one dart. With values for darts 1 and 2, dart 3 is skipped and dart 2 is cleared.
    for (std::size_t k = 3; k >= 1; --k) {
        if (lblDartValue[k]->text().isEmpty()) continue;
        lblDartValue[k]->clear();
        --G_Game.Dart_Number;
        imgBarrel[k]->hide();
        imgShaft[k]->hide();
        imgFlight[k]->hide();
        break;
    }
}

// ---- Board wiring -----------------------------------------------------------------------------

void GameScreen::Board_Press(int button, int shift, float X, float Y) {
    // The mark under the pointer is settled before the press is recorded; the throw itself waits
    // for the click.
    if (button == 1 && info_.Has_Board) Dartboard::Mark_Press(*this, X, Y, info_.Prefix);
    imgDartBoard_MouseDown(button, shift, X, Y);
}

void GameScreen::imgDartBoard_MouseDown(int button, int, float X, float Y) {
    // Button 1 is left, 2 right and 4 middle. Both flags are rewritten at each press and tell
    // imgDartBoard_Click what the click means.
    Right_Down = button == 2;
    Middle_Down = button == 4;
    // Turns a point on the board into one on the screen, less 75 twips. With Board_Left 1000 and X
    // 500.5 the sum is 1425.5, which rounds to the even 1426.
    G_Board.Click_X = Round_Even(double(G_Board.Board_Left) + double(X) - 75.0);
    G_Board.Click_Y = Round_Even(double(G_Board.Board_Top) + double(Y) - 75.0);
}

bool GameScreen::Hide_Settings_For_Start() {
    if (!fraSettings->isVisible()) return true;
    return Run_Steps({[&] {
        fraSettings->hide();
        Menus::Show_Header_Start(false);
        // Lets the screen repaint without the panel before play goes on. Other waiting events run
        // here too, so callers must heed the result.
        QCoreApplication::processEvents();
    }});
}

void GameScreen::Show_Settings_Again() {
    fraSettings->show();
    Menus::Show_Header_Start(true);
}

// Loading_Save is cleared before started() goes out, so receivers called directly see a game in
// play. Undo is locked before the computer throws, and the focus moves to the sink in a separate
// step after the computer's turn.
bool GameScreen::Start_Play(bool computer, bool lock_undo) {
    return Run_Steps({[&] {
                          G_Saves.Loading_Save = false;
                          emit started();
                          if (computer && lock_undo) cmdErase->setEnabledState(false);
                          Show_Board_For(computer);
                          Dartboard::Reset_Mark(*this);
                          if (computer) Computers_Turn();
                      },
                      [&] { Set_Focus(picDecoy); }});
}

void GameScreen::Show_Accepted_Dart_Value(int dart, const QString& mark,
                                          const std::array<std::string, 4>& accepted) {
    if (dart < 1 || dart > 3) return;
    // The value appears only if the game's rules recorded the same mark for this dart; a refused
    // dart leaves its label as it was. Index 0 of the array is not used.
    if (accepted[std::size_t(dart)] == mark.toStdString()) lblDartValue[std::size_t(dart)]->setText(mark);
}

void GameScreen::Run_Effects_In_Order(const std::vector<TurnEffect>& effects, const QString& section,
                                      const std::function<bool(const TurnEffect&)>& take) {
    for (const TurnEffect& e : effects) {
        // An empty function accepts each effect; otherwise a refused one is skipped and the next
        // is tried.
        if (take && !take(e)) continue;
        // Every effect is a sequence of its own, and a false result drops the effects that remain.
        if (!Run_Steps({[&] {
                if (e.kind == TurnEffect::Kind::Sound)
                    File_IO::Play_Sound(section, QString::fromStdString(e.sound), e.wait);
                else
                    File_IO::Award_Achievement(QString::fromStdString(e.player), e.achievement);
            }}))
            return;
    }
}

bool GameScreen::Name_Label_Is_Computer(int player) const {
    // Numbers outside the game's player boxes or the twelve labels give false instead of an access
    // outside the array.
    if (player < 1 || player > info_.Player_Boxes || player > 12) return false;
    const QLabel* label = lblPlayer[std::size_t(player)];
    return label && label->text() == QLatin1String("Computer");
}

void Score_Entry_Box::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        // Both Enter keys are reported as Key_Return, so the receiver has two cases to tell apart.
        // Accepting the event keeps the key from travelling on to the parent widgets.
        if (onKeyDown) onKeyDown(e->key() == Qt::Key_Escape ? Qt::Key_Escape : Qt::Key_Return);
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void Score_Entry_Box::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Selected after the base class has dealt with the focus, so that typing replaces the old
    // entry.
    selectAll();
    if (onFocus) onFocus();
}

bool GameScreen::Undo_Refused() const {
    return !G_Game.Game_In_Progress || fraSettings->isVisible() || turnBusy_;
}

// The caller picks the dart and must name one that was thrown: the label is not checked, and
// Dart_Number drops at each call.
void GameScreen::Take_Back_Dart(int d) {
    if (d < 1 || d > 3) return;
    lblDartValue[std::size_t(d)]->clear();
    --G_Game.Dart_Number;
    imgBarrel[std::size_t(d)]->hide();
    imgShaft[std::size_t(d)]->hide();
    imgFlight[std::size_t(d)]->hide();
}

void GameScreen::Report_Failed_Restore(const AppError& e) {
    G_Popup.Message_Text = QStringLiteral("The saved game \"") + G_Saves.Selected_Save +
                           QStringLiteral("\" could not be opened.\r\n") + e.description +
                           QStringLiteral("\r\nNo game was started.");
    Menus::Message_Popup(G_Popup.Message_Text, QStringLiteral("Load Game"), Message_Kind::OK,
                                QStringLiteral("Yellow"), 14);
}

// The parent owns the label and the returned pointer is only lent. A click uses the same hook as
// lblKB.
platform::ui::ClickLabel* GameScreen::Add_Score_Keyboard(QWidget* parent, int left, int top, int width,
                                                         int height) {
    auto* kb = new platform::ui::ClickLabel(QString(QChar(0x2328)), parent);
    kb->setObjectName(QStringLiteral("lblKB(2)"));
    kb->setFont(screen_text::Sans(30));
    platform::ui::placeTwips(kb, left, top, width, height);
    screen_text::Fit_Glyph(*kb);
    connect(kb, &platform::ui::ClickLabel::clicked, this, [this] { if (auto& keyboard = Menus::Windows().Show_Keyboard) keyboard(this); });
    return kb;
}

bool GameScreen::Open_Start(int boxes, bool checkPlayers, const std::function<bool()>& running,
                            const std::function<bool()>& newGame) {
    // Read once at the start, because later steps may change the global while this sequence still
    // depends on the answer.
    const bool loading = G_Saves.Loading_Save;
    bool restored = true;
    return Run_Steps({[&] { return loading || !checkPlayers || !Check_Duplicate_Players(boxes); },
                      [&] {
                          // A failed restore does not stop the sequence here, since loading alone
                          // makes this step succeed; the next step needs its turn to bring the
                          // settings back. A restored game never calls newGame.
                          if (loading) restored = Restore_From_Save();
                          return loading || !newGame || newGame();
                      },
                      [&] {
                          // Nothing started: Loading_Save stays set, which tells the saved-game list so.
                          if (!restored && !running()) Show_Settings_Again();
                          // False ends the sequence before the settings are hidden, and Open_Start
                          // then reports that no play should begin.
                          return restored;
                      },
                      [&] { return Hide_Settings_For_Start(); }});
}

// Turns an AppError into a message and false; exceptions of other kinds pass on to the caller.
bool GameScreen::Restore_Saved(const std::function<void()>& restore) {
    try {
        restore();
        return true;
    } catch (const AppError& e) {
        Report_Failed_Restore(e);
        return false;
    }
}

void GameScreen::Trap_Errors(const QString& procedure, std::initializer_list<Step> steps) {
    Trap_Errors(procedure, [&] { Run_Steps(steps); });
}

void GameScreen::Trap_Errors(const QString& procedure, const std::function<void()>& step) {
    // The step may close the screen: the form name is kept aside for the report.
    const QString form = info_.Form_Name;
    // An error is reported and goes no further, so the caller carries on after it. AppError is
    // caught first because it brings its own number and description.
    try {
        step();
    } catch (const AppError& e) {
        Menus::Error_Popup(procedure + QStringLiteral(" in ") + form, e.number, e.description);
    } catch (const std::exception& e) {
        Menus::Error_Trap(procedure, form, e);
    }
}

void GameScreen::Deliver_Computer_Dart(const QString& mark, int x, int y) {
    // The computer's dart takes the same path as a click: the mark is set as if hovered, the press
    // is recorded as a left one, which clears the right and middle flags, and cpuDelivering_ lets
    // the click through while turnBusy_ is set.
    lblMark->setText(mark);
    imgDartBoard_MouseDown(1, 0, float(x), float(y));
    Busy_Scope delivering(cpuDelivering_);
    imgDartBoard_Click();
}

void GameScreen::imgDartBoard_Click() {
    // No dart lands while End Turn runs or between the computer's darts, except the computer's own.
    if (turnBusy_ && !cpuDelivering_) return;
    // A right click undoes. A middle click does nothing here, because the release of that button
    // ends the turn.
    if (Right_Down)
        Undo_If_Enabled();
    else if (Middle_Down)
        return;
    else
        Dartboard::Click_Dartboard(*this);
}

void GameScreen::imgDartBoard_DblClick() {
    // The second of two fast clicks arrives as a double click; treating it as a click keeps that
    // dart from being lost.
    imgDartBoard_Click();
}

void GameScreen::imgDartBoard_MouseUp(int button, int, float, float) {
    if (button == 4) End_Turn_If_Enabled();
}

void GameScreen::imgDartBoard_MouseMove(int, int, float X, float Y) {
    if (info_.Has_Board) Dartboard::Mouse_Move(*this, X, Y, info_.Prefix);
}

void GameScreen::Dart_Picture_MouseDown(Dart_Picture& picture, int button, int, float X, float Y) {
    const Dot_Shape* dot = Dot[std::size_t(picture.index())];
    // The board point under the pointer: a press on a lying dart throws at the board beneath it.
    const double boardX = double(dot->Left()) + double(X) + picture.offset() + 75.0 - imgDartBoard->Left();
    const double boardY = double(dot->Top()) + double(Y) + picture.offset() + 75.0 - imgDartBoard->Top();
    if (button == 1 && info_.Has_Board)
        Dartboard::Mark_Press(*this, float(boardX), float(boardY), info_.Prefix);
    // This equals boardX plus the board's left edge less 75, the same shift that
    // imgDartBoard_MouseDown applies, so a throw lands alike whether the press hit the board or a
    // dart lying on it.
    G_Board.Click_X = Round_Even(double(dot->Left()) + double(X) + picture.offset());
    G_Board.Click_Y = Round_Even(double(dot->Top()) + double(Y) + picture.offset());
}

void GameScreen::Dart_Picture_MouseMove(Dart_Picture& picture, int, int, float X, float Y) {
    Dartboard::Overlay_Move(*this, 0, float(picture.Left()), float(picture.Top()), X, Y);
}

void GameScreen::Dart_Picture_MouseUp(Dart_Picture&, int button, int, float, float) {
    Board_Marker_Release(button);
}

void GameScreen::Board_Marker_Release(int button) {
    if (button == 2) {
        Undo_If_Enabled();
    } else if (button == 4) {
        End_Turn_If_Enabled();
    } else {
        // End_Turn_If_Enabled leaves Middle_Down set, and without this reset imgDartBoard_Click
        // would ignore the throw.
        Right_Down = false;
        Middle_Down = false;
        imgDartBoard_Click();
    }
}

void GameScreen::Undo_If_Enabled() {
    if (cmdErase->Enabled()) cmdErase_Click();
}

void GameScreen::End_Turn_If_Enabled() {
    // The flag is set again after the turn has ended, because a computer's turn clears it through
    // Deliver_Computer_Dart. A click handled after the middle release would otherwise throw a
    // dart.
    Run_Steps({[&] {
                   if (cmdNext->Enabled() && cmdNext->isVisible()) cmdNext_Click();
               },
               [&] { Middle_Down = true; }});
}

bool GameScreen::Game_Running() const {
    return G_Game.Game_In_Progress;
}

void GameScreen::Focus_Back_On_Release(QWidget* control) {
    // The property is only a mark; eventFilter reads it when the mouse button is released.
    control->setProperty("focusBackOnRelease", true);
    control->installEventFilter(this);
}

bool GameScreen::eventFilter(QObject* obj, QEvent* e) {
    // A popup over the screen: the hover box, a child of the screen, would otherwise stay shown
    // where the pointer left the board.
    if (e->type() == QEvent::WindowBlocked && obj == blockWatch_) picMark->hide();
    if (e->type() == QEvent::MouseButtonRelease && obj->property("focusBackOnRelease").toBool()) {
        // Waits until the release has been delivered, because the filter runs before the control's
        // own handling and a change of focus now would come too early.
        QTimer::singleShot(0, this, [self = QPointer<GameScreen>(this)] {
            if (self) Set_Focus(self->picDecoy);
        });
    }
    if (e->type() == QEvent::KeyPress && !KeyPreview) {
        auto* key = static_cast<QKeyEvent*>(e);
        for (QComboBox* box : cboPlayer)
            if (box && key->key() == Qt::Key_Escape && (obj == box || obj == box->lineEdit())) {
                QKeyEvent plain(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                Form_KeyDown(plain);
                // Esc may have closed the screen, so the filter returns at once and uses nothing
                // of it afterwards.
                return true;
            }
    }
    return Form::eventFilter(obj, e);
}

bool GameScreen::Pointer_Buttons_Down() const {
    // The middle button does not count.
    return (QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton)) != 0;
}

void GameScreen::cboPlayer_Click(int index) {
    if (cboPlayer[std::size_t(index)]->currentText() != QLatin1String("Computer")) return;
    // Pixels are turned into twips before they join the form's position. For a panel at 600, 1500
    // with a height of 9000 the popup lies at about Left - 2100 and Top + 1500 + 350 + 4500 -
    // 1440, that is Top + 4910.
    const int left = Left() + twips(fraSettings->x()) - 2700;
    const int top = Top() + twips(fraSettings->y()) + 350 + twips(fraSettings->height()) / 2 - 1440;
    if (auto& show = Menus::Windows().Show_CPU_Popup) show(*this, left, top);
}

// ---- Keys and closing -------------------------------------------------------------------------

bool GameScreen::Form_KeyDown(QKeyEvent& key) {
    const QString form = info_.Form_Name; // Esc may close the screen
    try {
        switch (key.key()) {
        case Qt::Key_Escape:
            // An open sub-panel takes the first Esc; the screen is left only when there was none
            // to close.
            if (!Close_Sub_Panel()) Unload();
            return true;
        case Qt::Key_F1:
            if (auto& help = Menus::Windows().Show_Help) help(this);
            return true;
        case Qt::Key_Space:
            // Stops the victory song, and false lets the key go on to its usual use.
            if (G_Sounds.Play_Victory_Song) Menus::Close_Music();
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter is ignored while a sound plays or before there is a current player;
            // cmdNext_Click itself checks that a game is running.
            if (G_Game.Current_Player != 0 && !G_Sounds.Sound_Playing && info_.Has_Board) cmdNext_Click();
            return false;
        case Qt::Key_Backspace:
            if (info_.Has_Board) cmdErase_Click();
            return false;
        default:
            return false;
        }
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Form_KeyDown"), form, e);
        return true;
    }
}

bool GameScreen::Confirm_Quit() {
    // No question is asked if it was already answered with yes, if the game does not ask, or if
    // nothing is running. A no is not remembered, so the next attempt asks again.
    if (quitAnswered_ || !(info_.Asks_To_Quit && Game_Running())) return true;
    Popup_Answer answer = Popup_Answer::No;
    return Run_Steps({[&] {
                          answer = Menus::Message_Popup(
                              info_.Quit_Body, QStringLiteral("Exit ") + info_.Game_Title,
                              Message_Kind::Yes_No, QStringLiteral("Blue"), 14);
                          return answer != Popup_Answer::No;
                      },
                      [&] { quitAnswered_ = true; }});
}

void GameScreen::Form_Unload(bool& cancel) {
    bool quit = false;
    // The answer is fetched as a step, since the screen may go while the question is open; a false
    // result ends the method before any member is used.
    if (!Run_Steps({[&] { quit = Confirm_Quit(); }})) return;
    if (!quit) {
        cancel = true;
        return;
    }
    // Results and the running flag are cleared only once leaving is certain; a cancelled close
    // leaves the game as it was.
    Clear_Results();
    G_Game.Game_In_Progress = false;
    // If another form has become current in the meantime, closing this one must not send the user
    // back to the start screen.
    if (G_Game.Current_Form == this) {
        if (Menus::Screen_Stage()) Menus::Return_To_Start();
        // Without a stage nothing else becomes current; never leave a closed screen current.
        if (G_Game.Current_Form == this) G_Game.Current_Form = nullptr;
    }
}

#include "moc_game_screen.cpp"
