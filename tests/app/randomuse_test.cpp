// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program used at random: runs of steps from seeds, each checked as it goes
// (tests/README.md). QUILLON_RANDOM_USE_SECONDS sets how long the timed run lasts,
// QUILLON_RANDOM_USE_SEED its first seed and QUILLON_RANDOM_USE_STEPS the length of each
// seed's run, which is also how a failure is replayed; QUILLON_RANDOM_USE_PICTURES names a
// folder for a picture of the window at the end of each seed's run.
#include "tests/app/randomuser.h"

#include <QApplication>
#include <QPixmap>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>

using namespace quillon;

namespace {

long long envNumber(const char* name, long long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoll(text) : fallback;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// How far memory may grow after the first seed's run: charts come and go, so the heap in
// use levels off once Qt's pixmap cache is emptied. Resident memory also keeps what the
// allocator has not handed back, and the address sanitizer holds freed memory back for a
// while, so its bound only catches a runaway.
constexpr std::size_t kHeapGrowthBound = 16u * 1024 * 1024;
constexpr std::size_t kResidentGrowthBound = (kSanitized ? 768u : 256u) * 1024 * 1024;

// Bytes the C library's allocator has handed out and not had back; 0 under the sanitizer,
// whose allocator it does not see.
std::size_t heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// One seed's run: `steps` steps, or fewer once `until` has passed; then every chart is
// closed. The steps taken, or -1 after a failure.
int runSeed(std::uint64_t seed, int steps, std::chrono::steady_clock::time_point until,
            std::size_t* peakHistory = nullptr)
{
    QTemporaryDir dir;
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    int taken = 0;
    {
        RandomUser user(seed, dir.path());
        for (; taken < steps && std::chrono::steady_clock::now() < until; ++taken) {
            if (!user.step()) {
                ADD_FAILURE() << "seed " << seed << " failed at step " << user.steps()
                              << "; replay: QUILLON_RANDOM_USE_SEED=" << seed
                              << " QUILLON_RANDOM_USE_STEPS=" << user.steps() << "\n"
                              << user.recentSteps();
                return -1;
            }
        }
        // A picture of the window as the run left it, for a person to look at.
        if (const char* pictures = std::getenv("QUILLON_RANDOM_USE_PICTURES"))
            user.window().grab().save(QStringLiteral("%1/seed-%2.png").arg(QString::fromLocal8Bit(pictures)).arg(seed));
        if (!user.closeAll()) {
            ADD_FAILURE() << "seed " << seed << " failed closing after " << taken << " steps\n" << user.recentSteps();
            return -1;
        }
        if (peakHistory)
            *peakHistory = std::max(*peakHistory, user.peakHistoryBytes());
    }
    flushEvents();
    EXPECT_LE(QApplication::allWidgets().size(), widgetsBefore) << "seed " << seed << ": widgets left behind";
    return taken;
}

}  // namespace

// Runs that once found a fault, replayed to the step where it showed.
TEST(RandomUse, FoundRunsReplay)
{
    struct Found {
        std::uint64_t seed;
        int steps;
        const char* what;
    };
    const Found found[] = {
        {3, 195, "a chart whose file another window saved over closed without asking"},
    };
    const auto never = std::chrono::steady_clock::time_point::max();
    for (const Found& f : found) {
        SCOPED_TRACE(f.what);
        EXPECT_EQ(runSeed(f.seed, f.steps, never), f.steps);
    }
}

TEST(RandomUse, RunsForTheGivenTime)
{
    using namespace std::chrono;
    const auto seconds = envNumber("QUILLON_RANDOM_USE_SECONDS", 12);
    const auto firstSeed = static_cast<std::uint64_t>(envNumber("QUILLON_RANDOM_USE_SEED", 1000));
    const int steps = static_cast<int>(envNumber("QUILLON_RANDOM_USE_STEPS", 400));
    const auto began = steady_clock::now();
    const auto until = began + std::chrono::seconds(seconds);

    std::size_t peakHistory = 0;
    std::size_t residentAfterFirst = 0;
    std::size_t heapAfterFirst = 0;
    long long total = 0;
    int seeds = 0;
    for (std::uint64_t seed = firstSeed; seeds == 0 || steady_clock::now() < until; ++seed, ++seeds) {
        const int taken = runSeed(seed, steps, until, &peakHistory);
        if (taken < 0)
            break;
        total += taken;
        QPixmapCache::clear();
        std::printf("seed %llu: %d steps, resident %.1f MB, heap in use %.1f MB\n",
                    static_cast<unsigned long long>(seed), taken,
                    static_cast<double>(RandomUser::residentBytes()) / 1048576,
                    static_cast<double>(heapInUse()) / 1048576);
        std::fflush(stdout);
        if (seeds == 0) {
            residentAfterFirst = RandomUser::residentBytes();
            heapAfterFirst = heapInUse();
        }
    }
    const std::size_t resident = RandomUser::residentBytes();
    const double elapsed = duration<double>(steady_clock::now() - began).count();
    std::printf("random use: %lld steps over %d seeds from %llu in %.1f s (%.1f steps/s); undo histories at most "
                "%.1f kB; resident %.1f MB, %+.1f MB since the first seed\n",
                total, seeds, static_cast<unsigned long long>(firstSeed), elapsed, static_cast<double>(total) / elapsed,
                static_cast<double>(peakHistory) / 1024, static_cast<double>(resident) / 1048576,
                (static_cast<double>(resident) - static_cast<double>(residentAfterFirst)) / 1048576);
    if (residentAfterFirst > 0) {
        EXPECT_LT(resident, residentAfterFirst + kResidentGrowthBound) << "resident memory keeps growing";
        EXPECT_LT(heapInUse(), heapAfterFirst + kHeapGrowthBound) << "the heap keeps growing";
    }
}
