#pragma once
// The settings screen's sound preview (mmcSound): a small player with play and stop buttons that
// takes the commands Open, Close and Prev and reports Done when a play has reached its end. Sounds
// play on the main channel of the program's sound output.
#include <QString>
#include <QWidget>

class QToolButton;
class QLabel;

class Sound_Preview : public QWidget {
    Q_OBJECT
  public:
    explicit Sound_Preview(QWidget* parent = nullptr);
    ~Sound_Preview() override;

    QString FileName;
    // "Open": makes FileName ready to play (nothing opens for an empty name).
    void Open();
    // "Close": stops a play of this preview and closes the file.
    void Close();
    // "Prev": back to the start of the file (stops a play).
    void Prev();
    void Play();
    void Stop();

    bool isOpen() const { return open_; }
    bool isPlaying() const { return playing_; }
    QString openFile() const { return openFile_; }

    QToolButton* cmdPlay;
    QToolButton* cmdStop;
    QLabel* lblFile;

  signals:
    void done();

  private:
    void refresh();
    bool open_ = false;
    bool playing_ = false;
    QString openFile_;
    int playId_ = 0;
};
