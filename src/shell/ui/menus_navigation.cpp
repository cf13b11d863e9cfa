#include "shell/ui/menus_navigation.h"

#include "shell/ui/game_screen.h"
#include "platform/app_error.h"
#include "platform/do_events.h"
#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/desktop_windows.h"
#include "platform/ui/form.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_loading.h"
#include "shell/ui/frm_menu.h"
#include "shell/ui/frm_music.h"
#include "shell/ui/frm_start.h"
#include "shell/ui/popups.h"
#include "shell/ui/screen_defaults.h"
#include "shell/ui/screens.h"
#include "shell/ui/themes.h"
#include "store/file_io_basics.h"
#include "store/games.h"
#include "store/sound_requests.h"
#include "store/state_game.h"
#include "store/state_pictures.h"
#include "store/state_popup.h"
#include "store/state_sounds.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <cerrno>
#include <vector>

namespace Menus {

namespace {
QPointer<frmStart> g_start;
QPointer<frmHeader> g_header;
bool g_ended = false;
Program_End g_end;

// Every window in the order it was first shown.
class Window_Tracker : public QObject {
public:
    using QObject::QObject;
    std::vector<QPointer<QWidget>> windows;
    void add(QWidget* w) {
        // Windows and screens that have gone leave the list (one more would stay at every switch).
        std::erase_if(windows, [](const QPointer<QWidget>& p) { return p.isNull(); });
        for (const auto& p : windows)
            if (p == w) return;
        windows.emplace_back(w);
    }
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() == QEvent::Show && obj->isWidgetType()) {
            auto* w = static_cast<QWidget*>(obj);
            if (w->isWindow() || platform::ui::asLaidScreen(w)) add(w);
        }
        return false;
    }
};
QPointer<Window_Tracker> g_tracker;

// While a main screen in a window of its own is current the start screen is hidden (it stays loaded
// beneath it): it is then neither a task of its own on the desktop nor a window that could be brought
// up without its header, where Esc would end the program past the game's quit question. It is hidden
// once the new main screen has been shown, so the desktop never shows through between the two. A
// screen laid over the start screen shows in the start screen's window, which then stays up.
void Keep_Start_Screen_Beneath(QWidget* owner) {
    if (!g_start || owner == g_start.data() || (owner && owner->window() == g_start.data())) return;
    QTimer::singleShot(0, g_start, [] {
        if (g_start && G_Game.Current_Form && G_Game.Current_Form->window() != g_start.data() &&
            G_Game.Current_Form->isVisible())
            g_start->hide();
    });
}

bool Is_Unloaded(const QWidget* w) {
    auto* f = qobject_cast<const platform::ui::Form*>(w);
    return f && f->isUnloaded();
}

QString Indexed(const QString& name, int index) {
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

// The face of an entry's name in the header; a family that is not installed gives way to the
// program's sans. Each face is made once: the installed fonts do not change while the program runs.
QFont Header_Face(const store::Header_Look& look) {
    struct Made {
        QString family;
        bool bold;
        int pixels;
        QFont face;
    };
    static std::vector<Made> made;
    const QString family = QString::fromUtf8(look.family);
    const int pixels = platform::ui::dp(look.points * 4.0 / 3.0);
    for (const Made& m : made)
        if (m.family == family && m.bold == look.bold && m.pixels == pixels) return m.face;
    QFont f(QFontDatabase::hasFamily(family) ? family : platform::ui::sansFamily());
    f.setPixelSize(pixels);
    f.setBold(look.bold);
    made.push_back({family, look.bold, pixels, f});
    return f;
}

// Keeps a face a label shows, as the label took it, loaded: Qt's font cache lets go of a face
// that no text uses any more, and the game name's face would otherwise be looked up on the system
// and loaded afresh at every switch, a large part of loading the header. One face for each game.
void Keep_Face_Loaded(const QFont& shown) {
    static std::vector<QFont> kept;
    for (const QFont& f : kept)
        if (f == shown) return;
    (void)QFontMetrics(shown).height(); // loaded, if the label has not loaded it yet
    kept.push_back(shown);
}

} // namespace

