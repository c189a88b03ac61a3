// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chartoperations.h"

#include "engine/recount.h"

#include <algorithm>
#include <charconv>

namespace quillon {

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

int ChartOperations::tableCount(const ChartModel& chart)
{
    // As a whole number would be read from the combo box: leading and trailing blanks
    // allowed, anything else makes it none.
    const std::string& s = chart.tables();
    size_t begin = s.find_first_not_of(" \t");
    size_t end = s.find_last_not_of(" \t");
    if (begin == std::string::npos)
        return 0;
    if (s[begin] == '+')
        ++begin;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(s.data() + begin, s.data() + end + 1, value);
    return ec == std::errc() && ptr == s.data() + end + 1 ? value : 0;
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
