// SPDX-License-Identifier: GPL-3.0-or-later
// quillon-cli's table board: the printout, one table given to one match, the slips.
#include "cli/cli.h"
#include "engine/advancement.h"
#include "engine/draw.h"
#include "engine/tableassignment.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "persistence/waitfile.h"
#include "render/boardprint.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace quillon;
namespace fs = std::filesystem;

namespace {

// Fixture that runs the command-line front end in memory and keeps each test's files in a folder
// of its own. The helpers share the out and err streams, and run empties both, so a command's
// output must be read before the next command runs.
class BoardCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name joins the process id with the running test's name, so two test
        // processes, or two tests in one process, do not write into the same folder.
        m_dir = fs::temp_directory_path() /
            ("quillon-board-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first removes anything an earlier run left behind, for example one that stopped
        // before TearDown, so each test starts from an empty folder.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    // Every chart, list and output file a test names is built here, inside the folder that
    // TearDown removes.
    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    // Runs one command line through a fresh Cli that writes into the fixture's streams and takes
    // '.' as the decimal separator. It returns the exit status, which the tests compare with
    // Cli::Ok, Cli::Failed or Cli::Usage.
    int run(std::vector<std::string> args)
    {
        // Emptying both streams first means out and err afterwards hold only this command's text.
        out.str("");
        err.str("");
        Cli cli(out, err, '.');
        return cli.run(args);
    }
    static std::string read(const std::string& p)
    {
        // Binary mode keeps the bytes exactly as stored, line endings included, so a file can be
        // compared byte for byte before and after a command.
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // frm16de with p1..p16 in entered order on three tables, the first three matches seated.
    std::string seated(const std::string& name = "e.qln")
    {
        // Sixteen names fill frm16de exactly. With the entered draw, p1 meets p2 in match 1, p3
        // meets p4 in match 2, and so on, which the board expectations below rely on.
        std::ofstream(path("players.txt")) << "p1\np2\np3\np4\np5\np6\np7\np8\np9\np10\np11\np12\np13\np14\np15\np16\n";
        const std::string f = path(name);
        // The case loop below calls seated again and again with the same file name, so each call
        // writes the chart afresh over the last one.
        EXPECT_EQ(run({"new", "frm16de", "-o", f, "--players", path("players.txt"), "--force"}), Cli::Ok) << err.str();
        EXPECT_EQ(run({"start", f, "--draw", "entered"}), Cli::Ok) << err.str();
        // Three tables with --assign seat the first three playable matches. Tables 1 to 3 are then
        // busy with matches 1 to 3, and matches 4 to 8 wait.
        EXPECT_EQ(run({"tables", f, "--count", "3", "--assign"}), Cli::Ok) << err.str();
        return f;
    }

    // Only the last command's output, because run clears both streams before every command.
    std::ostringstream out, err;
    fs::path m_dir;
};

// Each case gives one match one table, then checks four things: the exit status, a phrase in the
// error text, that a refused command left the file as it was, and how the plain board begins
// afterwards.
TEST_F(BoardCommandTest, GivingOneTableRefusesABusyOne)
{
    // A case holds the extra arguments that follow "tables FILE", the expected exit status, a
    // phrase to find in err, and a prefix that the next plain board listing must start with.
    const struct Case {
        const char* what;
        std::vector<std::string> args;
        int exit;
        const char* says;  // in the error output, or "" for none
        const char* board;  // the first lines of the board afterwards
    } cases[] = {
        {"a busy table is refused",
         {"--match", "4", "--table", "1"},
         Cli::Failed,
         "Table 1 is busy with match 1",
         "Table 1: Match 1, round 1 - p1 v p2\nTable 2: Match 2"},
        {"forced, it goes to both",
         {"--match", "4", "--table", "1", "--force"},
         Cli::Ok,
         "",
         "Table 1: Match 1, round 1 - p1 v p2\nTable 1: Match 4, round 1 - p7 v p8\nTable 2"},
        {"a match keeps the table it holds",
         {"--match", "2", "--table", "2"},
         Cli::Ok,
         "",
         "Table 1: Match 1, round 1 - p1 v p2\nTable 2: Match 2"},
        {"a table past the count",
         {"--match", "4", "--table", "4"},
         Cli::Usage,
         "from 1 to 3, not \"4\"",
         "Table 1: Match 1"},
        {"no such match", {"--match", "99", "--table", "1"}, Cli::Usage, "has no match \"99\"", "Table 1: Match 1"},
        {"a match without its table",
         {"--match", "4"},
         Cli::Usage,
         "--match and --table go together",
         "Table 1: Match 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The chart is rebuilt for every case, so a table given in one case cannot carry over into
        // the next.
        const std::string f = seated();
        // A snapshot of the file's bytes. It is only compared when the command was refused, since
        // an accepted one may rewrite the file.
        const std::string before = read(f);
        std::vector<std::string> args{"tables", f};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(run(args), c.exit) << err.str();
        // Cases that expect no error text skip the search.
        if (*c.says) {
            EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        }
        if (c.exit != Cli::Ok) {
            EXPECT_EQ(read(f), before) << "a refused command leaves the file alone";
        }
        // The board is listed without options; its text alone is in out because run cleared the
        // stream first.
        ASSERT_EQ(run({"tables", f}), Cli::Ok) << err.str();
        // rfind(prefix, 0) returns 0 only when the output begins with the prefix, so this is a
        // starts-with check. In the forced case, for example, Table 1 must be listed twice, first
        // with match 1 and then with match 4, before Table 2 appears.
        EXPECT_EQ(out.str().rfind(c.board, 0), 0u) << out.str();
    }
}

// After match 1's result, the plain board shows Table 1 free and lists matches 4 to 8 under Up
// next, and the JSON form carries the same. No wait record is created from the command line, but
// once a chart keeps one, assigning tables updates it.
TEST_F(BoardCommandTest, BoardFollowsResultsAndKeepsItsRecordWhereOneIsKept)
{
    const std::string f = seated();
    // Pressing main slot 1 records p1 as the winner of match 1, which ends that match.
    ASSERT_EQ(run({"press", f, "lblMain", "1"}), Cli::Ok) << err.str();  // match 1 over: Table 1 free
    ASSERT_EQ(run({"tables", f}), Cli::Ok);
    EXPECT_EQ(out.str(),
              "Table 1: free\n"
              "Table 2: Match 2, round 1 - p3 v p4\n"
              "Table 3: Match 3, round 1 - p5 v p6\n"
              "Up next:\n"
              "  Match 4, round 1 - p7 v p8\n"
              "  Match 5, round 1 - p9 v p10\n"
              "  Match 6, round 1 - p11 v p12\n"
              "  Match 7, round 1 - p13 v p14\n"
              "  Match 8, round 1 - p15 v p16\n");
    ASSERT_EQ(run({"tables", f, "--json"}), Cli::Ok);
    // Another starts-with check: the JSON opens with the description, a clock of 0, and Table 1
    // with an empty match list.
    EXPECT_EQ(out.str().rfind("{\"description\":\"Table\",\"clock\":0,\"tables\":[{\"table\":1,\"matches\":[]},", 0),
              0u)
        << out.str();
    // Match 4 has no time stamps yet, so playableSince and tableSince are null, and its label is
    // still the unassigned "*@*".
    EXPECT_NE(out.str().find("\"upNext\":[{\"id\":\"4\",\"number\":4,\"round\":1,\"side\":\"winners\",\"players\":["
                             "\"p7\",\"p8\"],\"label\":\"*@*\",\"playableSince\":null,\"tableSince\":null}"),
              std::string::npos)
        << out.str();
    // WaitFile::pathFor gives the place of the record beside the chart. Neither the plain nor the
    // JSON listing above may create it.
    EXPECT_FALSE(fs::exists(WaitFile::pathFor(f))) << "no record is begun from the command line";

    // A chart saved by the window carries a record; the command line keeps it up to date.
    std::string error;
    // Setting kept on the loaded chart and saving it gives a chart that carries a record, so the
    // next command must bring that record up to date rather than ignore it.
    auto chart = ChartFile::open(f, error);
    ASSERT_TRUE(chart) << error;
    chart->mutableWaits().kept = true;
    ASSERT_TRUE(ChartFile::save(*chart, f, '.', error)) << error;
    // Table 1 is free again, so assigning with the same count has a table to fill.
    ASSERT_EQ(run({"tables", f, "--count", "3", "--assign"}), Cli::Ok) << err.str();
    chart = ChartFile::open(f, error);
    ASSERT_TRUE(chart) << error;
    ASSERT_TRUE(chart->waits().kept);
    int onTable = 0;
    // A non-negative tableTick counts as a match that was given a table. The comparison yields a
    // bool, which adds 0 or 1.
    for (const MatchWait& w : chart->waits().matches)
        onTable += w.tableTick >= 0;
    // Three matches hold a table once the free table has been filled again.
    EXPECT_EQ(onTable, 3);
}

TEST_F(BoardCommandTest, TheMatchWithoutATableLabelGetsItsTableBesideTheChart)
{
    // frm64de played on three tables up to its losers' final, which the chart prints no
    // table label for.
    const ChartTemplate& t = *TemplateCatalog::byName("frm64de");
    // The chart is built in memory rather than through the command line, so its file can be saved
    // exactly when the wanted match turns up.
    ChartModel chart(t);
    // Entered order: player i goes into main slot i.
    for (int i = 1; i <= t.playerCount; ++i)
        chart.setText(t.idMain, i, "p" + std::to_string(i));
    chart.setTableCount(3);
    // The draw is given a source that always returns 0.0, so the start comes out the same on every
    // run.
    ASSERT_TRUE(Draw::start(chart, DrawMode::Entered, [] { return 0.0; }));
    const Match* unlabelled = nullptr;
    // Each pass takes the first playable match in template order. If that match has no table
    // label, the search ends. Otherwise its slot 2 * pairIndex - 1 is pressed, for example slot 3
    // for pairIndex 2. The cap of 200 passes ends the loop if no unlabelled match ever becomes
    // playable.
    for (int presses = 0; presses < 200 && !unlabelled; ++presses)
        for (const Match& m : t.matches)
            if (TableAssignment::isPlayable(chart, m)) {
                if (m.tableIndex < 0)
                    unlabelled = &m;
                else
                    Advancement::press(chart, m.array, 2 * m.pairIndex - 1, Button::Left);
                // Only one match is handled per pass, because a press changes which matches are
                // playable.
                break;
            }
    ASSERT_NE(unlabelled, nullptr);
    // A match without a number is addressed on the command line by the slot-form id "lblLoser10:1"
    // instead.
    const std::string id = unlabelled->number ? std::to_string(unlabelled->number) : "lblLoser10:1";
    const std::string f = path("de.qln");
    std::string error;
    ASSERT_TRUE(ChartFile::save(chart, f, '.', error)) << error;
    // The chart's bytes before any table is given, to show later that table commands leave the
    // chart itself unchanged.
    const std::string bytes = read(f);

    // The match has no label in the chart to hold a table, so the table is kept in the wait file
    // beside the chart and the chart's bytes stay as they were.
    ASSERT_EQ(run({"tables", f, "--match", id, "--table", "2"}), Cli::Ok) << err.str();
    EXPECT_EQ(read(f), bytes) << "the chart file stays as it was";
    EXPECT_TRUE(fs::exists(WaitFile::pathFor(f)));
    ASSERT_EQ(run({"tables", f, "--json"}), Cli::Ok) << err.str();
    // In the JSON, table 2 now lists this match first, labelled "Table 2", and nothing is left up
    // next.
    EXPECT_NE(out.str().find("{\"table\":2,\"matches\":[{\"id\":\"" + id + "\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"label\":\"Table 2\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"upNext\":[]"), std::string::npos) << out.str();

    // Its table is busy like any other: a finished match cannot take it without --force.
    const std::string other = t.matches.front().number ? std::to_string(t.matches.front().number) : "lblWinner1:1";
    EXPECT_EQ(run({"tables", f, "--match", other, "--table", "2"}), Cli::Failed);
    EXPECT_NE(err.str().find("Table 2 is busy with match " + id), std::string::npos) << err.str();

    // Assigning free tables gives it one too, from a chart with nothing beside it.
    fs::remove(WaitFile::pathFor(f));
    ASSERT_EQ(run({"tables", f, "--count", "3", "--assign"}), Cli::Ok) << err.str();
    // Even with --assign, the chart's bytes do not change; the table goes beside the chart once
    // more.
    EXPECT_EQ(read(f), bytes);
    auto back = ChartFile::open(f, error);
    ASSERT_TRUE(back) << error;
    // Being the only match waiting, it is given the lowest table, 1.
    EXPECT_EQ(TableAssignment::tableOf(*back, *unlabelled), 1);
    EXPECT_FALSE(back->waits().kept) << "a table alone begins no wait record";
}

TEST_F(BoardCommandTest, SlipsForEveryPlayableMatch)
{
    const std::string f = seated();
    std::string error;
    auto chart = ChartFile::open(f, error);
    ASSERT_TRUE(chart) << error;
    // The texts the slips are painted from (the PDF's own text is compressed beyond a plain read).
    const auto slips = BoardPrint::slipTexts(*chart);
    // frm16de's first round has eight playable matches, three of them seated, and each gets one
    // slip.
    ASSERT_EQ(slips.size(), 8u);
    // A slip has six lines: the table, the match and its round, both players, a line for games
    // won, and a line for signatures.
    EXPECT_EQ(slips[0],
              (std::vector<std::string>{"Table 1", "Match 1, round 1", "p1", "p2", "Games won: ________    ________",
                                        "Signatures: ____________________    ____________________"}));
    // Match 4 was not seated, so its first line says it has no table yet instead of naming one.
    EXPECT_EQ(slips[3][0], "No table yet");
    EXPECT_EQ(slips[3][1], "Match 4, round 1");
    // The last slip, index 7, belongs to match 8, p15 against p16.
    EXPECT_EQ(slips[7][2] + " " + slips[7][3], "p15 p16");

    ASSERT_EQ(run({"slips", f, "-o", path("slips.pdf")}), Cli::Ok) << err.str();
    EXPECT_EQ(read(path("slips.pdf")).rfind("%PDF-", 0), 0u);
    const std::string two = read(path("slips.pdf"));
    // "/Count 2" in the PDF's page tree means two pages, so eight slips do not fit on one page.
    EXPECT_NE(two.find("/Count 2"), std::string::npos) << "eight slips take two pages";

    // A new single-elimination chart is not started, so it has no playable match. The slips
    // command fails and leaves no PDF behind.
    ASSERT_EQ(run({"new", "frm16se", "-o", path("new.qln")}), Cli::Ok) << err.str();
    EXPECT_EQ(run({"slips", path("new.qln"), "-o", path("none.pdf")}), Cli::Failed);
    EXPECT_NE(err.str().find("no match is playable"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(path("none.pdf")));
    // Without -o, slips has nowhere to write and is refused as a usage error.
    EXPECT_EQ(run({"slips", f}), Cli::Usage);
}

// The board's words for a match, now in the user's language, read in English as the engine
// writes them; names that look like placeholders are taken as they are.
TEST_F(BoardCommandTest, MatchNamesReadAsTheEngineWritesThem)
{
    std::string error;
    auto chart = ChartFile::open(seated(), error);
    ASSERT_TRUE(chart) << error;
    // Cases with number 0 take the path for unnumbered matches, on both the winners' and the
    // losers' side. The names holding %1, %2 and %3 check that placeholders are copied as text
    // rather than filled in.
    const struct Case {
        int number;
        int round;
        bool losers;
        const char* first;
    } cases[] = {{5, 2, false, "Ann"}, {12, 1, true, "Cy"}, {0, 3, true, "%1 Bo"}, {0, 4, false, "Di %2"}};
    for (const Case& c : cases) {
        BoardMatch m;
        m.number = c.number;
        m.round = c.round;
        m.losers = c.losers;
        m.first = c.first;
        m.second = "%3 Ed";
        // Each case is traced under the engine's own wording, which the print text must equal.
        SCOPED_TRACE(TableBoard::describe(m));
        EXPECT_EQ(BoardPrint::matchName(m), TableBoard::describe(m));
        // Both sides get the same chart and the same third argument, so any difference can only
        // come from the wording.
        EXPECT_EQ(BoardPrint::callText(*chart, m, 7), TableBoard::callText(*chart, m, 7));
    }
}

}  // namespace
