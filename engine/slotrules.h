// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Slot rules written as rule text, one line per pattern of pressed slots:
//   lblWinner2(even) > lblWinner2(k) lblLoser2(10-2j)
// The left side picks the pressed slots of one array: (k) all, (3) one index, (1..16) a range,
// (even) or (odd), optionally within a range: (even:2..8). The right side lists target slots; an index is linear in k (the pressed
// index), p = ceil(k/2) or j = k/2, e.g. 10-2p, or a list picked by one of them: [j:2,1,4,3].
#include "engine/charttemplate.h"
#include "engine/linearindex.h"

#include <string>
#include <vector>

namespace quillon {

// One target slot of a rule: an array and its index as a function of the pressed index k.
struct TargetSlot {
    int array = -1;
    LinearIndex index{};  // in k, p or j, or a constant

    // -1 where a list has no entry for k.
    int at(int k) const;
};

// One line: the pressed slots it applies to and the slots it names for them.
struct SlotRule {
    int array = -1;
    enum class Select { All, Range, Even, Odd } select = Select::All;
    int from = 0;  // Range, and Even/Odd when to > 0
    int to = 0;
    std::vector<TargetSlot> targets;

    bool matches(int arrayId, int k) const;
};

class SlotRules {
public:
    SlotRules() = default;
    // Throws std::logic_error naming the line when the text or an array name is wrong; with
    // skipMissing, rules naming an array the template lacks are left out instead (one text
    // serving charts of several sizes).
    SlotRules(const ChartTemplate& t, const char* text, bool skipMissing = false);

    // The first rule for the pressed slot, or null.
    const SlotRule* find(int arrayId, int k) const;
    const std::vector<SlotRule>& rules() const { return m_rules; }

private:
    std::vector<SlotRule> m_rules;
};

}  // namespace quillon
