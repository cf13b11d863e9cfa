#pragma once
// The user's regional settings as far as the program uses them: the short date format and the
// decimal sign. Only what the screens show depends on them; stored files never do. Tests install a
// fixed locale to check day-month-year, month-day-year, year-month-day and a "," decimal sign.
#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>

namespace platform {

struct UserLocale {
    QString shortDateFormat = QStringLiteral("M/d/yyyy"); // QDate::toString pattern
    QChar decimalPoint = QLatin1Char('.');
    QChar groupSeparator = QLatin1Char(',');

    static UserLocale fromQLocale(const QLocale& locale);
};

// The locale in force: the installed one, else the system's.
UserLocale userLocale();
// Installs a locale (nothing goes back to the system's).
void setUserLocale(std::optional<UserLocale> locale);

} // namespace platform
