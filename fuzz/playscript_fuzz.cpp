// SPDX-License-Identifier: GPL-3.0-or-later
// quillon-cli play with arbitrary scripts on a started chart. Besides crashes, leaks and
// undefined behaviour it stops when a refused script changed the chart (every line is
// checked before the first press) or when the command ends in a way it never reports.
#include "cli/cli.h"
#include "engine/chartoperations.h"
#include "engine/templatecatalog.h"
#include "fuzz/fuzzhelp.h"
#include "persistence/chartfile.h"
#include "persistence/tournamentfile.h"

#include <sstream>

using namespace quillon;

namespace {

std::string startedChart()
{
    ChartModel chart(*TemplateCatalog::byName("frm16de"));
    const ChartTemplate& t = chart.chartTemplate();
    for (int i = 1; i <= 13; ++i)
        chart.setText(t.idMain, i, "P" + std::to_string(i));
    ChartOperations::start(chart, DrawMode::Entered, [] { return 0.5; });
    return TournamentFile::write(chart);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    static const std::string original = startedChart();
    static const std::string path = fuzzhelp::inScratch("play.qln");
    fuzzhelp::writeFile(path, original);

    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    Cli cli(out, err);
    cli.setInput(script);
    const int code = cli.run({"play", path, "-"});
    if (code != Cli::Ok && code != Cli::Usage)
        fuzzhelp::broken("play ended with " + std::to_string(code) + ": " + err.str());
    if (code == Cli::Usage && fuzzhelp::readFile(path) != original)
        fuzzhelp::broken("a refused script changed the chart");
    if (code == Cli::Ok) {
        std::string error;
        if (!ChartFile::open(path, error))
            fuzzhelp::broken("the chart a script played does not open: " + error);
    }
    return 0;
}
