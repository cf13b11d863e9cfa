#pragma once
// Small building blocks of the program's windows: buttons are labels over rectangle shapes, a
// transparent click label on top takes the pointer; the close cross sits at a window's top right.
#include <QColor>
#include <QLabel>
#include <QWidget>

namespace platform::ui {

// A filled rectangle with a thin border (the shape under a button's caption).
class Shape : public QWidget {
    Q_OBJECT
  public:
    explicit Shape(QWidget* parent = nullptr);
    void setFillColor(const QColor& c);
    QColor fillColor() const { return fill_; }
    void setBorderColor(const QColor& c);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor fill_{Qt::white};
    QColor border_{Qt::black};
};

// A label that reports clicks (left button pressed and released over it) and pointer moves.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget* parent = nullptr);
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

  signals:
    void clicked();
    void mouseMoved();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    bool pressed_ = false;
};

// The close cross: a drawn cross in the text colour on a transparent back; "hot" (under the pointer)
// it is white on red.
class CloseCross : public QWidget {
    Q_OBJECT
  public:
    explicit CloseCross(QWidget* parent = nullptr);
    void setTextColor(const QColor& c);
    QColor textColor() const { return text_; }
    void setHot(bool hot);
    bool isHot() const { return hot_; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    QColor text_{Qt::white};
    bool hot_ = false;
    bool pressed_ = false;
};

// The filled circle under a help "?": a disc as large as the label, drawn in the label's text
// colour, so that setting the text colour recolours it as it does a glyph.
class Help_Circle : public QLabel {
  public:
    explicit Help_Circle(QWidget* parent = nullptr) : QLabel(parent) {}

  protected:
    void paintEvent(QPaintEvent*) override;
};

// A label that shows a picture, drawn one rectangle of the region to paint at a time: blended
// straight, where Qt's own label shares a blend through a region of many rectangles out among its
// helper threads. It shows what a QLabel with the same picture shows (a text, a scaled picture, a
// disabled label or a picture for a high-density display are left to QLabel).
class Picture_Label : public QLabel {
  public:
    explicit Picture_Label(QWidget* parent = nullptr) : QLabel(parent) {}

  protected:
    void paintEvent(QPaintEvent* e) override;
};

// One button of a window: shape, caption label and the transparent click label on top, all placed
// over the same rectangle (twips).
struct ShapeButton {
    Shape* shape = nullptr;
    QLabel* caption = nullptr;
    ClickLabel* click = nullptr;

    void setVisible(bool v) const;
    bool isVisible() const;
    void setCaption(const QString& text) const;
    // Moves the three parts together (twips); the shape keeps its own offset when given separately.
    void moveTo(int leftTwips, int topTwips) const;
};

// Builds a button with the program's look: black-bordered shape filled with the resting button
// colour, caption in "Arial" at the given size, black, centred.
ShapeButton makeShapeButton(QWidget* parent, int leftTwips, int topTwips, int widthTwips, int heightTwips,
                            const QString& caption, double pointSize = 18);

// Fits a word-wrapped label's text into the label's present size, as the program's fitted labels
// do: the font starts at startPoints and shrinks half a point at a time while the wrapped text is
// taller or wider than the label, stopping at floorPoints. Answers the point size it ended at.
double fitWrappedText(QLabel* label, double startPoints, double floorPoints);

// Places a widget at a rectangle given in twips.
void placeTwips(QWidget* w, int leftTwips, int topTwips, int widthTwips, int heightTwips);

} // namespace platform::ui
