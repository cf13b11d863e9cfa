/*
 * Runs the Updater's window through its three steps, leaving the file work to updater::Swap and
 * showing how far it got. Form_Load clears leftovers, checks the new file and makes the backup,
 * then starts tmrFileLocked. That timer polls until the first wait is over and hands over to
 * tmrFileLocked2, which completes the last step and reveals the launch button. A failure reported
 * by the swap ends the window, while an exception only stops the timers and leaves the window
 * open. ended_ tells late ticks, and a Form_Load that resumes after processing events, to do
 * nothing more.
 */
#include "online/ui/frm_updater.h"

#include "platform/app_error.h"
#include "platform/do_events.h"
#include "platform/ui/twips.h"
#include "shell/ui/popups.h"
#include "shell/ui/window_parts.h"
#include "store/state_buttons.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_sounds.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProcess>

#include <cstdio>

using namespace platform::ui;

namespace {

// A function-local static, so it exists from its first use on. An empty launcher makes
// cmdStart_Click fall back to startDetached.
frmUpdater::Launcher& launcher() {
    static frmUpdater::Launcher l;
    return l;
}

bool startDetached(const QString& program, const QString& folder) {
    return QProcess::startDetached(program, QStringList(), folder);
}

using Menus::Arial;

using Menus::Set_Label_Colour;

// Goes through Qt's file name encoding, so that the path carries the bytes the file system uses
// for this folder. cmdStart_Click decodes the other way.
std::filesystem::path fs_path_of(const QString& folder) {
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

const QColor kStepPending = fromBgr(0xC0C0C0);
const QColor kBand = fromBgr(0x80FF80);

} // namespace

// Hands back the launcher that was installed, so that a caller can restore it afterwards.
frmUpdater::Launcher frmUpdater::setLauncher(Launcher l) {
    Launcher old = std::move(launcher());
    launcher() = std::move(l);
    return old;
}

QPixmap frmUpdater::Draw_Check_Mark(int size) {
    QPixmap pm(size, size);
    // A new pixmap has undefined content; without this fill, stray pixels could show around the
    // tick.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(fromBgr(0x00C000), size * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath tick;
    tick.moveTo(size * 0.14, size * 0.52);
    tick.lineTo(size * 0.40, size * 0.78);
    tick.lineTo(size * 0.88, size * 0.20);
    p.drawPath(tick);
    return pm;
}

// Only builds the window and connects its signals: no step runs and no timer starts before
// Form_Load. The child widgets and timers have this window as parent, which deletes them with it.
frmUpdater::frmUpdater(const QString& folder, updater::Swap_Hooks hooks)
    : Form(nullptr), folder_(folder),
      swap_(std::make_unique<updater::Swap>(updater::Swap_Paths::In(fs_path_of(folder)), std::move(hooks))) {
    setObjectName(QStringLiteral("frmUpdater"));
    setWindowTitle(QStringLiteral("Vantorel Updater"));
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);

    lblMessageHeaderBackground = new QLabel(this);
    lblMessageHeaderBackground->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblMessageHeaderBackground->setAutoFillBackground(true);
    QPalette band = lblMessageHeaderBackground->palette();
    band.setColor(QPalette::Window, kBand);
    band.setColor(QPalette::WindowText, Qt::black);
    lblMessageHeaderBackground->setPalette(band);
    placeTwips(lblMessageHeaderBackground, 0, 0, 6000, 615);

    lblMessageTitle = new QLabel(QStringLiteral("Vantorel Updater"), this);
    lblMessageTitle->setFont(Arial(18, true));
    lblMessageTitle->setAlignment(Qt::AlignCenter);
    Set_Label_Colour(lblMessageTitle, Qt::black);
    placeTwips(lblMessageTitle, 0, 60, kDesignWidth, 495);
    makeDragHandle(lblMessageTitle);

