// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/playerroster.h"

#include "engine/byetext.h"
#include "engine/chartmodel.h"
#include "engine/chartpasses.h"
#include "engine/lateentry.h"
#include "engine/withdrawal.h"

#include <algorithm>
#include <array>
#include <set>

namespace quillon {
namespace {

// UTF-8 of the characters trimmed from a name's ends: the ASCII blanks, the Unicode space
// and line separators, and the byte order mark.
constexpr std::array<std::string_view, 26> kBlanks = {
    " ",
    "\t",
    "\n",
    "\v",
    "\f",
    "\r",
    "\xC2\x85",
    "\xC2\xA0",
    "\xE1\x9A\x80",
    "\xE2\x80\x80",
    "\xE2\x80\x81",
    "\xE2\x80\x82",
    "\xE2\x80\x83",
    "\xE2\x80\x84",
    "\xE2\x80\x85",
    "\xE2\x80\x86",
    "\xE2\x80\x87",
    "\xE2\x80\x88",
    "\xE2\x80\x89",
    "\xE2\x80\x8A",
    "\xE2\x80\xA8",
    "\xE2\x80\xA9",
    "\xE2\x80\xAF",
    "\xE2\x81\x9F",
    "\xE3\x80\x80",
    "\xEF\xBB\xBF",
};

// Returns the byte length of the first blank found at the front, or 0 when there is none, which is
// what stops the trimming loop in trimmed.
size_t blankAtStart(std::string_view s)
{
    for (std::string_view blank : kBlanks)
        if (s.starts_with(blank))
            return blank.size();
    return 0;
}

size_t blankAtEnd(std::string_view s)
{
    for (std::string_view blank : kBlanks)
        if (s.ends_with(blank))
            return blank.size();
    return 0;
}

}  // namespace

// Strips one blank at a time from each end until none is left, so mixed runs such as "\t p1\r\n"
// give "p1" and a name made only of blanks becomes empty.
std::string PlayerRoster::trimmed(std::string_view name)
{
    while (const size_t n = blankAtStart(name))
        name.remove_prefix(n);
    while (const size_t n = blankAtEnd(name))
        name.remove_suffix(n);
    return std::string(name);
}

std::string PlayerRoster::entered(std::string_view typed) { return ByeText::normalise(trimmed(typed)); }

bool PlayerRoster::isPlayer(std::string_view name) { return ByeText::isRealPlayer(name); }

int PlayerRoster::countPlayers(const std::vector<std::string>& names)
{
    return static_cast<int>(
        std::count_if(names.begin(), names.end(), [](const std::string& n) { return isPlayer(n); }));
}

// The sets hold views into names, which outlive this call; only the second sighting of a name
// passes both inserts, so ["a","b","a","a"] gives ["a"].
std::vector<std::string> PlayerRoster::duplicates(const std::vector<std::string>& names)
{
    std::set<std::string_view> seen, reported;
    std::vector<std::string> out;
    for (const std::string& name : names) {
        // Empty slots and byes never count as repeats, however often they appear.
        if (!isPlayer(name))
            continue;
        if (!seen.insert(name).second && reported.insert(name).second)
            out.push_back(name);
    }
    return out;
}

std::vector<std::string> PlayerRoster::firstRound(const ChartModel& chart)
{
    std::vector<std::string> names;
    const int idMain = chart.chartTemplate().idMain;
    for (int i = 1; i <= chart.playerCount(); ++i)
        names.push_back(chart.text(idMain, i));
    return names;
}

void PlayerRoster::writeFirstRound(ChartModel& chart, const std::vector<std::string>& names)
{
    const int idMain = chart.chartTemplate().idMain;
    for (int i = 1; i <= chart.playerCount(); ++i) {
        // A shorter list empties the remaining slots; entries past the chart's player count are
        // not written.
        const size_t at = static_cast<size_t>(i - 1);
        chart.setText(idMain, i, at < names.size() ? names[at] : std::string());
    }
    chart.setDetail(Detail::Players, std::to_string(countPlayers(names)));
}

// On a started chart each late entry is replayed in order: its earlier first round is written and
// recounted, so LateEntry::add finds the same byes the list saw before taking one.
void PlayerRoster::apply(ChartModel& chart, const PlayerListRequest& request)
{
    if (chart.started()) {
        for (const PlayerListRequest::LateEntryStep& entry : request.lateEntries) {
            writeFirstRound(chart, entry.firstRoundBefore);
            ChartPasses::run(chart);
            LateEntry::add(chart, entry.name);
        }
    }
    // The final list is written after the replays, so it overrides whatever the replays left in
    // lblMain.
    writeFirstRound(chart, request.firstRound);
    chart.setSeeded(request.seeded);
    // Withdrawals run only after the recount, on the chart as the final first round leaves it.
    if (chart.started()) {
        ChartPasses::run(chart);
        for (const std::string& name : request.withdrawals)
            Withdrawal::withdraw(chart, name);
    }
}

}  // namespace quillon
