// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A slot index as a function of one whole-number variable, as the template rules write it:
// linear (2p-1, 10-2k, a constant 4) or picked from a list by the variable ([2,1,4,3]).
#include "engine/indexing.h"

#include <iterator>
#include <vector>

namespace quillon {

struct LinearIndex {
    char variable = 0;  // the letter it was written in, 0 for a constant
    int factor = 0;  // of the variable
    int offset = 0;
    std::vector<int> list{};  // when not empty, entry v (1-based) is the index for value v

    // Inline and one branch: every press and recount calls it per seat. A value outside
    // the list throws.
    int at(int value) const { return list.empty() ? factor * value + offset : checkedAt(list, value - 1); }
    // Whether at(value) has an answer.
    bool covers(int value) const { return list.empty() || (value >= 1 && value <= std::ssize(list)); }
};

}  // namespace quillon
