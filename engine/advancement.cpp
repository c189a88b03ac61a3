// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/advancement.h"

#include "engine/byetext.h"
#include "engine/chartpasses.h"

#include <map>
#include <mutex>
#include <stdexcept>

namespace quillon {
namespace {

// Non-left press: the slots emptied, in order. k is the pressed index, p = ceil(k/2),
// j = k/2. A pressed slot without a row empties only itself.
const char* const kClear16se = R"(
lblWinner4(1)  > lblWinner4(1) txtPlayerFinish(1) txtPlayerFinish(2)
)";

// The larger single elimination charts keep their place rows on every clear.
const char* const kClearPlainSe = "";

// Each line names the pressed slot, then the slots a non-left press empties; for example, pressing
// lblWinner2(3) empties lblWinner2(3) and lblLoser2(4), since 10-2k gives 4, and pressing
// lblLoser2(4) has j = 2 and so also empties lblWinner2(3).
const char* const kClear16de = R"(
lblWinner1(k)    > lblWinner1(k) lblLoser1(k)
lblWinner2(k)    > lblWinner2(k) lblLoser2(10-2k)
lblWinner3(k)    > lblWinner3(k) lblLoser4(2k)
lblWinner4(1)    > lblWinner4(1) lblWinner4(2) lblWinner5(1) lblLoser6(2) lblLoser7(1) txtPlayerFinish(1) txtPlayerFinish(2)
lblWinner4(2)    > lblWinner4(2) lblLoser7(1) lblWinner5(1) txtPlayerFinish(1) txtPlayerFinish(2)
lblWinner5(1)    > lblWinner5(1) txtPlayerFinish(1) txtPlayerFinish(2)
lblLoser1(k)     > lblLoser1(k) lblWinner1(k)
lblLoser2(even)  > lblLoser2(k) lblWinner2(5-j)
lblLoser4(even)  > lblLoser4(k) lblWinner3(j)
lblLoser5(k)     > lblLoser5(k) txtPlayerFinish(4)
lblLoser6(1)     > lblLoser6(1) lblWinner4(2) txtPlayerFinish(3)
lblLoser6(2)     > lblLoser6(2) lblWinner4(2) lblWinner4(1) txtPlayerFinish(3)
lblLoser7(1)     > lblLoser7(1) lblWinner4(2)
)";

// The formulas pair up both ways: lblWinner2(5) empties lblLoser2(8), since 18-10 gives 8, and
// lblLoser2(8) has j = 4 and so empties lblWinner2(5), since 9-4 gives 5.
const char* const kClear32de = R"(
lblWinner1(k)    > lblWinner1(k) lblLoser1(k)
lblWinner2(k)    > lblWinner2(k) lblLoser2(18-2k)
lblWinner3(k)    > lblWinner3(k) lblLoser4[k:4,2,8,6]
lblWinner4(k)    > lblWinner4(k) lblLoser6[k:4,2]
lblWinner5(1)    > lblWinner5(1) lblLoser8(2) lblLoser9(1) lblWinner5(2)
lblWinner5(2)    > lblWinner5(2) lblLoser9(1)
lblWinner6(1)    > lblWinner6(1)
lblLoser1(k)     > lblLoser1(k) lblWinner1(k)
lblLoser2(even)  > lblLoser2(k) lblWinner2(9-j)
lblLoser4(even)  > lblLoser4(k) lblWinner3[j:2,1,4,3]
lblLoser6(even)  > lblLoser6(k) lblWinner4[j:2,1]
lblLoser8(1)     > lblLoser8(1)
lblLoser8(2)     > lblLoser8(2) lblWinner5(1)
lblLoser9(1)     > lblLoser9(1) lblWinner5(2)
)";

