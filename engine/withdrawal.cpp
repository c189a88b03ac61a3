// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/withdrawal.h"

#include "engine/byetext.h"
#include "engine/chartpasses.h"
#include "engine/indexing.h"

#include <algorithm>
#include <map>
#include <mutex>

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

// The match that fills a player seat: its array and p, and whether its winner goes there.
struct Source {
    int array = -1;
    int p = 0;
    bool winner = false;
};
using Sources = std::map<std::pair<int, int>, Source>;

const Sources& sourcesOf(const ChartTemplate& t)
{
    static std::mutex mutex;
    static std::map<const ChartTemplate*, Sources> cache;
    const std::lock_guard lock(mutex);
    auto it = cache.find(&t);
    if (it != cache.end())
        return it->second;
    Sources sources;
    for (const PressRoute& route : t.routes)
        for (int p = 1; 2 * p <= t.array(route.array).size(); ++p) {
            for (const Seat& s : route.winner)
                if (t.isPlayerArray(s.array))
                    sources.emplace(std::pair{s.array, s.rule.at(p)}, Source{route.array, p, true});
            for (const Seat& s : route.loser)
                if (t.isPlayerArray(s.array))
                    sources.emplace(std::pair{s.array, s.rule.at(p)}, Source{route.array, p, false});
        }
    return cache.emplace(&t, std::move(sources)).first->second;
}

// Whose forfeit a "bye" seat stands for: the withdrawn player whose forfeited match dropped
// it there, also after it went on past another bye; empty for a bye of the draw.
std::string forfeitOf(const ChartModel& chart, int array, int index, int depth = 0)
{
    const ChartTemplate& t = chart.chartTemplate();
    if (depth > 64 || chart.text(array, index) != kBye)
        return {};
    const Sources& sources = sourcesOf(t);
    const auto it = sources.find({array, index});
    if (it == sources.end())
        return {};
    const Source& from = it->second;
    const std::string& a = chart.text(from.array, 2 * from.p - 1);
    const std::string& b = chart.text(from.array, 2 * from.p);
    if (from.winner) {
        // A bye that met a bye: the upper one's forfeit goes on, as the forfeit pass sends the
        // upper of two withdrawn players on.
        std::string upper = forfeitOf(chart, from.array, 2 * from.p - 1, depth + 1);
        return upper.empty() ? forfeitOf(chart, from.array, 2 * from.p, depth + 1) : upper;
    }
    const SlotRef seat = Withdrawal::decisionSeat(t, from.array, from.p);
    if (seat.array < 0)
        return {};
    const std::string& winner = chart.text(seat.array, seat.index);
    if (winner.empty() || (winner != a && winner != b))
        return {};
    const std::string& loser = winner == a ? b : a;
    return ByeText::isRealPlayer(loser) && chart.isWithdrawn(loser) ? loser : std::string();
}

// The other side of a bye-against-bye match: the forfeit that did not go on.
std::string forfeitLeftBehind(const ChartModel& chart, int array, int p)
{
    const std::string upper = forfeitOf(chart, array, 2 * p - 1);
    return upper.empty() ? std::string() : forfeitOf(chart, array, 2 * p);
}

// The withdrawn player whose forfeit the bye of match p stands for, or "" where its byes are
// the draw's (or it has none): only a forfeit's bye places anyone.
std::string forfeitBehindMatch(const ChartModel& chart, int array, int p)
{
    const std::string& a = chart.text(array, 2 * p - 1);
    const std::string& b = chart.text(array, 2 * p);
    if (a != kBye && b != kBye)
        return {};  // a match the press and the forfeit pass wrote
    if (a == kBye && b == kBye)
        return forfeitLeftBehind(chart, array, p);
    return forfeitOf(chart, array, a == kBye ? 2 * p - 1 : 2 * p);
}

// Only routes that write place rows can leave one empty after a forfeit.
bool writesPlaceRows(const ChartTemplate& t, const PressRoute& route)
{
    const auto inFinish = [&](const Seat& s) { return s.array == t.idFinish; };
    return std::any_of(route.winner.begin(), route.winner.end(), inFinish) ||
        std::any_of(route.loser.begin(), route.loser.end(), inFinish);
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
    ChartPasses::run(chart);
    return {WithdrawResult::Withdrawn, name + " has withdrawn and forfeits every match still to come."};
}

