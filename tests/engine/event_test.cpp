// SPDX-License-Identifier: GPL-3.0-or-later
// Whole events with withdrawals and late entries, played to the champion and then checked
// match by match: who went on, who dropped, who left, and the place rows.
#include "engine/advancement.h"
#include "engine/byetext.h"
#include "engine/chartchange.h"
#include "engine/draw.h"
#include "engine/indexing.h"
#include "engine/lateentry.h"
#include "engine/presscheck.h"
#include "engine/withdrawal.h"
#include "tests/engine/enginetesthelp.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

using namespace quillon;
using namespace quillon::test;

namespace {

// A whole event in progress: the constructor draws and starts the chart, and gen then drives both
// the draw and which playable match is pressed next, so one seed fixes the whole event.
struct Event {
    ChartModel chart;
    std::set<std::pair<int, int>> pressed;  // (array, p) of every match decided by a press
    std::mt19937_64 gen;

    Event(const ChartTemplate& t, int players, unsigned seed) : chart(t), gen(seed)
    {
        for (int i = 1; i <= players; ++i)
            chart.setText(t.idMain, i, "p" + std::to_string(i));
        std::uniform_real_distribution<double> unit(0, 1);
        Draw::start(chart, DrawMode::Random, [&] { return unit(gen); });
    }

