// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartkeyboard.h"

#include "engine/indexing.h"
#include "engine/tableassignment.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace quillon {
namespace {

// tableOf treats a label equal to this string like an empty one.
const std::string kNoTable = "*@*";

// The indices of one array, top to bottom on the chart.
std::vector<int> columnOrder(const ChartModel& chart, int arrayId)
{
    std::vector<int> order = chart.chartTemplate().array(arrayId).indices;
    const ChartLayout& layout = chart.layout();
    // The stable sort keeps template order for seats that share the same top.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return layout.rect(arrayId, a).top < layout.rect(arrayId, b).top; });
    return order;
}

}  // namespace

// Arrays are taken by ascending id, and each player array's indices in the template's own order.
std::vector<SlotRef> ChartKeyboard::seats(const ChartTemplate& t)
{
    std::vector<SlotRef> out;
    for (int id = 0; id < static_cast<int>(t.arrays.size()); ++id)
        if (t.isPlayerArray(id))
            for (int index : t.array(id).indices)
                out.push_back({id, index});
    return out;
}

bool ChartKeyboard::playable(const ChartModel& chart, const Match& m)
{
    // Pair p holds seats 2p−1 and 2p, so pairIndex 3 means seats 5 and 6; the match is playable
    // only when both are highlighted.
    return chart.highlighted(m.array, 2 * m.pairIndex - 1) && chart.highlighted(m.array, 2 * m.pairIndex);
}

SlotRef ChartKeyboard::home(const ChartModel& chart)
{
    const ChartTemplate& t = chart.chartTemplate();
    const Match* best = nullptr;
    for (const Match& m : t.matches) {
        if (!playable(chart, m))
            continue;
        // An unnumbered match (number 0) ranks as INT_MAX, after every numbered one; the strict
        // comparison keeps the earliest of equal numbers.
        const int number = m.number ? m.number : INT_MAX;
        if (!best || number < (best->number ? best->number : INT_MAX))
            best = &m;
    }
    if (best)
        return {best->array, 2 * best->pairIndex - 1};
    // With nothing playable, the first index of the main array is used.
    return {t.idMain, t.array(t.idMain).indices.front()};
}

std::optional<SlotRef> ChartKeyboard::vertical(const ChartModel& chart, SlotRef seat, int direction)
{
    const std::vector<int> order = columnOrder(chart, seat.array);
    const auto at = std::find(order.begin(), order.end(), seat.index);
    if (at == order.end())
        return std::nullopt;
    // Direction −1 moves up and +1 down in column order; stepping past either end gives no seat.
    const auto pos = (at - order.begin()) + direction;
    if (pos < 0 || pos >= static_cast<long>(order.size()))
        return std::nullopt;
    return SlotRef{seat.array, order[static_cast<size_t>(pos)]};
}

std::optional<SlotRef> ChartKeyboard::forward(const ChartTemplate& t, SlotRef seat)
{
    const PressRoute* route = t.routeOf(seat.array);
    if (!route || route->winner.empty())
        return std::nullopt;
    const Seat& s = route->winner.front();
    // Seats 5 and 6 both map to pair 3, whose entry in the first winner rule gives the destination
    // index, which is checked against the target array.
    const SlotRef to{s.array, s.rule.at((seat.index + 1) / 2)};
    if (!t.array(to.array).has(to.index))
        return std::nullopt;
    return to;
}

std::optional<SlotRef> ChartKeyboard::back(const ChartModel& chart, SlotRef seat)
{
    const ChartTemplate& t = chart.chartTemplate();
    std::vector<SlotRef> sources;
    // Every route is scanned, winners' seats before losers', collecting each index k of its array
    // whose pair leads to this seat.
    for (const PressRoute& route : t.routes) {
        const SlotArray& from = t.array(route.array);
        auto collect = [&](const std::vector<Seat>& seatsOut) {
            for (const Seat& s : seatsOut) {
                if (s.array != seat.array)
                    continue;
                for (int k : from.indices)
                    if (s.rule.at((k + 1) / 2) == seat.index)
                        sources.push_back({route.array, k});
            }
        };
        collect(route.winner);
        collect(route.loser);
    }
    if (sources.empty())
        return std::nullopt;
    // A seat with a name prefers the source holding the same name, so the step back follows that
    // player; otherwise it takes the first source found.
    const std::string& name = chart.text(seat.array, seat.index);
    if (!name.empty())
        for (const SlotRef& s : sources)
            if (chart.text(s.array, s.index) == name)
                return s;
    return sources.front();
}

const Match* ChartKeyboard::matchOf(const ChartTemplate& t, SlotRef seat)
{
    // The seat's pair number, as in playable: seats 2p−1 and 2p play match pair p.
    const int p = (seat.index + 1) / 2;
    for (const Match& m : t.matches)
        if (m.array == seat.array && m.pairIndex == p)
            return &m;
    return nullptr;
}

