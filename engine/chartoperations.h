// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changes a director makes to a chart, once for every front end: the window and
// quillon-cli call these, never the rules underneath them.
#include "engine/advancement.h"
#include "engine/chartmodel.h"
#include "engine/draw.h"

#include <string>
#include <vector>

namespace quillon {

class ChartOperations {
public:
    // The draw, the started flag and status label, and the recount. False (and nothing
    // changed) on a chart that has already started.
    static bool start(ChartModel& chart, DrawMode mode, const Draw::Uniform& uniform);
    // One press on a player slot; see PressResult for what the caller does next.
    static PressResult press(ChartModel& chart, int arrayId, int index, Button button);
    static PressResult press(ChartModel& chart, std::string_view array, int index, Button button);
    // The Player popup's choice for lblMain(index) (a name, "bye" for Remove, or empty when
    // the popup closed unanswered), then the recount.
    static void choosePlayer(ChartModel& chart, int index, const std::string& choice);

    // The Tables popup's items for a table count: "*@*", then "<description> 1" .. n.
    static std::vector<std::string> tableItems(int count, const std::string& description);
    // The Tables popup's choice written into the table label.
    static void chooseTable(ChartModel& chart, int index, const std::string& item);
    // Games won as typed into a games label; nothing typed reads "?".
    static void setGamesWon(ChartModel& chart, int index, const std::string& text);
    // Track Games on or off, which shows or hides every games label.
    static void setTrackGames(ChartModel& chart, bool on) { chart.setTrackGames(on); }

    // The table count as the chart stores it; text that is not a whole number counts as none.
    static int tableCount(const ChartModel& chart);

    // Gives the free tables, lowest number first, to the playable matches whose table label
    // is still "*@*": numbered matches by their number, then the unnumbered ones round by
    // round, top to bottom. A table is busy while its Tables popup item stands on the label
    // of a playable match; a finished match keeps its label but no longer holds the table.
    // Returns how many labels it wrote.
    static int assignFreeTables(ChartModel& chart);
    // The tables 1..count that no playable match holds, ascending.
    static std::vector<int> freeTables(const ChartModel& chart);

    // A chart of another template taking over a chart's names, event details and Track
    // Games, as the player list's chart-type switch does.
    static void carryOver(const ChartModel& from, ChartModel& to);
};

}  // namespace quillon
