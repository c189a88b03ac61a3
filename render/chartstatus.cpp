// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/chartstatus.h"

#include <algorithm>
#include <cctype>

namespace quillon {

bool championDecided(const ChartModel& chart)
{
    const ChartTemplate& t = chart.chartTemplate();
    // A chart that has not started, has no finish array or lacks a first-place slot never has a
    // champion.
    if (!chart.started() || t.idFinish < 0 || !chart.hasSlot("txtPlayerFinish", 1))
        return false;
    std::string first = chart.text(t.idFinish, 1);
    std::transform(first.begin(), first.end(), first.begin(), [](unsigned char c) { return std::tolower(c); });
    // Lowercased first, so a bye in any letter case does not count; a blank or all-space first
    // place does not count either.
    return first.find_first_not_of(' ') != std::string::npos && first != "bye";
}

std::string shownStatus(const ChartModel& chart)
{
    const ChartTemplate& t = chart.chartTemplate();
    // Once decided, the fixed finished text replaces the template's status caption.
    return championDecided(chart) ? std::string(kFinishedText) : chart.text(t.idCaption, t.statusCaption);
}

}  // namespace quillon
