// SPDX-License-Identifier: GPL-3.0-or-later
#include "payout/payoutcalculator.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quillon;

TEST(PayoutCalculator, PlaceLabelsCountThePlayersSharingThem)
{
    const std::pair<const char*, int> cases[] = {
        {"1", 1},     {"2", 1},    {"3", 1},     {"4", 1},       {"3-4", 2},   {"5-6", 2}, {"5-8", 4},
        {"7-8", 2},   {"9-12", 4}, {"9-16", 8},  {"13-16", 4},   {"17-24", 1}, {"", 1},    {"9 - 16", 1},
    };
    for (const auto& [label, n] : cases)
        EXPECT_EQ(playersSharing(label), n) << label;
}

TEST(PayoutCalculator, FreshTableIsFiftyThirtyTwentyWithNineToSixteenLast)
{
    const auto rows = defaultPayoutRows();
    const char* places[] = {"1", "2", "3", "4", "5-6", "7-8", "9-12", "9-16"};
    const double percents[] = {50, 30, 20, 0, 0, 0, 0, 0};
    for (size_t r = 0; r < kPayoutRows; ++r) {
        EXPECT_EQ(rows[r].place, places[r]) << r;
        EXPECT_EQ(rows[r].percent, percents[r]) << r;
    }
}

TEST(PayoutCalculator, PursesPayoutsAndTotalPercent)
{
    struct Case {
        const char* what;
        PayoutInput in;
        double gross;
        double total;
        std::array<std::optional<double>, kPayoutRows> payout;
        double totalPercent;
    };
    PayoutInput example{16, 20, 100, HouseFee::Percent, 10, 0, defaultPayoutRows()};
    PayoutInput shared = example;
    shared.rows[2].place = "3-4";
    PayoutInput amount = example;  // the percentage stays in its field but does not count
    amount.house = HouseFee::Amount;
    amount.houseAmount = 70;
    PayoutInput overdrawn{4, 10, 0, HouseFee::Amount, 0, 100, defaultPayoutRows()};
    PayoutInput topSixteen{10, 100, 0, HouseFee::Percent, 0, 0, defaultPayoutRows()};
    topSixteen.rows[7].percent = 16;
    PayoutInput gaps = example;  // an empty percentage keeps the row's payout and counts as 0
    gaps.rows[1].percent.reset();
    gaps.rows[4].percent = 12.345;  // shares are taken to two decimals
    const Case cases[] = {
        {"example", example, 420, 378, {189, 113.4, 75.6, 0, 0, 0, 0, 0}, 100},
        {"3-4 shares", shared, 420, 378, {189, 113.4, 37.8, 0, 0, 0, 0, 0}, 100},
        {"house amount", amount, 420, 350, {175, 105, 70, 0, 0, 0, 0, 0}, 100},
        {"overdrawn", overdrawn, 40, -60, {-30, -18, -12, 0, 0, 0, 0, 0}, 100},
        {"9-16", topSixteen, 1000, 1000, {500, 300, 200, 0, 0, 0, 0, 20}, 116},
        {"all zero", PayoutInput{0, 0, 0, HouseFee::Percent, 0, 0, defaultPayoutRows()}, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0},
         100},
        {"gaps", gaps, 420, 378, {189, std::nullopt, 75.6, 0, 378 * 12.35 / 100 / 2, 0, 0, 0}, 82.345},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PayoutResult r = calculatePayout(c.in);
        EXPECT_DOUBLE_EQ(r.grossPurse, c.gross);
        EXPECT_DOUBLE_EQ(r.totalPurse, c.total);
        EXPECT_DOUBLE_EQ(r.totalPercent, c.totalPercent);
        for (size_t i = 0; i < kPayoutRows; ++i) {
            ASSERT_EQ(r.payout[i].has_value(), c.payout[i].has_value()) << "row " << i;
            if (c.payout[i]) {
                EXPECT_NEAR(*r.payout[i], *c.payout[i], 1e-9) << "row " << i;
            }
        }
    }
}

TEST(PayoutCalculator, TotalPayoutMultipliesEachShownPayoutByItsSharers)
{
    auto rows = defaultPayoutRows();
    rows[2].place = "3-4";
    rows[7].place = "9-16";
    const std::array<std::optional<double>, kPayoutRows> shown = {189, 113.4, 37.8, std::nullopt, 0, 0, 0, 20};
    EXPECT_NEAR(payoutTotal(shown, rows), 189 + 113.4 + 2 * 37.8 + 8 * 20, 1e-9);
    EXPECT_EQ(payoutTotal({}, rows), 0);
}

TEST(PayoutCalculator, RoundsHalvesAwayFromZeroByTheirDecimalValue)
{
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {1.005, 2, 1.01},  {2.675, 2, 2.68}, {-1.005, 2, -1.01}, {0.125, 2, 0.13}, {1.004999, 2, 1.0},
        {113.4, 2, 113.4}, {2.5, 0, 3},      {-2.5, 0, -3},      {1234.5, 0, 1235}, {189, 2, 189},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundHalfAway(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    EXPECT_FALSE(std::signbit(roundHalfAway(-0.004, 2)));
}
