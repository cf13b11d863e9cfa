#pragma once
// The program's stage for a screen's test: a start screen (not loaded, and its start-up over: an
// activation runs nothing) that the game screens made while it lives are laid over, as in the
// program. A screen opening over it runs the
// shell's part for real (its background picture, start sound, saved defaults and the header over
// it), and a screen closing returns to it.
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_start.h"
#include "shell/ui/menus_navigation.h"
#include "platform/program_folder.h"
#include "store/backgrounds_file.h"
#include "store/sounds_file.h"
#include "store/state_game.h"
#include "store/state_pictures.h"
#include "store/state_sounds.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPointer>

class Test_Stage {
    struct Started : frmStart {
        void Form_Activate() override {}
    };

  public:
    Test_Stage() : start_(new Started) {
        Menus::Set_Start_Screen(start_);
        start_->setAttribute(Qt::WA_ShowWithoutActivating);
        start_->show();
    }
    ~Test_Stage() {
        Menus::Set_Start_Screen(nullptr);
        if (G_Game.Current_Form == start_.data()) G_Game.Current_Form = nullptr;
        delete start_.data(); // with the screens and the header laid over it
    }
    Test_Stage(const Test_Stage&) = delete;
    Test_Stage& operator=(const Test_Stage&) = delete;

    frmStart* start() const { return start_.data(); }
    // The start screen is the current screen again.
    bool returned() const { return start_ && G_Game.Current_Form == start_.data(); }
    // The program's header bar is loaded and shown in the screen's window.
    static bool headerOver(const QWidget* screen) {
        const frmHeader* h = Menus::Header();
        return screen && h && h->isVisible() && h->window() == screen->window();
    }

    // The shipped background pictures, as the start-up's merge makes them the program's own and reads
    // them.
    static void Load_Shipped_Backgrounds() {
        const QString file = platform::programPath(QStringLiteral("Data/Backgrounds.txt"));
        if (!QFile::exists(file)) QFile::copy(platform::programPath(QStringLiteral("Data/Backgrounds.bak")), file);
        File_IO::Load_Backgrounds();
    }
    // Background slot `slot` shows a picture of one colour, written to `file`.
    static void Give_Background(int slot, const QString& file, const QColor& colour) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(file);
        G_Pictures.Background_Files[std::size_t(slot)] = file;
    }
    // The section's event sounds `file` (which need not exist: the recorder only records it).
    static void Give_Sound(const QString& section, const QString& event, const QString& file) {
        const auto slot = std::size_t(File_IO::Sound_Slot(section));
        G_Sounds.Sound_Events[slot][0] = event;
        G_Sounds.Sound_Files[slot][0] = file + QLatin1Char('X');
    }

  private:
    QPointer<frmStart> start_;
};
