// SPDX-License-Identifier: GPL-3.0-or-later
// The table board and the calling order, against the chart over whole random events.
#include "engine/advancement.h"
#include "engine/chartchange.h"
#include "engine/draw.h"
#include "engine/indexing.h"
#include "engine/results.h"
#include "engine/tableassignment.h"
#include "engine/tableboard.h"
#include "tests/engine/enginetesthelp.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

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
    auto key = [&](const BoardMatch& m) { return TableAssignment::callKey(c, at(t.matches, m.match)); };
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
    // Automatic assignment leaves no table free while a match waits, with a label or without.
    bool waiting = false;
    for (const BoardMatch& m : board.upNext)
        waiting |= m.label == "*@*";
    if (waiting) {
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
        std::set<int> unlabelledServed;
        for (Board b = TableBoard::build(c); !b.tables.empty(); b = TableBoard::build(c)) {
            // Results come in only from matches on a table, in random order.
            std::vector<const BoardMatch*> playing;
            for (const BoardTable& table : b.tables)
                for (const BoardMatch& m : table.holders) {
                    playing.push_back(&m);
                    if (m.tableIndex < 0) {
                        unlabelledServed.insert(m.match);
                        EXPECT_EQ(m.label, "Table " + std::to_string(table.number));
                        EXPECT_EQ(TableBoard::holderOf(c, table.number), m.match);
                    }
                }
            if (playing.empty())
                break;
            const BoardMatch& m = *playing[std::uniform_int_distribution<size_t>(0, playing.size() - 1)(gen)];
            const Match& match = at(t.matches, m.match);
            Advancement::press(c, match.array, 2 * match.pairIndex - static_cast<int>(gen() % 2), Button::Left);
            checkBoard(c, "after press " + std::to_string(++presses));
            ASSERT_LT(presses, 1000);
        }
        // Every match was played on a table, those the chart prints no label for included.
        for (const BoardMatch& m : TableBoard::build(c).upNext)
            ADD_FAILURE() << TableBoard::describe(m) << " never got a table";
        for (size_t i = 0; i < t.matches.size(); ++i) {
            if (t.matches[i].tableIndex < 0) {
                EXPECT_TRUE(unlabelledServed.count(static_cast<int>(i))) << "match " << i << " never on a table";
            }
        }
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
            if (t.array(m.array).name == array && m.pairIndex == p)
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

TEST(TableBoard, AMatchWithoutATableLabelHoldsItsTableLikeAnyOther)
{
    // frm64de prints no table label on its losers' final; played up to it on two tables.
    const ChartTemplate& t = tmpl("frm64de");
    ChartModel c(t);
    for (int i = 1; i <= t.playerCount; ++i)
        c.setText(t.idMain, i, "p" + std::to_string(i));
    c.setTableCount(2);
    ASSERT_TRUE(Draw::start(c, DrawMode::Entered, [] { return 0.0; }));
    auto firstPlayable = [&]() -> const Match* {
        for (const Match& m : t.matches)
            if (TableAssignment::isPlayable(c, m))
                return &m;
        return nullptr;
    };
    const Match* losersFinal = nullptr;
    for (int presses = 0; presses < 200; ++presses) {
        const Match* m = firstPlayable();
        ASSERT_NE(m, nullptr);
        if (m->tableIndex < 0) {
            losersFinal = m;
            break;
        }
        Advancement::press(c, m->array, 2 * m->pairIndex - 1, Button::Left);
    }
    ASSERT_NE(losersFinal, nullptr);
    ASSERT_EQ(t.array(losersFinal->array).name, "lblLoser10");
    const int index = static_cast<int>(losersFinal - t.matches.data());
    const auto resultTable = [&] {
        for (const MatchResult& r : ResultsModel::compute(c).matches)
            if (r.id == "L10-1")
                return r.table;
        return std::string("no such match");
    };

    const Board waiting = TableBoard::build(c);
    ASSERT_EQ(waiting.upNext.size(), 1u);
    EXPECT_EQ(waiting.upNext[0].match, index);
    EXPECT_EQ(waiting.upNext[0].label, "*@*");
    EXPECT_EQ(TableAssignment::freeTables(c), (std::vector<int>{1, 2}));

    const ChartSnapshot before(c);
    EXPECT_EQ(TableAssignment::assignFreeTables(c), 1);
    EXPECT_EQ(c.boardTable(index), 1);
    const ChartChange given = before.diff(c);
    const Board playing = TableBoard::build(c);
    EXPECT_TRUE(playing.upNext.empty());
    ASSERT_EQ(playing.tables[0].holders.size(), 1u);
    EXPECT_EQ(playing.tables[0].holders[0].match, index);
    EXPECT_EQ(TableAssignment::freeTables(c), (std::vector<int>{2}));
    EXPECT_EQ(TableBoard::holderOf(c, 1), index);
    EXPECT_EQ(TableBoard::nextFreeTable(c), 2);
    EXPECT_EQ(resultTable(), "Table 1");
    EXPECT_EQ(TableAssignment::assignFreeTables(c), 0) << "a match that holds a table keeps it";

    // Undone and redone as one step with the rest of the chart.
    given.undo(c);
    EXPECT_EQ(c.boardTable(index), 0);
    EXPECT_EQ(TableAssignment::freeTables(c), (std::vector<int>{1, 2}));
    given.redo(c);
    EXPECT_EQ(c.boardTable(index), 1);

    // The result frees the table; the match keeps it as where it was played.
    Advancement::press(c, losersFinal->array, 2 * losersFinal->pairIndex, Button::Left);
    EXPECT_FALSE(TableAssignment::isPlayable(c, *losersFinal));
    EXPECT_EQ(TableAssignment::freeTables(c), (std::vector<int>{1, 2}));
    EXPECT_EQ(TableBoard::holderOf(c, 1), -1);
    EXPECT_EQ(resultTable(), "Table 1");

    // A table past the count names no table; labels and the board read alike.
    c.setTableCount(0);
    EXPECT_EQ(TableAssignment::tableOf(c, *losersFinal), 0);
    EXPECT_EQ(TableAssignment::labelOf(c, *losersFinal), "Table 1");
    // Matches with a label ignore the board's own entry.
    const Match& labelled = t.matches.front();
    c.setBoardTable(static_cast<int>(&labelled - t.matches.data()), 2);
    EXPECT_EQ(c.boardTable(static_cast<int>(&labelled - t.matches.data())), 0);
}

}  // namespace
