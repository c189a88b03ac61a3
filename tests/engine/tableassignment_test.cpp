// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chartoperations.h"
#include "tests/engine/enginetesthelp.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>

using namespace quillon;
using namespace quillon::test;

namespace {

// A match as a director reads it off the chart: its printed number ("17"), or the round
// array and the match within it ("lblLoser1:3") for the unnumbered ones.
const Match& match(const ChartTemplate& t, const std::string& which)
{
    // Without a colon, which is a printed number for stoi; with one, "lblLoser1:3" splits into the
    // array name "lblLoser1" and pairIndex 3.
    const size_t colon = which.find(':');
    for (const Match& m : t.matches) {
        if (colon == std::string::npos
                ? m.number == std::stoi(which)
                : t.array(m.array).name == which.substr(0, colon) && m.pairIndex == std::stoi(which.substr(colon + 1)))
            return m;
    }
    // An unknown match throws instead of returning, so a mistyped expectation fails loudly.
    throw std::invalid_argument(t.name + " has no match " + which);
}

const std::string& tableLabel(const ChartModel& c, const std::string& which)
{
    // Labels live in the idTables text array at the match's tableIndex.
    return c.text(c.chartTemplate().idTables, match(c.chartTemplate(), which).tableIndex);
}

ChartModel startedChart(const std::string& templ, int players, bool start = true)
{
    // Main slots 1 to players get names p1, p2 and so on; slots past players stay unnamed, which
    // the 12-player case relies on.
    ChartModel c(tmpl(templ));
    for (int i = 1; i <= players; ++i)
        c.setText(c.chartTemplate().idMain, i, "p" + std::to_string(i));
    // start=false leaves the chart unstarted, for the case where nothing may be playable.
    if (start) {
        // Entered draw with a random source fixed at 0.0; EXPECT rather than ASSERT because the
        // helper must return a chart.
        EXPECT_TRUE(ChartOperations::start(c, DrawMode::Entered, [] { return 0.0; }));
    }
    return c;
}

// Steps, one a line: "assign", "press lblMain 3" (left button), "label 1 Table 2" (the Tables
// popup's choice on match 1's label, which may be any text).
int runSteps(ChartModel& c, const std::string& steps)
{
    // Sums what each "assign" step writes, so a case's written counts every run together.
    int written = 0;
    std::istringstream lines(steps);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string verb, a, b;
        // Every step reads its verb and one argument; "press" then also reads the slot number.
        words >> verb >> a;
        if (verb == "assign") {
            written += ChartOperations::assignFreeTables(c);
        } else if (verb == "press") {
            words >> b;
            // Each press must come back Applied, or the case stops reflecting the intended result.
            EXPECT_EQ(ChartOperations::press(c, a, std::stoi(b), Button::Left).kind, PressResult::Applied) << line;
        } else if (verb == "label") {
            // The label is the rest of the line after skipping blanks, so "Table 2" keeps its
            // space and "Court 1" works.
            std::getline(words >> std::ws, b);
            // The popup is addressed by the match's table-label slot, not by the match itself.
            ChartOperations::chooseTable(c, match(c.chartTemplate(), a).tableIndex, b);
        } else if (!verb.empty()) {
            ADD_FAILURE() << "unknown step " << line;
        }
    }
    return written;
}

std::string firstRoundResults(int matches)
{
    std::string steps;
    for (int k = 1; k <= matches; ++k)
        steps += "press lblMain " + std::to_string(2 * k - 1) + "\n";
    return steps;
}

