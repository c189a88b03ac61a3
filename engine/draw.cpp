// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/draw.h"

#include "engine/byetext.h"
#include "engine/chartpasses.h"
#include "engine/indexing.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>

namespace quillon {
namespace {

// Slot s (0-based) gets seed kSeedsN[s], and slots 2k-1 and 2k meet. In every table each such pair
// sums to n + 1, so seed p always faces seed n + 1 - p. For example, 1 meets 16 and 8 meets 9 for
// 16 players.
const std::vector<int> kSeeds16 = {1, 16, 8, 9, 4, 13, 5, 12, 3, 14, 6, 11, 2, 15, 7, 10};
const std::vector<int> kSeeds32 = {1, 32, 16, 17, 8, 25, 9,  24, 4, 29, 13, 20, 5, 28, 12, 21,
                                   2, 31, 15, 18, 7, 26, 10, 23, 3, 30, 14, 19, 6, 27, 11, 22};
const std::vector<int> kSeeds64 = {1, 64, 32, 33, 17, 48, 16, 49, 9,  56, 24, 41, 25, 40, 8, 57,
                                   4, 61, 29, 36, 20, 45, 13, 52, 12, 53, 21, 44, 28, 37, 5, 60,
                                   2, 63, 31, 34, 18, 47, 15, 50, 10, 55, 23, 42, 26, 39, 7, 58,
                                   3, 62, 30, 35, 19, 46, 14, 51, 11, 54, 22, 43, 27, 38, 6, 59};
const std::vector<int> kSeeds128 = {
    1,  128, 64, 65,  60, 69,  56, 73,  52, 77,  48, 81,  44, 85,  40, 89,  36, 93,  32, 97,  28, 101, 24, 105, 20, 109,
    16, 113, 12, 117, 8,  121, 4,  125, 61, 68,  57, 72,  53, 76,  49, 80,  45, 84,  41, 88,  37, 92,  33, 96,  29, 100,
    25, 104, 21, 108, 17, 112, 13, 116, 9,  120, 5,  124, 2,  127, 63, 66,  59, 70,  55, 74,  51, 78,  47, 82,  43, 86,
    39, 90,  35, 94,  31, 98,  27, 102, 23, 106, 19, 110, 15, 114, 11, 118, 7,  122, 3,  126, 62, 67,  58, 71,  54, 75,
    50, 79,  46, 83,  42, 87,  38, 91,  34, 95,  30, 99,  26, 103, 22, 107, 18, 111, 14, 115, 10, 119, 6,  123};

}  // namespace

// A given seed repeats the same sequence. Without one, the steady clock's count seeds it, so two
// runs differ.
Draw::Uniform Draw::uniformSource(std::optional<std::uint64_t> seed)
{
    struct Source {
        std::mt19937_64 generator;
        std::uniform_real_distribution<double> unit{0.0, 1.0};
    };
    // Shared, so copies of the function go on drawing from the one sequence.
    auto source = std::make_shared<Source>(Source{std::mt19937_64(
        seed ? *seed : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()))});
    // Returns values in [0, 1); shuffled still clamps its pick in case a product rounds up to the
    // pool size.
    return [source] { return source->unit(source->generator); };
}

std::vector<int> Draw::byeOrder(int n)
{
    // bits is the smallest power of two at or above n. For 16 that is 4.
    int bits = 0;
    while ((1 << bits) < n)
        ++bits;
    std::vector<int> order;
    for (int k = 1; k <= n; ++k) {
        int x = k - 1, r = 0;
        // Reverses the low bits of k-1 and takes n minus the result. For n = 16 that gives 16, 8,
        // 12, 4, ... for k = 1, 2, 3, 4. For a power-of-two n, order is a permutation of 1..n.
        for (int b = 0; b < bits; ++b)
            r |= ((x >> b) & 1) << (bits - 1 - b);
        order.push_back(n - r);
    }
    return order;
}

