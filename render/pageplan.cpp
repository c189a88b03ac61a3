// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pageplan.h"

#include "render/chartpainter.h"
#include "render/printlayout.h"
#include "render/textfit.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>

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

// Every match with its seats, games, table label and number as one unit; a match taller
// than `tallest` (the last rounds of the largest charts) as one unit per seat, each with the
// labels nearest to it, so that no player is parted from his labels.
std::vector<Unit> unitsOf(const PrintLayout& print, int tallest)
{
    const ChartModel& model = print.model();
    const ChartTemplate& t = model.chartTemplate();
    const ChartLayout& layout = model.layout();
    const QPoint origin = print.chartOrigin();
    auto has = [&](int id, int index) { return id >= 0 && layout.hasRect(id, index); };

    // A seat with its own labels: games figure and notes such as "Loser of 52".
    std::map<std::pair<int, int>, QRect> seats;
    for (size_t id = 0; id < t.arrays.size(); ++id)
        if (t.arrays[id].kind == SlotArrayKind::Player)
            for (int index : t.arrays[id].indices)
                if (has(static_cast<int>(id), index))
                    seats[{static_cast<int>(id), index}] = pixelRect(layout, static_cast<int>(id), index, origin);
    auto attach = [&](const SlotRef& seat, const QRect& r) {
        const auto it = seats.find({seat.array, seat.index});
        if (it != seats.end())
            it->second |= r;
    };
    if (t.idGamesWon >= 0)
        for (size_t pos = 0; pos < t.gamesSlot.size() && pos < t.array(t.idGamesWon).indices.size(); ++pos) {
            const int index = t.array(t.idGamesWon).indices[pos];
            if (has(t.idGamesWon, index))
                attach(t.gamesSlot[pos], labelInk(print, t.idGamesWon, index));
        }
    std::map<int, std::vector<QRect>> numbersOf;  // match -> its number labels
    for (const MatchNumberLabel& l : t.matchNumberLabels) {
        if (!has(t.idMatchNumber, l.index))
            continue;
        const QRect r = labelInk(print, t.idMatchNumber, l.index);
        if (r.isEmpty())
            continue;
        if (l.kind == NoteKind::MatchNumber)
            numbersOf[l.match].push_back(r);
        else
            attach(l.seat, r);
    }

    std::vector<Unit> units;
    for (size_t m = 0; m < t.matches.size(); ++m) {
        const Match& match = t.matches[m];
        const bool losers = t.array(match.array).losers;
        const auto a = seats.find({match.array, 2 * match.pairIndex - 1});
        const auto b = seats.find({match.array, 2 * match.pairIndex});
        std::vector<QRect> labels = numbersOf[static_cast<int>(m)];
        if (match.tableIndex >= 0 && has(t.idTables, match.tableIndex) && model.tableCount() > 0)
            if (const QRect r = labelInk(print, t.idTables, match.tableIndex); !r.isEmpty())
                labels.push_back(r);
        if (a == seats.end() || b == seats.end())
            continue;
        QRect whole = a->second | b->second;
        for (const QRect& l : labels)
            whole |= l;
        if (whole.height() <= tallest) {
            units.push_back({whole, losers});
        } else {
            QRect upper = a->second, lower = b->second;
            for (const QRect& l : labels) {
                const int y = l.center().y();
                (std::abs(y - upper.center().y()) <= std::abs(y - lower.center().y()) ? upper : lower) |= l;
            }
            units.push_back({upper, losers});
            units.push_back({lower, losers});
        }
        seats.erase(a);
        seats.erase(b);
    }
    // Seats of no match: the winners of the finals.
    for (const auto& [key, r] : seats)
        units.push_back({r, t.array(key.first).losers});

    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (a.kind != SlotArrayKind::PlaceName && a.kind != SlotArrayKind::PlaceMoney)
            continue;
        for (int index : a.indices)
            if (has(static_cast<int>(id), index))
                units.push_back({pixelRect(layout, static_cast<int>(id), index, origin), false, false});
    }
    for (const CaptionLabel& d : t.captionLabels)
        if (d.role != CaptionRole::Status && has(t.idCaption, d.index))
            units.push_back({pixelRect(layout, t.idCaption, d.index, origin), false, false});
    for (ChartCell c : {ChartCell::TourneyName, ChartCell::Date, ChartCell::Director, ChartCell::Players,
                        ChartCell::EntryFee, ChartCell::Purse})
        units.push_back({twipsToPixels(layout.cell(c)).translated(origin), false, false});
    // The event details and the place table each stay whole.
    for (int box : {EventDetailsBox, PlaceTableBox})
        if (box < layout.descriptionBoxCount())
            units.push_back({twipsToPixels(layout.descriptionBox(box)).translated(origin), false, false});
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
                ++depth[static_cast<size_t>(lo)];
                --depth[static_cast<size_t>(hi)];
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
        return i < 0 || i >= static_cast<int>(m_blocked.size()) || !m_blocked[static_cast<size_t>(i)];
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

