// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chartlayout.h"

#include "engine/indexing.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

namespace quillon {

namespace {

// Sizes of the printed bracket sheet, in twips.
constexpr int kSlotW = 1215;
// Slot sizes and steps are in twips; a slot's rule line is its bottom edge.
constexpr int kSlotH = 165;
constexpr int kPairStep = 165;  // the two slots of a first-round match touch
constexpr int kMatchStep = 510;  // first-round matches repeat every 510
constexpr int kTableW = 1095;
constexpr int kTableAbove = 180;
constexpr int kTableIndent = 300;
constexpr int kNumberW = 225;
constexpr int kGamesW = 225;
constexpr int kGamesH = 195;
constexpr int kJoin = 20;  // bracket join line, just outside the slot
constexpr int kNoteW = 930;  // "Loser of 123"
constexpr int kNoteGap = 60;
constexpr int kWideNoteW = 1950;  // "Winner of Loser's Bracket"
constexpr int kEntryDrop = 510;  // a seat filled from the other bracket, below its partner's feeders
constexpr int kMainClearance = 240;
constexpr int kHeaderH = 195;
constexpr int kHeaderGap = 60;
constexpr int kLeftMargin = 30;
constexpr int kMargin = 60;
constexpr int kTextFieldH = 180;

// Pairs closer than this cannot hold a games label below the upper slot and another
// above the lower one, so their games labels stand on the slot's line instead.
constexpr int kSameLineBelow = kSlotH + 2 * kGamesH;

// Info block (event details, place table, status, playable count).
constexpr int kPad = 90;
constexpr int kRowStep = 240;
constexpr int kCaptionW = 1050;
constexpr int kFieldW = 1800;
constexpr int kPlaceLabelW = 600;
constexpr int kPlayerW = 1575;
constexpr int kMoneyW = 525;
constexpr int kPlaceRowStep = 180;
constexpr int kCellGap = 30;
constexpr int kBoxGap = 150;
constexpr int kInfoBoxH = 255;  // status and playable-count boxes
// The details box width: 90 + 1050 + 1800 + 90 = 3030.
constexpr int kDetailsW = kPad + kCaptionW + kFieldW + kPad;
// The info block's top stands at the surface margin; shiftUnder() and infoSpot() measure the
// bracket's clearance from it.
constexpr int kInfoTop = kMargin;

// Rounds half away from zero and narrows to int, for the scaled coordinates in rescale().
int lround(double v) { return static_cast<int>(std::lround(v)); }

// Number a header names first: "Winner" is place 1, "5th - 6th" place 5.
int headerPlace(const std::string& text)
{
    // Parses from the first digit; stoi stops at the first non-digit, so "5th - 6th" gives 5. Text
    // with no digit at all counts as place 1, as "Winner" does.
    for (size_t i = 0; i < text.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            return std::stoi(text.substr(i));
    return 1;
}

// Leaves out absent elements, so widenCaptionsTo() only sees controls the layout actually holds.
template <typename T> void pushPresent(std::vector<T*>& list, T* e)
{
    if (e)
        list.push_back(e);
}

// Captions grow to `width` at most (measured on the first), and what is beside them gives it
// up: text fields and headings narrow, the table count selector and the Track Games box,
// narrow already, move. Works on the layout's elements, whose type is its own.
template <typename E> void widenCaptionsTo(const std::vector<E*>& captions, const std::vector<E*>& fields, int width)
{
    // want is measured on the first caption only. extra is capped at half of the narrowest
    // narrowing field's width. Example: width 1300 and a first caption of 1050 give want 250; a
    // 1800-wide text field allows up to 900, so extra is 250. Each caption grows 250, and each
    // field moves 250 right. Text fields also shrink by 250, which keeps their right edge fixed.
    if (captions.empty())
        return;
    const int want = width - captions.front()->r.width;
    if (want <= 0)
        return;
    auto narrows = [](const E* f) { return f->kind != ControlKind::ComboBox && f->kind != ControlKind::CheckBox; };
    int extra = want;
    for (const E* f : fields)
        if (narrows(f))
            extra = std::min(extra, f->r.width / 2);
    for (E* c : captions)
        c->r.width += extra;
    for (E* f : fields) {
        f->r.left += extra;
        if (narrows(f))
            f->r.width -= extra;
    }
}

}  // namespace

// Builds one ChartLayout from a template through build(), whose steps must run in order. Rows fill
// ry, columns then read ry for spacing, the emit steps read both, and emitInfo measures everything
// emitted before it.
class ChartLayoutBuilder {
public:
    explicit ChartLayoutBuilder(const ChartTemplate& chartTemplate) : t(chartTemplate) {}

    ChartLayout build();

private:
    // A single round array drawn as one vertical column.
    struct Column {
        int arrayId = -1;
        int side = 0;  // -1 losers, 0 lblMain, +1 winners
        int x = 0;
        bool sameLine = false;
        bool games = false;
        bool notes = false;
        bool tables = false;
        int next = -1;  // column its winners move to, on the same side
        // top and bottom start inverted and are grown by note() as slots and labels are placed.
        // Headers read them, so headers must be emitted after everything else in the column.
        int top = INT_MAX;
        int bottom = INT_MIN;
    };

    int size(int id) const { return t.array(id).size(); }
    // A same-line games label stands beside the slot, so the column reaches further: 1215 + 225 =
    // 1440.
    int rightExtent(const Column& c) const { return kSlotW + (c.sameLine && c.games ? kGamesW : 0); }
    // ry holds the rule line, so the box's top is ry minus the slot height.
    TwipRect slotRect(int id, int k) const
    {
        const Column& c = at(cols, at(colOf, id));
        return {c.x, at(at(ry, id), k) - kSlotH, kSlotW, kSlotH};
    }
    void placeRows();
    void placeSide(const std::vector<int>& ids, bool losers);
    void placeFedSlots(int prev, int id, bool losers, std::vector<char>& fed);
    void placePartneredSlots(int id, bool losers, const std::vector<char>& fed);
    void placeColumns();
    void markColumnContents();
    void linkColumns();
    void spaceColumns();
    void emitBracket();
    void emitJoins(const Column& col, std::vector<std::vector<char>>& joined);
    void emitSlots(int c, const std::vector<char>& joined);
    void emitGamesLabels();
    void emitMatchNotes();
    void emitHeaders();
    void emitInfo();

