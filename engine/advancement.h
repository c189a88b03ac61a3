// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one mouse press on a player slot does to a chart: the left button records a result,
// any other button undoes one (or, on a first-round slot, asks for the Player popup).
#include "engine/chartmodel.h"
#include "engine/slotrules.h"

#include <string>
#include <string_view>

namespace quillon {

enum class Button { Left, Other };

struct PressResult {
    enum Kind {
        Ignored,  // chart not started, or not a player slot of this template: nothing happened
        Applied,  // the rule ran and the recount after it
        PlayerPopup,  // non-left press on lblMain(index): nothing written yet
    };
    Kind kind = Ignored;
    int index = 0;
};

class Advancement {
public:
    static PressResult press(ChartModel& chart, int arrayId, int index, Button button);
    static PressResult press(ChartModel& chart, std::string_view array, int index, Button button);

    // The Player popup's choice written into lblMain(index); an empty choice changes nothing.
    // The five other spellings of bye in the first round become "bye" and txtPlayers is
    // recounted.
    static void updatePlayerLabel(ChartModel& chart, int index, const std::string& choice);
    // What the chart window does once the popup has closed: the label update, then the
    // recount whether or not a choice was made.
    static void applyPlayerChoice(ChartModel& chart, int index, const std::string& choice);

    // The slots a non-left press empties, by template (a slot no rule names empties only itself).
    static const SlotRules& clearingRules(const ChartTemplate& t);
};

}  // namespace quillon
