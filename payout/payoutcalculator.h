// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splitting a tournament purse among up to eight prize places. Plain double arithmetic;
// reading and writing the numbers in the user's regional format is the caller's part.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

inline constexpr int kPayoutRows = 8;

// A place label of the prize table and how many players share it equally.
struct PayoutPlace {
    std::string_view label;
    int sharing;
};

// Every row offers these, in this order.
inline constexpr std::array<PayoutPlace, 11> kPayoutPlaces = {{
    {"1", 1},
    {"2", 1},
    {"3", 1},
    {"4", 1},
    {"3-4", 2},
    {"5-6", 2},
    {"5-8", 4},
    {"7-8", 2},
    {"9-12", 4},
    {"9-16", 8},
    {"13-16", 4},
}};

// Players sharing a place label; a label not in the list is one player.
int playersSharing(std::string_view placeLabel);

enum class HouseFee { Percent, Amount };

struct PayoutRow {
    std::string place;
    std::optional<double> percent;  // nullopt: the percentage is left empty
};

struct PayoutInput {
    double players = 0;
    double entryFee = 0;
    double added = 0;
    HouseFee house = HouseFee::Percent;
    double housePercent = 0;  // used only with HouseFee::Percent
    double houseAmount = 0;  // used only with HouseFee::Amount
    std::array<PayoutRow, kPayoutRows> rows;
};

struct PayoutResult {
    double grossPurse = 0;
    double totalPurse = 0;
    // Payout per player of each row; nullopt where the percentage is empty, so whatever the
    // row showed before stays.
    std::array<std::optional<double>, kPayoutRows> payout;
    double totalPercent = 0;
};

// The prize table a fresh calculator starts with.
std::array<PayoutRow, kPayoutRows> defaultPayoutRows();

// Purses, payouts and Total %. No lower bound: a house fee above the gross purse makes
// everything negative. With `decimals` each payout comes rounded to that many places
// (halves away from zero), worked out on whole numbers, so it is exact to the last place
// however large the purse within the input limits; without, it is left unrounded.
PayoutResult calculatePayout(const PayoutInput& in, std::optional<int> decimals = std::nullopt);

// Total Payout: each shown payout (nullopt for an empty or unreadable one) times the players
// sharing its row's place.
double payoutTotal(const std::array<std::optional<double>, kPayoutRows>& shown,
                   const std::array<PayoutRow, kPayoutRows>& rows);

// Rounds to the given number of decimals, halves away from zero. A half is judged on the
// decimal value the number stands for, so 1.005 goes to 1.01 although its binary value is
// a hair below. Never returns negative zero.
double roundHalfAway(double value, int decimals);

}  // namespace quillon