    // The steps of emitInfo.
    struct Bounds {
        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    };
    // One control of the info block, relative to the block's top left.
    struct InfoItem {
        TwipRect r{};
        ControlKind kind = ControlKind::Label;
        ChartLayout::Owner owner = ChartLayout::Owner::Slot;
        int arrayId = -1;
        int index = 0;
    };
    struct InfoBlock {
        std::vector<InfoItem> items;
        int width = 0;
        int height = 0;
    };
    struct InfoSpot {
        int left = 0;
        int shift = 0;  // how far the bracket moves down under the block
    };
    Bounds extent() const;  // of everything placed so far
    int captionIndex(CaptionRole role, int which) const;
    InfoItem captionItem(TwipRect r, int index) const;
    static InfoItem cellItem(TwipRect r, ChartCell c);
    static InfoItem boxItem(TwipRect r, int box);
    int addEventDetails(std::vector<InfoItem>& items) const;
    int addStatusAndCount(std::vector<InfoItem>& items, int y) const;
    TwipRect addPlaceTable(std::vector<InfoItem>& items, int left) const;
    InfoBlock infoBlock() const;
    int shiftUnder(const Bounds& bracket, int dx, int left, const InfoBlock& info) const;
    InfoSpot infoSpot(const Bounds& bracket, const InfoBlock& info) const;
    void moveBracket(int dx, int dy);
    void placeInfo(const InfoBlock& info, int left, int top);
    // Widens the column's vertical extent to cover r.
    void note(Column& c, const TwipRect& r)
    {
        c.top = std::min(c.top, r.top);
        c.bottom = std::max(c.bottom, r.bottom());
    }
    // With col < 0 the rect is placed but does not count toward any column's extent; headers use
    // this so they do not push each other outward.
    void put(int id, int index, TwipRect r, int col = -1)
    {
        L.setSlot(id, index, r);
        if (col >= 0)
            note(at(cols, col), r);
    }

