#include "shell/ui/frm_start.h"

#include "board/board_pictures.h"
#include "platform/do_events.h"
#include "platform/helper_threads.h"
#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/random_source.h"
#include "platform/startup_stamp.h"
#include "platform/ui/app_look.h"
#include "platform/ui/steps.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_loading.h"
#include "shell/ui/frm_music.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screens.h"
#include "shell/ui/themes.h"
#include "shell/update_check.h"
#include "store/backgrounds_file.h"
#include "store/image_sets.h"
#include "store/lockouts_file.h"
#include "store/merge.h"
#include "store/players.h"
#include "store/records_file.h"
#include "store/settings_file.h"
#include "store/settings_screen_model.h"
#include "store/sound_requests.h"
#include "store/sounds_file.h"
#include "store/state_buttons.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_locks.h"
#include "store/state_popup.h"
#include "store/state_sounds.h"
#include "store/state_window.h"
#include "store/themes_file.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

using platform::ui::placeTwips;
using platform::ui::px;

namespace {
QFont Logo_Face(int pixels, bool bold) {
    QFont f(platform::ui::sansFamily());
    f.setPixelSize(platform::ui::dp(pixels));
    f.setBold(bold);
    return f;
}

// Runs one loader; a loader that fails in a way it does not report itself is reported here, and
// the loading goes on.
void Run_Loader(const std::function<void()>& loader) {
    try {
        loader();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Form_Load"), QStringLiteral("frmStart"), e);
    }
}
} // namespace

// ---- Logo box -----------------------------------------------------------------------------------

Logo_Box::Logo_Box(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Logo_Box::Cls_And_Print(const QString& text) {
    if (canvas_.size() != size()) canvas_ = QPixmap(size());
    canvas_.fill(Qt::black);
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!text.isEmpty()) {  // the blank box needs no font
        p.setFont(font());
        p.setPen(ForeColor);
        const QFontMetrics fm(font());
        p.drawText(QPointF(0, fm.ascent() - fm.descent() / 2.0), text);
    }
    printed_ = ForeColor;
    update();
}

void Logo_Box::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (canvas_.isNull()) p.fillRect(rect(), Qt::black);
    else p.drawPixmap(0, 0, canvas_);
}

// ---- Start screen -------------------------------------------------------------------------------

namespace {
// The start screen's picture on its way from the disk (see Begin_Background_Decode).
std::future<QImage>& Background_Decoding() {
    static std::future<QImage> decoding;
    return decoding;
}
} // namespace

frmStart::frmStart() : Form(nullptr) {
    setObjectName(QStringLiteral("frmStart"));
    // The start picture covers the whole screen: no background is filled beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Vantorel"));
    setWidth(kWidth);
    setHeight(kHeight);
    centerOnScreen();
    KeyPreview = false;

    tmrSlide = new QTimer(this);
    tmrSlide->setInterval(40);
    connect(tmrSlide, &QTimer::timeout, this, [this] { tmrSlide_Timer(); });

    picLogo = new Logo_Box(this);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    placeTwips(picLogo, 19680, 2640, 8775, 1815);
    picLogo->setFont(Logo_Face(120, true));
    picLogo->Cls_And_Print(QString());

    lblCRL = new QLabel(QStringLiteral("by Copperell Studio"), this);
    lblCRL->setObjectName(QStringLiteral("lblCRL"));
    lblCRL->setFont(Logo_Face(27, false));
    lblCRL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCRL->adjustSize();
    // Right-aligned and sized to its text: the right edge stays where the design puts it.
    lblCRL->move(px(23205 + 4365) - lblCRL->width(), px(4440));
    Menus::Set_Text_Color(lblCRL, platform::ui::fromBgr(kMakerColor));

    Begin_Background_Decode();
    decoding_ = std::move(Background_Decoding());
}

void frmStart::Begin_Background_Decode() {
    std::future<QImage>& decoding = Background_Decoding();
    if (decoding.valid()) return;
    // The shipped picture is stored without compression (2 MB instead of 0.4 MB): it decodes in
    // about half the time, and it is on the way to the first paint.
    const QString picture = platform::programPath(QStringLiteral("Images/StartBackground.png"));
    // Without a thread to spare, it is decoded where the screen first needs it.
    decoding = platform::runBeside([picture] {
        const QImage image = platform::readPicture(picture);
        // Made at the screen's size on the display here, off the program's way.
        return platform::ui::scaledPicture(image.convertToFormat(
            image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32));
    });
}

