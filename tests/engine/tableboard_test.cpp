// SPDX-License-Identifier: GPL-3.0-or-later
// The table board and the calling order, against the chart over whole random events.
#include "engine/advancement.h"
#include "engine/draw.h"
#include "engine/tableassignment.h"
#include "engine/tableboard.h"
#include "tests/engine/enginetesthelp.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace quillon;
using namespace quillon::test;

namespace {

using Key = TableAssignment::CallKey;

TEST(TableBoard, CallingRule)
{
    const struct Case {
        const char* what;
        Key first;
        Key second;
        bool firstGoesFirst;
    } cases[] = {
        {"unknown waiting goes before known", {-1, 3, false, 900}, {0, 1, true, 1}, true},
        {"known waiting goes after unknown", {0, 1, true, 1}, {-1, 3, false, 900}, false},
        {"two unknown: slot order", {-1, 1, true, 5}, {-1, 1, false, 2}, false},
        {"two unknown: slot order, other way", {-1, 4, false, 2}, {-1, 1, true, 5}, true},
        {"longer waiting first", {3, 5, false, 9}, {4, 1, true, 1}, true},
        {"shorter waiting after", {4, 1, true, 1}, {3, 5, false, 9}, false},
        {"same wait: lower round first", {7, 2, false, 9}, {7, 3, true, 1}, true},
        {"same wait and round: losers' side first", {7, 2, true, 9}, {7, 2, false, 1}, true},
        {"same wait and round, winners' side after", {7, 2, false, 1}, {7, 2, true, 9}, false},
        {"all else equal: slot order", {7, 2, true, 3}, {7, 2, true, 4}, true},
        {"a match never goes before itself", {7, 2, true, 3}, {7, 2, true, 3}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableAssignment::callsBefore(c.first, c.second), c.firstGoesFirst) << c.what;
}

// Every playable match exactly once on the board, no table held twice, Up next in calling
// order, and no match given a table while one that is called before it still waits.
void checkBoard(const ChartModel& c, const std::string& where)
{
    const ChartTemplate& t = c.chartTemplate();
    const Board board = TableBoard::build(c);
    std::map<int, int> seen;  // match -> times on the board
    for (const BoardTable& table : board.tables) {
        EXPECT_LE(table.holders.size(), 1u) << where << ": table " << table.number << " held twice";
        for (const BoardMatch& m : table.holders)
            ++seen[m.match];
    }
    for (const BoardMatch& m : board.upNext)
        ++seen[m.match];
    for (size_t i = 0; i < t.matches.size(); ++i) {
        const bool playable = TableAssignment::isPlayable(c, t.matches[i]);
        EXPECT_EQ(seen[static_cast<int>(i)], playable ? 1 : 0) << where << ": match " << i;
    }
    auto key = [&](const BoardMatch& m) {
        return TableAssignment::callKey(c, t.matches[static_cast<size_t>(m.match)]);
    };
    for (size_t i = 1; i < board.upNext.size(); ++i)
        EXPECT_FALSE(TableAssignment::callsBefore(key(board.upNext[i]), key(board.upNext[i - 1])))
            << where << ": Up next out of order at " << i;
    for (const BoardTable& table : board.tables) {
        for (const BoardMatch& served : table.holders) {
            if (served.wait.tableTick != board.clock)
                continue;  // given earlier, when the waiting list was another
            for (const BoardMatch& waiting : board.upNext) {
                if (waiting.label == "*@*") {
                    EXPECT_FALSE(TableAssignment::callsBefore(key(waiting), key(served)))
                        << where << ": " << TableBoard::describe(waiting) << " passed over for "
                        << TableBoard::describe(served);
                }
            }
        }
    }
    // Automatic assignment leaves no table free while a labelled match waits.
    bool labelledWaiting = false;
    for (const BoardMatch& m : board.upNext)
        labelledWaiting |= m.label == "*@*";
    if (labelledWaiting) {
        for (const BoardTable& table : board.tables) {
            EXPECT_FALSE(table.holders.empty()) << where << ": table " << table.number << " left free";
        }
    }
}

TEST(TableBoard, FollowsWholeRandomEventsOfEveryTemplate)
{
    std::mt19937_64 gen(27);
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        ChartModel c(t);
        for (int i = 1; i <= t.playerCount; ++i)
            c.setText(t.idMain, i, "p" + std::to_string(i));
        c.setTableCount(t.playerCount / 5 + 1);
        c.setAssignsTablesAutomatically(true);
        c.mutableWaits().kept = true;
        std::uniform_real_distribution<double> unit(0, 1);
        ASSERT_TRUE(Draw::start(c, DrawMode::Random, [&] { return unit(gen); }));
        checkBoard(c, "after the draw");
        int presses = 0;
        for (Board b = TableBoard::build(c); !b.tables.empty(); b = TableBoard::build(c)) {
            // Results come in only from matches on a table, in random order.
            std::vector<const BoardMatch*> playing;
            for (const BoardTable& table : b.tables)
                for (const BoardMatch& m : table.holders)
                    playing.push_back(&m);
            if (playing.empty())
                break;
            const BoardMatch& m = *playing[std::uniform_int_distribution<size_t>(0, playing.size() - 1)(gen)];
            const Match& match = t.matches[static_cast<size_t>(m.match)];
            Advancement::press(c, match.array, 2 * match.p - static_cast<int>(gen() % 2), Button::Left);
            checkBoard(c, "after press " + std::to_string(++presses));
            ASSERT_LT(presses, 1000);
        }
        // Matches the chart prints without a table label are the only ones left.
        for (const BoardMatch& m : TableBoard::build(c).upNext)
            EXPECT_EQ(m.tableIndex, -1) << TableBoard::describe(m);
    }
}

TEST(TableBoard, ALongerWaitingLosersMatchGetsTheFreedTable)
{
    // frm16de on 4 tables: matches 1-4 play, 5-8 wait. Results of 1-4 hand their tables to 5-8
    // and make the first two winners' and losers' matches of the next round playable; the
    // result of match 5 frees a table. With a wait record it goes to the losers' match that
    // waited as long as the winners' one in a lower round; without one the slot order gives it
    // to the numbered winners' match, as before.
    const ChartTemplate& t = tmpl("frm16de");
    auto labelOf = [&](const ChartModel& c, const char* array, int p) {
        for (const Match& m : t.matches)
            if (t.array(m.array).name == array && m.p == p)
                return c.text(t.idTables, m.tableIndex);
        return std::string("no such match");
    };
    for (bool kept : {false, true}) {
        SCOPED_TRACE(kept);
        ChartModel c(t);
        for (int i = 1; i <= 16; ++i)
            c.setText(t.idMain, i, "p" + std::to_string(i));
        c.setTableCount(4);
        c.setAssignsTablesAutomatically(true);
        c.mutableWaits().kept = kept;
        ASSERT_TRUE(Draw::start(c, DrawMode::Entered, [] { return 0.0; }));
        for (int slot : {1, 3, 5, 7, 9})
            Advancement::press(c, t.idMain, slot, Button::Left);
        EXPECT_EQ(labelOf(c, "lblLoser1", 1), kept ? "Table 1" : "*@*");
        EXPECT_EQ(labelOf(c, "lblWinner1", 1), kept ? "*@*" : "Table 1");
        // The next free table: with the record the winners' match that waited gets it; without,
        // the next numbered winners' match does and the losers' match waits on.
        Advancement::press(c, t.idMain, 11, Button::Left);
        EXPECT_EQ(labelOf(c, "lblLoser1", 1), kept ? "Table 1" : "*@*");
        EXPECT_EQ(labelOf(c, "lblWinner1", 1), kept ? "Table 2" : "Table 1");
        EXPECT_EQ(labelOf(c, "lblWinner1", 2), kept ? "*@*" : "Table 2");
        checkBoard(c, "after match 6");
    }
}

}  // namespace
