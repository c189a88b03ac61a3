// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two passes that follow every change to a started chart: the bye pass lets every
// opponent of a "bye" through, the match count pass highlights and counts playable matches.
#include "engine/chartmodel.h"

namespace quillon {

class ChartPasses {
public:
    // Bye pass, then the match count pass of the chart's kind, then free tables for the new
    // playable matches when the chart assigns them automatically; nothing on a chart that
    // has not started.
    static void run(ChartModel& chart);

    static void byePass(ChartModel& chart);
    // The general pass for single and double elimination, the modified one for "ms" charts.
    static void matchCountPass(ChartModel& chart);
};

}  // namespace quillon
