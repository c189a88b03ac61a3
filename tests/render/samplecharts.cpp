// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/render/samplecharts.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quillon {
namespace {

const char* const kFirst[] = {"Ann",  "Ben", "Carla", "Dave", "Eva", "Frank", "Gus",  "Hana",
                              "Ivan", "Jo",  "Kim",   "Luis", "Mia", "Ned",   "Omar", "Pia"};
const char* const kLast[] = {"Baker", "Cole", "Diaz", "Evans", "Fox", "Gray", "Hill", "Ito"};

// Wraps 16 first names against 8 surnames, shifting the surname by one each time the first names
// wrap, so the first 128 indices all give different names; for example, i = 0 gives "Ann Baker"
// and i = 17 gives kFirst[1] with kLast[(1 + 17) % 8], "Ben Diaz".
std::string name(int i) { return std::string(kFirst[i % 16]) + " " + kLast[(i / 16 + i) % 8]; }

}  // namespace

void fillSampleChart(ChartModel& chart, int rounds)
{
    const ChartTemplate& t = chart.chartTemplate();
    const int n = t.playerCount;
    // Seats n and n - 2 get byes and every other seat gets a name, so the Players detail is n - 2
    // and the purse is 20 per player (n = 16 gives "280.00").
    for (int i = 1; i <= n; ++i)
        chart.setText(t.idMain, i, i == n || i == n - 2 ? "bye" : name(i - 1));
    chart.setDetail(Detail::TourneyName, "Spring Open 9-Ball");
    chart.setDetail(Detail::Date, "13 April");
    chart.setDetail(Detail::Director, "R. Alvarez");
    chart.setDetail(Detail::Players, std::to_string(n - 2));
    chart.setDetail(Detail::EntryFee, "20.00");
    chart.setDetail(Detail::Purse, std::to_string((n - 2) * 20) + ".00");
    chart.setTableCount(12);
    chart.markStarted();
    chart.setTrackGames(true);

    // Pairs the i-th entry of gamesSlot with the i-th index of the games-won array, so a played
    // seat can be looked up to the label that shows its games.
    std::map<std::pair<int, int>, int> gamesOf;  // slot -> lblRaceNumber index
    const SlotArray& games = t.array(t.idGamesWon);
    for (size_t i = 0; i < t.gamesSlot.size(); ++i)
        gamesOf[{t.gamesSlot[i].array, t.gamesSlot[i].index}] = games.indices[i];

    // One wave plays every match whose two seats were filled before it.
    int table = 1;
    // Each wave first collects every ready match and only then plays them, so a winner moved
    // forward in this wave is not played again until the next wave.
    for (int wave = 0; wave < rounds; ++wave) {
        struct Result {
            const PressRoute* route;
            int p;
        };
        std::vector<Result> ready;
        for (const PressRoute& route : t.routes) {
            // Pair p occupies seats 2p - 1 and 2p of the route's array, so an array of size s
            // holds s / 2 pairs.
            for (int p = 1; p <= t.array(route.array).size() / 2; ++p) {
                const std::string& a = chart.text(route.array, 2 * p - 1);
                const std::string& b = chart.text(route.array, 2 * p);
                // A match counts as unplayed while every one of its winner seats is still empty; a
                // filled seat means an earlier wave already played it.
                bool open = true;
                for (const Seat& s : route.winner)
                    if (!chart.text(s.array, s.rule.at(p)).empty())
                        open = false;
                if (!a.empty() && !b.empty() && open)
                    ready.push_back({&route, p});
            }
        }
        for (const Result& r : ready) {
            const int arr = r.route->array;
            const int p = r.p;
            // A bye in the lower seat makes the upper seat win, and a bye in the upper seat makes
            // the lower seat win; otherwise the upper seat wins unless (p * 7 + wave) % 3 is 0.
            // For example, p = 2 in wave 1 gives 15, so the lower seat wins.
            const bool upperWins = chart.text(arr, 2 * p) == "bye" ||
                (chart.text(arr, 2 * p - 1) != "bye" && (p * 7 + wave) % 3 != 0);
            const int w = upperWins ? 2 * p - 1 : 2 * p;
            const int l = upperWins ? 2 * p : 2 * p - 1;
            // Taken as copies so the names stay fixed while the setText calls below write into the
            // chart.
            const std::string winner = chart.text(arr, w);
            const std::string loser = chart.text(arr, l);
            for (const Seat& s : r.route->winner)
                chart.setText(s.array, s.rule.at(p), winner);
            for (const Seat& s : r.route->loser)
                chart.setText(s.array, s.rule.at(p), loser);
            // Only real matches get scores: the winner gets 7 and the loser gets (p + wave) % 7,
            // which is always 0 to 6.
            if (loser != "bye") {
                if (auto g = gamesOf.find({arr, w}); g != gamesOf.end())
                    chart.setText(t.idGamesWon, g->second, "7");
                if (auto g = gamesOf.find({arr, l}); g != gamesOf.end())
                    chart.setText(t.idGamesWon, g->second, std::to_string((p + wave) % 7));
            }
        }
    }
    // Matches ready to play are highlighted, and the first few have a table.
    int playable = 0;
    // After the waves, a match is ready when both seats hold real names and its first winner seat
    // is still empty; matches with no route or no winner seats are skipped.
    for (const Match& m : t.matches) {
        const std::string& a = chart.text(m.array, 2 * m.pairIndex - 1);
        const std::string& b = chart.text(m.array, 2 * m.pairIndex);
        const PressRoute* route = t.routeOf(m.array);
        if (a.empty() || b.empty() || a == "bye" || b == "bye" || !route || route->winner.empty())
            continue;
        if (!chart.text(route->winner.front().array, route->winner.front().rule.at(m.pairIndex)).empty())
            continue;
        chart.setHighlight(m.array, 2 * m.pairIndex - 1, true);
        chart.setHighlight(m.array, 2 * m.pairIndex, true);
        ++playable;
        // Table numbers run from 1 to 12, matching setTableCount(12), and only matches that have a
        // table label use one up.
        if (m.tableIndex >= 0 && table <= 12)
            chart.setText(t.idTables, m.tableIndex, "Table " + std::to_string(table++));
    }
    // Counts every highlighted match, including those that got no table.
    chart.setMatches(playable);
}

}  // namespace quillon