// A range such as 1..4 limits a line to those indices, and even:2..8 to the even ones among them;
// lblWinner3(2) empties lblLoser4(6), and lblLoser4(6) has j = 3, so 5-j leads back to
// lblWinner3(2).
const char* const kClear64de = R"(
lblWinner1(k)     > lblWinner1(k) lblLoser1(k)
lblWinner2(k)     > lblWinner2(k) lblLoser2(34-2k)
lblWinner3(1..4)  > lblWinner3(k) lblLoser4(10-2k)
lblWinner3(5..8)  > lblWinner3(k) lblLoser4(26-2k)
lblWinner4(1..2)  > lblWinner4(k) lblLoser6(2k+4)
lblWinner4(3..4)  > lblWinner4(k) lblLoser6(2k-4)
lblWinner5(k)     > lblWinner5(k) lblLoser8(2k)
lblWinner6(1)     > lblWinner6(1) lblWinner6(2) lblLoser10(2) lblLoser11(1) txtPlayerFinish(1) txtPlayerFinish(2)
lblWinner6(2)     > lblWinner6(2) lblLoser10(2) lblLoser11(1) txtPlayerFinish(1) txtPlayerFinish(2)
lblWinner7(1)     > lblWinner7(1)
lblLoser1(k)      > lblLoser1(k) lblWinner1(k)
lblLoser2(even)   > lblLoser2(k) lblWinner2(17-j)
lblLoser4(even:2..8)   > lblLoser4(k) lblWinner3(5-j)
lblLoser4(even:10..16) > lblLoser4(k) lblWinner3(13-j)
lblLoser6(even:2..4)   > lblLoser6(k) lblWinner4(j+2)
lblLoser6(even:6..8)   > lblLoser6(k) lblWinner4(j-2)
lblLoser8(even)   > lblLoser8(k) lblWinner5(j)
lblLoser10(2)     > lblLoser10(2) lblWinner6(1) lblWinner6(2)
lblLoser11(1)     > lblLoser11(1) lblWinner6(2)
)";

// The largest chart undoes a winners'-side slot by the drop seat of the match that slot
// plays in, not the match that filled it.
const char* const kClear128de = R"(
lblWinner1(k)      > lblWinner1(k) lblLoser1(k)
lblWinner2(1..16)  > lblWinner2(k) lblLoser4(18-2p)
lblWinner2(17..32) > lblWinner2(k) lblLoser4(50-2p)
lblWinner3(1..8)   > lblWinner3(k) lblLoser6(2p+8)
lblWinner3(9..16)  > lblWinner3(k) lblLoser6(2p-8)
lblWinner4(k)      > lblWinner4(k) lblLoser8(2p)
lblWinner5(1..2)   > lblWinner5(k) lblLoser10(4)
lblWinner5(3..4)   > lblWinner5(k)
lblWinner6(k)      > lblWinner6(k)
lblWinner7(1)      > lblWinner7(1) lblWinner7(2) lblWinner8(1) txtPlayerFinish(1) txtPlayerFinish(2) txtPlayerFinish(3)
lblWinner7(2)      > lblWinner7(2) lblWinner8(1) lblLoser13(1) txtPlayerFinish(1) txtPlayerFinish(2) txtPlayerFinish(3)
lblWinner8(1)      > lblWinner8(1) txtPlayerFinish(1) txtPlayerFinish(2)
lblLoser1(k)       > lblLoser1(k) lblWinner1(k)
lblLoser2(even)    > lblLoser2(k) lblWinner2(33-j)
lblLoser4(even:2..16)  > lblLoser4(k) lblWinner3(9-j)
lblLoser4(even:18..32) > lblLoser4(k) lblWinner3(25-j)
lblLoser13(1)      > lblLoser13(1) lblWinner7(2) lblWinner8(1) txtPlayerFinish(1) txtPlayerFinish(2) txtPlayerFinish(3)
)";

