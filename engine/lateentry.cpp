// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/lateentry.h"

#include "engine/byetext.h"
#include "engine/chartchange.h"
#include "engine/chartpasses.h"
#include "engine/draw.h"
#include "engine/indexing.h"
#include "engine/tableassignment.h"
#include "engine/withdrawal.h"

#include <vector>

namespace quillon {
namespace {

bool isQualifierColumn(const ChartTemplate& t, int arrayId)
{
    return t.boardType == "ms" && arrayId == at(t.idLoser, t.loserRounds - 1);
}

bool takeBack(ChartModel& chart, SlotRef seat, std::vector<const Match*>& touched);

// Takes back what the bye pass let through from a seat whose text is about to change. False
// when a real result (a played or forfeited match) stands behind it; the caller then throws
// the whole attempt away.
bool release(ChartModel& chart, SlotRef seat, std::vector<const Match*>& touched)
{
    const ChartTemplate& t = chart.chartTemplate();
    const PressRoute* route = t.routeOf(seat.array);
    if (!route)
        return true;
    const int p = (seat.index + 1) / 2;
    const SlotRef decided = Withdrawal::decisionSeat(t, seat.array, p);
    const bool seatBye = chart.text(seat.array, seat.index) == kBye;
    const bool partnerBye = chart.text(seat.array, seat.index % 2 ? seat.index + 1 : seat.index - 1) == kBye;
    if (!seatBye && !partnerBye && decided.array >= 0 && !chart.text(decided.array, decided.index).empty())
        return false;
    // With a bye in the match its winner's seat was a free pass; the drop seat took "bye"
    // from this seat only when the partner was not one as well.
    if (seatBye || partnerBye)
        for (const Seat& s : route->winner)
            if (t.isPlayerArray(s.array) && !(isQualifierColumn(t, seat.array) && !t.array(s.array).losers))
                if (!takeBack(chart, {s.array, s.rule.at(p)}, touched))
                    return false;
    if (seatBye && !partnerBye)
        for (const Seat& s : route->loser)
            if (t.array(s.array).losers && !takeBack(chart, {s.array, s.rule.at(p)}, touched))
                return false;
    for (const Match& m : t.matches)
        if (m.array == seat.array && m.pairIndex == p)
            touched.push_back(&m);
    return true;
}

// Empties a seat the bye pass filled, after taking back what it let through.
bool takeBack(ChartModel& chart, SlotRef seat, std::vector<const Match*>& touched)
{
    if (chart.text(seat.array, seat.index).empty())
        return true;
    if (!release(chart, seat, touched))
        return false;
    chart.setText(seat.array, seat.index, std::string());
    return true;
}

bool tryBye(ChartModel& chart, int index, const std::string& name)
{
    const ChartTemplate& t = chart.chartTemplate();
    const ChartSnapshot before(chart);
    std::vector<const Match*> touched;
    const bool ok = release(chart, {t.idMain, index}, touched);
    if (!ok) {
        before.diff(chart).undo(chart);
        return false;
    }
    chart.setText(t.idMain, index, name);
    // A match that lost a player lost its table too; the recount may give one again.
    for (const Match* m : touched)
        if (m->array != t.idMain)
            TableAssignment::giveTable(chart, *m, 0);
    return true;
}

// The first seat a new name can take (a bye once the event has started), 0 when there is
// none, -1 when the name is in the first round already.
int freeSeatFor(const ChartModel& chart, const std::string& name)
{
    const ChartTemplate& t = chart.chartTemplate();
    int freeSeat = 0;
    for (int i = 1; i <= t.playerCount; ++i) {
        const std::string& s = chart.text(t.idMain, i);
        if (s == name)
            return -1;
        if (!freeSeat && (chart.started() ? s == kBye : s.empty()))
            freeSeat = i;
    }
    return freeSeat;
}

// Gives a started event's newcomer a bye's seat, from the last byes of the draw: first one
// facing a player, else one facing another bye.
LateEntryResult enterOnBye(ChartModel& chart, const std::string& name)
{
    const ChartTemplate& t = chart.chartTemplate();
    LateEntryResult r;
    const std::vector<int> order = Draw::byeOrder(t.playerCount);
    for (int pass = 0; pass < 2 && !r.placed; ++pass) {
        for (auto it = order.rbegin(); it != order.rend() && !r.placed; ++it) {
            const int i = *it;
            const std::string partner = chart.text(t.idMain, i % 2 ? i + 1 : i - 1);
            const bool facesPlayer = ByeText::isRealPlayer(partner);
            if (chart.text(t.idMain, i) != kBye || (pass == 0 ? !facesPlayer : partner != kBye))
                continue;
            if (tryBye(chart, i, name))
                r = {true, i, t.matchNumber(t.idMain, (i + 1) / 2), partner, std::string()};
        }
    }
    return r;
}

}  // namespace

LateEntryResult LateEntry::add(ChartModel& chart, const std::string& name)
{
    const ChartTemplate& t = chart.chartTemplate();
    LateEntryResult r;
    if (name.empty()) {
        r.message = "Cannot add empty text into the players list.";
        return r;
    }
    if (name == kBye || ByeText::isOtherSpelling(name)) {
        r.message = "A bye is not a player.";
        return r;
    }
    const int freeSeat = freeSeatFor(chart, name);
    if (freeSeat < 0) {
        r.message = "This player already exist. Please choose another name.";
        return r;
    }
    if (!freeSeat) {
        r.message = "This tournament is full: every first-round seat holds a player.";
        return r;
    }
    if (!chart.started()) {
        chart.setText(t.idMain, freeSeat, name);
        r = {true, freeSeat, 0, std::string(), name + " is entered in the first round."};
    } else {
        r = enterOnBye(chart, name);
        if (!r.placed) {
            r.message = "No bye is left for a late entry: every bye's opponent has already played on.";
            return r;
        }
        r.message = r.opponent == kBye ? name + " has a bye in match " + std::to_string(r.match)
                                       : name + " plays " + r.opponent + " in match " + std::to_string(r.match);
        ChartPasses::run(chart);
    }
    int players = 0;
    for (int i = 1; i <= t.playerCount; ++i)
        players += ByeText::isRealPlayer(chart.text(t.idMain, i)) ? 1 : 0;
    chart.setDetail(Detail::Players, std::to_string(players));
    return r;
}

}  // namespace quillon
