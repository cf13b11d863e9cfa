#pragma once
// Base of every window of the program: borderless, placed in twips, dragged by its title label,
// sees keys before its children (key preview), runs a one-time step on its first activation
// (FirstTime) and is unloaded (closed, then deleted later) when it closes. A window with an owner is
// a dialog of it; only the main screen is in the desktop's task bar. A key held down acts on no
// other window once a window has opened or closed since its press (its repeats go nowhere).
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

class QKeyEvent;

namespace platform::ui {

class CloseCross;

// Properties through which the modal runner keeps a window alive for the length of its wait.
inline constexpr char kInModalWait[] = "vantorel_in_modal_wait";
inline constexpr char kDeleteAfterWait[] = "vantorel_delete_after_wait";

class Form : public QWidget {
    Q_OBJECT
  public:
    // The owner keeps the window above itself; the window is deleted with its owner at the latest.
    explicit Form(QWidget* owner = nullptr, Qt::WindowFlags extraFlags = {});
    // A form laid over its owner as a part of the owner's window (no window of its own): it moves
    // within the owner, lies above the owner's controls and previews the keys of its own controls.
    struct Embedded {};
    Form(QWidget* owner, Embedded);
    // A main screen laid over the whole of a stage (a window that lives on beneath the screens) as
    // a part of the stage's window, so that going from one screen to the next makes no new window;
    // a window of its own when there is no stage. The stage previews none of the screen's keys.
    struct Screen {};
    Form(QWidget* stage, Screen);
    ~Form() override;

    // True from construction until the first activation, which clears it before the one-time step.
    bool FirstTime = true;
    // When set, Form_KeyDown sees each key press before the control that has the focus.
    bool KeyPreview = true;

    // A window readies itself for the desktop before it goes on the screen: only the main screen
    // is in the task bar, every other window is kept above the window that opened it (see
    // platform/ui/desktop_windows.h).
    void setVisible(bool visible) override;

    // Closes the window; it is deleted later, by the event loop (never inside a wait on it).
    void Unload();
    bool isUnloaded() const { return unloaded_; }
    // A screen laid over a stage (see Form(stage, Screen)).
    bool isLaidScreen() const { return laidScreen_; }

    // Placement in twips. A value set here reads back unchanged while the pixel geometry matches it.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);
    void setWidth(int width);
    void setHeight(int height);
    // Centred on the screen's free area (without the panels of the desktop); a window larger than
    // that area keeps its top-left corner inside it.
    void centerOnScreen();
    void centerOnOwner(); // on the screen when there is no owner

    // Makes a label the window's drag handle: the press keeps the pointer position inside it as the
    // drag origin (twips); moves with the left button alone held move the window by the pointer's
    // offset from there.
    void makeDragHandle(QWidget* handle);
    // Where in its handle the last drag began, in twips (x, y).
    QPoint dragOrigin() const { return {dragX_, dragY_}; }
    // Calls fn on every pointer move over w (mouse tracking is switched on for w). Like the drag
    // handles, w then keeps its pointer moves to itself: they do not reach the window's own handler.
    void onMouseMove(QWidget* w, std::function<void()> fn);

    // Runs the activation step now unless the window has been activated before. The modal runner
    // calls it after showing a window, and every shown window calls it once the event loop is back,
    // so the one-time step also runs where the platform activates nothing (off-screen tests, a
    // display without window manager). The platform's own activation arriving after it counts as
    // the same activation.
    void ensureActivated();

  signals:
    // Emitted once, when the window closes (before its deferred deletion).
    void unloaded();

  protected:
    // Every activation of the window.
    virtual void Form_Activate() {}
    // The one-time step of the first activation (FirstTime is already cleared when it runs).
    virtual void Form_FirstActivate() {}
    // Key preview: a key press for this window or any of its controls. Return true to consume it.
    virtual bool Form_KeyDown(QKeyEvent& key);
    // A close by any means (Unload, the window manager, shut-down). Set cancel to keep the window.
    virtual void Form_Unload(bool& cancel);

    bool event(QEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void runActivation();
    // Whether a key press for w is this form's to preview.
    bool previews(const QWidget* w) const;

    friend class KeyPreviewFilter;
    bool previewKey(QObject* obj, QEvent* e);

    QObject* keyFilter_ = nullptr; // on the application, for the key preview
    bool unloaded_ = false;
    bool laidScreen_ = false;
    bool blocked_ = false; // an open modal window takes this window's input
    bool activatedOnce_ = false;
    bool standInActivation_ = false; // ensureActivated ran the first activation; the platform's is due
    int twLeft_ = 0, twTop_ = 0, twWidth_ = 0, twHeight_ = 0;
    int dragX_ = 0, dragY_ = 0; // drag origin inside the handle at the press, twips
    std::map<QObject*, std::function<void()>> moveHandlers_;
    std::map<QObject*, bool> dragHandles_;
};

// A Form laid over a stage (see Form(stage, Screen)), as a screen of its own.
Form* asLaidScreen(QObject* o);
// The screen w is a part of: the screen laid over a stage that holds it, else its window.
QWidget* screenOf(QWidget* w);
// The main screen the user sees of a window: the topmost shown screen laid over it, else the window.
QWidget* screenShownIn(QWidget* window);

// Gives the control the keyboard focus and makes its window the active window, so that typed keys
// reach it (a click on another window of the program may have taken the activation). A window under
// an open modal window is left inactive. Hidden or disabled controls are skipped.
void Give_Focus(QWidget* control);

} // namespace platform::ui
