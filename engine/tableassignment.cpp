// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tableassignment.h"

#include "engine/indexing.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <tuple>

namespace quillon {
namespace {

// [n] is true while table n is on the label of a playable match; [0] unused.
std::vector<bool> busyTables(const ChartModel& chart, const std::vector<const Match*>& playable, int count)
{
    // Sized count+1 so that table numbers index it directly. Matches without a usable table get 0
    // from tableOf, and [0] is cleared afterwards.
    std::vector<bool> busy(static_cast<size_t>(count) + 1, false);
    for (const Match* m : playable)
        at(busy, TableAssignment::tableOf(chart, *m)) = true;
    busy[0] = false;
    return busy;
}

// The slot order: numbered matches by number, then the rest; catalogue order within each
// (a catalogue holds far fewer than 1024 matches).
int slotRank(const ChartTemplate& t, const Match& m)
{
    // The catalogue index comes from pointer arithmetic, so m must belong to t.matches. Unnumbered
    // matches take 1<<20 as their number and sort after every numbered one: match 7 at index 30
    // ranks 7*1024+30 = 7198.
    const int index = static_cast<int>(&m - t.matches.data());
    return (m.number ? m.number : 1 << 20) * 1024 + index;
}

}  // namespace

// Matches with no playable tick come first, by slot rank. The rest order by the tick they became
// playable, then by round, then losers' side before winners' side (false < true on !losers), then
// by slot rank.
bool TableAssignment::callsBefore(const CallKey& a, const CallKey& b)
{
    const bool aKnown = a.playableTick >= 0;
    const bool bKnown = b.playableTick >= 0;
    if (aKnown != bKnown)
        return !aKnown;
    if (!aKnown)
        return a.slotRank < b.slotRank;
    return std::tuple(a.playableTick, a.round, !a.losers, a.slotRank) <
        std::tuple(b.playableTick, b.round, !b.losers, b.slotRank);
}

TableAssignment::CallKey TableAssignment::callKey(const ChartModel& chart, const Match& m)
{
    const ChartTemplate& t = chart.chartTemplate();
    const SlotArray& a = t.array(m.array);
    const size_t index = static_cast<size_t>(&m - t.matches.data());
    const WaitRecord& w = chart.waits();
    CallKey key;
    // A match beyond the recorded waits, or never noted as playable, gets tick -1.
    key.playableTick = index < w.matches.size() ? w.matches[index].playableTick : -1;
    key.losers = a.losers;
    // Winners' rounds shift up by one, so winners' round r ties with losers' round r+1.
    key.round = a.losers ? a.round : a.round + 1;
    key.slotRank = slotRank(t, m);
    return key;
}

// Each key is computed once, and stable_sort keeps the incoming order among equal keys. The sorted
// pointers are then written back in place.
void TableAssignment::sortInCallingOrder(const ChartModel& chart, std::vector<const Match*>& matches)
{
    std::vector<std::pair<CallKey, const Match*>> keyed;
    keyed.reserve(matches.size());
    for (const Match* m : matches)
        keyed.emplace_back(callKey(chart, *m), m);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return callsBefore(a.first, b.first); });
    for (size_t i = 0; i < keyed.size(); ++i)
        matches[i] = keyed[i].second;
}

// Does nothing unless waits are kept. With advance, the logical clock steps once per call before
// stamping. A playable match is stamped once with its first playable tick and wall-clock second,
// and keeps them while it stays playable; it is reset when it stops being playable. Table stamps
// are set when the match first has a table and cleared when it loses it.
void TableAssignment::noteWaits(ChartModel& chart, bool advance)
{
    WaitRecord& w = chart.mutableWaits();
    if (!w.kept)
        return;
    const ChartTemplate& t = chart.chartTemplate();
    // The resize keeps the records aligned with the template's match indices.
    w.matches.resize(t.matches.size());
    if (advance)
        ++w.clock;
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    for (size_t i = 0; i < t.matches.size(); ++i) {
        const Match& m = t.matches[i];
        MatchWait& mw = w.matches[i];
        if (!isPlayable(chart, m)) {
            mw = MatchWait{};
            continue;
        }
        if (mw.playableTick < 0) {
            mw.playableTick = w.clock;
            mw.playableTime = now;
        }
        const bool onTable = tableOf(chart, m) > 0;
        if (!onTable) {
            mw.tableTick = -1;
            mw.tableTime = 0;
        } else if (mw.tableTick < 0) {
            mw.tableTick = w.clock;
            mw.tableTime = now;
        }
    }
}

bool TableAssignment::isPlayable(const ChartModel& chart, const Match& m)
{
    // Both seats of the pair must be highlighted: pair 3 checks slots 5 and 6.
    return chart.highlighted(m.array, 2 * m.pairIndex - 1) && chart.highlighted(m.array, 2 * m.pairIndex);
}

