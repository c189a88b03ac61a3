// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs the fuzzers once stopped on, replayed with the promises the fuzz targets check:
// quillon-cli ends in one of its three ways, and a refused command changes no file.
#include "cli/cli.h"
#include "engine/templatecatalog.h"
#include "persistence/tournamentfile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace quillon;
namespace fs = std::filesystem;

namespace {

// Every file in the target's fuzz folder is read as raw bytes; a missing folder gives an empty
// list, which the test then stops on.
std::vector<std::string> finds(const char* target)
{
    std::vector<std::string> out;
    const fs::path dir = fs::path(QUILLON_TEST_DATA) / "fuzz" / target;
    if (!fs::exists(dir))
        return out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
}

// A NUL byte separates arguments, and the list starts with one empty string: empty input gives
// {""}, "a\0\0b" gives {"a", "", "b"}, and a trailing NUL adds an empty last argument.
std::vector<std::string> splitArgs(const std::string& bytes)
{
    std::vector<std::string> out(1);
    for (char c : bytes) {
        if (c == '\0')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(CliFuzzFinds, CommandLinesEndInOneOfThreeWaysAndBadUsageWritesNothing)
{
    const fs::path dir = fs::path(testing::TempDir()) / "quillon-cli-finds";
    fs::create_directories(dir);
    const fs::path before = fs::current_path();
    // Working in the temporary folder makes relative names such as a.qln resolve there.
    fs::current_path(dir);
    const std::string chart = TournamentFile::write(ChartModel(*TemplateCatalog::byName("frm16se")));
    const std::vector<std::string> inputs = finds("clicommandline_fuzz");
    ASSERT_FALSE(inputs.empty());
    for (const std::string& bytes : inputs) {
        const std::vector<std::string> args = splitArgs(bytes);
        SCOPED_TRACE(args.front());
        // a.qln is rewritten from the same unstarted frm16se chart before each input, so no input
        // sees another's changes.
        std::ofstream("a.qln", std::ios::binary) << chart;
        // The empty input stream means any command reading input meets its end at once.
        std::istringstream in;
        std::ostringstream out, err;
        Cli cli(out, err);
        cli.setInput(in);
        const int code = cli.run(args);
        EXPECT_TRUE(code == Cli::Ok || code == Cli::Failed || code == Cli::Usage) << code;
        // Only a refused usage must leave the file byte for byte as written; Ok and Failed runs
        // may change it.
        if (code == Cli::Usage) {
            EXPECT_EQ(readFile("a.qln"), chart);
        }
    }
    fs::current_path(before);
    fs::remove_all(dir);
}
