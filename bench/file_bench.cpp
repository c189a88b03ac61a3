// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a tournament file far larger than any real one: 50 MB of slot lines of the
// largest chart, from bytes in memory and from a file on disk.
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "persistence/tournamentfile.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace quillon;

namespace {

// A static local is built once, on first use, and is shared by both benchmarks. An empty frm128de
// chart is written, and everything from its first "txtPlayerFinish=1=" line onward is appended
// repeatedly until the text reaches at least 52,428,800 bytes.
const std::string& fiftyMegabytes()
{
    static const std::string bytes = [] {
        const ChartModel chart(*TemplateCatalog::byName("frm128de"));
        const std::string file = TournamentFile::write(chart);
        const std::string slots = file.substr(file.find("txtPlayerFinish=1="));
        std::string out = file;
        while (out.size() < 50u * 1024 * 1024)
            out += slots;
        return out;
    }();
    return bytes;
}

void BM_Read50MB(benchmark::State& state)
{
    const std::string& bytes = fiftyMegabytes();
    for (auto _ : state) {
        // Each iteration parses the same bytes in memory. SetBytesProcessed below turns the
        // timings into throughput.
        LoadResult r = TournamentFile::read(bytes);
        if (!r)
            state.SkipWithError(r.error.message.c_str());
        benchmark::DoNotOptimize(r.chart);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Read50MB)->Unit(benchmark::kMillisecond);

void BM_Open50MBFile(benchmark::State& state)
{
    const auto path = std::filesystem::temp_directory_path() / "quillon-bench-50mb.qln";
    // The file is written once before the loop, so only opening and reading it are timed. It is
    // removed after the last iteration.
    std::ofstream(path, std::ios::binary) << fiftyMegabytes();
    for (auto _ : state) {
        std::string error;
        auto chart = ChartFile::open(path.string(), error);
        if (!chart)
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(chart);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_Open50MBFile)->Unit(benchmark::kMillisecond);

}  // namespace

// BENCHMARK_MAIN supplies main(), which runs every benchmark registered above.
BENCHMARK_MAIN();