    // One random result of a playable match; false when none is left.
    bool playOne()
    {
        // The lit slots are the seats of playable matches; one is picked uniformly, and the left
        // press makes its player the winner.
        const auto lit = highlightedSlots(chart);
        if (lit.empty())
            return false;
        const Key s = lit[std::uniform_int_distribution<size_t>(0, lit.size() - 1)(gen)];
        const int partner = s.index % 2 ? s.index + 1 : s.index - 1;
        EXPECT_FALSE(chart.isWithdrawn(chart.text(s.array, s.index)) || chart.isWithdrawn(chart.text(s.array, partner)))
            << "a withdrawn player's match is playable: " << name(chart.chartTemplate(), s.array, s.index);
        // Records the match number, (index + 1) / 2, so seats 5 and 6 both give match 3;
        // checkFinished uses this to tell pressed results from walkovers.
        pressed.insert({s.array, (s.index + 1) / 2});
        Advancement::press(chart, s.array, s.index, Button::Left);
        return true;
    }
    void playUntil(const std::function<bool()>& done)
    {
        // At most 2000 presses, stopping early once done holds or nothing is playable.
        for (int n = 0; n < 2000 && !done(); ++n)
            if (!playOne())
                return;
    }
    void playOut()
    {
        playUntil([] { return false; });
    }
};

int championArray(const ChartTemplate& t) { return at(t.idWinner, t.winnerRounds); }

// The match whose winner writes place row 1.
std::pair<int, int> finalMatch(const ChartTemplate& t)
{
    // Takes the first route whose winner seats include the place-row array and reports match 1 of
    // that route's array; {-1, 0} means no route writes place rows.
    for (const PressRoute& r : t.routes)
        for (const Seat& s : r.winner)
            if (s.array == t.idFinish)
                return {r.array, 1};
    return {-1, 0};
}

enum class Field { Full, WithByes };

// Everything the finished event must show; withdrawn players are the chart's own list. With
// a full field every place row holds a player; byes of the draw leave their rows empty.
void checkFinished(const Event& e, Field field)
{
    const ChartModel& c = e.chart;
    const ChartTemplate& t = c.chartTemplate();
    // With matches at "0" nothing is left to play; the champion must be a real, not withdrawn,
    // player and is counted as having left once up front.
    EXPECT_EQ(c.matches(), "0");
    const std::string& champion = c.text(championArray(t), 1);
    ASSERT_TRUE(ByeText::isRealPlayer(champion)) << "no champion: " << champion;
    EXPECT_FALSE(c.isWithdrawn(champion));

    // Counts how many times each player's event ended: the champion once, and each loser once more
    // whenever his loss sends him to no losers' array.
    std::map<std::string, int> finished{{champion, 1}};
    for (const PressRoute& route : t.routes) {
        // Walks every match of every route, with p rising while seat 2p exists, so an odd last
        // seat is never paired.
        for (int p = 1; 2 * p <= t.array(route.array).size(); ++p) {
            const SlotRef seat = Withdrawal::decisionSeat(t, route.array, p);
            // A negative array means the match has no seat for its winner, so there is nothing to
            // check.
            if (seat.array < 0)
                continue;
            const std::string& winner = c.text(seat.array, seat.index);
            const std::string& a = c.text(route.array, 2 * p - 1);
            const std::string& b = c.text(route.array, 2 * p);
            const std::string where = name(t, route.array, 2 * p - 1) + " " + a + " v " + b;
            // An empty winner seat is fine only if the match never had two real players; otherwise
            // a playable match was left unplayed.
            if (winner.empty()) {
                EXPECT_FALSE(ByeText::isRealPlayer(a) && ByeText::isRealPlayer(b)) << "unplayed: " << where;
                continue;
            }
            ASSERT_TRUE(winner == a || winner == b) << where << " won by " << winner;
            const std::string& loser = winner == a ? b : a;
            // A match not in pressed means the passes moved the winner on by themselves, which the
            // check allows only past a bye or a withdrawn player.
            if (!e.pressed.contains({route.array, p})) {
                // Through without a match: only past a bye or a withdrawn player.
                EXPECT_TRUE(loser == kBye || c.isWithdrawn(loser)) << where << " won by " << winner;
            }
            // The place rows this match writes: its loser's, and the final's winner's.
            for (const Seat& s : route.loser) {
                if (s.array != t.idFinish)
                    continue;
                // s.rule maps match p to the place row its loser takes.
                const std::string& there = c.text(s.array, s.rule.at(p));
                if (ByeText::isRealPlayer(loser))
                    EXPECT_EQ(there, loser) << "place row " << s.rule.at(p) << " of " << where;
                else  // a forfeit's bye places the player who withdrew
                    EXPECT_TRUE(there.empty() || c.isWithdrawn(there)) << where << " placed " << there;
            }
            for (const Seat& s : route.winner) {
                // A winner seat on the place-row array must hold the winner whenever the winner is
                // a real player.
                if (s.array == t.idFinish && ByeText::isRealPlayer(winner)) {
                    EXPECT_EQ(c.text(s.array, s.rule.at(p)), winner) << "place row " << s.rule.at(p) << " of " << where;
                }
            }
            // Byes and empty seats neither drop nor leave, so only a real loser is followed
            // further.
            if (!ByeText::isRealPlayer(loser))
                continue;
            bool dropped = false;
            for (const Seat& s : route.loser) {
                // A loser seat in a losers' array means the loss sends him on rather than out; a
                // withdrawn loser may stand there or may have been replaced by a bye.
                if (!t.array(s.array).losers)
                    continue;
                dropped = true;
                const std::string& there = c.text(s.array, s.rule.at(p));
                if (c.isWithdrawn(loser)) {
                    EXPECT_TRUE(there == loser || there == kBye) << where;
                } else {
                    EXPECT_EQ(there, loser) << "left before his losses: " << where;
                }
            }
            if (!dropped)
                ++finished[loser];
        }
    }
    // Every real first-round player must leave exactly once, the champion through the initial
    // count; a withdrawn player must leave at most once.
    for (int i = 1; i <= t.playerCount; ++i) {
        const std::string& s = c.text(t.idMain, i);
        if (!ByeText::isRealPlayer(s))
            continue;
        // A withdrawn player may leave through a losers'-bracket bye of his own forfeit.
        if (!c.isWithdrawn(s)) {
            EXPECT_EQ(finished[s], 1) << s << " should leave the event exactly once";
        } else {
            EXPECT_LE(finished[s], 1) << s;
        }
    }
    std::set<std::string> placed;
    int empty = 0;
    // Place rows may hold only real players, none of them twice; a full field leaves no row empty,
    // and row 1 must hold the champion.
    for (int row = 1; row <= t.placeRows; ++row) {
        const std::string& s = c.text(t.idFinish, row);
        if (s.empty()) {
            ++empty;
            continue;
        }
        EXPECT_TRUE(ByeText::isRealPlayer(s)) << "row " << row << " " << s;
        EXPECT_TRUE(placed.insert(s).second) << s << " holds two place rows";
    }
    if (field == Field::Full) {
        EXPECT_EQ(empty, 0) << "a place row nobody took";
    }
    EXPECT_EQ(c.text(t.idFinish, 1), champion);
}

enum class When { BeforeFirstMatch, AfterAWin, InLosersBracket, TwoRoundsBeforeTheFinal, BeforeTheFinal, InFinal };

struct WithdrawCase {
    When when;
    const char* label;
};

// The player to withdraw, once the event has reached the moment; empty while it has not.
std::string pickWithdrawal(const Event& e, When when)
{
    const ChartModel& c = e.chart;
    const ChartTemplate& t = c.chartTemplate();
    switch (when) {
    case When::BeforeFirstMatch:
        // With a full field seat 1 holds a name at once, so the withdrawal comes before any press.
        return c.text(t.idMain, 1);
    case When::AfterAWin:
        for (int i = 1; i <= t.array(t.idWinner[1]).size(); ++i)
            if (const std::string& s = c.text(t.idWinner[1], i); ByeText::isRealPlayer(s))
                return s;
        return {};
    case When::InLosersBracket:
        // Finds a real player in any losers' round from t.idLoser[1] on whose own match in that
        // round has no winner yet, so he still has a match to play there.
        for (size_t r = 1; r < t.idLoser.size(); ++r)
            for (int i = 1; i <= t.array(t.idLoser[r]).size(); ++i) {
                const std::string& s = c.text(t.idLoser[r], i);
                const SlotRef next = Withdrawal::decisionSeat(t, t.idLoser[r], (i + 1) / 2);
                if (ByeText::isRealPlayer(s) && next.array >= 0 && c.text(next.array, next.index).empty())
                    return s;
            }
        return {};
    case When::TwoRoundsBeforeTheFinal:
    case When::BeforeTheFinal: {
        // A winners' round late enough that a forfeit's bye drops where places are written.
        const int finalArray = finalMatch(t).first;
        // Finds the winners' round whose array holds the final, then steps back one or two rounds
        // from it.
        int r = 1;
        while (r < t.winnerRounds && at(t.idWinner, r) != finalArray)
            ++r;
        const int array = at(t.idWinner, r - (when == When::BeforeTheFinal ? 1 : 2));
        // Steps over the odd seats i for which i + 1 is still inside the array, and takes the
        // second seat of the first match that has two real players and no winner yet.
        for (int i = 1; i < t.array(array).size(); i += 2) {
            const SlotRef next = Withdrawal::decisionSeat(t, array, (i + 1) / 2);
            if (ByeText::isRealPlayer(c.text(array, i)) && ByeText::isRealPlayer(c.text(array, i + 1)) &&
                c.text(next.array, next.index).empty())
                return c.text(array, i + 1);
        }
        return {};
    }
    case When::InFinal: {
        const auto [array, p] = finalMatch(t);
        const std::string& a = c.text(array, 2 * p - 1);
        return ByeText::isRealPlayer(a) && ByeText::isRealPlayer(c.text(array, 2 * p)) ? a : std::string();
    }
    }
    return {};
}

TEST(Event, AWithdrawnPlayerForfeitsEveryLaterMatchAndTheEventStillEnds)
{
    const WithdrawCase cases[] = {{When::BeforeFirstMatch, "before his first match"},
                                  {When::AfterAWin, "after a win"},
                                  {When::InLosersBracket, "in the losers' bracket"},
                                  {When::TwoRoundsBeforeTheFinal, "two rounds before the final"},
                                  {When::BeforeTheFinal, "in the round before the final"},
                                  {When::InFinal, "in the final"}};
    unsigned seed = 7;
    // Each template meets each moment, except that single-elimination charts skip the losers'
    // bracket; seed grows by one per run, so every event differs yet repeats.
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        for (const WithdrawCase& wc : cases) {
            if (wc.when == When::InLosersBracket && t.boardType == "se")
                continue;
            SCOPED_TRACE(t.name + " withdrawal " + wc.label);
            Event e(t, t.playerCount, ++seed);
            // Plays random results until the moment is reached, then withdraws that player;
            // withdrawing him again must be refused, and the event is then played out and checked
            // in full.
            e.playUntil([&] { return !pickWithdrawal(e, wc.when).empty(); });
            const std::string who = pickWithdrawal(e, wc.when);
            ASSERT_FALSE(who.empty());
            const auto before = texts(e.chart);
            const WithdrawResult r = Withdrawal::withdraw(e.chart, who);
            ASSERT_EQ(r.kind, WithdrawResult::Withdrawn) << r.message;
            if (wc.when == When::BeforeFirstMatch || wc.when == When::InFinal) {
                // His opponent is waiting, so the forfeit is at once.
                EXPECT_FALSE(changes(before, texts(e.chart)).empty());
            }
            EXPECT_EQ(Withdrawal::withdraw(e.chart, who).kind, WithdrawResult::Refused);
            e.playOut();
            checkFinished(e, Field::Full);
        }
    }
}

