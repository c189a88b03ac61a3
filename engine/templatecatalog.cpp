#include "engine/templatecatalog.h"

#include <algorithm>
#include "engine/tabletext.h"

#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>

namespace quillon {
namespace {

using Ranges = std::vector<std::pair<int, int>>;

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

[[noreturn]] void bad(const std::string& what) { throw std::logic_error("route table: " + what); }

SeatRule parseRule(const std::string& text, bool list)
{
    SeatRule rule;
    if (list) {
        size_t pos = 0;
        while (pos < text.size()) {
            size_t comma = text.find(',', pos);
            if (comma == std::string::npos)
                comma = text.size();
            rule.list.push_back(std::stoi(text.substr(pos, comma - pos)));
            pos = comma + 1;
        }
        return rule;
    }
    char var = 0;
    if (!tabletext::parseLinear(text, "p", var, rule.a, rule.b))
        bad("bad expression " + text);
    return rule;
}

using tabletext::words;

std::vector<Seat> parseSeats(const ChartTemplate& t, const std::string& part)
{
    std::vector<Seat> seats;
    for (const std::string& w : words(part)) {
        const size_t open = w.find_first_of("([");
        if (open == std::string::npos || w.size() < open + 2)
            bad("bad seat " + w);
        Seat seat;
        seat.array = t.arrayId(w.substr(0, open));
        if (seat.array < 0)
            bad("unknown array in " + w);
        seat.rule = parseRule(w.substr(open + 1, w.size() - open - 2), w[open] == '[');
        seats.push_back(std::move(seat));
    }
    return seats;
}

std::vector<PressRoute> parseRoutes(const ChartTemplate& t, const char* table)
{
    std::vector<PressRoute> routes;
    const std::string text(table);
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (words(line).empty())
            continue;
        const size_t gt = line.find('>');
        if (gt == std::string::npos)
            bad("missing > in " + line);
        const size_t bar = line.find('|', gt);
        PressRoute route;
        const auto pressed = words(line.substr(0, gt));
        if (pressed.size() != 1 || (route.array = t.arrayId(pressed[0])) < 0)
            bad("bad pressed array in " + line);
        route.winner = parseSeats(t, line.substr(gt + 1, bar == std::string::npos ? std::string::npos : bar - gt - 1));
        if (bar != std::string::npos)
            route.loser = parseSeats(t, line.substr(bar + 1));
        routes.push_back(std::move(route));
    }
    return routes;
}

// Single elimination routes follow one rule: winner to index p of the next round; from the
// last R players on the loser fills a place row; the final fills rows 1 and 2.
std::vector<PressRoute> singleEliminationRoutes(const ChartTemplate& t)
{
    std::vector<PressRoute> routes;
    const int R = t.placeRows;
    for (int r = 0; r < t.winnerRounds; ++r) {
        const int from = r == 0 ? t.idMain : t.idWinner[static_cast<size_t>(r)];
        const int s = t.array(from).size();
        PressRoute route;
        route.array = from;
        route.winner.push_back({t.idWinner[static_cast<size_t>(r + 1)], {1, 0, {}}});
        if (s == 2) {
            route.winner.push_back({t.idFinish, {0, 1, {}}});
            route.loser.push_back({t.idFinish, {0, 2, {}}});
        } else if (s >= 4 && s <= R) {
            route.loser.push_back({t.idFinish, {1, s / 2, {}}});
        }
        routes.push_back(std::move(route));
    }
    return routes;
}

struct TemplateRow {
    const char* name;
    const char* display;
    const char* board;
    int players;
    int option;
    std::vector<int> winnerSizes;
    std::vector<int> loserSizes;
    std::vector<const char*> placeLabels;  // one per row
    std::vector<const char*> headers;
    std::vector<int> tables;
    std::vector<int> matchNumbers;
    std::vector<int> games;
    int descMax;
    int statusDesc;
    const char* routes;  // nullptr: single elimination rule
    std::vector<const char*> noTable;  // arrays whose matches have no table label
    std::vector<const char*> noGames;  // arrays whose slots have no games label
    std::pair<const char*, int> numberFrom;  // array whose numbering restarts at a given number
    bool frontBeforeClosePrompt = false;
};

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
    const auto de64 = places({{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5-6", 2}, {"7-8", 2}, {"9-12", 4}, {"13-16", 4}});
    const auto de128 = places({{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5-6", 2}, {"7-8", 2}, {"9-12", 4},
                               {"13-16", 4}, {"17-24", 8}, {"25-32", 8}});
    return {
        {"frm16se", "16 Player Single Elimination", "se", 16, 1, {8, 4, 2, 1}, {}, se16,
         {"Winner", "2nd", "3rd - 4th"}, expand({{0, 14}}), expand({{0, 14}}), expand({{0, 29}}), 20, 0,
         nullptr, {}, {}, {nullptr, 0}},
        {"frm16de", "16 Player Double Elimination", "de", 16, 2, {8, 4, 2, 2, 1}, {8, 8, 4, 4, 2, 2, 1}, de16,
         {"Winner", "2nd", "3rd", "4th", "5th - 6th"}, expand({{0, 29}}), expand({{0, 22}}), expand({{0, 59}}),
         24, 0, kRoutes16de, {}, {}, {nullptr, 0}, true},
        {"frm16ms", "16 Player Modified Single Elim", "ms", 16, 3, {8, 4, 4, 2, 1}, {8, 8, 4, 2}, se16,
         {"Winner", "2nd", "3rd-4th"}, expand({{0, 29}}, {1, 7, 8}), expand({{0, 22}}),
         expand({{0, 1}, {8, 59}}), 20, 12, kRoutes16ms, {}, {}, {nullptr, 0}, true},
        {"frm32se", "32 Player Single Elimination", "se", 32, 4, {16, 8, 4, 2, 1}, {}, se32,
         {"Winner", "2nd", "3rd - 4th", "5th - 8th"}, expand({{0, 30}}), expand({{0, 31}}, {10}),
         expand({{0, 61}}), 25, 0, nullptr, {}, {}, {nullptr, 0}},
        {"frm32de", "32 Player Double Elimination", "de", 32, 5, {16, 8, 4, 2, 2, 1},
         {16, 16, 8, 8, 4, 4, 2, 2, 1}, de32, {"Winner", "2nd", "3rd", "4th", "5th-6th", "7th-8th"},
         expand({{0, 61}}), expand({{0, 46}}), expand({{0, 123}}), 27, 0, kRoutes32de, {}, {}, {nullptr, 0}, true},
        {"frm32ms", "32 Player Modified Single Elim", "ms", 32, 6, {16, 8, 8, 4, 2, 1}, {16, 16, 8, 4}, se32,
         {"Winner", "2nd", "3rd-4th", "5th-8th"}, expand({{0, 61}}, {3, 4, 10, 11, 17, 23, 24}),
         expand({{0, 46}}), expand({{0, 107}, {122, 123}}), 25, 13, kRoutes32ms, {}, {}, {nullptr, 0}, true},
        {"frm64se", "64 Player Single Elimination", "se", 64, 7, {32, 16, 8, 4, 2, 1}, {}, se64,
         {"Winner", "2nd", "3rd - 4th", "5th - 8th", "9th - 12th"}, expand({{0, 62}}), expand({{0, 63}}, {1}),
         expand({{0, 125}}), 34, 0, nullptr, {}, {}, {nullptr, 0}},
        {"frm64de", "64 Player Double Elimination", "de", 64, 8, {32, 16, 8, 4, 2, 2, 1},
         {32, 32, 16, 16, 8, 8, 4, 4, 2, 2, 1}, de64,
         {"Winner", "2nd", "3rd", "4th", "5th - 6th", "7th - 8th", "9th - 12th", "13th - 16th"},
         expand({{0, 124}}), expand({{0, 94}}), expand({{0, 251}}), 37, 0, kRoutes64de, {"lblLoser10"}, {},
         {nullptr, 0}},
        {"frm128se", "128 Player Single Elimination", "se", 128, 9, {64, 32, 16, 8, 4, 2, 1}, {}, se128,
         {"Winner", "2nd", "3rd - 4th", "5th - 8th", "9th - 16th", "17th - 32nd"}, expand({{0, 127}}, {23}),
         expand({{0, 127}}, {9}), expand({{0, 255}}, {252, 253}), 51, 0, nullptr, {}, {}, {nullptr, 0}},
        {"frm128de", "128 Player Double Elimination", "de", 128, 10, {64, 32, 16, 8, 4, 2, 2, 1},
         {64, 64, 32, 32, 16, 16, 8, 8, 4, 4, 2, 2, 1}, de128,
         {"Winner", "3rd", "4th", "5th - 6th", "5th - 6th", "7th - 8th", "7th - 8th", "9th - 12th",
          "9th - 12th", "13th - 16th", "13th - 16th", "17th - 24th", "17th - 24th", "25th - 32nd",
          "25th - 32nd"},
         expand({{0, 252}}), expand({{0, 191}}), expand({{0, 503}}), 60, 0, kRoutes128de, {"lblLoser12"},
         {"lblWinner7", "lblLoser12"}, {"lblWinner3", 119}},
    };
}

const char* const kCaptions[] = {"Title:",   "Date:",          "Director:",         "Players:",     "Entry:",
                                 "Purse:",   "Locations:",     "Location Desc:",    "Playable Matches:",
                                 "Track Games:", "Place",      "Player",            "$"};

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
        a.position[static_cast<size_t>(a.indices[i])] = static_cast<int>(i);
    a.initial.assign(a.indices.size(), initial);
    return a;
}

std::vector<int> oneTo(int n)
{
    std::vector<int> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<size_t>(i)] = i + 1;
    return v;
}

void require(bool ok, const ChartTemplate& t, const std::string& what)
{
    if (!ok)
        throw std::logic_error(t.name + ": " + what);
}

ChartTemplate build(const TemplateRow& s)
{
    ChartTemplate t;
    t.name = s.name;
    t.displayName = s.display;
    t.boardType = s.board;
    t.playerCount = s.players;
    t.option = s.option;
    t.winnerRounds = static_cast<int>(s.winnerSizes.size());
    t.loserRounds = static_cast<int>(s.loserSizes.size());
    t.placeRows = static_cast<int>(s.placeLabels.size());
    t.statusDesc = s.statusDesc;
    t.frontBeforeClosePrompt = s.frontBeforeClosePrompt;
    t.placeLabels.assign(s.placeLabels.begin(), s.placeLabels.end());
    t.columnHeaders.assign(s.headers.begin(), s.headers.end());

    // Saved arrays in writing order, then the static ones.
    t.arrays.push_back(makeArray("txtPlayerFinish", SlotArrayKind::PlaceName, oneTo(t.placeRows), ""));
    t.arrays.push_back(makeArray("txtPayout", SlotArrayKind::PlaceMoney, oneTo(t.placeRows), "0.00"));
    t.arrays.push_back(makeArray("lblMain", SlotArrayKind::Player, oneTo(s.players), ""));
    for (int r = 1; r <= t.winnerRounds; ++r) {
        SlotArray a = makeArray("lblWinner" + std::to_string(r), SlotArrayKind::Player,
                                oneTo(s.winnerSizes[static_cast<size_t>(r - 1)]), "");
        a.round = r;
        t.arrays.push_back(std::move(a));
    }
    for (int r = 1; r <= t.loserRounds; ++r) {
        SlotArray a = makeArray("lblLoser" + std::to_string(r), SlotArrayKind::Player,
                                oneTo(s.loserSizes[static_cast<size_t>(r - 1)]), "");
        a.round = r;
        a.losers = true;
        t.arrays.push_back(std::move(a));
    }
    t.arrays.push_back(makeArray("lblTables", SlotArrayKind::Table, s.tables, "*@*"));
    t.arrays.push_back(makeArray("lblRaceNumber", SlotArrayKind::Games, s.games, "?"));
    t.arrays.push_back(makeArray("LblMatchNumber", SlotArrayKind::MatchNumber, s.matchNumbers, "", false));
    std::vector<int> desc(static_cast<size_t>(s.descMax + 1));
    for (int i = 0; i <= s.descMax; ++i)
        desc[static_cast<size_t>(i)] = i;
    t.arrays.push_back(makeArray("lblDesc", SlotArrayKind::Desc, desc, "", false));

    t.idFinish = t.arrayId("txtPlayerFinish");
    t.idPayout = t.arrayId("txtPayout");
    t.idMain = t.arrayId("lblMain");
    t.idTables = t.arrayId("lblTables");
    t.idGames = t.arrayId("lblRaceNumber");
    t.idMatchNumber = t.arrayId("LblMatchNumber");
    t.idDesc = t.arrayId("lblDesc");
    t.idWinner.assign(static_cast<size_t>(t.winnerRounds + 1), -1);
    for (int r = 1; r <= t.winnerRounds; ++r)
        t.idWinner[static_cast<size_t>(r)] = t.arrayId("lblWinner" + std::to_string(r));
    t.idLoser.assign(static_cast<size_t>(t.loserRounds + 1), -1);
    for (int r = 1; r <= t.loserRounds; ++r)
        t.idLoser[static_cast<size_t>(r)] = t.arrayId("lblLoser" + std::to_string(r));

    t.routes = s.routes ? parseRoutes(t, s.routes) : singleEliminationRoutes(t);

    // Matches: consecutive pairs of every round array, except the qualifier column of the
    // modified charts (the last losers' round there plays no match of its own).
    const bool modified = t.boardType == "ms";
    auto inList = [](const std::vector<const char*>& list, const std::string& name) {
        return std::any_of(list.begin(), list.end(), [&](const char* n) { return name == n; });
    };
    std::vector<int> roundArrays;
    roundArrays.push_back(t.idMain);
    for (int r = 1; r <= t.winnerRounds; ++r)
        roundArrays.push_back(t.idWinner[static_cast<size_t>(r)]);
    for (int r = 1; r <= t.loserRounds; ++r)
        roundArrays.push_back(t.idLoser[static_cast<size_t>(r)]);
    int number = 0;
    size_t nextTable = 0;
    size_t nextGames = 0;
    t.gamesSlot.assign(s.games.size(), SlotRef{});
    for (int id : roundArrays) {
        const SlotArray& a = t.array(id);
        if (a.size() < 2 || (modified && a.losers && a.round == t.loserRounds))
            continue;
        if (s.numberFrom.first && a.name == s.numberFrom.first)
            number = s.numberFrom.second - 1;
        const bool tables = !inList(s.noTable, a.name);
        for (int p = 1; p <= a.size() / 2; ++p) {
            Match m;
            m.array = id;
            m.p = p;
            m.number = a.losers ? 0 : ++number;
            if (tables) {
                require(nextTable < s.tables.size(), t, "too few table labels");
                m.tableIndex = s.tables[nextTable++];
            }
            t.matches.push_back(m);
        }
        if (!inList(s.noGames, a.name)) {
            for (int k = 1; k <= a.size(); ++k) {
                require(nextGames < s.games.size(), t, "too few games labels");
                t.gamesSlot[nextGames++] = SlotRef{id, k};
            }
        }
    }
    require(nextTable == s.tables.size(), t, "table labels left over");
    require(nextGames == s.games.size(), t, "games labels left over");

    // Match-number labels: the numbers, then the drop-seat notes in match order, then the
    // qualifier notes of the modified charts, then the grand-final note.
    std::vector<MatchNumberLabel> labels;
    std::vector<std::string> texts;
    for (size_t i = 0; i < t.matches.size(); ++i) {
        if (t.matches[i].number == 0)
            continue;
        labels.push_back({0, NoteKind::MatchNumber, static_cast<int>(i), {}});
        texts.push_back(std::to_string(t.matches[i].number));
    }
    for (const Match& m : t.matches) {
        if (m.number == 0 || m.array == t.idMain)
            continue;
        const PressRoute* route = t.routeOf(m.array);
        for (const Seat& seat : route->loser) {
            if (!t.array(seat.array).losers)
                continue;
            labels.push_back({0, NoteKind::LoserOf, -1, SlotRef{seat.array, seat.rule.at(m.p)}});
            // One label of the 128-player double chart was always printed without its space.
            const bool squeezed = t.name == "frm128de" && m.number == 97;
            texts.push_back((squeezed ? "Loser of" : "Loser of ") + std::to_string(m.number));
        }
    }
    if (modified) {
        const int last = t.idLoser[static_cast<size_t>(t.loserRounds - 1)];
        const PressRoute* route = t.routeOf(last);
        for (int p = 1; p <= t.array(last).size() / 2; ++p) {
            for (const Seat& seat : route->winner) {
                if (t.array(seat.array).losers)
                    continue;
                const int target = seat.rule.at(p);
                labels.push_back({0, NoteKind::WinnerTo, -1, SlotRef{t.idLoser[static_cast<size_t>(t.loserRounds)], p}});
                texts.push_back("Winner to " + std::to_string(t.matchNumber(seat.array, (target + 1) / 2)));
            }
        }
    }
    if (t.name == "frm128de") {
        labels.push_back({0, NoteKind::WinnerOfLosers, -1, SlotRef{t.idWinner[7], 2}});
        texts.push_back("Winner of Loser's Bracket");
    }
    require(labels.size() == s.matchNumbers.size(), t, "match-number labels do not match their index set");
    SlotArray& numbers = t.arrays[static_cast<size_t>(t.idMatchNumber)];
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i].index = s.matchNumbers[i];
        numbers.initial[i] = texts[i];
    }
    t.matchNumberLabels = std::move(labels);

