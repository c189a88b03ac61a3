// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pageplan.h"

#include "engine/indexing.h"
#include "render/chartpainter.h"
#include "render/printlayout.h"
#include "render/textfit.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace quillon {
namespace {

constexpr double kPointsPerLayoutPixel = 72.0 / 96.0;

// What may not be cut by a page's edge, and which side of the chart it belongs to.
struct Unit {
    QRect rect;
    bool losers = false;
    bool bracket = true;  // a seat or a match, not a caption, detail or place row
};

QRect pixelRect(const ChartLayout& layout, int id, int index, QPoint origin)
{
    return twipsToPixels(layout.rect(id, index)).translated(origin);
}

bool has(const ChartLayout& layout, int id, int index) { return id >= 0 && layout.hasRect(id, index); }

// The seats with their own labels (games figure and notes such as "Loser of 52"), and the
// match number labels by match.
struct SeatInk {
    std::map<std::pair<int, int>, QRect> seats;
    std::map<int, std::vector<QRect>> numbersOf;

    void attach(const SlotRef& seat, const QRect& r)
    {
        const auto it = seats.find({seat.array, seat.index});
        if (it != seats.end())
            it->second |= r;
    }
};

void attachLabels(const PrintLayout& print, SeatInk& ink)
{
    const ChartTemplate& t = print.model().chartTemplate();
    const ChartLayout& layout = print.model().layout();
    if (t.idGamesWon >= 0)
        for (size_t pos = 0; pos < t.gamesSlot.size() && pos < t.array(t.idGamesWon).indices.size(); ++pos) {
            const int index = t.array(t.idGamesWon).indices[pos];
            if (has(layout, t.idGamesWon, index))
                ink.attach(t.gamesSlot[pos], labelInk(print, t.idGamesWon, index));
        }
    for (const MatchNumberLabel& l : t.matchNumberLabels) {
        if (!has(layout, t.idMatchNumber, l.index))
            continue;
        const QRect r = labelInk(print, t.idMatchNumber, l.index);
        if (r.isEmpty())
            continue;
        if (l.kind == NoteKind::MatchNumber)
            ink.numbersOf[l.match].push_back(r);
        else
            ink.attach(l.seat, r);
    }
}

SeatInk seatInk(const PrintLayout& print)
{
    const ChartTemplate& t = print.model().chartTemplate();
    const ChartLayout& layout = print.model().layout();
    SeatInk ink;
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        if (t.arrays[id].kind != SlotArrayKind::Player)
            continue;
        for (int index : t.arrays[id].indices)
            if (has(layout, static_cast<int>(id), index))
                ink.seats[{static_cast<int>(id), index}] = pixelRect(layout, static_cast<int>(id), index,
                                                                     print.chartOrigin());
    }
    attachLabels(print, ink);
    return ink;
}

// A match as one unit, or one per seat, each with the labels nearest to it, where it is
// taller than `tallest`.
void addMatchUnits(std::vector<Unit>& units, const QRect& a, const QRect& b, const std::vector<QRect>& labels,
                   bool losers, int tallest)
{
    QRect whole = a | b;
    for (const QRect& l : labels)
        whole |= l;
    if (whole.height() <= tallest) {
        units.push_back({whole, losers});
        return;
    }
    QRect upper = a, lower = b;
    for (const QRect& l : labels) {
        const int y = l.center().y();
        (std::abs(y - upper.center().y()) <= std::abs(y - lower.center().y()) ? upper : lower) |= l;
    }
    units.push_back({upper, losers});
    units.push_back({lower, losers});
}

