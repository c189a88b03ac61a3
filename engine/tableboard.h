// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hall as the director sees it: what plays on each table now and which matches are next.
// Built afresh from the chart after every change; it holds nothing of its own.
#include "engine/chartmodel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

struct BoardMatch {
    int match = -1;  // into ChartTemplate::matches
    int number = 0;  // printed match number, 0 where the chart numbers none
    int round = 0;  // round of play on its own side, from 1
    bool losers = false;
    std::string first;
    std::string second;
    int tableIndex = -1;  // its table label, -1 where the chart has none
    std::string label;  // that label's text, or the board's own entry where there is no label
    MatchWait wait;
};

struct BoardTable {
    int number = 0;
    // Normally none (free) or one; more only when the same table was chosen twice by hand.
    std::vector<BoardMatch> holders;
};

struct Board {
    std::vector<BoardTable> tables;  // 1..table count
    std::vector<BoardMatch> upNext;  // playable matches on no table, in calling order
    std::int64_t clock = 0;
};

class TableBoard {
public:
    static Board build(const ChartModel& chart);
    // The table a board free-table call gives next: the lowest free one, 0 when none is free.
    static int nextFreeTable(const ChartModel& chart);
    // "Match 12, round 2" / "losers' round 3" and the like, for lists and slips.
    static std::string describe(const BoardMatch& m);
    // "Table 3: Match 12, round 2 - Ann v Bob", the line a call announces.
    static std::string callText(const ChartModel& chart, const BoardMatch& m, int table);
    // The playable match whose label holds table n, -1 when the table is free.
    static int holderOf(const ChartModel& chart, int table);
};

}  // namespace quillon
