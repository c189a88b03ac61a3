// SPDX-License-Identifier: GPL-3.0-or-later
// Results read from charts played press by press: every player once with a place the format
// allows, every recorded result a finished match, and the places of the printed place rows.
#include "engine/advancement.h"
#include "engine/chartoperations.h"
#include "engine/draw.h"
#include "engine/indexing.h"
#include "engine/results.h"
#include "tests/engine/enginetesthelp.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

using namespace quillon;
using namespace quillon::test;

namespace {

ChartModel drawn(const ChartTemplate& t, int players, std::mt19937_64& gen)
{
    ChartModel c(t);
    for (int i = 1; i <= players; ++i)
        c.setText(t.idMain, i, "p" + std::to_string(i));
    std::uniform_real_distribution<double> unit(0, 1);
    Draw::start(c, DrawMode::Random, [&] { return unit(gen); });
    return c;
}

// Left presses on a seat of a playable match, at random, at most `limit`; each records one result.
int play(ChartModel& c, std::mt19937_64& gen, int limit)
{
    int presses = 0;
    for (auto lit = highlightedSlots(c); !lit.empty() && presses < limit; lit = highlightedSlots(c)) {
        const Key s = lit[std::uniform_int_distribution<size_t>(0, lit.size() - 1)(gen)];
        ChartOperations::press(c, s.array, s.index, Button::Left);
        ++presses;
    }
    return presses;
}

// Plays to the end: the 16-player modified chart's qualifiers reach the main bracket only
// when their losers'-side win is pressed again, and a late bye waits for one more recount.
int playToEnd(ChartModel& c, std::mt19937_64& gen)
{
    const ChartTemplate& t = c.chartTemplate();
    int presses = 0;
    for (int tries = 0; tries < 5; ++tries) {
        presses += play(c, gen, 100000);
        if (t.name == "frm16ms")
            for (int p = 1; p <= 2; ++p)
                for (int k : {2 * p - 1, 2 * p})
                    if (c.text(t.idWinner[3], 2 * p).empty() && c.text(t.idLoser[3], k) == c.text(t.idLoser[4], p))
                        ChartOperations::press(c, t.idLoser[3], k, Button::Left);
        ChartPasses::run(c);
    }
    return presses;
}

int count(const Results& r, MatchState state)
{
    return static_cast<int>(
        std::count_if(r.matches.begin(), r.matches.end(), [&](const MatchResult& m) { return m.state == state; }));
}

std::string rangeText(const ResultsModel::PlaceRange& r)
{
    return r.low == r.high ? std::to_string(r.low) : std::to_string(r.low) + "-" + std::to_string(r.high);
}

}  // namespace

TEST(Results, PlaceRangesOfEveryFormat)
{
    const std::map<std::string, std::string> expected = {
        {"frm16se", "1 2 3-4 5-8 9-16"},
        {"frm32se", "1 2 3-4 5-8 9-16 17-32"},
        {"frm64se", "1 2 3-4 5-8 9-16 17-32 33-64"},
        {"frm128se", "1 2 3-4 5-8 9-16 17-32 33-64 65-128"},
        {"frm16de", "1 2 3 4 5-6 7-8 9-12 13-16"},
        {"frm32de", "1 2 3 4 5-6 7-8 9-12 13-16 17-24 25-32"},
        {"frm64de", "1 2 3 4 5-6 7-8 9-12 13-16 17-24 25-32 33-48 49-64"},
        {"frm128de", "1 2 3 4 5-6 7-8 9-12 13-16 17-24 25-32 33-48 49-64 65-96 97-128"},
        // First- and second-chance losers who leave as far from the title share a range.
        {"frm16ms", "1 2 3-4 5-8 9-12 13-16"},
        {"frm32ms", "1 2 3-4 5-8 9-16 17-24 25-32"},
    };
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        std::string got;
        for (const auto& r : ResultsModel::placeRanges(t))
            got += (got.empty() ? "" : " ") + rangeText(r);
        EXPECT_EQ(got, expected.at(t.name));
    }
}

// The printed place rows and the computed places agree: whoever a row receives finishes in
// the range its label names.
TEST(Results, PlacesMatchThePrintedPlaceRows)
{
    std::mt19937_64 gen(31);
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        SCOPED_TRACE(t.name);
        ChartModel c = drawn(t, t.playerCount, gen);
        playToEnd(c, gen);
        const Results r = ResultsModel::compute(c);
        for (int row = 1; row <= t.placeRows; ++row) {
            std::string label = at(t.placeLabels, row - 1);
            std::erase(label, ' ');
            const std::string& name = c.text(t.idFinish, row);
            const auto it = std::find_if(r.standings.begin(), r.standings.end(),
                                         [&](const Standing& s) { return s.name == name; });
            ASSERT_NE(it, r.standings.end()) << "row " << row << " " << name;
            EXPECT_EQ(it->placeText(), label) << "row " << row;
            EXPECT_TRUE(it->placed);
        }
    }
}

