// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/draw.h"
#include "engine/indexing.h"
#include "tests/engine/enginetesthelp.h"

#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <set>

using namespace quillon;
using namespace quillon::test;

namespace {

// Replays a fixed list of values: the deque is captured by value and the mutable lambda pops its
// front on each call, so the list must hold at least as many values as the draw asks for.
Draw::Uniform scripted(std::deque<double> values)
{
    return [values]() mutable {
        const double u = values.front();
        values.pop_front();
        return u;
    };
}

// Fills lblMain 1 to n with p1..pn and leaves later seats as the template made them, without
// drawing or starting.
ChartModel withNames(const std::string& tmplName, int n)
{
    ChartModel c(tmpl(tmplName));
    for (int i = 1; i <= n; ++i)
        set(c, "lblMain(" + std::to_string(i) + ")", "p" + std::to_string(i));
    return c;
}

std::vector<std::string> firstRound(const ChartModel& c)
{
    std::vector<std::string> out;
    for (int i = 1; i <= c.playerCount(); ++i)
        out.push_back(c.text(c.chartTemplate().idMain, i));
    return out;
}

// Returns the first-round seats holding exactly "bye", in ascending order; other spellings are not
// counted.
std::vector<int> byeSlots(const ChartModel& c)
{
    std::vector<int> out;
    for (int i = 1; i <= c.playerCount(); ++i)
        if (c.text(c.chartTemplate().idMain, i) == "bye")
            out.push_back(i);
    return out;
}

TEST(Draw, ByeOrderIsTheBitReversal)
{
    // Entry k is n minus the bit reversal of k: for n = 16, k = 2 is 0010, which reversed is 0100
    // = 4, so the entry is 12; k = 3 gives 16 - 12 = 4.
    EXPECT_EQ(Draw::byeOrder(16), (std::vector<int>{16, 8, 12, 4, 14, 6, 10, 2, 15, 7, 11, 3, 13, 5, 9, 1}));
    const auto o32 = Draw::byeOrder(32);
    EXPECT_EQ(std::vector<int>(o32.begin(), o32.begin() + 8), (std::vector<int>{32, 16, 24, 8, 28, 12, 20, 4}));
    EXPECT_EQ(std::vector<int>(o32.end() - 4, o32.end()), (std::vector<int>{25, 9, 17, 1}));
    for (int n : {16, 32, 64, 128}) {
        auto order = Draw::byeOrder(n);
        // The first n/2 entries must all be even seats, and sorting the order must give 1..n, so
        // each seat appears exactly once.
        for (int k = 0; k < n / 2; ++k)
            EXPECT_EQ(at(order, k) % 2, 0) << n << " entry " << k + 1;  // second seats first
        std::sort(order.begin(), order.end());
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(at(order, k), k + 1);
    }
}

TEST(Draw, SeedingTablesPairSeedsSummingToNPlusOne)
{
    for (int n : {16, 32, 64, 128}) {
        SCOPED_TRACE(n);
        const auto& s = Draw::seeding(n);
        ASSERT_EQ(static_cast<int>(s.size()), n);
        // Pairs (0,1), (2,3), ... form one match each, so each match puts seed s against seed n +
        // 1 - s, e.g. 1 against 16 for n = 16.
        for (int m = 0; m < n / 2; ++m)
            EXPECT_EQ(at(s, 2 * m) + at(s, 2 * m + 1), n + 1) << "match " << m + 1;
        auto sorted = s;
        std::sort(sorted.begin(), sorted.end());
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(at(sorted, k), k + 1);
    }
}

TEST(Draw, EnteredOrderPlacesByesByTheOrder)
{
    // Twelve names in sixteen seats need four byes, which go to the first four entries of
    // byeOrder(16): 16, 8, 12 and 4. The names keep their entered order in the remaining seats.
    ChartModel c = withNames("frm16se", 12);
    Draw::draw(c, DrawMode::Entered, nullptr);
    EXPECT_EQ(firstRound(c),
              (std::vector<std::string>{"p1", "p2", "p3", "bye", "p4", "p5", "p6", "bye", "p7", "p8", "p9", "bye",
                                        "p10", "p11", "p12", "bye"}));
    EXPECT_FALSE(c.started());  // the draw alone does not start the chart
}

TEST(Draw, SeededDrawPutsTheBestSeedsAgainstTheByes)
{
    ChartModel c = withNames("frm16de", 12);
    Draw::draw(c, DrawMode::Seeded, nullptr);
    // The four byes land at 2, 6, 10 and 14, opposite p1, p4, p3 and p2; p5 and p12 share match 4,
    // since 5 + 12 = 17 = n + 1, as the seeding table pairs them.
    const std::map<int, std::string> want = {{1, "p1"},   {2, "bye"}, {5, "p4"},   {6, "bye"}, {9, "p3"},
                                             {10, "bye"}, {13, "p2"}, {14, "bye"}, {7, "p5"},  {8, "p12"}};
    for (const auto& [slot, text] : want)
        EXPECT_EQ(at(firstRound(c), slot - 1), text) << slot;
    EXPECT_EQ(byeSlots(c), (std::vector<int>{2, 6, 10, 14}));
}

struct ByeLayout {
    const char* tmpl;
    int players;
    std::vector<int> byes;
    std::vector<int> playerSlots;  // where p1, p2, ... stand in entered order
};

TEST(Draw, ByesStandAtTheSameSlotsForRandomAndEnteredDraws)
{
    // Random and entered draws must put the byes in the same seats; with 17 names in 32 seats the
    // 15 byes fill every even seat from 4 to 32, and with no names every seat is a bye.
    const std::vector<ByeLayout> cases = {
        {"frm16se", 12, {4, 8, 12, 16}, {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15}},
        {"frm32de", 17, {4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32}, {}},
        {"frm16ms", 5, {2, 4, 6, 7, 8, 10, 11, 12, 14, 15, 16}, {1, 3, 5, 9, 13}},
        {"frm64se", 0, {}, {}},
    };
    for (const ByeLayout& bl : cases) {
        SCOPED_TRACE(std::string(bl.tmpl) + " with " + std::to_string(bl.players));
        for (DrawMode mode : {DrawMode::Entered, DrawMode::Random}) {
            ChartModel c = withNames(bl.tmpl, bl.players);
            std::mt19937 gen(7);
            Draw::draw(c, mode, [&] { return std::uniform_real_distribution<double>(0, 1)(gen); });
            if (bl.players == 0) {
                EXPECT_EQ(byeSlots(c).size(), static_cast<size_t>(c.playerCount()));
                continue;
            }
            EXPECT_EQ(byeSlots(c), bl.byes);
            if (mode != DrawMode::Entered)
                continue;
            for (size_t i = 0; i < bl.playerSlots.size(); ++i)
                EXPECT_EQ(at(firstRound(c), bl.playerSlots[i] - 1), "p" + std::to_string(i + 1));
        }
    }
    ChartModel none(tmpl("frm32se"));
    Draw::draw(none, DrawMode::Seeded, nullptr);
    // A seeded draw of an empty chart also fills all 32 seats with byes.
    EXPECT_EQ(byeSlots(none).size(), 32u);
}

TEST(Draw, RandomDrawTakesTheJthNameLeftInThePool)
{
    // Pool p1..p4: u = 0.9 takes the 4th, 0 the 1st of p1..p3, 0.5 the 2nd of p2, p3.
    ChartModel c = withNames("frm16se", 4);
    Draw::draw(c, DrawMode::Random, scripted({0.9, 0.0, 0.5, 0.99}));
    const auto r = firstRound(c);
    // The four players stand in slots 1, 5, 9 and 13, the rest are byes.
    EXPECT_EQ(r[0], "p4");
    EXPECT_EQ(r[4], "p1");
    EXPECT_EQ(r[8], "p3");
    EXPECT_EQ(r[12], "p2");
}

TEST(Draw, RandomDrawGivesEveryOrderAlike)
{
    // Three names in frm16se sit in seats 1, 5 and 9; over 6000 draws, each of the 3! = 6 orders
    // should appear near 1000 times, within 150.
    std::mt19937_64 gen(12345);
    std::uniform_real_distribution<double> unit(0, 1);
    std::map<std::vector<std::string>, int> seen;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) {
        ChartModel c = withNames("frm16se", 3);
        Draw::draw(c, DrawMode::Random, [&] { return unit(gen); });
        const auto r = firstRound(c);
        ++seen[{r[0], r[4], r[8]}];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, draws / 6, 150) << order[0] << order[1] << order[2];
}

