// SPDX-License-Identifier: GPL-3.0-or-later
// quillon-cli export --display: the players' display as a picture, part by part.
#include "cli/cli.h"
#include "persistence/chartfile.h"
#include "render/displaylayout.h"
#include "render/displaypainter.h"
#include "render/fontrescaler.h"
#include "tests/cli/guiapplication.h"

#include <QGuiApplication>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace quillon;
namespace fs = std::filesystem;

using quillon::test::ensureGuiApplication;

namespace {

class DisplayExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        // The folder is named by process id, so test processes running side by side each get their
        // own chart and export files.
        m_dir = fs::temp_directory_path() / ("quillon-display-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        // The players file holds 64 names, "Player 1" to "Player 64", one per line, for the new
        // command below.
        std::ofstream(path("players.txt")) << [] {
            std::string names;
            for (int i = 1; i <= 64; ++i)
                names += "Player " + std::to_string(i) + "\n";
            return names;
        }();
        file = path("open.qln");
        // The order matters: start needs the file that new writes, and payout --apply writes into
        // the started file; a failed ASSERT here stops the test before its body runs.
        ASSERT_EQ(run({"new", "frm64de", "-o", file, "--players", path("players.txt")}), Cli::Ok) << err.str();
        ASSERT_EQ(run({"start", file, "--draw", "entered"}), Cli::Ok) << err.str();
        ASSERT_EQ(run({"payout", "--players", "64", "--entry", "20", "--apply", file}), Cli::Ok) << err.str();
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    // err is cleared first, so each assertion's message shows only that run's errors; standard
    // output is thrown away and the exit code is returned for comparing with Cli::Ok or
    // Cli::Usage.
    int run(const std::vector<std::string>& args)
    {
        err.str("");
        std::ostringstream out;
        Cli cli(out, err, '.');
        return cli.run(args);
    }
    // What the display shows of the file, drawn here as the window would.
    QImage expected(QSize screen, int part) const
    {
        // The file is opened afresh on each call, so the picture always reflects the file as the
        // last export left it.
        std::string error;
        auto chart = ChartFile::open(file, error);
        EXPECT_TRUE(chart) << error;
        // Fonts are fitted as for an opened chart, so the layout matches what the export draws.
        FontRescaler().fitOpenedChart(*chart);
        DisplayFrame frame;
        // The command line counts parts from 1 and the frame from 0: --part 2 is drawn here as
        // frame.part 1.
        frame.part = part - 1;
        frame.title = QString::fromStdString(chart->detail(Detail::TourneyName));
        return DisplayPainter::picture(*chart, screen, frame);
    }
    int partCount(QSize screen) const
    {
        std::string error;
        auto chart = ChartFile::open(file, error);
        FontRescaler().fitOpenedChart(*chart);
        // The part count depends on the screen size, so it is worked out again for each size with
        // the same font fitting.
        return static_cast<int>(DisplayLayout(*chart, screen).parts().size());
    }

    std::ostringstream err;
    fs::path m_dir;
    std::string file;
};

TEST_F(DisplayExportTest, DrawsEachPartAsTheDisplayShowsIt)
{
    // Two screen sizes are tried because the split into parts follows the size.
    for (const QSize screen : {QSize(1920, 1080), QSize(1280, 720)}) {
        const int parts = partCount(screen);
        // More than two parts keeps the first, the second and the last distinct cases.
        ASSERT_GT(parts, 2);
        // For example QSize(1920, 1080) gives "1920x1080", the form --display takes.
        const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
        // No --part is the first; then the second and the last.
        for (const auto& [args, part] : std::vector<std::pair<std::vector<std::string>, int>>{
                 {{}, 1}, {{"--part", "2"}, 2}, {{"--part", std::to_string(parts)}, parts}}) {
            // Every run overwrites the same hall.png, so the image read next is only that run's
            // output.
            std::vector<std::string> command{"export", file, "-o", path("hall.png"), "--display", size};
            command.insert(command.end(), args.begin(), args.end());
            ASSERT_EQ(run(command), Cli::Ok) << err.str();
            const QImage written(QString::fromStdString(path("hall.png")));
            ASSERT_EQ(written.size(), screen);
            // The loaded PNG is converted to Format_RGB32 before it is compared with the picture
            // painted here.
            EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), expected(screen, part))
                << size << " part " << part;
        }
        // If every part drew the same, the loop above could pass without --part having any effect.
        EXPECT_NE(expected(screen, 1), expected(screen, 2));
    }
    // A .jpg output is also accepted; only its size is checked, because JPEG loses detail.
    ASSERT_EQ(run({"export", file, "-o", path("hall.jpg"), "--display", "1920x1080"}), Cli::Ok) << err.str();
    EXPECT_EQ(QImage(QString::fromStdString(path("hall.jpg"))).size(), QSize(1920, 1080));
}

TEST_F(DisplayExportTest, RefusesWhatItCannotDraw)
{
    const std::string png = path("x.png");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"export", file, "-o", png, "--part", "2"}, "--part needs --display"},
        {{"export", file, "-o", png, "--display", "1920"}, "needs WIDTHxHEIGHT"},
        {{"export", file, "-o", png, "--display", "100x100"}, "needs WIDTHxHEIGHT"},
        {{"export", file, "-o", png, "--display", "wide x high"}, "needs WIDTHxHEIGHT"},
        {{"export", file, "-o", path("x.svg"), "--display", "1920x1080"}, "draws a .png or .jpg"},
        {{"export", file, "-o", path("x.pdf"), "--display", "1920x1080"}, "draws a .png or .jpg"},
        {{"export", file, "-o", png, "--display", "1920x1080", "--scale", "2"}, "without --scale"},
        {{"export", file, "-o", png, "--display", "1920x1080", "--part", "0"}, "--part needs a whole number"},
        {{"export", file, "-o", png, "--display", "1920x1080", "--part", "two"}, "--part needs a whole number"},
        {{"export", file, "-o", png, "--display", "1920x1080", "--part", "999"}, "parts, not 999"},
        {{"export", file, "-o", png, "--display"}, "--display needs a value"},
    };
    // Each case must end with Cli::Usage, name its reason somewhere in err and leave no x.png
    // behind.
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), Cli::Usage) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_FALSE(fs::exists(png)) << c.message;
    }
}

}  // namespace
