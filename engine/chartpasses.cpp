// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chartpasses.h"

#include "engine/byetext.h"
#include "engine/indexing.h"
#include "engine/slotrules.h"
#include "engine/tableassignment.h"
#include "engine/withdrawal.h"

#include <map>
#include <mutex>

namespace quillon {
namespace {

// One visited array of the bye pass: where its match winners go and where the bye drops.
struct ByeStep {
    int array = -1;
    std::vector<Seat> winners;  // never place rows
    std::vector<Seat> drops;  // losers'-bracket seats only
    std::vector<Seat> copies;  // copy every seat i of array to each seat at(i), whatever it holds
};

// One examined match of the match count pass, as positions in the slot store.
struct PairCheck {
    int array = -1;
    int first = 0;  // index of slot 2k-1
    int winnerArray = -1;
    int winnerIndex = 0;
};

struct Plan {
    std::vector<ByeStep> bye;
    std::vector<PairCheck> pairs;
};

// Modified single elimination examines only these matches; the qualifier seats of the last
// losers' column play none.
const char* const kModifiedMatches = R"(
lblMain(k)    > lblWinner1(p)
lblWinner1(k) > lblWinner2(p)
lblWinner2(k) > lblWinner3(2p-1)
lblWinner3(k) > lblWinner4(p)
lblWinner4(k) > lblWinner5(p)
lblWinner5(k) > lblWinner6(p)
lblLoser1(k)  > lblLoser2(2p-1)
lblLoser2(k)  > lblLoser3(p)
lblLoser3(k)  > lblLoser4(p)
)";

bool isPlaceRow(const ChartTemplate& t, int array) { return array == t.idFinish || array == t.idPayout; }

ByeStep byeStep(const ChartTemplate& t, const PressRoute& route, bool qualifierColumn)
{
    ByeStep step;
    step.array = route.array;
    for (const Seat& s : route.winner)
        if (!isPlaceRow(t, s.array) && !(qualifierColumn && !t.array(s.array).losers))
            step.winners.push_back(s);
    for (const Seat& s : route.loser)
        if (t.array(s.array).losers)
            step.drops.push_back(s);
    return step;
}

// The 32-player modified chart carries its qualifiers to their main-bracket seats on every
// run, whatever they hold.
ByeStep qualifierCopy(const ChartTemplate& t, int lastLoserMatch)
{
    ByeStep copy;
    copy.array = at(t.idLoser, t.loserRounds);
    const PressRoute* last = t.routeOf(at(t.idLoser, lastLoserMatch));
    for (const Seat& s : last->winner)
        if (!t.array(s.array).losers)
            copy.copies.push_back(s);
    return copy;
}

// The rounds in bracket order, winners' side first; in the modified charts the last losers'
// match column sends its winners on as qualifiers only.
std::vector<ByeStep> byeSteps(const ChartTemplate& t)
{
    std::vector<ByeStep> steps;
    const bool modified = t.boardType == "ms";
    const int lastLoserMatch = modified ? t.loserRounds - 1 : t.loserRounds;
    auto visit = [&](int array, bool qualifierColumn = false) {
        if (const PressRoute* route = t.routeOf(array))
            steps.push_back(byeStep(t, *route, qualifierColumn));
    };
    visit(t.idMain);
    for (int r = 1; r <= t.winnerRounds; ++r)
        visit(at(t.idWinner, r));
    for (int r = 1; r <= t.loserRounds; ++r)
        visit(at(t.idLoser, r), modified && r == lastLoserMatch);
    // Right after the last losers' match column.
    if (modified && t.playerCount == 32)
        steps.push_back(qualifierCopy(t, lastLoserMatch));
    // One more look at the round that a late bye reaches: the grand final of the 32-player
    // charts, the winners' final or grand final of the larger ones.
    const int extra = t.playerCount == 32 ? 5 : t.playerCount >= 64 ? 6 : 0;
    if (extra && extra <= t.winnerRounds)
        visit(at(t.idWinner, extra));
    return steps;
}

std::vector<PairCheck> modifiedPairs(const ChartTemplate& t)
{
    std::vector<PairCheck> pairs;
    const SlotRules rules(t, kModifiedMatches, true);
    for (const SlotRule& rule : rules.rules()) {
        const SlotArray& a = t.array(rule.array);
        for (int k = 1; k + 1 <= a.size(); k += 2)
            for (const TargetSlot& target : rule.targets)
                if (t.array(target.array).has(target.at(k)))
                    pairs.push_back(
                        {.array = rule.array, .first = k, .winnerArray = target.array, .winnerIndex = target.at(k)});
    }
    return pairs;
}

// Every match of a round whose winner's seat exists in the next one; halve: slots 2i-1 and 2i
// go to seat i, else to seat 2i-1 (the odd seats, the even ones taking the drops).
void addRoundPairs(const ChartTemplate& t, int array, int next, bool halve, std::vector<PairCheck>& pairs)
{
    const SlotArray& a = t.array(array);
    for (int i = 2; i <= a.size(); i += 2) {
        const int w = halve ? i / 2 : i - 1;
        if (next >= 0 && t.array(next).has(w))
            pairs.push_back({.array = array, .first = i - 1, .winnerArray = next, .winnerIndex = w});
    }
}

std::vector<PairCheck> generalPairs(const ChartTemplate& t)
{
    std::vector<PairCheck> pairs;
    auto arrayOr = [](const std::vector<int>& ids, int r) {
        return r < static_cast<int>(ids.size()) ? at(ids, r) : -1;
    };
    addRoundPairs(t, t.idMain, arrayOr(t.idWinner, 1), true, pairs);
    for (int r = 1; r <= t.winnerRounds; ++r)
        addRoundPairs(t, at(t.idWinner, r), arrayOr(t.idWinner, r + 1), true, pairs);
    // Odd losers' rounds feed the odd seats of the next (its drop seats are the even ones).
    for (int r = 1; r <= t.loserRounds; ++r)
        addRoundPairs(t, at(t.idLoser, r), arrayOr(t.idLoser, r + 1), r % 2 == 0, pairs);
    return pairs;
}

Plan buildPlan(const ChartTemplate& t)
{
    return {.bye = byeSteps(t), .pairs = t.boardType == "ms" ? modifiedPairs(t) : generalPairs(t)};
}

const Plan& planOf(const ChartTemplate& t)
{
    static std::mutex mutex;
    static std::map<const ChartTemplate*, Plan> cache;
    const std::lock_guard lock(mutex);
    auto it = cache.find(&t);
    if (it == cache.end())
        it = cache.emplace(&t, buildPlan(t)).first;
    return it->second;
}

}  // namespace

