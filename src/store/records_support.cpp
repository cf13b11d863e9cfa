/*
 * Turns numbers and dates into the forms the record files use, and sends popups through
 * replaceable hooks. Each hook is a static inside its function, ready at first use, and is tested
 * at every call, so wiring it later takes effect at once.
 */
#include "store/records_support.h"

#include "platform/app_error.h"
#include "platform/clock_source.h"
#include "platform/user_locale.h"
#include "platform/vb_runtime.h"
#include "store/achievements_file.h"
#include "store/error_report.h"
#include "store/state_achievements.h"
#include "store/state_popup.h"

#include <QDebug>

#include <cmath>

namespace store::records_io {

QString Number_To_Local_Text(float value) {
    return vb::CStr(value, platform::userLocale().decimalPoint);
}

long long Strict_Whole_Number(const QString& text, const QString& source) {
    const auto value = vb::CDbl(text);
    // The limit lies just below 2^53 (about 9.007e15), so whole numbers within it are exact as
    // double and fit a long long.
    if (!value || !std::isfinite(*value) || std::fabs(*value) > 9.0e15)
        throw AppError(13, source, QStringLiteral("Type mismatch"));
    // 2.5 gives 2 and 3.5 gives 4.
    return static_cast<long long>(vb::Round(*value));
}

QString Today_Stored_Date() {
    return vb::StoredDate(platform::now().date());
}

} // namespace store::records_io

namespace File_IO {

Records_Message_Function& Records_Message_Hook() {
    static Records_Message_Function hook;
    return hook;
}

void Records_Message(const QString& body, const QString& title, Message_Kind kind, const QString& colour,
                     int fontSize) {
    // Set before the hook runs, so the popup can already read it.
    G_Popup.Message_Text = body;
    if (Records_Message_Hook()) {
        Records_Message_Hook()(body, title, kind, colour, fontSize);
        return;
    }
    qInfo().noquote() << title << ":" << body;
}

Unlocked_Popup_Function& Unlocked_Popup_Hook() {
    static Unlocked_Popup_Function hook;
    return hook;
}

void Show_Unlocked_Popup() {
    // A wired popup records the unlock itself; returning here keeps it from being recorded twice.
    if (Unlocked_Popup_Hook()) {
        Unlocked_Popup_Hook()();
        return;
    }
    try {
        Update_Achievements(G_Awards.Achievement_Player, G_Awards.Achievement_Id);
    } catch (const AppError& e) {
        Report_Error(QStringLiteral("Update_Achievements in File_IO"), e);
    }
}

} // namespace File_IO
