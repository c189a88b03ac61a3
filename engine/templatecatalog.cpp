// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/templatecatalog.h"

#include "engine/indexing.h"
#include "engine/ruletext.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace quillon {
namespace {

using Ranges = std::vector<std::pair<int, int>>;

// Each pair is an inclusive range, walked in the order given, with no sorting or merging. For
// example, expand({{0, 29}}, {1, 7, 8}) gives 27 values: 0, 2..6 and 9..29.
std::vector<int> expand(const Ranges& ranges, const std::vector<int>& without = {})
{
    std::vector<int> out;
    for (auto [lo, hi] : ranges)
        for (int i = lo; i <= hi; ++i)
            if (std::find(without.begin(), without.end(), i) == without.end())
                out.push_back(i);
    return out;
}

// Left-press routing, one line per pressed array, written as the bracket sheets list it:
//   pressed > winner seats | loser seats
// A seat is array(expr) with expr linear in p (p, 2p-1, 10-2p, 3) or array[list by p].
const char* const kRoutes16de = R"(
lblMain    > lblWinner1(p)                     | lblLoser1(p)
lblWinner1 > lblWinner2(p)                     | lblLoser2(10-2p)
lblWinner2 > lblWinner3(p)                     | lblLoser4(2p)
lblWinner3 > lblWinner4(1)                     | lblLoser6(2)
lblWinner4 > lblWinner5(1) txtPlayerFinish(1)  | txtPlayerFinish(2)
lblLoser1  > lblLoser2(2p-1)
lblLoser2  > lblLoser3(p)
lblLoser3  > lblLoser4(2p-1)
lblLoser4  > lblLoser5(p)                      | txtPlayerFinish(4+p)
lblLoser5  > lblLoser6(1)                      | txtPlayerFinish(4)
lblLoser6  > lblLoser7(1) lblWinner4(2)        | txtPlayerFinish(3)
)";

// A bracket list names the drop seat by pair position. Here pair 3 of lblWinner2 drops its loser
// to lblLoser4 seat 8. 18-2p sends pair 1 to seat 16 and pair 8 to seat 2, reversing the order.
const char* const kRoutes32de = R"(
lblMain    > lblWinner1(p)                     | lblLoser1(p)
lblWinner1 > lblWinner2(p)                     | lblLoser2(18-2p)
lblWinner2 > lblWinner3(p)                     | lblLoser4[4,2,8,6]
lblWinner3 > lblWinner4(p)                     | lblLoser6[4,2]
lblWinner4 > lblWinner5(1)                     | lblLoser8(2)
lblWinner5 > lblWinner6(1) txtPlayerFinish(1)  | txtPlayerFinish(2)
lblLoser1  > lblLoser2(2p-1)
lblLoser2  > lblLoser3(p)
lblLoser3  > lblLoser4(2p-1)
lblLoser4  > lblLoser5(p)
lblLoser5  > lblLoser6(2p-1)                   | txtPlayerFinish(6+p)
lblLoser6  > lblLoser7(p)                      | txtPlayerFinish(4+p)
lblLoser7  > lblLoser8(1)                      | txtPlayerFinish(4)
lblLoser8  > lblLoser9(1) lblWinner5(2)        | txtPlayerFinish(3)
)";

// A winners' part may list two seats. The last losers' round's winner both moves to lblLoser11 and
// takes seat 2 of lblWinner6, facing the winners' side there.
const char* const kRoutes64de = R"(
lblMain    > lblWinner1(p)                     | lblLoser1(p)
lblWinner1 > lblWinner2(p)                     | lblLoser2(34-2p)
lblWinner2 > lblWinner3(p)                     | lblLoser4[8,6,4,2,16,14,12,10]
lblWinner3 > lblWinner4(p)                     | lblLoser6[6,8,2,4]
lblWinner4 > lblWinner5(p)                     | lblLoser8(2p)
lblWinner5 > lblWinner6(1)                     | lblLoser10(2)
lblWinner6 > lblWinner7(1) txtPlayerFinish(1)  | txtPlayerFinish(2)
lblLoser1  > lblLoser2(2p-1)
lblLoser2  > lblLoser3(p)
lblLoser3  > lblLoser4(2p-1)
lblLoser4  > lblLoser5(p)
lblLoser5  > lblLoser6(2p-1)                   | txtPlayerFinish(12+p)
lblLoser6  > lblLoser7(p)                      | txtPlayerFinish(8+p)
lblLoser7  > lblLoser8(2p-1)                   | txtPlayerFinish(6+p)
lblLoser8  > lblLoser9(p)                      | txtPlayerFinish(4+p)
lblLoser9  > lblLoser10(1)                     | txtPlayerFinish(4)
lblLoser10 > lblLoser11(1) lblWinner6(2)       | txtPlayerFinish(3)
)";