// What is not a seat: the place rows, captions, event details and their boxes.
void addFixedUnits(const PrintLayout& print, std::vector<Unit>& units)
{
    const ChartTemplate& t = print.model().chartTemplate();
    const ChartLayout& layout = print.model().layout();
    const QPoint origin = print.chartOrigin();
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (a.kind != SlotArrayKind::PlaceName && a.kind != SlotArrayKind::PlaceMoney)
            continue;
        for (int index : a.indices)
            if (has(layout, static_cast<int>(id), index))
                units.push_back({pixelRect(layout, static_cast<int>(id), index, origin), false, false});
    }
    for (const CaptionLabel& d : t.captionLabels)
        if (d.role != CaptionRole::Status && has(layout, t.idCaption, d.index))
            units.push_back({pixelRect(layout, t.idCaption, d.index, origin), false, false});
    for (ChartCell c : {ChartCell::TourneyName, ChartCell::Date, ChartCell::Director, ChartCell::Players,
                        ChartCell::EntryFee, ChartCell::Purse})
        units.push_back({twipsToPixels(layout.cell(c)).translated(origin), false, false});
    // The event details and the place table each stay whole.
    for (int box : {EventDetailsBox, PlaceTableBox})
        if (box < layout.descriptionBoxCount())
            units.push_back({twipsToPixels(layout.descriptionBox(box)).translated(origin), false, false});
}

// Every match with its seats, games, table label and number as one unit; a match taller
// than `tallest` (the last rounds of the largest charts) as one unit per seat, each with the
// labels nearest to it, so that no player is parted from his labels.
std::vector<Unit> unitsOf(const PrintLayout& print, int tallest)
{
    const ChartModel& model = print.model();
    const ChartTemplate& t = model.chartTemplate();
    const ChartLayout& layout = model.layout();
    SeatInk ink = seatInk(print);
    std::map<std::pair<int, int>, QRect>& seats = ink.seats;

    std::vector<Unit> units;
    for (size_t m = 0; m < t.matches.size(); ++m) {
        const Match& match = t.matches[m];
        const auto a = seats.find({match.array, 2 * match.pairIndex - 1});
        const auto b = seats.find({match.array, 2 * match.pairIndex});
        std::vector<QRect> labels = ink.numbersOf[static_cast<int>(m)];
        if (match.tableIndex >= 0 && has(layout, t.idTables, match.tableIndex) && model.tableCount() > 0)
            if (const QRect r = labelInk(print, t.idTables, match.tableIndex); !r.isEmpty())
                labels.push_back(r);
        if (a == seats.end() || b == seats.end())
            continue;
        addMatchUnits(units, a->second, b->second, labels, t.array(match.array).losers, tallest);
        seats.erase(a);
        seats.erase(b);
    }
    // Seats of no match: the winners of the finals.
    for (const auto& [key, r] : seats)
        units.push_back({r, t.array(key.first).losers});
    addFixedUnits(print, units);
    units.erase(std::remove_if(units.begin(), units.end(), [](const Unit& u) { return u.rect.isEmpty(); }),
                units.end());
    return units;
}

// Where a cut may go along one direction: nowhere inside a span.
class Cuts {
public:
    Cuts(const std::vector<std::pair<int, int>>& spans, int from, int to)
        : m_from(from), m_blocked(static_cast<size_t>(std::max(0, to - from)) + 1, 0)
    {
        std::vector<int> depth(m_blocked.size() + 1, 0);
        for (auto [a, b] : spans) {
            const int lo = std::clamp(a + 1 - from, 0, static_cast<int>(m_blocked.size()));
            const int hi = std::clamp(b - from, 0, static_cast<int>(m_blocked.size()));
            if (lo < hi) {
                ++at(depth, lo);
                --at(depth, hi);
            }
        }
        int d = 0;
        for (size_t i = 0; i < m_blocked.size(); ++i) {
            d += depth[i];
            m_blocked[i] = d > 0;
        }
        // Where content begins at or after each position, for skipping blank stretches.
        m_starts = spans;
        std::sort(m_starts.begin(), m_starts.end());
    }
    bool free(int x) const
    {
        const int i = x - m_from;
        return i < 0 || i >= static_cast<int>(m_blocked.size()) || !at(m_blocked, i);
    }
    // The first position at or after `pos` that some span still reaches past.
    int contentFrom(int pos, int to) const
    {
        int next = to;
        for (const auto& [a, b] : m_starts)
            if (b > pos)
                next = std::min(next, std::max(a, pos));
        return next;
    }

private:
    int m_from;
    std::vector<char> m_blocked;
    std::vector<std::pair<int, int>> m_starts;
};

