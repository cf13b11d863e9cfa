/*
 * Builds Baseball's page of game defaults: the scoreboard title with its keyboard label, the
 * centre picture with a button to change it, and the 7th inning check box. A new title or picture
 * goes straight into Baseball_Defaults, and the panel is told of the change so that it can be
 * saved. The title box and the check box come from the declared options; the picture's controls
 * are made here by hand.
 */
#include "games/baseball/ui/baseball_settings_panel.h"

#include "games/baseball/baseball_descriptor.h"
#include "games/baseball/baseball_settings.h"
#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "shell/ui/defaults_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::ui::placeTwips;

void Build_Baseball_Panel(Menus::Defaults_Panel& p) {
    QFrame* f = p.Frame();
    auto* title = p.Caption(f, QStringLiteral("Scoreboard Title Text"), 480, 900, 4000, 330, 11, true);
    title->setObjectName(QStringLiteral("lblScoreboaredTitle"));
    const store::Game_Options& options = Baseball_Options();
    auto* text = static_cast<QLineEdit*>(
        Menus::Option_Controls(p, f, store::Option_Named(options, "txtScoreboaredTitle"), {480, 1260, 4200}));
    // Set before the handler below is connected, so that this handler does not take the opening
    // text for a change by the user.
    text->setText(QStringLiteral("Copperell Park"));
    p.Keyboard_Label(f, 0, 4800, 1220);
    QObject::connect(text, &QLineEdit::textChanged, f, [&p](const QString& t) {
        Baseball_Defaults().Scoreboard_Title = t;
        p.Set_Save_Caption(QStringLiteral("Save Defaults"));
    });
    auto* pic = p.Caption(f, QStringLiteral("Scoreboard Image (816 x 250)"), 480, 1920, 5000, 330, 11, true);
    pic->setObjectName(QStringLiteral("lblScoreboard"));
    auto* frame = new QLabel(f);
    frame->setStyleSheet(
        platform::ui::sheet(QStringLiteral("background: #0a0f2c; border: 2px solid #8fa2e8;")));
    placeTwips(frame, 450, 2250, 8220, 2580);
    auto* center = new QLabel(f);
    center->setObjectName(QStringLiteral("imgCenter"));
    p.Add_Control(QStringLiteral("imgCenter"), center);
    center->setAlignment(Qt::AlignCenter);
    placeTwips(center, 480, 2280, 8160, 2520);
    auto* change = new QPushButton(QStringLiteral("Change Image"), f);
    change->setObjectName(QStringLiteral("cmdChangeCenter"));
    p.Add_Control(QStringLiteral("cmdChangeCenter"), change);
    change->setFont(p.Font(10, true));
    placeTwips(change, 8880, 2280, 1980, 480);
    QObject::connect(change, &QPushButton::clicked, f, [&p, center] {
        const QString path = p.Choose_File(QStringLiteral("Select Image File"),
                                           QStringLiteral("Pictures (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif"),
                                           platform::programPath(QStringLiteral("Images")));
        if (path.isEmpty()) return;
        const QImage img = platform::readPicture(path);
        // A cancelled choice or a file that cannot be read as a picture leaves both the shown
        // picture and the stored path as they were.
        if (img.isNull()) return;
        center->setPixmap(
            QPixmap::fromImage(img.scaled(center->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        // The path of the chosen file is kept; only the copy on the label is scaled.
        Baseball_Defaults().Scoreboard_Center = path;
        p.Changed();
    });
    Menus::Option_Controls(p, f, store::Option_Named(options, "chk7thInning"));
}

} // namespace

void Register_Baseball_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Baseball_Descriptor, Build_Baseball_Panel);
}