TEST(Event, TwoWithdrawalsInOneMatchStillLeaveAChampion)
{
    for (const char* name : {"frm16se", "frm32de", "frm16ms"}) {
        SCOPED_TRACE(name);
        // Both players of first-round match 1 withdraw before any press; the event must still
        // finish with a champion and every place row filled.
        Event e(tmpl(name), tmpl(name).playerCount, 3);
        const ChartTemplate& t = e.chart.chartTemplate();
        const std::string a = e.chart.text(t.idMain, 1), b = e.chart.text(t.idMain, 2);
        Withdrawal::withdraw(e.chart, a);
        Withdrawal::withdraw(e.chart, b);
        e.playOut();
        checkFinished(e, Field::Full);
    }
}

TEST(Event, WithdrawingBeforeTheStartTakesTheNameOut)
{
    ChartModel c(tmpl("frm16se"));
    const ChartTemplate& t = c.chartTemplate();
    for (int i = 1; i <= 3; ++i)
        c.setText(t.idMain, i, "p" + std::to_string(i));
    // Before the start, a withdrawal removes the name and shifts the later names up a seat: p3
    // moves from 3 to 2 and seat 3 empties. The Players detail drops to 2, and nobody is listed as
    // withdrawn.
    EXPECT_EQ(Withdrawal::withdraw(c, "p2").kind, WithdrawResult::Removed);
    EXPECT_EQ(c.text(t.idMain, 1), "p1");
    EXPECT_EQ(c.text(t.idMain, 2), "p3");
    EXPECT_EQ(c.text(t.idMain, 3), "");
    EXPECT_EQ(c.detail(Detail::Players), "2");
    EXPECT_TRUE(c.withdrawn().empty());
    // A name not in the chart, the bye text, an empty name, and P1 (which differs from p1 only by
    // case) are all refused.
    for (const char* nobody : {"p2", "bye", "", "P1"})
        EXPECT_EQ(Withdrawal::withdraw(c, nobody).kind, WithdrawResult::Refused) << nobody;
}