// Pieces of at most `room` from `from`, each cut as far on as the room allows where no span
// lies across it; blank stretches before a piece are skipped. Where no such place exists the
// piece is cut at its room and `forced` is set.
std::vector<std::pair<int, int>> farthestPieces(const Cuts& cuts, int from, int to, int room, bool* forced)
{
    std::vector<std::pair<int, int>> pieces;
    int pos = from;
    while ((pos = cuts.contentFrom(pos, to)) < to) {
        int end = std::min(to, pos + room);
        if (end < to) {
            int cut = end;
            while (cut > pos && !cuts.free(cut))
                --cut;
            if (cut > pos)
                end = cut;
            else if (forced)
                *forced = true;
        }
        pieces.emplace_back(pos, end);
        pos = end;
    }
    return pieces;
}

// The free place nearest `target` after `pos` and at most `most`, 0 for none.
int nearestCut(const Cuts& cuts, int pos, int target, int most)
{
    int end = 0;
    for (int d = 0; end == 0 && (target - d > pos || target + d <= most); ++d) {
        if (target + d <= most && target + d > pos && cuts.free(target + d))
            end = target + d;
        else if (target - d > pos && target - d <= most && cuts.free(target - d))
            end = target - d;
    }
    return end;
}

// The same number of pieces, as even as the free places allow; none where that fails.
std::optional<std::vector<std::pair<int, int>>> evenPieces(const Cuts& cuts, size_t count, int from, int to, int room)
{
    std::vector<std::pair<int, int>> even;
    int pos = from;
    for (size_t left = count; left > 0 && (pos = cuts.contentFrom(pos, to)) < to; --left) {
        const int most = std::min(to, pos + room);
        int end = most;
        if (left > 1 && most < to) {
            const int target = pos + (to - pos + static_cast<int>(left) - 1) / static_cast<int>(left);
            end = nearestCut(cuts, pos, target, most);
            if (end == 0)
                return std::nullopt;
        }
        even.emplace_back(pos, end);
        pos = end;
    }
    if (cuts.contentFrom(pos, to) < to)
        return std::nullopt;
    return even;
}

// Cuts [from, to) into pieces of at most `room`, each cut where no span lies across it, as
// far on as the room allows; blank stretches before a piece are skipped. Where no such place
// exists the piece is cut at its room and `forced` is set.
std::vector<std::pair<int, int>> cutInto(const std::vector<std::pair<int, int>>& spans, int from, int to, int room,
                                         bool* forced = nullptr)
{
    const Cuts cuts(spans, from, to);
    std::vector<std::pair<int, int>> pieces = farthestPieces(cuts, from, to, room, forced);
    // As many pieces, more even: no sliver of a page after full ones.
    if (pieces.size() < 2 || (forced && *forced))
        return pieces;
    std::optional<std::vector<std::pair<int, int>>> even = evenPieces(cuts, pieces.size(), from, to, room);
    return even ? std::move(*even) : pieces;
}

// The page a line goes on to, after the arrow of a join note.
QString joinPage() { return QCoreApplication::translate("quillon::PagePlan", " p. %1"); }

QString columnHeading(const SlotArray& a)
{
    if (a.losers)
        return QCoreApplication::translate("quillon::PagePlan", "Losers' round %1").arg(a.round);
    return QCoreApplication::translate("quillon::PagePlan", "Round %1").arg(a.round + 1);
}

}  // namespace

QRect labelInk(const PrintLayout& print, int id, int index)
{
    const ChartModel& model = print.model();
    const ChartLayout& layout = model.layout();
    const QString text = QString::fromStdString(model.text(id, index));
    if (text.isEmpty() || !layout.hasRect(id, index))
        return {};
    // A label's box is often wider than its text and reaches into the next round's column;
    // what it prints is its text, placed as the painter places it.
    const SlotArrayKind kind = model.chartTemplate().array(id).kind;
    const Qt::Alignment align = kind == SlotArrayKind::MatchNumber ? Qt::AlignLeft
        : kind == SlotArrayKind::Games                             ? Qt::AlignRight
                                                                   : Qt::AlignHCenter;
    QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(chartFont(model.font(), &probe));
    const QRect box = pixelRect(layout, id, index, print.chartOrigin());
    const int width = std::min(box.width(), metrics.horizontalAdvance(text) + 2);
    const int left = align & Qt::AlignLeft ? box.left()
        : align & Qt::AlignRight           ? box.left() + box.width() - width
                                           : box.left() + (box.width() - width) / 2;
    return QRect(left, box.top(), width, box.height());
}

