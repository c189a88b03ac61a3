// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player entered after the start: he takes a first-round bye whose free pass can still be
// taken back, so his first match is playable at once.
#include "engine/chartmodel.h"

#include <string>

namespace quillon {

struct LateEntryResult {
    bool placed = false;
    int index = 0;  // lblMain seat he took
    int match = 0;  // its printed match number
    std::string opponent;  // "bye" when his match has none
    std::string message;  // where he went, or why he was refused
};

class LateEntry {
public:
    // After the start: the bye is chosen latest-placed first by the draw's bye order, byes
    // facing a player before byes facing another bye. The bye's winners' and losers'-side
    // passes are emptied (and every free pass they gave further on, while unplayed), then
    // the recount runs. Before the start the name takes the first empty seat.
    static LateEntryResult add(ChartModel& chart, const std::string& name);
};

}  // namespace quillon