TEST(Event, AWithdrawalIsOneUndoableChange)
{
    Event e(tmpl("frm32de"), 32, 11);
    const ChartTemplate& t = e.chart.chartTemplate();
    const auto before = texts(e.chart);
    // The snapshot before and the diff after make the withdrawal one change: undo must restore
    // every text and the empty withdrawn list, and redo must bring both back.
    const ChartSnapshot snap(e.chart);
    Withdrawal::withdraw(e.chart, e.chart.text(t.idMain, 5));
    const ChartChange change = snap.diff(e.chart);
    change.undo(e.chart);
    EXPECT_TRUE(e.chart.withdrawn().empty());
    EXPECT_TRUE(changes(before, texts(e.chart)).empty());
    change.redo(e.chart);
    EXPECT_TRUE(e.chart.isWithdrawn(e.chart.text(t.idMain, 5)));
    // The player of first-round seat 5 withdrew, so the forfeit writes his seat-6 opponent into
    // seat 3 of t.idWinner[1], the seat that match 3 feeds.
    EXPECT_EQ(e.chart.text(t.idWinner[1], 3), e.chart.text(t.idMain, 6));
}

// Players present before the late entries: few enough for byes facing byes in the larger
// charts, and byes whose opponent has already met his round-2 opponent.
TEST(Event, LateEntriesTakeEveryKindOfByeAndPlayAtOnce)
{
    unsigned seed = 40;
    for (const ChartTemplate& t : TemplateCatalog::all()) {
        // Two sizes per template: half the field less two, and three short of full; for a
        // 16-player chart that is 6 and 13.
        for (int present : {t.playerCount / 2 - 2, t.playerCount - 3}) {
            SCOPED_TRACE(t.name + " with " + std::to_string(present) + " drawn");
            Event e(t, present, ++seed);
            int added = 0;
            // Adds late0, late1, ... until one is refused; a refusal must change no text.
            for (int n = 0;; ++n) {
                const std::string who = "late" + std::to_string(n);
                const auto before = texts(e.chart);
                const LateEntryResult r = LateEntry::add(e.chart, who);
                if (!r.placed) {
                    EXPECT_TRUE(changes(before, texts(e.chart)).empty()) << r.message;
                    break;
                }
                ++added;
                EXPECT_EQ(e.chart.text(t.idMain, r.index), who);
                // The entry must stand in r.index with r.opponent in its partner seat; against a
                // real opponent, the message names the match and the seat is lit at once.
                const int partner = r.index % 2 ? r.index + 1 : r.index - 1;
                EXPECT_EQ(e.chart.text(t.idMain, partner), r.opponent);
                if (r.opponent != kBye) {
                    EXPECT_EQ(r.message, who + " plays " + r.opponent + " in match " + std::to_string(r.match));
                    EXPECT_TRUE(e.chart.highlighted(t.idMain, r.index)) << "not playable at once";
                }
                // Some results between the entries, so later ones meet byes whose free pass
                // has gone on.
                e.playOne();
            }
            EXPECT_GT(added, 0);
            e.playOut();
            checkFinished(e, Field::WithByes);
        }
    }
}