// Same layout as the smaller double charts, with two more losers' rounds; its last losers' round
// is the one listed in noTable for this chart.
const char* const kRoutes128de = R"(
lblMain    > lblWinner1(p)                     | lblLoser1(p)
lblWinner1 > lblWinner2(p)                     | lblLoser2(66-2p)
lblWinner2 > lblWinner3(p)                     | lblLoser4[16,14,12,10,8,6,4,2,32,30,28,26,24,22,20,18]
lblWinner3 > lblWinner4(p)                     | lblLoser6[10,12,14,16,2,4,6,8]
lblWinner4 > lblWinner5(p)                     | lblLoser8(2p)
lblWinner5 > lblWinner6(p)                     | lblLoser10[4,2]
lblWinner6 > lblWinner7(1)                     | lblLoser12(2)
lblWinner7 > lblWinner8(1) txtPlayerFinish(1)  | txtPlayerFinish(2)
lblLoser1  > lblLoser2(2p-1)
lblLoser2  > lblLoser3(p)
lblLoser3  > lblLoser4(2p-1)
lblLoser4  > lblLoser5(p)
lblLoser5  > lblLoser6(2p-1)                   | txtPlayerFinish(24+p)
lblLoser6  > lblLoser7(p)                      | txtPlayerFinish(16+p)
lblLoser7  > lblLoser8(2p-1)                   | txtPlayerFinish(12+p)
lblLoser8  > lblLoser9(p)                      | txtPlayerFinish(8+p)
lblLoser9  > lblLoser10(2p-1)                  | txtPlayerFinish(6+p)
lblLoser10 > lblLoser11(p)                     | txtPlayerFinish(4+p)
lblLoser11 > lblLoser12(1)                     | txtPlayerFinish(4)
lblLoser12 > lblLoser13(1) lblWinner7(2)       | txtPlayerFinish(3)
)";

// lblWinner2 has no loser part, so its losers drop nowhere. lblWinner3 pairs a winners' survivor
// on odd seat 2p-1 with a losers' qualifier on even seat 2p, filled by lblLoser3.
const char* const kRoutes16ms = R"(
lblMain    > lblWinner1(p)                     | lblLoser1(p)
lblWinner1 > lblWinner2(p)                     | lblLoser2(10-2p)
lblWinner2 > lblWinner3(2p-1)
lblWinner3 > lblWinner4(p)                     | txtPlayerFinish(2+p)
lblWinner4 > lblWinner5(1) txtPlayerFinish(1)  | txtPlayerFinish(2)
lblLoser1  > lblLoser2(2p-1)
lblLoser2  > lblLoser3(p)
lblLoser3  > lblLoser4(p) lblWinner3(2p)
)";

// Qualifiers enter lblWinner3 through a bracket list instead of 2p, so the first qualifier takes
// seat 4, the second seat 2, and so on.
const char* const kRoutes32ms = R"(
lblMain    > lblWinner1(p)                     | lblLoser1(p)
lblWinner1 > lblWinner2(p)                     | lblLoser2(18-2p)
lblWinner2 > lblWinner3(2p-1)
lblWinner3 > lblWinner4(p)                     | txtPlayerFinish(4+p)
lblWinner4 > lblWinner5(p)                     | txtPlayerFinish(2+p)
lblWinner5 > lblWinner6(1) txtPlayerFinish(1)  | txtPlayerFinish(2)
lblLoser1  > lblLoser2(2p-1)
lblLoser2  > lblLoser3(p)
lblLoser3  > lblLoser4(p) lblWinner3[4,2,8,6]
)";

// The seat's index rule is parsed with p as its only variable, giving a target slot for each pair
// number.
Seat parseSeat(const ChartTemplate& t, const ruletext::SlotWord& slot, const std::string& table)
{
    Seat seat{.array = t.arrayId(slot.array)};
    if (seat.array < 0)
        ruletext::fail(table, "unknown array " + slot.array);
    seat.rule = ruletext::parseIndex(slot, "p", table);
    return seat;
}

std::vector<Seat> parseSeats(const ChartTemplate& t, const std::vector<ruletext::SlotWord>& part,
                             const std::string& table)
{
    std::vector<Seat> seats;
    for (const ruletext::SlotWord& slot : part)
        seats.push_back(parseSeat(t, slot, table));
    return seats;
}

