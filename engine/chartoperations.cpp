// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chartoperations.h"

#include "engine/recount.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace quillon {
namespace {

bool isPlayable(const ChartModel& chart, const Match& m)
{
    return chart.highlighted(m.array, 2 * m.p - 1) && chart.highlighted(m.array, 2 * m.p);
}

// The number n of the Tables popup item "<description> n" a label shows, 0 for any other text.
int tableOnLabel(std::string_view label, const std::string& description, int count)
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

// The playable matches that have a table label, in the order they are given tables.
std::vector<const Match*> playableMatches(const ChartModel& chart)
{
    std::vector<const Match*> out;
    for (const Match& m : chart.chartTemplate().matches)
        if (m.tableIndex >= 0 && isPlayable(chart, m))
            out.push_back(&m);
    // The catalogue lists the matches round by round, top to bottom; only the numbered ones
    // move, so a numbering that restarts in a later round still sorts by the printed number.
    std::stable_sort(out.begin(), out.end(), [](const Match* a, const Match* b) {
        return (a->number ? a->number : INT_MAX) < (b->number ? b->number : INT_MAX);
    });
    return out;
}

// [n] is true while table n is on the label of a playable match; [0] unused.
std::vector<bool> busyTables(const ChartModel& chart, const std::vector<const Match*>& playable, int count)
{
    std::vector<bool> busy(static_cast<size_t>(count) + 1, false);
    const int tables = chart.chartTemplate().idTables;
    for (const Match* m : playable)
        busy[static_cast<size_t>(tableOnLabel(chart.text(tables, m->tableIndex), chart.tableDesc(), count))] = true;
    busy[0] = false;
    return busy;
}

}  // namespace

bool ChartOperations::start(ChartModel& chart, DrawMode mode, const Draw::Uniform& uniform)
{
    return Draw::start(chart, mode, uniform);
}

PressResult ChartOperations::press(ChartModel& chart, int arrayId, int index, Button button)
{
    return Advancement::press(chart, arrayId, index, button);
}

PressResult ChartOperations::press(ChartModel& chart, std::string_view array, int index, Button button)
{
    return Advancement::press(chart, array, index, button);
}

void ChartOperations::choosePlayer(ChartModel& chart, int index, const std::string& choice)
{
    Advancement::applyPlayerChoice(chart, index, choice);
}

std::vector<std::string> ChartOperations::tableItems(int count, const std::string& description)
{
    std::vector<std::string> items;
    items.reserve(static_cast<size_t>(std::max(count, 0)) + 1);
    items.emplace_back("*@*");
    for (int i = 1; i <= count; ++i)
        items.push_back(description + ' ' + std::to_string(i));
    return items;
}

void ChartOperations::chooseTable(ChartModel& chart, int index, const std::string& item)
{
    chart.setText(chart.chartTemplate().idTables, index, item);
}

void ChartOperations::setGamesWon(ChartModel& chart, int index, const std::string& text)
{
    chart.setText(chart.chartTemplate().idGames, index, text.empty() ? std::string("?") : text);
}

int ChartOperations::tableCount(const ChartModel& chart) { return chart.tableCount(); }

int ChartOperations::assignFreeTables(ChartModel& chart)
{
    const int count = tableCount(chart);
    if (count <= 0)
        return 0;
    const std::vector<const Match*> playable = playableMatches(chart);
    const std::vector<bool> busy = busyTables(chart, playable, count);
    const int tables = chart.chartTemplate().idTables;
    const std::vector<std::string> items = tableItems(count, chart.tableDesc());
    int table = 1;
    int written = 0;
    for (const Match* m : playable) {
        if (chart.text(tables, m->tableIndex) != items.front())
            continue;
        while (table <= count && busy[static_cast<size_t>(table)])
            ++table;
        if (table > count)
            break;  // the rest wait for a table to come free
        chart.setText(tables, m->tableIndex, items[static_cast<size_t>(table++)]);
        ++written;
    }
    return written;
}

std::vector<int> ChartOperations::freeTables(const ChartModel& chart)
{
    const int count = std::max(tableCount(chart), 0);
    const std::vector<bool> busy = busyTables(chart, playableMatches(chart), count);
    std::vector<int> out;
    for (int n = 1; n <= count; ++n)
        if (!busy[static_cast<size_t>(n)])
            out.push_back(n);
    return out;
}

void ChartOperations::carryOver(const ChartModel& from, ChartModel& to)
{
    if (from.trackGames())
        to.setTrackGames(true);
    const int n = std::min(from.playerCount(), to.playerCount());
    for (int i = 1; i <= n; ++i)
        to.setText(to.chartTemplate().idMain, i, from.text(from.chartTemplate().idMain, i));
    for (Detail d : {Detail::TourneyName, Detail::Director, Detail::Date, Detail::EntryFee, Detail::Players,
                     Detail::Purse})
        to.setDetail(d, from.detail(d));
}

}  // namespace quillon