TEST(TableAssignment, FreeTablesGoToThePlayableMatchesInOrder)
{
    const struct Case {
        const char* what;
        const char* templ;
        int players;
        const char* tables;
        std::string steps;
        // "*@*" marks a match with no table label.
        std::vector<std::pair<std::string, std::string>> labels;  // match -> table label
        int written;
        // Tables still free after the steps, in ascending order.
        std::vector<int> free;
        bool start = true;
        const char* description = "Table";
    } cases[] = {
        {"three tables for the first three matches",
         "frm16se",
         16,
         "3",
         "assign",
         {{"1", "Table 1"}, {"2", "Table 2"}, {"3", "Table 3"}, {"4", "*@*"}, {"8", "*@*"}},
         3,
         {}},
        {"a result frees its table for the next match",
         "frm16se",
         16,
         "3",
         "assign\npress lblMain 3\nassign",
         {{"1", "Table 1"}, {"2", "Table 2"}, {"3", "Table 3"}, {"4", "Table 2"}, {"5", "*@*"}},
         4,
         {}},
        {"more tables than matches",
         "frm16se",
         16,
         "10",
         "assign",
         {{"1", "Table 1"}, {"8", "Table 8"}, {"9", "*@*"}},
         8,
         {9, 10}},
        {"no tables assign nothing", "frm16se", 16, "0", "assign", {{"1", "*@*"}, {"8", "*@*"}}, 0, {}},
        {"a label set by hand keeps its table busy",
         "frm16se",
         16,
         "3",
         "label 1 Table 2\nassign",
         {{"1", "Table 2"}, {"2", "Table 1"}, {"3", "Table 3"}, {"4", "*@*"}},
         2,
         {}},
        {"a finished match keeps its label but not its table",
         "frm16se",
         16,
         "2",
         "assign\npress lblMain 1\npress lblMain 3\nassign",
         {{"1", "Table 1"}, {"2", "Table 2"}, {"3", "Table 1"}, {"4", "Table 2"}, {"9", "*@*"}},
         4,
         {}},
        {"a label naming no table of the list holds none",
         "frm16se",
         16,
         "2",
         "label 1 Court 1\nlabel 2 Table 7\nlabel 3 Table 01\nassign",
         {{"1", "Court 1"}, {"2", "Table 7"}, {"3", "Table 01"}, {"4", "Table 1"}, {"5", "Table 2"}, {"6", "*@*"}},
         2,
         {}},
        {"matches against a bye are no matches",
         "frm16se",
         12,
         "3",
         "assign",
         {{"1", "Table 1"}, {"2", "*@*"}, {"3", "Table 2"}, {"5", "Table 3"}, {"7", "*@*"}},
         3,
         {}},
        {"the chart's own description",
         "frm16de",
         16,
         "2",
         "assign",
         {{"1", "Court 1"}, {"2", "Court 2"}, {"3", "*@*"}},
         2,
         {},
         true,
         "Court"},
        {"nothing is playable before the start", "frm16se", 16, "3", "assign", {{"1", "*@*"}}, 0, {1, 2, 3}, false},
        // After the first round the winners' side plays numbered matches 17 to 24 and the
        // losers' side eight unnumbered ones; the numbered matches come first.
        {"frm32de after the first round",
         "frm32de",
         32,
         "12",
         firstRoundResults(16) + "assign",
         {{"16", "*@*"},
          {"17", "Table 1"},
          {"18", "Table 2"},
          {"24", "Table 8"},
          {"lblLoser1:1", "Table 9"},
          {"lblLoser1:2", "Table 10"},
          {"lblLoser1:4", "Table 12"},
          {"lblLoser1:5", "*@*"},
          {"lblLoser1:8", "*@*"}},
         12,
         {}},
        {"frm32de: freed tables go to the losers' matches that waited",
         "frm32de",
         32,
         "12",
         firstRoundResults(16) + "assign\npress lblLoser1 1\npress lblWinner1 1\nassign",
         {{"17", "Table 1"},
          {"lblLoser1:1", "Table 9"},
          {"lblLoser1:5", "Table 1"},
          {"lblLoser1:6", "Table 9"},
          {"lblLoser1:7", "*@*"}},
         14,
         {}},
    };
    // Cases: a result on slot 3 ends match 2 and hands Table 2 to match 4 (3+1=4 written); ten
    // tables for eight matches leave 9 and 10 free; a hand label "Table 2" on match 1 sends Table
    // 1 to match 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // More cases: "Court 1", "Table 7" past a count of 2, and "Table 01" match no listed
        // table, so Tables 1 and 2 go to matches 4 and 5; in frm32de, freed Tables 1 and 9 go to
        // losers' matches 5 and 6 (12+2=14 written).
        ChartModel chart = startedChart(c.templ, c.players, c.start);
        // Table count is set after the start, so only the "assign" steps hand out tables.
        chart.setTableCount(std::stoi(c.tables));
        // The description becomes the label's leading word, as "Court 1" in the frm16de case.
        chart.setTableDesc(c.description);
        EXPECT_EQ(runSteps(chart, c.steps), c.written);
        for (const auto& [which, label] : c.labels)
            EXPECT_EQ(tableLabel(chart, which), label) << "match " << which;
        EXPECT_EQ(ChartOperations::freeTables(chart), c.free);
    }
}