    // Short names: the placing code reads as formulas over them.
    // NOLINTBEGIN(readability-identifier-naming)
    const ChartTemplate& t;
    ChartLayout L;
    std::vector<Column> cols;  // left to right
    // Player-array ids not drawn as a column keep -1.
    std::vector<int> colOf;  // array id -> column, -1 for non-round arrays
    // Indexed by 1-based slot number; each inner vector has size()+1 entries, and entry 0 is
    // unused.
    std::vector<std::vector<int>> ry;  // rule line (bottom of the box) per slot
    // The lower feeder slot's rule line, used to drop a winners'-side entry seat below it.
    std::vector<std::vector<int>> feederGap;  // distance of the two slots feeding a slot, 0 for none
    std::vector<std::vector<int>> lowerFeeder;
    // NOLINTEND(readability-identifier-naming)
};

// Sizes the per-slot tables for Player arrays only. lblMain pairs are then placed on a fixed
// rhythm: pair 1 at 165 and 330, pair 2 at 675 and 840, each pair 510 below the last. Each bracket
// side is then placed round by round from lblMain.
void ChartLayoutBuilder::placeRows()
{
    const size_t n = t.arrays.size();
    ry.assign(n, {});
    feederGap.assign(n, {});
    lowerFeeder.assign(n, {});
    for (size_t id = 0; id < n; ++id)
        if (t.arrays[id].kind == SlotArrayKind::Player) {
            ry[id].assign(static_cast<size_t>(t.arrays[id].size() + 1), 0);
            feederGap[id].assign(ry[id].size(), 0);
            lowerFeeder[id].assign(ry[id].size(), 0);
        }
    const int main = t.idMain;
    for (int p = 1; p <= size(main) / 2; ++p) {
        at(at(ry, main), 2 * p - 1) = kMatchStep * (p - 1) + kSlotH;
        at(at(ry, main), 2 * p) = kMatchStep * (p - 1) + kSlotH + kPairStep;
    }

    std::vector<int> winners{main};
    for (int r = 1; r <= t.winnerRounds; ++r)
        winners.push_back(at(t.idWinner, r));
    std::vector<int> losers{main};
    for (int r = 1; r <= t.loserRounds; ++r)
        losers.push_back(at(t.idLoser, r));
    placeSide(winners, false);
    placeSide(losers, true);
}

// Each later slot stands between the two slots that feed it; seats filled from the other
// bracket (drop seats, the grand-final seat, qualifiers) are placed by their partner.
void ChartLayoutBuilder::placeSide(const std::vector<int>& ids, bool losers)
{
    // prev starts at lblMain, so each round is placed from the round listed before it. fed is
    // reset per round and tells placePartneredSlots which slots still have no position.
    int prev = t.idMain;
    std::vector<char> fed;
    for (size_t r = 1; r < ids.size(); ++r) {
        const int id = ids[r];
        fed.assign(at(ry, id).size(), 0);
        placeFedSlots(prev, id, losers, fed);
        placePartneredSlots(id, losers, fed);
        prev = id;
    }
}

// Losers' round 1 is fed by lblMain's losers; every other round is fed by the previous round's
// winners. Each seat rule maps pair p to a slot k, and k values outside the array are skipped. The
// slot stands midway between its two feeders: a pair at 165 and 330 puts it at 247 (integer
// division), with gap 165 and lower feeder 330.
void ChartLayoutBuilder::placeFedSlots(int prev, int id, bool losers, std::vector<char>& fed)
{
    const PressRoute* route = t.routeOf(prev);
    if (!route)
        return;
    auto& y = at(ry, id);
    const auto& seats = (losers && prev == t.idMain) ? route->loser : route->winner;
    for (const Seat& seat : seats) {
        if (seat.array != id)
            continue;
        for (int p = 1; p <= size(prev) / 2; ++p) {
            const int k = seat.rule.at(p);
            if (k < 1 || k >= static_cast<int>(y.size()))
                continue;
            const int a = at(at(ry, prev), 2 * p - 1);
            const int b = at(at(ry, prev), 2 * p);
            at(y, k) = (a + b) / 2;
            at(at(feederGap, id), k) = b - a;
            at(at(lowerFeeder, id), k) = b;
            at(fed, k) = 1;
        }
    }
}

// An unfed slot is placed by its partner in the pair: an odd k stands above partner k+1, and an
// even k below partner k-1. The spacing is the partner's feeder gap but at least 510. On the
// winners' side a lower seat drops 510 below the partner's lower feeder instead. For example, a
// partner at 247 with lower feeder 330 puts it at 840.
void ChartLayoutBuilder::placePartneredSlots(int id, bool losers, const std::vector<char>& fed)
{
    auto& y = at(ry, id);
    for (int k = 1; k < static_cast<int>(y.size()); ++k) {
        if (at(fed, k))
            continue;
        const int partner = (k % 2) ? k + 1 : k - 1;
        const int dir = (k % 2) ? -1 : 1;
        if (partner < 1 || partner >= static_cast<int>(y.size()) || !at(fed, partner)) {
            at(y, k) = kMatchStep * k;  // not reached by the ten templates
            continue;
        }
        const int py = at(y, partner);
        const int gap = std::max(at(at(feederGap, id), partner), kMatchStep);
        if (losers) {
            // Drop seats continue the column's even rhythm, in the gaps of the column
            // that feeds it, where their "Loser of" notes have room.
            at(y, k) = py + dir * gap;
        } else {
            const int low = at(at(lowerFeeder, id), partner);
            at(y, k) = dir > 0 ? low + kEntryDrop : py - gap;
        }
    }
}

// Columns run left to right: losers' rounds from the highest down to round 1, then lblMain, then
// winners' rounds upwards. Column x positions, links and contents are filled in by the three steps
// that follow.
void ChartLayoutBuilder::placeColumns()
{
    colOf.assign(t.arrays.size(), -1);
    for (int r = t.loserRounds; r >= 1; --r)
        cols.push_back({.arrayId = at(t.idLoser, r), .side = -1});
    cols.push_back({.arrayId = t.idMain, .side = 0});
    for (int r = 1; r <= t.winnerRounds; ++r)
        cols.push_back({.arrayId = at(t.idWinner, r), .side = 1});
    for (size_t c = 0; c < cols.size(); ++c)
        at(colOf, cols[c].arrayId) = static_cast<int>(c);

    markColumnContents();
    linkColumns();
    spaceColumns();
}

// A column shows games, tables or "Loser of" notes when any template entry places one in its
// array. sameLine is set when the closest pair in the column is under 165 + 2 * 195 = 555 apart.
// lblMain pairs are 165 apart, so that column is same-line; a column with fewer than two slots
// keeps INT_MAX and is not.
void ChartLayoutBuilder::markColumnContents()
{
    for (const SlotRef& g : t.gamesSlot)
        if (g.array >= 0)
            at(cols, at(colOf, g.array)).games = true;
    for (const Match& m : t.matches)
        if (m.tableIndex >= 0)
            at(cols, at(colOf, m.array)).tables = true;
    for (const MatchNumberLabel& l : t.matchNumberLabels)
        if (l.kind == NoteKind::LoserOf)
            at(cols, at(colOf, l.seat.array)).notes = true;
    for (Column& c : cols) {
        const auto& y = at(ry, c.arrayId);
        int closest = INT_MAX;
        for (size_t k = 1; k + 1 < y.size(); k += 2)
            closest = std::min(closest, y[k + 1] - y[k]);
        c.sameLine = closest < kSameLineBelow;
    }
}

// Winners move one column outwards on their own side.
void ChartLayoutBuilder::linkColumns()
{
    // lblMain links to the column on its right, the first winners' round. Losers' columns link
    // leftwards and winners' columns rightwards, only while the neighbour is on the same side. The
    // outermost column on each side keeps -1.
    for (size_t c = 0; c < cols.size(); ++c) {
        const Column& col = cols[c];
        const int outward = col.side < 0 ? static_cast<int>(c) - 1 : static_cast<int>(c) + 1;
        if (col.side == 0)
            cols[c].next = static_cast<int>(c) + 1 < static_cast<int>(cols.size()) ? static_cast<int>(c) + 1 : -1;
        else if (outward >= 0 && outward < static_cast<int>(cols.size()) && at(cols, outward).side == col.side)
            cols[c].next = outward;
    }
}

// lblMain at 0; winners' rounds to the right, losers' rounds to the left.
void ChartLayoutBuilder::spaceColumns()
{
    // lblMain keeps x 0. Each winners' column follows its left neighbour's full extent plus a gap
    // of 60 after a same-line games label and 45 otherwise. Example: 0 + 1440 + 60 = 1500.
    const size_t mainCol = static_cast<size_t>(at(colOf, t.idMain));
    for (size_t c = mainCol + 1; c < cols.size(); ++c) {
        const Column& prev = cols[c - 1];
        cols[c].x = prev.x + rightExtent(prev) + (prev.sameLine && prev.games ? kNoteGap : 45);
    }
    // Leftwards, each losers' column leaves room for whichever is wider: table labels (300 + 1095
    // - 1215 + 60 = 240) or side notes (60 + 930 + 60 = 1050 with notes). The column beside
    // lblMain adds 240. With notes, it stands at 0 - 1215 - 1050 - 240 = -2505.
    for (size_t c = mainCol; c-- > 0;) {
        const Column& col = cols[c];
        const int tableRoom = col.tables ? kTableIndent + kTableW - kSlotW + kNoteGap : 0;
        const int sideRoom = (rightExtent(col) - kSlotW) + (col.notes ? kNoteGap + kNoteW : 0) + kNoteGap;
        // The first losers' round stands level with the middle line of the pairs it comes
        // from; keep it well clear so it does not read as a continuation of that line.
        const int mainRoom = cols[c + 1].side == 0 ? kMainClearance : 0;
        cols[c].x = cols[c + 1].x - kSlotW - std::max(tableRoom, sideRoom) - mainRoom;
    }
}

// Joins must run before slots, since the joined flags make a slot's rule line reach kJoin further
// toward its connector.
void ChartLayoutBuilder::emitBracket()
{
    // Player slots and their rule lines (a name is written on a line, as on paper).
    std::vector<std::vector<char>> joined(t.arrays.size());
    for (const Column& col : cols)
        at(joined, col.arrayId).assign(static_cast<size_t>(size(col.arrayId) + 1), 0);
    for (const Column& col : cols)
        emitJoins(col, joined);
    for (size_t c = 0; c < cols.size(); ++c)
        emitSlots(static_cast<int>(c), at(joined, cols[c].arrayId));
    emitGamesLabels();
    emitMatchNotes();
}

// Joins and connectors from each pair to the slot its winner takes.
void ChartLayoutBuilder::emitJoins(const Column& col, std::vector<std::vector<char>>& joined)
{
    if (col.next < 0)
        return;
    const Column& nxt = at(cols, col.next);
    const PressRoute* route = t.routeOf(col.arrayId);
    if (!route)
        return;
    const int jx = col.side < 0 ? col.x - kJoin : col.x + rightExtent(col) + kJoin;
    const int tx = col.side < 0 ? nxt.x + rightExtent(nxt) : nxt.x;
    auto& pairJoined = at(joined, col.arrayId);
    for (const Seat& seat : route->winner) {
        if (seat.array != nxt.arrayId)
            continue;
        for (int p = 1; p <= size(col.arrayId) / 2; ++p) {
            const int k = seat.rule.at(p);
            const int a = at(at(ry, col.arrayId), 2 * p - 1);
            const int b = at(at(ry, col.arrayId), 2 * p);
            const int ty = at(at(ry, nxt.arrayId), k);
            L.m_lines.push_back({jx, a, jx, b});
            L.m_lines.push_back({jx, ty, tx, ty});
            at(pairJoined, 2 * p - 1) = 1;
            at(pairJoined, 2 * p) = 1;
        }
    }
}

// Each slot is registered with its column's extent. Its rule line spans the column's full extent,
// so a same-line games label sits on it, and it reaches kJoin further on the side where it was
// joined.
void ChartLayoutBuilder::emitSlots(int c, const std::vector<char>& joined)
{
    const Column& col = at(cols, c);
    for (int k = 1; k <= size(col.arrayId); ++k) {
        const TwipRect r = slotRect(col.arrayId, k);
        put(col.arrayId, k, r, c);
        const bool j = at(joined, k) != 0;
        int x1 = col.x;
        int x2 = col.x + rightExtent(col);
        if (j && col.side < 0)
            x1 -= kJoin;
        if (j && col.side >= 0)
            x2 += kJoin;
        L.m_lines.push_back({x1, r.bottom(), x2, r.bottom()});
    }
}

// Games labels: on the slot's line beside close pairs, else under the upper slot and
// over the lower one, inside the bracket.
void ChartLayoutBuilder::emitGamesLabels()
{
    const SlotArray& games = t.array(t.idGamesWon);
    for (size_t i = 0; i < t.gamesSlot.size(); ++i) {
        const SlotRef& s = t.gamesSlot[i];
        if (s.array < 0)
            continue;
        const int c = at(colOf, s.array);
        const Column& col = at(cols, c);
        const TwipRect slot = slotRect(s.array, s.index);
        TwipRect g{0, 0, kGamesW, kGamesH};
        const bool upper = s.index % 2 == 1;
        if (col.sameLine) {
            g.left = slot.right();
            g.top = upper ? slot.top : slot.bottom() - kGamesH;
        } else {
            g.left = slot.right() - kGamesW;
            g.top = upper ? slot.bottom() : slot.top - kGamesH;
        }
        put(t.idGamesWon, games.indices[i], g, c);
    }
}

// Table label 180 above the match's first slot, its match number just left of it.
void ChartLayoutBuilder::emitMatchNotes()
{
    // A table rect is computed for every match, even one with no table label, because match
    // numbers are positioned from it. For example, a first slot at top 0 gives a table label at
    // 300, -180.
    std::vector<TwipRect> matchTable(t.matches.size());
    for (size_t m = 0; m < t.matches.size(); ++m) {
        const Match& match = t.matches[m];
        const int c = at(colOf, match.array);
        const TwipRect first = slotRect(match.array, 2 * match.pairIndex - 1);
        matchTable[m] = {first.left + kTableIndent, first.top - kTableAbove, kTableW, kSlotH};
        if (match.tableIndex >= 0)
            put(t.idTables, match.tableIndex, matchTable[m], c);
    }
    // Match numbers stand 225 left of their table rect. "Loser of" notes stand 60 past the
    // column's right extent, level with the seat. Other notes hang 15 below the seat's line, 1950
    // wide for WinnerOfLosers and slot width otherwise.
    for (const MatchNumberLabel& l : t.matchNumberLabels) {
        TwipRect r;
        int c = -1;
        if (l.kind == NoteKind::MatchNumber) {
            const TwipRect& tr = at(matchTable, l.match);
            r = {tr.left - kNumberW, tr.top, kNumberW, kSlotH};
            c = at(colOf, at(t.matches, l.match).array);
        } else {
            c = at(colOf, l.seat.array);
            const Column& col = at(cols, c);
            const TwipRect seat = slotRect(l.seat.array, l.seat.index);
            if (l.kind == NoteKind::LoserOf)
                r = {col.x + rightExtent(col) + kNoteGap, seat.top, kNoteW, kSlotH};
            else  // under the seat's line
                r = {seat.left, seat.bottom() + 15, l.kind == NoteKind::WinnerOfLosers ? kWideNoteW : kSlotW, kSlotH};
        }
        put(t.idMatchNumber, l.index, r, c);
    }
}

// Rows sharing a place label with the row above share that run's first row: two "5th - 6th" rows
// at 5 and 6 both map to 5. Place 1 belongs to the last winners' round. Every other place belongs
// to the column whose losers route into that finish row, and emplace keeps the leftmost such
// column.
void ChartLayoutBuilder::emitHeaders()
{
    // A column's header names the place its losers take; the champion's column is "Winner".
    std::vector<int> groupStart(static_cast<size_t>(t.placeRows + 1), 0);
    for (int row = 1; row <= t.placeRows; ++row)
        at(groupStart,
           row) = (row > 1 && at(t.placeLabels, row - 1) == at(t.placeLabels, row - 2)) ? at(groupStart, row - 1) : row;
    std::map<int, int> columnOfPlace;
    columnOfPlace[1] = at(colOf, at(t.idWinner, t.winnerRounds));
    for (size_t c = 0; c < cols.size(); ++c) {
        const PressRoute* route = t.routeOf(cols[c].arrayId);
        if (!route)
            continue;
        for (const Seat& seat : route->loser)
            if (seat.array == t.idFinish) {
                const int row = seat.rule.at(1);
                if (row >= 1 && row <= t.placeRows)
                    columnOfPlace.emplace(at(groupStart, row), static_cast<int>(c));
            }
    }
    std::map<int, int> used;
    int box = FirstHeaderBox;
    // A header is skipped when its place maps to no column. It goes above the column, or below it
    // on its second use, and is placed with no column so the extents it reads stay fixed. Each
    // header also gets its own description box, numbered on from FirstHeaderBox.
    for (const CaptionLabel& d : t.captionLabels) {
        if (d.role != CaptionRole::ColumnHeader)
            continue;
        const std::string& text = at(t.columnHeaders, d.which - 1);
        const auto it = columnOfPlace.find(headerPlace(text));
        if (it == columnOfPlace.end())
            continue;
        const Column& col = at(cols, it->second);
        // A header named twice stands above and below its column (a tall chart).
        const bool below = used[it->second]++ > 0;
        const TwipRect r{col.x, below ? col.bottom + 2 * kHeaderGap : col.top - kHeaderGap - kHeaderH, kSlotW,
                         kHeaderH};
        put(t.idCaption, d.index, r);
        L.m_descriptionBoxes.resize(static_cast<size_t>(box + 1), -1);
        const int e = L.add(
            {.r = r, .kind = ControlKind::Shape, .owner = ChartLayout::Owner::DescriptionBox, .index = box});
        at(L.m_descriptionBoxes, box) = e;
        ++box;
    }
}

// Lines count one twip past their far end, so a vertical line still has width.
ChartLayoutBuilder::Bounds ChartLayoutBuilder::extent() const
{
    Bounds b;
    auto grow = [&](int x1, int y1, int x2, int y2) {
        b.minX = std::min(b.minX, x1);
        b.minY = std::min(b.minY, y1);
        b.maxX = std::max(b.maxX, x2);
        b.maxY = std::max(b.maxY, y2);
    };
    for (const auto& e : L.m_elements)
        grow(e.r.left, e.r.top, e.r.right(), e.r.bottom());
    for (const TwipLine& l : L.m_lines)
        grow(std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2) + 1, std::max(l.y1, l.y2) + 1);
    return b;
}

// Returns -1 when the template has no such caption; placeInfo then skips the item.
int ChartLayoutBuilder::captionIndex(CaptionRole role, int which) const
{
    for (const CaptionLabel& d : t.captionLabels)
        if (d.role == role && d.which == which)
            return d.index;
    return -1;
}

ChartLayoutBuilder::InfoItem ChartLayoutBuilder::captionItem(TwipRect r, int index) const
{
    return {.r = r, .arrayId = t.idCaption, .index = index};
}

ChartLayoutBuilder::InfoItem ChartLayoutBuilder::cellItem(TwipRect r, ChartCell c)
{
    return {.r = r, .kind = ChartLayout::cellKind(c), .owner = ChartLayout::Owner::Cell, .index = static_cast<int>(c)};
}

ChartLayoutBuilder::InfoItem ChartLayoutBuilder::boxItem(TwipRect r, int box)
{
    return {.r = r, .kind = ControlKind::Shape, .owner = ChartLayout::Owner::DescriptionBox, .index = box};
}

// Event details and settings, a caption and a cell a row, in one box; returns its height.
int ChartLayoutBuilder::addEventDetails(std::vector<InfoItem>& items) const
{
    // Indexed by ChartCell value, giving the caption number shown beside that cell.
    static constexpr int captionFor[kChartCellCount] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9};  // caption number per cell
    static constexpr ChartCell rows[] = {ChartCell::TourneyName, ChartCell::Date,      ChartCell::Director,
                                         ChartCell::Players,     ChartCell::EntryFee,  ChartCell::Purse,
                                         ChartCell::Tables,      ChartCell::TableDesc, ChartCell::TrackGames};
    // Row i starts at 90 + 240i. Its caption is 165 tall, centred in the row and raised 15. The
    // Tables selector is 900 wide and a full row tall, starting 15 higher; Track Games is a 195
    // square.
    for (size_t i = 0; i < std::size(rows); ++i) {
        const int y = kPad + static_cast<int>(i) * kRowStep;
        const ChartCell cell = rows[i];
        items.push_back(captionItem({kPad, y + (kRowStep - kSlotH) / 2 - 15, kCaptionW, kSlotH},
                                    captionIndex(CaptionRole::Caption, captionFor[static_cast<int>(cell)])));
        TwipRect f{kPad + kCaptionW, y, kFieldW, kTextFieldH};
        if (cell == ChartCell::Tables)
            f = {f.left, y - 15, 900, kRowStep};
        else if (cell == ChartCell::TrackGames)
            f = {f.left, y, 195, 195};
        items.push_back(cellItem(f, cell));
    }
    // This trims the part of the last row below its 180-tall field: 90 + 9 * 240 + 90 - 60 = 2280.
    const int height = kPad + static_cast<int>(std::size(rows)) * kRowStep + kPad - (kRowStep - kTextFieldH);
    items.push_back(boxItem({0, 0, kDetailsW, height}, EventDetailsBox));
    return height;
}

