#include "platform/ui/display_style.h"

#include "platform/units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace platform::ui {

namespace {

// The factor the marks are drawn at: the display's, but never below 1 (on a smaller display the
// standard marks are already as small as they read well).
double Mark_Factor() {
    return std::max(1.0, platform::displayScale());
}

// The standard style sizes its marks by the resolution of the font it is handed (96 dots an inch
// for the layout); a font measured at 96 dots an inch times the factor makes it draw them at the
// factor.
class Display_Dpi : public QPaintDevice {
  public:
    QPaintEngine* paintEngine() const override { return nullptr; }

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return int(std::lround(96 * Mark_Factor()));
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }
};

QFontMetrics Display_Metrics(const QWidget* widget) {
    static const Display_Dpi device;
    return QFontMetrics(widget ? widget->font() : QApplication::font(), &device);
}

// Runs `step` with a copy of the option measured at the display's resolution (the option itself at
// factor 1, or when it is not of the kind given).
template <class Option, class Step>
void At_Display_Dpi(const QStyleOption* option, const QWidget* widget, Step step) {
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (!typed || Mark_Factor() == 1.0) {
        step(option);
        return;
    }
    Option copy(*typed);
    copy.fontMetrics = Display_Metrics(widget);
    step(&copy);
}

template <class Step>
void At_Display_Dpi_Complex(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                            const QWidget* widget, Step step) {
    const auto complex = [&](const QStyleOption* o) { step(static_cast<const QStyleOptionComplex*>(o)); };
    switch (control) {
    case QStyle::CC_ComboBox:
        At_Display_Dpi<QStyleOptionComboBox>(option, widget, complex);
        return;
    case QStyle::CC_SpinBox:
        At_Display_Dpi<QStyleOptionSpinBox>(option, widget, complex);
        return;
    case QStyle::CC_ScrollBar:
    case QStyle::CC_Slider:
        At_Display_Dpi<QStyleOptionSlider>(option, widget, complex);
        return;
    default:
        step(option);
    }
}

} // namespace

Display_Style::Display_Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int Display_Style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderLength:
    case PM_MenuButtonIndicator:
    case PM_HeaderMarkSize:
    case PM_SmallIconSize:
    case PM_ButtonIconSize:
    case PM_ListViewIconSize:
        return size > 0 ? int(std::lround(size * Mark_Factor())) : size;
    default:
        // Frames and lines stay as thin as they are.
        return size;
    }
}

void Display_Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    const auto draw = [&](const QStyleOption* o) { QProxyStyle::drawPrimitive(element, o, painter, widget); };
    switch (element) {
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
        // Drawn from the option's common part alone (a sliced copy does).
        At_Display_Dpi<QStyleOption>(option, widget, draw);
        return;
    default:
        draw(option);
    }
}

void Display_Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    At_Display_Dpi_Complex(control, option, widget, [&](const QStyleOptionComplex* o) {
        QProxyStyle::drawComplexControl(control, o, painter, widget);
    });
}

QRect Display_Style::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl part, const QWidget* widget) const {
    QRect rect;
    At_Display_Dpi_Complex(control, option, widget, [&](const QStyleOptionComplex* o) {
        rect = QProxyStyle::subControlRect(control, o, part, widget);
    });
    return rect;
}

void applyDisplayStyle() {
    if (Mark_Factor() == 1.0) return;
    QApplication::setStyle(new Display_Style);
}

} // namespace platform::ui
