// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a chart says about its event as results: every match with its seats, winner, games and
// table, and every player with the place he finished in (or can still reach). Read from the
// slot texts alone, so a saved chart and an open one give the same results.
#include "engine/chartmodel.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

enum class MatchSide { Winners, Losers, Final };
enum class MatchState {
    Waiting,  // a seat is still empty
    Playable,  // two players, no result yet
    Finished,  // played and recorded
    WalkOver,  // decided without play: a bye, or an opponent who withdrew
    NoPlayers,  // a bye against a bye
};
enum class WalkOverReason { None, Bye, Withdrawal };

inline constexpr int kNoPlayer = -1;

struct MatchSeat {
    std::string name;  // the slot's text: a name, "bye", or empty
    int player = kNoPlayer;  // into Results::standings, kNoPlayer for an empty seat, a bye or an unknown name
    std::optional<int> games;  // games won in this match, when noted as a whole number
};

struct MatchResult {
    std::string id;  // stable: "W2-3" is match 3 of the winners' side round 2, "L1-4" of the losers'
    int number = 0;  // as the chart prints it, 0 where the chart numbers none
    MatchSide side = MatchSide::Winners;
    int round = 0;  // 1-based within its side (the final counts on the winners' side)
    int inRound = 0;  // 1-based, top to bottom
    std::array<MatchSeat, 2> seats;
    int winner = -1;  // seat 0 or 1 once decided, else -1
    std::string table;  // the table label on the match, empty where none is assigned
    MatchState state = MatchState::Waiting;
    WalkOverReason walkOver = WalkOverReason::None;

    int loser() const { return winner < 0 ? -1 : 1 - winner; }
};

struct Standing {
    std::string name;
    int seat = 0;  // first-round seat (lblMain index)
    bool placed = false;  // out of the event or champion: the place is final
    int placeLow = 0;  // best place: the place itself once placed
    int placeHigh = 0;  // worst place
    int matchesWon = 0;  // played matches only; walk-overs do not count
    int matchesLost = 0;
    bool gamesNoted = false;  // games known for at least one of his played matches
    int gamesWon = 0;
    int gamesLost = 0;
    std::string payout;  // the chart's payout for his place row, empty where none is set
    bool withdrawn = false;

    // "1", "9-12"; a player still in shows the range he can still finish in.
    std::string placeText() const;
};

// Withdrawn players beyond those the chart records, by first-round seat: a match they lose
// is a walk-over rather than a played match.
struct ResultsInput {
    std::vector<int> withdrawnSeats;
};

struct Results {
    std::vector<MatchResult> matches;  // winners' side round by round, then the losers' side
    std::vector<Standing> standings;  // best place first, then by first-round seat
    int players = 0;  // real names in the first round
};

class ResultsModel {
public:
    static Results compute(const ChartModel& chart, const ResultsInput& input = {});

    // The places a template gives, best first: each range shared by all who leave in the
    // same round of the same side (and rounds as far from the title on either side).
    struct PlaceRange {
        int low = 0;
        int high = 0;
    };
    static std::vector<PlaceRange> placeRanges(const ChartTemplate& t);

    static const char* sideName(MatchSide side);
    static const char* stateName(MatchState state);
    static const char* walkOverName(WalkOverReason reason);
};

}  // namespace quillon