struct EventCase {
    int players;  // 0: the chart's size
    int presses;  // results recorded before looking; -1 plays to the end
};

TEST(Results, FinishedAndUnfinishedEventsOfEveryTemplate)
{
    const std::vector<EventCase> cases = {{0, -1}, {0, 5}, {0, 0}, {-3, -1}, {-1, 9}, {-2, -1}};
    std::mt19937_64 gen(8);
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        for (const EventCase& ec : cases) {
            // Negative counts: -1 a field one short, -2 just over half the chart, -3 a quarter.
            const int players = ec.players == 0 ? t.playerCount
                : ec.players == -1              ? t.playerCount - 1
                : ec.players == -2              ? t.playerCount / 2 + 1
                                                : t.playerCount / 4;
            SCOPED_TRACE(t.name + " players " + std::to_string(players) + " presses " + std::to_string(ec.presses));
            ChartModel c = drawn(t, players, gen);
            const bool toEnd = ec.presses < 0;
            const int recorded = toEnd ? playToEnd(c, gen) : play(c, gen, ec.presses);
            const Results r = ResultsModel::compute(c);

            // Every player once, by his first-round seat, with his name.
            ASSERT_EQ(static_cast<int>(r.standings.size()), players);
            std::set<int> seats;
            for (const Standing& s : r.standings) {
                EXPECT_TRUE(seats.insert(s.seat).second) << s.seat;
                EXPECT_EQ(s.name, c.text(t.idMain, s.seat));
                EXPECT_GE(s.placeLow, 1);
                EXPECT_LE(s.placeLow, s.placeHigh);
                EXPECT_LE(s.placeHigh, players);
            }

            // A full field's placed ranges are the format's; no range holds more players than places.
            const auto ranges = ResultsModel::placeRanges(t);
            std::map<std::pair<int, int>, int> holders;
            for (const Standing& s : r.standings) {
                if (!s.placed)
                    continue;
                if (players == t.playerCount) {
                    const bool known = std::any_of(ranges.begin(), ranges.end(),
                                                   [&](const ResultsModel::PlaceRange& g) {
                                                       return g.low == s.placeLow && g.high == s.placeHigh;
                                                   });
                    EXPECT_TRUE(known) << s.name << " " << s.placeText();
                }
                ++holders[{s.placeLow, s.placeHigh}];
            }
            for (const auto& [range, n] : holders)
                EXPECT_LE(n, range.second - range.first + 1) << range.first << "-" << range.second;

            // Every recorded result is a finished match; wins and losses are those matches.
            EXPECT_EQ(count(r, MatchState::Finished), recorded);
            int won = 0, lost = 0;
            for (const Standing& s : r.standings) {
                won += s.matchesWon;
                lost += s.matchesLost;
            }
            EXPECT_EQ(won, recorded);
            EXPECT_EQ(lost, recorded);
            for (const MatchResult& m : r.matches) {
                if (m.state == MatchState::Finished || m.state == MatchState::WalkOver) {
                    EXPECT_GE(m.winner, 0) << m.id;
                }
                if (m.state == MatchState::Waiting || m.state == MatchState::Playable) {
                    EXPECT_LT(m.winner, 0) << m.id;
                }
                if (m.state == MatchState::WalkOver) {
                    EXPECT_EQ(at(m.seats, m.loser()).name, "bye") << m.id;
                }
                if (m.state == MatchState::Playable) {
                    EXPECT_TRUE(c.highlighted(t.arrayId(m.id[0] == 'L'     ? "lblLoser" + std::to_string(m.round)
                                                            : m.round == 1 ? "lblMain"
                                                                           : "lblWinner" + std::to_string(m.round - 1)),
                                              2 * m.inRound - 1))
                        << m.id;
                }
            }
            EXPECT_EQ(count(r, MatchState::Playable), std::stoi(c.matches()));

            if (!toEnd || players < 2)
                continue;
            // A finished event: a champion, everybody placed, nothing left to play; a played
            // match is somebody's loss, so single elimination plays one fewer than the field
            // and double elimination two losses for all but the last two.
            EXPECT_EQ(r.standings.front().placeText(), "1");
            EXPECT_TRUE(
                std::all_of(r.standings.begin(), r.standings.end(), [](const Standing& s) { return s.placed; }));
            EXPECT_EQ(count(r, MatchState::Playable), 0);
            if (t.boardType == "se") {
                EXPECT_EQ(recorded, players - 1);
            }
            if (t.boardType == "de") {
                EXPECT_EQ(recorded, 2 * players - 2);
            }
            // The ranges then tile 1..players, each holding as many players as places.
            int next = 1;
            for (const auto& [range, n] : holders) {
                EXPECT_EQ(range.first, next);
                EXPECT_EQ(n, range.second - range.first + 1) << range.first << "-" << range.second;
                next = range.second + 1;
            }
            EXPECT_EQ(next, players + 1);
        }
    }
}

