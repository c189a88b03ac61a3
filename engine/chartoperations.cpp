// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chartoperations.h"

#include "engine/tableassignment.h"

#include <algorithm>

namespace quillon {

// Draw::start does the work; a chart that has already started returns false there before anything
// is drawn.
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
    // Advancement::applyPlayerChoice takes the popup's answer as is, including the empty string of
    // a popup closed unanswered.
    Advancement::applyPlayerChoice(chart, index, choice);
}

std::vector<std::string> ChartOperations::tableItems(int count, const std::string& description)
{
    return TableAssignment::tableItems(count, description);
}

void ChartOperations::chooseTable(ChartModel& chart, int index, const std::string& item)
{
    // The item is written verbatim into the table label; nothing checks it against tableItems for
    // the current count.
    chart.setText(chart.chartTemplate().idTables, index, item);
}

void ChartOperations::setGamesWon(ChartModel& chart, int index, const std::string& text)
{
    // Text that is not empty is stored as typed, not parsed as a number.
    chart.setText(chart.chartTemplate().idGamesWon, index, text.empty() ? std::string("?") : text);
}

int ChartOperations::tableCount(const ChartModel& chart) { return chart.tableCount(); }

int ChartOperations::assignFreeTables(ChartModel& chart) { return TableAssignment::assignFreeTables(chart); }

std::vector<int> ChartOperations::freeTables(const ChartModel& chart) { return TableAssignment::freeTables(chart); }

void ChartOperations::carryOver(const ChartModel& from, ChartModel& to)
{
    // Only switches Track Games on; a source with it off leaves the target's setting as it was.
    if (from.trackGames())
        to.setTrackGames(true);
    // Names are copied up to the smaller player count. From 32 to 16, slots 1..16 are copied and
    // 17..32 are dropped; from 16 to 32, the target's slots 17..32 keep their own text.
    const int n = std::min(from.playerCount(), to.playerCount());
    for (int i = 1; i <= n; ++i)
        to.setText(to.chartTemplate().idMain, i, from.text(from.chartTemplate().idMain, i));
    // All six details are copied. Started flag, colours, font and withdrawals are not.
    for (Detail d :
         {Detail::TourneyName, Detail::Director, Detail::Date, Detail::EntryFee, Detail::Players, Detail::Purse})
        to.setDetail(d, from.detail(d));
}

}  // namespace quillon