double readableZoom(const PrintLayout& print)
{
    const ChartModel& model = print.model();
    const ChartTemplate& t = model.chartTemplate();
    const ChartLayout& layout = model.layout();
    QImage probe(1, 1, QImage::Format_RGB32);
    const QFont font = chartFont(model.font(), &probe);
    const QFontMetricsF metrics(font);
    double smallest = 1.0;
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (a.kind != SlotArrayKind::Player && a.kind != SlotArrayKind::PlaceName)
            continue;
        for (size_t pos = 0; pos < a.indices.size(); ++pos) {
            const QString text = QString::fromStdString(model.textAt(static_cast<int>(id), static_cast<int>(pos)));
            if (text.isEmpty() || !layout.hasRect(static_cast<int>(id), a.indices[pos]))
                continue;
            const QRect r = twipsToPixels(layout.rect(static_cast<int>(id), a.indices[pos]));
            const TextFit fit = a.kind == SlotArrayKind::Player ? TextFit::Elide : TextFit::Shrink;
            smallest = std::min(smallest, fitText(text, r.width(), metrics, fit).scale);
        }
    }
    // Font engines draw at whole pixels: 7 points on the layout's 96 per inch are 9 pixels, not
    // 9.33, and the print is only as large as that.
    const double exact = model.font().size / kPointsPerLayoutPixel;
    const double drawn = std::max(1.0, std::floor(exact));
    const double points = drawn * kPointsPerLayoutPixel * smallest;
    // Names that cannot reach the smallest size even so are cut; the zoom stops there.
    const double most = exact / drawn / kMinTextScale;
    return std::clamp(kReadableNamePoints / points, 1.0, most);
}

namespace {

// A part of the chart cut into pages on its own: one side of the bracket, or the event
// details and places.
struct Region {
    QRect area;
    QString side;
    std::vector<Unit> units;
    bool details = false;  // the event details and places
};

// The event details and the place table together.
QRect eventArea(const PrintLayout& print)
{
    const ChartLayout& geometry = print.model().layout();
    QRect event;
    for (int box : {EventDetailsBox, PlaceTableBox})
        if (box < geometry.descriptionBoxCount())
            event |= twipsToPixels(geometry.descriptionBox(box)).translated(print.chartOrigin());
    return event;
}

using Before = bool (*)(const QRect&, const QRect&);

// The two sides, the one `before` puts first first; what is not a match goes with the side
// it stands on.
std::vector<Region> splitSides(const std::vector<Unit>& units, const QRect& winners, const QRect& losers, Before before)
{
    const QString w = QCoreApplication::translate("quillon::PagePlan", "Winners' side"),
                  l = QCoreApplication::translate("quillon::PagePlan", "Losers' side");
    const bool losersFirst = before(losers, winners);
    std::vector<Region> regions = {{{}, losersFirst ? l : w, {}}, {{}, losersFirst ? w : l, {}}};
    const QRect& second = losersFirst ? winners : losers;
    for (const Unit& u : units) {
        const bool inFirst = u.bracket ? u.losers == losersFirst : before(u.rect, second);
        Region& r = regions[inFirst ? 0 : 1];
        r.area |= u.rect;
        r.units.push_back(u);
    }
    return regions;
}

// The sides apart where one's matches lie wholly beside or above the other's; captions,
// details and places go with the side they stand on.
std::vector<Region> sideRegions(const std::vector<Unit>& units)
{
    QRect winners, losers;
    for (const Unit& u : units)
        if (u.bracket)
            (u.losers ? losers : winners) |= u.rect;
    const bool both = !losers.isEmpty() && !winners.isEmpty();
    if (both && (losers.right() < winners.left() || winners.right() < losers.left()))
        return splitSides(units, winners, losers,
                          [](const QRect& a, const QRect& b) { return a.center().x() < b.left(); });
    if (both && (losers.bottom() < winners.top() || winners.bottom() < losers.top()))
        return splitSides(units, winners, losers,
                          [](const QRect& a, const QRect& b) { return a.center().y() < b.top(); });
    std::vector<Region> regions = {{{}, QString(), units}};
    for (const Unit& u : units)
        regions[0].area |= u.rect;
    return regions;
}

// A group of rounds and the rows of matches it is cut into.
struct Group {
    int x0, x1;
    std::vector<std::pair<int, int>> rows;
};

struct Columns {
    std::vector<Group> groups;
    size_t pages = 0;
    bool forced = false;
};

std::vector<std::pair<int, int>> columnSpans(const std::vector<Unit>& units)
{
    std::vector<std::pair<int, int>> columns;
    for (const Unit& u : units)
        columns.emplace_back(u.rect.left(), u.rect.left() + u.rect.width());
    return columns;
}

// Cuts a region into groups of rounds, and each group into rows of matches.
class RegionCutter {
public:
    RegionCutter(const Region& region, int roomH)
        : m_region(region), m_left(region.area.left()), m_right(region.area.right() + 1),
          m_columnCuts(columnSpans(region.units), m_left, m_right), m_roomH(roomH)
    {}