TEST(Results, CompletedSixteenPlayerDoubleEliminationAndAPartFieldOf57)
{
    std::mt19937_64 gen(5);
    ChartModel c = drawn(tmpl("frm16de"), 16, gen);
    playToEnd(c, gen);
    const Results r = ResultsModel::compute(c);
    EXPECT_EQ(count(r, MatchState::Finished), 30);
    std::vector<std::string> places;
    for (const Standing& s : r.standings)
        places.push_back(s.placeText());
    EXPECT_EQ(places,
              (std::vector<std::string>{"1", "2", "3", "4", "5-6", "5-6", "7-8", "7-8", "9-12", "9-12", "9-12", "9-12",
                                        "13-16", "13-16", "13-16", "13-16"}));

    for (const char* name : {"frm64se", "frm64de"}) {
        SCOPED_TRACE(name);
        ChartModel part = drawn(tmpl(name), 57, gen);
        playToEnd(part, gen);
        const Results pr = ResultsModel::compute(part);
        EXPECT_EQ(pr.players, 57);
        ASSERT_EQ(pr.standings.size(), 57u);
        EXPECT_EQ(pr.standings.back().placeHigh, 57);
        // The seven byes are walk-overs of the first round, never finished matches.
        const int firstRoundWalkOvers = static_cast<int>(
            std::count_if(pr.matches.begin(), pr.matches.end(), [](const MatchResult& m) {
                return m.id.rfind("W1-", 0) == 0 && m.state == MatchState::WalkOver &&
                    m.walkOver == WalkOverReason::Bye;
            }));
        EXPECT_EQ(firstRoundWalkOvers, 7);
    }
}

TEST(Results, PlayersStillInCanReachFromFirstPlaceToTheirNextLoss)
{
    const ChartTemplate& t = tmpl("frm16se");
    ChartModel c(t);
    for (int i = 1; i <= 16; ++i)
        c.setText(t.idMain, i, "p" + std::to_string(i));
    Draw::start(c, DrawMode::Entered, nullptr);
    ChartOperations::press(c, t.idMain, 1, Button::Left);  // p1 beats p2
    const Results r = ResultsModel::compute(c);
    std::map<std::string, std::string> place;
    for (const Standing& s : r.standings)
        place[s.name] = s.placeText() + (s.placed ? "" : " open");
    EXPECT_EQ(place["p1"], "1-8 open");  // a loss in the second round leaves him 5-8
    EXPECT_EQ(place["p2"], "9-16");
    EXPECT_EQ(place["p3"], "1-16 open");
    const MatchResult& first = r.matches.front();
    EXPECT_EQ(first.id, "W1-1");
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.state, MatchState::Finished);
    EXPECT_EQ(at(first.seats, first.winner).name, "p1");
    EXPECT_EQ(r.matches[1].state, MatchState::Playable);
    EXPECT_EQ(r.matches[8].state, MatchState::Waiting);  // W2-1: p1 waits for p3 or p4
}