frmStart::~frmStart() {
    if (Menus::Start_Screen() == this) Menus::Set_Start_Screen(nullptr);
}

void frmStart::Loading_Step(const QString& caption) {
    Steps_Shown << caption;
    if (loading_) {
        loading_->Set_Progress(int(Steps_Shown.size()));
        loading_->lblLoading->setText(caption);
        loading_->lblLoading->adjustSize();
    }
    platform::doEvents();
}

void frmStart::Show_Merge_Progress(int done, int total) {
    const QString caption = QStringLiteral("Player Files %1 of %2").arg(done).arg(total);
    if (!Merge_Progress_Shown.isEmpty() && Merge_Progress_Shown.last() == caption) return;
    Merge_Progress_Shown << caption;
    if (loading_) {
        loading_->Set_Merge_Progress(done, total);
        loading_->lblLoading->setText(caption);
        loading_->lblLoading->adjustSize();
    }
    platform::doEvents();
}

bool frmStart::Form_Load() {
    CRL_Design_Color = kMakerColor;
    Menus::Set_Text_Color(lblCRL, Qt::black);
    platform::Randomize();
    G_Buttons.Button_Hover_Color = QStringLiteral("&HC0FFC0");
    G_Buttons.Button_Color = QStringLiteral("&HF5F5F5");
    G_Buttons.Danger_Hover_Color = QStringLiteral("&H7878FF");
    platform::ui::setButtonColors(G_Buttons.Button_Color, G_Buttons.Button_Hover_Color, G_Buttons.Danger_Hover_Color);

    loading_ = new frmLoading();
    loading_->show();
    loading_->raise();
    // Start-up's waits (pending events, each loader) may close the start screen, and the program
    // may end meanwhile: the runner stops after the step that closed it, each step when it ended.
    if (!platform::ui::Run_Steps(*this, {[] { platform::doEvents(); }})) return false;

    const QFileInfo data(platform::programPath(QStringLiteral("Data")));
    if (!data.isDir()) {
        if (loading_) loading_->Unload();
        // No header will paint: what start-up left until then (the program's icon) goes now.
        platform::firstPaintOver();
        G_Popup.Message_Text = QStringLiteral("The Data folder is missing from\r\n") + platform::appPath() +
                         QStringLiteral("\r\n\r\nVantorel can't start without it.\r\n") +
                         QStringLiteral("Reinstalling Vantorel will put it back.");
        Menus::Message_Popup(G_Popup.Message_Text, QStringLiteral("Data Folder Not Found"), Message_Kind::OK, QStringLiteral("Red"), 14);
        Menus::Shutdown();
        return false;
    }

    const QPointer<frmStart> self(this);
    if (!platform::ui::Run_Steps(*this, {[self] {
                                             // The players' part goes on beside; the start screen
                                             // takes its end once its first picture is on the way.
                                             Run_Loader([] {
                                                 File_IO::Merge_All_Defaults({}, File_IO::Player_Files::Begun_Beside);
                                             });
                                             Run_Loader([] { Update::Start_Startup_Update_Check(); });
                                         }}))
        return false;

    struct Load_Step {
        const char* caption;
        std::function<void()> load;
    };
    const Load_Step steps[] = {
        {"Settings", [] { File_IO::Load_Settings(); }},
        {"Backgrounds", [] { File_IO::Load_Backgrounds(); }},
        {"Image Sets", [] { File_IO::Load_Image_Set(); }},
        {"Records", [] { File_IO::Load_Records(); }},
        {"Sounds", [] { File_IO::Load_Sounds(); }},
        {"Color Themes",
         [] {
             File_IO::Get_Color_Themes();
             // The theme box shows the theme in force; a name the list does not hold leaves the box
             // as it was. (The settings writer takes the theme name from this box.)
             try {
                 File_IO::Settings_Screen().setText(QStringLiteral("cboColorThemes"), G_Colours.Color_Theme_Name);
             } catch (...) {
             }
         }},
        {"Creating Reserved Players", [] { File_IO::Create_Reserved_Players(); }},
    };
    for (const Load_Step& step : steps)
        if (!platform::ui::Run_Steps(*this, {[&] {
                                                 Loading_Step(QString::fromLatin1(step.caption));
                                                 return !Menus::Program_Ended();
                                             },
                                             [&] {
                                                 if (QLatin1String(step.caption) == QLatin1String("Settings"))
                                                     KeyPreview = true;
                                                 Run_Loader(step.load);
                                                 return !Menus::Program_Ended();
                                             }}))
            return false;
    G_Window.Main_Top = Top();
    G_Window.Main_Left = Left();
    return true;
}