    // The widest groups first; then groups as narrow as they can be without more pages,
    // so that the last is not a lone column.
    Columns chooseColumns(int roomW) const
    {
        Columns chosen = columnsOf(roomW);
        if (chosen.groups.size() > 1) {
            int lo = (m_right - m_left) / static_cast<int>(chosen.groups.size()), hi = roomW;
            for (int i = 0; i < 8 && lo < hi; ++i) {
                const int mid = (lo + hi) / 2;
                Columns tried = columnsOf(mid);
                if (tried.groups.size() <= chosen.groups.size() && tried.pages <= chosen.pages &&
                    (!tried.forced || chosen.forced)) {
                    chosen = std::move(tried);
                    hi = mid;
                } else {
                    lo = mid + 1;
                }
            }
        }
        // The blank between two groups goes with the left one while it has room: the lines
        // that cross it are drawn there.
        for (size_t i = 0; i + 1 < chosen.groups.size(); ++i)
            chosen.groups[i].x1 = std::max(chosen.groups[i].x1,
                                           std::min(chosen.groups[i + 1].x0, chosen.groups[i].x0 + roomW));
        return chosen;
    }

private:
    std::vector<std::pair<int, int>> rowsOf(int x0, int x1, bool* forced) const
    {
        std::vector<std::pair<int, int>> rows;
        for (const Unit& u : m_region.units)
            if (u.rect.left() < x1 && u.rect.left() + u.rect.width() > x0)
                rows.emplace_back(u.rect.top(), u.rect.top() + u.rect.height());
        return cutInto(rows, m_region.area.top(), m_region.area.bottom() + 1, m_roomH, forced);
    }

    // The widest group of rounds from x0 whose rows can be cut between matches; fewer
    // rounds leave more places to cut, down to one column, cut where it must be.
    Group groupFrom(int x0, int width, bool& forced) const
    {
        int x1 = std::min(m_right, x0 + width);
        while (x1 > x0 && !m_columnCuts.free(x1))
            --x1;
        if (x1 <= x0) {
            x1 = std::min(m_right, x0 + width);
            forced = true;
        }
        std::vector<std::pair<int, int>> rows;
        bool rowsForced = true;
        for (int end = x1; end > x0; --end) {
            if (end != x1 && !m_columnCuts.free(end))
                continue;
            bool endForced = false;
            auto tried = rowsOf(x0, end, &endForced);
            if (!endForced || rows.empty()) {
                rows = std::move(tried);
                x1 = end;
                rowsForced = endForced;
            }
            if (!endForced)
                break;
        }
        forced |= rowsForced;
        return {x0, x1, std::move(rows)};
    }

