/*
 * Drives a modal popup as a chain of timers: the constructor builds the widgets and fills in the
 * achievement named in G_Awards, first activation starts the slide, and the timers then hand over
 * to one another until the unlock is recorded. The ticks change a few positions kept in twips, and
 * placeMoving turns these into widget geometry. Both the last timer and Esc end in recordAndClose,
 * which writes the record before unloading. G_Awards is read again at that point, so its player
 * and number must stay unchanged while the popup is up.
 */
#include "shell/ui/frm_unlocked.h"

#include "platform/app_error.h"
#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/endgame_services.h"
#include "shell/ui/endgame_pictures.h"
#include "shell/ui/popups.h"
#include "shell/ui/transparent.h"
#include "store/achievements_file.h"
#include "store/file_io_basics.h"
#include "store/records_support.h"
#include "store/state_achievements.h"
#include "store/state_game.h"
#include "store/state_sounds.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

using namespace platform::ui;

namespace {

// Shared by the banner, its round end and the strip behind the disc, so that the three look like
// one shape.
const QColor kGreen = fromBgr(0x008000);
// The description's size, and the smallest it shrinks to when it would not fit its box.
constexpr double kTextPoints = 26.25;
constexpr double kSmallestTextPoints = 14;

// A plain painted area: a filled rectangle, or a filled circle (the disc and the banner's end).
class Painted : public QWidget {
  public:
    enum class Kind { Rect, Circle };
    Painted(QWidget* parent, Kind kind, const QColor& colour)
        : QWidget(parent), kind_(kind), colour_(colour) {
        // Clicks pass through to the widget beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (kind_ == Kind::Rect) {
            p.fillRect(rect(), colour_);
            return;
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colour_);
        // The half-pixel inset keeps the smoothed edge inside the widget. The corners stay
        // unpainted, so whatever lies behind shows there.
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

  private:
    Kind kind_;
    QColor colour_;
};

QLabel* whiteText(QWidget* parent, double points, bool bold) {
    auto* l = new QLabel(parent);
    // Names and descriptions come from data; as plain text, a "<" in them is shown and not taken
    // as markup.
    l->setTextFormat(Qt::PlainText);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(platform::ui::pt(points));
    f.setBold(bold);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

// Pads to at least two digits for the picture's file name: 7 gives "07", 12 gives "12", and 123
// stays "123".
QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

frmUnlocked::frmUnlocked(QWidget* owner) : Form(owner, Qt::Tool) {
    setObjectName(QStringLiteral("frmUnlocked"));
    setWindowTitle(QStringLiteral("Achievement Unlocked"));
    KeyPreview = true;
    setCursor(programCursor());
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);
    // The window's background (black: see-through).
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, Qt::black);
    setPalette(back);

    // Back to front: the banner's round end, the banner, the badge.
    shpRight = new Painted(this, Painted::Kind::Circle, kGreen);
    picText = new QWidget(this);
    picText->setAutoFillBackground(true);
    QPalette green = picText->palette();
    green.setColor(QPalette::Window, kGreen);
    picText->setPalette(green);

    lblUnlocked = whiteText(picText, 26.25, true);
    lblUnlocked->setText(QStringLiteral("Achievement Unlocked"));
    lblUnlocked->adjustSize();
    lblUnlocked->move(px(1200), px(360));
    imgP = new QLabel(picText);
    imgP->setPixmap(Endgame::Pictures::Line_Icon());
    placeTwips(imgP, 1200, 1110, 540, 525);
    lblAName = whiteText(picText, 26.25, false);
    lblAName->move(px(1800), px(1080));
    lblAText = whiteText(picText, kTextPoints, false);
    lblAText->setWordWrap(true);
    lblAText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAText->hide();

    picLeft = new QWidget(this);
    picLeft->setAutoFillBackground(true);
    // The same black as the window, so the area around the disc becomes see-through too.
    picLeft->setPalette(back);
    placeTwips(picLeft, 0, 240, 2655, 2080);
    // Creation order is stacking order among siblings: the strip lies under the disc, and the disc
    // under the picture.
    lblGreen = new Painted(picLeft, Painted::Kind::Rect, kGreen);
    lblTest = new Painted(picLeft, Painted::Kind::Circle, Qt::white);
    placeTwips(lblTest, 510, 0, 2055, 2055);
    imgTrophy = new QLabel(picLeft);
    imgTrophy->setPixmap(Endgame::Pictures::Trophy());
    imgTrophy->adjustSize();
    imgTrophy->move(px(900), px(450));

