// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/results.h"

#include "engine/byetext.h"
#include "engine/indexing.h"
#include "engine/tableassignment.h"

#include <algorithm>
#include <climits>
#include <map>
#include <mutex>

namespace quillon {
namespace {

constexpr int kFar = INT_MAX / 2;
constexpr int kUnknown = -2;  // occupant not worked out yet

// Who fills a seat: the winner or the loser of one match.
struct Feeder {
    int array = -1;
    int p = 0;
    bool winner = true;
};

// The shape of one template as results need it, worked out once.
struct Shape {
    std::vector<int> matchArrays;  // arrays that play matches, in t.matches order
    std::map<std::pair<int, int>, Feeder> feeders;  // (array, index) -> the match that fills it
    std::vector<int> distance;  // [array] wins from the title, kFar for none
    // Places come in groups, best first: 0 is the champion, then one group per distance from
    // the title among the arrays whose losers leave.
    std::vector<int> group;  // [array] group of those it eliminates, 0 if none
    std::vector<int> groupSize;  // [group] matches that eliminate into it
    std::vector<int> worst;  // [array] worst group reachable from a seat of it
    std::vector<int> afterWin;  // [array] worst group once a match of it is won
    std::vector<char> eliminates;  // [array] its losers leave the event
    int finalArray = -1;
    std::vector<ResultsModel::PlaceRange> ranges;
};

bool isMatchArray(const Shape& s, int id)
{
    return std::find(s.matchArrays.begin(), s.matchArrays.end(), id) != s.matchArrays.end();
}

// Records the matches of array `a` as the feeders of the seats they fill; true when its
// losers drop to another bracket rather than leave.
bool addFeeders(const ChartTemplate& t, const PressRoute& route, int a, Shape& s)
{
    bool dropsSomewhere = false;
    for (int p = 1; p <= t.array(a).size() / 2; ++p) {
        for (const Seat& seat : route.winner)
            if (t.isPlayerArray(seat.array))
                s.feeders[{seat.array, seat.rule.at(p)}] = {a, p, true};
        for (const Seat& seat : route.loser)
            if (t.isPlayerArray(seat.array)) {
                s.feeders[{seat.array, seat.rule.at(p)}] = {a, p, false};
                dropsSomewhere = true;
            }
    }
    return dropsSomewhere;
}

// The arrays that play matches, who fills each seat, which arrays eliminate and which
// match is the final.
void findRoutes(const ChartTemplate& t, Shape& s)
{
    for (const Match& m : t.matches)
        if (s.matchArrays.empty() || s.matchArrays.back() != m.array)
            s.matchArrays.push_back(m.array);
    const int champion = at(t.idWinner, t.winnerRounds);

    s.eliminates.assign(t.arrays.size(), 0);
    for (int a : s.matchArrays) {
        const PressRoute* route = t.routeOf(a);
        const bool dropsSomewhere = addFeeders(t, *route, a, s);
        at(s.eliminates, a) = dropsSomewhere ? 0 : 1;
        for (const Seat& seat : route->winner)
            if (seat.array == champion)
                s.finalArray = a;
    }
}

// Wins still needed for the title from a seat of each array; arrays that play no match
// of their own (the champion's aside) lead nowhere.
void measureDistances(const ChartTemplate& t, Shape& s)
{
    s.distance.assign(t.arrays.size(), -1);
    at(s.distance, at(t.idWinner, t.winnerRounds)) = 0;
    auto distanceOf = [&](auto&& self, int a) -> int {
        int& d = at(s.distance, a);
        if (d >= 0)
            return d;
        d = kFar;
        if (!isMatchArray(s, a))
            return d;
        int best = kFar;
        for (const Seat& seat : t.routeOf(a)->winner)
            if (t.isPlayerArray(seat.array))
                best = std::min(best, self(self, seat.array));
        return d = best >= kFar ? kFar : best + 1;
    };
    for (int a : s.matchArrays)
        distanceOf(distanceOf, a);
}

// Places: the champion, then the eliminating rounds nearest the title first; rounds
// as far from the title share one range.
void groupPlaces(const ChartTemplate& t, Shape& s)
{
    std::map<int, int> leaving;  // distance -> players leaving there
    for (int a : s.matchArrays)
        if (at(s.eliminates, a))
            leaving[at(s.distance, a)] += t.array(a).size() / 2;
    std::map<int, int> groupOfDistance;
    s.groupSize.push_back(1);
    for (const auto& [d, count] : leaving) {
        groupOfDistance[d] = static_cast<int>(s.groupSize.size());
        s.groupSize.push_back(count);
    }
    s.ranges.push_back({1, 1});
    for (size_t g = 1, next = 2; g < s.groupSize.size(); next += static_cast<size_t>(s.groupSize[g]), ++g)
        s.ranges.push_back({static_cast<int>(next), static_cast<int>(next) + s.groupSize[g] - 1});
    s.group.assign(t.arrays.size(), 0);
    for (int a : s.matchArrays)
        if (at(s.eliminates, a))
            at(s.group, a) = groupOfDistance[at(s.distance, a)];
}

// The worst a player can still finish from a seat: lose every match from there on.
void findWorstPlaces(const ChartTemplate& t, Shape& s)
{
    s.worst.assign(t.arrays.size(), -1);
    auto worstOf = [&](auto&& self, int a) -> int {
        int& w = at(s.worst, a);
        if (w >= 0)
            return w;
        w = 0;
        if (!isMatchArray(s, a))
            return w;
        if (at(s.eliminates, a))
            return w = at(s.group, a);
        int result = 0;
        for (const Seat& seat : t.routeOf(a)->loser)
            if (t.isPlayerArray(seat.array))
                result = std::max(result, self(self, seat.array));
        return w = result;
    };
    s.afterWin.assign(t.arrays.size(), 0);
    for (int a : s.matchArrays) {
        worstOf(worstOf, a);
        int best = kFar;
        for (const Seat& seat : t.routeOf(a)->winner)
            if (t.isPlayerArray(seat.array) && isMatchArray(s, seat.array))
                best = std::min(best, worstOf(worstOf, seat.array));
        at(s.afterWin, a) = best >= kFar ? 0 : best;
    }
}

Shape buildShape(const ChartTemplate& t)
{
    Shape s;
    findRoutes(t, s);
    measureDistances(t, s);
    groupPlaces(t, s);
    findWorstPlaces(t, s);
    return s;
}

const Shape& shapeOf(const ChartTemplate& t)
{
    static std::mutex mutex;
    static std::map<const ChartTemplate*, Shape> cache;
    const std::lock_guard lock(mutex);
    auto it = cache.find(&t);
    if (it == cache.end())
        it = cache.emplace(&t, buildShape(t)).first;
    return it->second;
}

std::optional<int> wholeNumber(const std::string& s)
{
    if (s.empty() || s.size() > 6 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(s);
}

class Reader {
public:
    Reader(const ChartModel& chart, const Shape& shape) : c(chart), t(chart.chartTemplate()), s(shape)
    {
        m_occupant.resize(t.arrays.size());
        for (size_t id = 0; id < t.arrays.size(); ++id)
            if (t.isPlayerArray(static_cast<int>(id)))
                m_occupant[id].assign(static_cast<size_t>(t.arrays[id].size()), kUnknown);
        for (size_t pos = 0; pos < t.gamesSlot.size(); ++pos)
            m_gamesAt[{t.gamesSlot[pos].array, t.gamesSlot[pos].index}] = static_cast<int>(pos);
        for (int i = 1; i <= t.playerCount; ++i)
            if (ByeText::isRealPlayer(c.text(t.idMain, i))) {
                playerOfSeat[i] = static_cast<int>(seats.size());
                seats.push_back(i);
            }
    }

    // The player in a seat, followed from the first round by the texts the presses copied.
    int who(int array, int index)
    {
        int& o = at(at(m_occupant, array), index - 1);
        if (o != kUnknown)
            return o;
        o = kNoPlayer;
        const std::string& text = c.text(array, index);
        if (!ByeText::isRealPlayer(text))
            return o;
        if (array == t.idMain)
            return o = playerOfSeat.at(index);
        const auto f = s.feeders.find({array, index});
        if (f == s.feeders.end())
            return o;
        const int a = f->second.array, p = f->second.p;
        if (c.text(a, 2 * p - 1) == text)
            return o = who(a, 2 * p - 1);
        if (c.text(a, 2 * p) == text)
            return o = who(a, 2 * p);
        return o;
    }

    std::optional<int> games(int array, int index) const
    {
        const auto it = m_gamesAt.find({array, index});
        if (it == m_gamesAt.end())
            return std::nullopt;
        return wholeNumber(c.textAt(t.idGamesWon, it->second));
    }

    const ChartModel& c;
    const ChartTemplate& t;
    const Shape& s;
    std::vector<int> seats;  // player id -> lblMain index
    std::map<int, int> playerOfSeat;

private:
    std::vector<std::vector<int>> m_occupant;
    std::map<std::pair<int, int>, int> m_gamesAt;
};

int primaryWinnerSeat(const ChartTemplate& t, int array, int p, int& seatArray)
{
    for (const Seat& seat : t.routeOf(array)->winner)
        if (t.isPlayerArray(seat.array)) {
            seatArray = seat.array;
            return seat.rule.at(p);
        }
    seatArray = -1;
    return 0;
}

std::string placeText(int low, int high)
{
    return low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
}

// What compute gathers per player while it walks the matches.
struct Tally {
    Tally(const Shape& shape, std::vector<Standing> standings)
        : st(std::move(standings)), placedGroup(st.size(), -1), openWorst(st.size(), kFar), wonWorst(st.size(), kFar),
          capacity(shape.groupSize)
    {}

    std::vector<Standing> st;
    // Per player: the group he left in, else the worst group still open to him from his
    // undecided matches, else from the matches he won.
    std::vector<int> placedGroup;
    std::vector<int> openWorst;
    std::vector<int> wonWorst;
    // Places each group can still give a real player: a bye's walk-over eliminates nobody.
    std::vector<int> capacity;
};

std::vector<Standing> initialStandings(const Reader& r, const ResultsInput& input)
{
    const ChartModel& chart = r.c;
    const int n = static_cast<int>(r.seats.size());
    std::vector<Standing> st(static_cast<size_t>(n));
    const std::vector<std::string>& withdrawnNames = chart.withdrawn();
    for (int i = 0; i < n; ++i) {
        Standing& s = at(st, i);
        s.name = chart.text(r.t.idMain, at(r.seats, i));
        s.seat = at(r.seats, i);
        // Withdrawn by the chart's own record, or as the caller says.
        s.withdrawn = std::find(input.withdrawnSeats.begin(), input.withdrawnSeats.end(), s.seat) !=
                input.withdrawnSeats.end() ||
            std::find(withdrawnNames.begin(), withdrawnNames.end(), s.name) != withdrawnNames.end();
    }
    return st;
}

std::string payoutRow(const ChartModel& chart, const std::vector<Seat>& seats, int p)
{
    const ChartTemplate& t = chart.chartTemplate();
    for (const Seat& seat : seats)
        if (seat.array == t.idFinish) {
            const std::string& money = chart.text(t.idPayout, seat.rule.at(p));
            return money == "0.00" ? std::string() : money;
        }
    return {};
}

// The match's name, table and seats; counts the real players and byes in them.
MatchResult describeMatch(Reader& r, const Match& m, int& real, int& byes)
{
    const ChartModel& chart = r.c;
    const SlotArray& a = r.t.array(m.array);
    MatchResult mr;
    mr.side = a.losers ? MatchSide::Losers : m.array == r.s.finalArray ? MatchSide::Final : MatchSide::Winners;
    mr.round = a.losers ? a.round : a.round + 1;
    mr.inRound = m.pairIndex;
    mr.number = m.number;
    mr.id = std::string(a.losers ? "L" : "W") + std::to_string(mr.round) + "-" + std::to_string(m.pairIndex);
    if (std::string label = TableAssignment::labelOf(chart, m); label != "*@*")
        mr.table = std::move(label);
    real = 0;
    byes = 0;
    for (int k = 0; k < 2; ++k) {
        const int index = 2 * m.pairIndex - 1 + k;
        MatchSeat& seat = at(mr.seats, k);
        seat.name = chart.text(m.array, index);
        seat.player = r.who(m.array, index);
        seat.games = r.games(m.array, index);
        real += ByeText::isRealPlayer(seat.name) ? 1 : 0;
        byes += seat.name == kBye ? 1 : 0;
    }
    return mr;
}

MatchResult readMatch(Reader& r, const Match& m, const std::vector<Standing>& st)
{
    const ChartModel& chart = r.c;
    int real = 0, byes = 0;
    MatchResult mr = describeMatch(r, m, real, byes);
    int winnerArray = -1;
    const int winnerIndex = primaryWinnerSeat(r.t, m.array, m.pairIndex, winnerArray);
    const std::string& moved = winnerArray >= 0 ? chart.text(winnerArray, winnerIndex) : std::string();
    if (chart.started() && !moved.empty() && real + byes == 2) {
        if (moved == mr.seats[0].name)
            mr.winner = 0;
        else if (moved == mr.seats[1].name)
            mr.winner = 1;
    }
    if (byes == 2) {
        mr.state = MatchState::NoPlayers;
    } else if (mr.winner >= 0 && byes == 1) {
        mr.state = MatchState::WalkOver;
        mr.walkOver = WalkOverReason::Bye;
    } else if (mr.winner >= 0) {
        const int loser = at(mr.seats, mr.loser()).player;
        // A withdrawal ends a player's event: the match he leaves in is the walk-over,
        // his earlier losses were played.
        const bool withdrew = loser >= 0 && at(st, loser).withdrawn && at(r.s.eliminates, m.array);
        mr.state = withdrew ? MatchState::WalkOver : MatchState::Finished;
        mr.walkOver = withdrew ? WalkOverReason::Withdrawal : WalkOverReason::None;
    } else {
        mr.state = chart.started() && real == 2 ? MatchState::Playable : MatchState::Waiting;
    }
    return mr;
}

// What one decided or open seat of a match tells about its player.
void tallySeat(const Reader& r, const Match& m, const MatchResult& mr, int k, Tally& tally)
{
    const int pl = at(mr.seats, k).player;
    if (pl < 0)
        return;
    const Shape& shape = r.s;
    const size_t ai = static_cast<size_t>(m.array);
    Standing& s = at(tally.st, pl);
    if (mr.winner < 0) {
        at(tally.openWorst, pl) = std::min(at(tally.openWorst, pl), shape.worst[ai]);
        return;
    }
    const bool won = mr.winner == k;
    if (mr.state == MatchState::Finished) {
        (won ? s.matchesWon : s.matchesLost) += 1;
        const auto& mine = at(mr.seats, k).games;
        const auto& theirs = at(mr.seats, 1 - k).games;
        if (mine && theirs) {
            s.gamesNoted = true;
            s.gamesWon += *mine;
            s.gamesLost += *theirs;
        }
    }
    const PressRoute* route = r.t.routeOf(m.array);
    if (won && m.array == shape.finalArray) {
        at(tally.placedGroup, pl) = 0;
        s.payout = payoutRow(r.c, route->winner, m.pairIndex);
    } else if (won) {
        at(tally.wonWorst, pl) = std::min(at(tally.wonWorst, pl), shape.afterWin[ai]);
    } else if (shape.eliminates[ai]) {
        at(tally.placedGroup, pl) = shape.group[ai];
        s.payout = payoutRow(r.c, route->loser, m.pairIndex);
    }
}

void tallyMatch(const Reader& r, const Match& m, const MatchResult& mr, Tally& tally)
{
    const Shape& shape = r.s;
    const size_t ai = static_cast<size_t>(m.array);
    if (shape.group[ai] > 0 &&
        (mr.state == MatchState::NoPlayers ||
         (mr.winner >= 0 && !ByeText::isRealPlayer(at(mr.seats, mr.loser()).name))))
        --at(tally.capacity, shape.group[ai]);
    for (int k = 0; k < 2; ++k)
        tallySeat(r, m, mr, k, tally);
}

// The ranges of the groups, best first, over the places real players can take.
void placeStandings(Tally& tally, int n)
{
    const std::vector<int>& capacity = tally.capacity;
    std::vector<ResultsModel::PlaceRange> range(capacity.size());
    range[0] = {1, 1};
    for (size_t g = 1, next = 2; g < capacity.size(); next += static_cast<size_t>(capacity[g]), ++g)
        range[g] = {static_cast<int>(next), static_cast<int>(next) + std::max(capacity[g], 1) - 1};
    for (int i = 0; i < n; ++i) {
        Standing& s = at(tally.st, i);
        const size_t idx = static_cast<size_t>(i);
        if (tally.placedGroup[idx] >= 0) {
            s.placed = true;
            s.placeLow = at(range, tally.placedGroup[idx]).low;
            s.placeHigh = at(range, tally.placedGroup[idx]).high;
        } else {
            const int w = tally.openWorst[idx] < kFar ? tally.openWorst[idx] : tally.wonWorst[idx];
            s.placeLow = 1;
            s.placeHigh = w < kFar ? at(range, w).high : n;
        }
        // Undecided walk-overs still count as places; nobody finishes below the field.
        s.placeLow = std::min(s.placeLow, n);
        s.placeHigh = std::min(s.placeHigh, n);
    }
}

// Standings best place first, and the matches' players renumbered to match.
void sortStandings(Results& out, const std::vector<Standing>& st)
{
    const int n = static_cast<int>(st.size());
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        at(order, i) = i;
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const Standing& a = at(st, x);
        const Standing& b = at(st, y);
        if (a.placeLow != b.placeLow)
            return a.placeLow < b.placeLow;
        if (a.placeHigh != b.placeHigh)
            return a.placeHigh < b.placeHigh;
        return a.seat < b.seat;
    });
    std::vector<int> newIndex(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        at(newIndex, at(order, i)) = i;
        out.standings.push_back(at(st, at(order, i)));
    }
    for (MatchResult& m : out.matches)
        for (MatchSeat& seat : m.seats)
            if (seat.player >= 0)
                seat.player = at(newIndex, seat.player);
}

}  // namespace