TEST(Event, ALateEntryIsRefusedWhenFullOrEveryByesOpponentPlayedOn)
{
    Event full(tmpl("frm16se"), 16, 1);
    LateEntryResult r = LateEntry::add(full.chart, "new");
    EXPECT_FALSE(r.placed);
    EXPECT_NE(r.message.find("full"), std::string::npos);

    // Fifteen players leave one bye; play continues until the winner seat of match 8 of
    // t.idWinner[1] is filled, after which the refusal says the opponent already played on and no
    // text changes.
    Event e(tmpl("frm16de"), 15, 2);  // one bye; its opponent goes on and plays
    const ChartTemplate& t = e.chart.chartTemplate();
    e.playUntil([&] {
        const SlotRef next = Withdrawal::decisionSeat(t, t.idWinner[1], 8);
        return !e.chart.text(next.array, next.index).empty();
    });
    const auto before = texts(e.chart);
    r = LateEntry::add(e.chart, "new");
    EXPECT_FALSE(r.placed);
    EXPECT_NE(r.message.find("already played on"), std::string::npos);
    EXPECT_TRUE(changes(before, texts(e.chart)).empty());
    EXPECT_FALSE(LateEntry::add(e.chart, e.chart.text(t.idMain, 1)).placed);
    EXPECT_FALSE(LateEntry::add(e.chart, "BYE").placed);
}

TEST(Event, APlayerHasPlayedOnceAMatchOfHisIsDecided)
{
    ChartModel c(tmpl("frm16de"));
    const ChartTemplate& t = c.chartTemplate();
    for (int i = 1; i <= 15; ++i)
        c.setText(t.idMain, i, "p" + std::to_string(i));
    Draw::start(c, DrawMode::Entered, [] { return 0.0; });  // p15 faces the bye in seat 16
    for (const char* press : {"lblMain(1)", "lblMain(4)"}) {
        const Key k = key(t, press);
        Advancement::press(c, k.array, k.index, Button::Left);
    }
    const struct {
        const char* name;
        bool played;
    } cases[] = {
        {"p1", true},  // won match 1
        {"p2", true},  // lost match 1
        {"p4", true},  // won match 2 from the lower seat
        {"p5", false},  // his match is still to play
        {"p15", false},  // went on past the bye
        {"bye", false}, {"nobody", false},
    };
    // hasPlayed is true for both players of a decided match, and false for a player still waiting
    // on his match, for one moved on past a bye, and for names not in the chart.
    for (const auto& tc : cases)
        EXPECT_EQ(Withdrawal::hasPlayed(c, tc.name), tc.played) << tc.name;
}

TEST(Event, PressesThatLookLikeSlipsAreNamed)
{
    ChartModel c(tmpl("frm16de"));
    const ChartTemplate& t = c.chartTemplate();
    for (int i = 1; i <= 15; ++i)
        c.setText(t.idMain, i, "p" + std::to_string(i));
    Draw::start(c, DrawMode::Entered, [] { return 0.0; });  // p16's seat is the bye
    // p1 and p3 win their first matches, p1 beats p3 in lblWinner1, and p5 wins match 3; each case
    // then asks what a left press on one slot would mean.
    for (const char* press : {"lblMain(1)", "lblMain(3)", "lblWinner1(1)", "lblMain(5)"}) {
        const Key k = key(t, press);
        Advancement::press(c, k.array, k.index, Button::Left);
    }
    const struct {
        const char* slot;
        PressConcern::Kind kind;
        const char* winner;
    } cases[] = {
        {"lblMain(7)", PressConcern::None, ""},  // an ordinary result
        {"lblMain(6)", PressConcern::None, ""},  // a correction whose winner has not played on
        {"lblMain(2)", PressConcern::WinnerPlayedOn, "p1"},
        {"lblMain(4)", PressConcern::WinnerPlayedOn, "p3"},  // p3 lost his next match, but played it
        {"lblWinner1(3)", PressConcern::NoOpponent, ""},  // p5 waits for the winner of match 4
        {"lblWinner2(1)", PressConcern::NoOpponent, ""},
        {"lblMain(16)", PressConcern::None, ""},  // a bye
        {"lblWinner1(4)", PressConcern::None, ""},  // nobody there yet
        {"lblWinner5(1)", PressConcern::None, ""},  // the champion's slot
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.slot);
        const Key k = key(t, tc.slot);
        const PressConcern got = PressCheck::leftPress(c, k.array, k.index);
        EXPECT_EQ(got.kind, tc.kind);
        EXPECT_EQ(got.winner, tc.winner);
    }
}

}  // namespace