void ChartPasses::run(ChartModel& chart)
{
    if (!chart.started())
        return;
    byePass(chart);
    // A forfeit can meet a bye and a bye can bring a withdrawn player's next opponent; each
    // round fills at least one empty seat for good, so this ends.
    for (int guard = 0; guard < 1000 && Withdrawal::forfeitPass(chart); ++guard)
        byePass(chart);
    Withdrawal::placePass(chart);
    matchCountPass(chart);
    TableAssignment::noteWaits(chart, true);
    // Part of the same change, so it is undone together with what made the matches playable.
    if (chart.assignsTablesAutomatically()) {
        TableAssignment::assignFreeTables(chart);
        TableAssignment::noteWaits(chart, false);
    }
}

void ChartPasses::byePass(ChartModel& chart)
{
    const ChartTemplate& t = chart.chartTemplate();
    const std::string bye(kBye);
    for (const ByeStep& step : planOf(t).bye) {
        const SlotArray& a = t.array(step.array);
        for (int pos = 0; pos < a.size(); ++pos) {
            const int i = at(a.indices, pos);
            for (const Seat& s : step.copies)
                chart.setText(s.array, s.rule.at(i), chart.textAt(step.array, pos));
            if (chart.textAt(step.array, pos) != kBye)
                continue;
            const int p = (i + 1) / 2;
            const std::string partner = chart.text(step.array, i % 2 ? i + 1 : i - 1);
            for (const Seat& s : step.winners)
                chart.setText(s.array, s.rule.at(p), partner);
            for (const Seat& s : step.drops)
                chart.setText(s.array, s.rule.at(p), bye);
        }
    }
}

void ChartPasses::matchCountPass(ChartModel& chart)
{
    const ChartTemplate& t = chart.chartTemplate();
    int count = 0;
    // Player arrays hold indices 1..n, so slot k sits at position k - 1.
    for (const PairCheck& c : planOf(t).pairs) {
        const bool playable = chart.textAt(c.winnerArray, c.winnerIndex - 1).empty() &&
            ByeText::isRealPlayer(chart.textAt(c.array, c.first - 1)) &&
            ByeText::isRealPlayer(chart.textAt(c.array, c.first));
        chart.setHighlightAt(c.array, c.first - 1, playable);
        chart.setHighlightAt(c.array, c.first, playable);
        count += playable ? 1 : 0;
    }
    chart.setMatches(count);
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (a.kind != SlotArrayKind::Player)
            continue;
        for (int pos = 0; pos < a.size(); ++pos)
            chart.setTooltipAt(static_cast<int>(id), pos, chart.textAt(static_cast<int>(id), pos));
    }
}

}  // namespace quillon
