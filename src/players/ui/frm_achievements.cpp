/*
 * Shows a player's achievements page by page on a fixed set of tiles. The constructor builds the
 * tiles and loads the pictures once; later pages refill the same labels. Choosing a player runs
 * Load_Achievements, which reads the unlocked flags and calls Show_Page; the page arrows, the
 * wheel and the left and right keys step Achievements_Page and call Show_Page directly.
 * Shown_Entry and Shown_Locked remember what a tile shows, so that only differences are redrawn.
 * The achievement list is loaded before the pictures, whose lists are sized by its count.
 */
#include "players/ui/frm_achievements.h"

#include "shell/ui/board_controls.h"
#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "shell/ui/help.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/themes.h"
#include "shell/ui/wheel.h"
#include "shell/ui/window_parts.h"
#include "store/achievements_file.h"
#include "store/file_io_basics.h"
#include "store/player_files.h"
#include "store/players.h"
#include "store/players_box.h"
#include "store/state_achievements.h"
#include "store/state_colours.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>

using namespace platform::ui;

namespace {

// A tile's description size, and the smallest it shrinks to when it would not fit its box.
constexpr double kDescriptionPoints = 14.25;
constexpr double kSmallestDescriptionPoints = 9;

using Menus::Arial;
using Menus::Set_Label_Colour;

// Tiles count from 1, nine to a row, in twips. Tile 11 has column 10 % 9 = 1 and row 10 / 9 = 1,
// so it lies at left 4260, top 5040.
int tileLeft(int t) { return 1260 + 3000 * ((t - 1) % 9); }
int tileTop(int t) { return 1440 + 3600 * ((t - 1) / 9); }

const QString kComponent = QStringLiteral("frmAchievements");

} // namespace

