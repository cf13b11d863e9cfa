#pragma once
// Small conversions the game screens share: the rules keep std::string, the screens show QString;
// fonts are the application's sans face in pixels or points.
#include "platform/ui/app_look.h"

#include <QFont>
#include <QString>

#include <algorithm>
#include <string>

namespace screen_text {

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

inline std::string S(const QString& s) {
    return s.toStdString();
}

inline QFont Sans(double pixelSize, bool bold = false) {
    QFont f(platform::ui::sansFamily());
    f.setPixelSize(std::max(1, int(pixelSize)));
    f.setBold(bold);
    return f;
}

inline QFont Sans_Points(double points, bool bold = true) {
    QFont f(platform::ui::sansFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace screen_text
