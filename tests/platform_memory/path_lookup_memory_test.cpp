// How much memory a case-insensitive look-up holds: this test program counts, per thread, the bytes
// of the operator new it defines below that are in use at once.
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
thread_local bool counting = false;
thread_local long long inUse = 0;
thread_local long long peak = 0;

// The most bytes the calling thread held at once (counted from nothing) while work ran.
template <class Work> long long peakBytesOf(const Work& work) {
    inUse = peak = 0;
    counting = true;
    work();
    counting = false;
    return peak;
}
} // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    if (counting) {
        inUse += (long long)malloc_usable_size(p);
        peak = std::max(peak, inUse);
    }
    return p;
}

void operator delete(void* p) noexcept {
    if (p && counting) inUse -= (long long)malloc_usable_size(p);
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

TEST(PathLookupMemory, NameInOtherCapitalsInALargeFolderIsFoundWithoutListingIt) {
    // A Players folder as a long-used installation holds it; a listing of its names would take some
    // hundred kilobytes.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString players = dir.filePath(QStringLiteral("Players"));
    ASSERT_TRUE(QDir().mkpath(players));
    for (int i = 0; i < 3000; ++i) {
        QFile f(players + QStringLiteral("/Guest %1.stats").arg(i, 4, 10, QLatin1Char('0')));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* asked;
        QString found;
    };
    const Case cases[] = {
        {"/players/GUEST 2999.STATS", players + QStringLiteral("/Guest 2999.stats")},
        {"/Players/Player 1.info", players + QStringLiteral("/Player 1.info")}, // not there
    };
    for (const Case& c : cases) {
        const QString asked = dir.path() + QLatin1String(c.asked);
        QString found;
        const long long bytes = peakBytesOf([&] { found = platform::resolvePath(asked); });
        EXPECT_EQ(found, c.found) << c.asked;
        EXPECT_LT(bytes, 16 * 1024) << c.asked;
    }
}
