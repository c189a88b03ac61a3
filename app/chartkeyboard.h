// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding one's way between the seats of a chart without a mouse, and the words that name a
// seat to someone who cannot see the chart. Both follow the template's own routes, so every
// chart kind gets them without a list of its own.
#include "engine/chartmodel.h"

#include <QString>

#include <optional>
#include <vector>

namespace quillon {

class ChartKeyboard {
public:
    // Every player seat of a template, array by array, top to bottom.
    static std::vector<SlotRef> seats(const ChartTemplate& t);
    // The first seat of the first playable match (by match number, then round by round), or
    // the first seat of the chart when nothing is playable.
    static SlotRef home(const ChartModel& chart);
    // The seat above or below in the same round.
    static std::optional<SlotRef> vertical(const ChartModel& chart, SlotRef seat, int direction);
    // Where the seat's winner goes (the first winner's seat of its route).
    static std::optional<SlotRef> forward(const ChartTemplate& t, SlotRef seat);
    // Where the seat's player came from: the seat holding the same name among those that
    // route here, else the upper of them.
    static std::optional<SlotRef> back(const ChartModel& chart, SlotRef seat);

    // The match a seat plays in, null for seats outside any match (the champion's).
    static const Match* matchOf(const ChartTemplate& t, SlotRef seat);
    // The games label beside a seat, -1 where the seat has none.
    static int gamesLabelOf(const ChartTemplate& t, SlotRef seat);
    // The seat a games label belongs to.
    static SlotRef seatOfGamesLabel(const ChartTemplate& t, int gamesIndex);
    static bool playable(const ChartModel& chart, const Match& m);

    // "Winners' round 2", "Losers' round 3", "Round 1" on single elimination charts.
    static QString roundName(const ChartTemplate& t, int arrayId);
    // "Winners' round 2, match 12, seat 1: Alder, playable, table 3".
    static QString seatName(const ChartModel& chart, SlotRef seat);
    // The table a match is given, as its label shows it; empty when none.
    static QString tableOf(const ChartModel& chart, const Match& m);
    // The games question, naming the player: "Games won by Alder (match 12)".
    static QString gamesPrompt(const ChartModel& chart, int gamesIndex);
};

}  // namespace quillon
