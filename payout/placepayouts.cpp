// SPDX-License-Identifier: GPL-3.0-or-later
#include "payout/placepayouts.h"

#include <algorithm>
#include <charconv>

namespace quillon {
namespace {

// Trims only spaces and tabs, so a split label such as "17 - 32" gives "17 " and " 32", which both
// parse; a newline or other whitespace stays in and makes the number fail.
std::string_view strip(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A whole number of at least 1 that fills the whole trimmed text: "3" gives 3, while "", "0",
// "-2", "3a" and values past int's range give nothing.
std::optional<int> positive(std::string_view s)
{
    s = strip(s);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size() || value < 1)
        return std::nullopt;
    return value;
}

}  // namespace

// With no dash, substr(0, npos) is the whole label and last repeats first, so "3" is 3 to 3. A
// second dash stays in the second part and fails it ("5-6-7"), and a reversed range such as "8-5"
// is refused.
std::optional<PlaceRange> placeRange(std::string_view label)
{
    const size_t dash = label.find('-');
    const auto first = positive(label.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : positive(label.substr(dash + 1));
    if (!first || !last || *last < *first)
        return std::nullopt;
    return PlaceRange{*first, *last};
}

// A calculator row pays a chart label when both labels parse, its amount is not empty and its
// range contains the chart's range. The first such row's amount is kept, and a later one with
// another amount marks the label. Example: chart "5-6" against rows "5-8" paying "50" and "5-6"
// paying "60" gives "50" and lists "5-6". A chart label that does not parse matches no row.
PlacePayouts payoutsByPlace(const std::vector<std::string>& chartPlaces, const std::vector<CalculatorPayout>& rows)
{
    PlacePayouts out;
    for (const std::string& label : chartPlaces) {
        const auto place = placeRange(label);
        const std::string* amount = nullptr;
        bool twice = false;
        for (const CalculatorPayout& row : rows) {
            const auto range = placeRange(row.place);
            if (!place || !range || row.amount.empty() || !range->covers(*place))
                continue;
            if (amount)
                twice |= row.amount != *amount;
            else
                amount = &row.amount;
        }
        out.amounts.push_back(amount ? *amount : std::string("0.00"));
        // The search keeps a label listed once when the chart repeats it, as with "5-6" shared by
        // two players.
        if (twice && std::find(out.coveredTwice.begin(), out.coveredTwice.end(), label) == out.coveredTwice.end())
            out.coveredTwice.push_back(label);
    }
    return out;
}

// Example: " $ 10.00 " loses the blanks, the "$" and the blanks after it. The fraction "00" is all
// zeros, so "10" is parsed and gives 10. "10." and "10.50" give nothing, as does "-5".
std::optional<long long> wholeAmount(std::string_view text)
{
    std::string_view s = strip(text);
    if (!s.empty() && s.front() == '$')
        s = strip(s.substr(1));
    const size_t point = s.find_first_of(".,");
    if (point != std::string_view::npos) {
        const std::string_view fraction = s.substr(point + 1);
        if (fraction.empty() || fraction.find_first_not_of('0') != std::string_view::npos)
            return std::nullopt;
        s = s.substr(0, point);
    }
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size() || value < 0 || s.front() == '+')
        return std::nullopt;
    return value;
}

}  // namespace quillon
