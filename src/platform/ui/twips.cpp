/*
 * Applies the display factor to style sheets, pictures and painters, and turns hexadecimal texts
 * and colour numbers into QColor. Style sheets and pictures come back as given while the factor is
 * 1. The button colours stay raw texts in one shared record: setButtonColors replaces it, and each
 * getter parses its text again through fromHexText, so a new set shows at the next call.
 */
#include "platform/ui/twips.h"

#include <QPainter>
#include <QRegularExpression>

namespace platform::ui {

QString sheet(const QString& styleSheet) {
    if (platform::displayScale() == 1.0) return styleSheet;
    // The lookbehind keeps a match from starting inside a word, a colour or a number: in "1.5px"
    // it begins at the 1, not at the 5.
    static const QRegularExpression length(QStringLiteral("(?<![\\w.#%])(-?\\d+(?:\\.\\d+)?)px\\b"));
    QString out;
    out.reserve(styleSheet.size());
    qsizetype from = 0;
    for (auto it = length.globalMatch(styleSheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(styleSheet).mid(from, m.capturedStart() - from);
        // A one-pixel line stays a hairline, as the drawn ones do.
        const double v = m.captured(1).toDouble();
        // At factor 1.5 "12px" becomes "18px" and "1px" stays; dp keeps lengths above zero at one
        // pixel or more.
        out += (v == 1.0 ? QStringLiteral("1") : QString::number(dp(v))) + QStringLiteral("px");
        from = m.capturedEnd();
    }
    out += QStringView(styleSheet).mid(from);
    return out;
}

namespace {
// Each side is at least one pixel, so a thin picture never scales down to an empty one.
QSize scaledSize(const QSize& s) {
    return {std::max(1, int(std::lround(s.width() * platform::displayScale()))),
            std::max(1, int(std::lround(s.height() * platform::displayScale())))};
}
} // namespace

QPixmap scaledPicture(const QPixmap& picture) {
    if (platform::displayScale() == 1.0 || picture.isNull()) return picture;
    return picture.scaled(scaledSize(picture.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSizeF drawInLayoutPixels(QPainter& painter) {
    const double s = platform::displayScale();
    painter.scale(s, s);
    // Dividing undoes the scale just set: a picture 300 wide at factor 1.5 answers 200. A painter
    // without a device answers an invalid size.
    const QPaintDevice* device = painter.device();
    return device ? QSizeF(device->width() / s, device->height() / s) : QSizeF();
}

QImage scaledPicture(const QImage& picture) {
    if (platform::displayScale() == 1.0 || picture.isNull()) return picture;
    return picture.scaled(scaledSize(picture.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QColor fromBgr(long bgr) {
    return platform::colorFromNumber(int32_t(bgr));
}

long toBgr(const QColor& c) {
    return platform::colorToNumber(c);
}

QColor fromHexText(const QString& text, const QColor& fallback) {
    QString t = text.trimmed();
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) t = t.mid(2);
    if (t.endsWith('&')) t.chop(1);
    bool ok = false;
    const long v = t.toLong(&ok, 16);
    // A minus sign parses as hexadecimal too, hence the test for negative values. "&HFF&" passes
    // as 255, which is pure red.
    if (!ok || t.isEmpty() || v < 0) return fallback;
    return fromBgr(v);
}

namespace {

// The texts last handed in; converted each time a button is painted, as the program always did.
struct Button_Color_Texts {
    QString rest;
    QString hover;
    QString dangerHover;
};

Button_Color_Texts& buttonColorTexts() {
    static Button_Color_Texts texts;
    return texts;
}

} // namespace

void setButtonColors(const QString& rest, const QString& hover, const QString& dangerHover) {
    buttonColorTexts() = {rest, hover, dangerHover};
}

QColor buttonColor() {
    return fromHexText(buttonColorTexts().rest, fromBgr(0xF5F5F5));
}
QColor buttonHoverColor() {
    return fromHexText(buttonColorTexts().hover, fromBgr(0xC0FFC0));
}
QColor dangerHoverColor() {
    return fromHexText(buttonColorTexts().dangerHover, fromBgr(0x7878FF));
}

} // namespace platform::ui