void frmStart::Form_Activate() {
    // An activation that arrives while the first one waits (the welcome screen) returns at once.
    if (G_Window.Startup_Done || activating_) return;
    activating_ = true;
    platform::ui::Run_Steps(*this, {[this] { First_Activation(); }, [this] { activating_ = false; }});
}

void frmStart::First_Activation() {
    frmMusic::Get().MMControl1_Close();
    G_Game.Current_Form = this;
    KeyPreview = true;

    if (!(G_Window.Main_Top > 0 || G_Window.Main_Left > 0)) {
        G_Window.Main_Left = Left();
        G_Window.Main_Top = Top();
    }
    // The waits below (the header's colours, pending events, the lockouts, the welcome screen, the
    // start sound) may close the start screen, and the program may end meanwhile: the runner stops
    // after the step that closed it, each step when the program ended.
    const auto going_on = [] { return !Menus::Program_Ended(); };
    platform::ui::Run_Steps(
        *this, {// The header goes over the start screen before the screen's first picture is drawn,
                // so that one picture carries both (the header's colours let pending events run).
                [this] {
                    setUpdatesEnabled(false);
                    Menus::Reload_Header(this);
                },
                // The picture is then drawn at once: a paint asked for while updates were held can
                // be left waiting for a request that never comes.
                [&] {
                    setUpdatesEnabled(true);
                    repaint();
                    platform::doEvents();
                    return going_on();
                },
                // The games' screens are made once the first picture is on the display, in the
                // pauses of the steps below and while the start screen waits, so that the first
                // pick finds its screen made: one made before would hold up that picture.
                [] { platform::afterFirstPaint([] { Menus::Make_Spares_Of_The_Games(); }); },
                [&] {
                    Take_Player_Merge();
                    return going_on();
                },
                [&] {
                    setCursor(platform::ui::programCursor());
                    Loading_Step(QStringLiteral("Checking Lockouts"));
                    return going_on();
                },
                [] { Run_Loader([] { File_IO::Check_Lockouts(); }); },
                [&] {
                    if (loading_) loading_->Unload();
                    G_Window.Main_Top = Top();
                    G_Window.Main_Left = Left();
                    if (G_Locks.Show_Welcome)
                        if (auto& welcome = Menus::Windows().Show_Welcome) welcome();
                    return going_on();
                },
                [&] {
                    if (G_Window.Startup_Done) return false;
                    if (!G_Sounds.Mute_Sounds)
                        File_IO::Play_Sound(QStringLiteral("Other"), QStringLiteral("Start Up"), false);
                    return going_on();
                },
                [this] {
                    G_Window.Startup_Done = true;
                    Color_Change();
                }});
}

void frmStart::Take_Player_Merge() {
    // Until the merge's checks have found the files to rewrite (mostly none) the events go on,
    // the first paint among them; a merge that rewrites files is then counted in the loading
    // window, which lets events run as it shows each count.
    const QPointer<frmStart> self(this);
    int done = 0, total = 0;
    while (File_IO::Player_Merge_Going_On(done, total) && total == 0) {
        QEventLoop wait;
        QTimer::singleShot(5, &wait, &QEventLoop::quit);
        wait.exec();
        if (!self || Menus::Program_Ended()) return;
    }
    Run_Loader([self] {
        File_IO::End_Player_Merge([self](int done, int total) {
            if (self) self->Show_Merge_Progress(done, total);
        });
    });
}

void frmStart::Color_Change() {
    Step_Count = 0;
    Poll_Ticks = 0;
    Update_Finished = false;
    tmrSlide->setInterval(40);
    tmrSlide->start();
}