// The status box from y, and under it the playable-matches caption with the count beside
// it; returns their bottom.
int ChartLayoutBuilder::addStatusAndCount(std::vector<InfoItem>& items, int y) const
{
    // With details 2280 tall, the status box sits at 2430. The playable caption box starts at 2835
    // and is 3030 - 735 - 30 = 2265 wide, with the 735-wide count box 30 to its right. The bottom
    // returned is 3090.
    items.push_back(boxItem({0, y, kDetailsW, kInfoBoxH}, StatusBox));
    items.push_back(captionItem({kPad, y + 45, kDetailsW - 2 * kPad, kSlotH}, t.statusCaption));
    y += kInfoBoxH + kBoxGap;
    const int countW = 735;
    const TwipRect playable{0, y, kDetailsW - countW - kCellGap, kInfoBoxH};
    items.push_back(boxItem(playable, PlayableMatchesBox));
    items.push_back(
        captionItem({kPad, y + 45, playable.width - 2 * kPad, kSlotH}, captionIndex(CaptionRole::Caption, 9)));
    const TwipRect countBox{playable.right() + kCellGap, y, countW, kInfoBoxH};
    items.push_back({.r = countBox, .kind = ControlKind::Shape, .owner = ChartLayout::Owner::MatchCountBox});
    items.push_back(cellItem({countBox.left + 30, y + 45, countW - 60, kSlotH}, ChartCell::Matches));
    return y + kInfoBoxH;
}

