// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables for playable matches: which are busy, which are free, and giving free ones out.
// Kept apart from the other chart operations because the recount gives tables too, and
// nothing here may lead back to the recount.
#include "engine/chartmodel.h"

#include <cstdint>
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

    // A match's table as the chart shows it: the text of its table label, or for a match the
    // chart prints no label for, the table the board keeps for it in the same words ("*@*" for
    // none), so every match can get a table.
    static std::string labelOf(const ChartModel& chart, const Match& m);
    // The table 1..count that label names, 0 for none.
    static int tableOf(const ChartModel& chart, const Match& m);
    // Gives the match table n (0 takes its table away): its label's popup item, or the board's
    // own entry where the chart has no label.
    static void giveTable(ChartModel& chart, const Match& m, int table);

    // What decides which waiting match is called first.
    struct CallKey {
        std::int64_t playableTick = -1;  // recount at which it became playable, -1 unknown
        int round = 0;  // round of play on its own side, from 1
        bool losers = false;
        int slotRank = 0;  // place in the slot order
    };
    // The calling rule: a match whose waiting is unknown has waited at least since the record
    // began, so it goes first, in slot order; otherwise the longest waiting first, ties to the
    // lower round, then to the losers' side (which would otherwise starve behind the numbered
    // winners' matches), then the slot order.
    static bool callsBefore(const CallKey& a, const CallKey& b);
    static CallKey callKey(const ChartModel& chart, const Match& m);
    // Sorts matches of the chart into calling order.
    static void sortInCallingOrder(const ChartModel& chart, std::vector<const Match*>& matches);

    // Notes in the chart's wait record which matches have just become playable and which have
    // just got a table; advance moves the clock on first (once per recount). Nothing when the
    // chart keeps no record.
    static void noteWaits(ChartModel& chart, bool advance);

    // Gives the free tables, lowest number first, to the playable matches whose table label
    // is still "*@*", in calling order. A table is busy while its Tables
    // popup item stands on the label of a playable match; a finished match keeps its label
    // but no longer holds the table. Returns how many labels it wrote.
    static int assignFreeTables(ChartModel& chart);
    // The tables 1..count that no playable match holds, ascending.
    static std::vector<int> freeTables(const ChartModel& chart);

    // The playable matches, in slot order: numbered matches by their number, then the
    // unnumbered ones round by round, top to bottom.
    static std::vector<const Match*> playableInSlotOrder(const ChartModel& chart);
};

}  // namespace quillon
