// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/slottable.h"

#include "engine/indexing.h"
#include "engine/tabletext.h"

#include <string_view>
#include <utility>

namespace quillon {
namespace {

// Resolves the array name to its template id. An unknown name throws with the table name instead
// of returning a negative id.
int arrayOf(const ChartTemplate& t, const tabletext::SlotWord& slot, const std::string& table)
{
    const int id = t.arrayId(slot.array);
    if (id < 0)
        tabletext::fail(table, "unknown array " + slot.array);
    return id;
}

// True only if the pressed array and every target array exist in the template. skipMissing uses it
// to drop a row whole.
bool allArraysKnown(const ChartTemplate& t, const tabletext::Row& row)
{
    if (t.arrayId(row.pressed.array) < 0)
        return false;
    for (const auto& part : row.parts)
        for (const tabletext::SlotWord& slot : part)
            if (t.arrayId(slot.array) < 0)
                return false;
    return true;
}

// (k) all, (3) one index, (1..16) a range, (even) or (odd), optionally within a range.
void parseSelection(SlotTableRow& row, const tabletext::SlotWord& pressed, const std::string& table)
{
    using Select = SlotTableRow::Select;
    // Only a parenthesized pressed word is accepted; "(k)" selects every index.
    if (pressed.bracket != '(')
        tabletext::fail(table, "bad pressed slot " + pressed.array);
    const std::string& sel = pressed.inside;
    if (sel == "k") {
        row.select = Select::All;
        return;
    }
    // Range holds unless a parity word follows. A bare "odd" or "even" leaves range empty with to
    // at 0, so any index of that parity matches. A parity word without ':' also drops whatever
    // follows it.
    row.select = Select::Range;
    std::string range = sel;
    for (const auto& [word, parity] :
         {std::pair{std::string_view("even"), Select::Even}, std::pair{std::string_view("odd"), Select::Odd}}) {
        if (sel.starts_with(word)) {
            row.select = parity;
            range = sel.size() > word.size() && sel[word.size()] == ':' ? sel.substr(word.size() + 1) : std::string();
        }
    }
    if (range.empty()) {
        if (row.select == Select::Range)
            tabletext::fail(table, "bad pressed slot " + pressed.array + "(" + sel + ")");
        return;
    }
    // A single number sets from and to alike, so "(3)" matches only 3, while "(1..16)" spans both
    // ends inclusive.
    const size_t dots = range.find("..");
    row.from = tabletext::parseNumber(range.substr(0, dots), table);
    row.to = dots == std::string::npos ? row.from : tabletext::parseNumber(range.substr(dots + 2), table);
}

// Copies the parsed index into a flat SlotExpr: variable, coefficient a, constant b, and the list,
// which is moved.
SlotExpr parseTarget(const ChartTemplate& t, const tabletext::SlotWord& slot, const std::string& table)
{
    tabletext::Index index = tabletext::parseIndex(slot, "kpj", table);
    return {
        .array = arrayOf(t, slot, table), .var = index.var, .a = index.a, .b = index.b, .list = std::move(index.list)};
}

}  // namespace

int SlotExpr::at(int k) const
{
    // v is k, (k+1)/2 for p, or k/2 for j, so k=5 gives p=3 and j=2. The name is qualified because
    // inside SlotExpr::at an unqualified at would find this member.
    const int v = var == 'p' ? (k + 1) / 2 : var == 'j' ? k / 2 : k;
    // A non-empty list is 1-based in v. With [j:2,1,4,3] and k=5, j=2 picks 1, and a v outside
    // 1..size gives -1.
    if (!list.empty())
        return v >= 1 && v <= static_cast<int>(list.size()) ? quillon::at(list, v - 1) : -1;
    // With var 'j', a=-2 and b=10, k=5 gives j=2 and then 6. With var 0 only b counts, whatever k
    // is.
    return var ? a * v + b : b;
}

// Even and Odd apply their from..to bounds only when to is nonzero.
bool SlotTableRow::matches(int arrayId, int k) const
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

// Rows are kept in text order, and find takes the first match, so narrower rows must precede
// broader ones on the same array. Each row needs exactly one part.
SlotTable::SlotTable(const ChartTemplate& t, const char* text, bool skipMissing)
{
    const std::string table = t.name + " slot table";
    for (const tabletext::Row& line : tabletext::parseRows(text, table)) {
        if (skipMissing && !allArraysKnown(t, line))
            continue;
        if (line.parts.size() != 1)
            tabletext::fail(table, "more than one part in " + line.line);
        SlotTableRow row;
        row.array = arrayOf(t, line.pressed, table);
        parseSelection(row, line.pressed, table);
        for (const tabletext::SlotWord& target : line.parts.front())
            row.targets.push_back(parseTarget(t, target, table));
        m_rows.push_back(std::move(row));
    }
}

// First match in text order, or null when no row covers the pressed slot.
const SlotTableRow* SlotTable::find(int arrayId, int k) const
{
    for (const SlotTableRow& row : m_rows)
        if (row.matches(arrayId, k))
            return &row;
    return nullptr;
}

}  // namespace quillon
