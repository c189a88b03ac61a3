// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart as a director would have it a few rounds in, for pictures and painter tests.
#include "engine/chartmodel.h"

namespace quillon {

// Fills the first round with a field of names (two byes), plays `rounds` waves of matches
// by the template's routing table, writes games won and a few tables, and highlights the
// matches that are ready to play.
void fillSampleChart(ChartModel& chart, int rounds);

}  // namespace quillon
