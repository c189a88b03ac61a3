// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line as the chart shows it. The file keeps the status it was started with;
// once the first place is filled the line tells the tournament is over instead.
#include "engine/chartmodel.h"

#include <string>
#include <string_view>

namespace quillon {

inline constexpr std::string_view kFinishedText = "Tournament Finished";

// The first place holds a player (not empty, not a bye) on a started chart.
bool championDecided(const ChartModel& chart);
std::string shownStatus(const ChartModel& chart);

}  // namespace quillon
