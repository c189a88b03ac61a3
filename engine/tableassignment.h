// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables for playable matches: which are busy, which are free, and giving free ones out.
// Kept apart from the other chart operations because the recount gives tables too, and
// nothing here may lead back to the recount.
#include "engine/chartmodel.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class TableAssignment {
public:
    // The Tables popup's items for a table count: "*@*", then "<description> 1" .. n.
    static std::vector<std::string> tableItems(int count, const std::string& description);
    // The table count as the chart stores it; text that is not a whole number counts as none.
    static int tableCount(const ChartModel& chart);
    // The number n of the Tables popup item "<description> n" a label shows, 0 for any other text.
    static int tableOnLabel(std::string_view label, const std::string& description, int count);
    // Both slots of the match highlighted by the last recount.
    static bool isPlayable(const ChartModel& chart, const Match& m);

    // Gives the free tables, lowest number first, to the playable matches whose table label
    // is still "*@*", in calling order (see callingOrder). A table is busy while its Tables
    // popup item stands on the label of a playable match; a finished match keeps its label
    // but no longer holds the table. Returns how many labels it wrote.
    static int assignFreeTables(ChartModel& chart);
    // The tables 1..count that no playable match holds, ascending.
    static std::vector<int> freeTables(const ChartModel& chart);

    // The playable matches that have a table label, in slot order: numbered matches by their
    // number, then the unnumbered ones round by round, top to bottom.
    static std::vector<const Match*> playableInSlotOrder(const ChartModel& chart);
};

}  // namespace quillon
