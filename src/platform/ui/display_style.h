#pragma once
// Qt's own style draws the marks of its controls (the arrow of a list box, the buttons of a spin box
// and a scroll bar, the mark of an option or a check box) at their sizes for a display of the
// layout's size. On a larger display this style draws them at the display factor as well, so that
// they keep their size beside the text and the boxes around them (platform::displayScale()); on a
// smaller one they keep their standard size, the smallest that reads well.
#include <QProxyStyle>

namespace platform::ui {

class Display_Style : public QProxyStyle {
  public:
    // Over the standard style of the platform ("Fusion").
    Display_Style();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;
};

// Makes Display_Style the application's style when the display factor is above 1 (otherwise Qt's own
// style is left as it is). The program calls it once, after fitToDisplay.
void applyDisplayStyle();

} // namespace platform::ui
