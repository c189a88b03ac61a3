// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed description of one bracket layout: which slot arrays exist with which
// indices, their initial texts, the matches, and where results are routed.
#include "engine/indexing.h"
#include "engine/linearindex.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

enum class SlotArrayKind { Player, PlaceName, PlaceMoney, Table, MatchNumber, Games, Desc };

struct SlotArray {
    std::string name;
    SlotArrayKind kind = SlotArrayKind::Player;
    std::vector<int> indices;  // ascending; gaps are real (saved files key on them)
    std::vector<int> position;  // index -> position in indices, -1 where absent
    std::vector<std::string> initial;  // initial text, parallel to indices
    bool saved = true;  // written to the tournament file
    // Player arrays only: 0 for lblMain, r for lblWinner r / lblLoser r.
    int round = 0;
    bool losers = false;

    bool has(int index) const
    {
        return index >= 0 && index < static_cast<int>(position.size()) && position[index] >= 0;
    }
    int size() const { return static_cast<int>(indices.size()); }
};

struct Seat {
    int array = -1;  // array id within the template
    LinearIndex rule{};  // the seat for match p of the pressed array
};

// Where a left press on a slot of one array sends the winner and the loser.
struct PressRoute {
    int array = -1;
    std::vector<Seat> winner{};
    std::vector<Seat> loser{};
};

struct SlotRef {
    int array = -1;
    int index = 0;
    bool operator==(const SlotRef&) const = default;
};

struct Match {
    int array = -1;  // round array of the two slots
    int pairIndex = 0;  // its slots are 2 * pairIndex - 1 and 2 * pairIndex
    int number = 0;  // printed match number, 0 for unnumbered (losers' side)
    int tableIndex = -1;  // lblTables index, -1 where the template has none for it
};

enum class NoteKind { MatchNumber, LoserOf, WinnerTo, WinnerOfLosers };

// One LblMatchNumber label: a number beside a match, or a note beside a seat.
struct MatchNumberLabel {
    int index = 0;
    NoteKind kind = NoteKind::MatchNumber;
    int match = -1;  // into ChartTemplate::matches, for MatchNumber
    SlotRef seat{};  // for the notes
};

enum class CaptionRole { Status, Caption, ColumnHeader, PlaceLabel };

struct CaptionLabel {
    int index = 0;
    CaptionRole role = CaptionRole::Caption;
    int which = 0;  // caption number, header number or place row (1-based)
};

struct ChartTemplate {
    std::string name;  // frm16se ...
    std::string displayName;  // "16 Player Single Elimination" ...
    std::string boardType;  // "se", "de", "ms"
    int playerCount = 0;
    int option = 0;  // New Tournament option number
    int winnerRounds = 0;
    int loserRounds = 0;
    int placeRows = 0;
    int statusCaption = 0;  // lblDesc index of the status label
    bool raiseBeforeCloseQuestion = false;  // its window comes to the front before the close question

    std::vector<SlotArray> arrays;  // saved arrays in writing order, then the static ones
    std::vector<std::string> placeLabels;  // rows 1..R
    std::vector<std::string> columnHeaders;  // left to right of the winners' side, then losers'
    std::vector<Match> matches;
    std::vector<MatchNumberLabel> matchNumberLabels;
    std::vector<CaptionLabel> captionLabels;
    std::vector<SlotRef> gamesSlot;  // by position in the lblRaceNumber array
    std::vector<PressRoute> routes;  // left-press routing, by pressed array

    // Array ids of the named roles, -1 when absent.
    int idMain = -1, idFinish = -1, idPayout = -1, idTables = -1, idMatchNumber = -1, idGamesWon = -1, idCaption = -1;
    std::vector<int> idWinner;  // [r] for lblWinner r, [0] unused
    std::vector<int> idLoser;  // [r] for lblLoser r, [0] unused

    int arrayId(std::string_view arrayName) const;
    const SlotArray& array(int id) const { return checkedAt(arrays, id); }
    bool hasSlot(std::string_view arrayName, int index) const;
    const PressRoute* routeOf(int arrayId) const;
    bool isPlayerArray(int id) const { return at(arrays, id).kind == SlotArrayKind::Player; }
    // Match number of match p of a round array, 0 when unnumbered.
    int matchNumber(int arrayId, int p) const;
};

}  // namespace quillon