TEST(TableAssignment, EveryTemplateGivesEachPlayableMatchItsOwnTableByNumber)
{
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        // Three quarters of the players, e.g. 12 of 16, so some first-round matches face an
        // unnamed slot.
        ChartModel c = startedChart(t.name, t.playerCount * 3 / 4);
        // Half the first round played, so both sides of a double chart have matches.
        runSteps(c, firstRoundResults(t.playerCount / 4));
        // 400 tables, so every playable match can be served in one run.
        c.setTableCount(400);
        const int written = ChartOperations::assignFreeTables(c);
        EXPECT_GT(written, 0);
        std::set<std::string> seen;
        int lastNumber = 0;
        int nextTable = 1;
        std::vector<const Match*> unnumbered;
        int served = 0;
        for (const Match& m : t.matches) {
            if (m.tableIndex < 0)
                continue;  // a match printed without a table label
            const std::string& label = c.text(t.idTables, m.tableIndex);
            // A match counts as playable when its upper slot 2*pairIndex-1 is highlighted.
            const bool playable = c.highlighted(m.array, 2 * m.pairIndex - 1);
            served += playable;
            // A label is expected on exactly the playable matches.
            EXPECT_EQ(label != "*@*", playable) << t.array(m.array).name << " match " << m.pairIndex;
            if (!playable)
                continue;
            // insert() fails on a repeated label, which would mean one table given twice.
            EXPECT_TRUE(seen.insert(label).second) << label << " twice";
            // Unnumbered matches are checked after the loop, so their tables must continue from
            // where the numbered ones stopped.
            if (m.number == 0) {
                unnumbered.push_back(&m);
                continue;
            }
            EXPECT_GT(m.number, lastNumber);
            lastNumber = m.number;
            // Numbered matches must come in rising number order and take Tables 1, 2, 3 in turn.
            EXPECT_EQ(label, "Table " + std::to_string(nextTable++)) << "match " << m.number;
        }
        for (const Match* m : unnumbered)
            EXPECT_EQ(c.text(t.idTables, m->tableIndex), "Table " + std::to_string(nextTable++));
        // One run must serve every playable match, no more and no fewer.
        EXPECT_EQ(written, served);
        EXPECT_EQ(ChartOperations::freeTables(c).size(), static_cast<size_t>(400 - written));
        EXPECT_EQ(ChartOperations::assignFreeTables(c), 0) << "a second run finds every match served";
    }
}

TEST(TableAssignment, AutomaticAssignmentFollowsEveryRecount)
{
    // Runs with automatic assignment off and on; with it off every label stays "*@*".
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        ChartModel c(tmpl("frm16se"));
        for (int i = 1; i <= 16; ++i)
            c.setText(c.chartTemplate().idMain, i, "p" + std::to_string(i));
        c.setTableCount(3);
        c.setAssignsTablesAutomatically(automatic);
        ASSERT_TRUE(ChartOperations::start(c, DrawMode::Entered, [] { return 0.0; }));
        // Three tables: starting serves matches 1 to 3 only when automatic.
        EXPECT_EQ(tableLabel(c, "3"), automatic ? "Table 3" : "*@*");
        // The result on slot 3 ends match 2, and its Table 2 moves on to match 4.
        ChartOperations::press(c, "lblMain", 3, Button::Left);
        EXPECT_EQ(tableLabel(c, "4"), automatic ? "Table 2" : "*@*");
        // A withdrawal through the Player popup recounts too: match 1 is over, so its
        // table and a fourth one go to the matches that waited.
        c.setTableCount(4);
        // Match 1 keeps "Table 1" as where it ended, while that table goes to match 5 and Table 4
        // to match 6.
        ChartOperations::choosePlayer(c, 1, "bye");
        EXPECT_EQ(tableLabel(c, "1"), automatic ? "Table 1" : "*@*");
        EXPECT_EQ(tableLabel(c, "5"), automatic ? "Table 1" : "*@*");
        EXPECT_EQ(tableLabel(c, "6"), automatic ? "Table 4" : "*@*");
        // Match 7 waits in both runs, since all four tables are held.
        EXPECT_EQ(tableLabel(c, "7"), "*@*");
    }
}

}  // namespace