    // Created after the title because later siblings stack on top: the title spans the full width
    // and would otherwise cover the cross and take its clicks.
    lblClose = new CloseCross(this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    lblClose->setTextColor(Qt::black);
    placeTwips(lblClose, kDesignWidth - 600, 30, 555, 555);

    const QString steps[3] = {QStringLiteral("1) Checking for New Version."),
                              QStringLiteral("2) Making Backup."), QStringLiteral("3) Update Complete.")};
    const QPixmap check = Draw_Check_Mark(px(450));
    for (int i = 0; i < 3; ++i) {
        lblSteps[i] = new QLabel(steps[i], this);
        lblSteps[i]->setFont(Arial(15.75, false));
        Set_Label_Colour(lblSteps[i], kStepPending);
        // Rows are 600 twips apart, so the labels start at 930, 1530 and 2130. A tick is 30 lower
        // in height than its label and starts 15 further down, which centres the two on each
        // other.
        placeTwips(lblSteps[i], 1020, 930 + i * 600, 4800, 480);
        lblCheck[i] = new QLabel(this);
        lblCheck[i]->setPixmap(check);
        placeTwips(lblCheck[i], 420, 945 + i * 600, 450, 450);
        lblCheck[i]->hide();
    }

    cmdStart = new QPushButton(QStringLiteral("Launch Vantorel"), this);
    cmdStart->setFont(Arial(15.75, false));
    cmdStart->setStyleSheet(
        platform::ui::sheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                           " border: 1px solid #404040; border-radius: 2px; }"
                                           "QPushButton:pressed { background-color: %2; }")
                                .arg(kBand.name(), kBand.darker(115).name())));
    cmdStart->setCursor(Qt::PointingHandCursor);
    placeTwips(cmdStart, (kDesignWidth - 3300) / 2, 2895, 3300, 690);
    cmdStart->hide();

    // Lies outside the visible area. tmrFileLocked2_Timer gives it the focus, so that a key
    // pressed as the launch button appears does not trigger that button.
    picDecoy = new QWidget(this);
    picDecoy->setFocusPolicy(Qt::StrongFocus);
    placeTwips(picDecoy, -1500, -1500, 300, 300);

    tmrFileLocked = new QTimer(this);
    tmrFileLocked->setInterval(20);
    tmrFileLocked2 = new QTimer(this);
    tmrFileLocked2->setInterval(20);
    connect(tmrFileLocked, &QTimer::timeout, this, &frmUpdater::tmrFileLocked_Timer);
    connect(tmrFileLocked2, &QTimer::timeout, this, &frmUpdater::tmrFileLocked2_Timer);
    connect(cmdStart, &QPushButton::clicked, this, &frmUpdater::cmdStart_Click);
    connect(lblClose, &CloseCross::clicked, this, &frmUpdater::lblClose_Click);
    centerOnScreen();
}

frmUpdater::~frmUpdater() = default;

void frmUpdater::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(240, 240, 240));
    p.setPen(QColor(100, 100, 100));
    // A one-pixel outline is drawn one pixel past the rectangle's width and height, so it is
    // shrunk by one to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// index counts from 0 and stepsDone_ from 1: Step_Done(1) marks the backup row and leaves
// stepsDone_ at 2.
void frmUpdater::Step_Done(int index) {
    Set_Label_Colour(lblSteps[size_t(index)], Qt::black);
    lblCheck[size_t(index)]->show();
    stepsDone_ = index + 1;
}

void frmUpdater::Form_Load() {
    try {
        G_Buttons.Button_Hover_Color = QStringLiteral("&HC0FFC0");
        G_Buttons.Button_Color = QStringLiteral("&HF5F5F5");
        platform::ui::setButtonColors(G_Buttons.Button_Color, G_Buttons.Button_Hover_Color, G_Buttons.Danger_Hover_Color);
        show();
        raise();
        activateWindow();
        // Copies that an interrupted run left behind go first, whatever happens next.
        swap_->Remove_Leftovers();
        // Each step runs only if the one before it succeeded. Fail shows the message and ends the
        // window, so the return must skip everything below.
        if (auto failure = swap_->Check_New_File()) return Fail(*failure);
        Step_Done(0);
        if (auto failure = swap_->Make_Backup()) return Fail(*failure);
        Step_Done(1);
        // Let the window show the two ticks before the wait; a close meanwhile ends everything.
        QPointer<frmUpdater> self(this);
        platform::doEvents();
        // The events just processed may have closed or even deleted this window, so self has to be
        // tested before the member ended_ is read.
        if (!self || ended_) return;
        // The wait is set up before the timer starts, so that the first tick already has a wait to
        // ask about.
        swap_->Start_Program_Wait();
        tmrFileLocked->start();
    } catch (const std::exception& e) {
        Error_Text(QStringLiteral("Form_Load"), &e);
    } catch (...) {
        Error_Text(QStringLiteral("Form_Load"), nullptr);
    }
}

// Each tick asks the swap once and returns, which keeps the window responsive. Waiting leaves the
// timer running; any other result stops it, and the second timer starts only if that result is not
// a failure.
void frmUpdater::tmrFileLocked_Timer() {
    if (ended_) return;
    try {
        const updater::Wait_Result r = swap_->Program_Wait_Tick();
        if (r == updater::Wait_Result::Waiting) return;
        tmrFileLocked->stop();
        if (r == updater::Wait_Result::Failed) return Fail(swap_->Failure());
        tmrFileLocked2->start();
    } catch (const std::exception& e) {
        Error_Text(QStringLiteral("tmrFileLocked_Timer"), &e);
    } catch (...) {
        Error_Text(QStringLiteral("tmrFileLocked_Timer"), nullptr);
    }
}