    // Needs the four moving widgets to exist, and must come before Read_Achievement, which fits
    // the description to the box set here.
    placeMoving();

    // The timers repeat and are created stopped, so a step that is to run once has to stop its own
    // timer.
    auto timer = [this](int ms, void (frmUnlocked::*tick)()) {
        auto* t = new QTimer(this);
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, tick);
        return t;
    };
    tmrSlide = timer(20, &frmUnlocked::tmrSlide_Timer);
    tmrDesc = timer(2000, &frmUnlocked::tmrDesc_Timer);
    tmrDescSlideUp = timer(30, &frmUnlocked::tmrDescSlideUp_Timer);
    tmrWait = timer(3000, &frmUnlocked::tmrWait_Timer);
    tmrClose = timer(1, &frmUnlocked::tmrClose_Timer);
    tmrDelay = timer(150, &frmUnlocked::tmrDelay_Timer);

    // Loading: black becomes see-through; the texts and the picture of the achievement.
    Transparent::Make_Transparent(this, true, false, 255, 0);
    FirstTime = true;
    Read_Achievement(G_Awards.Achievement_Id);
    Show_Achievement_Picture(G_Awards.Achievement_Id);
    centerOnScreen();
}

// The coordinates belong to different parents: the circle and banner move in the window, the strip
// in the badge, the description in the banner.
void frmUnlocked::placeMoving() {
    placeTwips(shpRight, shpRightLeft_, 240, 2295, 2055);
    placeTwips(picText, picTextLeft_, 240, 7600, 2050);
    placeTwips(lblGreen, 1560, 0, lblGreenWidth_, 2055);
    placeTwips(lblAText, 1290, lblATextTop_, 5400, 1290);
}

// Call it after placeMoving, so that the shape follows the new positions.
void frmUnlocked::renewShape() {
    // The see-through parts change as the banner moves (a platform without window shapes, such as
    // the off-screen one, keeps the whole window).
    if (isVisible() && QGuiApplication::platformName() != QLatin1String("offscreen"))
        Transparent::Make_Transparent(this, true, false, 255, 0);
}

void frmUnlocked::Read_Achievement(int number) {
    const int pos = File_IO::Find_Achievement(number);
    // Position 0 counts as not found. The three lists are checked separately because one may be
    // shorter than the others; a failed check leaves the texts empty.
    if (pos > 0 && pos < int(G_Awards.Achievement_Names.size()) &&
        pos < int(G_Awards.Achievement_Texts.size()) && pos < int(G_Awards.Achievement_Points.size())) {
        A_Name = G_Awards.Achievement_Names[pos];
        A_Text = G_Awards.Achievement_Texts[pos];
        lblAName->setText(QString::number(G_Awards.Achievement_Points[size_t(pos)]) + QStringLiteral(" - ") +
                          A_Name);
        lblAText->setText(A_Text);
        // The description wraps in its box and shrinks until its last words fit.
        fitWrappedText(lblAText, kTextPoints, kSmallestTextPoints);
    } else {
        A_Name.clear();
        A_Text.clear();
        lblAName->clear();
        lblAText->clear();
    }
    lblAName->adjustSize();
}

void frmUnlocked::Show_Achievement_Picture(int number) {
    const QString path = platform::programPath(QStringLiteral("Images/Achievements/") + twoDigits(number) +
                                               QStringLiteral(".gif"));
    // Returning early keeps the trophy drawing set by the constructor.
    if (!File_IO::File_Exists(path)) return;
    int error = 0;
    const QPixmap picture = QPixmap::fromImage(platform::readPicture(path, false, &error));
    if (picture.isNull() && platform::isNoPictureFile(error)) return; // as a missing picture
    if (picture.isNull()) {
        Menus::Error_Popup(QStringLiteral("Show_Achievement_Picture in frmUnlocked"), 481,
                           QStringLiteral("Invalid picture"));
        return;
    }
    imgTrophy->setPixmap(platform::ui::scaledPicture(picture));
    imgTrophy->adjustSize();
    // The picture and the disc share a parent, so their coordinates match. A disc at x 34, 137
    // wide, puts a picture 97 wide at 34 + 40 / 2 = 54.
    const QRect disc = lblTest->geometry();
    imgTrophy->move(disc.x() + (disc.width() - imgTrophy->width()) / 2,
                    disc.y() + (disc.height() - imgTrophy->height()) / 2);
}