TEST(Draw, ByeSpellingsOtherThanByeAreNames)
{
    // Only the exact text "bye" is a bye: "Bye" stays in seat 1 as a name, and Ann, the second
    // name, goes to seat 9, leaving 14 byes.
    ChartModel c(tmpl("frm16se"));
    set(c, "lblMain(1)", "Bye");
    set(c, "lblMain(2)", "bye");
    set(c, "lblMain(5)", "Ann");
    Draw::draw(c, DrawMode::Entered, nullptr);
    EXPECT_EQ(at(c, "lblMain(1)"), "Bye");
    EXPECT_EQ(at(c, "lblMain(9)"), "Ann");  // two players: slots 1 and 9
    EXPECT_EQ(byeSlots(c).size(), 14u);
}

TEST(Draw, StartDrawsStartsAndRecountsOnce)
{
    // The first start draws, marks the chart started and runs one recount: p3, p6, p9 and p12 face
    // the byes at 4, 8, 12 and 16 and go through, leaving 4 playable matches.
    ChartModel c = withNames("frm16se", 12);
    ASSERT_TRUE(Draw::start(c, DrawMode::Entered, nullptr));
    EXPECT_TRUE(c.started());
    EXPECT_EQ(c.statusText(), "Tournament Started");
    for (const auto& [slot, name] :
         {std::pair{"lblWinner1(2)", "p3"}, {"lblWinner1(4)", "p6"}, {"lblWinner1(6)", "p9"}, {"lblWinner1(8)", "p12"}})
        EXPECT_EQ(at(c, slot), name);
    EXPECT_EQ(c.matches(), "4");

    const auto before = texts(c);
    set(c, "lblMain(1)", "late");
    // A second start on a started chart returns false and leaves the first round as it is,
    // including the late edit.
    EXPECT_FALSE(Draw::start(c, DrawMode::Random, scripted({0.5})));
    EXPECT_EQ(at(c, "lblMain(1)"), "late");  // no second draw
    EXPECT_EQ(at(c, "lblMain(2)"), before.at("lblMain(2)"));
}

}  // namespace

