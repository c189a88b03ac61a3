// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When each match became playable and when it got its table, counted in recounts (the clock
// that orders the calls) and in seconds since 1970 (what the board shows). Time does not run
// back, so the undo history leaves it alone; a chart that has never kept it has none.
#include <cstdint>
#include <vector>

namespace quillon {

struct MatchWait {
    std::int64_t playableTick = -1;  // -1: not known
    std::int64_t playableTime = 0;
    std::int64_t tableTick = -1;
    std::int64_t tableTime = 0;
    bool operator==(const MatchWait&) const = default;
};

struct WaitRecord {
    bool kept = false;  // off: nothing is noted and the slot order alone decides
    std::int64_t clock = 0;
    std::vector<MatchWait> matches;  // by position in ChartTemplate::matches
    bool operator==(const WaitRecord&) const = default;
};

}  // namespace quillon