// The place table from x = left: captions over a row a place; returns its box.
TwipRect ChartLayoutBuilder::addPlaceTable(std::vector<InfoItem>& items, int left) const
{
    // From the left edge 3180 (3030 + 150): places start at 3270, players at 3900 and money at
    // 5505. The box is then 5505 + 525 + 90 - 3180 = 2940 wide, ending at 6120, and 390 + 180
    // twips per place row tall.
    const int colPlace = left + kPad;
    const int colPlayer = colPlace + kPlaceLabelW + kCellGap;
    const int colMoney = colPlayer + kPlayerW + kCellGap;
    items.push_back(captionItem({colPlace, kPad, kPlaceLabelW, kSlotH}, captionIndex(CaptionRole::Caption, 11)));
    items.push_back(captionItem({colPlayer, kPad, kPlayerW, kSlotH}, captionIndex(CaptionRole::Caption, 12)));
    items.push_back(captionItem({colMoney, kPad, kMoneyW, kSlotH}, captionIndex(CaptionRole::Caption, 13)));
    for (int row = 1; row <= t.placeRows; ++row) {
        const int y = kPad + kSlotH + 45 + (row - 1) * kPlaceRowStep;
        items.push_back(
            captionItem({colPlace, y, kPlaceLabelW, kPlaceRowStep}, captionIndex(CaptionRole::PlaceLabel, row)));
        items.push_back({.r = {colPlayer, y, kPlayerW, kTextFieldH},
                         .kind = ControlKind::TextField,
                         .arrayId = t.idFinish,
                         .index = row});
        items.push_back({.r = {colMoney, y, kMoneyW, kTextFieldH},
                         .kind = ControlKind::TextField,
                         .arrayId = t.idPayout,
                         .index = row});
    }
    const TwipRect box{left, 0, colMoney + kMoneyW + kPad - left,
                       kPad + kSlotH + 45 + t.placeRows * kPlaceRowStep + kPad};
    items.push_back(boxItem(box, PlaceTableBox));
    return box;
}