    Columns columnsOf(int width) const
    {
        Columns out;
        int x0 = m_left;
        while ((x0 = m_columnCuts.contentFrom(x0, m_right)) < m_right) {
            Group g = groupFrom(x0, width, out.forced);
            out.pages += g.rows.size();
            x0 = g.x1;
            out.groups.push_back(std::move(g));
        }
        return out;
    }

    const Region& m_region;
    int m_left;
    int m_right;
    Cuts m_columnCuts;
    int m_roomH;
};

void addPages(PageSet& set, const Region& region, const Columns& chosen, const QRect& elsewhere)
{
    for (const Group& g : chosen.groups)
        for (const auto& [y0, y1] : g.rows)
            set.pages.push_back({QRect(g.x0, y0, g.x1 - g.x0, y1 - y0), region.side, {}, {}, elsewhere});
}

// The headings of the round columns each page shows.
void addHeadings(const PrintLayout& print, PageSet& set)
{
    const ChartTemplate& t = print.model().chartTemplate();
    const ChartLayout& layout = print.model().layout();
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (a.kind != SlotArrayKind::Player || a.size() < 2)
            continue;
        QRect column;
        for (int index : a.indices)
            if (layout.hasRect(static_cast<int>(id), index))
                column |= pixelRect(layout, static_cast<int>(id), index, print.chartOrigin());
        for (PlannedPage& p : set.pages) {
            const QRect shown = p.part.intersected(column);
            if (shown.width() * 2 > column.width())
                p.headings.push_back({column.left(), column.left() + column.width(), columnHeading(a)});
        }
    }
}

// The numbered matches, each with the box of its two seats.
struct NumberedMatches {
    std::vector<QRect> boxes;
    std::vector<int> numbers;

    int numberAt(QPoint p) const
    {
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].adjusted(-4, -4, 4, 4).contains(p))
                return numbers[i];
        return 0;
    }
};

NumberedMatches numberedMatches(const PrintLayout& print)
{
    const ChartLayout& layout = print.model().layout();
    NumberedMatches out;
    for (const Match& m : print.model().chartTemplate().matches) {
        if (m.number <= 0 || !layout.hasRect(m.array, 2 * m.pairIndex - 1) || !layout.hasRect(m.array, 2 * m.pairIndex))
            continue;
        out.boxes.push_back(pixelRect(layout, m.array, 2 * m.pairIndex - 1, print.chartOrigin()) |
                            pixelRect(layout, m.array, 2 * m.pairIndex, print.chartOrigin()));
        out.numbers.push_back(m.number);
    }
    return out;
}

// A stretch of a line that one page shows.
struct Stretch {
    int along, page;
    QPoint first, last;
};