// The label slot's text is returned when the match has one. Otherwise a label is built from the
// board table, with "*@*" when the board table is 0 or less.
std::string TableAssignment::labelOf(const ChartModel& chart, const Match& m)
{
    const ChartTemplate& t = chart.chartTemplate();
    if (m.tableIndex >= 0)
        return chart.text(t.idTables, m.tableIndex);
    const int table = chart.boardTable(static_cast<int>(&m - t.matches.data()));
    return table > 0 ? chart.tableDesc() + ' ' + std::to_string(table) : std::string("*@*");
}

int TableAssignment::tableOf(const ChartModel& chart, const Match& m)
{
    const ChartTemplate& t = chart.chartTemplate();
    const int count = tableCount(chart);
    if (m.tableIndex >= 0)
        return tableOnLabel(chart.text(t.idTables, m.tableIndex), chart.tableDesc(), count);
    // A board table above the current count reads as 0, so lowering the count frees the higher
    // tables.
    const int table = chart.boardTable(static_cast<int>(&m - t.matches.data()));
    return table <= count ? table : 0;
}

// A table of 0 or less writes "*@*" to a label slot, while a board table is stored as given.
void TableAssignment::giveTable(ChartModel& chart, const Match& m, int table)
{
    const ChartTemplate& t = chart.chartTemplate();
    if (m.tableIndex >= 0)
        chart.setText(t.idTables, m.tableIndex,
                      table > 0 ? chart.tableDesc() + ' ' + std::to_string(table) : std::string("*@*"));
    else
        chart.setBoardTable(static_cast<int>(&m - t.matches.data()), table);
}

// Accepts only the description, one space and a number from 1 to count. With "Table" and count 8,
// "Table 3" gives 3, while "Table 03", "Table 9" and "Table 3a" give 0. The length check
// guarantees at least one digit before front().
int TableAssignment::tableOnLabel(std::string_view label, const std::string& description, int count)
{
    if (label.size() <= description.size() + 1 || label.substr(0, description.size()) != description ||
        label[description.size()] != ' ')
        return 0;
    const std::string_view digits = label.substr(description.size() + 1);
    if (digits.front() < '1' || digits.front() > '9')
        return 0;  // the popup writes neither signs nor leading zeros
    int n = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return ec == std::errc() && ptr == digits.data() + digits.size() && n <= count ? n : 0;
}

std::vector<const Match*> TableAssignment::playableInSlotOrder(const ChartModel& chart)
{
    std::vector<const Match*> out;
    for (const Match& m : chart.chartTemplate().matches)
        if (isPlayable(chart, m))
            out.push_back(&m);
    // The catalogue lists the matches round by round, top to bottom; only the numbered ones
    // move, so a numbering that restarts in a later round still sorts by the printed number.
    std::stable_sort(out.begin(), out.end(), [](const Match* a, const Match* b) {
        return (a->number ? a->number : INT_MAX) < (b->number ? b->number : INT_MAX);
    });
    return out;
}

// Entry 0 is "*@*" and entry i is table i. A count of 0 or less gives just the placeholder.
std::vector<std::string> TableAssignment::tableItems(int count, const std::string& description)
{
    std::vector<std::string> items;
    items.reserve(static_cast<size_t>(std::max(count, 0)) + 1);
    items.emplace_back("*@*");
    for (int i = 1; i <= count; ++i)
        items.push_back(description + ' ' + std::to_string(i));
    return items;
}

int TableAssignment::tableCount(const ChartModel& chart) { return chart.tableCount(); }

// Busy tables are taken from all playable matches before sorting. Matches are then walked in
// calling order, skipping any whose label is not "*@*", and each gets the lowest table that is
// neither busy nor given earlier in this pass. With count 3, table 2 busy and three free matches,
// they get 1 and 3, and the third waits. Returns the number written.
int TableAssignment::assignFreeTables(ChartModel& chart)
{
    const int count = tableCount(chart);
    if (count <= 0)
        return 0;
    std::vector<const Match*> playable = playableInSlotOrder(chart);
    const std::vector<bool> busy = busyTables(chart, playable, count);
    sortInCallingOrder(chart, playable);
    int table = 1;
    int written = 0;
    for (const Match* m : playable) {
        if (labelOf(chart, *m) != "*@*")
            continue;
        while (table <= count && at(busy, table))
            ++table;
        if (table > count)
            break;  // the rest wait for a table to come free
        giveTable(chart, *m, table++);
        ++written;
    }
    return written;
}

std::vector<int> TableAssignment::freeTables(const ChartModel& chart)
{
    // A negative count is clamped to 0, which gives an empty list.
    const int count = std::max(tableCount(chart), 0);
    const std::vector<bool> busy = busyTables(chart, playableInSlotOrder(chart), count);
    std::vector<int> out;
    for (int n = 1; n <= count; ++n)
        if (!at(busy, n))
            out.push_back(n);
    return out;
}

}  // namespace quillon