// Event details and settings on the left, the place table on the right, status and
// playable count under the details; at the block's own origin.
ChartLayoutBuilder::InfoBlock ChartLayoutBuilder::infoBlock() const
{
    // The width is the place table's right edge. The height is the taller of the left column
    // (3090) and the place table.
    InfoBlock block;
    const int detailsH = addEventDetails(block.items);
    const int leftH = addStatusAndCount(block.items, detailsH + kBoxGap);
    const TwipRect places = addPlaceTable(block.items, kDetailsW + kBoxGap);
    block.width = places.right();
    block.height = std::max(leftH, places.bottom());
    return block;
}

// How far the bracket, moved right by dx, must go down to clear the block standing at left.
int ChartLayoutBuilder::shiftUnder(const Bounds& bracket, int dx, int left, const InfoBlock& info) const
{
    constexpr int clearance = 120;
    int shift = 0;
    auto need = [&](int x1, int y1, int x2) {
        if (x2 + dx > left - clearance && x1 + dx < left + info.width + clearance)
            shift = std::max(shift, kInfoTop + info.height + clearance - (y1 - bracket.minY + kMargin));
    };
    for (const auto& e : L.m_elements)
        need(e.r.left, e.r.top, e.r.right());
    for (const TwipLine& l : L.m_lines)
        need(std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2));
    return shift;
}

// The block goes at the top right, over the outer winners' columns, at the spot that keeps
// the chart smallest; the bracket moves down where it would be covered.
ChartLayoutBuilder::InfoSpot ChartLayoutBuilder::infoSpot(const Bounds& bracket, const InfoBlock& info) const
{
    const int dx = kLeftMargin - bracket.minX;
    const int bracketRight = bracket.maxX + dx;
    const int bracketH = bracket.maxY - bracket.minY;
    std::vector<int> candidates;
    for (const Column& c : cols)
        if (c.side > 0)
            candidates.push_back(c.x + dx);
    candidates.push_back(bracketRight + kBoxGap);
    long long bestArea = LLONG_MAX;
    InfoSpot best{.left = candidates.back()};
    for (int left : candidates) {
        const int shift = shiftUnder(bracket, dx, left, info);
        const long long w = std::max(bracketRight, left + info.width) + kMargin;
        const long long h = std::max(kMargin + bracketH + shift, kInfoTop + info.height) + kMargin;
        if (w * h < bestArea) {
            bestArea = w * h;
            best = {.left = left, .shift = shift};
        }
    }
    return best;
}

// Moves only what is placed so far, so it must run before placeInfo.
void ChartLayoutBuilder::moveBracket(int dx, int dy)
{
    for (auto& e : L.m_elements) {
        e.r.left += dx;
        e.r.top += dy;
    }
    for (TwipLine& l : L.m_lines) {
        l.x1 += dx;
        l.x2 += dx;
        l.y1 += dy;
        l.y2 += dy;
    }
}

// Items are moved by the block's spot. Captions, finishers and payouts go through setSlot, which
// skips a missing caption index of -1. Cells, description boxes and the count box are recorded in
// their own index tables.
void ChartLayoutBuilder::placeInfo(const InfoBlock& info, int left, int top)
{
    for (InfoItem it : info.items) {
        it.r.left += left;
        it.r.top += top;
        switch (it.owner) {
        case ChartLayout::Owner::Slot:
            if (it.arrayId >= 0 && it.index >= 0)
                L.setSlot(it.arrayId, it.index, it.r);
            break;
        case ChartLayout::Owner::Cell:
            at(L.m_cellElement, it.index) = L.add({.r = it.r, .kind = it.kind, .owner = it.owner, .index = it.index});
            break;
        case ChartLayout::Owner::DescriptionBox:
            L.m_descriptionBoxes.resize(std::max(L.m_descriptionBoxes.size(), static_cast<size_t>(it.index + 1)), -1);
            at(L.m_descriptionBoxes,
               it.index) = L.add({.r = it.r, .kind = it.kind, .owner = it.owner, .index = it.index});
            break;
        case ChartLayout::Owner::MatchCountBox:
            L.m_matchCountBox = L.add({.r = it.r, .kind = it.kind, .owner = it.owner});
            break;
        }
    }
}

// The bracket is moved so its left edge lands at 30 and its top at 60 plus the shift, then the
// block is placed. The surface is measured afterwards, so it covers both.
void ChartLayoutBuilder::emitInfo()
{
    const Bounds bracket = extent();
    const InfoBlock info = infoBlock();
    const InfoSpot spot = infoSpot(bracket, info);
    moveBracket(kLeftMargin - bracket.minX, kMargin - bracket.minY + spot.shift);
    placeInfo(info, spot.left, kInfoTop);
    // The surface reaches one margin past everything on the right, two below.
    const Bounds all = extent();
    L.m_width = std::max(0, all.maxX) + kMargin;
    L.m_height = std::max(0, all.maxY) + 2 * kMargin;
}

// This seeds the per-array tables before any step runs. Place arrays become text fields; every
// slot starts unplaced (-1), and each array gets a hit-test rank by kind, where a lower rank wins.
ChartLayout ChartLayoutBuilder::build()
{
    L.m_singleElimination = t.boardType == "se";
    L.m_idMain = t.idMain;
    L.m_textFieldHeight = kTextFieldH;
    L.m_arrayKind.assign(t.arrays.size(), ControlKind::Label);
    L.m_arrayRank.assign(t.arrays.size(), 0);
    L.m_slotElement.assign(t.arrays.size(), {});
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (a.kind == SlotArrayKind::PlaceName || a.kind == SlotArrayKind::PlaceMoney)
            L.m_arrayKind[id] = ControlKind::TextField;
        static constexpr std::uint8_t kRank[] = {0, 1, 1, 3, 4, 2, 5};  // by SlotArrayKind
        L.m_arrayRank[id] = kRank[static_cast<int>(a.kind)];
        L.m_slotElement[id].assign(a.position.size(), -1);
    }
    L.m_cellElement.assign(kChartCellCount, -1);

    placeRows();
    placeColumns();
    emitBracket();
    emitHeaders();
    emitInfo();
    L.buildGrid();
    return L;
}

// ---------------------------------------------------------------------------------------------

ChartLayout ChartLayout::forTemplate(const ChartTemplate& tmpl)
{
    // Every chart of a template starts from the same geometry; build it once.
    static std::mutex mutex;
    // The cache is keyed by the template's address, so a template must outlive its entry. The
    // build runs under the lock, and each caller gets its own copy to rescale or widen.
    static std::map<const ChartTemplate*, ChartLayout> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(&tmpl);
    if (it == cache.end())
        it = cache.emplace(&tmpl, ChartLayoutBuilder(tmpl).build()).first;
    return it->second;
}