// Reached only after the first wait ended without failure. The launch button stays hidden until
// the swap stops reporting Waiting.
void frmUpdater::tmrFileLocked2_Timer() {
    if (ended_) return;
    try {
        if (swap_->New_File_Wait_Tick() == updater::Wait_Result::Waiting) return;
        tmrFileLocked2->stop();
        Step_Done(2);
        cmdStart->show();
        picDecoy->setFocus();
    } catch (const std::exception& e) {
        Error_Text(QStringLiteral("tmrFileLocked2_Timer"), &e);
    } catch (...) {
        Error_Text(QStringLiteral("tmrFileLocked2_Timer"), nullptr);
    }
}

// The program is started detached so that it outlives the Updater. The window ends whether or not
// the start worked; a failed start is reported first.
void frmUpdater::cmdStart_Click() {
    const QString program =
        QFile::decodeName(QByteArray::fromStdString(swap_->Paths().Program_File.string()));
    const bool started = launcher() ? launcher()(program, folder_) : startDetached(program, folder_);
    if (!started)
        Message_Popup(QStringLiteral("Vantorel could not be started.\r\n\r\n"
                                     "Please start it from the Vantorel folder."),
                      QStringLiteral("Launch Failed"), Message_Kind::OK, QStringLiteral("Red"), 14);
    End();
}

void frmUpdater::lblClose_Click() {
    End();
}

// The base class decides first: if it sets cancel, the window stays open and its running wait must
// not be touched.
void frmUpdater::Form_Unload(bool& cancel) {
    Form::Form_Unload(cancel);
    if (cancel) return;
    // Closing abandons any running wait; the files stay as the step reached left them.
    ended_ = true;
    tmrFileLocked->stop();
    tmrFileLocked2->stop();
}

// ended_ is set before Unload, so that anything running during the unload already sees the window
// as ended.
void frmUpdater::End() {
    ended_ = true;
    tmrFileLocked->stop();
    tmrFileLocked2->stop();
    Unload();
}

// Both timers stop before the message appears, since a tick arriving while it is open would carry
// on with the swap behind it.
void frmUpdater::Fail(const updater::Swap_Message& message) {
    tmrFileLocked->stop();
    tmrFileLocked2->stop();
    Message_Popup(QString::fromStdString(message.Body), QString::fromStdString(message.Title), Message_Kind::OK,
                  QStringLiteral("Red"), message.Font_Size);
    End();
}

// e is null for an exception that is not a std::exception; the cast then gives null too, and the
// text stays "Unknown error" with number 0. Only an AppError brings its own number.
void frmUpdater::Error_Text(const QString& procedure, const std::exception* e) {
    tmrFileLocked->stop();
    tmrFileLocked2->stop();
    long number = 0;
    QString description = QStringLiteral("Unknown error");
    if (const auto* app = dynamic_cast<const AppError*>(e)) {
        number = app->number;
        description = app->description;
    } else if (e) {
        description = QString::fromLocal8Bit(e->what());
    }
    G_Popup.Message_Text =
        Menus::Format_Error_Text(procedure + QStringLiteral(" in frmUpdater"), number, description);
    Message_Popup(G_Popup.Message_Text, QStringLiteral("Error"), Message_Kind::OK, QStringLiteral("Red"), 12);
}

Popup_Answer frmUpdater::Message_Popup(const QString& message, const QString& title, Message_Kind kind,
                                       const QString& color, int fSize) {
    // Every message also goes to the standard error output, for a terminal or a log.
    QString line = message;
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "Vantorel Updater: %s\n%s\n", qUtf8Printable(title), qUtf8Printable(line));
    std::fflush(stderr);
    // The popup stays above this window and makes no sound.
    const bool mute = G_Sounds.Mute_Sounds;
    QWidget* const owner = G_Game.Current_Form;
    // These two settings are shared with the rest of the program, so they were saved above, are
    // changed for the length of the popup and are put back when it returns.
    G_Sounds.Mute_Sounds = true;
    G_Game.Current_Form = this;
    const Popup_Answer answer = Menus::Message_Popup(
        message, title, kind == Message_Kind::OK ? Message_Kind::OK : Message_Kind::Yes_No, color, fSize);
    G_Sounds.Mute_Sounds = mute;
    G_Game.Current_Form = owner;
    return answer;
}

#include "moc_frm_updater.cpp"