// ---- Main screens ------------------------------------------------------------------------------

frmStart* Start_Screen() { return g_start; }
void Set_Start_Screen(frmStart* screen) { g_start = screen; }
bool Is_Start_Screen(const QWidget* w) { return w && w == g_start.data(); }

QWidget* Screen_Stage() { return g_start && !g_start->isUnloaded() && !g_ended ? g_start.data() : nullptr; }

GameScreen* Current_Game_Screen() { return qobject_cast<GameScreen*>(G_Game.Current_Form); }

QWidget* Loaded_Window(const QString& formName) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == formName && !Is_Unloaded(w)) return w;
        // The screens laid over a window.
        for (QObject* child : w->children())
            if (platform::ui::Form* f = platform::ui::asLaidScreen(child);
                f && f->objectName() == formName && !f->isUnloaded() && !Is_Spare_Screen(f))
                return f;
    }
    return nullptr;
}

// ---- Header --------------------------------------------------------------------------------------

frmHeader* Header() { return g_header && !g_header->isUnloaded() ? g_header.data() : nullptr; }

frmHeader* Reload_Header(QWidget* owner) {
    if (g_ended) return nullptr;
    // One bar for the program's life: moved to the new screen and loaded there as a new one. It is
    // out of sight until it is loaded, so that the events its load lets run (the theme colours)
    // paint nothing of it half-built.
    QPointer<frmHeader> h(Header());
    if (h) {
        h->hide();
        h->Move_To(owner);
        h->Design_State();
    } else {
        h = new frmHeader(owner);
        g_header = h;
    }
    h->Move(frmHeader::kOwnerLeft, 0);
    h->Form_Load();
    if (!h) return nullptr;
    h->show();
    h->raise();
    // Above the owner's controls, beneath the screens laid over the owner (the screen that is
    // closing on the way back to the start screen).
    if (owner)
        for (QObject* child : owner->children())
            if (platform::ui::Form* f = platform::ui::asLaidScreen(child); f && f->isVisible()) {
                h->stackUnder(f);
                break;
            }
    Keep_Start_Screen_Beneath(owner);
    return h;
}

void Show_Header_Start(bool visible) {
    if (frmHeader* h = Header()) h->lblStart->setVisible(visible);
}

void Load_Header(QWidget& screen) {
    try {
        QPointer<QWidget> guard(&screen);
        Reload_Header(&screen);
        if (guard) guard->setCursor(platform::ui::programCursor());
    } catch (const std::exception& e) {
        Error_Trap(QStringLiteral("Load_Header"), QStringLiteral("Menus"), e);
    }
}

void Header_Name() {
    try {
        frmHeader* h = Header();
        if (!h) return;
        const store::Game_Descriptor* game = Game_Of_Current_Game(G_Game.Current_Game);
        if (!game) return;
        const store::Header_Look& look = game->header;
        h->lblHeaderName->setFont(Header_Face(look));
        h->lblHeaderName->move(h->lblHeaderName->x(), platform::ui::px(look.top));
        h->lblHeaderName->setText(QString::fromUtf8(look.caption));
        h->lblHeaderName->adjustSize();
        Keep_Face_Loaded(h->lblHeaderName->font());
    } catch (const std::exception& e) {
        Error_Trap(QStringLiteral("Header_Name"), QStringLiteral("Menus"), e);
    }
}

void Load_Header_Face_Ahead(const store::Game_Descriptor& game) {
    frmHeader* h = Header();
    if (!h) return;
    const store::Header_Look& look = game.header;
    // The face as the label takes it (its own settings over the ones it inherits), and the glyphs
    // of the name measured as the label's size is worked out.
    const QFont face = Header_Face(look).resolve(h->lblHeaderName->font());
    (void)QFontMetrics(face).boundingRect(QRect(), Qt::AlignCenter, QString::fromUtf8(look.caption));
    Keep_Face_Loaded(face);
}

