// SPDX-License-Identifier: GPL-3.0-or-later
// The same commands on every template must keep writing the same file and drawing the same
// picture, byte for byte and pixel for pixel, whatever is reworked underneath.
// QUILLON_UPDATE_GOLDEN=1 rewrites tests/data/golden/ from the current build instead of
// comparing: only when behaviour changes on purpose, and review the diff before committing.
#include "cli/cli.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "render/fontrescaler.h"
#include "render/tournamentimage.h"
#include "tests/cli/guiapplication.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

using namespace quillon;
namespace fs = std::filesystem;

using quillon::test::ensureGuiApplication;

namespace {

const fs::path kGolden = fs::path(QUILLON_TEST_DATA) / "golden";

bool updating() { return qEnvironmentVariable("QUILLON_UPDATE_GOLDEN") == QLatin1String("1"); }

std::string readBytes(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void writeBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::vector<std::string> crlfLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    for (size_t end; (end = bytes.find("\r\n", pos)) != std::string::npos; pos = end + 2)
        lines.push_back(bytes.substr(pos, end - pos));
    if (pos < bytes.size())
        lines.push_back(bytes.substr(pos));
    return lines;
}

// Empty when equal, else the first line (1-based) that differs.
std::string firstDifferentLine(const std::string& want, const std::string& got)
{
    if (want == got)
        return {};
    const std::vector<std::string> a = crlfLines(want), b = crlfLines(got);
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const auto quoted = [](const std::vector<std::string>& lines, size_t k) {
        return k < lines.size() ? "\"" + lines[k] + "\"" : std::string("(end of file)");
    };
    if (i == a.size() && i == b.size())
        return "line endings differ";
    return "line " + std::to_string(i + 1) + ": golden " + quoted(a, i) + ", produced " + quoted(b, i);
}

// Empty when equal, else the size or the first pixel (row by row) that differs.
std::string firstDifferentPixel(const QImage& want, const QImage& got)
{
    if (want.size() != got.size())
        return "size: golden " + std::to_string(want.width()) + "x" + std::to_string(want.height()) + ", produced " +
            std::to_string(got.width()) + "x" + std::to_string(got.height());
    for (int y = 0; y < want.height(); ++y) {
        const auto* w = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        const auto* g = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        for (int x = 0; x < want.width(); ++x)
            if (w[x] != g[x])
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): golden #" +
                    QString::number(w[x], 16).toStdString() + ", produced #" + QString::number(g[x], 16).toStdString();
    }
    return {};
}

class GoldenTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("quillon-golden-" + std::to_string(::getpid()) + "-" + GetParam());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    // A failure leaves the produced files for a look; its message names the folder.
    void TearDown() override
    {
        if (!HasFailure())
            fs::remove_all(m_dir);
    }

    void run(const std::vector<std::string>& args)
    {
        std::ostringstream out, err;
        Cli cli(out, err, '.');
        EXPECT_EQ(cli.run(args), Cli::Ok)
            << GetParam() << ": " << args[0] << ": " << err.str() << "; files in " << m_dir;
    }

    fs::path m_dir;
};

TEST_P(GoldenTest, SameCommandsWriteTheSameFileAndDrawTheSamePicture)
{
    const std::string tmpl = GetParam();
    const ChartTemplate* t = TemplateCatalog::byName(tmpl);
    ASSERT_TRUE(t);
    const std::string file = (m_dir / (tmpl + ".qln")).string();
    const std::string players = (m_dir / "players.txt").string();

    // Three quarters of the seats, so the draw leaves byes; one name outside ASCII, one
    // bye written the way people type it.
    std::string names = "Zoë Müller\nBye\n";
    for (int i = 3; i <= t->playerCount * 3 / 4; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "Player %03d\n", i);
        names += line;
    }
    writeBytes(players, names);

    run({"new", tmpl, "-o", file, "--players", players});
    run({"start", file, "--draw", "random", "--seed", "7"});
    run({"play", file, (kGolden / (tmpl + ".script")).string()});
    run({"press", file, "lblMain", "2", "--other", "--rename", "New Name"});
    const std::string jpeg = (m_dir / (tmpl + ".jpg")).string();
    run({"export", file, "-o", jpeg});
    ASSERT_FALSE(HasFailure());

    std::string error;
    const auto chart = ChartFile::open(file, error);
    ASSERT_TRUE(chart) << error;
    ensureGuiApplication();
    // Laid out for its font as the window and the export lay out an opened chart.
    FontRescaler().fitOpenedChart(*chart);
    const QImage picture = surfacePicture(*chart).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull());

    const fs::path goldenFile = kGolden / (tmpl + ".qln");
    const fs::path goldenPicture = kGolden / (tmpl + ".png");
    if (updating()) {
        writeBytes(goldenFile, readBytes(file));
        ASSERT_TRUE(picture.save(QString::fromStdString(goldenPicture.string()), "PNG", 0));
        GTEST_SKIP() << "rewrote " << goldenFile << " and " << goldenPicture;
    }

    ASSERT_TRUE(fs::exists(goldenFile) && fs::exists(goldenPicture))
        << "no golden for " << tmpl << "; QUILLON_UPDATE_GOLDEN=1 makes it";
    const std::string lines = firstDifferentLine(readBytes(goldenFile), readBytes(file));
    if (!lines.empty())
        ADD_FAILURE() << tmpl << ": the file differs from " << goldenFile << " at " << lines << "; produced: " << file;

    const QImage want = QImage(QString::fromStdString(goldenPicture.string())).convertToFormat(QImage::Format_ARGB32);
    const std::string pixels = firstDifferentPixel(want, picture);
    if (!pixels.empty()) {
        const std::string produced = (m_dir / (tmpl + ".png")).string();
        picture.save(QString::fromStdString(produced), "PNG");
        ADD_FAILURE() << tmpl << ": the picture differs from " << goldenPicture << " at " << pixels
                      << "; produced: " << produced;
    }

    // The picture is compared before it is compressed, where nothing can hide a change; the
    // exported JPEG must then be the golden picture through the same encoder.
    const std::string goldenJpeg = (m_dir / (tmpl + "-golden.jpg")).string();
    ASSERT_TRUE(writeTournamentImage(want.convertToFormat(QImage::Format_RGB32), QString::fromStdString(goldenJpeg)));
    EXPECT_TRUE(readBytes(jpeg) == readBytes(goldenJpeg))
        << tmpl << ": the exported " << jpeg << " is not " << goldenJpeg << ", the golden picture's JPEG";
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenTest,
                         ::testing::Values("frm16se", "frm32se", "frm64se", "frm128se", "frm16de", "frm32de", "frm64de",
                                           "frm128de", "frm16ms", "frm32ms"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