void frmUnlocked::Form_FirstActivate() {
    tmrSlide->start();
    if (!G_Sounds.Mute_Sounds)
        Endgame::Play_Unlocked_Sound(platform::programPath(QStringLiteral("Sounds/Unlocked.mp3")));
}

// The circle goes from 240 to 8240 in ten ticks (7440 is not yet past 7700), about 200 ms, while
// the banner goes from -6285 to 1715. The strip grows 15, 815, 1615 and then stops.
void frmUnlocked::tmrSlide_Timer() {
    shpRightLeft_ += 800;
    picTextLeft_ += 800;
    if (lblGreenWidth_ < 1600) lblGreenWidth_ += 800;
    placeMoving();
    if (shpRightLeft_ > 7700) {
        tmrSlide->stop();
        tmrDesc->start();
    }
    renewShape();
}

void frmUnlocked::tmrDesc_Timer() {
    tmrDesc->stop();
    lblUnlocked->hide();
    lblAName->hide();
    imgP->hide();
    lblAText->show();
    // Both timers run together: the description needs six ticks of 30 ms to rise from 1600 to 400,
    // well within the three-second wait.
    tmrWait->start();
    tmrDescSlideUp->start();
}

void frmUnlocked::tmrDescSlideUp_Timer() {
    lblATextTop_ -= 200;
    // No renewShape is needed, since the description moves inside the banner and the outline stays
    // the same.
    placeMoving();
    if (lblATextTop_ <= 400) tmrDescSlideUp->stop();
}

void frmUnlocked::tmrWait_Timer() {
    tmrWait->stop();
    tmrClose->start();
}

// Reverses the slide in the same steps: ten ticks bring the circle from 8240 back to exactly 240.
// Changing the slide's step or limit means changing this end test as well.
void frmUnlocked::tmrClose_Timer() {
    shpRightLeft_ -= 800;
    picTextLeft_ -= 800;
    if (shpRightLeft_ <= 240) {
        tmrClose->stop();
        // Set before placeMoving below, so that the last tick also draws the strip at its starting
        // width.
        lblGreenWidth_ = 15;
        tmrDelay->start();
    }
    placeMoving();
    renewShape();
}

void frmUnlocked::tmrDelay_Timer() {
    tmrDelay->stop();
    recordAndClose();
}

bool frmUnlocked::Form_KeyDown(QKeyEvent& key) {
    if (key.key() != Qt::Key_Escape) return false;
    recordAndClose();
    return true;
}

void frmUnlocked::recordAndClose() {
    // Only the first call counts, so the unlock is not recorded twice when Esc and the last timer
    // both lead here.
    if (done_) return;
    done_ = true;
    for (QTimer* t : {tmrSlide, tmrDesc, tmrDescSlideUp, tmrWait, tmrClose, tmrDelay})
        t->stop();
    // The guard notices if the popup is destroyed during the recording; Unload is then skipped.
    QPointer<frmUnlocked> self(this);
    Update_Achievements(G_Awards.Achievement_Player, G_Awards.Achievement_Id);
    if (self) Unload();
}

void frmUnlocked::Update_Achievements(const QString& player, int number) {
    try {
        File_IO::Update_Achievements(player, number);
    } catch (const std::exception& e) {
        // The exception ends here, so recordAndClose still goes on to close the popup after a
        // failed write.
        Menus::Error_Trap(QStringLiteral("Update_Achievements"), QStringLiteral("frmUnlocked"), e);
    }
}

void frmUnlocked::Show_Unlocked(QWidget* owner) {
    // An open modal window is preferred as owner over the current game form; an owner passed by
    // the caller comes before both.
    if (!owner) owner = QApplication::activeModalWidget();
    if (!owner) owner = G_Game.Current_Form;
    Show_Modal(new frmUnlocked(owner));
}

void Install_Unlocked_Popup() {
    // The hook passes no owner, so Show_Unlocked picks one afresh at each unlock.
    File_IO::Unlocked_Popup_Hook() = [] { frmUnlocked::Show_Unlocked(); };
}

#include "moc_frm_unlocked.cpp"
