// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small text table of slot rules, one line per pressed slot pattern:
//   lblWinner2(even) > lblWinner2(k) lblLoser2(10-2j)
// The left side picks the pressed slots of one array: (k) all, (3) one index, (1..16) a range,
// (even) or (odd), optionally within a range: (even:2..8). The right side lists target slots; an index is linear in k (the pressed
// index), p = ceil(k/2) or j = k/2, e.g. 10-2p, or a list picked by one of them: [j:2,1,4,3].
#include "engine/charttemplate.h"

#include <string>
#include <vector>

namespace quillon {

struct SlotExpr {
    int array = -1;
    char var = 0;  // 'k', 'p', 'j', or 0 for a constant
    int a = 0;
    int b = 0;
    std::vector<int> list;  // when not empty: list[var - 1]

    int at(int k) const;
};

struct SlotTableRow {
    int array = -1;
    enum class Select { All, Range, Even, Odd } select = Select::All;
    int from = 0;  // Range, and Even/Odd when to > 0
    int to = 0;
    std::vector<SlotExpr> targets;

    bool matches(int arrayId, int k) const;
};

class SlotTable {
public:
    SlotTable() = default;
    // Throws std::logic_error naming the line when the text or an array name is wrong; with
    // skipMissing, rows naming an array the template lacks are left out instead (one table
    // serving charts of several sizes).
    SlotTable(const ChartTemplate& t, const char* text, bool skipMissing = false);

    // The first row for the pressed slot, or null.
    const SlotTableRow* find(int arrayId, int k) const;
    const std::vector<SlotTableRow>& rows() const { return m_rows; }

private:
    std::vector<SlotTableRow> m_rows;
};

}  // namespace quillon
