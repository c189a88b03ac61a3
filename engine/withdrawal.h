// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player leaving a started event: he forfeits every match he would still play, each as
// soon as his opponent is known, and what would drop into the losers' bracket from a
// forfeited match is a "bye". Before the start his name is simply taken out.
#include "engine/chartmodel.h"

#include <string>

namespace quillon {

// The tournament file keeps one line per withdrawn player in its reserved block.
inline constexpr int kMaxWithdrawn = 45;

struct WithdrawResult {
    enum Kind {
        Withdrawn,  // recorded; forfeits and the recount have run
        Removed,  // chart not started: the name left the first round
        Refused,  // nothing changed; message says why
    };
    Kind kind = Refused;
    std::string message;
};

class Withdrawal {
public:
    static WithdrawResult withdraw(ChartModel& chart, const std::string& name);

    // Every undecided match between a withdrawn player and a real opponent goes to the
    // opponent as a press would send it, with "bye" in any losers'-bracket seat and the
    // withdrawn player in any place row. True when it wrote anything. The recount runs it
    // between bye passes while a chart has withdrawn players.
    static bool forfeitPass(ChartModel& chart);

    // The place rows a forfeit's "bye" would leave empty: once a match with such a bye is
    // decided, the withdrawn player it stands for takes the loser's place row and the player
    // who went past it the winner's, where the format writes them. Empty rows only; nothing
    // on a chart without withdrawn players. True when it wrote anything.
    static bool placePass(ChartModel& chart);

    // True once the player has a result against a real opponent: a match he is seated in
    // that is decided, won or lost. Going on past a bye is no match.
    static bool hasPlayed(const ChartModel& chart, const std::string& name);

    // The seat of the match decided by the slots (arrayId, 2p-1) and (arrayId, 2p): the
    // first player slot the winner goes to; nullptr-like {-1, 0} for the champion's slot.
    static SlotRef decisionSeat(const ChartTemplate& t, int arrayId, int p);
};

}  // namespace quillon
