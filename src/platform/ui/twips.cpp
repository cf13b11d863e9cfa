#include "platform/ui/twips.h"

namespace platform::ui {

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