int ChartKeyboard::gamesLabelOf(const ChartTemplate& t, SlotRef seat)
{
    if (t.idGamesWon < 0)
        return -1;
    const SlotArray& games = t.array(t.idGamesWon);
    // gamesSlot and the games array's indices are paired by position; the loop stops at the
    // shorter of the two.
    for (size_t i = 0; i < t.gamesSlot.size() && i < games.indices.size(); ++i)
        if (t.gamesSlot[i] == seat)
            return games.indices[i];
    return -1;
}

SlotRef ChartKeyboard::seatOfGamesLabel(const ChartTemplate& t, int gamesIndex)
{
    // A default SlotRef comes back when the chart has no games array or the index is not in it.
    if (t.idGamesWon < 0 || !t.array(t.idGamesWon).has(gamesIndex))
        return {};
    // The label's position in its array picks its seat from gamesSlot; a position beyond gamesSlot
    // gives the default SlotRef.
    const int position = at(t.array(t.idGamesWon).position, gamesIndex);
    return position < static_cast<int>(t.gamesSlot.size()) ? at(t.gamesSlot, position) : SlotRef{};
}

QString ChartKeyboard::roundName(const ChartTemplate& t, int arrayId)
{
    const SlotArray& a = t.array(arrayId);
    if (a.losers)
        return QCoreApplication::translate("quillon::ChartKeyboard", "Losers' round %1").arg(a.round);
    // The first round is the winners' first; lblWinner r is the round after it.
    const int round = a.round + 1;
    // Charts of board type "se" have only one side, so rounds carry no winners' prefix.
    if (t.boardType == "se")
        return QCoreApplication::translate("quillon::ChartKeyboard", "Round %1").arg(round);
    return QCoreApplication::translate("quillon::ChartKeyboard", "Winners' round %1").arg(round);
}

QString ChartKeyboard::tableOf(const ChartModel& chart, const Match& m)
{
    // With no tables, no label is named, whatever labelOf would give.
    if (chart.tableCount() == 0)
        return {};
    const std::string label = TableAssignment::labelOf(chart, m);
    if (label.empty() || label == kNoTable)
        return {};
    return QString::fromStdString(label);
}

QString ChartKeyboard::seatName(const ChartModel& chart, SlotRef seat)
{
    const ChartTemplate& t = chart.chartTemplate();
    const Match* m = matchOf(t, seat);
    QString where = roundName(t, seat.array);
    // A seat with neither a match nor a route out is an end of the chart: the losers' side winner
    // or the champion.
    if (!m && !t.routeOf(seat.array))
        where = t.array(seat.array).losers
            ? QCoreApplication::translate("quillon::ChartKeyboard", "Losers' side winner")
            : QCoreApplication::translate("quillon::ChartKeyboard", "Champion");
    else if (m && m->number > 0)
        where += QCoreApplication::translate("quillon::ChartKeyboard", ", match %1").arg(m->number);
    if (m)
        where += QCoreApplication::translate("quillon::ChartKeyboard", ", seat %1").arg(seat.index % 2 ? 1 : 2);
    const QString name = QString::fromStdString(chart.text(seat.array, seat.index));
    QString out = where + QStringLiteral(": ") + (name.isEmpty() ? QStringLiteral("empty") : name);
    if (chart.highlighted(seat.array, seat.index))
        out += QCoreApplication::translate("quillon::ChartKeyboard", ", playable");
    if (m) {
        const QString table = tableOf(chart, *m);
        // The table label is lowered to run on inside the sentence: "Table 3" becomes "table 3".
        if (!table.isEmpty())
            out += QStringLiteral(", ") + table.toLower();
    }
    const int games = gamesLabelOf(t, seat);
    // Games are named only when the seat has a label, it is visible and it holds text.
    if (games >= 0 && chart.gamesVisible(games) && !chart.text(t.idGamesWon, games).empty())
        out += QCoreApplication::translate("quillon::ChartKeyboard", ", games won %1")
                   .arg(QString::fromStdString(chart.text(t.idGamesWon, games)));
    return out;
}

QString ChartKeyboard::gamesPrompt(const ChartModel& chart, int gamesIndex)
{
    const ChartTemplate& t = chart.chartTemplate();
    const SlotRef seat = seatOfGamesLabel(t, gamesIndex);
    // A negative array means the label has no seat, so the question names no player.
    if (seat.array < 0)
        return QCoreApplication::translate("quillon::ChartKeyboard", "Enter number of games won");
    const QString name = QString::fromStdString(chart.text(seat.array, seat.index));
    QString out = name.isEmpty() ? QCoreApplication::translate("quillon::ChartKeyboard", "Games won")
                                 : QCoreApplication::translate("quillon::ChartKeyboard", "Games won by %1").arg(name);
    const Match* m = matchOf(t, seat);
    if (m && m->number > 0)
        out += QCoreApplication::translate("quillon::ChartKeyboard", " (match %1)").arg(m->number);
    return out;
}

}  // namespace quillon