// Cuts [from, to) into pieces of at most `room`, each cut where no span lies across it, as
// far on as the room allows; blank stretches before a piece are skipped. Where no such place
// exists the piece is cut at its room and `forced` is set.
std::vector<std::pair<int, int>> cutInto(const std::vector<std::pair<int, int>>& spans, int from, int to, int room,
                                         bool* forced = nullptr)
{
    const Cuts cuts(spans, from, to);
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
    // As many pieces, more even: no sliver of a page after full ones.
    if (pieces.size() < 2 || (forced && *forced))
        return pieces;
    std::vector<std::pair<int, int>> even;
    pos = from;
    for (size_t left = pieces.size(); left > 0 && (pos = cuts.contentFrom(pos, to)) < to; --left) {
        const int most = std::min(to, pos + room);
        int end = most;
        if (left > 1 && most < to) {
            const int target = pos + (to - pos + static_cast<int>(left) - 1) / static_cast<int>(left);
            end = 0;
            for (int d = 0; end == 0 && (target - d > pos || target + d <= most); ++d) {
                if (target + d <= most && target + d > pos && cuts.free(target + d))
                    end = target + d;
                else if (target - d > pos && target - d <= most && cuts.free(target - d))
                    end = target - d;
            }
            if (end == 0)
                return pieces;
        }
        even.emplace_back(pos, end);
        pos = end;
    }
    return cuts.contentFrom(pos, to) < to ? pieces : even;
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

PageSet planPages(const PrintLayout& print, const QSizeF& page)
{
    PageSet set;
    set.zoom = readableZoom(print);
    const ChartModel& model = print.model();
    const ChartTemplate& t = model.chartTemplate();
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

    // The sides apart where one's matches lie wholly beside or above the other's; captions,
    // details and places go with the side they stand on.
    struct Region {
        QRect area;
        QString side;
        std::vector<Unit> units;
        bool details = false;  // the event details and places
    };
    // The event details and the place table on a page of their own where they stand apart
    // from the bracket, so that they hold no group of rounds together.
    const ChartLayout& geometry = model.layout();
    QRect event;
    for (int box : {EventDetailsBox, PlaceTableBox})
        if (box < geometry.descriptionBoxCount())
            event |= twipsToPixels(geometry.descriptionBox(box)).translated(print.chartOrigin());
    std::vector<Unit> eventUnits, rest;
    for (const Unit& u : allUnits)
        (event.adjusted(-2, -2, 2, 2).contains(u.rect) ? eventUnits : rest).push_back(u);
    const bool apart = !event.isEmpty() && !eventUnits.empty() &&
        std::none_of(rest.begin(), rest.end(), [&](const Unit& u) { return u.bracket && u.rect.intersects(event); });
    const std::vector<Unit>& units = apart ? rest : allUnits;

    QRect winners, losers;
    for (const Unit& u : units)
        if (u.bracket)
            (u.losers ? losers : winners) |= u.rect;
    const QString w = QCoreApplication::translate("quillon::PagePlan", "Winners' side"),
                  l = QCoreApplication::translate("quillon::PagePlan", "Losers' side");
    std::vector<Region> regions;
    auto split = [&](auto before) {
        const bool losersFirst = before(losers, winners);
        regions = {{{}, losersFirst ? l : w, {}}, {{}, losersFirst ? w : l, {}}};
        const QRect& second = losersFirst ? winners : losers;
        for (const Unit& u : units) {
            const bool inFirst = u.bracket ? u.losers == losersFirst : before(u.rect, second);
            Region& r = regions[inFirst ? 0 : 1];
            r.area |= u.rect;
            r.units.push_back(u);
        }
    };
    auto leftOf = [](const QRect& a, const QRect& b) { return a.center().x() < b.left(); };
    auto above = [](const QRect& a, const QRect& b) { return a.center().y() < b.top(); };
    if (!losers.isEmpty() && !winners.isEmpty() && (losers.right() < winners.left() || winners.right() < losers.left()))
        split(leftOf);
    else if (!losers.isEmpty() && !winners.isEmpty() &&
             (losers.bottom() < winners.top() || winners.bottom() < losers.top()))
        split(above);
    else {
        regions = {{{}, QString(), units}};
        for (const Unit& u : units)
            regions[0].area |= u.rect;
    }
    if (apart) {
        Region details{{}, QString(), eventUnits, true};
        for (const Unit& u : eventUnits)
            details.area |= u.rect;
        regions.insert(regions.begin(), details);
    }

    for (const Region& region : regions) {
        const std::vector<Unit>& inside = region.units;
        std::vector<std::pair<int, int>> columns;
        for (const Unit& u : inside)
            columns.emplace_back(u.rect.left(), u.rect.left() + u.rect.width());
        const int left = region.area.left(), right = region.area.right() + 1;
        const Cuts columnCuts(columns, left, right);
        auto rowsOf = [&](int x0, int x1, bool* forced) {
            std::vector<std::pair<int, int>> rows;
            for (const Unit& u : inside)
                if (u.rect.left() < x1 && u.rect.left() + u.rect.width() > x0)
                    rows.emplace_back(u.rect.top(), u.rect.top() + u.rect.height());
            return cutInto(rows, region.area.top(), region.area.bottom() + 1, roomH, forced);
        };
        struct Group {
            int x0, x1;
            std::vector<std::pair<int, int>> rows;
        };
        struct Columns {
            std::vector<Group> groups;
            size_t pages = 0;
            bool forced = false;
        };
        auto columnsOf = [&](int width) {
            Columns out;
            int x0 = left;
            while ((x0 = columnCuts.contentFrom(x0, right)) < right) {
                // The widest group of rounds whose rows can be cut between matches; fewer
                // rounds leave more places to cut, down to one column, cut where it must be.
                int x1 = std::min(right, x0 + width);
                while (x1 > x0 && !columnCuts.free(x1))
                    --x1;
                if (x1 <= x0) {
                    x1 = std::min(right, x0 + width);
                    out.forced = true;
                }
                std::vector<std::pair<int, int>> rows;
                bool rowsForced = true;
                for (int end = x1; end > x0; --end) {
                    if (end != x1 && !columnCuts.free(end))
                        continue;
                    bool forced = false;
                    auto tried = rowsOf(x0, end, &forced);
                    if (!forced || rows.empty()) {
                        rows = std::move(tried);
                        x1 = end;
                        rowsForced = forced;
                    }
                    if (!forced)
                        break;
                }
                out.forced |= rowsForced;
                out.pages += rows.size();
                out.groups.push_back({x0, x1, std::move(rows)});
                x0 = x1;
            }
            return out;
        };
        // The widest groups first; then groups as narrow as they can be without more pages,
        // so that the last is not a lone column.
        Columns chosen = columnsOf(roomW);
        if (chosen.groups.size() > 1) {
            int lo = (right - left) / static_cast<int>(chosen.groups.size()), hi = roomW;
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
        for (const Group& g : chosen.groups)
            for (const auto& [y0, y1] : g.rows)
                set.pages.push_back({QRect(g.x0, y0, g.x1 - g.x0, y1 - y0),
                                     region.side,
                                     {},
                                     {},
                                     apart && !region.details ? event : QRect()});
    }

    // The headings of the round columns each page shows.
    const ChartLayout& layout = model.layout();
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

    // Where a bracket line leaves a page for another, both pages say where it goes.
    std::vector<QRect> numbered;
    std::vector<int> numbers;
    for (const Match& m : t.matches) {
        if (m.number <= 0 || !layout.hasRect(m.array, 2 * m.pairIndex - 1) || !layout.hasRect(m.array, 2 * m.pairIndex))
            continue;
        numbered.push_back(pixelRect(layout, m.array, 2 * m.pairIndex - 1, print.chartOrigin()) |
                           pixelRect(layout, m.array, 2 * m.pairIndex, print.chartOrigin()));
        numbers.push_back(m.number);
    }
    auto numberAt = [&](QPoint p) {
        for (size_t i = 0; i < numbered.size(); ++i)
            if (numbered[i].adjusted(-4, -4, 4, 4).contains(p))
                return numbers[i];
        return 0;
    };
    for (const TwipLine& tl : layout.lines()) {
        const QPoint a = QPoint(twipsToPixels(tl.x1), twipsToPixels(tl.y1)) + print.chartOrigin();
        const QPoint b = QPoint(twipsToPixels(tl.x2), twipsToPixels(tl.y2)) + print.chartOrigin();
        if (a.x() != b.x() && a.y() != b.y())
            continue;  // the bracket draws straight lines only
        // The stretches of the line each page shows, in order along it.
        struct Stretch {
            int along, page;
            QPoint first, last;
        };
        std::vector<Stretch> stretches;
        const QPoint lo(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
        const QPoint hi(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
        for (size_t i = 0; i < set.pages.size(); ++i) {
            const QRect& r = set.pages[i].part;
            const QPoint first(std::max(lo.x(), r.left()), std::max(lo.y(), r.top()));
            const QPoint last(std::min(hi.x(), r.right()), std::min(hi.y(), r.bottom()));
            if (first.x() <= last.x() && first.y() <= last.y())
                stretches.push_back({first.x() + first.y(), static_cast<int>(i), first, last});
        }
        std::sort(stretches.begin(), stretches.end(),
                  [](const Stretch& x, const Stretch& y) { return x.along < y.along; });
        if (stretches.size() < 2)
            continue;
        const int number = std::max(numberAt(a), numberAt(b));
        auto join = [&](int here, int there, QPoint inside, QPoint outside) {
            const QRect& part = set.pages[static_cast<size_t>(here)].part;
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
            const QString arrow = j.edge == Qt::LeftEdge || j.edge == Qt::TopEdge ? QStringLiteral("←")
                                                                                  : QStringLiteral("→");
            j.text = (number > 0 ? QString::number(number) + QLatin1Char(' ') : QString()) + arrow +
                joinPage().arg(there + 1);
            std::vector<PageJoin>& joins = set.pages[static_cast<size_t>(here)].joins;
            // One note for lines that leave close together.
            for (const PageJoin& other : joins)
                if (other.edge == j.edge && std::abs(other.at - j.at) < metrics.lineSpacing() && other.text == j.text)
                    return;
            joins.push_back(j);
        };
        for (size_t k = 0; k + 1 < stretches.size(); ++k) {
            const Stretch& x = stretches[k];
            const Stretch& y = stretches[k + 1];
            if (x.page == y.page)
                continue;
            join(x.page, y.page, x.last, y.first);
            join(y.page, x.page, y.first, x.last);
        }
    }
    return set;
}

}  // namespace quillon
