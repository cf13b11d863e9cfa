#pragma once
// The small player beside "Browse for Song" on the player setup screen: it holds one song open and
// plays it with its own buttons (play, stop, back to the start). Commands as the screen gives them:
// Open a file, Close it (stops it), Prev (back to the start). Plays on the program's main sound
// channel, so any other song or sound stops.
#include <QString>
#include <QWidget>

#include <functional>

class QToolButton;

class Song_Preview : public QWidget {
    Q_OBJECT
  public:
    explicit Song_Preview(QWidget* parent = nullptr);
    ~Song_Preview() override;

    void Open(const QString& file);
    void Close();
    void Prev();
    void Play();
    void Stop();

    QString FileName() const { return file_; }
    bool IsOpen() const { return !file_.isEmpty(); }
    bool IsPlaying() const { return playing_; }

    // Runs when a play has reached the end of the song (the "done" report).
    std::function<void()> onDone;
    // Runs when one of the buttons is pressed (the screen moves the focus away again).
    std::function<void()> onGotFocus;

    QToolButton* btnPlay = nullptr;
    QToolButton* btnStop = nullptr;
    QToolButton* btnPrev = nullptr;

  private:
    void Refresh();
    QString file_;
    bool playing_ = false;
    int playId_ = 0; // the play whose end is awaited
};