frmAchievements::frmAchievements(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(kComponent);
    // Qt does not clear the window before painting then, so paintEvent has to fill all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    KeyPreview = true;
    setWidth(28770);
    setHeight(16170);
    setCursor(programCursor());

    const Menus::Help_Title title =
        Menus::Build_Help_Title(this, QStringLiteral("Achievements"), 28770, QRect(-3000, 45, 28875, 690),
                                Arial(24), Arial(14, true));
    lblTileBack = title.back;
    lblTitleText = title.text;
    lblCircle = title.circle;
    lblHelp = title.help;
    lblFor = new QLabel(QStringLiteral("for"), this);
    lblFor->setFont(Arial(18));
    placeTwips(lblFor, 13200, 120, 700, 500);
    cboPlayer = new QComboBox(this);
    cboPlayer->setFont(Arial(14));
    placeTwips(cboPlayer, 13920, 98, 2775, 540);
    lblTotal = new QLabel(this);
    lblTotal->setFont(Arial(18));
    placeTwips(lblTotal, 16920, 120, 2400, 500);
    lblPrev = new ClickLabel(QStringLiteral("\u25C0"), this);
    lblPrev->setFont(Arial(20));
    placeTwips(lblPrev, 19410, 0, 495, 735);
    lblPageNumber = new QLabel(QStringLiteral("1"), this);
    lblPageNumber->setFont(Arial(18));
    lblPageNumber->setAlignment(Qt::AlignCenter);
    placeTwips(lblPageNumber, 19905, 75, 400, 600);
    lblNext = new ClickLabel(QStringLiteral("\u25B6"), this);
    lblNext->setFont(Arial(20));
    placeTwips(lblNext, 20340, 0, 495, 735);
    lblClose = new CloseCross(this);
    placeTwips(lblClose, 28200, 120, 435, 435);
    picDecoy = new Focus_Sink(this);

    for (int t = 1; t <= kTiles; ++t) {
        const int left = tileLeft(t), top = tileTop(t);
        // Both pictures of a tile get the same place; Show_Page shows both and decides which one
        // lies in front.
        auto picture = [this, left, top] {
            auto* l = new QLabel(this);
            l->setScaledContents(true);
            placeTwips(l, left, top, 2040, 2040);
            l->hide();
            return l;
        };
        imgAchievement[size_t(t)] = picture();
        imgLocked[size_t(t)] = picture();
        auto* value = new QLabel(this);
        value->setFont(Arial(15.75));
        Set_Label_Colour(value, fromBgr(0xC00000));
        value->hide();
        Value[size_t(t)] = value;
        auto* name = new QLabel(this);
        name->setFont(Arial(18, true));
        Set_Label_Colour(name, Qt::black);
        // Keeps QLabel from reading a text with tags in it as rich text.
        name->setTextFormat(Qt::PlainText);
        name->hide();
        lblName[size_t(t)] = name;
        auto* text = new QLabel(this);
        text->setFont(Arial(kDescriptionPoints));
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        text->setWordWrap(true);
        text->setTextFormat(Qt::PlainText);
        Set_Label_Colour(text, Qt::black);
        // Centred below the picture: its middle is at left + 1020, and 1470 is half the box's
        // width of 2940.
        placeTwips(text, left + 1020 - 1470, top + 2475, 2940, 810);
        text->hide();
        lblDescription[size_t(t)] = text;
    }

    connect(lblPrev, &ClickLabel::clicked, this, &frmAchievements::lblPrev_Click);
    connect(lblNext, &ClickLabel::clicked, this, &frmAchievements::lblNext_Click);
    connect(lblHelp, &ClickLabel::clicked, this, &frmAchievements::lblHelp_Click);
    connect(lblClose, &CloseCross::clicked, this, &frmAchievements::lblClose_Click);
    connect(cboPlayer, &QComboBox::currentIndexChanged, this, [this](int) { cboPlayer_Click(); });
    onMouseMove(this, [this] { lblClose->setHot(false); });
    onMouseMove(lblTitleText, [this] { lblClose->setHot(false); });

    File_IO::Load_Achievement_List();
    Load_Pictures();
    for (int t = 1; t <= kTiles; ++t) {
        // The value overlaps the picture's upper right corner, so it has to lie in front.
        // Show_Page later moves a picture only to just below its twin, which leaves the value on
        // top.
        Value[size_t(t)]->raise();
        // -1 is neither the number of a filled entry nor a lock state (0 or 1), so the first
        // Show_Page fills and stacks each tile that has an entry.
        Shown_Entry[size_t(t)] = -1;
        Shown_Locked[size_t(t)] = -1;
    }
    Achievements_Page = 1;
    try {
        // The names are collected in a plain list first, so that they can be sorted before the
        // combo box gets them.
        store::Plain_Player_Box box;
        int count = 1;
        File_IO::Get_Player_Names(objectName(), {&box}, count, true);
        QStringList names = box.Items;
        names.sort(Qt::CaseInsensitive);
        // The box's signal is already connected: without the blocker, adding the first name would
        // select it and run cboPlayer_Click. Index -1 then leaves no player chosen.
        const QSignalBlocker block(cboPlayer);
        cboPlayer->addItems(names);
        cboPlayer->setCurrentIndex(-1);
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Form_Load"), kComponent, e);
    }
    // No player is chosen yet, so this shows the first page with no flag set.
    Load_Achievements();
    Menus::Hook_Form_Wheel(this);
}

frmAchievements::~frmAchievements() {
    // For a window destroyed without passing through Form_Unload. The test leaves the hook alone
    // when another window has taken it since.
    if (Menus::Wheel_Hooked() == this) Menus::Unhook_Wheel();
}

void frmAchievements::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(120, 120, 120));
    // One pixel smaller, because drawRect with a one pixel pen draws its right and bottom lines
    // just beyond the given size.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

QPixmap frmAchievements::Load_Tile_Picture(int number, bool locked) {
    const QString relative = players::Achievement_Picture_Path(number, locked);
    // Without a picture path the result is a null pixmap, which leaves the label empty.
    if (relative.isEmpty()) return {};
    return platform::ui::scaledPicture(
        QPixmap::fromImage(platform::readPicture(platform::programPath(relative))));
}

void frmAchievements::Load_Pictures() {
    try {
        const int count = std::max(G_Awards.Achievement_Count, 0);
        // One element more than the count, so that the entry number is the index and element 0
        // stays unused. Both lists get their full size before the loop, so an entry the loop does
        // not reach has a null picture rather than no element.
        Tile_Pictures.assign(size_t(count) + 1, QPixmap());
        Locked_Pictures.assign(size_t(count) + 1, QPixmap());
        for (int i = 1; i <= count && i < int(G_Awards.Achievement_Numbers.size()); ++i) {
            // The index i is the place in the list; the achievement's own number, which may differ
            // from it, selects the picture file.
            Tile_Pictures[size_t(i)] = Load_Tile_Picture(G_Awards.Achievement_Numbers[size_t(i)], false);
            Locked_Pictures[size_t(i)] = Load_Tile_Picture(G_Awards.Achievement_Numbers[size_t(i)], true);
        }
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Load_Pictures"), kComponent, e);
    }
}