// Returns the new element's index, which the slot, cell and box tables store.
int ChartLayout::add(const Element& e)
{
    m_elements.push_back(e);
    return static_cast<int>(m_elements.size()) - 1;
}

// An index outside the array's positions is ignored. Placing a slot a second time moves its
// existing element rather than adding one, and the element's kind comes from its array.
void ChartLayout::setSlot(int arrayId, int index, TwipRect r)
{
    auto& slots = at(m_slotElement, arrayId);
    if (index < 0 || index >= static_cast<int>(slots.size()))
        return;
    int& e = at(slots, index);
    if (e >= 0)
        at(m_elements, e).r = r;
    else
        e = add({.r = r, .kind = at(m_arrayKind, arrayId), .arrayId = arrayId, .index = index});
}

// Gives false for an unknown array, an out-of-range index or a slot never placed.
bool ChartLayout::hasRect(int arrayId, int index) const
{
    if (arrayId < 0 || arrayId >= static_cast<int>(m_slotElement.size()))
        return false;
    const auto& slots = at(m_slotElement, arrayId);
    return index >= 0 && index < static_cast<int>(slots.size()) && at(slots, index) >= 0;
}

// A slot without an element gives an empty rect.
TwipRect ChartLayout::rect(int arrayId, int index) const
{
    if (!hasRect(arrayId, index))
        return {};
    return at(m_elements, at(at(m_slotElement, arrayId), index)).r;
}

ControlKind ChartLayout::arrayKind(int arrayId) const { return checkedAt(m_arrayKind, arrayId); }

TwipRect ChartLayout::cell(ChartCell c) const
{
    // .at() on the cell table throws for a value past kChartCellCount.
    const int e = m_cellElement.at(static_cast<size_t>(c));
    return e < 0 ? TwipRect{} : at(m_elements, e).r;
}

ControlKind ChartLayout::cellKind(ChartCell c)
{
    switch (c) {
    case ChartCell::Tables:
        return ControlKind::ComboBox;
    case ChartCell::TrackGames:
        return ControlKind::CheckBox;
    case ChartCell::Matches:
        return ControlKind::Label;
    default:
        return ControlKind::TextField;
    }
}

TwipRect ChartLayout::descriptionBox(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_descriptionBoxes.size()) || at(m_descriptionBoxes, i) < 0)
        return {};
    return at(m_elements, at(m_descriptionBoxes, i)).r;
}

TwipRect ChartLayout::matchesBox() const
{
    return m_matchCountBox < 0 ? TwipRect{} : at(m_elements, m_matchCountBox).r;
}

// Single elimination refers to half of lblMain's first slot's left edge; other charts refer to the
// event details box.
double ChartLayout::scrollReference() const
{
    if (m_singleElimination)
        return rect(m_idMain, 1).left / 2.0;
    return descriptionBox(EventDetailsBox).left;
}

