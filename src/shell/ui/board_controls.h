#pragma once
// The controls of a game screen's board: the board picture, the pictures of a thrown dart, the
// hidden dot that remembers a dart's point, the hover box, the turn buttons and the focus sink.
// Places are kept in twips exactly as set (a dart's point need not fall on a whole pixel); the
// widgets sit at the nearest pixel. Mouse events go to the screen's handlers with twips positions
// and the button numbers 1 (left), 2 (right) and 4 (middle).
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "store/players_box.h"

class GameScreen;

// Left, Top, Width and Height of a child control in twips.
class Twips_Place {
  public:
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

  protected:
    void keep(int l, int t, int w, int h) {
        left_ = l;
        top_ = t;
        width_ = w;
        height_ = h;
    }

  private:
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

int Button_Number(Qt::MouseButton b);      // 1 left, 2 right, 4 middle, 0 other
int Shift_Number(Qt::KeyboardModifiers m); // 1 shift, 2 ctrl, 4 alt

// The board picture imgDartBoard.
class Board_Image : public QLabel, public Twips_Place {
  public:
    Board_Image(GameScreen* screen, QWidget* parent);
    void Move(int left, int top);
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    GameScreen* screen_;
    QPixmap picture_;
    bool afterDoubleClick_ = false;
};

// One picture of a thrown dart: imgBarrel, imgShaft or imgFlight of dart Index.
class Dart_Picture : public QWidget, public Twips_Place {
  public:
    enum Kind { Barrel, Shaft, Flight };
    Dart_Picture(GameScreen* screen, Kind kind, int index, QWidget* parent);
    void Move(int left, int top);
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }
    Kind kind() const { return kind_; }
    int index() const { return index_; }
    // Offset of the picture's corner from its dart's Dot: 0, 670 or 1010 twips.
    int offset() const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    GameScreen* screen_;
    Kind kind_;
    int index_;
    QPixmap picture_;
};

// A dart's Dot: a hidden circle of 150 by 150 twips, white with a blue border, that only keeps the
// dart's point.
class Dot_Shape : public QWidget, public Twips_Place {
  public:
    explicit Dot_Shape(QWidget* parent);
    void Move(int left, int top);

  protected:
    void paintEvent(QPaintEvent*) override;
};

// The hover box picMark: keeps what is drawn on it; colours are BGR colour numbers.
class Mark_Box : public QWidget, public Twips_Place {
  public:
    explicit Mark_Box(QWidget* parent);
    void Move(int left, int top);
    void setWidthTwips(int width);
    std::uint32_t BackColor() const { return back_; }
    std::uint32_t ForeColor() const { return fore_; }
    void setBackColor(std::uint32_t bgr);
    void setForeColor(std::uint32_t bgr);
    // Clears the box to its back colour; draws text at its top-left corner in the text colour.
    void Cls();
    void Print(const QString& text);
    // Called when the pointer reaches the box.
    std::function<void()> onMouseMove;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    // A press that lands on the box (the pointer came in one jump, a tap) goes, with the rest of its
    // click, to the control beneath it (the board or a lying dart); the box hides at the release.
    void forward(QMouseEvent* e);

    std::uint32_t back_ = 0xFFFFFF, fore_ = 0;
    QPixmap buffer_;
    QPointer<QWidget> beneath_; // receives the click that began on the box
};

// A turn button (End Turn, Undo): a label over a shape, with Enabled and Visible.
class Turn_Button : public QWidget, public Twips_Place {
  public:
    Turn_Button(const QString& caption, QWidget* parent);
    void Move(int left, int top, int width, int height);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    bool Enabled() const { return isEnabled(); }
    void setEnabledState(bool on) {
        setEnabled(on);
        update();
    }
    // The button's Click action; MouseUp hands the focus back to the focus sink.
    std::function<void()> onClick;
    std::function<void()> onMouseUp;
    // Clicks it as a user would (tests, keys).
    void click();

  protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    QString caption_;
    bool hot_ = false;
    bool pressed_ = false;
};

// The focus sink picDecoy: a small widget outside the visible area that takes the keyboard focus.
class Focus_Sink : public QWidget {
  public:
    explicit Focus_Sink(QWidget* parent);
    std::function<void(QKeyEvent&)> onKeyDown;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// A player box as the name rules see it.
class Combo_Player_Box : public store::Player_Box {
  public:
    explicit Combo_Player_Box(QComboBox* box) : box_(box) {}
    QString text() const override;
    void setText(const QString& text) override;
    QStringList items() const override;
    void clearItems() override;
    void addItem(const QString& item) override;
    int caret() const override;
    void setCaret(int position) override;

  private:
    QComboBox* box_;
};
