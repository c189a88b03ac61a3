// SPDX-License-Identifier: GPL-3.0-or-later
#include "payout/payoutcalculator.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace quillon;

TEST(PayoutCalculator, PlaceLabelsCountThePlayersSharingThem)
{
    // Only ranges this function knows count more than one sharer, as "5-8" gives 4. "17-24", the
    // spaced "9 - 16" and the empty label count one, like a single place.
    const std::pair<const char*, int> cases[] = {
        {"1", 1},   {"2", 1},    {"3", 1},    {"4", 1},     {"3-4", 2},   {"5-6", 2}, {"5-8", 4},
        {"7-8", 2}, {"9-12", 4}, {"9-16", 8}, {"13-16", 4}, {"17-24", 1}, {"", 1},    {"9 - 16", 1},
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
    // Fields run players, entry, added, house kind, house percent, house amount, rows. With 16 ×
    // 20 + 100 = 420 and 10 % house, 378 remains. The 50/30/20 split then gives 189, 113.4 and
    // 75.6.
    PayoutInput example{16, 20, 100, HouseFee::Percent, 10, 0, defaultPayoutRows()};
    PayoutInput shared = example;
    // Two players sharing "3-4" split its 20 %: 75.6 / 2 = 37.8 each.
    shared.rows[2].place = "3-4";
    PayoutInput amount = example;  // the percentage stays in its field but does not count
    amount.house = HouseFee::Amount;
    amount.houseAmount = 70;
    // Here 4 × 10 = 40 minus a 100 house amount leaves −60, so the payouts come out negative, such
    // as −30 for first.
    PayoutInput overdrawn{4, 10, 0, HouseFee::Amount, 0, 100, defaultPayoutRows()};
    // Sixteen percent of 1000 on "9-16" is split by 8 to 20 each, and the total percent rises to
    // 116.
    PayoutInput topSixteen{10, 100, 0, HouseFee::Percent, 0, 0, defaultPayoutRows()};
    topSixteen.rows[7].percent = 16;
    PayoutInput gaps = example;  // an empty percentage keeps the row's payout and counts as 0
    gaps.rows[1].percent.reset();
    // The row percent 12.345 becomes 12.35 for the payout, 378 × 12.35 / 100 / 2 = 23.3415. The
    // total percent adds the unrounded value: 50 + 20 + 12.345 = 82.345.
    gaps.rows[4].percent = 12.345;  // shares are taken to two decimals
    const Case cases[] = {
        {"example", example, 420, 378, {189, 113.4, 75.6, 0, 0, 0, 0, 0}, 100},
        {"3-4 shares", shared, 420, 378, {189, 113.4, 37.8, 0, 0, 0, 0, 0}, 100},
        {"house amount", amount, 420, 350, {175, 105, 70, 0, 0, 0, 0, 0}, 100},
        {"overdrawn", overdrawn, 40, -60, {-30, -18, -12, 0, 0, 0, 0, 0}, 100},
        {"9-16", topSixteen, 1000, 1000, {500, 300, 200, 0, 0, 0, 0, 20}, 116},
        {"all zero",
         PayoutInput{0, 0, 0, HouseFee::Percent, 0, 0, defaultPayoutRows()},
         0,
         0,
         {0, 0, 0, 0, 0, 0, 0, 0},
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
            // A row without a percentage must have no payout at all, not a payout of 0.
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
    // Each shown payout is multiplied by its sharers, so 37.8 counts twice and 20 eight times, 538
    // in all. An empty row adds nothing.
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
        {1.005, 2, 1.01},
        {2.675, 2, 2.68},
        {-1.005, 2, -1.01},
        {0.125, 2, 0.13},
        {1.004999, 2, 1.0},
        {113.4, 2, 113.4},
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {1234.5, 0, 1235},
        {189, 2, 189},
        // Large amounts: a thousandth of a cent above a whole cent is no half.
        {10000000.001, 2, 10000000.0},
        {12499750.00125, 2, 12499750.0},
        {49999000.005, 2, 49999000.01},
        {-99898002009.994, 2, -99898002009.99},
        {7184736151920.005, 2, 7184736151920.01},
        {0.5, 3, 0.5},
        {999.9996, 3, 1000.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundHalfAway(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    // A negative value that rounds to zero must give +0, not −0.
    EXPECT_FALSE(std::signbit(roundHalfAway(-0.004, 2)));
}

TEST(PayoutCalculator, RoundedPayoutsAreExactAtTheInputLimits)
{
    // Worked out by hand on the exact fractions: gross purse G = entry × players + added,
    // payout = G × (100 − house %) / 100 × p / 100 / sharing.
    struct Case {
        const char* what;
        double players, entry, added, housePercent;
        const char* place;
        double percent;
        int decimals;
        double expected;
    };
    const Case cases[] = {
        // G = 9,999,800,001
        {"999 % of the largest purse", 99999, 99999, 0, 0, "1", 999, 2, 99898002009.99},
        {"a thousandth of a cent is dropped", 99999, 99999, 0, 0, "9-16", 1, 2, 12499750.00},
        {"a half cent goes up", 99999, 99999, 0, 0, "9-16", 4, 2, 49999000.01},
        {"and away from zero below it", 99999, 99999, 0, 200, "9-16", 4, 2, -49999000.01},
        // G = 9,999,900,000; T = −89,899,101,000
        {"the most negative purse", 99999, 99999, 99999, 999, "1", 999, 2, -898092018990.00},
        {"in a currency without cents", 99999, 99999, 0, 0, "9-16", 4, 0, 49999000},
        {"in a currency with three decimals", 99999, 99999, 0, 0, "9-16", 1, 3, 12499750.001},
        {"the worked example", 16, 20, 100, 10, "2", 30, 2, 113.40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only row 0 gets a place and percentage; the others stay empty and must give no payout.
        PayoutInput in{c.players, c.entry, c.added, HouseFee::Percent, c.housePercent, 0, {}};
        in.rows[0] = {c.place, c.percent};
        const PayoutResult r = calculatePayout(in, c.decimals);
        ASSERT_TRUE(r.payout[0]);
        EXPECT_EQ(*r.payout[0], c.expected);
        EXPECT_FALSE(r.payout[1]);
    }
}
