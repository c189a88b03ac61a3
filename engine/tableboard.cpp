// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tableboard.h"

#include "engine/indexing.h"
#include "engine/tableassignment.h"

namespace quillon {
namespace {

// The match's index comes from its pointer distance into the template's match list, so m must be
// an element of that very list. Its two slots are 2p-1 and 2p of its array: pair 3 reads slots 5
// and 6.
BoardMatch entryOf(const ChartModel& chart, const Match& m)
{
    const ChartTemplate& t = chart.chartTemplate();
    const SlotArray& a = t.array(m.array);
    BoardMatch b;
    b.match = static_cast<int>(&m - t.matches.data());
    b.number = m.number;
    b.losers = a.losers;
    // A winners'-side array shows one round later than its stored round, so lblWinner1 (stored
    // round 1) shows as round 2. A losers' array shows its round as stored.
    b.round = a.losers ? a.round : a.round + 1;
    b.first = chart.text(m.array, 2 * m.pairIndex - 1);
    b.second = chart.text(m.array, 2 * m.pairIndex);
    b.tableIndex = m.tableIndex;
    b.label = TableAssignment::labelOf(chart, m);
    const WaitRecord& w = chart.waits();
    // A wait record shorter than the match list, or an empty one, leaves the default MatchWait.
    if (static_cast<size_t>(b.match) < w.matches.size())
        b.wait = at(w.matches, b.match);
    return b;
}

}  // namespace

Board TableBoard::build(const ChartModel& chart)
{
    const ChartTemplate& t = chart.chartTemplate();
    // A negative count is clamped, so resize never gets a negative size.
    const int count = std::max(TableAssignment::tableCount(chart), 0);
    Board board;
    board.clock = chart.waits().clock;
    board.tables.resize(static_cast<size_t>(count));
    for (int n = 1; n <= count; ++n)
        at(board.tables, n - 1).number = n;
    std::vector<const Match*> waiting;
    for (const Match& m : t.matches) {
        if (!TableAssignment::isPlayable(chart, m))
            continue;
        const int table = TableAssignment::tableOf(chart, m);
        // tableOf gives 1..count, so table - 1 is a valid position. Two matches given the same
        // table both land among its holders.
        if (table > 0)
            at(board.tables, table - 1).holders.push_back(entryOf(chart, m));
        else
            waiting.push_back(&m);
    }
    // Only the waiting matches are sorted; a table's holders stay in template order.
    TableAssignment::sortInCallingOrder(chart, waiting);
    board.upNext.reserve(waiting.size());
    for (const Match* m : waiting)
        board.upNext.push_back(entryOf(chart, *m));
    return board;
}

int TableBoard::nextFreeTable(const ChartModel& chart)
{
    const std::vector<int> free = TableAssignment::freeTables(chart);
    // freeTables is ascending, so its front is the lowest free table.
    return free.empty() ? 0 : free.front();
}

int TableBoard::holderOf(const ChartModel& chart, int table)
{
    const ChartTemplate& t = chart.chartTemplate();
    // Out-of-range numbers are never held. When two playable matches share the table, the first in
    // template order is returned.
    if (table <= 0 || table > TableAssignment::tableCount(chart))
        return -1;
    for (const Match& m : t.matches)
        if (TableAssignment::isPlayable(chart, m) && TableAssignment::tableOf(chart, m) == table)
            return static_cast<int>(&m - t.matches.data());
    return -1;
}

std::string TableBoard::describe(const BoardMatch& m)
{
    std::string s;
    // Number 0 drops the prefix, so an unnumbered losers' match of round 3 reads "losers' round
    // 3".
    if (m.number)
        s = "Match " + std::to_string(m.number) + ", ";
    s += m.losers ? "losers' round " : "round ";
    s += std::to_string(m.round);
    return s;
}

std::string TableBoard::callText(const ChartModel& chart, const BoardMatch& m, int table)
{
    // The table comes from the caller rather than from m's label, so a call can be worded for a
    // table not yet written on the chart.
    return chart.tableDesc() + ' ' + std::to_string(table) + ": " + describe(m) + " - " + m.first + " v " + m.second;
}

}  // namespace quillon
