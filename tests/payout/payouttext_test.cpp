// SPDX-License-Identifier: GPL-3.0-or-later
#include "payout/payouttext.h"
#include "tests/payout/qstringprint.h"

#include <gtest/gtest.h>

using namespace quillon;

namespace {
const QLocale us(QLocale::English, QLocale::UnitedStates);
const QLocale de(QLocale::German, QLocale::Germany);
const QLocale jp(QLocale::Japanese, QLocale::Japan);
}  // namespace

// plainNumber uses the locale's decimal mark but no grouping, and never an exponent. It drops
// trailing zeros and keeps fifteen significant digits, as 1/3 shows. Tiny values and −0 print as
// "0".
TEST(PayoutText, PlainNumbersHaveNoGroupingNoTrailingZerosAndFifteenDigits)
{
    const struct {
        double value;
        const QLocale& locale;
        const char* expected;
    } cases[] = {
        {420, us, "420"},
        {113.4, us, "113.4"},
        {1234567, us, "1234567"},
        {-42, us, "-42"},
        {-0.0, us, "0"},
        {0.1 + 0.2, us, "0.3"},
        {1.0 / 3, us, "0.333333333333333"},
        {113.4, de, "113,4"},
        {1234567.5, de, "1234567,5"},
        // Never an exponent, however large or small.
        {1e15, us, "1000000000000000"},
        {-2.5e20, us, "-250000000000000000000"},
        {1e-7, us, "0.0000001"},
        {-1e-40, us, "0"},
        {9999900000, us, "9999900000"},
        {-89899101000, de, "-89899101000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainNumber(c.value, c.locale), QString::fromUtf8(c.expected)) << c.value;
}

TEST(PayoutText, CurrencyAmountsFollowTheLocaleAndRoundHalvesUp)
{
    // The decimal places follow the locale's currency: 2 for US dollars and 0 for the Japanese
    // locale. Hence 1234.5 there rounds to a whole 1,235.
    EXPECT_EQ(currencyDecimals(us), 2);
    EXPECT_EQ(currencyDecimals(jp), 0);
    const struct {
        double value;
        const QLocale& locale;
        const char* expected;
    } cases[] = {
        {189, us, "$189.00"}, {113.4, us, "$113.40"},      {1234.5, us, "$1,234.50"},
        {0, us, "$0.00"},     {-0.001, us, "$0.00"},       {2.675, us, "$2.68"},
        {1.005, us, "$1.01"}, {1234.5, jp, "\uFFE51,235"}, {1234.5, de, "1.234,50\u00A0\u20AC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(currencyAmount(c.value, c.locale), QString::fromUtf8(c.expected)) << c.value;

    // Negative amounts take the locale's own form and read back.
    const QString minus = currencyAmount(-30, us);
    EXPECT_TRUE(minus.contains("30.00")) << minus.toStdString();
    EXPECT_EQ(readAmount(minus, us), -30);
}

TEST(PayoutText, AmountsReadBackWithSignGroupingAndNegativeForms)
{
    const struct {
        const char* text;
        const QLocale& locale;
        std::optional<double> expected;
    } cases[] = {
        {"$1,234.50", us, 1234.5}, {"1234.5", us, 1234.5},     {" $7 ", us, 7},
        {"-$5.00", us, -5},        {"($5.00)", us, -5},        {"$-5.00", us, -5},
        {"0.00", us, 0},           {"1.234,50 €", de, 1234.5}, {"", us, std::nullopt},
        {"$", us, std::nullopt},   {"abc", us, std::nullopt},  {"Trophy", us, std::nullopt},
        {"5$5", us, std::nullopt}, {"--5", us, std::nullopt},  {"5-", us, -5},
        {"USD 12.00", us, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAmount(QString::fromUtf8(c.text), c.locale), c.expected) << c.text;
}

TEST(PayoutText, OnlyDigitsAreWholeNumbers)
{
    // The empty text counts as digits only; any sign, separator, space or letter does not.
    for (const char* ok : {"", "0", "007", "1234567890"})
        EXPECT_TRUE(isDigitsOnly(ok)) << ok;
    for (const char* bad : {"12.50", "-5", "+5", "1,000", "1 000", " 5", "abc", "\u0661"})
        EXPECT_FALSE(isDigitsOnly(QString::fromUtf8(bad))) << bad;
}

TEST(PayoutText, CalculateKeepsAndCountsPayoutsOfRowsWithoutPercentage)
{
    // Rows 3 to 5 have no percentage, so their shown text is kept and counts in the total only if
    // readable. That gives 378 + 10 + 2 × 1000 = 2388, where "7-8" doubles the 1000. Row 0 has a
    // percentage, so "old" is replaced by $189.00.
    PayoutInput in{16, 20, 100, HouseFee::Percent, 10, 0, defaultPayoutRows()};
    in.rows[3].percent.reset();
    in.rows[4].percent.reset();
    in.rows[5].percent.reset();
    in.rows[5].place = "7-8";
    std::array<QString, kPayoutRows> shown;
    shown[0] = "old";
    shown[3] = "$10.00";
    shown[4] = "Trophy";  // unreadable: kept, counts for nothing
    shown[5] = "$1,000.00";
    const PayoutTexts t = calculatePayoutTexts(in, shown, us);
    const char* payouts[] = {"$189.00", "$113.40", "$75.60", "$10.00", "Trophy", "$1,000.00", "$0.00", "$0.00"};
    for (size_t r = 0; r < kPayoutRows; ++r)
        EXPECT_EQ(t.payout[r], payouts[r]) << r;
    // The emptied percentages count as 0, so 50 + 30 + 20 gives "100".
    EXPECT_EQ(t.totalPercent, "100");
    EXPECT_EQ(t.totalPayout, "$2,388.00");  // 378 + 10 + 2 x 1000
}

TEST(PayoutText, TotalPayoutAddsThePayoutsAsRounded)
{
    // Two sharing 66.67 % of 100 are shown $33.34 each, so the total is a cent above the purse.
    PayoutInput in{1, 100, 0, HouseFee::Percent, 0, 0, defaultPayoutRows()};
    in.rows[0] = {"5-6", 66.67};
    in.rows[1] = {"1", 33.33};
    in.rows[2] = {"2", 0};
    const PayoutTexts t = calculatePayoutTexts(in, {}, us);
    EXPECT_EQ(t.payout[0], "$33.34");
    EXPECT_EQ(t.payout[1], "$33.33");
    EXPECT_EQ(t.totalPayout, "$100.01");
}

TEST(PayoutText, InputsTakeFiveDigitsForAmountsAndThreeForPercentages)
{
    const struct {
        const char* text;
        PayoutInputKind kind;
        bool fits;
    } cases[] = {
        {"", PayoutInputKind::Amount, true},        {"99999", PayoutInputKind::Amount, true},
        {"00000", PayoutInputKind::Amount, true},   {"100000", PayoutInputKind::Amount, false},
        {"000000", PayoutInputKind::Amount, false}, {"999", PayoutInputKind::Percent, true},
        {"1000", PayoutInputKind::Percent, false},  {"12a", PayoutInputKind::Amount, false},
        {"-5", PayoutInputKind::Percent, false},    {"99999999999999999999", PayoutInputKind::Amount, false},
    };
    // The limit counts characters, so leading zeros use up digits: "00000" fits but "000000" does
    // not. Signs and letters are refused outright. A twenty-digit text is simply refused rather
    // than read as a number.
    for (const auto& c : cases)
        EXPECT_EQ(fitsInputLimit(QString::fromLatin1(c.text), c.kind), c.fits) << c.text;
    EXPECT_EQ(maxDigits(PayoutInputKind::Amount), 5);
    EXPECT_EQ(maxDigits(PayoutInputKind::Percent), 3);
    EXPECT_EQ(inputLimitText(),
              "The number of players and the amounts take whole numbers of at most 5 digits, the "
              "percentages of at most 3 digits.");
}
