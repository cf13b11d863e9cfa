#pragma once
// The hit chart on the left of the Practice screen: 21 rows (20 at the top down to 1, then the bull)
// of four cells each, the row's name and the share of hits among the tries in the single, double and
// triple ring, each share in the colour of its band. Drawn as one picture; the screen fills in the
// cells and the widget keeps what it was given.
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>

class Practice_Hit_Chart : public QWidget {
  public:
    static constexpr int Rows = 21;
    // Places on the screen (twips): the widget's own corner, the cells' columns and rows.
    static constexpr int Chart_Left = 600;
    static constexpr int Chart_Top = 1980;
    static constexpr int Chart_Width = 9420;
    static constexpr int Chart_Height = 13560;
    static constexpr std::array<int, 4> Column_Left{960, 3210, 5400, 7560};
    static constexpr int First_Row_Top = 2760;
    static constexpr int Row_Step = 600;
    static constexpr int Cell_Width = 2055;
    static constexpr int Cell_Height = 615;

    explicit Practice_Hit_Chart(QWidget* parent);

    // Name of row i (column 1): "20" for row 0 down to "1" for row 19, "Bull" for row 20.
    void setRowCaption(int row, const QString& caption);
    QString rowCaption(int row) const;
    // Cell of row i and ring 0..2 (single, double, triple).
    void setCell(int row, int ring, const QString& text, const QColor& colour);
    QString cellText(int row, int ring) const;
    QColor cellColour(int row, int ring) const;
    // Where a cell lies on the screen (twips); column 0 is the name, 1..3 the rings.
    static QRect cellPlace(int row, int column);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    struct Cell {
        QString text;
        QColor colour = QColor(255, 0, 0);
    };
    std::array<QString, Rows> captions_{};
    std::array<std::array<Cell, 3>, Rows> cells_{};
};
