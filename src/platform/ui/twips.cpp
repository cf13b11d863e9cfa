#include "platform/ui/twips.h"

#include "store/globals.h"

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

QColor buttonColor() {
    return fromHexText(G.Button_Color, fromBgr(0xF5F5F5));
}
QColor buttonHoverColor() {
    return fromHexText(G.Button_Hover_Color, fromBgr(0xC0FFC0));
}
QColor dangerHoverColor() {
    return fromHexText(G.Danger_Hover_Color, fromBgr(0x7878FF));
}

} // namespace platform::ui
