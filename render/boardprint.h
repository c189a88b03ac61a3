// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table board on paper: match slips to hand to the players, and the call sheet (the board
// on one page). The texts are laid out first, so the window, quillon-cli and the tests share them.
#include "engine/chartmodel.h"
#include "engine/tableboard.h"

#include <string>
#include <vector>

class QPagedPaintDevice;

namespace quillon {

// A match called to its table, for the status bar and the hall's screen: the pieces apart, so
// no one reads them back out of the line.
struct TableCall {
    int match = -1;  // into ChartTemplate::matches
    int table = 0;  // the table's number
    std::string tableName;  // "Table 3"
    std::string matchLine;  // "Match 12, round 2 - Ann v Bob"
    std::string line;  // the whole call: "Table 3: Match 12, round 2 - Ann v Bob"
};

class BoardPrint {
public:
    // One slip per playable match, those on a table first (by table), then Up next in calling
    // order; each slip its lines from top to bottom.
    static std::vector<std::vector<std::string>> slipTexts(const ChartModel& chart);
    // The board as lines: one per table ("Table 3: ..." or "Table 3: free"), then "Up next:"
    // and the waiting matches in calling order.
    static std::vector<std::string> boardLines(const ChartModel& chart);

    // A match as the board names it ("Match 12, round 2"), and the line that calls it to its
    // table, in the user's language.
    static std::string matchName(const BoardMatch& m);
    static std::string callText(const ChartModel& chart, const BoardMatch& m, int table);
    static TableCall call(const ChartModel& chart, const BoardMatch& m, int table);

    // Six slips to a page with cut marks between them; false when the device cannot be drawn on.
    static bool printSlips(const ChartModel& chart, QPagedPaintDevice& device);
    // The board on one page, its text shrunk to fit a long Up next list.
    static bool printCallSheet(const ChartModel& chart, QPagedPaintDevice& device);
};

}  // namespace quillon