namespace {

// Forfeits pair p of a route when one of its two players has withdrawn; true when it wrote.
bool forfeitMatch(ChartModel& chart, const PressRoute& route, int p)
{
    const ChartTemplate& t = chart.chartTemplate();
    const SlotRef seat = Withdrawal::decisionSeat(t, route.array, p);
    if (seat.array < 0 || !chart.text(seat.array, seat.index).empty())
        return false;  // decided (results already recorded stay)
    const std::string& a = chart.text(route.array, 2 * p - 1);
    const std::string& b = chart.text(route.array, 2 * p);
    if (!ByeText::isRealPlayer(a) || !ByeText::isRealPlayer(b))
        return false;  // a bye is the bye pass's; an empty seat waits for its player
    const bool aOut = chart.isWithdrawn(a);
    const bool bOut = chart.isWithdrawn(b);
    if (!aOut && !bOut)
        return false;
    // Two withdrawn players: the upper one goes on, to forfeit his next match.
    const std::string winner = aOut && !bOut ? b : a;
    const std::string loser = aOut && !bOut ? a : b;
    const std::string bye(kBye);
    for (const Seat& s : route.winner)
        chart.setText(s.array, s.rule.at(p), winner);
    for (const Seat& s : route.loser)
        chart.setText(s.array, s.rule.at(p), t.array(s.array).losers ? bye : loser);
    return true;
}

}  // namespace

bool Withdrawal::forfeitPass(ChartModel& chart)
{
    if (chart.withdrawn().empty())
        return false;
    const ChartTemplate& t = chart.chartTemplate();
    bool wrote = false;
    for (const PressRoute& route : t.routes) {
        const int size = t.array(route.array).size();
        for (int p = 1; 2 * p <= size; ++p)
            wrote = forfeitMatch(chart, route, p) || wrote;
    }
    return wrote;
}

bool Withdrawal::hasPlayed(const ChartModel& chart, const std::string& name)
{
    if (!ByeText::isRealPlayer(name))
        return false;
    const ChartTemplate& t = chart.chartTemplate();
    for (const PressRoute& route : t.routes)
        for (int p = 1; 2 * p <= t.array(route.array).size(); ++p) {
            const std::string& a = chart.text(route.array, 2 * p - 1);
            const std::string& b = chart.text(route.array, 2 * p);
            if ((a != name && b != name) || !ByeText::isRealPlayer(a) || !ByeText::isRealPlayer(b))
                continue;
            const SlotRef seat = decisionSeat(t, route.array, p);
            if (seat.array >= 0 && !chart.text(seat.array, seat.index).empty())
                return true;
        }
    return false;
}

bool Withdrawal::placePass(ChartModel& chart)
{
    if (chart.withdrawn().empty())
        return false;
    const ChartTemplate& t = chart.chartTemplate();
    bool wrote = false;
    auto place = [&](const std::vector<Seat>& seats, int p, const std::string& who) {
        for (const Seat& s : seats) {
            if (s.array != t.idFinish || !ByeText::isRealPlayer(who) || !chart.text(s.array, s.rule.at(p)).empty())
                continue;
            chart.setText(s.array, s.rule.at(p), who);
            wrote = true;
        }
    };
    for (const PressRoute& route : t.routes) {
        if (!writesPlaceRows(t, route))
            continue;
        for (int p = 1; 2 * p <= t.array(route.array).size(); ++p) {
            const SlotRef seat = decisionSeat(t, route.array, p);
            if (seat.array < 0)
                continue;
            const std::string winner = chart.text(seat.array, seat.index);
            const std::string gone = winner.empty() ? std::string() : forfeitBehindMatch(chart, route.array, p);
            if (gone.empty())
                continue;  // undecided, or no forfeit behind its bye
            place(route.loser, p, gone);
            place(route.winner, p, winner);
        }
    }
    return wrote;
}

}  // namespace quillon