void frmAchievements::Load_Achievements() {
    try {
        // Cleared first, so that a player without an achievements file does not take over the
        // flags of the one shown before.
        Unlocked_Flags = {};
        const QString player = cboPlayer->currentText();
        if (!player.isEmpty()) {
            const auto path = store::Player_File_Path(player, store::Player_File::Achievements);
            if (path && File_IO::File_Exists(*path))
                Unlocked_Flags = players::Read_Unlocked_Flags(
                    File_IO::Read_Whole_File(*path, QStringLiteral("Load_Achievements")));
        }
        lblTotal->setText(players::Points_Total_Text(players::Sum_Achievement_Points(Unlocked_Flags)));
        Show_Page();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Load_Achievements"), kComponent, e);
    }
}

void frmAchievements::Show_Page() {
    try {
        // Element 0 of Achievement_Numbers is not an entry, hence the - 1: a size of 41 means
        // entries 1 to 40. An empty list gives -1, which is raised to 0. The cast to int comes
        // before the subtraction, since an unsigned size would wrap round.
        const int count = std::max(0, std::min<int>(G_Awards.Achievement_Count, int(G_Awards.Achievement_Numbers.size()) - 1));
        const int pages = players::Achievements_Page_Count(count);
        // The arrow handlers step the page without a test and rely on this line to bring it back
        // into range.
        Achievements_Page = players::Clamp_Achievements_Page(Achievements_Page, count);
        const QString page = QString::number(Achievements_Page);
        if (lblPageNumber->text() != page) lblPageNumber->setText(page);

        for (int t = 1; t <= kTiles; ++t) {
            const size_t ti = size_t(t);
            const int e = players::Tile_Entry(Achievements_Page, t, count);
            // Texts, pictures and places are set only when the tile gets another entry. A change
            // of player on the same page skips this part and reaches only the lock test further
            // down.
            if (e != Shown_Entry[ti]) {
                const bool shown = e > 0;
                if (shown) {
                    imgAchievement[ti]->setPixmap(Tile_Pictures[size_t(e)]);
                    imgLocked[ti]->setPixmap(Locked_Pictures[size_t(e)]);
                    // The picture keeps its place from the constructor; value, name and
                    // description are placed from it.
                    const QRect pic = imgAchievement[ti]->geometry();
                    Value[ti]->setText(QString::number(G_Awards.Achievement_Points[size_t(e)]));
                    Value[ti]->adjustSize();
                    Value[ti]->move(pic.left() + px(1620), pic.top() - px(120));
                    // Plain-text captions: an "&" shows as it stands and marks no access key.
                    lblName[ti]->setText(G_Awards.Achievement_Names.value(e));
                    // Comes before the move, which needs the width of the new text for centring.
                    lblName[ti]->adjustSize();
                    // QRect counts the last pixel as inside: for a picture 136 pixels wide at 0,
                    // center().x() is 67 while the middle is 68, and bottom() is the last row of
                    // the picture. Both therefore need the + 1.
                    lblName[ti]->move(pic.center().x() - lblName[ti]->width() / 2 + 1, pic.bottom() + 1);
                    lblDescription[ti]->setText(G_Awards.Achievement_Texts.value(e));
                    lblDescription[ti]->resize(px(2940), px(810));
                    // Wrapped in its box; a text of three lines shrinks until its last words fit.
                    fitWrappedText(lblDescription[ti], kDescriptionPoints, kSmallestDescriptionPoints);
                    lblDescription[ti]->move(pic.center().x() - lblDescription[ti]->width() / 2 + 1,
                                             pic.top() + px(2475));
                }
                // A tile without an entry is hidden with its old contents still in it. They are
                // replaced when an entry comes back, because Shown_Entry differs again by then.
                imgAchievement[ti]->setVisible(shown);
                imgLocked[ti]->setVisible(shown);
                Value[ti]->setVisible(shown);
                lblName[ti]->setVisible(shown);
                lblDescription[ti]->setVisible(shown);
                Shown_Entry[ti] = e;
            }
            if (e > 0) {
                const int locked = players::Entry_Unlocked(Unlocked_Flags, e) ? 0 : 1;
                // The lock state belongs to the stacking of the two labels, not to the entry. It
                // therefore stays right when another page puts a new entry into the tile, and the
                // order changes only when the state does.
                if (Shown_Locked[ti] != locked) {
                    if (locked) imgAchievement[ti]->stackUnder(imgLocked[ti]);
                    else imgLocked[ti]->stackUnder(imgAchievement[ti]);
                    Shown_Locked[ti] = locked;
                }
            }
        }
        const bool prev = Achievements_Page > 1;
        const bool next = Achievements_Page < pages;
        // True when the arrow is hidden but should show, or the reverse. isHidden() asks for the
        // label's own state; isVisible() would also be false while the window itself is not on
        // screen yet, as during the constructor.
        if (lblPrev->isHidden() == prev) lblPrev->setVisible(prev);
        if (lblNext->isHidden() == next) lblNext->setVisible(next);
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Show_Page"), kComponent, e);
    }
}

