// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/presscheck.h"

#include "engine/byetext.h"
#include "engine/withdrawal.h"

namespace quillon {

// Reports None unless the chart has started, the slot exists in a player array with a press route,
// and it holds a real player.
PressConcern PressCheck::leftPress(const ChartModel& chart, int arrayId, int index)
{
    const ChartTemplate& t = chart.chartTemplate();
    PressConcern c;
    if (!chart.started() || !chart.has(arrayId, index) || !t.isPlayerArray(arrayId) || !t.routeOf(arrayId))
        return c;
    // Seats 2p-1 and 2p form match p: index 5 or 6 gives p 3, and an odd index's partner is index
    // + 1.
    const int p = (index + 1) / 2;
    c.player = chart.text(arrayId, index);
    c.match = t.matchNumber(arrayId, p);
    if (!ByeText::isRealPlayer(c.player))
        return c;
    const std::string& partner = chart.text(arrayId, index % 2 ? index + 1 : index - 1);
    const SlotRef decided = Withdrawal::decisionSeat(t, arrayId, p);
    if (partner.empty()) {
        c.kind = PressConcern::NoOpponent;
        return c;
    }
    if (decided.array < 0)
        return c;
    const std::string& winner = chart.text(decided.array, decided.index);
    // A concern arises only when the recorded winner is the opponent, so the pressed player lost
    // this match.
    if (winner.empty() || winner != partner || winner == c.player)
        return c;
    // The winner's next match is decided: a changed result would not reach it.
    const SlotRef next = Withdrawal::decisionSeat(t, decided.array, (decided.index + 1) / 2);
    if (next.array >= 0 && !chart.text(next.array, next.index).empty()) {
        c.kind = PressConcern::WinnerPlayedOn;
        c.winner = winner;
    }
    return c;
}

}  // namespace quillon