// lblLoser3 uses p, so both slots of a match reach the same targets: lblLoser3(3) and lblLoser3(4)
// both have p = 2 and empty lblLoser4(2) and lblWinner3(4).
const char* const kClear16ms = R"(
lblWinner1(k)    > lblWinner1(k) lblLoser1(k)
lblWinner2(k)    > lblWinner2(k) lblLoser2(10-2k)
lblWinner3(2)    > lblWinner3(2) lblLoser4(1)
lblWinner3(4)    > lblWinner3(4) lblLoser4(2)
lblWinner4(1)    > lblWinner4(1) lblWinner4(2) lblWinner5(1) txtPlayerFinish(1) txtPlayerFinish(2)
lblWinner4(2)    > lblWinner4(2) lblWinner5(1) txtPlayerFinish(1) txtPlayerFinish(2)
lblWinner5(1)    > lblWinner5(1) txtPlayerFinish(1) txtPlayerFinish(2)
lblLoser1(k)     > lblLoser1(k) lblWinner1(k)
lblLoser2(even)  > lblLoser2(k) lblWinner2(5-j)
lblLoser3(k)     > lblLoser3(k) lblLoser4(p) lblWinner3(2p)
lblLoser4(k)     > lblLoser4(k) lblWinner3(2k)
)";

// A slot that no line matches, such as any lblWinner2 slot in this chart, empties only itself when
// pressed.
const char* const kClear32ms = R"(
lblWinner1(k)    > lblWinner1(k) lblLoser1(k)
lblWinner3(even) > lblWinner3(k) lblLoser4[j:2,1,4,3]
lblWinner5(k)    > lblWinner5(k) lblWinner6(1) txtPlayerFinish(1) txtPlayerFinish(2)
lblWinner6(1)    > lblWinner6(1) txtPlayerFinish(1) txtPlayerFinish(2)
lblLoser1(k)     > lblLoser1(k) lblWinner1(k)
lblLoser2(even)  > lblLoser2(k) lblWinner2(9-j)
lblLoser3(k)     > lblLoser3(k) lblLoser4(p) lblWinner3[p:4,2,8,6]
lblLoser4(k)     > lblLoser4(k) lblWinner3[k:4,2,8,6]
)";

// Picks the table by template name; the single elimination charts above 16 share an empty table,
// so a non-left press there empties just the pressed slot.
const char* clearText(const ChartTemplate& t)
{
    static const std::map<std::string, const char*> tables = {
        {"frm16se", kClear16se}, {"frm32se", kClearPlainSe}, {"frm64se", kClearPlainSe}, {"frm128se", kClearPlainSe},
        {"frm16de", kClear16de}, {"frm32de", kClear32de},    {"frm64de", kClear64de},    {"frm128de", kClear128de},
        {"frm16ms", kClear16ms}, {"frm32ms", kClear32ms},
    };
    const auto it = tables.find(t.name);
    // A template without an entry throws instead of falling back, so every template needs a table
    // here.
    if (it == tables.end())
        throw std::logic_error("no clearing table for " + t.name);
    return it->second;
}

// Copies the pressed slot's name as the winner and its partner's name as the loser into the seats
// the template's route lists for this match.
void leftPress(ChartModel& chart, int arrayId, int k)
{
    const ChartTemplate& t = chart.chartTemplate();
    const PressRoute* route = t.routeOf(arrayId);
    if (!route)
        return;  // champion's slot, losers'-bracket champion, qualifier seats
    // p is the match number: slots 1 and 2 make match 1 and slots 3 and 4 make match 2, so k = 5
    // gives p = 3.
    const int p = (k + 1) / 2;
    const std::string winner = chart.text(arrayId, k);
    // The opponent is the other slot of the pair: an odd k takes k+1 and an even k takes k-1, so 5
    // faces 6 and 6 faces 5.
    const std::string loser = chart.text(arrayId, k % 2 ? k + 1 : k - 1);
    for (const Seat& s : route->winner)
        chart.setText(s.array, s.rule.at(p), winner);
    for (const Seat& s : route->loser)
        chart.setText(s.array, s.rule.at(p), loser);
}

