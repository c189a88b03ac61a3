// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of a chart's list of players, shared by the player list and quillon-cli new:
// how a typed name is taken, what counts as a player, which names repeat, and how the list
// becomes the first round.
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class ChartModel;
struct ChartTemplate;

// What the player list asks of a chart when it closes.
struct PlayerListRequest {
    std::vector<std::string> firstRound;  // [0] is lblMain(1)
    bool seeded = false;
    const ChartTemplate* chartType = nullptr;  // another template chosen, or null
    // Players added after the start, in order, each with the first round as it stood just
    // before: replayed on the chart so it takes the same byes back as the list showed.
    struct LateEntryStep {
        std::vector<std::string> firstRoundBefore;
        std::string name;
    };
    std::vector<LateEntryStep> lateEntries;
    // Players the list withdrew (Remove on a player who has played), in order; each
    // withdrawn once the first round is written.
    std::vector<std::string> withdrawals;
};

class PlayerRoster {
public:
    // Without the blanks around it (ASCII and Unicode spaces, line separators, a byte order
    // mark): "p1 " is p1, and "   " is no name at all.
    static std::string trimmed(std::string_view name);
    // A name as the list takes it: trimmed, and the other spellings of "bye" made "bye".
    static std::string entered(std::string_view typed);
    // Not empty and not a bye.
    static bool isPlayer(std::string_view name);
    static int countPlayers(const std::vector<std::string>& names);
    // The players named more than once, each once, in the order they first repeat.
    static std::vector<std::string> duplicates(const std::vector<std::string>& names);

    // lblMain(1..N) of a chart, names[0] being lblMain(1).
    static std::vector<std::string> firstRound(const ChartModel& chart);
    // Writes names into lblMain(1..N) (slots beyond them emptied) and the number of players
    // into the Players detail.
    static void writeFirstRound(ChartModel& chart, const std::vector<std::string>& names);
    // What a closed player list asks of its chart, the chart type aside: the late entries as
    // the list tried them (each on the first round as it stood then), the first round, Seed
    // Players, and the recount of a started chart.
    static void apply(ChartModel& chart, const PlayerListRequest& request);
};

}  // namespace quillon