// Each row becomes one route. The first part after > is the winner seats and an optional second
// part after | is the loser seats. The pressed side must be a plain array name, not the bracket
// form. Errors name the template so a bad table is easy to find.
std::vector<PressRoute> parseRoutes(const ChartTemplate& t, const char* text)
{
    const std::string table = t.name + " route table";
    std::vector<PressRoute> routes;
    for (const ruletext::Row& row : ruletext::parseRows(text, table)) {
        PressRoute route{.array = t.arrayId(row.pressed.array)};
        if (row.pressed.bracket || route.array < 0)
            ruletext::fail(table, "bad pressed array in " + row.line);
        if (row.parts.size() > 2)
            ruletext::fail(table, "more than one | in " + row.line);
        route.winner = parseSeats(t, row.parts.front(), table);
        if (row.parts.size() > 1)
            route.loser = parseSeats(t, row.parts.back(), table);
        routes.push_back(std::move(route));
    }
    return routes;
}

// Single elimination routes follow one rule: winner to index p of the next round; from the
// last R players on the loser fills a place row; the final fills rows 1 and 2.
std::vector<PressRoute> singleEliminationRoutes(const ChartTemplate& t)
{
    // Runs over lblMain and lblWinner1..(rounds-1); the last, single-slot array gets no route. The
    // final (size 2) sends its winner both to the next array and to place row 1, and its loser to
    // row 2. Other rounds of 4..placeRows slots drop losers to rows s/2+p. In the 32-player chart,
    // lblWinner2 (8 slots) fills rows 5..8 and lblWinner3 (4 slots) rows 3..4. lblWinner1 (16
    // slots) exceeds the 8 place rows and gets no loser seat.
    std::vector<PressRoute> routes;
    for (int r = 0; r < t.winnerRounds; ++r) {
        PressRoute route{.array = r == 0 ? t.idMain : at(t.idWinner, r)};
        const int s = t.array(route.array).size();
        route.winner.push_back({.array = at(t.idWinner, r + 1), .rule = {.variable = 'p', .factor = 1}});
        if (s == 2) {
            route.winner.push_back({.array = t.idFinish, .rule = {.offset = 1}});
            route.loser.push_back({.array = t.idFinish, .rule = {.offset = 2}});
        } else if (s >= 4 && s <= t.placeRows) {
            route.loser.push_back({.array = t.idFinish, .rule = {.variable = 'p', .factor = 1, .offset = s / 2}});
        }
        routes.push_back(std::move(route));
    }
    return routes;
}

// A round array whose match numbers restart at a given number instead of running on.
struct NumberRestart {
    // nullptr means no restart; addMatches tests it before comparing names.
    const char* array = nullptr;
    // The number given to the array's first match. With from 119 the counter is set to 118, so the
    // first match gets 119.
    int from = 0;
};

// Every member has a default, so a row names only what it sets.
struct TemplateRow {
    const char* name = "";
    const char* displayName = "";
    const char* boardType = "";
    int playerCount = 0;
    // The number byNewTournamentNumber looks the template up by.
    int option = 0;
    std::vector<int> winnerSizes{};  // slots of each round
    std::vector<int> loserSizes{};
    std::vector<const char*> placeLabels{};  // one per row
    std::vector<const char*> columnHeaders{};
    // One table label per match with tables, in match order; addMatches requires the counts to
    // agree exactly.
    std::vector<int> tables{};  // index sets of the static arrays
    std::vector<int> matchNumbers{};
    // One games label per slot of every match array not in noGames, in that order.
    std::vector<int> games{};
    // lblDesc runs 0..descMax, so it must hold exactly the 14 caption entries plus headers plus
    // place rows. For 16 single: 14 + 3 + 4 = 21 labels, indices 0..20.
    int descMax = 0;
    // The position of the status label among the 14 caption entries; 0 puts it first.
    int statusCaption = 0;
    const char* routes = nullptr;  // nullptr: single elimination rule
    std::vector<const char*> noTable{};  // arrays whose matches have no table label
    std::vector<const char*> noGames{};  // arrays whose slots have no games label
    NumberRestart numberRestart{};
    bool raiseBeforeCloseQuestion = false;
};

// Each label is repeated count times, one per place row, so {"3-4", 2} fills two rows with the
// same text.
std::vector<const char*> places(std::initializer_list<std::pair<const char*, int>> groups)
{
    std::vector<const char*> out;
    for (auto [label, count] : groups)
        out.insert(out.end(), static_cast<size_t>(count), label);
    return out;
}