// Undoes a result: it empties the slots that the chart's clearing table lists for the pressed
// slot, or only the pressed slot when no line matches.
void otherPress(ChartModel& chart, int arrayId, int k)
{
    const SlotRule* rule = Advancement::clearingRules(chart.chartTemplate()).find(arrayId, k);
    if (!rule) {
        chart.setText(arrayId, k, std::string());
        return;
    }
    // target.at(k) turns the line's formula into an index for this press, so 10-2k gives 4 when k
    // = 3.
    for (const TargetSlot& target : rule->targets)
        chart.setText(target.array, target.at(k), std::string());
}

}  // namespace

// Each template's table is parsed once and kept for the rest of the run, keyed by the template's
// address, so a template must outlive every call that passes it.
const SlotRules& Advancement::clearingRules(const ChartTemplate& t)
{
    static std::mutex mutex;
    static std::map<const ChartTemplate*, SlotRules> cache;
    // The lock covers lookup and insertion together; the returned reference stays valid after the
    // lock is gone because std::map never moves its entries and this cache never erases any.
    const std::lock_guard lock(mutex);
    auto it = cache.find(&t);
    if (it == cache.end())
        it = cache.emplace(&t, SlotRules(t, clearText(t))).first;
    return it->second;
}

// Applies one press, then reruns the chart passes so that every slot derived from it follows the
// change.
PressResult Advancement::press(ChartModel& chart, int arrayId, int index, Button button)
{
    const ChartTemplate& t = chart.chartTemplate();
    // A press is ignored before the chart has started, on a slot the chart lacks, or on an array
    // that holds no players.
    if (!chart.started() || !chart.has(arrayId, index) || !t.isPlayerArray(arrayId))
        return {PressResult::Ignored, index};
    // A non-left press on the main player list changes nothing and returns PlayerPopup to the
    // caller.
    if (button == Button::Other && arrayId == t.idMain)
        return {PressResult::PlayerPopup, index};
    if (button == Button::Left)
        leftPress(chart, arrayId, index);
    else
        otherPress(chart, arrayId, index);
    // Runs for left and other presses alike, after the slots have been written or emptied.
    ChartPasses::run(chart);
    return {PressResult::Applied, index};
}

PressResult Advancement::press(ChartModel& chart, std::string_view array, int index, Button button)
{
    return press(chart, chart.chartTemplate().arrayId(array), index, button);
}

void Advancement::updatePlayerLabel(ChartModel& chart, int index, const std::string& choice)
{
    // An empty choice leaves the chart untouched, Players count included.
    if (choice.empty())
        return;
    const ChartTemplate& t = chart.chartTemplate();
    chart.setText(t.idMain, index, choice);
    // Only real names count: neither an empty seat nor a bye is a player.
    int players = 0;
    // The main list is numbered from 1 to playerCount. The whole list is checked on each call, so
    // other bye spellings anywhere in it become kBye and the count is rebuilt rather than
    // adjusted.
    for (int i = 1; i <= t.playerCount; ++i) {
        const std::string& s = chart.text(t.idMain, i);
        if (ByeText::isOtherSpelling(s))
            chart.setText(t.idMain, i, std::string(kBye));
        else if (ByeText::isRealPlayer(s))
            ++players;
    }
    // The count holds real names only: a slot changed from a name to a bye lowers it, e.g. 16
    // names with one replaced by a bye give 15.
    chart.setDetail(Detail::Players, std::to_string(players));
}

// Unlike updatePlayerLabel, this also reruns the chart passes so that the new name reaches every
// slot derived from it.
void Advancement::applyPlayerChoice(ChartModel& chart, int index, const std::string& choice)
{
    updatePlayerLabel(chart, index, choice);
    ChartPasses::run(chart);
}

}  // namespace quillon
