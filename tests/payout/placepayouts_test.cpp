// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/templatecatalog.h"
#include "payout/placepayouts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace quillon;

// Each case pairs a label with the range placeRange must read from it; a first of 0 means no range
// at all. Spaces around the dash or the number are allowed: "17 - 32" reads as 17 to 32 and " 3 "
// as 3 to 3. A backwards range ("6-5"), an open one ("5-"), place 0, a second dash ("1-2-3") and
// non-digits all read as nothing.
TEST(PlacePayoutsTest, LabelsReadAsRangesOfPlaces)
{
    const struct {
        const char* label;
        int first;  // 0: not a place
        int last;
    } cases[] = {
        {"1", 1, 1}, {"5-6", 5, 6}, {"17 - 32", 17, 32}, {" 3 ", 3, 3}, {"", 0, 0},
        {"0", 0, 0}, {"6-5", 0, 0}, {"5-", 0, 0},        {"x", 0, 0},   {"1-2-3", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto range = placeRange(c.label);
        // The presence check is an ASSERT, so a wrong presence result stops the case before the
        // fields of an empty optional are read.
        ASSERT_EQ(range.has_value(), c.first > 0);
        if (range) {
            EXPECT_EQ(range->first, c.first);
            EXPECT_EQ(range->last, c.last);
        }
    }
}

// Every place row of every template against three prize tables: the calculator's own, one of
// wide ranges, and one that names each place of a double elimination chart.
TEST(PlacePayoutsTest, EveryTemplatesPlaceRowsTakeTheRowThatCoversThem)
{
    // The two overlapping rows "9-12" and "9-16" carry different amounts, and that overlap is what
    // coveredTwice reports below. "4" holds the text "$0.00", which differs from the bare "0.00" a
    // label gets when no row covers it.
    const std::vector<CalculatorPayout> own = {{"1", "$100"}, {"2", "$60"},  {"3", "$40"},   {"4", "$0.00"},
                                               {"5-6", "$5"}, {"7-8", "$4"}, {"9-12", "$3"}, {"9-16", "$2"}};
    // The rows here are wide, so most chart labels are covered by a row whose range is larger than
    // the label.
    const std::vector<CalculatorPayout> wide = {{"1", "A"}, {"2", "B"}, {"3-4", "C"}, {"5-8", "D"}, {"9-16", "E"}};
    // Per place label: the amount each table gives it.
    const std::map<std::string, std::pair<std::string, std::string>> expected = {
        {"1", {"$100", "A"}},        {"2", {"$60", "B"}},           {"3", {"$40", "C"}},   {"4", {"$0.00", "C"}},
        {"3-4", {"0.00", "C"}},      {"5-6", {"$5", "D"}},          {"7-8", {"$4", "D"}},  {"5-8", {"0.00", "D"}},
        {"9-12", {"$3", "E"}},       {"13-16", {"$2", "E"}},        {"9-16", {"$2", "E"}}, {"17-24", {"0.00", "0.00"}},
        {"25-32", {"0.00", "0.00"}}, {"17 - 32", {"0.00", "0.00"}},
    };
    // Counts the rows checked, so the final check fails if the catalog gives no place labels at
    // all.
    int rows = 0;
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        // Each template must name exactly one label per place row; the sizes compared below depend
        // on this.
        ASSERT_EQ(static_cast<int>(t.placeLabels.size()), t.placeRows);
        const PlacePayouts byOwn = payoutsByPlace(t.placeLabels, own);
        const PlacePayouts byWide = payoutsByPlace(t.placeLabels, wide);
        ASSERT_EQ(byOwn.amounts.size(), t.placeLabels.size());
        ASSERT_EQ(byWide.amounts.size(), t.placeLabels.size());
        for (size_t i = 0; i < t.placeLabels.size(); ++i) {
            // Any label that a template uses but the map lacks fails here, so a new template label
            // cannot pass unchecked.
            const auto it = expected.find(t.placeLabels[i]);
            ASSERT_NE(it, expected.end()) << "place label " << t.placeLabels[i];
            // A row covers a label only when it spans the label's whole range. For example, under
            // the own table "13-16" gets "$2" from "9-16" because "9-12" stops at 12. "3-4" gets
            // "0.00" because neither "3" nor "4" spans both places.
            EXPECT_EQ(byOwn.amounts[i], it->second.first) << "row " << i + 1 << " " << t.placeLabels[i];
            EXPECT_EQ(byWide.amounts[i], it->second.second) << "row " << i + 1 << " " << t.placeLabels[i];
            ++rows;
        }
        // "9-12" is covered by both "9-12" and "9-16" at different amounts; the first wins.
        const bool has912 = std::find(t.placeLabels.begin(), t.placeLabels.end(), "9-12") != t.placeLabels.end();
        // Only the own table reports a double cover, and only for templates that have a "9-12"
        // place. A "9-16" chart label is covered only by the "9-16" row, since "9-12" does not
        // reach 16.
        EXPECT_EQ(byOwn.coveredTwice, has912 ? std::vector<std::string>{"9-12"} : std::vector<std::string>{});
        EXPECT_TRUE(byWide.coveredTwice.empty());
    }
    EXPECT_GT(rows, 0);
}

TEST(PlacePayoutsTest, RowsWithoutAmountOrAgreeingCoverNothingTwice)
{
    // The chart repeats "5-6", so the amounts are given per chart row and both copies must come
    // out alike.
    const std::vector<std::string> chart = {"5-6", "5-6", "7-8"};
    // The cases show four rules. A row with an empty amount covers nothing, so "5-8" pays. Two
    // covering rows that agree are not reported. When two rows disagree, the first in table order
    // wins ("5-8" before "5-6"), and the chart label is reported once even though it appears
    // twice. An empty table leaves every row at "0.00".
    const struct {
        const char* what;
        std::vector<CalculatorPayout> rows;
        std::vector<std::string> amounts;
        std::vector<std::string> coveredTwice;
    } cases[] = {
        {"empty payout is no cover", {{"5-6", ""}, {"5-8", "$9"}}, {"$9", "$9", "$9"}, {}},
        {"same amount twice", {{"5-6", "$9"}, {"5-8", "$9"}}, {"$9", "$9", "$9"}, {}},
        {"first of two wins", {{"5-8", "$7"}, {"5-6", "$9"}}, {"$7", "$7", "$7"}, {"5-6"}},
        {"nothing", {}, {"0.00", "0.00", "0.00"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PlacePayouts p = payoutsByPlace(chart, c.rows);
        EXPECT_EQ(p.amounts, c.amounts);
        EXPECT_EQ(p.coveredTwice, c.coveredTwice);
    }
}

TEST(PlacePayoutsTest, WholeAmountsOfAChartsDetails)
{
    // The cases show that only whole, unsigned numbers are read, with an optional "$" and
    // surrounding spaces allowed. "$20.00" reads as 20, but "$7.50" and "20." are refused, and so
    // are signs, words, exponents and a lone "$". " $ 15,0 " reads as 15.
    const struct {
        const char* text;
        long long value;  // -1: none
    } cases[] = {
        {"57", 57}, {"$20", 20}, {"$20.00", 20},     {" $ 15,0 ", 15}, {"0", 0},    {"", -1},    {"$7.50", -1},
        {"-3", -1}, {"+3", -1},  {"12 players", -1}, {"$", -1},        {"20.", -1}, {"1e3", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = wholeAmount(c.text);
        // Presence is asserted first, so the value is only compared when one was read.
        ASSERT_EQ(v.has_value(), c.value >= 0);
        if (v) {
            EXPECT_EQ(*v, c.value);
        }
    }
}
