// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"
#include "engine/chartpasses.h"
#include "engine/indexing.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "render/chartpainter.h"

#include <QImage>
#include <QLocale>
#include <QXmlStreamReader>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>

using namespace quillon;
namespace fs = std::filesystem;

namespace {

// Fixture that runs the command-line front end in memory. Unlike the board tests, run can also
// feed a string to the command as standard input, which is what "-" arguments read.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named from gtest's random seed and the running test's name, then cleared
        // and created, so each test starts empty.
        m_dir = fs::temp_directory_path() /
            ("quillon-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    // Builds a fresh Cli for each command with '.' as the decimal separator, empties out and err,
    // and hands it input as standard input. The istringstream lives only for this call, so the
    // command must read it before returning.
    int run(std::vector<std::string> args, const std::string& input = "")
    {
        out.str("");
        err.str("");
        std::istringstream in(input);
        Cli cli(out, err, '.');
        cli.setInput(in);
        return cli.run(args);
    }

    static std::string read(const std::string& p)
    {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Binary mode writes the text byte for byte, so "\r\n", NUL and control bytes reach the file
    // unchanged for the tests that feed them.
    void write(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

    // A chart of the template with players p1..pn, started in entered order.
    std::string started(const std::string& tmpl, int n, std::string file = "")
    {
        std::string names;
        // Builds the list one name per line, for example "p1\np2\np3\n" for n = 3.
        for (int i = 1; i <= n; ++i)
            names += "p" + std::to_string(i) + "\n";
        write(path("players.txt"), names);
        const std::string f = path(file.empty() ? tmpl + ".qln" : file);
        EXPECT_EQ(run({"new", tmpl, "-o", f, "--players", path("players.txt"), "--force"}), Cli::Ok) << err.str();
        EXPECT_EQ(run({"start", f, "--draw", "entered"}), Cli::Ok) << err.str();
        return f;
    }

    // Opens a chart through ChartFile. A failed open is recorded with its reason, and the null
    // pointer is returned.
    std::unique_ptr<ChartModel> load(const std::string& f)
    {
        std::string error;
        auto c = ChartFile::open(f, error);
        EXPECT_TRUE(c) << error;
        return c;
    }

    std::ostringstream out, err;
    fs::path m_dir;
};

TEST_F(CliTest, NewFileOfEveryTemplateChecksAndShowsNotStarted)
{
    // Every catalogue template gets a new, unstarted chart, which must pass check and show as not
    // started with nothing playable.
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        const std::string f = path(t.name + ".qln");
        ASSERT_EQ(run({"new", t.name, "-o", f}), Cli::Ok) << err.str();
        const std::string bytes = read(f);
        // Counts CRLF line endings: the file must hold 72 lines plus one for each slot of every
        // array marked as saved.
        size_t lines = 0, pos = 0;
        while ((pos = bytes.find("\r\n", pos)) != std::string::npos) {
            ++lines;
            pos += 2;
        }
        size_t slots = 0;
        for (const SlotArray& a : t.arrays)
            if (a.saved)
                slots += a.indices.size();
        EXPECT_EQ(lines, 72 + slots);
        EXPECT_EQ(run({"check", f}), Cli::Ok) << err.str();
        ASSERT_EQ(run({"show", f, "--json"}), Cli::Ok);
        EXPECT_NE(out.str().find("\"template\":\"" + t.name + "\""), std::string::npos);
        EXPECT_NE(out.str().find("\"started\":false"), std::string::npos);
        // An unstarted chart has no playable match and nothing highlighted.
        EXPECT_NE(out.str().find("\"playableMatches\":0,\"highlighted\":[]"), std::string::npos);
    }
}

TEST_F(CliTest, StartDrawsAndShowReportsThePlayableMatches)
{
    // Twelve players in a sixteen-slot chart give four playable matches, whose eight main slots
    // are listed as highlighted. The other matches are settled by the start itself.
    const std::string f = started("frm16se", 12);
    ASSERT_EQ(run({"show", f, "--json"}), Cli::Ok);
    EXPECT_NE(
        out.str().find("\"started\":true,\"playableMatches\":4,\"highlighted\":[\"lblMain(1)\",\"lblMain(2)\","
                       "\"lblMain(5)\",\"lblMain(6)\",\"lblMain(9)\",\"lblMain(10)\",\"lblMain(13)\",\"lblMain(14)\"]"),
        std::string::npos)
        << out.str();
    const auto c = load(f);
    // p3 already stands in the next round without a press, so the start moved it on.
    EXPECT_EQ(c->slotText("lblWinner1", 2), "p3");

    // A started chart is refused and left as it was.
    const std::string before = read(f);
    // A second start of any kind is refused as a failure, not a usage error.
    EXPECT_EQ(run({"start", f, "--draw", "random"}), Cli::Failed);
    EXPECT_NE(err.str().find("already started"), std::string::npos);
    EXPECT_EQ(read(f), before);
}

// Two charts started from the same list with seed 42 must be byte-identical, and the seeded draw
// must not simply keep the entered order.
TEST_F(CliTest, RandomStartWithASeedRepeats)
{
    std::string names;
    for (int i = 1; i <= 20; ++i)
        names += "n" + std::to_string(i) + "\n";
    write(path("players.txt"), names);
    for (const char* f : {"a.qln", "b.qln"}) {
        ASSERT_EQ(run({"new", "frm32de", "-o", path(f), "--players", path("players.txt")}), Cli::Ok);
        ASSERT_EQ(run({"start", path(f), "--draw", "random", "--seed", "42"}), Cli::Ok) << err.str();
    }
    EXPECT_EQ(read(path("a.qln")), read(path("b.qln")));
    EXPECT_NE(load(path("a.qln"))->slotText("lblMain", 1), "n1");  // seed 42 does not keep the entered order
}

// Every malformed command must end in a usage error and leave the started chart's bytes as they
// were.
TEST_F(CliTest, BadUsageWritesNothing)
{
    const std::string f = started("frm16de", 16);
    const std::string before = read(f);
    // Each script has a good first line and a bad second one. The byte check below shows that
    // nothing from the good line is saved when a later line is refused.
    write(path("bad.txt"), "lblMain 1 left\nlblWinner1 1 middle\n");
    write(path("missing.txt"), "lblMain 1 left\nlblLoser9 1 left\n");
    const std::vector<std::vector<std::string>> cases = {
        {"start", f},
        {"start", f, "--draw", "sideways"},
        {"start", f, "--draw", "random", "--seed", "x"},
        {"press", f, "lblMain"},
        {"press", f, "lblMain", "17"},
        {"press", f, "lblLoser9", "1"},
        {"press", f, "lblTables", "1"},
        {"press", f, "lblMain", "one"},
        {"press", f, "lblWinner1", "1", "--wide"},
        {"press", f, "lblMain", "1", "--rename", "Zed"},  // needs --other
        {"press", f, "lblWinner1", "1", "--other", "--remove"},  // only lblMain has the popup
        {"press", f, "lblMain", "1", "--other", "--remove", "--rename", "Zed"},
        {"play", f},
        {"play", f, path("bad.txt")},
        {"play", f, path("missing.txt")},
        {"frobnicate", f},
    };
    // The arguments are joined into the trace so a failing case can be told apart.
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        EXPECT_EQ(run(args), Cli::Usage);
        EXPECT_EQ(read(f), before);
    }
}

// A file that cannot be loaded, or does not exist, makes every command fail with Cli::Failed
// rather than a usage error.
TEST_F(CliTest, LoadFailuresExitOne)
{
    // Two CRLF lines that are not a chart; the error must point at a line.
    write(path("junk.qln"), "2.0\r\nxx\r\n");
    EXPECT_EQ(run({"check", path("junk.qln")}), Cli::Failed);
    EXPECT_NE(err.str().find("line"), std::string::npos);
    EXPECT_EQ(run({"press", path("none.qln"), "lblMain", "1"}), Cli::Failed);
    EXPECT_EQ(run({"start", path("none.qln"), "--draw", "seeded"}), Cli::Failed);
    // play with "-" reads its script from the input string, but the missing chart is refused
    // first.
    EXPECT_EQ(run({"play", path("none.qln"), "-"}, "lblMain 1 left\n"), Cli::Failed);
}

TEST_F(CliTest, PressAdvancesAndThePopupOptionsRenameOrRemove)
{
    const std::string f = started("frm16de", 16);
    // Pressing slot 2 makes p2 the winner of match 1: p2 goes on to the next round and p1 drops to
    // the losers' side. The matches detail then reads "7".
    ASSERT_EQ(run({"press", f, "lblMain", "2"}), Cli::Ok) << err.str();
    auto c = load(f);
    EXPECT_EQ(c->slotText("lblWinner1", 1), "p2");
    EXPECT_EQ(c->slotText("lblLoser1", 1), "p1");
    EXPECT_EQ(c->matches(), "7");

    // On lblWinner1, --other with neither --rename nor --remove takes the result back, emptying
    // both the place p2 took and p1's losers' slot.
    ASSERT_EQ(run({"press", f, "lblWinner1", "1", "--other"}), Cli::Ok);
    c = load(f);
    EXPECT_EQ(c->slotText("lblWinner1", 1), "");
    EXPECT_EQ(c->slotText("lblLoser1", 1), "");

    // The new name "BYE" is stored in lower case. The recount that follows lets p4 through and
    // lowers the player count to 15.
    ASSERT_EQ(run({"press", f, "lblMain", "3", "--other", "--rename", "BYE"}), Cli::Ok);
    c = load(f);
    EXPECT_EQ(c->slotText("lblMain", 3), "bye");
    EXPECT_EQ(c->slotText("lblWinner1", 2), "p4");  // let through by the recount
    EXPECT_EQ(c->detail(Detail::Players), "15");

    // Slot 5 is renamed and slot 6 removed. Its opponent gone, the renamed player moves on to
    // lblWinner1 slot 3, and the count drops to 14.
    ASSERT_EQ(run({"press", f, "lblMain", "5", "--other", "--rename", "Zoe"}), Cli::Ok);
    ASSERT_EQ(run({"press", f, "lblMain", "6", "--other", "--remove"}), Cli::Ok);
    c = load(f);
    EXPECT_EQ(c->slotText("lblMain", 5), "Zoe");
    EXPECT_EQ(c->slotText("lblWinner1", 3), "Zoe");
    EXPECT_EQ(c->detail(Detail::Players), "14");

    // The popup left unanswered changes nothing but the count is still run.
    const std::string before = read(f);
    ASSERT_EQ(run({"press", f, "lblMain", "7", "--other"}), Cli::Ok);
    EXPECT_EQ(read(f), before);
}

// Pressing a chart that has not been started is not an error. The command returns Ok and warns,
// but writes nothing.
TEST_F(CliTest, PressOnANotStartedChartChangesNothing)
{
    const std::string f = path("new.qln");
    ASSERT_EQ(run({"new", "frm32se", "-o", f}), Cli::Ok);
    const std::string before = read(f);
    EXPECT_EQ(run({"press", f, "lblMain", "1"}), Cli::Ok);
    EXPECT_NE(err.str().find("not started"), std::string::npos);
    EXPECT_EQ(read(f), before);
}

TEST_F(CliTest, PlayRunsAScriptLikeSinglePresses)
{
    // The script mixes a comment line, a blank line, leading and trailing spaces, a trailing note,
    // and a CRLF ending. All of these must be skipped or trimmed. "left" lines match plain
    // presses, and "other" lines match --other.
    const std::string script = "# first round\n"
                               "lblMain 1 left\n"
                               "\n"
                               "  lblMain 4 left   # trailing note\r\n"
                               "lblWinner1 2 left\n"
                               "lblLoser1 1 other\n"
                               "lblMain 9 other\n";
    const std::string a = started("frm16ms", 16, "a.qln");
    const std::string b = started("frm16ms", 16, "b.qln");
    write(path("script.txt"), script);
    ASSERT_EQ(run({"play", a, path("script.txt")}), Cli::Ok) << err.str();
    // The same script read from the input string must give the same bytes as when it is read from
    // the file.
    ASSERT_EQ(run({"play", b, "-"}, script), Cli::Ok) << err.str();
    EXPECT_EQ(read(a), read(b));

    // The same presses one by one, from a chart started the same way.
    const std::string ref = started("frm16ms", 16, "ref.qln");
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"lblMain", "1"}, {"lblMain", "4"}, {"lblWinner1", "2"}})
        ASSERT_EQ(run({"press", ref, args[0], args[1]}), Cli::Ok);
    ASSERT_EQ(run({"press", ref, "lblLoser1", "1", "--other"}), Cli::Ok);
    ASSERT_EQ(run({"press", ref, "lblMain", "9", "--other"}), Cli::Ok);
    // The script and the single presses must leave identical bytes.
    EXPECT_EQ(read(a), read(ref));
    auto played = load(a);
    EXPECT_EQ(played->slotText("lblWinner2", 1), "p4");
    EXPECT_EQ(played->slotText("lblLoser2", 8), "p1");
    // The "other" press on lblLoser1 took back the first result, so both places filled by it are
    // empty again.
    EXPECT_EQ(played->slotText("lblLoser1", 1), "");
    EXPECT_EQ(played->slotText("lblWinner1", 1), "");
}

