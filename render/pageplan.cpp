// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pageplan.h"

#include "render/chartpainter.h"
#include "render/printlayout.h"
#include "render/textfit.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>

namespace quillon {
namespace {

constexpr double kPointsPerLayoutPixel = 72.0 / 96.0;
// Names that cannot reach the smallest size even so are cut; the zoom stops there.
constexpr double kMaxZoom = 1.0 / kMinTextScale;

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
    if (t.idGames >= 0)
        for (size_t pos = 0; pos < t.gamesSlot.size() && pos < t.array(t.idGames).indices.size(); ++pos) {
            const int index = t.array(t.idGames).indices[pos];
            if (has(t.idGames, index))
                attach(t.gamesSlot[pos], pixelRect(layout, t.idGames, index, origin));
        }
    std::map<int, std::vector<QRect>> numbersOf;  // match -> its number labels
    for (const MatchNumberLabel& l : t.matchNumberLabels) {
        if (!has(t.idMatchNumber, l.index))
            continue;
        const QRect r = pixelRect(layout, t.idMatchNumber, l.index, origin);
        if (l.kind == NoteKind::MatchNumber)
            numbersOf[l.match].push_back(r);
        else
            attach(l.seat, r);
    }

    std::vector<Unit> units;
    for (size_t m = 0; m < t.matches.size(); ++m) {
        const Match& match = t.matches[m];
        const bool losers = t.array(match.array).losers;
        const auto a = seats.find({match.array, 2 * match.p - 1});
        const auto b = seats.find({match.array, 2 * match.p});
        std::vector<QRect> labels = numbersOf[static_cast<int>(m)];
        if (match.tableIndex >= 0 && has(t.idTables, match.tableIndex))
            labels.push_back(pixelRect(layout, t.idTables, match.tableIndex, origin));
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
    for (const DescLabel& d : t.descLabels)
        if (d.role != DescRole::Status && has(t.idDesc, d.index))
            units.push_back({pixelRect(layout, t.idDesc, d.index, origin), false, false});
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

// Cuts [from, to) into pieces of at most `room`, each cut where no span lies across it,
// as far on as the room allows; where no such place exists the piece is cut at its room.
// Blank stretches before a piece are skipped.
std::vector<std::pair<int, int>> cutInto(std::vector<std::pair<int, int>> spans, int from, int to, int room)
{
    std::sort(spans.begin(), spans.end());
    auto blocked = [&](int x) {
        for (const auto& [a, b] : spans) {
            if (a >= x)
                break;
            if (x < b)
                return true;
        }
        return false;
    };
    std::vector<std::pair<int, int>> pieces;
    int pos = from;
    while (pos < to) {
        // Past blank space to the next span that ends after pos.
        int next = to;
        for (const auto& [a, b] : spans)
            if (b > pos)
                next = std::min(next, std::max(a, pos));
        pos = next;
        if (pos >= to)
            break;
        int end = std::min(to, pos + room);
        if (end < to) {
            int cut = end;
            while (cut > pos && blocked(cut))
                --cut;
            end = cut > pos ? cut : end;
        }
        pieces.emplace_back(pos, end);
        pos = end;
    }
    return pieces;
}

QString columnHeading(const SlotArray& a)
{
    if (a.losers)
        return QStringLiteral("Losers' round %1").arg(a.round);
    return QStringLiteral("Round %1").arg(a.round + 1);
}

int pageAt(const std::vector<PlannedPage>& pages, QPoint p)
{
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i].part.contains(p))
            return static_cast<int>(i);
    return -1;
}

}  // namespace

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
    const double points = model.font().size * smallest;
    return std::clamp(kReadableNamePoints / points, 1.0, kMaxZoom);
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
    set.margin = metrics.horizontalAdvance(QStringLiteral("00 → p. 00")) + 4;
    set.bottomMargin = metrics.lineSpacing() + 2;
    const int roomW = std::max(40,
                               static_cast<int>(page.width() / (kPointsPerLayoutPixel * set.zoom)) - 2 * set.margin);
    const int roomH = std::max(40,
                               static_cast<int>(page.height() / (kPointsPerLayoutPixel * set.zoom)) - set.headerHeight -
                                   2 * set.bottomMargin);

    const std::vector<Unit> units = unitsOf(print, roomH / 2);

    // The sides apart where one's matches lie wholly beside or above the other's; captions,
    // details and places go with the side they stand on.
    struct Region {
        QRect area;
        QString side;
        std::vector<Unit> units;
    };
    QRect winners, losers;
    for (const Unit& u : units)
        if (u.bracket)
            (u.losers ? losers : winners) |= u.rect;
    const QString w = QStringLiteral("Winners' side"), l = QStringLiteral("Losers' side");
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

    for (const Region& region : regions) {
        const std::vector<Unit>& inside = region.units;
        std::vector<std::pair<int, int>> columns;
        for (const Unit& u : inside)
            columns.emplace_back(u.rect.left(), u.rect.left() + u.rect.width());
        for (const auto& [x0, x1] : cutInto(columns, region.area.left(), region.area.right() + 1, roomW)) {
            std::vector<std::pair<int, int>> rows;
            for (const Unit& u : inside)
                if (u.rect.left() < x1 && u.rect.left() + u.rect.width() > x0)
                    rows.emplace_back(u.rect.top(), u.rect.top() + u.rect.height());
            for (const auto& [y0, y1] : cutInto(rows, region.area.top(), region.area.bottom() + 1, roomH))
                set.pages.push_back({QRect(x0, y0, x1 - x0, y1 - y0), region.side, {}, {}});
        }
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
        if (m.number <= 0 || !layout.hasRect(m.array, 2 * m.p - 1) || !layout.hasRect(m.array, 2 * m.p))
            continue;
        numbered.push_back(pixelRect(layout, m.array, 2 * m.p - 1, print.chartOrigin()) |
                           pixelRect(layout, m.array, 2 * m.p, print.chartOrigin()));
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
        const int from = pageAt(set.pages, a), to = pageAt(set.pages, b);
        if (from < 0 || to < 0 || from == to)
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
            const QString arrow = j.edge == Qt::LeftEdge || j.edge == Qt::TopEdge ? QStringLiteral("←")
                                                                                  : QStringLiteral("→");
            j.text = (number > 0 ? QString::number(number) + QLatin1Char(' ') : QString()) + arrow +
                QStringLiteral(" p. %1").arg(there + 1);
            std::vector<PageJoin>& joins = set.pages[static_cast<size_t>(here)].joins;
            // One note for lines that leave close together.
            for (const PageJoin& other : joins)
                if (other.edge == j.edge && std::abs(other.at - j.at) < metrics.lineSpacing() && other.text == j.text)
                    return;
            joins.push_back(j);
        };
        join(from, to, a, b);
        join(to, from, b, a);
    }
    return set;
}

}  // namespace quillon
