// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/slotrules.h"

#include "engine/ruletext.h"

#include <string_view>
#include <utility>

namespace quillon {
namespace {

// Looks up the template's id for the named array. An unknown name throws with the table name
// instead of returning a negative id.
int arrayOf(const ChartTemplate& t, const ruletext::SlotWord& slot, const std::string& table)
{
    const int id = t.arrayId(slot.array);
    if (id < 0)
        ruletext::fail(table, "unknown array " + slot.array);
    return id;
}

// True only when the pressed array and every target array exist in the template. With skipMissing,
// this lets a whole row be dropped rather than fail.
bool allArraysKnown(const ChartTemplate& t, const ruletext::Row& row)
{
    if (t.arrayId(row.pressed.array) < 0)
        return false;
    for (const auto& part : row.parts)
        for (const ruletext::SlotWord& slot : part)
            if (t.arrayId(slot.array) < 0)
                return false;
    return true;
}

// (k) all, (3) one index, (1..16) a range, (even) or (odd), optionally within a range.
void parseSelection(SlotRule& rule, const ruletext::SlotWord& pressed, const std::string& table)
{
    using Select = SlotRule::Select;
    // A pressed word in square brackets or with no bracket throws, and "(k)" selects every index.
    if (pressed.bracket != '(')
        ruletext::fail(table, "bad pressed slot " + pressed.array);
    const std::string& sel = pressed.inside;
    if (sel == "k") {
        rule.select = Select::All;
        return;
    }
    // Range is the default until a parity word overrides it. "even" alone leaves range empty with
    // to at 0, so matches ignores bounds. "even:2..8" keeps "2..8". "odd3", with no colon, also
    // clears the range and acts as plain odd.
    rule.select = Select::Range;
    std::string range = sel;
    for (const auto& [word, parity] :
         {std::pair{std::string_view("even"), Select::Even}, std::pair{std::string_view("odd"), Select::Odd}}) {
        if (sel.starts_with(word)) {
            rule.select = parity;
            range = sel.size() > word.size() && sel[word.size()] == ':' ? sel.substr(word.size() + 1) : std::string();
        }
    }
    if (range.empty()) {
        if (rule.select == Select::Range)
            ruletext::fail(table, "bad pressed slot " + pressed.array + "(" + sel + ")");
        return;
    }
    // Without "..", from and to take the same number: "(3)" gives 3..3 and "(1..16)" gives 1..16.
    // Both sides must be digits only.
    const size_t dots = range.find("..");
    rule.from = ruletext::parseNumber(range.substr(0, dots), table);
    rule.to = dots == std::string::npos ? rule.from : ruletext::parseNumber(range.substr(dots + 2), table);
}

// Target indices may be written in k, p or j.
TargetSlot parseTarget(const ChartTemplate& t, const ruletext::SlotWord& slot, const std::string& table)
{
    return {.array = arrayOf(t, slot, table), .index = ruletext::parseIndex(slot, "kpj", table)};
}

}  // namespace

// Converts the pressed index k to the rule's variable before evaluating. p is (k+1)/2 and j is k/2
// in integer division, so k=5 gives p=3 and j=2. The result is -1 where index.covers rejects the
// value.
int TargetSlot::at(int k) const
{
    const int v = index.variable == 'p' ? (k + 1) / 2 : index.variable == 'j' ? k / 2 : k;
    return index.covers(v) ? index.at(v) : -1;
}

// Even and Odd check bounds only when to is nonzero. Odd tests k % 2 != 0, so a negative odd k,
// whose remainder is -1, still counts.
bool SlotRule::matches(int arrayId, int k) const
{
    if (arrayId != array)
        return false;
    switch (select) {
    case Select::All:
        return true;
    case Select::Range:
        return k >= from && k <= to;
    case Select::Even:
        return k % 2 == 0 && (to == 0 || (k >= from && k <= to));
    case Select::Odd:
        return k % 2 != 0 && (to == 0 || (k >= from && k <= to));
    }
    return false;
}

// Rows keep their text order, and find returns the first match. A narrow row such as (3) must
// therefore come before a broad one such as (k) on the same array. A row with a '|' throws.
SlotRules::SlotRules(const ChartTemplate& t, const char* text, bool skipMissing)
{
    const std::string table = t.name + " slot rules";
    for (const ruletext::Row& line : ruletext::parseRows(text, table)) {
        if (skipMissing && !allArraysKnown(t, line))
            continue;
        if (line.parts.size() != 1)
            ruletext::fail(table, "more than one part in " + line.line);
        SlotRule rule;
        rule.array = arrayOf(t, line.pressed, table);
        parseSelection(rule, line.pressed, table);
        for (const ruletext::SlotWord& target : line.parts.front())
            rule.targets.push_back(parseTarget(t, target, table));
        m_rules.push_back(std::move(rule));
    }
}

// A linear scan in text order: the first matching rule wins.
const SlotRule* SlotRules::find(int arrayId, int k) const
{
    for (const SlotRule& rule : m_rules)
        if (rule.matches(arrayId, k))
            return &rule;
    return nullptr;
}

}  // namespace quillon
