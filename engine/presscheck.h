// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Left presses that are almost certainly slips, so the window can ask before making them.
// The press rules themselves never refuse: scripts and files rely on them as they are.
#include "engine/chartmodel.h"

#include <string>

namespace quillon {

struct PressConcern {
    enum Kind {
        None,
        NoOpponent,  // the player's opponent seat is still empty
        WinnerPlayedOn,  // he lost this match and its winner has already played his next one
    };
    Kind kind = None;
    std::string player;  // the pressed slot's text
    std::string winner;  // the recorded winner, for WinnerPlayedOn
    int match = 0;  // printed number of the pressed match, 0 when unnumbered
};

class PressCheck {
public:
    static PressConcern leftPress(const ChartModel& chart, int arrayId, int index);
};

}  // namespace quillon
