// Updater: installs the program file that Vantorel downloaded (Vantorel.New) in place of Vantorel,
// keeping a backup (VantorelOld). Everything it works on lies in its own folder.
#include "online/ui/frm_updater.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/display_fit.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VN_Updater"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Its window is drawn at the display's size, as the program's windows are.
    platform::ui::fitToDisplay();
    platform::ui::applyApplicationFont();

    QPointer<frmUpdater> form(new frmUpdater(platform::appPath()));
    // The Updater ends when its window closes, whatever step it has reached.
    QObject::connect(form, &platform::ui::Form::unloaded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QTimer::singleShot(0, form, [form] { form->Form_Load(); });
    const int code = QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete form.data();
    return code;
}