TEST(Results, GamesTablesPayoutsAndDuplicateNamesFollowTheSeat)
{
    const ChartTemplate& t = tmpl("frm16se");
    ChartModel c(t);
    for (int i = 1; i <= 16; ++i)
        c.setText(t.idMain, i, i == 1 || i == 3 ? "Same" : "p" + std::to_string(i));
    Draw::start(c, DrawMode::Entered, nullptr);
    auto gamesLabel = [&](int array, int index) {
        for (size_t pos = 0; pos < t.gamesSlot.size(); ++pos)
            if (t.gamesSlot[pos].array == array && t.gamesSlot[pos].index == index)
                return t.array(t.idGamesWon).indices[pos];
        return -1;
    };
    ChartOperations::setGamesWon(c, gamesLabel(t.idMain, 1), "2");
    ChartOperations::setGamesWon(c, gamesLabel(t.idMain, 2), "5");
    c.setTableCount(4);
    ChartOperations::chooseTable(c, t.matches.front().tableIndex, "Table 3");
    c.setText(t.idPayout, 1, "500.00");
    // p2 beats the first "Same" 5-2; the second "Same" (seat 3) then wins every match.
    for (int k : {2, 3, 5, 7, 9, 11, 13, 15})
        ChartOperations::press(c, t.idMain, k, Button::Left);
    for (int k : {2, 3, 5, 7})
        ChartOperations::press(c, t.idWinner[1], k, Button::Left);
    for (int k : {1, 3})
        ChartOperations::press(c, t.idWinner[2], k, Button::Left);
    ChartOperations::press(c, t.idWinner[3], 1, Button::Left);
    const Results r = ResultsModel::compute(c);
    auto bySeat = [&](int seat) {
        const auto it = std::find_if(r.standings.begin(), r.standings.end(),
                                     [&](const Standing& s) { return s.seat == seat; });
        EXPECT_NE(it, r.standings.end());
        return *it;
    };
    const Standing& champion = r.standings.front();
    EXPECT_EQ(champion.seat, 3);
    EXPECT_EQ(champion.placeText(), "1");
    EXPECT_EQ(champion.matchesWon, 4);
    EXPECT_FALSE(champion.gamesNoted);
    EXPECT_EQ(champion.payout, "500.00");
    const Standing first = bySeat(1), second = bySeat(2);
    EXPECT_EQ(first.placeText(), "9-16");
    EXPECT_EQ(first.payout, "");  // no payout row for that range
    EXPECT_EQ(first.gamesWon, 2);
    EXPECT_EQ(first.gamesLost, 5);
    EXPECT_EQ(second.placeText(), "5-8");
    EXPECT_EQ(second.matchesWon, 1);
    EXPECT_EQ(second.matchesLost, 1);
    EXPECT_TRUE(second.gamesNoted);
    EXPECT_EQ(second.gamesWon, 5);
    EXPECT_EQ(second.gamesLost, 2);
    const MatchResult& match1 = r.matches.front();
    EXPECT_EQ(match1.table, "Table 3");
    EXPECT_EQ(match1.winner, 1);
    EXPECT_EQ(match1.seats[0].games, 2);
    EXPECT_EQ(match1.seats[1].games, 5);
    EXPECT_EQ(at(r.standings, match1.seats[0].player).seat, 1);
    EXPECT_EQ(r.matches[1].table, "");
    EXPECT_FALSE(r.matches[1].seats[0].games.has_value());  // "?" is no number
}

TEST(Results, AWithdrawnPlayersLossIsAWalkOverNotAPlayedMatch)
{
    const ChartTemplate& t = tmpl("frm16de");
    ChartModel c(t);
    for (int i = 1; i <= 16; ++i)
        c.setText(t.idMain, i, "p" + std::to_string(i));
    Draw::start(c, DrawMode::Entered, nullptr);
    ChartOperations::press(c, t.idMain, 1, Button::Left);  // p1 over p2, who then withdraws
    ChartOperations::press(c, t.idMain, 3, Button::Left);  // p3 over p4
    ChartOperations::press(c, t.idLoser[1], 2, Button::Left);  // p4 over the withdrawn p2
    const Results r = ResultsModel::compute(c, ResultsInput{.withdrawnSeats = {2}});
    const auto& m = r.matches;
    const auto l1 = std::find_if(m.begin(), m.end(), [](const MatchResult& x) { return x.id == "L1-1"; });
    ASSERT_NE(l1, m.end());
    EXPECT_EQ(l1->state, MatchState::WalkOver);
    EXPECT_EQ(l1->walkOver, WalkOverReason::Withdrawal);
    EXPECT_EQ(m.front().state, MatchState::Finished);  // his earlier loss was played
    for (const Standing& s : r.standings) {
        if (s.seat == 2) {
            EXPECT_TRUE(s.withdrawn);
            EXPECT_EQ(s.matchesLost, 1);
            EXPECT_EQ(s.placeText(), "13-16");
        }
        if (s.seat == 4) {
            EXPECT_EQ(s.matchesWon, 0);  // the walk-over is no win
            EXPECT_EQ(s.matchesLost, 1);
        }
    }
    // Without the withdrawal the same chart is a played match.
    const Results plain = ResultsModel::compute(c);
    EXPECT_EQ(
        std::find_if(plain.matches.begin(), plain.matches.end(), [](const MatchResult& x) { return x.id == "L1-1"; })
            ->state,
        MatchState::Finished);
}