std::string Standing::placeText() const { return quillon::placeText(placeLow, placeHigh); }

std::vector<ResultsModel::PlaceRange> ResultsModel::placeRanges(const ChartTemplate& t) { return shapeOf(t).ranges; }

const char* ResultsModel::sideName(MatchSide side)
{
    switch (side) {
    case MatchSide::Winners:
        return "winners";
    case MatchSide::Losers:
        return "losers";
    case MatchSide::Final:
        return "final";
    }
    return "";
}

const char* ResultsModel::stateName(MatchState state)
{
    switch (state) {
    case MatchState::Waiting:
        return "waiting";
    case MatchState::Playable:
        return "playable";
    case MatchState::Finished:
        return "finished";
    case MatchState::WalkOver:
        return "walkover";
    case MatchState::NoPlayers:
        return "noplayers";
    }
    return "";
}

const char* ResultsModel::walkOverName(WalkOverReason reason)
{
    switch (reason) {
    case WalkOverReason::None:
        return "";
    case WalkOverReason::Bye:
        return "bye";
    case WalkOverReason::Withdrawal:
        return "withdrawal";
    }
    return "";
}

Results ResultsModel::compute(const ChartModel& chart, const ResultsInput& input)
{
    const ChartTemplate& t = chart.chartTemplate();
    const Shape& shape = shapeOf(t);
    Reader r(chart, shape);
    const int n = static_cast<int>(r.seats.size());

    Results out;
    out.players = n;
    Tally tally(shape, initialStandings(r, input));
    for (const Match& m : t.matches) {
        MatchResult mr = readMatch(r, m, tally.st);
        tallyMatch(r, m, mr, tally);
        out.matches.push_back(std::move(mr));
    }
    placeStandings(tally, n);
    sortStandings(out, tally.st);
    return out;
}

}  // namespace quillon
