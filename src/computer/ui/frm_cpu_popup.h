#pragma once
// The computer-level popup: a small box beside a game screen's settings panel, shown when a player
// box is set to "Computer". It shows the level in force and offers "Change", which opens the
// computer setup screen (unless the administrator has locked it). Created on first use, then only
// shown and hidden for the program's life; it stands over the game screen it was last shown beside.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QRect>

class frmCPU_PopUp : public platform::ui::Form {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 2700;
    static constexpr int kDesignHeight = 2685;

    // A place (twips) moved just as far as needed for the whole popup to lie inside the available
    // screen area (pixels); a place already inside is kept as it is.
    static QPoint Keep_On_Screen(QPoint atTwips, const QRect& availablePixels);
    // The popup's place (twips) for a wanted place beside a settings panel (its place on the screen
    // in pixels): the wanted place kept on the screen, unless the popup would then lie over the
    // panel (a panel near the screen's left edge leaves no room left of it); it then goes beside the
    // panel's right edge, at the same height, so that the player boxes stay free.
    static QPoint Place_Clear_Of(QPoint wantedTwips, const QRect& panelPixels, const QRect& availablePixels);

    // Shows the popup, not modal, at a place already worked out (twips), over the given owner window
    // (a game screen whose player box has become "Computer" shows it beside its settings panel),
    // clear of the settings panel when one is given. It never takes the keyboard: the keys stay with
    // the player box. It belongs to that panel: when the panel hides (the header's Settings label, a
    // menu opening over the screen), the popup hides with it.
    static frmCPU_PopUp* Show_At(QWidget* owner, int leftTwips, int topTwips, QWidget* settingsPanel = nullptr);
    // Hides the popup when it is loaded (START, Exit, a change of game screen).
    static void Hide_Popup();
    // The popup while it exists (nullptr before first use).
    static frmCPU_PopUp* Instance();

    // "Change": the box turns white again; unless the computer setup is locked, the popup hides and
    // the setup screen opens modally. While it is locked the click does nothing.
    void lblChange_Click();
    // lblLevel takes "Level " and CPU_Level, or "Custom"; "Change" shows whether it may be used.
    void Refresh();

    QLabel* lblHeading;
    QLabel* imgEmblem;
    QLabel* lblLevel;
    platform::ui::ShapeButton Change;  // shpChange, "Change", lblChange
    platform::ui::Shape*& shpChange = Change.shape;

protected:
    void Form_Activate() override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    frmCPU_PopUp();
    QPointer<QWidget> shownFor_; // the screen it was last shown beside
    QPointer<QWidget> panel_;    // the settings panel it was last shown beside
};