void frmStart::tmrSlide_Timer() {
    if (Step_Count < 100) {
        ++Step_Count;
        picLogo->Cls_And_Print(QStringLiteral("Vantorel"));
        const int red = int(std::lrint(Step_Count * 2.55));
        const int green = int(std::lrint(Step_Count * 1.28));
        picLogo->ForeColor = QColor(red, green, 0);
        if (Step_Count == 100) lblCRL->hide();
        else
            Menus::Set_Text_Color(lblCRL,
                                  platform::ui::fromBgr(Fade_Color(CRL_Design_Color, float(Step_Count) / 100.0f)));
    }
    if (!Update_Finished) {
        ++Poll_Ticks;
        if (Poll_Ticks % 6 == 0 && Update::Poll_Startup_Update_Check()) Update_Finished = true;
    }
    if (Step_Count == 100 && Update_Finished) {
        tmrSlide->stop();
        lblCRL->hide();
    }
}

int frmStart::Fade_Color(int colour, float factor) {
    const long red = colour % 256;
    const long green = (colour / 256) % 256;
    const long blue = (colour / 65536) % 256;
    const auto scale = [factor](long part) { return std::lrint(double(part) * double(factor)); };
    return int(scale(red) + scale(green) * 256 + scale(blue) * 65536);
}

bool frmStart::Form_KeyDown(QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        Menus::Shutdown();
        return true;
    }
    if (key.key() == Qt::Key_F1) {
        if (auto& help = Menus::Windows().Show_Help) help(this);
        return true;
    }
    return false;
}

void frmStart::Form_Unload(bool& cancel) {
    if (Menus::Program_Ended()) return;
    cancel = true;
    // The window shows the screen laid over the start screen: its close is that screen's.
    if (auto* shown = qobject_cast<platform::ui::Form*>(platform::ui::screenShownIn(this)); shown && shown != this) {
        shown->Unload();
        return;
    }
    QTimer::singleShot(0, qApp, [] {
        if (!Menus::Program_Ended()) Menus::Shutdown();
    });
}

void frmStart::paintEvent(QPaintEvent*) {
    if (decoding_.valid()) {
        background_ = decoding_.get();
        if (background_.isNull()) background_ = Draw_Background();
    }
    QPainter p(this);
    p.drawImage(rect(), background_);
}

