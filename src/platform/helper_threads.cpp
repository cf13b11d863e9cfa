/*
 * Tells whether threads are short, from two sources: a flag set when a thread was refused, which
 * nothing here clears, and the room left under the process's control group limits. threadsAreShort
 * asks the flag first, then tasksLeft, which reads /proc/self/cgroup and has leftBelow climb from
 * each relevant group to the root. A limit that cannot be read counts as no limit, not as a
 * shortage.
 */
#include "platform/helper_threads.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <atomic>

namespace platform {
namespace {
std::atomic<bool> g_refused{false};
std::atomic<bool> g_refuseForTests{false};

// The first line of a control group's file, or nothing.
std::optional<QByteArray> firstLine(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readLine(64).trimmed();
}

// What the pids files of a group and those above it (up to root) leave: the fewest, or nothing.
std::optional<long> leftBelow(const QString& root, QString group) {
    std::optional<long> fewest;
    for (;;) {
        const QString folder = root + group;
        const std::optional<QByteArray> max = firstLine(folder + QStringLiteral("/pids.max"));
        const std::optional<QByteArray> current = firstLine(folder + QStringLiteral("/pids.current"));
        bool limited = false, counted = false;
        const long limit = max ? max->toLong(&limited) : 0;
        const long used = current ? current->toLong(&counted) : 0;
        // An unlimited group's pids.max holds the word max, which fails toLong and is passed over.
        // With 20 allowed and 5 used here, then 100 and 97 in the parent, the result falls from 15
        // to 3. Usage may exceed a limit lowered later, hence the floor of 0.
        if (limited && counted && (!fewest || limit - used < *fewest)) fewest = std::max(0L, limit - used);
        if (group.isEmpty() || group == QStringLiteral("/")) break;
        group.truncate(group.lastIndexOf(QLatin1Char('/')));
    }
    return fewest;
}
} // namespace

bool helperThreadRefused() {
    return g_refused;
}

void noteHelperThreadRefused() {
    g_refused = true;
}

void refuseHelperThreads(bool refuse) {
    g_refuseForTests = refuse;
}

bool helperThreadsRefusedForTests() {
    return g_refuseForTests;
}

std::optional<long> tasksLeft(const char* cgroupRoot) {
    QFile groups(QStringLiteral("/proc/self/cgroup"));
    if (!groups.open(QIODevice::ReadOnly)) return std::nullopt;
    const QString root = QFile::decodeName(cgroupRoot);
    std::optional<long> fewest;
    // "id:controllers:path": the pids controller of the first hierarchy, or the unified one ("0::").
    for (const QByteArray& line : groups.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(':');
        if (fields.size() < 3) continue;
        // Cut from the whole line because a path may itself hold colons: for 5:pids:/a:b this
        // skips 1 + 4 + 2 characters and keeps /a:b.
        const QString group = QFile::decodeName(line.mid(fields[0].size() + fields[1].size() + 2));
        std::optional<long> left;
        if (fields[1].split(',').contains("pids"))
            left = leftBelow(root + QStringLiteral("/pids"), group);
        else if (fields[0] == "0" && fields[1].isEmpty())
            left = QFile::exists(root + QStringLiteral("/cgroup.controllers"))
                       ? leftBelow(root, group)
                       : leftBelow(root + QStringLiteral("/unified"), group);
        if (left && (!fewest || *left < *fewest)) fewest = left;
    }
    return fewest;
}

bool threadsAreShort() {
    if (helperThreadRefused()) return true;
    const std::optional<long> left = tasksLeft();
    // With 3 left threads are short, with 4 they are not; finding no limit also answers false.
    return left && *left < kTasksToSpare;
}

} // namespace platform
