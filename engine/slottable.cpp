#include "engine/slottable.h"

#include "engine/tabletext.h"

#include <cctype>
#include <stdexcept>

namespace quillon {
namespace {

[[noreturn]] void bad(const ChartTemplate& t, const std::string& what)
{
    throw std::logic_error(t.name + " slot table: " + what);
}

using tabletext::words;

bool allArraysKnown(const ChartTemplate& t, const std::string& line)
{
    for (const std::string& w : words(line)) {
        const size_t open = w.find_first_of("([");
        if (open != std::string::npos && t.arrayId(w.substr(0, open)) < 0)
            return false;
    }
    return true;
}

bool isVar(char c) { return c == 'k' || c == 'p' || c == 'j'; }

int number(const ChartTemplate& t, const std::string& s)
{
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos)
        bad(t, "bad number \"" + s + "\"");
    return std::stoi(s);
}

// Linear expression in one variable: sum of [+-] [digits] [var] terms.
void parseLinear(const ChartTemplate& t, const std::string& text, SlotExpr& e)
{
    if (!tabletext::parseLinear(text, "kpj", e.var, e.a, e.b))
        bad(t, "bad index " + text);
}

SlotExpr parseTarget(const ChartTemplate& t, const std::string& w)
{
    const size_t open = w.find_first_of("([");
    const char close = open != std::string::npos && w[open] == '[' ? ']' : ')';
    if (open == std::string::npos || w.back() != close || w.size() < open + 3)
        bad(t, "bad slot " + w);
    SlotExpr e;
    e.array = t.arrayId(w.substr(0, open));
    if (e.array < 0)
        bad(t, "unknown array in " + w);
    const std::string inner = w.substr(open + 1, w.size() - open - 2);
    if (close == ')') {
        parseLinear(t, inner, e);
        return e;
    }
    if (inner.size() < 3 || !isVar(inner[0]) || inner[1] != ':')
        bad(t, "bad list " + w);
    e.var = inner[0];
    size_t pos = 2;
    while (pos <= inner.size()) {
        size_t comma = inner.find(',', pos);
        if (comma == std::string::npos)
            comma = inner.size();
        e.list.push_back(number(t, inner.substr(pos, comma - pos)));
        pos = comma + 1;
    }
    return e;
}

}  // namespace

int SlotExpr::at(int k) const
{
    const int v = var == 'p' ? (k + 1) / 2 : var == 'j' ? k / 2 : k;
    if (!list.empty())
        return v >= 1 && v <= static_cast<int>(list.size()) ? list[static_cast<size_t>(v - 1)] : -1;
    return var ? a * v + b : b;
}

bool SlotTableRow::matches(int arrayId, int k) const
{
    if (arrayId != array)
        return false;
    switch (select) {
    case Select::All: return true;
    case Select::Range: return k >= from && k <= to;
    case Select::Even: return k % 2 == 0 && (to == 0 || (k >= from && k <= to));
    case Select::Odd: return k % 2 != 0 && (to == 0 || (k >= from && k <= to));
    }
    return false;
}

SlotTable::SlotTable(const ChartTemplate& t, const char* table, bool skipMissing)
{
    const std::string text(table);
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (const size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        if (words(line).empty())
            continue;
        if (skipMissing && !allArraysKnown(t, line))
            continue;
        const size_t gt = line.find('>');
        if (gt == std::string::npos)
            bad(t, "missing > in " + line);
        const auto left = words(line.substr(0, gt));
        if (left.size() != 1)
            bad(t, "bad pressed slot in " + line);
        const std::string& w = left[0];
        const size_t open = w.find('(');
        if (open == std::string::npos || w.back() != ')')
            bad(t, "bad pressed slot " + w);
        SlotTableRow row;
        row.array = t.arrayId(w.substr(0, open));
        if (row.array < 0)
            bad(t, "unknown array in " + w);
        std::string sel = w.substr(open + 1, w.size() - open - 2);
        if (sel == "k") {
            row.select = SlotTableRow::Select::All;
        } else {
            row.select = SlotTableRow::Select::Range;
            for (const auto& [word, parity] : {std::pair{"even", SlotTableRow::Select::Even},
                                               std::pair{"odd", SlotTableRow::Select::Odd}}) {
                const std::string w2(word);
                if (sel.rfind(w2, 0) == 0) {
                    row.select = parity;
                    sel = sel.size() > w2.size() && sel[w2.size()] == ':' ? sel.substr(w2.size() + 1) : std::string();
                }
            }
            if (!sel.empty()) {
                const size_t dots = sel.find("..");
                row.from = number(t, sel.substr(0, dots));
                row.to = dots == std::string::npos ? row.from : number(t, sel.substr(dots + 2));
            } else if (row.select == SlotTableRow::Select::Range) {
                bad(t, "bad pressed slot " + w);
            }
        }
        for (const std::string& target : words(line.substr(gt + 1)))
            row.targets.push_back(parseTarget(t, target));
        m_rows.push_back(std::move(row));
    }
}

const SlotTableRow* SlotTable::find(int arrayId, int k) const
{
    for (const SlotTableRow& row : m_rows)
        if (row.matches(arrayId, k))
            return &row;
    return nullptr;
}

}  // namespace quillon
