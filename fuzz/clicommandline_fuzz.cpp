// SPDX-License-Identifier: GPL-3.0-or-later
// quillon-cli's whole command line: NUL-separated arguments run in a scratch folder that
// holds a chart, a started chart and a names file. Arguments that could name a place outside
// the folder are left alone, so the run writes nowhere else. Stops on an exit status the
// program never reports and on usage errors that changed a file.
#include "cli/cli.h"
#include "engine/chartoperations.h"
#include "engine/templatecatalog.h"
#include "fuzz/fuzzhelp.h"
#include "persistence/tournamentfile.h"

#include <QDir>

#include <sstream>

using namespace quillon;

// Qt keeps fonts it loaded for the export's pictures until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

struct Fixture {
    const char* name;
    std::string bytes;
};

std::vector<Fixture> fixtures()
{
    ChartModel fresh(*TemplateCatalog::byName("frm16se"));
    ChartModel started(*TemplateCatalog::byName("frm32ms"));
    for (int i = 1; i <= 20; ++i)
        started.setText(started.chartTemplate().idMain, i, "P" + std::to_string(i));
    ChartOperations::start(started, DrawMode::Entered, [] { return 0.5; });
    return {{"a.qln", TournamentFile::write(fresh)},
            {"b.qln", TournamentFile::write(started)},
            {"n.txt", "Anna\nBob\nbye\n"},
            {"s.txt", "lblMain 1 left\n"}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    static const std::vector<Fixture> files = fixtures();
    static const bool entered = QDir::setCurrent(fuzzhelp::scratch());
    if (!entered)
        fuzzhelp::broken("no scratch folder");
    const std::vector<std::string> args = fuzzhelp::splitArgs(
        std::string_view(reinterpret_cast<const char*>(data), size));
    for (const std::string& a : args)
        if (a.find('/') != std::string::npos || a.starts_with("~") || a.size() > 4096)
            return 0;

    // Every run starts from the same folder.
    QDir dir(fuzzhelp::scratch());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
    for (const Fixture& f : files)
        fuzzhelp::writeFile(f.name, f.bytes);

    std::istringstream in("lblMain 2 left\nCarla\n");
    std::ostringstream out, err;
    Cli cli(out, err);
    cli.setInput(in);
    const int code = cli.run(args);
    if (code != Cli::Ok && code != Cli::Failed && code != Cli::Usage)
        fuzzhelp::broken("quillon-cli ended with " + std::to_string(code));
    if (code == Cli::Usage)
        for (const Fixture& f : files)
            if (fuzzhelp::readFile(f.name) != f.bytes)
                fuzzhelp::broken(std::string("bad usage changed ") + f.name);
    return 0;
}
