#pragma once
// The Updater's window: three steps with their check marks ("1) Checking for New Version.",
// "2) Making Backup.", "3) Update Complete.") and, once done, "Launch Vantorel". It drives the file
// work of updater::Swap from two 20 ms timers (waiting for the program file, then for the new file)
// and shows every failure as a red message. The Updater ends when this window closes.
#include "online/updater_swap.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "store/popup_answer.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <array>
#include <exception>
#include <functional>
#include <memory>

class frmUpdater : public platform::ui::Form {
    Q_OBJECT
  public:
    // Works on the files of folder (the Updater's own folder); hooks replace the lock test, the
    // clock and file faults in tests.
    explicit frmUpdater(const QString& folder, updater::Swap_Hooks hooks = {});
    ~frmUpdater() override;

    static constexpr int kDesignWidth = 5970;
    static constexpr int kDesignHeight = 3990;

    // Starts a program without a shell: the program file, no arguments, the folder as working
    // folder. True when it started. Tests install their own.
    using Launcher = std::function<bool(const QString& program, const QString& folder)>;
    static Launcher setLauncher(Launcher launcher);

    // Shows the window and runs the first two steps, then starts the wait for the program file.
    void Form_Load();
    void tmrFileLocked_Timer();
    void tmrFileLocked2_Timer();
    void cmdStart_Click();
    void lblClose_Click();

    // The Updater's message box: OK, or Yes and No for any other kind (it shows no download); returns
    // the answer, also left in Message_Result. The Updater plays no sounds. The title and text also
    // go to standard error.
    Popup_Answer Message_Popup(const QString& message, const QString& title, Message_Kind kind, const QString& color,
                               int fSize);

    // True once a step has ended the Updater (the window is then unloaded).
    bool Ended() const { return ended_; }
    // The step that is done (1 to 3) in the window; 0 before the first.
    int Steps_Done() const { return stepsDone_; }

    QLabel* lblMessageHeaderBackground;
    QLabel* lblMessageTitle;
    platform::ui::CloseCross* lblClose;
    std::array<QLabel*, 3> lblSteps{};
    std::array<QLabel*, 3> lblCheck{};
    QPushButton* cmdStart;
    QWidget* picDecoy;
    QTimer* tmrFileLocked;
    QTimer* tmrFileLocked2;

    // A drawn check mark (green, transparent back).
    static QPixmap Draw_Check_Mark(int size);

  protected:
    void Form_Unload(bool& cancel) override;
    void paintEvent(QPaintEvent*) override;

  private:
    void Step_Done(int index);
    // Shows the swap's failure message and ends the Updater.
    void Fail(const updater::Swap_Message& message);
    // An unexpected error in a step: the error text; the window stays at the step reached.
    void Error_Text(const QString& procedure, const std::exception* e);
    void End();

    QString folder_;
    std::unique_ptr<updater::Swap> swap_;
    bool ended_ = false;
    int stepsDone_ = 0;
};