// Reads the state back from the real drawing order instead of Shown_Locked. A tile not stacked yet
// answers true, since its locked picture was created after the other one.
bool frmAchievements::Tile_Shows_Locked(int t) const {
    if (t < 1 || t > kTiles) return false;
    const QObjectList& order = children(); // later children are drawn in front
    return order.indexOf(imgLocked[size_t(t)]) > order.indexOf(imgAchievement[size_t(t)]);
}

void frmAchievements::cboPlayer_Click() {
    // Takes the focus off the box, so that keys pressed next, such as up and down, do not change
    // the player again.
    Menus::Set_Focus(picDecoy);
    if (!cboPlayer->currentText().isEmpty()) Load_Achievements();
}

void frmAchievements::lblPrev_Click() {
    --Achievements_Page;
    Show_Page();
}

void frmAchievements::lblNext_Click() {
    ++Achievements_Page;
    Show_Page();
}

// The arrows double as page limits: Show_Page hides the left one on the first page and the right
// one on the last, so a turn there does nothing. Turning up goes back a page.
void frmAchievements::Mouse_Wheel(int Notches) {
    if (Notches > 0 && !lblPrev->isHidden()) lblPrev_Click();
    else if (Notches < 0 && !lblNext->isHidden()) lblNext_Click();
}

void frmAchievements::lblHelp_Click() {
    Menus::Show_Help(this);
}

// Reads the theme colours anew each time it runs, so a theme changed in the meantime shows once
// the window is active again.
void frmAchievements::Form_Activate() {
    const QColor back = Menus::Theme_Color(G_Colours.Color_Background);
    const QColor text = Menus::Theme_Color(G_Colours.Color_Text);
    Menus::Set_Text_Color(lblHelp, back);
    Menus::Set_Back_Color(lblTileBack, back);
    for (QWidget* w : {static_cast<QWidget*>(lblCircle), static_cast<QWidget*>(lblTitleText),
                       static_cast<QWidget*>(lblFor), static_cast<QWidget*>(lblTotal),
                       static_cast<QWidget*>(lblPrev), static_cast<QWidget*>(lblNext),
                       static_cast<QWidget*>(lblPageNumber)})
        Menus::Set_Text_Color(w, text);
    lblClose->setTextColor(text);
}

// Answers true only for a key that did something here. A left or right key whose arrow is hidden
// answers false, like a key the window does not know.
bool frmAchievements::Form_KeyDown(QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Escape:
        Unload();
        return true;
    case Qt::Key_F1:
        lblHelp_Click();
        return true;
    case Qt::Key_Left:
        if (!lblPrev->isHidden()) {
            lblPrev_Click();
            return true;
        }
        return false;
    case Qt::Key_Right:
        if (!lblNext->isHidden()) {
            lblNext_Click();
            return true;
        }
        return false;
    default:
        return false;
    }
}

// The base class goes first because it may set cancel; a window that stays open must keep its
// wheel hook.
void frmAchievements::Form_Unload(bool& cancel) {
    Form::Form_Unload(cancel);
    if (!cancel && Menus::Wheel_Hooked() == this) Menus::Unhook_Wheel();
}

#include "moc_frm_achievements.cpp"