// The stretches of the straight line a-b each page shows, in order along it.
std::vector<Stretch> stretchesOf(QPoint a, QPoint b, const std::vector<PlannedPage>& pages)
{
    std::vector<Stretch> stretches;
    const QPoint lo(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    const QPoint hi(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
    for (size_t i = 0; i < pages.size(); ++i) {
        const QRect& r = pages[i].part;
        const QPoint first(std::max(lo.x(), r.left()), std::max(lo.y(), r.top()));
        const QPoint last(std::min(hi.x(), r.right()), std::min(hi.y(), r.bottom()));
        if (first.x() <= last.x() && first.y() <= last.y())
            stretches.push_back({first.x() + first.y(), static_cast<int>(i), first, last});
    }
    std::sort(stretches.begin(), stretches.end(), [](const Stretch& x, const Stretch& y) { return x.along < y.along; });
    return stretches;
}

// The note on page `here` where a line leaves it, from `inside` to `outside`, for page `there`.
void addJoin(PageSet& set, int here, int there, QPoint inside, QPoint outside, int number, int lineSpacing)
{
    const QRect& part = at(set.pages, here).part;
    PageJoin j;
    if (outside.x() > part.right())
        j = {Qt::RightEdge, inside.y(), {}};
    else if (outside.x() < part.left())
        j = {Qt::LeftEdge, inside.y(), {}};
    else if (outside.y() > part.bottom())
        j = {Qt::BottomEdge, inside.x(), {}};
    else
        j = {Qt::TopEdge, inside.x(), {}};
    // A line leaves across an edge, not along it.
    const bool sideways = j.edge == Qt::LeftEdge || j.edge == Qt::RightEdge;
    if (sideways ? inside.x() == outside.x() : inside.y() == outside.y())
        return;
    const QString arrow = j.edge == Qt::LeftEdge || j.edge == Qt::TopEdge ? QStringLiteral("←") : QStringLiteral("→");
    j.text = (number > 0 ? QString::number(number) + QLatin1Char(' ') : QString()) + arrow + joinPage().arg(there + 1);
    std::vector<PageJoin>& joins = at(set.pages, here).joins;
    // One note for lines that leave close together.
    for (const PageJoin& other : joins)
        if (other.edge == j.edge && std::abs(other.at - j.at) < lineSpacing && other.text == j.text)
            return;
    joins.push_back(j);
}

// Where a bracket line leaves a page for another, both pages say where it goes.
void addJoins(const PrintLayout& print, int lineSpacing, PageSet& set)
{
    const NumberedMatches numbered = numberedMatches(print);
    for (const TwipLine& tl : print.model().layout().lines()) {
        const QPoint a = QPoint(twipsToPixels(tl.x1), twipsToPixels(tl.y1)) + print.chartOrigin();
        const QPoint b = QPoint(twipsToPixels(tl.x2), twipsToPixels(tl.y2)) + print.chartOrigin();
        if (a.x() != b.x() && a.y() != b.y())
            continue;  // the bracket draws straight lines only
        const std::vector<Stretch> stretches = stretchesOf(a, b, set.pages);
        if (stretches.size() < 2)
            continue;
        const int number = std::max(numbered.numberAt(a), numbered.numberAt(b));
        for (size_t k = 0; k + 1 < stretches.size(); ++k) {
            const Stretch& x = stretches[k];
            const Stretch& y = stretches[k + 1];
            if (x.page == y.page)
                continue;
            addJoin(set, x.page, y.page, x.last, y.first, number, lineSpacing);
            addJoin(set, y.page, x.page, y.first, x.last, number, lineSpacing);
        }
    }
}

}  // namespace

PageSet planPages(const PrintLayout& print, const QSizeF& page)
{
    PageSet set;
    set.zoom = readableZoom(print);
    const ChartModel& model = print.model();
    QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(chartFont(model.font(), &probe));
    set.headerHeight = 2 * metrics.lineSpacing() + 6;
    set.margin = metrics.horizontalAdvance(QStringLiteral("00 →") + joinPage().arg(QStringLiteral("00"))) + 4;
    set.bottomMargin = metrics.lineSpacing() + 2;
    const int roomW = std::max(40,
                               static_cast<int>(page.width() / (kPointsPerLayoutPixel * set.zoom)) - 2 * set.margin);
    const int roomH = std::max(40,
                               static_cast<int>(page.height() / (kPointsPerLayoutPixel * set.zoom)) - set.headerHeight -
                                   2 * set.bottomMargin);

    set.room = QSize(roomW, roomH);
    const std::vector<Unit> allUnits = unitsOf(print, roomH);

    // The event details and the place table on a page of their own where they stand apart
    // from the bracket, so that they hold no group of rounds together.
    const QRect event = eventArea(print);
    std::vector<Unit> eventUnits, rest;
    for (const Unit& u : allUnits)
        (event.adjusted(-2, -2, 2, 2).contains(u.rect) ? eventUnits : rest).push_back(u);
    const bool apart = !event.isEmpty() && !eventUnits.empty() &&
        std::none_of(rest.begin(), rest.end(), [&](const Unit& u) { return u.bracket && u.rect.intersects(event); });

    std::vector<Region> regions = sideRegions(apart ? rest : allUnits);
    if (apart) {
        Region details{{}, QString(), eventUnits, true};
        for (const Unit& u : eventUnits)
            details.area |= u.rect;
        regions.insert(regions.begin(), details);
    }
    for (const Region& region : regions)
        addPages(set, region, RegionCutter(region, roomH).chooseColumns(roomW),
                 apart && !region.details ? event : QRect());
    addHeadings(print, set);
    addJoins(print, metrics.lineSpacing(), set);
    return set;
}

}  // namespace quillon