std::vector<TemplateRow> templateRows()
{
    const auto se16 = places({{"1", 1}, {"2", 1}, {"3-4", 2}});
    const auto se32 = places({{"1", 1}, {"2", 1}, {"3-4", 2}, {"5-8", 4}});
    const auto se64 = places({{"1", 1}, {"2", 1}, {"3-4", 2}, {"5-8", 4}, {"9-16", 8}});
    const auto se128 = places({{"1", 1}, {"2", 1}, {"3-4", 2}, {"5-8", 4}, {"9-16", 8}, {"17 - 32", 16}});
    const auto de16 = places({{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5-6", 2}});
    const auto de32 = places({{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5-6", 2}, {"7-8", 2}});
    const auto de64 = places(
        {{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5-6", 2}, {"7-8", 2}, {"9-12", 4}, {"13-16", 4}});
    const auto de128 = places({{"1", 1},
                               {"2", 1},
                               {"3", 1},
                               {"4", 1},
                               {"5-6", 2},
                               {"7-8", 2},
                               {"9-12", 4},
                               {"13-16", 4},
                               {"17-24", 8},
                               {"25-32", 8}});
    // Each row's index sets must agree with the counts its sizes produce, or build throws. In 64
    // double, 125 tables equal 64 winners'-side matches plus 62 losers' ones, less the single
    // lblLoser10 match.
    return {
        {.name = "frm16se",
         .displayName = "16 Player Single Elimination",
         .boardType = "se",
         .playerCount = 16,
         .option = 1,
         .winnerSizes = {8, 4, 2, 1},
         .placeLabels = se16,
         .columnHeaders = {"Winner", "2nd", "3rd - 4th"},
         .tables = expand({{0, 14}}),
         .matchNumbers = expand({{0, 14}}),
         .games = expand({{0, 29}}),
         .descMax = 20},
        {.name = "frm16de",
         .displayName = "16 Player Double Elimination",
         .boardType = "de",
         .playerCount = 16,
         .option = 2,
         .winnerSizes = {8, 4, 2, 2, 1},
         .loserSizes = {8, 8, 4, 4, 2, 2, 1},
         .placeLabels = de16,
         .columnHeaders = {"Winner", "2nd", "3rd", "4th", "5th - 6th"},
         .tables = expand({{0, 29}}),
         .matchNumbers = expand({{0, 22}}),
         .games = expand({{0, 59}}),
         .descMax = 24,
         .routes = kRoutes16de,
         .raiseBeforeCloseQuestion = true},
        {.name = "frm16ms",
         .displayName = "16 Player Modified Single Elim",
         .boardType = "ms",
         .playerCount = 16,
         .option = 3,
         .winnerSizes = {8, 4, 4, 2, 1},
         .loserSizes = {8, 8, 4, 2},
         .placeLabels = se16,
         .columnHeaders = {"Winner", "2nd", "3rd-4th"},
         .tables = expand({{0, 29}}, {1, 7, 8}),
         .matchNumbers = expand({{0, 22}}),
         .games = expand({{0, 1}, {8, 59}}),
         .descMax = 20,
         .statusCaption = 12,
         .routes = kRoutes16ms,
         .raiseBeforeCloseQuestion = true},
        {.name = "frm32se",
         .displayName = "32 Player Single Elimination",
         .boardType = "se",
         .playerCount = 32,
         .option = 4,
         .winnerSizes = {16, 8, 4, 2, 1},
         .placeLabels = se32,
         .columnHeaders = {"Winner", "2nd", "3rd - 4th", "5th - 8th"},
         .tables = expand({{0, 30}}),
         .matchNumbers = expand({{0, 31}}, {10}),
         .games = expand({{0, 61}}),
         .descMax = 25},
        {.name = "frm32de",
         .displayName = "32 Player Double Elimination",
         .boardType = "de",
         .playerCount = 32,
         .option = 5,
         .winnerSizes = {16, 8, 4, 2, 2, 1},
         .loserSizes = {16, 16, 8, 8, 4, 4, 2, 2, 1},
         .placeLabels = de32,
         .columnHeaders = {"Winner", "2nd", "3rd", "4th", "5th-6th", "7th-8th"},
         .tables = expand({{0, 61}}),
         .matchNumbers = expand({{0, 46}}),
         .games = expand({{0, 123}}),
         .descMax = 27,
         .routes = kRoutes32de,
         .raiseBeforeCloseQuestion = true},
        {.name = "frm32ms",
         .displayName = "32 Player Modified Single Elim",
         .boardType = "ms",
         .playerCount = 32,
         .option = 6,
         .winnerSizes = {16, 8, 8, 4, 2, 1},
         .loserSizes = {16, 16, 8, 4},
         .placeLabels = se32,
         .columnHeaders = {"Winner", "2nd", "3rd-4th", "5th-8th"},
         .tables = expand({{0, 61}}, {3, 4, 10, 11, 17, 23, 24}),
         .matchNumbers = expand({{0, 46}}),
         .games = expand({{0, 107}, {122, 123}}),
         .descMax = 25,
         .statusCaption = 13,
         .routes = kRoutes32ms,
         .raiseBeforeCloseQuestion = true},
        {.name = "frm64se",
         .displayName = "64 Player Single Elimination",
         .boardType = "se",
         .playerCount = 64,
         .option = 7,
         .winnerSizes = {32, 16, 8, 4, 2, 1},
         .placeLabels = se64,
         .columnHeaders = {"Winner", "2nd", "3rd - 4th", "5th - 8th", "9th - 12th"},
         .tables = expand({{0, 62}}),
         .matchNumbers = expand({{0, 63}}, {1}),
         .games = expand({{0, 125}}),
         .descMax = 34},
        {.name = "frm64de",
         .displayName = "64 Player Double Elimination",
         .boardType = "de",
         .playerCount = 64,
         .option = 8,
         .winnerSizes = {32, 16, 8, 4, 2, 2, 1},
         .loserSizes = {32, 32, 16, 16, 8, 8, 4, 4, 2, 2, 1},
         .placeLabels = de64,
         .columnHeaders = {"Winner", "2nd", "3rd", "4th", "5th - 6th", "7th - 8th", "9th - 12th", "13th - 16th"},
         .tables = expand({{0, 124}}),
         .matchNumbers = expand({{0, 94}}),
         .games = expand({{0, 251}}),
         .descMax = 37,
         .routes = kRoutes64de,
         .noTable = {"lblLoser10"}},
        {.name = "frm128se",
         .displayName = "128 Player Single Elimination",
         .boardType = "se",
         .playerCount = 128,
         .option = 9,
         .winnerSizes = {64, 32, 16, 8, 4, 2, 1},
         .placeLabels = se128,
         .columnHeaders = {"Winner", "2nd", "3rd - 4th", "5th - 8th", "9th - 16th", "17th - 32nd"},
         .tables = expand({{0, 127}}, {23}),
         .matchNumbers = expand({{0, 127}}, {9}),
         .games = expand({{0, 255}}, {252, 253}),
         .descMax = 51},
        {.name = "frm128de",
         .displayName = "128 Player Double Elimination",
         .boardType = "de",
         .playerCount = 128,
         .option = 10,
         .winnerSizes = {64, 32, 16, 8, 4, 2, 2, 1},
         .loserSizes = {64, 64, 32, 32, 16, 16, 8, 8, 4, 4, 2, 2, 1},
         .placeLabels = de128,
         .columnHeaders = {"Winner", "3rd", "4th", "5th - 6th", "5th - 6th", "7th - 8th", "7th - 8th", "9th - 12th",
                           "9th - 12th", "13th - 16th", "13th - 16th", "17th - 24th", "17th - 24th", "25th - 32nd",
                           "25th - 32nd"},
         .tables = expand({{0, 252}}),
         .matchNumbers = expand({{0, 191}}),
         .games = expand({{0, 503}}),
         .descMax = 60,
         .routes = kRoutes128de,
         .noTable = {"lblLoser12"},
         .noGames = {"lblWinner7", "lblLoser12"},
         .numberRestart = {.array = "lblWinner3", .from = 119}},
    };
}

// Thirteen entries; with the status label they make the 14 caption slots at the head of lblDesc.
const char* const kCaptions[] = {
    "Title:",     "Date:",          "Director:",         "Players:",     "Entry:", "Purse:",
    "Locations:", "Location Desc:", "Playable Matches:", "Track Games:", "Place",  "Player",
    "$"};

// Throws logic_error naming the template, so a mismatch surfaces on the first call to all().
void require(bool ok, const ChartTemplate& t, const std::string& what)
{
    if (!ok)
        throw std::logic_error(t.name + ": " + what);
}

// position maps a label index to its place in indices, with -1 for gaps. It is sized from the last
// index, so indices must be ascending. For example, indices {0, 2, 3} give position {0, -1, 1, 2}.
// Every slot starts with the same initial text.
SlotArray makeArray(std::string name, SlotArrayKind kind, std::vector<int> indices, const std::string& initial,
                    bool saved = true)
{
    SlotArray a;
    a.name = std::move(name);
    a.kind = kind;
    a.indices = std::move(indices);
    a.saved = saved;
    const int maxIndex = a.indices.empty() ? -1 : a.indices.back();
    a.position.assign(static_cast<size_t>(maxIndex + 1), -1);
    for (size_t i = 0; i < a.indices.size(); ++i)
        at(a.position, a.indices[i]) = static_cast<int>(i);
    a.initial.assign(a.indices.size(), initial);
    return a;
}

// Indices 1..n; n of 0 gives an empty array.
std::vector<int> oneTo(int n) { return expand({{1, n}}); }

// Copies the row's plain fields; placeRows is the number of place labels, which
// singleEliminationRoutes later uses as its cut-off.
ChartTemplate describe(const TemplateRow& row)
{
    ChartTemplate t;
    t.name = row.name;
    t.displayName = row.displayName;
    t.boardType = row.boardType;
    t.playerCount = row.playerCount;
    t.option = row.option;
    t.winnerRounds = static_cast<int>(row.winnerSizes.size());
    t.loserRounds = static_cast<int>(row.loserSizes.size());
    t.placeRows = static_cast<int>(row.placeLabels.size());
    t.statusCaption = row.statusCaption;
    t.raiseBeforeCloseQuestion = row.raiseBeforeCloseQuestion;
    t.placeLabels.assign(row.placeLabels.begin(), row.placeLabels.end());
    t.columnHeaders.assign(row.columnHeaders.begin(), row.columnHeaders.end());
    return t;
}

// Round arrays are named prefix1, prefix2 and on, each storing its round from 1 and its side.
void addRoundArrays(ChartTemplate& t, const std::string& prefix, const std::vector<int>& sizes, bool losers)
{
    for (size_t r = 1; r <= sizes.size(); ++r) {
        SlotArray a = makeArray(prefix + std::to_string(r), SlotArrayKind::Player, oneTo(sizes[r - 1]), "");
        a.round = static_cast<int>(r);
        a.losers = losers;
        t.arrays.push_back(std::move(a));
    }
}

// Saved arrays in writing order, then the static ones.
void addArrays(ChartTemplate& t, const TemplateRow& row)
{
    t.arrays.push_back(makeArray("txtPlayerFinish", SlotArrayKind::PlaceName, oneTo(t.placeRows), ""));
    t.arrays.push_back(makeArray("txtPayout", SlotArrayKind::PlaceMoney, oneTo(t.placeRows), "0.00"));
    t.arrays.push_back(makeArray("lblMain", SlotArrayKind::Player, oneTo(row.playerCount), ""));
    addRoundArrays(t, "lblWinner", row.winnerSizes, false);
    addRoundArrays(t, "lblLoser", row.loserSizes, true);
    t.arrays.push_back(makeArray("lblTables", SlotArrayKind::Table, row.tables, "*@*"));
    t.arrays.push_back(makeArray("lblRaceNumber", SlotArrayKind::Games, row.games, "?"));
    // Match numbers and descriptions are not saved; their texts are filled in from the template by
    // placeIn.
    t.arrays.push_back(makeArray("LblMatchNumber", SlotArrayKind::MatchNumber, row.matchNumbers, "", false));
    t.arrays.push_back(makeArray("lblDesc", SlotArrayKind::Desc, expand({{0, row.descMax}}), "", false));
}

// [r] for round r, [0] unused.
std::vector<int> roundIds(const ChartTemplate& t, const std::string& prefix, int rounds)
{
    // Ids of arrays that are missing stay whatever arrayId returns for an unknown name.
    std::vector<int> ids(static_cast<size_t>(rounds + 1), -1);
    for (int r = 1; r <= rounds; ++r)
        at(ids, r) = t.arrayId(prefix + std::to_string(r));
    return ids;
}

void findRoleArrays(ChartTemplate& t)
{
    // Must run after addArrays, since every id is looked up by name among the arrays already
    // added.
    t.idFinish = t.arrayId("txtPlayerFinish");
    t.idPayout = t.arrayId("txtPayout");
    t.idMain = t.arrayId("lblMain");
    t.idTables = t.arrayId("lblTables");
    t.idGamesWon = t.arrayId("lblRaceNumber");
    t.idMatchNumber = t.arrayId("LblMatchNumber");
    t.idCaption = t.arrayId("lblDesc");
    t.idWinner = roundIds(t, "lblWinner", t.winnerRounds);
    t.idLoser = roundIds(t, "lblLoser", t.loserRounds);
}

// The round arrays that play matches, in numbering order: every one with a pair except the
// qualifier column of the modified charts (the last losers' round there plays no match of its own).
std::vector<int> matchArrays(const ChartTemplate& t)
{
    // This order of main, winners' rounds then losers' rounds drives match numbering, table labels
    // and games labels alike. Single-slot arrays are dropped because they hold no pair. In the 16
    // modified chart, lblLoser4 is dropped as the qualifier column.
    std::vector<int> ids{t.idMain};
    ids.insert(ids.end(), t.idWinner.begin() + 1, t.idWinner.end());
    ids.insert(ids.end(), t.idLoser.begin() + 1, t.idLoser.end());
    const bool modified = t.boardType == "ms";
    std::erase_if(ids, [&](int id) {
        const SlotArray& a = t.array(id);
        return a.size() < 2 || (modified && a.losers && a.round == t.loserRounds);
    });
    return ids;
}

bool listed(const std::vector<const char*>& list, const std::string& name)
{
    // Compares text, not pointers, so any spelling of the same name matches.
    return std::any_of(list.begin(), list.end(), [&](const char* n) { return name == n; });
}

// Consecutive pairs of every match array; the winners' side numbered in order, each match
// taking the next table label unless its array has none.
void addMatches(ChartTemplate& t, const TemplateRow& row)
{
    // Only winners'-side matches, main included, get numbers; losers' matches keep 0. A restart
    // resets the counter before the array's first match.
    int number = 0;
    size_t nextTable = 0;
    for (int id : matchArrays(t)) {
        const SlotArray& a = t.array(id);
        if (row.numberRestart.array && a.name == row.numberRestart.array)
            number = row.numberRestart.from - 1;
        const bool tables = !listed(row.noTable, a.name);
        for (int p = 1; p <= a.size() / 2; ++p) {
            Match m{.array = id, .pairIndex = p, .number = a.losers ? 0 : ++number};
            if (tables) {
                require(nextTable < row.tables.size(), t, "too few table labels");
                // Table labels are dealt in template order. An array in noTable skips its matches
                // without using up labels.
                m.tableIndex = row.tables[nextTable++];
            }
            t.matches.push_back(m);
        }
    }
    // Both over- and under-supply of table labels throw.
    require(nextTable == row.tables.size(), t, "table labels left over");
}

// Games labels go to the slots of the match arrays in order, skipping the arrays without.
void addGamesSlots(ChartTemplate& t, const TemplateRow& row)
{
    // gamesSlot[k] is the slot the k-th games label stands beside. In 16 single, 30 labels cover
    // 16 + 8 + 4 + 2 slots.
    size_t next = 0;
    t.gamesSlot.assign(row.games.size(), SlotRef{});
    for (int id : matchArrays(t)) {
        if (listed(row.noGames, t.array(id).name))
            continue;
        for (int k = 1; k <= t.array(id).size(); ++k) {
            require(next < row.games.size(), t, "too few games labels");
            t.gamesSlot[next++] = SlotRef{.array = id, .index = k};
        }
    }
    require(next == row.games.size(), t, "games labels left over");
}

// The labels of one static array with their texts, in order; they take its indices.
template <class Label> struct LabelList {
    std::vector<Label> labels;
    std::vector<std::string> texts;

    void add(const Label& label, std::string text)
    {
        labels.push_back(label);
        texts.push_back(std::move(text));
    }
    // The i-th label takes the i-th index of the array, and the texts become its initial values.
    // Labels and texts are moved out, so the list is spent after one call.
    std::vector<Label> placeIn(ChartTemplate& t, int arrayId, const std::string& mismatch)
    {
        SlotArray& a = at(t.arrays, arrayId);
        require(static_cast<int>(labels.size()) == a.size(), t, mismatch);
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i].index = a.indices[i];
        a.initial = std::move(texts);
        return std::move(labels);
    }
};

using NoteList = LabelList<MatchNumberLabel>;

// Each numbered match gets a label showing its number; match is its index in t.matches.
void addMatchNumbers(const ChartTemplate& t, NoteList& notes)
{
    for (size_t i = 0; i < t.matches.size(); ++i)
        if (t.matches[i].number != 0)
            notes.add({.kind = NoteKind::MatchNumber, .match = static_cast<int>(i)},
                      std::to_string(t.matches[i].number));
}

// "Loser of n" beside each losers'-bracket seat a numbered match drops its loser to.
void addLoserOfNotes(const ChartTemplate& t, NoteList& notes)
{
    // Main matches are skipped. routeOf is dereferenced directly, so every other numbered array
    // must have a route. Place-row seats are skipped. In 16 double, match 9 (pair 1 of lblWinner1)
    // drops by 10-2p to lblLoser2 seat 8, which is labelled "Loser of 9".
    for (const Match& m : t.matches) {
        if (m.number == 0 || m.array == t.idMain)
            continue;
        for (const Seat& seat : t.routeOf(m.array)->loser) {
            if (!t.array(seat.array).losers)
                continue;
            // One label of the 128-player double chart was always printed without its space.
            const bool squeezed = t.name == "frm128de" && m.number == 97;
            notes.add({.kind = NoteKind::LoserOf, .seat = {.array = seat.array, .index = seat.rule.at(m.pairIndex)}},
                      (squeezed ? "Loser of" : "Loser of ") + std::to_string(m.number));
        }
    }
}

// "Winner to n" beside each qualifier seat of the modified charts.
void addWinnerToNotes(const ChartTemplate& t, NoteList& notes)
{
    // last is the final losers' round that plays; qualifiers is the column after it. Winner seats
    // on the winners' side give the note's target. (target + 1) / 2 turns a seat into its pair, so
    // seats 3 and 4 both give pair 2. In 16 modified, qualifier p = 1 reaches lblWinner3 seat 2
    // and reads "Winner to 15".
    if (t.boardType != "ms")
        return;
    const int last = at(t.idLoser, t.loserRounds - 1);
    const int qualifiers = at(t.idLoser, t.loserRounds);
    const PressRoute* route = t.routeOf(last);
    for (int p = 1; p <= t.array(last).size() / 2; ++p) {
        for (const Seat& seat : route->winner) {
            if (t.array(seat.array).losers)
                continue;
            const int target = seat.rule.at(p);
            notes.add({.kind = NoteKind::WinnerTo, .seat = {.array = qualifiers, .index = p}},
                      "Winner to " + std::to_string(t.matchNumber(seat.array, (target + 1) / 2)));
        }
    }
}

// The numbers, then the drop-seat notes in match order, then the qualifier notes of the
// modified charts, then the grand-final note.
void addMatchNumberLabels(ChartTemplate& t)
{
    // This order fixes the label indices, and the total must equal the matchNumbers set. In 16
    // double, 16 numbers plus 7 drop notes fill indices 0..22.
    NoteList notes;
    addMatchNumbers(t, notes);
    addLoserOfNotes(t, notes);
    addWinnerToNotes(t, notes);
    if (t.name == "frm128de")
        notes.add({.kind = NoteKind::WinnerOfLosers, .seat = {.array = t.idWinner[7], .index = 2}},
                  "Winner of Loser's Bracket");
    t.matchNumberLabels = notes.placeIn(t, t.idMatchNumber, "match-number labels do not match their index set");
}

// The status label among the thirteen captions, then the column headers, then the place
// labels of rows 1..R.
void addDescriptions(ChartTemplate& t)
{
    // Fourteen entries: the status label sits at statusCaption and the captions fill the rest in
    // order. With statusCaption 12, captions 1..12 come first, then the status, then "$".
    LabelList<CaptionLabel> desc;
    constexpr int kCaptionCount = static_cast<int>(std::size(kCaptions));
    int caption = 0;
    for (int i = 0; i < kCaptionCount + 1; ++i) {
        if (i == t.statusCaption) {
            desc.add({.role = CaptionRole::Status}, "Tourney Not Started");
        } else {
            desc.add({.role = CaptionRole::Caption, .which = caption + 1}, kCaptions[caption]);
            ++caption;
        }
    }
    for (size_t h = 0; h < t.columnHeaders.size(); ++h)
        desc.add({.role = CaptionRole::ColumnHeader, .which = static_cast<int>(h + 1)}, t.columnHeaders[h]);
    for (int row = 1; row <= t.placeRows; ++row)
        desc.add({.role = CaptionRole::PlaceLabel, .which = row}, at(t.placeLabels, row - 1));
    t.captionLabels = desc.placeIn(t, t.idCaption, "descriptions do not match their index set");
}

// The steps must run in this order. Role ids need the arrays, routes need the ids, matches need
// both, and the notes need routes and matches.
ChartTemplate build(const TemplateRow& row)
{
    ChartTemplate t = describe(row);
    addArrays(t, row);
    findRoleArrays(t);
    t.routes = row.routes ? parseRoutes(t, row.routes) : singleEliminationRoutes(t);
    addMatches(t, row);
    addGamesSlots(t, row);
    addMatchNumberLabels(t);
    addDescriptions(t);
    return t;
}

}  // namespace

const std::vector<ChartTemplate>& TemplateCatalog::all()
{
    // Every template is built once, on the first call, and the list never changes afterwards, so
    // the returned pointers stay valid. A template that fails its checks throws out of that first
    // call.
    static const std::vector<ChartTemplate> templates = [] {
        std::vector<ChartTemplate> out;
        for (const TemplateRow& row : templateRows())
            out.push_back(build(row));
        return out;
    }();
    return templates;
}

const ChartTemplate* TemplateCatalog::byName(std::string_view name)
{
    // Linear search; the first template with that name is returned, nullptr when none has it.
    for (const ChartTemplate& t : all())
        if (t.name == name)
            return &t;
    return nullptr;
}

const ChartTemplate* TemplateCatalog::byDisplayName(std::string_view displayName)
{
    // Matches the full display name exactly, as listed in templateRows.
    for (const ChartTemplate& t : all())
        if (t.displayName == displayName)
            return &t;
    return nullptr;
}

const ChartTemplate* TemplateCatalog::byNewTournamentNumber(int option)
{
    // option numbers run 1..10 in templateRows; any other value gives nullptr.
    for (const ChartTemplate& t : all())
        if (t.option == option)
            return &t;
    return nullptr;
}

}  // namespace quillon