QImage frmStart::Draw_Background() {
    // Drawn in pixels of the layout, onto a picture of the screen's size on the display.
    const auto L = [](int twips) { return twips / double(platform::kTwipsPerPixel); };
    const int w = kWidth / platform::kTwipsPerPixel, h = kHeight / platform::kTwipsPerPixel;
    QImage img(px(kWidth), px(kHeight), QImage::Format_RGB32);
    QPainter p(&img);
    p.scale(double(img.width()) / w, double(img.height()) / h);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // Night-black room with a warm light on the board at the left.
    p.fillRect(QRect(0, 0, w, h), Qt::black);
    const QPointF boardCentre(w * 0.25, h * 0.54);
    const double boardRadius = h * 0.36;
    QRadialGradient light(boardCentre, boardRadius * 1.9);
    light.setColorAt(0, QColor(90, 70, 40, 150));
    light.setColorAt(0.45, QColor(40, 32, 22, 90));
    light.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRect(0, 0, w, h), light);

    // Cabinet behind the board.
    const QRectF cabinet(boardCentre.x() - boardRadius * 1.2, boardCentre.y() - boardRadius * 1.2,
                         boardRadius * 2.4, boardRadius * 2.4);
    QLinearGradient wood(cabinet.topLeft(), cabinet.bottomRight());
    wood.setColorAt(0, QColor(58, 34, 20));
    wood.setColorAt(1, QColor(30, 16, 9));
    p.setPen(QPen(QColor(90, 60, 36), 3));
    p.setBrush(wood);
    p.drawRoundedRect(cabinet, 14, 14);

    // Shadow and board.
    QRadialGradient shadow(boardCentre + QPointF(14, 18), boardRadius * 1.08);
    shadow.setColorAt(0.85, QColor(0, 0, 0, 160));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(boardCentre + QPointF(14, 18), boardRadius * 1.08, boardRadius * 1.08);
    const QImage board = Board_Pictures::Draw_Board(Board_Pictures::Board_Look::Person);
    const QRectF boardRect(boardCentre.x() - boardRadius, boardCentre.y() - boardRadius, boardRadius * 2,
                           boardRadius * 2);
    p.drawImage(boardRect, board);

    // Three darts in the treble twenty and the bull.
    const auto dart = [&p](QPointF tip, double angle, QColor flight) {
        p.save();
        p.translate(tip);
        p.rotate(angle);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20, 90));
        p.drawEllipse(QPointF(0, 0), 5, 3);
        QLinearGradient barrel(0, -7, 0, 7);
        barrel.setColorAt(0, QColor(230, 230, 235));
        barrel.setColorAt(0.5, QColor(140, 140, 150));
        barrel.setColorAt(1, QColor(60, 60, 70));
        p.setBrush(QColor(200, 200, 205));
        p.drawRect(QRectF(-28, -1.5, 28, 3));
        p.setBrush(barrel);
        p.drawRoundedRect(QRectF(-92, -7, 64, 14), 5, 5);
        p.setBrush(QColor(30, 30, 34));
        p.drawRect(QRectF(-140, -3, 48, 6));
        QPainterPath fl;
        fl.moveTo(-130, 0);
        fl.lineTo(-175, -30);
        fl.lineTo(-200, -30);
        fl.lineTo(-185, 0);
        fl.lineTo(-200, 30);
        fl.lineTo(-175, 30);
        fl.closeSubpath();
        p.setBrush(flight);
        p.setPen(QPen(flight.darker(160), 1.5));
        p.drawPath(fl);
        p.restore();
    };
    const double scale = boardRadius / 7200.0;  // board twips to pixels
    const QColor flight(235, 120, 20);
    dart(boardCentre + QPointF(-260 * scale, -4020 * scale), 200, flight);
    dart(boardCentre + QPointF(1250 * scale, -3820 * scale), 222, flight);
    dart(boardCentre + QPointF(40 * scale, -60 * scale), 210, flight);

    // Accent line and the games on the right.
    const double right = L(19680 + 8775);
    QLinearGradient accent(L(19680), 0, right, 0);
    accent.setColorAt(0, QColor(252, 127, 0, 0));
    accent.setColorAt(1, QColor(252, 127, 0, 230));
    p.fillRect(QRectF(L(19680), L(4440 + 600), right - L(19680), 3), accent);

    QFont tag(platform::ui::sansFamily());
    tag.setPixelSize(30);
    p.setFont(tag);
    p.setPen(QColor(215, 215, 220));
    const QRectF tagRect(L(15000), L(5400), right - L(15000), 44);
    p.drawText(tagRect, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Darts scoring for the home and the pub"));

    QFont list(platform::ui::sansFamily());
    list.setPixelSize(34);
    list.setBold(true);
    p.setFont(list);
    const char* games[] = {"'01", "Cricket", "Around The Clock", "Golf", "Baseball",
                           "Shanghai", "Killer", "Pint Battle", "Practice", "Tournament"};
    double y = h * 0.43;
    for (const char* g : games) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(252, 127, 0));
        p.drawEllipse(QPointF(right - 8, y + 21), 5, 5);
        p.setPen(QColor(236, 236, 240));
        p.drawText(QRectF(L(15000), y, right - L(15000) - 26, 42), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromLatin1(g));
        y += 50;
    }
    QFont small(platform::ui::sansFamily());
    small.setPixelSize(20);
    p.setFont(small);
    p.setPen(QColor(130, 130, 140));
    p.drawText(QRectF(L(15000), h - 60, right - L(15000), 30), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Press Games to play  \u2022  Esc to quit"));
    return img;
}

QImage frmStart::Draw_Icon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF tile(0, 0, size, size);
    QLinearGradient back(0, 0, 0, size);
    back.setColorAt(0, QColor(40, 44, 56));
    back.setColorAt(1, QColor(12, 12, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(tile.adjusted(1, 1, -1, -1), size * 0.18, size * 0.18);
    const QImage board = Board_Pictures::Draw_Board(Board_Pictures::Board_Look::Person);
    const double r = size * 0.44;
    // Only the playing area: the numbers ring would be unreadable this small.
    const double playing = 5500.0 / 7200.0;
    const QRectF source(board.width() * (1 - playing) / 2, board.height() * (1 - playing) / 2, board.width() * playing,
                        board.height() * playing);
    QPainterPath round;
    round.addEllipse(QPointF(size / 2.0, size / 2.0), r, r);
    p.save();
    p.setClipPath(round);
    p.drawImage(QRectF(size / 2.0 - r, size / 2.0 - r, 2 * r, 2 * r), board, source);
    p.restore();
    p.setPen(QPen(QColor(252, 127, 0), size * 0.035));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(size / 2.0, size / 2.0), r, r);
    return img;
}

#include "moc_frm_start.cpp"
