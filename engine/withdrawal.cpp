// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/withdrawal.h"

#include "engine/byetext.h"
#include "engine/indexing.h"
#include "engine/recount.h"

namespace quillon {
namespace {

bool holdsFirstRoundSeat(const ChartModel& chart, const std::string& name)
{
    const ChartTemplate& t = chart.chartTemplate();
    for (int i = 1; i <= t.playerCount; ++i)
        if (chart.text(t.idMain, i) == name)
            return true;
    return false;
}

void removeBeforeStart(ChartModel& chart, const std::string& name)
{
    // Before the start the first round is the entered list without gaps, so the later names
    // move up one seat, as the player list would write them.
    const ChartTemplate& t = chart.chartTemplate();
    std::vector<std::string> names;
    for (int i = 1; i <= t.playerCount; ++i)
        if (const std::string& s = chart.text(t.idMain, i); s != name)
            names.push_back(s);
    names.emplace_back();
    int players = 0;
    for (int i = 1; i <= t.playerCount; ++i) {
        chart.setText(t.idMain, i, at(names, i - 1));
        players += ByeText::isRealPlayer(at(names, i - 1)) ? 1 : 0;
    }
    chart.setDetail(Detail::Players, std::to_string(players));
}

}  // namespace

SlotRef Withdrawal::decisionSeat(const ChartTemplate& t, int arrayId, int p)
{
    if (const PressRoute* route = t.routeOf(arrayId))
        for (const Seat& s : route->winner)
            if (t.isPlayerArray(s.array))
                return {s.array, s.rule.at(p)};
    return {-1, 0};
}

WithdrawResult Withdrawal::withdraw(ChartModel& chart, const std::string& name)
{
    if (!ByeText::isRealPlayer(name) || ByeText::isOtherSpelling(name) || !holdsFirstRoundSeat(chart, name))
        return {WithdrawResult::Refused,
                name.empty() ? std::string("No player was named.") : name + " is not a player of this chart."};
    if (!chart.started()) {
        removeBeforeStart(chart, name);
        return {WithdrawResult::Removed, name + " was taken off the player list."};
    }
    if (chart.isWithdrawn(name))
        return {WithdrawResult::Refused, name + " has already withdrawn."};
    if (static_cast<int>(chart.withdrawn().size()) >= kMaxWithdrawn)
        return {WithdrawResult::Refused,
                "A chart can record at most " + std::to_string(kMaxWithdrawn) + " withdrawals."};
    std::vector<std::string> names = chart.withdrawn();
    names.push_back(name);
    chart.setWithdrawn(std::move(names));
    Recount::run(chart);
    return {WithdrawResult::Withdrawn, name + " has withdrawn and forfeits every match still to come."};
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): long, still to be split up
bool Withdrawal::forfeitPass(ChartModel& chart)
{
    if (chart.withdrawn().empty())
        return false;
    const ChartTemplate& t = chart.chartTemplate();
    const std::string bye(kBye);
    bool wrote = false;
    for (const PressRoute& route : t.routes) {
        const int size = t.array(route.array).size();
        for (int p = 1; 2 * p <= size; ++p) {
            const SlotRef seat = decisionSeat(t, route.array, p);
            if (seat.array < 0 || !chart.text(seat.array, seat.index).empty())
                continue;  // decided (results already recorded stay)
            const std::string& a = chart.text(route.array, 2 * p - 1);
            const std::string& b = chart.text(route.array, 2 * p);
            if (!ByeText::isRealPlayer(a) || !ByeText::isRealPlayer(b))
                continue;  // a bye is the bye pass's; an empty seat waits for its player
            const bool aOut = chart.isWithdrawn(a);
            const bool bOut = chart.isWithdrawn(b);
            if (!aOut && !bOut)
                continue;
            // Two withdrawn players: the upper one goes on, to forfeit his next match.
            const std::string winner = aOut && !bOut ? b : a;
            const std::string loser = aOut && !bOut ? a : b;
            for (const Seat& s : route.winner)
                chart.setText(s.array, s.rule.at(p), winner);
            for (const Seat& s : route.loser)
                chart.setText(s.array, s.rule.at(p), t.array(s.array).losers ? bye : loser);
            wrote = true;
        }
    }
    return wrote;
}

}  // namespace quillon
