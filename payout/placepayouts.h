// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's payouts matched to a chart's place rows by place, not by position: a
// chart may list "5-6" twice (two players share it) while the calculator lists it once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The places a label stands for: "3" is 3 to 3, "5-8" and "17 - 32" are ranges.
struct PlaceRange {
    int first = 0;
    int last = 0;
    bool covers(const PlaceRange& other) const { return first <= other.first && other.last <= last; }
};
std::optional<PlaceRange> placeRange(std::string_view label);

// One row of the calculator as Apply to Chart reads it: its place and the payout it shows.
struct CalculatorPayout {
    std::string place;
    std::string amount;  // empty: the row pays nothing out and covers no place
};

struct PlacePayouts {
    // One amount per chart row, "0.00" where no calculator row covers the row's place.
    std::vector<std::string> amounts;
    // Chart place labels that calculator rows of different amounts cover (the first row was
    // used), each once. Rows that agree are no conflict.
    std::vector<std::string> coveredTwice;
};

PlacePayouts payoutsByPlace(const std::vector<std::string>& chartPlaces, const std::vector<CalculatorPayout>& rows);

// A chart's number of players or entry fee as the calculator takes it: a whole number,
// allowing a leading "$", blanks around it and a fraction of zeros ("$10.00"); otherwise
// nothing.
std::optional<long long> wholeAmount(std::string_view text);

}  // namespace quillon