const std::vector<int>& Draw::seeding(int n)
{
    switch (n) {
    case 16:
        return kSeeds16;
    case 32:
        return kSeeds32;
    case 64:
        return kSeeds64;
    case 128:
        return kSeeds128;
    }
    // Only the four chart sizes have tables; any other count throws.
    throw std::invalid_argument("no seeding table for " + std::to_string(n) + " players");
}

namespace {

// The missing seeds are the highest, so the best seeds face the byes.
void fillBySeeds(std::vector<std::string>& slots, const std::vector<std::string>& players)
{
    const int n = static_cast<int>(slots.size());
    const std::vector<int>& seeds = Draw::seeding(n);
    for (int s = 0; s < n; ++s) {
        const size_t seed = static_cast<size_t>(at(seeds, s));
        // Players are seeded in order of entry. Seeds above the player count become byes, facing
        // the top seeds. With 16 slots and 13 players, seeds 14, 15 and 16 are byes against 3, 2
        // and 1.
        at(slots, s) = seed <= players.size() ? players[seed - 1] : std::string(kBye);
    }
}

// Draw without replacement, each pick uniform over the names left; the pool keeps its order
// as names leave it.
std::vector<std::string> shuffled(std::vector<std::string> pool, const Draw::Uniform& uniform)
{
    std::vector<std::string> players;
    while (!pool.empty()) {
        const double m = static_cast<double>(pool.size());
        // Pick j = floor(size × u). With three names and u = 0.5, j is 1 and the middle name goes
        // next.
        size_t j = static_cast<size_t>(std::floor(m * uniform()));
        if (j >= pool.size())
            j = pool.size() - 1;
        players.push_back(std::move(pool[j]));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(j));
    }
    return players;
}

// The players in order, with the byes where the bye order puts them.
void fillAroundByes(std::vector<std::string>& slots, std::vector<std::string>& players)
{
    const int n = static_cast<int>(slots.size());
    const std::vector<int> order = Draw::byeOrder(n);
    std::vector<char> isBye(static_cast<size_t>(n), 0);
    // The first n - players entries of the bye order are byes. With 16 slots and 14 players, slots
    // 16 and 8 get byes. Players 1..7 fill slots 1..7 and players 8..14 fill slots 9..15.
    for (size_t b = 0; b < static_cast<size_t>(n) - players.size(); ++b)
        at(isBye, order[b] - 1) = 1;
    size_t next = 0;
    for (size_t s = 0; s < slots.size(); ++s)
        slots[s] = isBye[s] ? std::string(kBye) : std::move(players[next++]);
}

}  // namespace

void Draw::draw(ChartModel& chart, DrawMode mode, const Uniform& uniform)
{
    const ChartTemplate& t = chart.chartTemplate();
    const int n = t.playerCount;
    std::vector<std::string> players;
    // Only slots that ByeText::isRealPlayer accepts are kept, in slot order, so empty slots and
    // earlier byes close up before the draw.
    for (int i = 1; i <= n; ++i)
        if (ByeText::isRealPlayer(chart.text(t.idMain, i)))
            players.push_back(chart.text(t.idMain, i));

    std::vector<std::string> slots(static_cast<size_t>(n));
    // Seeded uses entry order as seed order. Random shuffles first. Any other mode keeps entry
    // order around the byes.
    if (mode == DrawMode::Seeded) {
        fillBySeeds(slots, players);
    } else {
        if (mode == DrawMode::Random)
            players = shuffled(std::move(players), uniform);
        fillAroundByes(slots, players);
    }
    // Every lblMain slot 1..n is overwritten, byes included.
    for (int i = 1; i <= n; ++i)
        chart.setText(t.idMain, i, std::move(at(slots, i - 1)));
}

bool Draw::start(ChartModel& chart, DrawMode mode, const Uniform& uniform)
{
    if (chart.started())
        return false;
    draw(chart, mode, uniform);
    // The chart must be marked started before the passes: ChartPasses::run does nothing on a chart
    // that has not started, so the byes from the draw would not be passed through.
    chart.markStarted();
    ChartPasses::run(chart);
    return true;
}

}  // namespace quillon
