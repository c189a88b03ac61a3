// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the file reader and the unsaved-changes test. Besides crashes,
// leaks and undefined behaviour it stops on any chart the program would lose on the next
// save: whatever opens must save to a file that opens again as the same chart.
#include "engine/templatecatalog.h"
#include "persistence/tournamentfile.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace quillon;

namespace {

[[noreturn]] void lost(const char* what)
{
    std::fprintf(stderr, "round trip broken: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The comparison runs against whatever file is on disk, so every template meets the bytes.
    const auto& all = TemplateCatalog::all();
    if (!all.empty()) {
        static std::vector<ChartModel> fresh = [&] {
            std::vector<ChartModel> v;
            for (const ChartTemplate& t : all)
                v.emplace_back(t);
            return v;
        }();
        (void)TournamentFile::hasChanged(fresh[size % fresh.size()], bytes);
    }

    LoadResult result = TournamentFile::read(bytes);
    if (!result)
        return 0;
    const ChartModel& chart = *result.chart;
    (void)TournamentFile::hasChanged(chart, bytes);

    for (char separator : {'.', ','}) {
        const std::string saved = TournamentFile::write(chart, separator);
        if (TournamentFile::hasChanged(chart, saved))
            lost("a chart differs from the file just written for it");
        LoadResult again = TournamentFile::read(saved);
        if (!again)
            lost("a file just written does not open");
        if (TournamentFile::write(*again.chart, separator) != saved)
            lost("a reopened chart saves differently");
        if (again.olderLayout)
            lost("a file just written reads as the older layout");
    }
    return 0;
}
