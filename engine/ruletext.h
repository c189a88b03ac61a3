// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule text the templates are written in: small tables, one row per line:
//   pressed > slot slot ... | slot ...
// The pressed word is a bare array name or array(selection); each slot after '>' is
// array(index) or array[list], in parts split by '|'. An index is linear in one variable
// (2p-1, 10-2k, 4); a list is picked by one ([j:2,1,4,3]), which may be left out where the
// table knows only one variable ([4,2,8,6]). '#' starts a comment. Malformed text throws
// std::logic_error naming the table.
#include "engine/linearindex.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillon::ruletext {

// One word as written: the array name and what stands between its brackets.
struct SlotWord {
    std::string array{};
    char bracket = 0;  // '(' or '[', 0 for a bare array name
    std::string inside{};
};

struct Row {
    std::string line{};  // as written, for messages
    SlotWord pressed{};
    std::vector<std::vector<SlotWord>> parts{};  // the slots after '>', one list per part
};

[[noreturn]] void fail(const std::string& table, const std::string& what);

std::vector<Row> parseRows(std::string_view text, const std::string& table);

// The index or list of a bracketed slot, in one variable out of vars.
LinearIndex parseIndex(const SlotWord& slot, std::string_view vars, const std::string& table);

// Digits only.
int parseNumber(const std::string& text, const std::string& table);

}  // namespace quillon::ruletext
