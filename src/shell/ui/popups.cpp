#include "shell/ui/popups.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_input.h"
#include "shell/ui/frm_message.h"
#include "store/sound_requests.h"
#include "store/state_game.h"
#include "store/state_popup.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStringList>

#include <new>
#include <stdexcept>

using namespace platform::ui;

namespace Menus {

namespace {
// The owner of a popup: the window that opened it, that is the open modal window (a popup of the
// settings screen stays over the settings screen, which stays in sight), else the main screen.
QWidget* popupOwner() {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
    return G_Game.Current_Form;
}

// A body's lines broken where they are wider than `width` pixels: at the last blank that fits, else
// where the width ends (a line without blanks, such as a long address).
QString Wrap_To_Width(const QString& text, const QFontMetrics& fm, int width) {
    QStringList out;
    for (QString rest : text.split(QLatin1Char('\n'))) {
        while (rest.size() > 1 && fm.horizontalAdvance(rest) > width) {
            int fit = 1, over = int(rest.size());
            while (over - fit > 1) {
                const int mid = (fit + over) / 2;
                (fm.horizontalAdvance(rest.left(mid)) <= width ? fit : over) = mid;
            }
            const int blank = int(rest.lastIndexOf(QLatin1Char(' '), fit));
            if (blank > 0) {
                out << rest.left(blank);
                rest = rest.mid(blank + 1);
            } else {
                out << rest.left(fit);
                rest = rest.mid(fit);
            }
        }
        out << rest;
    }
    return out.join(QLatin1Char('\n'));
}
} // namespace

namespace {
bool popupSoundStarting = false;
}

bool Popup_Sound_Starting() {
    return popupSoundStarting;
}

void Play_Popup_Sound(const QString& path) {
    if (path.isEmpty()) return;
    const QString resolved = platform::resolvePath(path);
    if (!QFileInfo(resolved).isFile()) return;
    // The sound player checks Mute_Sounds itself.
    const bool outer = popupSoundStarting;
    popupSoundStarting = true;
    try {
        File_IO::Current_Sound_Player().play_sound_bank(resolved, false);
    } catch (const std::exception&) {
        // The chime is the popup's decoration: the popup shows all the same.
    }
    popupSoundStarting = outer;
}

QString Format_Error_Text(const QString& procedure, long number, const QString& description) {
    const QString num = number >= 0 ? QStringLiteral(" %1").arg(number) : QString::number(number);
    return QStringLiteral("Error Number:") + num + QStringLiteral("\r\n") + QStringLiteral("Subroutine: ") +
           procedure + QStringLiteral("\r\n") + QStringLiteral("Description: ") + description;
}

Popup_Answer Message_Popup(const QString& bodyIn, const QString& title, Message_Kind kind, const QString& colour,
                           int fontSize) {
    const QString body = bodyIn; // the caller may pass Message_Text, which the failure path rewrites
    G_Popup.Message_Result = int(Popup_Answer::No);
    QPointer<frmMessage> form;
    try {
        form = new frmMessage(popupOwner());
        form->lblMessageTitle->setText(title);
        QString lines = body;
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        form->lblMessageBody->setText(lines);

        if (colour == QLatin1String("Red")) {
            form->Set_Title_Colors(fromBgr(0x0000FF), fromBgr(0xFFFFFF));
            G_Popup.Popup_Sound_File = platform::programPath(title == QLatin1String("Error")
                                                           ? QStringLiteral("Sounds/Msg_Critical.mp3")
                                                           : QStringLiteral("Sounds/Msg_Red.mp3"));
        } else if (colour == QLatin1String("Yellow")) {
            G_Popup.Popup_Sound_File = platform::programPath(QStringLiteral("Sounds/Msg_Yellow.wav"));
            form->Set_Title_Colors(fromBgr(0x00FFFF), fromBgr(0x000000));
        } else if (colour == QLatin1String("Blue")) {
            G_Popup.Popup_Sound_File = platform::programPath(QStringLiteral("Sounds/Msg_Blue.wav"));
            form->Set_Title_Colors(fromBgr(0xC00000), fromBgr(0xFFFFFF));
        } else {
            // No colour word: the blue look, and no sound of an earlier popup.
            G_Popup.Popup_Sound_File.clear();
            form->Set_Title_Colors(fromBgr(0xC00000), fromBgr(0xFFFFFF));
        }

        QFont f = form->lblMessageBody->font();
        f.setPointSizeF(platform::ui::pt(fontSize > 0 ? fontSize : 14));
        form->lblMessageBody->setFont(f);
        form->lblMessageBody->adjustSize();
        // A body wider than the screen has room for is broken into lines that fit: the popup (the
        // body and 300 twips) stays on the screen.
        if (const QScreen* screen = form->screen()) {
            const int widest = screen->availableGeometry().width() * 9 / 10 - px(300);
            if (widest > 0 && form->lblMessageBody->width() > widest) {
                form->lblMessageBody->setText(Wrap_To_Width(lines, QFontMetrics(f), widest));
                form->lblMessageBody->adjustSize();
            }
        }
        const int bodyWidth = twips(form->lblMessageBody->width());
        form->lblMessageBody->move(px(frmMessage::kDesignWidth / 2 - bodyWidth / 2),
                                   form->lblMessageBody->y());

        // A kind of none of the three (a cast number) leaves the last kind.
        if (kind == Message_Kind::OK || kind == Message_Kind::Yes_No || kind == Message_Kind::Download)
            G_Popup.Popup_Kind = kind;
        form->Apply_Width_Rule(bodyWidth);
        if (G_Popup.Popup_Kind != Message_Kind::Download) form->Apply_Height_Rule(twips(form->lblMessageBody->height()));
        form->centerOnScreen();
        Show_Modal(form);
    } catch (const std::exception& e) {
        // The popup itself failed: report through the plain system box, not through this popup.
        G_Popup.Message_Result = int(Popup_Answer::No);
        long number = 0;
        QString text = QString::fromLocal8Bit(e.what());
        if (const auto* app = dynamic_cast<const AppError*>(&e)) {
            number = app->number;
            text = app->description;
        }
        G_Popup.Message_Text = Format_Error_Text(QStringLiteral("Message_Popup in Menus"), number, text);
        if (form) form->Unload();
        auto* box =
            new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Error"), G_Popup.Message_Text, QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        Show_Modal(box);
    }
    return Popup_Answer(G_Popup.Message_Result);
}

Popup_Answer Input_Popup(const QString& title, const QString& defaultText) {
    G_Popup.Message_Result = int(Popup_Answer::Cancel);
    try {
        QPointer<frmInput> form = new frmInput(popupOwner());
        form->lblTitleText->setText(title);
        form->txtDescription->setText(defaultText);
        G_Popup.Popup_Sound_File = platform::programPath(QStringLiteral("Sounds/Msg_Blue.wav"));
        form->centerOnOwner();
        Show_Modal(form);
    } catch (const std::exception& e) {
        Error_Trap(QStringLiteral("Input_Popup"), QStringLiteral("Menus"), e);
    }
    return Popup_Answer(G_Popup.Message_Result);
}

void Error_Popup(const QString& procedure, long number, const QString& description) {
    G_Popup.Message_Text = Format_Error_Text(procedure, number, description);
    Message_Popup(G_Popup.Message_Text, QStringLiteral("Error"), Message_Kind::OK, QStringLiteral("Red"), 12);
}

void Error_Trap(const QString& procedure, const QString& component, const std::exception& e) {
    long number = 0;
    QString description = QString::fromLocal8Bit(e.what());
    if (const auto* app = dynamic_cast<const AppError*>(&e)) {
        number = app->number;
        description = app->description;
    } else if (dynamic_cast<const std::bad_alloc*>(&e)) {
        number = 7;
        description = QStringLiteral("Out of memory");
    } else if (dynamic_cast<const std::out_of_range*>(&e)) {
        number = 9;
        description = QStringLiteral("Subscript out of range");
    }
    Error_Popup(procedure + QStringLiteral(" in ") + component, number, description);
}

void Error_Trap(const QString& procedure, const QString& component) {
    try {
        if (auto current = std::current_exception()) std::rethrow_exception(current);
    } catch (const std::exception& e) {
        Error_Trap(procedure, component, e);
        return;
    } catch (...) {
        Error_Popup(procedure + QStringLiteral(" in ") + component, 0, QStringLiteral("Unknown error"));
        return;
    }
}

} // namespace Menus