    // Descriptions: the status label and the thirteen captions, then the column headers, then
    // the place labels of rows 1..R.
    std::vector<DescLabel> descLabels;
    std::vector<std::string> descTexts;
    int caption = 0;
    for (int i = 0; i < 14; ++i) {
        if (i == s.statusDesc) {
            descLabels.push_back({i, DescRole::Status, 0});
            descTexts.emplace_back("Tourney Not Started");
        } else {
            descLabels.push_back({i, DescRole::Caption, caption + 1});
            descTexts.emplace_back(kCaptions[caption++]);
        }
    }
    for (size_t h = 0; h < t.columnHeaders.size(); ++h) {
        descLabels.push_back({static_cast<int>(descLabels.size()), DescRole::ColumnHeader, static_cast<int>(h + 1)});
        descTexts.push_back(t.columnHeaders[h]);
    }
    for (int row = 1; row <= t.placeRows; ++row) {
        descLabels.push_back({static_cast<int>(descLabels.size()), DescRole::PlaceLabel, row});
        descTexts.push_back(t.placeLabels[static_cast<size_t>(row - 1)]);
    }
    require(static_cast<int>(descLabels.size()) == s.descMax + 1, t, "descriptions do not match their index set");
    t.arrays[static_cast<size_t>(t.idDesc)].initial = std::move(descTexts);
    t.descLabels = std::move(descLabels);
    return t;
}

}  // namespace

const std::vector<ChartTemplate>& TemplateCatalog::all()
{
    static const std::vector<ChartTemplate> templates = [] {
        std::vector<ChartTemplate> out;
        for (const TemplateRow& s : templateRows())
            out.push_back(build(s));
        return out;
    }();
    return templates;
}

const ChartTemplate* TemplateCatalog::byName(std::string_view name)
{
    for (const ChartTemplate& t : all())
        if (t.name == name)
            return &t;
    return nullptr;
}

const ChartTemplate* TemplateCatalog::byDisplayName(std::string_view displayName)
{
    for (const ChartTemplate& t : all())
        if (t.displayName == displayName)
            return &t;
    return nullptr;
}

const ChartTemplate* TemplateCatalog::byOption(int option)
{
    for (const ChartTemplate& t : all())
        if (t.option == option)
            return &t;
    return nullptr;
}

}  // namespace quillon
