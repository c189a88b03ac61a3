// SPDX-License-Identifier: GPL-3.0-or-later
// How long matches wait for a table, counted in results: a 64-player double elimination on 12
// tables with automatic assignment, results coming in from the matches on tables in random
// order. Prints the longest and mean wait of each side, in slot order (no wait record) and in
// calling order (with one), over many seeded events.
#include "engine/advancement.h"
#include "engine/draw.h"
#include "engine/indexing.h"
#include "engine/tableassignment.h"
#include "engine/tableboard.h"
#include "engine/templatecatalog.h"

#include <cstdio>
#include <random>
#include <vector>

using namespace quillon;

namespace {

// Tallies of one or more events, kept apart per side: index 0 holds matches off the losers' flag
// and index 1 those on it. A wait is counted in results entered, not in time; longest keeps the
// largest single wait, and total divided by count gives the mean.
struct Waits {
    int longest[2] = {0, 0};  // [winners, losers]
    long long total[2] = {0, 0};
    int count[2] = {0, 0};
};

// Plays one frm64de event from its seeded draw to its end, adding each match's wait to out.
// keepRecord switches the chart's wait record on or off before the draw, so the whole event is run
// under one calling order. The same seed and table count give the same event, because every random
// choice below comes from gen.
void playEvent(bool keepRecord, std::uint64_t seed, int tables, Waits& out)
{
    const ChartTemplate& t = *TemplateCatalog::byName("frm64de");
    ChartModel c(t);
    for (int i = 1; i <= 64; ++i)
        c.setText(t.idMain, i, "p" + std::to_string(i));
    c.setTableCount(tables);
    c.setAssignsTablesAutomatically(true);
    c.mutableWaits().kept = keepRecord;
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    // The draw takes its random numbers from gen, so the first round is fixed by the seed as well.
    Draw::start(c, DrawMode::Random, [&] { return unit(gen); });
    // Results so far when each match became playable; -1 while it is not.
    std::vector<int> playableAt(t.matches.size(), -1);
    std::vector<bool> seated(t.matches.size(), false);
    int results = 0;
    // Rebuilds the board after every result. Each match seen on a table for the first time is
    // counted once: its wait is the results entered since it was first seen in Up next. A match
    // that reaches a table without ever having been in Up next counts a wait of 0. Up next is read
    // after the tables, so a match that became playable in this pass starts its count at the
    // current result total.
    auto look = [&] {
        const Board b = TableBoard::build(c);
        for (const BoardTable& bt : b.tables)
            for (const BoardMatch& m : bt.holders) {
                const size_t i = static_cast<size_t>(m.match);
                if (seated[i])
                    continue;
                seated[i] = true;
                const int side = m.losers ? 1 : 0;
                // For example, a match first seen in Up next after 3 results and seated after 7
                // results waited 7 - 3 = 4.
                const int wait = results - (playableAt[i] < 0 ? results : playableAt[i]);
                out.longest[side] = std::max(out.longest[side], wait);
                out.total[side] += wait;
                ++out.count[side];
            }
        for (const BoardMatch& m : b.upNext)
            if (at(playableAt, m.match) < 0)
                at(playableAt, m.match) = results;
        return b;
    };
    // Each pass takes the board left by the last result. The event ends when no table holds a
    // match: nothing is left playable that could be seated.
    for (Board b = look();; b = look()) {
        std::vector<const BoardMatch*> playing;
        for (const BoardTable& bt : b.tables)
            for (const BoardMatch& m : bt.holders)
                playing.push_back(&m);
        if (playing.empty())
            break;
        // Results come from the seated matches in random order. Each match now on a table is
        // equally likely to finish next.
        const BoardMatch& m = *playing[std::uniform_int_distribution<size_t>(0, playing.size() - 1)(gen)];
        const Match& match = at(t.matches, m.match);
        // A left press on a player slot of the match; gen() % 2 picks one of its two slots at
        // random. For example, pairIndex 3 presses slot 6 or slot 5.
        Advancement::press(c, match.array, 2 * match.pairIndex - static_cast<int>(gen() % 2), Button::Left);
        ++results;
    }
}

}  // namespace

// The first argument is the number of events and the second the number of tables; they default to
// 200 and 12. atoi reads text that is not a number as 0.
int main(int argc, char** argv)
{
    const int events = argc > 1 ? std::atoi(argv[1]) : 200;
    const int tables = argc > 2 ? std::atoi(argv[2]) : 12;
    std::printf("frm64de, %d tables, %d random events; waits in results\n", tables, events);
    std::printf("%-22s %18s %18s %14s %14s\n", "order", "longest winners'", "longest losers'", "mean winners'",
                "mean losers'");
    // Both orders play the same seeds, 1000 upward, so the two rows compare the very same draws
    // and the same random results.
    for (bool keep : {false, true}) {
        Waits w;
        int worst[2] = {0, 0};
        long long sumLongest[2] = {0, 0};
        for (int e = 0; e < events; ++e) {
            Waits one;
            playEvent(keep, 1000 + static_cast<std::uint64_t>(e), tables, one);
            for (int s : {0, 1}) {
                worst[s] = std::max(worst[s], one.longest[s]);
                sumLongest[s] += one.longest[s];
                w.total[s] += one.total[s];
                w.count[s] += one.count[s];
            }
        }
        // For each side, the worst is the largest wait over all events. The avg in brackets is the
        // mean of each event's own longest wait. The last two columns are the mean of every single
        // wait, pooled across all events.
        std::printf("%-22s %8d (avg %5.1f) %8d (avg %5.1f) %14.2f %14.2f\n",
                    keep ? "calling order (after)" : "slot order (before)", worst[0],
                    static_cast<double>(sumLongest[0]) / events, worst[1], static_cast<double>(sumLongest[1]) / events,
                    static_cast<double>(w.total[0]) / w.count[0], static_cast<double>(w.total[1]) / w.count[1]);
    }
    return 0;
}
