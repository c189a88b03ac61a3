// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of recording results on the largest chart: one press with its recount, and a whole
// 128-player double elimination tournament from the draw to the champion.
#include "engine/advancement.h"
#include "engine/chartpasses.h"
#include "engine/draw.h"
#include "engine/templatecatalog.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

using namespace quillon;

namespace {

const ChartTemplate& big() { return *TemplateCatalog::byName("frm128de"); }

ChartModel fullField()
{
    ChartModel c(big());
    for (int i = 1; i <= 128; ++i)
        c.setText(big().idMain, i, "Player " + std::to_string(i));
    return c;
}

// The playable matches in chart order, as the director would see them highlighted.
struct Playable {
    int array;
    int index;
};

Playable firstPlayable(const ChartModel& c)
{
    const ChartTemplate& t = c.chartTemplate();
    for (size_t id = 0; id < t.arrays.size(); ++id)
        if (t.isPlayerArray(static_cast<int>(id)))
            for (int k : t.arrays[id].indices)
                if (c.highlighted(static_cast<int>(id), k))
                    return {static_cast<int>(id), k};
    return {-1, 0};
}

void BM_PressWithRecount(benchmark::State& state)
{
    ChartModel c = fullField();
    Draw::start(c, DrawMode::Entered, nullptr);
    const int main = big().idMain;
    int k = 1;
    for (auto _ : state) {
        // Alternating winners of the same first-round match keep the chart in one state.
        Advancement::press(c, main, k, Button::Left);
        k = k == 1 ? 2 : 1;
        benchmark::DoNotOptimize(c.matches());
    }
}
BENCHMARK(BM_PressWithRecount);

void BM_WholeTournament(benchmark::State& state)
{
    // The order of results is fixed beforehand, so the loop times only the draw, the 254
    // presses and their recounts.
    std::vector<Playable> script;
    {
        ChartModel c = fullField();
        Draw::start(c, DrawMode::Entered, nullptr);
        std::mt19937 gen(1);
        for (Playable p = firstPlayable(c); p.array >= 0; p = firstPlayable(c)) {
            if (gen() % 2)
                p.index += 1;  // either player of the match may win
            script.push_back(p);
            Advancement::press(c, p.array, p.index, Button::Left);
        }
        if (script.size() != 254 || c.text(big().idWinner[8], 1).empty())
            state.SkipWithError("the scripted tournament did not reach a champion in 254 results");
    }
    const ChartModel entered = fullField();
    for (auto _ : state) {
        state.PauseTiming();  // a new chart is the director's business, not the results'
        ChartModel c = entered;
        state.ResumeTiming();
        Draw::start(c, DrawMode::Entered, nullptr);
        for (const Playable& p : script)
            Advancement::press(c, p.array, p.index, Button::Left);
        benchmark::DoNotOptimize(c.text(big().idWinner[8], 1));
    }
    state.counters["results"] = static_cast<double>(script.size());
}
BENCHMARK(BM_WholeTournament)->Unit(benchmark::kMicrosecond);

}  // namespace
