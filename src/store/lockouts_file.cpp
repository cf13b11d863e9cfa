/*
 * Carries the lock flags between G_Locks and their text file. One key table serves both
 * directions: reading matches each line against its keys, and writing pairs its keys by position
 * with the values of a Lockout_Flags. Save_Lockouts is Write_Lockouts applied to the current
 * flags.
 */
#include "store/lockouts_file.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/settings_values.h"
#include "store/state_locks.h"

#include <QFileInfo>

namespace File_IO {
namespace {

using namespace store::values;

// Pairs a key's text with a pointer to its flag, so one loop can set them all.
struct LockKey {
    const char* key;
    bool Lock_Flags::*flag;
};

// The order here must match the values array in Lockout_Lines, or flags are written under the
// wrong keys.
constexpr LockKey kLockKeys[] = {
    {"Player Setup", &Lock_Flags::Lock_Player_Setup},
    {"Computer Setup", &Lock_Flags::Lock_Computer_Setup},
    {"Settings Setup", &Lock_Flags::Lock_Settings_Setup},
    {"Image Setup", &Lock_Flags::Lock_Image_Setup},
    {"Ladder", &Lock_Flags::Lock_Ladder},
    {"Save Load", &Lock_Flags::Lock_Save_Load},
    {"Welcome", &Lock_Flags::Show_Welcome},
};

QString boolText(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

void Check_Lockouts() {
    const QString path = platform::programPath(QStringLiteral("Data/LockOut.txt"));
    if (!File_Exists(path)) return;
    try {
        const QStringList lines = Read_Whole_File(path, QStringLiteral("Check_Lockouts"));
        for (const QString& line : lines) {
            for (const LockKey& k : kLockKeys) {
                const QString prefix = QLatin1String(k.key) + QLatin1String(": ");
                // The match is exact in case and spacing: "Ladder: True" passes "True" on. When a
                // key is repeated, its last line wins.
                if (line.startsWith(prefix)) G_Locks.*(k.flag) = Boolean_Text(line.mid(prefix.size()));
            }
        }
    } catch (const std::exception& e) {
        Report_Error(QStringLiteral("Check_Lockouts in File_IO"), e);
    }
}

// Filled by position, so this order must follow the members of Lockout_Flags.
Lockout_Flags Current_Lockouts() {
    return {G_Locks.Lock_Player_Setup, G_Locks.Lock_Computer_Setup, G_Locks.Lock_Settings_Setup,
            G_Locks.Lock_Image_Setup,  G_Locks.Lock_Ladder,         G_Locks.Lock_Save_Load,
            G_Locks.Show_Welcome};
}

QStringList Lockout_Lines(const Lockout_Flags& f) {
    const bool values[] = {f.playerSetup, f.computerSetup, f.settingsSetup, f.imageSetup,
                           f.ladder,      f.saveLoad,      f.welcome};
    QStringList out;
    for (size_t i = 0; i < std::size(kLockKeys); ++i)
        out << QLatin1String(kLockKeys[i].key) + QLatin1String(": ") + boolText(values[i]);
    return out;
}

// The procedure text differs by caller, while the file and its lines are the same for both.
bool Write_Lockouts(const Lockout_Flags& flags, const QString& procedure) {
    return Save_Whole_File(platform::programPath(QStringLiteral("Data/LockOut.txt")), Lockout_Lines(flags),
                           QStringLiteral("Save_Lockouts"), procedure);
}

bool Save_Lockouts() {
    return Write_Lockouts(Current_Lockouts(), QStringLiteral("Save_Lockouts in File_IO"));
}

} // namespace File_IO
