/*
 * Answers the regional settings from an installed override, or reads the system's afresh on each
 * call while none is installed.
 */
#include "platform/user_locale.h"

namespace platform {
namespace {
std::optional<UserLocale>& installed() {
    static std::optional<UserLocale> locale;
    return locale;
}
} // namespace

UserLocale UserLocale::fromQLocale(const QLocale& locale) {
    UserLocale u;
    u.shortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    const QString dp = locale.decimalPoint();
    // A sign longer than one QChar does not fit: the decimal point then keeps ".", while the group
    // separator becomes null, meaning none.
    if (dp.size() == 1) u.decimalPoint = dp.at(0);
    const QString gs = locale.groupSeparator();
    u.groupSeparator = gs.size() == 1 ? gs.at(0) : QChar();
    return u;
}

UserLocale userLocale() {
    if (installed()) return *installed();
    return UserLocale::fromQLocale(QLocale::system());
}

void setUserLocale(std::optional<UserLocale> locale) {
    installed() = std::move(locale);
}

} // namespace platform