// Each grid side is rounded up: if the cell were 500, a width of 1001 would give 3 columns.
// Description and count boxes, and empty rects, are left out, so a click inside a box reaches the
// controls in it. An element is listed in every cell it covers, and clamping drops parts beyond
// the surface into the edge cells.
void ChartLayout::buildGrid()
{
    m_gridCols = std::max(1, (m_width + m_gridCell - 1) / m_gridCell);
    m_gridRows = std::max(1, (m_height + m_gridCell - 1) / m_gridCell);
    m_grid.assign(static_cast<size_t>(m_gridCols) * static_cast<size_t>(m_gridRows), {});
    for (size_t i = 0; i < m_elements.size(); ++i) {
        const Element& e = m_elements[i];
        if (e.owner == Owner::DescriptionBox || e.owner == Owner::MatchCountBox || e.r.isEmpty())
            continue;
        const int c0 = std::clamp(e.r.left / m_gridCell, 0, m_gridCols - 1);
        const int c1 = std::clamp((e.r.right() - 1) / m_gridCell, 0, m_gridCols - 1);
        const int r0 = std::clamp(e.r.top / m_gridCell, 0, m_gridRows - 1);
        const int r1 = std::clamp((e.r.bottom() - 1) / m_gridCell, 0, m_gridRows - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                at(m_grid, r * m_gridCols + c).push_back(static_cast<int>(i));
    }
}

// Only the grid cell under the point is searched. Among the elements containing the point, the
// lowest rank wins and a tie goes to the smaller area, so a label inside a larger control is hit
// first. Cells rank 1. No match leaves the default Hit.
ChartLayout::Hit ChartLayout::hitTest(int x, int y) const
{
    Hit hit;
    if (x < 0 || y < 0 || m_grid.empty())
        return hit;
    const int c = x / m_gridCell;
    const int r = y / m_gridCell;
    if (c >= m_gridCols || r >= m_gridRows)
        return hit;
    // Player slots first, then cells and the labels one clicks, then static captions.
    auto rank = [&](const Element& e) {
        return e.owner == Owner::Cell ? 1 : static_cast<int>(at(m_arrayRank, e.arrayId));
    };
    int best = -1;
    int bestRank = INT_MAX;
    long long bestArea = LLONG_MAX;
    for (int i : at(m_grid, r * m_gridCols + c)) {
        const Element& e = at(m_elements, i);
        if (!e.r.contains(x, y))
            continue;
        const int k = rank(e);
        const long long area = static_cast<long long>(e.r.width) * e.r.height;
        if (k < bestRank || (k == bestRank && area < bestArea)) {
            best = i;
            bestRank = k;
            bestArea = area;
        }
    }
    if (best < 0)
        return hit;
    const Element& e = at(m_elements, best);
    if (e.owner == Owner::Cell) {
        hit.type = Hit::Cell;
        hit.cell = static_cast<ChartCell>(e.index);
    } else {
        hit.type = Hit::Slot;
        hit.arrayId = e.arrayId;
        hit.index = e.index;
    }
    return hit;
}

void ChartLayout::rescale(double vRatio, double hRatio, int newTextHeightTwips, int leftMargin)
{
    // A left edge exactly at the margin stays put. Text fields take the new text height instead of
    // a scaled one. The room given to values is scaled with the widths, so giveValuesRoom keeps
    // its bases, and the grid is rebuilt for the new sizes.
    auto left = [&](int x) { return x == leftMargin ? x : lround(x * hRatio); };
    for (Element& e : m_elements) {
        TwipRect& r = e.r;
        r.height = e.kind == ControlKind::TextField ? newTextHeightTwips : lround(r.height * vRatio);
        r.width = lround(r.width * hRatio);
        r.top = lround(r.top * vRatio);
        r.left = left(r.left);
    }
    for (TwipLine& l : m_lines) {
        l.x1 = lround(l.x1 * hRatio);
        l.x2 = lround(l.x2 * hRatio);
        l.y1 = lround(l.y1 * vRatio);
        l.y2 = lround(l.y2 * vRatio);
    }
    m_width = lround(m_width * hRatio);
    m_height = lround(m_height * vRatio);
    m_textFieldHeight = newTextHeightTwips;
    m_valueRoom = {lround(m_valueRoom.finishers * hRatio), lround(m_valueRoom.payouts * hRatio)};
    m_widthForValues = lround(m_widthForValues * hRatio);
    buildGrid();
}

// Two groups are widened: the detail captions against their cells, then the Place caption and
// place labels against the Player caption and finisher slots. The Player column therefore moves
// right and narrows. The grid is rebuilt afterwards.
void ChartLayout::giveCaptionsRoom(const ChartTemplate& t, CaptionRoom room)
{
    auto desc = [&](CaptionRole role, int which) -> Element* {
        for (const CaptionLabel& d : t.captionLabels)
            if (d.role == role && d.which == which && hasRect(t.idCaption, d.index))
                return &at(m_elements, at(at(m_slotElement, t.idCaption), d.index));
        return nullptr;
    };
    auto cellElement = [&](ChartCell c) -> Element* {
        const int e = at(m_cellElement, c);
        return e < 0 ? nullptr : &at(m_elements, e);
    };
    auto slot = [&](int arrayId, int index) -> Element* {
        return hasRect(arrayId, index) ? &at(m_elements, at(at(m_slotElement, arrayId), index)) : nullptr;
    };

    std::vector<Element*> captions, fields;
    for (int which : {1, 2, 3, 4, 5, 6, 7, 8, 10})
        pushPresent(captions, desc(CaptionRole::Caption, which));
    for (ChartCell c :
         {ChartCell::TourneyName, ChartCell::Date, ChartCell::Director, ChartCell::Players, ChartCell::EntryFee,
          ChartCell::Purse, ChartCell::Tables, ChartCell::TableDesc, ChartCell::TrackGames})
        pushPresent(fields, cellElement(c));
    widenCaptionsTo(captions, fields, room.details);

    captions.clear();
    fields.clear();
    pushPresent(captions, desc(CaptionRole::Caption, 11));
    pushPresent(fields, desc(CaptionRole::Caption, 12));
    for (int row = 1; row <= t.placeRows; ++row) {
        pushPresent(captions, desc(CaptionRole::PlaceLabel, row));
        pushPresent(fields, slot(t.idFinish, row));
    }
    widenCaptionsTo(captions, fields, room.places);
    buildGrid();
}

bool ChartLayout::giveValuesRoom(const ChartTemplate& t, ValueRoom room)
{
    const int boxElement = PlaceTableBox < descriptionBoxCount() ? m_descriptionBoxes[PlaceTableBox] : -1;
    if (boxElement < 0 || t.placeRows <= 0 || !hasRect(t.idFinish, 1) || !hasRect(t.idPayout, 1))
        return false;
    // What the columns would be without room given, and what they take now.
    const int baseFinishers = rect(t.idFinish, 1).width - m_valueRoom.finishers;
    const int basePayouts = rect(t.idPayout, 1).width - m_valueRoom.payouts;
    const ValueRoom given{std::max(0, room.finishers - baseFinishers), std::max(0, room.payouts - basePayouts)};
    const int finishers = given.finishers - m_valueRoom.finishers;
    const int payouts = given.payouts - m_valueRoom.payouts;
    if (finishers == 0 && payouts == 0)
        return false;
    TwipRect& box = at(m_elements, boxElement).r;
    const TwipRect before = box;
    const int baseWidth = m_width - m_widthForValues;
    const int baseRight = before.right() - m_valueRoom.finishers - m_valueRoom.payouts;
    auto elementOf = [&](int arrayId, int index) -> TwipRect& {
        return at(m_elements, at(at(m_slotElement, arrayId), index)).r;
    };
    // Beside the table: what stands wholly to its right within its height moves with its edge.
    for (Element& e : m_elements)
        if (&e.r != &box && e.r.left >= before.right() && e.r.top < before.bottom() && e.r.bottom() > before.top)
            e.r.left += finishers + payouts;
    for (TwipLine& l : m_lines)
        if (std::min(l.x1, l.x2) >= before.right() && std::min(l.y1, l.y2) < before.bottom() &&
            std::max(l.y1, l.y2) > before.top) {
            l.x1 += finishers + payouts;
            l.x2 += finishers + payouts;
        }
    // Finisher slots widen in place. Payout slots and the "$" caption move by the finisher growth
    // and widen by the payout growth; the "Player" caption widens like the finishers.
    for (int row = 1; row <= t.placeRows; ++row) {
        if (hasRect(t.idFinish, row))
            elementOf(t.idFinish, row).width += finishers;
        if (hasRect(t.idPayout, row)) {
            TwipRect& r = elementOf(t.idPayout, row);
            r.left += finishers;
            r.width += payouts;
        }
    }
    for (const CaptionLabel& d : t.captionLabels) {
        if (d.role != CaptionRole::Caption || !hasRect(t.idCaption, d.index))
            continue;
        if (d.which == 12)  // "Player" heads the names
            elementOf(t.idCaption, d.index).width += finishers;
        else if (d.which == 13) {  // "$" heads the money
            TwipRect& r = elementOf(t.idCaption, d.index);
            r.left += finishers;
            r.width += payouts;
        }
    }
    box.width += finishers + payouts;
    m_valueRoom = given;
    // The surface keeps its margin beyond a table that reaches past its edge.
    const int margin = std::clamp(baseWidth - baseRight, 0, 120);  // eight pixels at most
    m_width = std::max(baseWidth, box.right() + margin);
    // Records how much width the values added, so the next call measures from the base width
    // again.
    m_widthForValues = m_width - baseWidth;
    buildGrid();
    return true;
}

std::size_t ChartLayout::memoryBytes() const
{
    // m_arrayRank holds single bytes, so its size alone is its byte count.
    std::size_t n = sizeof(*this) + m_elements.size() * sizeof(Element) + m_lines.size() * sizeof(TwipLine) +
        m_arrayKind.size() * sizeof(ControlKind) + m_arrayRank.size() + m_cellElement.size() * sizeof(int) +
        m_descriptionBoxes.size() * sizeof(int);
    // Each inner vector's own size as well as what it holds.
    for (const auto& v : m_slotElement)
        n += sizeof(v) + v.size() * sizeof(int);  // NOLINT(bugprone-sizeof-container)
    for (const auto& v : m_grid)
        n += sizeof(v) + v.size() * sizeof(int);  // NOLINT(bugprone-sizeof-container)
    return n;
}

}  // namespace quillon