TEST(Draw, UniformSourceRepeatsItsSeedAndCopiesShareOneSequence)
{
    struct Case {
        std::uint64_t seed;
    };
    for (const Case c : {Case{0}, Case{7}, Case{0xFFFFFFFFFFFFFFFFull}}) {
        // Each seed is drawn from twice: again is an independent source, while copy is a copy of
        // first whose calls must advance the same sequence.
        Draw::Uniform first = Draw::uniformSource(c.seed);
        Draw::Uniform again = Draw::uniformSource(c.seed);
        Draw::Uniform copy = first;
        std::vector<double> a, b;
        for (int i = 0; i < 64; ++i) {
            // Alternating between the copies must walk one sequence, not two equal ones.
            a.push_back(i % 2 ? copy() : first());
            b.push_back(again());
        }
        EXPECT_EQ(a, b) << c.seed;
        for (double u : a) {
            EXPECT_GE(u, 0.0);
            EXPECT_LT(u, 1.0);
        }
        EXPECT_NE(std::set<double>(a.begin(), a.end()).size(), 1u) << c.seed;
    }
}

TEST(Draw, SeededRandomDrawsRepeatAndDifferBetweenSeeds)
{
    // Draws a full 32-name first round with the given seed; std::nullopt is passed straight to
    // uniformSource.
    auto drawn = [](std::optional<std::uint64_t> seed) {
        ChartModel chart = withNames("frm32se", 32);
        Draw::draw(chart, DrawMode::Random, Draw::uniformSource(seed));
        return firstRound(chart);
    };
    EXPECT_EQ(drawn(11), drawn(11));
    EXPECT_NE(drawn(11), drawn(12));
    // Two clock-seeded draws of 32 names coincide with odds of 1 in 32!.
    EXPECT_NE(drawn(std::nullopt), drawn(std::nullopt));
}