void Main_Form_Check() {
    try {
        frmHeader* h = Header();
        if (!h) return;
        const bool onStart = !G_Game.Current_Form || Is_Start_Screen(G_Game.Current_Form);
        h->lblStart->setVisible(!onStart);
        h->lblSettings->setVisible(!onStart);
        h->MenuDiv[2]->setVisible(!onStart);
        h->lblArrow[2]->setVisible(!onStart);
        if (onStart) h->lblHeaderName->setText(QString());
        if (G_Game.Current_Form && G_Game.Current_Form->objectName() == QLatin1String("frmTournament") &&
            G_Game.Tournament_In_Progress) {
            auto* panel = G_Game.Current_Form->findChild<QWidget*>(QStringLiteral("fraSettings"));
            if (!panel || !panel->isVisible()) h->lblStart->hide();
        }
        Update_Settings_Arrow();
    } catch (const std::exception& e) {
        Error_Trap(QStringLiteral("Main_Form_Check"), QStringLiteral("Menus"), e);
    }
}

void Update_Settings_Arrow() {
    frmHeader* h = Header();
    if (!h) return;
    bool open = false;
    if (G_Game.Current_Form && !Is_Start_Screen(G_Game.Current_Form)) {
        auto* panel = G_Game.Current_Form->findChild<QWidget*>(QStringLiteral("fraSettings"));
        if (!G_Game.Current_Form->isVisible()) open = true;
        else open = panel && panel->isVisible();
    }
    h->lblArrow[2]->setText(open ? QStringLiteral("5") : QStringLiteral("6"));
    h->lblArrow[2]->update();
}

void Return_To_Start() {
    if (g_ended) return;
    G_Game.Current_Form = g_start;
    if (g_start && !g_start->isUnloaded() && !g_start->isVisible()) g_start->show();
    Reload_Header(g_start);
    // The keys go to the start screen again (no window manager hands them on by itself).
    if (g_start && g_start->isVisible() && !QApplication::activeModalWidget()) g_start->activateWindow();
    platform::doEvents();
}

// ---- Game screen load ---------------------------------------------------------------------------

namespace {
// A game's background picture at the size of its screen. The picture of each slot is kept as last
// made: a screen opened again shows it without reading, decoding and scaling the file anew, unless
// the file or the screen's size has changed since. Raises AppError 481 for a file that is no picture;
// a null picture for a path that names no picture file at all (see platform::isNoPictureFile).
QPixmap Background_Picture(std::size_t slot, const QString& file, const QSize& size) {
    struct Made {
        QString file;
        QDateTime modified;
        qint64 bytes = -1;
        QSize size;
        QPixmap picture;
    };
    static std::vector<Made> made;
    const QFileInfo info(file);
    if (made.size() <= slot) made.resize(slot + 1);
    Made& m = made[slot];
    if (!m.picture.isNull() && m.file == file && m.modified == info.lastModified() &&
        m.bytes == info.size() && m.size == size)
        return m.picture;
    m = {};
    // Read past Qt's own cache of pictures by file name, which takes a file rewritten within the
    // same second at the same size for the one read before, and through the guard of every file read.
    int error = 0;
    QImage read = platform::readPicture(file, false, &error);
    if (read.isNull() && platform::isNoPictureFile(error)) return {};
    if (read.isNull())
        throw AppError(481, QStringLiteral("Get_Background_Image"), QStringLiteral("Invalid picture"));
    QPixmap picture = QPixmap::fromImage(std::move(read));
    // Made to fill the screen as GameScreen::setPicture would make it.
    if (picture.size() != size && !size.isEmpty())
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m = {file, info.lastModified(), info.size(), size, picture};
    return picture;
}

// The background picture of a slot at the screen's size; null for a missing file.
QPixmap Background_Of_Slot(const GameScreen& screen, int slot) {
    if (slot < 0 || slot >= int(G_Pictures.Background_Files.size()))
        throw AppError(9, QStringLiteral("Get_Background_Image"), QStringLiteral("Subscript out of range"));
    const QString path = G_Pictures.Background_Files[std::size_t(slot)];
    // A path that names no regular file of a picture's size (a FIFO, a device) is as good as a
    // missing file.
    return File_IO::File_Exists(path)
               ? Background_Picture(std::size_t(slot), platform::resolvePath(path), screen.size())
               : QPixmap();
}
} // namespace