// Each refused script line is quoted shortened and escaped, the whole message stays under 1000
// characters, and the chart is left as it was.
TEST_F(CliTest, PlayQuotesTheRefusedLineShortAndEscaped)
{
    const std::string chart = started("frm16se", 16);
    const std::string before = read(chart);
    const std::string x80(80, 'x');
    const struct {
        const char* what;
        std::string script;
        std::string message;
    } cases[] = {
        {"a 200 KB line", "lblMain 1 left\n" + std::string(200 * 1024, 'x') + "\n",
         "line 2: expected ARRAY INDEX left|other, not \"" + x80 + "\" (the first 80 of 204800 characters)"},
        {"an escape sequence", "lblMain 1 left\x1b[2J\n",
         "line 1: expected ARRAY INDEX left|other, not \"lblMain 1 left\\x1b[2J\""},
        {"a long array name", "lblMain" + x80 + " 1 left\n",
         "line 1: frm16se has no player slot \"lblMain" + std::string(73, 'x') + "\" (the first 80 of 90 characters)"},
        {"a binary index", "lblMain \x01\x02 left\n", "line 1: \"\\x01\\x02\" is not a slot index"},
        {"a byte order mark past the start", "lblMain 1 left\n\xEF\xBB\xBFlblMain 2 left\n",
         "line 2: frm16se has no player slot \"\\uFEFFlblMain(2)\" (it holds a byte order mark (\\uFEFF))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run({"play", chart, "-"}, c.script), Cli::Usage);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_LT(err.str().size(), 1000u);
        EXPECT_EQ(read(chart), before);
    }
    // A byte order mark before the first line is how some editors save UTF-8.
    EXPECT_EQ(run({"play", chart, "-"}, "\xEF\xBB\xBFlblMain 1 left\r\n"), Cli::Ok) << err.str();
    // The script was accepted from its first line, so p1 moved on.
    EXPECT_EQ(load(chart)->slotText("lblWinner1", 1), "p1");
}

// A refused chart is reported as "quillon-cli: " followed by exactly the reason ChartFile::open
// gives. That reason quotes the first line escaped and stays under 600 characters, even though the
// line holds 5000 escape bytes.
TEST_F(CliTest, RefusedFilesAreToldAsTheWindowTellsThem)
{
    const std::string file = path("garbage.qln");
    write(file, std::string(5000, '\x1b') + "\r\n");
    EXPECT_EQ(run({"check", file}), Cli::Failed);
    std::string error;
    ASSERT_FALSE(ChartFile::open(file, error));
    EXPECT_EQ(err.str(), "quillon-cli: " + error + "\n");
    EXPECT_NE(error.find(": line 1: the first line \"\\x1b\\x1b"), std::string::npos) << error;
    EXPECT_LT(error.size(), 600u);

    // A player list whose second line holds escape and bell bytes is refused as not text, and the
    // line is quoted in escaped form.
    write(file, "Anna\nBob\x1b]0;hi\x07\n");
    EXPECT_EQ(run({"new", "frm16se", "-o", path("n.qln"), "--players", file}), Cli::Failed);
    EXPECT_NE(err.str().find("not a text file (line 2 holds a control character: \"Bob\\x1b]0;hi\\x07\")"),
              std::string::npos)
        << err.str();
}

TEST_F(CliTest, OpeningAStartedFileOnlyCountsTheMatches)
{
    // Saved with a bye the pass has not yet moved on: opening counts, it does not advance.
    ChartModel chart(*TemplateCatalog::byName("frm16ms"));
    for (int i = 1; i <= 16; ++i)
        chart.setSlotText("lblMain", i, i == 2 ? "bye" : "p" + std::to_string(i));
    chart.markStarted();
    std::string error;
    ASSERT_TRUE(ChartFile::save(chart, path("s.qln"), '.', error)) << error;
    ASSERT_EQ(run({"show", path("s.qln"), "--json"}), Cli::Ok);
    // Seven matches are playable. Match 1, which pairs p1 with the bye, is neither counted nor
    // highlighted, and its winner slot is still empty.
    EXPECT_NE(out.str().find("\"playableMatches\":7,"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("\"lblMain(1)\""), std::string::npos);
    EXPECT_NE(out.str().find("\"lblWinner1\":[\"\","), std::string::npos);  // p1 not advanced
}

// Width and height from a JPEG's frame header, or {0, 0}.
std::pair<int, int> jpegSize(const std::string& bytes)
{
    // Scans for an SOF0 (FF C0) or SOF2 (FF C2) marker, starting after the two-byte start marker.
    // In the frame header, the height sits big-endian at bytes 5-6 after the marker and the width
    // at bytes 7-8. The bound i + 8 < size keeps every read inside the data.
    for (size_t i = 2; i + 8 < bytes.size(); ++i) {
        const auto b = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
        if (b(i) == 0xFF && (b(i + 1) == 0xC0 || b(i + 1) == 0xC2))
            return {b(i + 7) * 256 + b(i + 8), b(i + 5) * 256 + b(i + 6)};
    }
    return {0, 0};
}

int pdfPageCount(const std::string& bytes)
{
    // Counts page objects. The word boundary keeps the "/Pages" tree node out of the count.
    static const std::regex page("/Type /Page\\b(?!s)");
    return static_cast<int>(
        std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

// The SVG's view box and every text it draws, or an empty box when it does not parse as SVG.
struct Svg {
    QSize box;
    std::set<std::string> texts;
};
// Takes the size from the svg element's viewBox, as its third and fourth numbers, and collects
// each text element's text, child elements included. The size is kept only when the whole document
// parses, so broken XML yields an empty QSize.
Svg readSvg(const std::string& bytes)
{
    Svg svg;
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    // The size is held apart from the result until the end, so an error later in the document can
    // still discard it.
    QSize box;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("svg")) {
            const QStringList v = xml.attributes().value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
            if (v.size() == 4)
                box = QSize(v[2].toInt(), v[3].toInt());
        } else if (xml.name() == QLatin1String("text")) {
            svg.texts.insert(xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString());
        }
    }
    if (!xml.hasError())
        svg.box = box;
    return svg;
}

// For each format, the exported file must start with that format's signature and match the chart's
// surface size, or the expected page count for PDF. The chart's own bytes must stay as they were.
// Extensions are matched without regard to case.
TEST_F(CliTest, ExportWritesThePictureOrThePrintedPagesAndLeavesTheChart)
{
    enum Kind { Jpeg, Png, SvgFile, Pdf };
    struct Case {
        const char* tmpl;
        int players;
        const char* out;
        Kind kind;
        int pages;
    } cases[] = {
        {"frm16se", 14, "a.jpg", Jpeg, 0},      {"frm128de", 100, "b.JPG", Jpeg, 0},
        {"frm32ms", 30, "c.jpeg", Jpeg, 0},     {"frm16de", 16, "g.png", Png, 0},
        {"frm64se", 50, "h.PNG", Png, 0},       {"frm32de", 30, "i.svg", SvgFile, 0},
        {"frm128se", 100, "j.Svg", SvgFile, 0}, {"frm16se", 14, "d.pdf", Pdf, 1},
        {"frm64de", 60, "e.pdf", Pdf, 2},       {"frm128de", 100, "f.PDF", Pdf, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        const std::string f = started(c.tmpl, c.players);
        const std::string before = read(f);
        // PDF pages of the chart's own fitted plan; the readable ones are read back elsewhere.
        std::vector<std::string> args = {"export", f, "-o", path(c.out)};
        // Only PDF takes --fit-pages, and the number given is the page count expected back.
        if (c.kind == Pdf)
            args.insert(args.end(), {"--fit-pages", std::to_string(c.pages)});
        ASSERT_EQ(run(args), Cli::Ok) << err.str();
        // A successful export prints nothing to err.
        EXPECT_EQ(err.str(), "");
        EXPECT_EQ(read(f), before);
        const std::string bytes = read(path(c.out));
        const QSize surface = ChartPainter::surfaceSize(*load(f));
        switch (c.kind) {
        case Jpeg:
            EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF");
            // A JPEG's frame size must equal the surface that ChartPainter computes for the loaded
            // chart.
            EXPECT_EQ(jpegSize(bytes), std::make_pair(surface.width(), surface.height()));
            break;
        case Png: {
            const QImage picture = QImage::fromData(QByteArray::fromStdString(bytes), "PNG");
            EXPECT_EQ(bytes.substr(0, 4), "\x89PNG");
            EXPECT_EQ(picture.size(), surface);
            break;
        }
        case SvgFile: {
            const Svg svg = readSvg(bytes);
            EXPECT_EQ(svg.box, surface) << "the SVG does not parse, or has another size";
            // Drawn as text: every player, and the captions around them.
            for (int i = 1; i <= c.players; ++i)
                EXPECT_TRUE(svg.texts.count("p" + std::to_string(i))) << "p" << i;
            EXPECT_TRUE(svg.texts.count("Winner"));
            break;
        }
        case Pdf:
            EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
            EXPECT_EQ(pdfPageCount(bytes), c.pages);
            break;
        }
    }
}

TEST_F(CliTest, ExportLaysTheChartOutForItsSavedFontAndScalesThePicture)
{
    // The chart is saved with a 12-point font, so the export must lay it out for that font rather
    // than the template's fixed size.
    ChartModel chart(*TemplateCatalog::byName("frm32ms"));
    chart.setFont(ChartFont{"DejaVu Sans", 12.0f, false, false, false, false});
    std::string error;
    ASSERT_TRUE(ChartFile::save(chart, path("big.qln"), '.', error)) << error;
    const QSize templateSize = ChartPainter::surfaceSize(*load(path("big.qln")));

    ASSERT_EQ(run({"export", path("big.qln"), "-o", path("one.svg")}), Cli::Ok) << err.str();
    const QSize one = readSvg(read(path("one.svg"))).box;
    // Larger characters need a larger chart; the template's own size is the 7-point one.
    EXPECT_GT(one.width(), templateSize.width() * 3 / 2);
    EXPECT_GT(one.height(), templateSize.height() * 3 / 2);

    const struct Case {
        const char* scale;
        double factor;
        const char* out;
    } cases[] = {{"2", 2, "two.svg"},
                 {"0.5", 0.5, "half.svg"},
                 {"8", 8, "eight.svg"},
                 {"1.25", 1.25, "more.png"},
                 {"3", 3, "three.jpg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        ASSERT_EQ(run({"export", path("big.qln"), "-o", path(c.out), "--scale", c.scale}), Cli::Ok) << err.str();
        // Each scaled side is the unscaled one times the factor, rounded with qRound. A width of
        // 1001 at 0.5, for example, gives qRound(500.5) = 501.
        const QSize want(qRound(one.width() * c.factor), qRound(one.height() * c.factor));
        const std::string bytes = read(path(c.out));
        const std::string ext = fs::path(c.out).extension().string();
        // Reads the size back the way each format stores it: the SVG's view box, the decoded PNG,
        // or the JPEG frame header.
        const QSize got = ext == ".svg" ? readSvg(bytes).box
            : ext == ".png"             ? QImage::fromData(QByteArray::fromStdString(bytes)).size()
                                        : QSize(jpegSize(bytes).first, jpegSize(bytes).second);
        EXPECT_EQ(got, want);
    }
}

// Covers three groups of refusals: usage errors quoted by their message, every rejected --scale
// value, and outputs that cannot be written. Afterwards, no output file may exist.
TEST_F(CliTest, ExportRefusesBadUsageAndReportsWhatCannotBeWritten)
{
    const std::string f = started("frm16de", 16);
    write(path("some-file"), "x");
    const struct Case {
        std::vector<std::string> args;
        const char* told;
    } usage[] = {
        {{"export", f}, "needs FILE and -o"},
        {{"export", "-o", path("x.jpg")}, "needs FILE and -o"},
        {{"export", f, "-o"}, "-o needs a value"},
        {{"export", f, "-o", path("x.png"), "--scale"}, "--scale needs a value"},
        {{"export", f, "-o", path("x.bmp")}, "must end in .png, .jpg, .jpeg, .svg or .pdf"},
        {{"export", f, "-o", path("x")}, "must end in .png, .jpg, .jpeg, .svg or .pdf"},
        {{"export", f, "-o", path("x.svgz")}, "must end in .png, .jpg, .jpeg, .svg or .pdf"},
        {{"export", f, "-o", path("x.jpg"), "--wide"}, "unknown option \"--wide\""},
        {{"export", f, f, "-o", path("x.jpg")}, "unexpected argument"},
        {{"export", f, "-o", path("x.pdf"), "--scale", "2"}, "PDF pages take the paper's size"},
    };
    for (const Case& c : usage) {
        SCOPED_TRACE(c.told);
        EXPECT_EQ(run(c.args), Cli::Usage);
        EXPECT_NE(err.str().find(c.told), std::string::npos) << err.str();
    }
    // Accepted scales run from 0.5 to 8 inclusive, so 0.49 and 8.01 are out. With '.' as
    // separator, the comma form is refused too, as are exponents, hex, a leading space, nan, inf
    // and the empty string.
    for (const char* scale :
         {"0.4", "0.49", "8.01", "9", "0", "-1", "abc", "", "1e1", "nan", "inf", "2..5", "0x2", " 2", "1,5"}) {
        SCOPED_TRACE(std::string("--scale \"") + scale + "\"");
        EXPECT_EQ(run({"export", f, "-o", path("x.png"), "--scale", scale}), Cli::Usage);
        EXPECT_NE(err.str().find("--scale needs a number from 0.5 to 8, not \"" + std::string(scale) + "\""),
                  std::string::npos)
            << err.str();
    }
    EXPECT_EQ(run({"export", path("none.qln"), "-o", path("x.jpg")}), Cli::Failed);
    // some-file is a plain file, so no path beneath it can be created. Each writer must fail with
    // Cli::Failed and name the path it could not write.
    for (const char* target : {"some-file/x.jpg", "some-file/x.png", "some-file/x.svg", "some-file/x.pdf"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(run({"export", f, "-o", path(target)}), Cli::Failed);
        EXPECT_NE(err.str().find("cannot write " + path(target)), std::string::npos) << err.str();
    }
    // Neither the refused usages nor the failed writes may leave any output behind.
    for (const char* name : {"x.jpg", "x.png", "x.bmp", "x", "x.svgz", "x.pdf"})
        EXPECT_FALSE(fs::exists(path(name))) << name;
}

// A refused argument is echoed escaped and cut to 80 characters: no raw escape byte may reach err,
// and the text stays under 4000 characters.
TEST_F(CliTest, RefusedArgumentsAreQuotedShortAndEscaped)
{
    const std::string f = started("frm16se", 8);
    const std::string longArg = "--" + std::string(300, 'w');
    // longArg is "--" plus 300 w's, 302 characters, so its first 80 are "--" and 78 w's.
    const std::string quotedLong = "\"--" + std::string(78, 'w') + "\" (the first 80 of 302 characters)";
    const struct Case {
        std::vector<std::string> args;
        std::string told;
    } cases[] = {
        {{"frob\x1b[2J"}, "unknown command \"frob\\x1b[2J\""},
        {{"new", "frm16se", longArg}, "new: unknown option " + quotedLong},
        {{"show", f, "--x\ty"}, "show: unknown option \"--x\\ty\""},
        {{"start", f, "--draw", "sideways\r"}, "start: unknown draw \"sideways\\r\""},
        {{"start", f, "--draw", "random", "--seed", "1\x07"}, "--seed needs a whole number, not \"1\\x07\""},
        {{"tables", f, "--count", std::string("9\0", 2)}, "not \"9\\x00\""},
        {{"export", f, "-o", path("x.jpg"), longArg}, "export: unknown option " + quotedLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        EXPECT_EQ(run(c.args), Cli::Usage);
        EXPECT_NE(err.str().find(c.told), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find('\x1b'), std::string::npos);
        EXPECT_LT(err.str().size(), 4000u) << "the argument is not echoed whole";
    }
}

TEST_F(CliTest, ExportScaleTakesTheUsersDecimalSeparator)
{
    const std::string f = started("frm16se", 8);
    std::ostringstream o, e;
    // With ',' as the user's separator, both "1,5" and "1.5" are read as 1.5, and both give the
    // same size.
    Cli comma(o, e, ',');
    ASSERT_EQ(comma.run({"export", f, "-o", path("a.svg"), "--scale", "1,5"}), Cli::Ok) << e.str();
    ASSERT_EQ(comma.run({"export", f, "-o", path("b.svg"), "--scale", "1.5"}), Cli::Ok) << e.str();
    const QSize surface = ChartPainter::surfaceSize(*load(f));
    const QSize want(qRound(surface.width() * 1.5), qRound(surface.height() * 1.5));
    EXPECT_EQ(readSvg(read(path("a.svg"))).box, want);
    EXPECT_EQ(readSvg(read(path("b.svg"))).box, want);
}

// Player lists are read from a file, from standard input, or from a named pipe. The first-round
// slots and the player count must come out as listed.
TEST_F(CliTest, PlayersComeFromAFileStandardInputOrAPipe)
{
    enum class From { File, StandardInput, Pipe };
    const struct Case {
        const char* what;
        From from;
        const char* fileName;
        std::string text;
        std::vector<std::string> firstRound;
        const char* players;
    } cases[] = {
        {"standard input, trimmed, blank lines skipped",
         From::StandardInput,
         "",
         "  Anna \n\n\tBen\r\nBYE\n",
         {"Anna", "Ben", "bye", ""},
         "2"},
        {"a CSV file's first column, header skipped",
         From::File,
         "entries.csv",
         "Name,Paid\r\n\"Smith, John\",yes\r\nZo\xEB,no\r\n",
         {"Smith, John", "Zoë", ""},
         "2"},
        {"a plain list keeps commas",
         From::File,
         "entries.txt",
         "Smith, John\nLee, Ann\n",
         {"Smith, John", "Lee, Ann"},
         "2"},
        {"a CSV on standard input, known by its header",
         From::StandardInput,
         "",
         "Player;Club\nAnna;North\n",
         {"Anna", ""},
         "1"},
        {"a named pipe", From::Pipe, "fifo", "p1\np2\np3\n", {"p1", "p2", "p3", ""}, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string f = path("chart.qln");
        std::string source = "-";
        std::thread writer;
        // A file source is written before the command runs; standard input is handed to run
        // instead.
        if (c.from == From::File) {
            source = path(c.fileName);
            write(source, c.text);
        } else if (c.from == From::Pipe) {
            source = path(c.fileName);
            fs::remove(source);
            // mkfifo creates a named pipe. Opening it to write waits until a reader opens it, so
            // the writer runs on its own thread while the command reads.
            ASSERT_EQ(::mkfifo(source.c_str(), 0600), 0);
            writer = std::thread([&] { write(source, c.text); });
        }
        const std::string input = c.from == From::StandardInput ? c.text : "";
        const int status = run({"new", "frm16se", "-o", f, "--players", source, "--force"}, input);
        // The writer is joined after the command ends, so it has finished before the next case
        // reuses the path.
        if (writer.joinable())
            writer.join();
        ASSERT_EQ(status, Cli::Ok) << err.str();
        const auto chart = load(f);
        for (size_t i = 0; i < c.firstRound.size(); ++i)
            EXPECT_EQ(chart->slotText("lblMain", static_cast<int>(i + 1)), c.firstRound[i]) << i + 1;
        EXPECT_EQ(chart->detail(Detail::Players), c.players);
    }
}

// Blank lines are dropped, while every spelling of bye is kept in lower case and taken as no
// player. Three byes therefore raise no duplicate, and two players are counted.
TEST_F(CliTest, ByesAndBlankLinesAreNoDuplicates)
{
    const std::string f = path("chart.qln");
    ASSERT_EQ(run({"new", "frm16se", "-o", f, "--players", "-"}, "Ann\nbye\n\nBob\nBYE\nbye\n"), Cli::Ok) << err.str();
    const auto chart = load(f);
    const char* expected[] = {"Ann", "bye", "Bob", "bye", "bye", ""};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(chart->slotText("lblMain", i + 1), expected[i]) << i + 1;
    EXPECT_EQ(chart->detail(Detail::Players), "2");
}

// payout --apply writes each place row's amount into the chart in the regional money format.
TEST_F(CliTest, PayoutApplyWritesThePlaceRowsByPlace)
{
    // The amounts are written as the calculator shows them, in the regional format.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::string f = path("chart.qln");
    ASSERT_EQ(run({"new", "frm16de", "-o", f}), Cli::Ok) << err.str();
    ASSERT_EQ(run({"payout", "--players", "42", "--entry", "10", "--house-percent", "10", "--rows",
                   "1:50,2:30,3:10,4:5,5-6:5", "--apply", f}),
              Cli::Ok)
        << err.str();
    const auto chart = load(f);
    // frm16de's places: 1, 2, 3, 4, 5-6, 5-6; both "5-6" rows get the one "5-6" amount.
    const char* expected[] = {"$189.00", "$113.40", "$37.80", "$18.90", "$9.45", "$9.45"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(chart->slotText("txtPayout", i + 1), expected[i]) << i + 1;

    // A file that cannot be read is refused, and nothing is written.
    const std::string junk = path("junk.qln");
    write(junk, "not a chart\n");
    EXPECT_EQ(run({"payout", "--players", "42", "--entry", "10", "--apply", junk}), Cli::Failed);
    EXPECT_EQ(read(junk), "not a chart\n");
    EXPECT_EQ(run({"payout", "--players", "42", "--entry", "10", "--apply", path("missing.qln")}), Cli::Failed);
    EXPECT_FALSE(fs::exists(path("missing.qln")));
}

TEST_F(CliTest, PlayersThatCannotBeTakenExitOne)
{
    std::string seventeen;
    for (int i = 1; i <= 17; ++i)
        seventeen += "p" + std::to_string(i) + "\n";
    // Eleven bytes of a JPEG header, including NUL bytes, which the list reader must refuse as not
    // text.
    write(path("photo.jpg"), std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11));
    write(path("many.txt"), seventeen);
    fs::create_directories(path("folder"));
    const struct {
        std::string players;
        std::string input;
        const char* says;
    } cases[] = {
        {path("photo.jpg"), "", "photo.jpg: not a text file"},
        {"-", std::string("a\0b", 3), "standard input: not a text file"},
        {path("many.txt"), "", "holds 17 names, but frm16se has only 16"},
        {"-", seventeen, "standard input holds 17 names"},
        {path("none.txt"), "", "none.txt: cannot be read"},
        {path("folder"), "", "folder: cannot be read: it is a folder"},
        // Byes and blank lines name nobody; a player named twice is refused, naming him.
        {"-", "Ann\nBob\n Ann \n", "standard input names a player more than once: \"Ann\""},
        {"-", "Ann\nBob\nBob\nAnn\nBob\n", "names players more than once: \"Bob\", \"Ann\""},
        {"-", "Ann\nBye\nCy\nDee\nEve\nFay\nGus\nHal\nIvy\nJo\nKim\nLee\nMo\nNed\nOz\nPat\nQuin\nAnn\n",
         "names a player more than once: \"Ann\""},
    };
    // Every bad list makes new fail, names the cause, and leaves no chart behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players);
        EXPECT_EQ(run({"new", "frm16se", "-o", path("x.qln"), "--players", c.players}, c.input), Cli::Failed);
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        EXPECT_FALSE(fs::exists(path("x.qln")));
    }
}

// The JSON key of a match's table label, as show --json writes it.
std::string tableKey(const std::string& tmpl, int number)
{
    for (const Match& m : TemplateCatalog::byName(tmpl)->matches)
        if (m.number == number)
            return "\"lblTables(" + std::to_string(m.tableIndex) + ")\"";
    return "no match";
}

TEST_F(CliTest, TablesAssignsFreeTablesAndShowListsThem)
{
    const std::string f = started("frm16se", 16);
    ASSERT_EQ(run({"show", f, "--json"}), Cli::Ok);
    // Before any table count is set, show lists no tables and no free ones.
    EXPECT_NE(out.str().find(",\"tables\":{},\"freeTables\":[]}"), std::string::npos) << out.str();

    ASSERT_EQ(run({"tables", f, "--count", "3", "--assign"}), Cli::Ok) << err.str();
    ASSERT_EQ(run({"show", f, "--json"}), Cli::Ok);
    EXPECT_NE(out.str().find(",\"tables\":{" + tableKey("frm16se", 1) + ":\"Table 1\"," + tableKey("frm16se", 2) +
                             ":\"Table 2\"," + tableKey("frm16se", 3) + ":\"Table 3\"},\"freeTables\":[]}"),
              std::string::npos)
        << out.str();

    // The result of match 2 frees Table 2; its label stays where the match was played.
    ASSERT_EQ(run({"press", f, "lblMain", "3"}), Cli::Ok);
    ASSERT_EQ(run({"show", f, "--json"}), Cli::Ok);
    EXPECT_NE(out.str().find("\"freeTables\":[2]}"), std::string::npos) << out.str();
    // With five tables, match 4 takes the freed Table 2, and matches 5 and 6 take the new Tables 4
    // and 5. Tables 1 and 3 are still busy, so match 7 keeps "*@*".
    ASSERT_EQ(run({"tables", f, "--count", "5", "--assign"}), Cli::Ok) << err.str();
    auto c = load(f);
    const ChartTemplate& t = c->chartTemplate();
    auto label = [&](int number) { return c->text(t.idTables, at(t.matches, number - 1).tableIndex); };
    EXPECT_EQ(label(2), "Table 2");
    EXPECT_EQ(label(4), "Table 2");
    EXPECT_EQ(label(5), "Table 4");
    EXPECT_EQ(label(6), "Table 5");
    EXPECT_EQ(label(7), "*@*");
    EXPECT_EQ(c->tableCount(), 5);

    // Another description: a table of it is no table of the file's own word.
    ASSERT_EQ(run({"tables", f, "--count", "8", "--desc", "Court", "--assign"}), Cli::Ok);
    c = load(f);
    EXPECT_EQ(label(7), "Court 1");
    EXPECT_EQ(label(8), "Court 2");
    EXPECT_EQ(label(9), "*@*");  // lblWinner1's first match is not playable yet

    // Only the count: nothing assigned.
    ASSERT_EQ(run({"tables", f, "--count", "0"}), Cli::Ok);
    EXPECT_EQ(load(f)->tableCount(), 0);
    ASSERT_EQ(run({"show", f, "--json"}), Cli::Ok);
    EXPECT_NE(out.str().find("\"freeTables\":[]}"), std::string::npos) << out.str();
}

TEST_F(CliTest, TablesBeforeTheStartAndBadUsage)
{
    const std::string f = path("new.qln");
    ASSERT_EQ(run({"new", "frm32de", "-o", f}), Cli::Ok);
    // Before the start, --assign still saves the count but only warns that the chart is not
    // started. All four tables then show as free.
    ASSERT_EQ(run({"tables", f, "--count", "4", "--assign"}), Cli::Ok);
    EXPECT_NE(err.str().find("not started"), std::string::npos);
    EXPECT_EQ(load(f)->tableCount(), 4);
    ASSERT_EQ(run({"show", f, "--json"}), Cli::Ok);
    EXPECT_NE(out.str().find("\"tables\":{},\"freeTables\":[1,2,3,4]}"), std::string::npos) << out.str();

    const std::string before = read(f);
    // Covers --force or --assign without a count, counts out of range or not numbers, an unknown
    // option, a second file, and a missing file. Each is a usage error that leaves the file as it
    // was.
    const std::vector<std::vector<std::string>> cases = {
        {"tables", f, "--force"},         {"tables", f, "--assign"},         {"tables", f, "--count", "401"},
        {"tables", f, "--count", "-1"},   {"tables", f, "--count", "three"}, {"tables", f, "--count", "3", "--wide"},
        {"tables", f, f, "--count", "3"}, {"tables", "--count", "3"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        EXPECT_EQ(run(args), Cli::Usage);
        EXPECT_EQ(read(f), before);
    }
    // A missing chart is a load failure, not a usage error.
    EXPECT_EQ(run({"tables", path("none.qln"), "--count", "3"}), Cli::Failed);
    ASSERT_EQ(run({"tables", "--help"}), Cli::Ok);
    EXPECT_NE(out.str().find("usage: quillon-cli tables FILE --count N [--desc TEXT] [--assign]"), std::string::npos);
    ASSERT_EQ(run({"--help"}), Cli::Ok);
    EXPECT_NE(out.str().find("  tables FILE --count N [--desc TEXT] [--assign]\n"), std::string::npos);
}

}  // namespace

namespace {

// Carries one event from set through add, withdraw, games and tables, then checks what each
// command stored, that check passes, and that both forms of show report the withdrawal.
TEST_F(CliTest, AnEventRunsToItsEndFromTheCommandLine)
{
    const std::string f = started("frm16de", 14);
    ASSERT_EQ(run({"set", f, "--title", "Spring Open", "--director", "Ann Lee", "--date", "2024-02-29", "--entry", "20",
                   "--purse", "280.50", "--tables", "4", "--track-games", "on"}),
              Cli::Ok)
        << err.str();
    ASSERT_EQ(run({"add", f, "Ken Phillips"}), Cli::Ok) << err.str();
    // add reports the player the newcomer meets and the match number, whatever numbers those are.
    EXPECT_TRUE(std::regex_match(out.str(), std::regex("Ken Phillips plays p[0-9]+ in match [0-9]+\n"))) << out.str();
    ASSERT_EQ(run({"withdraw", f, "p1"}), Cli::Ok) << err.str();
    ASSERT_EQ(run({"games", f, "lblMain", "3", "2"}), Cli::Ok) << err.str();
    ASSERT_EQ(run({"tables", f, "--match", "2", "--table", "3"}), Cli::Ok) << err.str();

    auto c = load(f);
    ASSERT_TRUE(c);
    const ChartTemplate& t = c->chartTemplate();
    EXPECT_EQ(c->detail(Detail::TourneyName), "Spring Open");
    EXPECT_EQ(c->detail(Detail::Director), "Ann Lee");
    EXPECT_EQ(c->detail(Detail::Date), "2024-02-29");
    EXPECT_EQ(c->detail(Detail::EntryFee), "20");
    EXPECT_EQ(c->detail(Detail::Purse), "280.50");
    EXPECT_EQ(c->tableCount(), 4);
    EXPECT_TRUE(c->trackGames());
    EXPECT_EQ(c->detail(Detail::Players), "15");
    EXPECT_EQ(c->withdrawn(), std::vector<std::string>{"p1"});
    // Withdrawing p1 puts the opponent, p2, through at once.
    EXPECT_EQ(c->text(t.idWinner[1], 1), "p2");  // p1's opponent went through at once
    EXPECT_NE(read(f).find("\r\nwithdrawn=p1\r\n"), std::string::npos);
    // The games-won count for main slot 3 is stored at the same position in the games-won array as
    // the slot has in gamesSlot.
    const auto games = std::find(t.gamesSlot.begin(), t.gamesSlot.end(), SlotRef{t.idMain, 3});
    ASSERT_NE(games, t.gamesSlot.end());
    EXPECT_EQ(c->text(t.idGamesWon, t.array(t.idGamesWon).indices[static_cast<size_t>(games - t.gamesSlot.begin())]),
              "2");
    const auto match = std::find_if(t.matches.begin(), t.matches.end(), [](const Match& m) { return m.number == 2; });
    EXPECT_EQ(c->text(t.idTables, match->tableIndex), "Table 3");
    EXPECT_EQ(run({"check", f}), Cli::Ok) << out.str() << err.str();
    ASSERT_EQ(run({"show", f}), Cli::Ok);
    EXPECT_NE(out.str().find("\nWithdrawn: p1\n"), std::string::npos) << out.str();
    ASSERT_EQ(run({"show", f, "--json"}), Cli::Ok);
    EXPECT_NE(out.str().find(",\"withdrawn\":[\"p1\"]}"), std::string::npos) << out.str();
}

TEST_F(CliTest, RefusedEventCommandsLeaveTheFileAsItWas)
{
    // f has two tables and p3 withdrawn, and full holds all sixteen players. Every refused command
    // must report something and change neither file.
    const std::string f = started("frm16se", 15);
    ASSERT_EQ(run({"tables", f, "--count", "2"}), Cli::Ok);
    ASSERT_EQ(run({"withdraw", f, "p3"}), Cli::Ok);
    const std::string full = started("frm16se", 16, "full.qln");
    const std::vector<std::vector<std::string>> cases = {
        {"set", f, "--date", "2023-02-29"},
        {"set", f, "--date", "29.02.2024"},
        {"set", f, "--entry", "12.345"},
        {"set", f, "--purse", "-5"},
        {"set", f, "--tables", "401"},
        {"set", f, "--track-games", "yes"},
        {"set", f, "--title"},
        {"set", f, "--colour", "red"},
        {"set", f},
        {"withdraw", f, "nobody"},
        {"withdraw", f, "p3"},
        {"withdraw", f, "bye"},
        {"withdraw", f},
        {"add", f, "p4"},
        {"add", f, "BYE"},
        {"add", f, ""},
        {"add", full, "p17"},
        {"games", f, "lblMain", "3", "100"},
        {"games", f, "lblWinner4", "1", "2"},
        {"games", f, "lblNothing", "1", "2"},
        {"tables", f, "--match", "99", "--table", "1"},
        {"tables", f, "--match", "1", "--table", "3"},
        {"tables", f, "--match", "1"},
        {"tables", f, "--match", "1", "--table", "1", "--desc", "Court"},
    };
    const std::string before = read(f), fullBefore = read(full);
    for (const auto& args : cases) {
        std::string line;
        for (const std::string& a : args)
            line += a + " ";
        SCOPED_TRACE(line);
        // Some cases are usage errors and some are failures; either way the result is not Ok.
        EXPECT_NE(run(args), Cli::Ok);
        EXPECT_FALSE(err.str().empty());
        EXPECT_EQ(read(f), before);
        EXPECT_EQ(read(full), fullBefore);
    }
}

TEST_F(CliTest, EventCommandsHelpNamesTheirOptions)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"withdraw", {"FILE", "NAME"}},
        {"add", {"FILE", "NAME"}},
        {"set", {"--title", "--director", "--date", "--entry", "--purse", "--tables", "--track-games"}},
        {"games", {"ARRAY", "INDEX", "N"}},
        {"tables", {"--count", "--desc", "--assign", "--match", "--table"}},
    };
    // Each command's help must name every option or argument it takes.
    for (const auto& [command, words] : cases) {
        ASSERT_EQ(run({command, "--help"}), Cli::Ok) << command;
        for (const std::string& w : words)
            EXPECT_NE(out.str().find(w), std::string::npos) << command << " --help lacks " << w;
    }
}

// A trailing option without its value must be reported as a missing value, not as an unknown
// option, and the file must be left as it was.
TEST_F(CliTest, AnOptionWithoutItsValueSaysTheValueIsMissing)
{
    const std::string f = started("frm16se", 16);
    const std::string before = read(f);
    const struct Case {
        std::vector<std::string> args;
        const char* told;
    } cases[] = {
        {{"new", "frm16se", "-o"}, "new: -o needs a value"},
        {{"new", "frm16se", "-o", path("n.qln"), "--players"}, "new: --players needs a value"},
        {{"start", f, "--draw"}, "start: --draw needs a value"},
        {{"start", f, "--draw", "random", "--seed"}, "start: --seed needs a value"},
        {{"press", f, "lblMain", "1", "--other", "--rename"}, "press: --rename needs a value"},
        {{"tables", f, "--count"}, "tables: --count needs a value"},
        {{"tables", f, "--count", "3", "--desc"}, "tables: --desc needs a value"},
        {{"export", f, "-o"}, "export: -o needs a value"},
        {{"payout", "--players", "16", "--entry"}, "needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        EXPECT_NE(run(c.args), Cli::Ok);
        EXPECT_NE(err.str().find(c.told), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find("unknown option"), std::string::npos) << err.str();
        EXPECT_EQ(read(f), before);
    }
    // new stopped at the missing --players value and wrote no chart.
    EXPECT_FALSE(fs::exists(path("n.qln")));
}

}  // namespace
