// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs the fuzzer once broke the reader with, kept so the faults stay fixed: each must
// either fail with a line-numbered message or give a chart that saves and reopens unchanged.
#include "engine/templatecatalog.h"
#include "persistence/tournamentfile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace quillon;
namespace fs = std::filesystem;

namespace {

// Lists every entry of the fuzzer's folder of finds and sorts the paths, because
// directory_iterator gives no fixed order and failures should name the same files in the same
// order on every run.
std::vector<fs::path> finds()
{
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(fs::path(QUILLON_TEST_DATA) / "fuzz" / "tournamentfile_fuzz"))
        out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::string contents(const fs::path& p)
{
    // Binary mode keeps CR LF and stray bytes exactly as stored, so the reader sees the same bytes
    // the fuzzer gave it.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(FuzzFinds, EachOpensAndSavesLosslesslyOrFailsOnALine)
{
    const auto files = finds();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = contents(file);
        // The result is dropped: comparing the bytes against an empty chart of each template only
        // has to get through any input without failing.
        for (const ChartTemplate& t : TemplateCatalog::all())
            TournamentFile::hasChanged(ChartModel(t), bytes);
        const LoadResult result = TournamentFile::read(bytes);
        // A refusal must point at a line, numbered from 1, and say something.
        if (!result) {
            EXPECT_GT(result.error.line, 0) << result.error.message;
            EXPECT_FALSE(result.error.message.empty());
            continue;
        }
        // Each separator is checked on its own: saving, reading back and saving again must give
        // the same bytes, and the saved text must not count as a change.
        for (char separator : {'.', ','}) {
            const std::string saved = TournamentFile::write(*result.chart, separator);
            EXPECT_FALSE(TournamentFile::hasChanged(*result.chart, saved));
            const LoadResult again = TournamentFile::read(saved);
            ASSERT_TRUE(again) << again.error.line << ": " << again.error.message;
            EXPECT_FALSE(again.olderLayout);
            EXPECT_EQ(TournamentFile::write(*again.chart, separator), saved);
        }
    }
}