bool Get_Background_Image_Ahead(GameScreen& screen, int slot) {
    try {
        const QPixmap picture = Background_Of_Slot(screen, slot);
        if (picture.isNull()) return false;
        screen.setPicture(picture);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Get_Background_Image(GameScreen& screen, int slot) {
    try {
        const QPixmap picture = Background_Of_Slot(screen, slot);
        if (!picture.isNull()) {
            screen.setPicture(picture);
        } else {
            G_Popup.Message_Text = QStringLiteral("Background Image not found.\r\nPlease check if Path and File Name are Valid.");
            Message_Popup(G_Popup.Message_Text, QStringLiteral("File Not Found"), Message_Kind::OK, QStringLiteral("Yellow"), 14);
        }
    } catch (const std::exception& e) {
        Error_Trap(QStringLiteral("Get_Background_Image"), QStringLiteral("Menus"), e);
    }
}

void Play_Startup_Sound(const QString& section, const QString& event, bool wait) {
    try {
        if (G_Sounds.Mute_Sounds) return;
        File_IO::Play_Sound(section, event, wait);
    } catch (const std::exception& e) {
        Error_Trap(QStringLiteral("Play_Startup_Sound"), QStringLiteral("Menus"), e);
    }
}

void Redraw_Form(QWidget& screen) {
    for (QWidget* w : screen.findChildren<QWidget*>()) w->update();
    screen.repaint();
}

void Set_Focus(QWidget* control) {
    if (control && control->isVisible()) platform::ui::Give_Focus(control);
}

QWidget* Named_Control(QWidget& screen, const QString& name, int index) {
    const QString full = Indexed(name, index);
    if (screen.objectName() == full) return &screen;
    if (auto* w = screen.findChild<QWidget*>(full)) return w;
    throw AppError(424, full, QStringLiteral("Object required (%1)").arg(full));
}

void Close_Music() { frmMusic::Close_Main_Player(); }

// ---- Shut-down ----------------------------------------------------------------------------------

void Track_Loaded_Windows() {
    if (g_tracker || !qApp) return;
    g_tracker = new Window_Tracker(qApp);
    qApp->installEventFilter(g_tracker);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) g_tracker->add(w);
}

void Shutdown() {
    try {
        Close_Music();
    } catch (...) {
    }
    G_Sounds.Sound_Playing = false;
    G_Game.Game_In_Progress = false;
    G_Game.Tournament_In_Progress = false;
    g_ended = true;
    Drop_Spare_Screens();

    // Last loaded first; windows that were never shown (hidden helpers) follow at the front.
    std::vector<QPointer<QWidget>> order;
    if (qApp)
        for (QWidget* w : QApplication::topLevelWidgets()) {
            bool tracked = false;
            if (g_tracker)
                for (const auto& p : g_tracker->windows) tracked = tracked || p == w;
            if (!tracked) order.emplace_back(w);
        }
    if (g_tracker)
        for (const auto& p : g_tracker->windows) order.push_back(p);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        QPointer<QWidget> w = *it;
        if (!w || Is_Unloaded(w)) continue;
        try {
            w->close();
            if (w && w->isVisible()) w->hide();
        } catch (...) {
        }
    }
    g_header = nullptr;
    if (g_end) g_end();
    else if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

Program_End Set_Program_End(Program_End end) {
    Program_End old = std::move(g_end);
    g_end = std::move(end);
    return old;
}

bool Program_Ended() { return g_ended; }
void Reset_Program_Ended() { g_ended = false; }

void Install_Main_Screen() {
    // The current screen is the program's one window in the desktop's task bar.
    platform::ui::setMainScreenSource(
        [] { return G_Game.Current_Form ? G_Game.Current_Form->window() : nullptr; });
}

} // namespace Menus
