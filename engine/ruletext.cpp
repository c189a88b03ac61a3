// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ruletext.h"

#include <cctype>
#include <stdexcept>

namespace quillon::ruletext {
namespace {

// Splits on runs of whitespace and never yields an empty word, so blank text gives an empty
// vector. The casts to unsigned char keep std::isspace defined for bytes above 127.
std::vector<std::string> words(std::string_view s)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        size_t j = i;
        while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j])))
            ++j;
        // Only false once the scan has reached the end after trailing whitespace.
        if (j > i)
            out.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// The pieces of text between the separators, empty ones included.
std::vector<std::string_view> pieces(std::string_view text, char separator)
{
    std::vector<std::string_view> out;
    // A text with n separators gives n+1 pieces: "a||b" gives "a", "", "b", and an empty text
    // gives one empty piece.
    for (size_t pos = 0;;) {
        const size_t end = text.find(separator, pos);
        // When no separator is left, npos as the length takes the rest of the text.
        out.push_back(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        if (end == std::string_view::npos)
            return out;
        pos = end + 1;
    }
}

// A word with no '(' or '[' is a bare array name. Otherwise the bracket must not open the word,
// its matching closer must end it, and at least one character must stand between them: "a()" has
// size 3, below open+3 = 4, and fails.
SlotWord slotWord(const std::string& w, const std::string& table)
{
    const size_t open = w.find_first_of("([");
    if (open == std::string::npos)
        return {.array = w};
    const char close = w[open] == '(' ? ')' : ']';
    if (open == 0 || w.back() != close || w.size() < open + 3)
        fail(table, "bad slot " + w);
    // The inside runs from after the first bracket to before the last character, so any brackets
    // in between are kept as written.
    return {.array = w.substr(0, open), .bracket = w[open], .inside = w.substr(open + 1, w.size() - open - 2)};
}

std::vector<SlotWord> slotWords(std::string_view part, const std::string& table)
{
    std::vector<SlotWord> out;
    for (const std::string& w : words(part))
        out.push_back(slotWord(w, table));
    return out;
}

// Exactly one word may stand before the first '>'. The rest is split on '|', so a line ending in
// '>' still has one empty part, and a trailing '|' adds an empty last part.
Row parseRow(const std::string& line, const std::string& table)
{
    const size_t gt = line.find('>');
    if (gt == std::string::npos)
        fail(table, "missing > in " + line);
    const auto pressed = words(std::string_view(line).substr(0, gt));
    if (pressed.size() != 1)
        fail(table, "bad pressed slot in " + line);
    Row row{.line = line, .pressed = slotWord(pressed[0], table)};
    for (std::string_view part : pieces(std::string_view(line).substr(gt + 1), '|'))
        row.parts.push_back(slotWords(part, table));
    return row;
}

// A sum of [+-][digits][variable] terms in at most one variable out of vars.
bool parseLinear(std::string_view text, std::string_view vars, LinearIndex& index)
{
    // Empty text is refused, so "()" can never stand for a zero index.
    if (text.empty())
        return false;
    // Terms add into index, so whatever it already holds is kept. "10-2k" gives offset 10, factor
    // -2 and variable k, and "k+k" gives factor 2. A lone sign, an unknown letter or a second
    // variable returns false.
    size_t i = 0;
    while (i < text.size()) {
        int sign = 1;
        if (text[i] == '+' || text[i] == '-') {
            sign = text[i] == '-' ? -1 : 1;
            ++i;
        }
        int value = 1;
        bool digits = false;
        if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            value = 0;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
                value = value * 10 + (text[i++] - '0');
            digits = true;
        }
        // A variable letter right after optional digits makes the digits its coefficient: "2p"
        // adds 2 to the factor of p, and a bare "p" adds 1.
        if (i < text.size() && vars.find(text[i]) != std::string_view::npos) {
            if (index.variable && index.variable != text[i])
                return false;
            index.variable = text[i++];
            index.factor += sign * value;
        } else if (digits) {
            index.offset += sign * value;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

// Every parse error in the rule text goes through here, so each message starts with the table
// name.
void fail(const std::string& table, const std::string& what) { throw std::logic_error(table + ": " + what); }

std::vector<Row> parseRows(std::string_view text, const std::string& table)
{
    std::vector<Row> rows;
    for (std::string_view line : pieces(text, '\n')) {
        // Everything from '#' on is cut before the blank check, so a line holding only a comment
        // is skipped like a blank one.
        line = line.substr(0, line.find('#'));
        if (!words(line).empty())
            rows.push_back(parseRow(std::string(line), table));
    }
    return rows;
}

// "(…)" becomes a linear index. "[…]" becomes a list whose variable is either named as "j:" before
// the numbers or implied when vars holds a single letter. Each comma piece must be digits only, so
// "[j:2,,4]" throws on the empty piece.
LinearIndex parseIndex(const SlotWord& slot, std::string_view vars, const std::string& table)
{
    LinearIndex index;
    if (!slot.bracket)
        fail(table, "no index after " + slot.array);
    if (slot.bracket == '(') {
        if (!parseLinear(slot.inside, vars, index))
            fail(table, "bad index in " + slot.array + "(" + slot.inside + ")");
        return index;
    }
    std::string_view list = slot.inside;
    // The size check asks for at least one character after "j:". Otherwise the whole text is read
    // as the list.
    if (list.size() > 2 && list[1] == ':' && vars.find(list[0]) != std::string_view::npos) {
        index.variable = list[0];
        list.remove_prefix(2);
    } else if (vars.size() == 1) {
        index.variable = vars[0];
    } else {
        fail(table, "list without its variable in " + slot.array + "[" + slot.inside + "]");
    }
    for (std::string_view number : pieces(list, ','))
        index.list.push_back(parseNumber(std::string(number), table));
    return index;
}

// Checking for digits first means std::stoi never sees a sign or a space. Leading zeros pass:
// "007" gives 7.
int parseNumber(const std::string& text, const std::string& table)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        fail(table, "bad number \"" + text + "\"");
    return std::stoi(text);
}

}  // namespace quillon::ruletext
