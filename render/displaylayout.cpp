// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/displaylayout.h"

#include "engine/indexing.h"
#include "render/chartpainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quillon {
namespace {

// Room around a slice, so its first table label is not flush with the title strip; never
// more than half the gap to what the next slice shows.
constexpr int kSlicePad = 8;

struct Cluster {
    int top = 0;
    int bottom = 0;
};

// Consecutive clusters packed into bands no taller than limit.
std::vector<Cluster> pack(const std::vector<Cluster>& clusters, int limit)
{
    std::vector<Cluster> bands;
    for (const Cluster& c : clusters) {
        if (!bands.empty() && c.bottom - bands.back().top <= limit)
            bands.back().bottom = c.bottom;
        else
            bands.push_back(c);
    }
    return bands;
}

// What overlaps in height stays in one band: a cut never runs through a match (or a seat).
// Then as few bands of at most `limit` as the height needs, as even as they go; none when
// something to keep whole is taller than that.
std::optional<std::vector<Cluster>> bandsOf(std::vector<Cluster> spans, int limit)
{
    std::sort(spans.begin(), spans.end(), [](const Cluster& l, const Cluster& r) { return l.top < r.top; });
    std::vector<Cluster> clusters;
    for (const Cluster& c : spans) {
        if (!clusters.empty() && c.top < clusters.back().bottom)
            clusters.back().bottom = std::max(clusters.back().bottom, c.bottom);
        else
            clusters.push_back(c);
    }
    if (clusters.empty() ||
        std::any_of(clusters.begin(), clusters.end(), [&](const Cluster& c) { return c.bottom - c.top > limit; }))
        return std::nullopt;
    const size_t slices = pack(clusters, limit).size();
    int low = 1, high = std::max(limit, 1);
    while (low < high) {
        const int mid = (low + high) / 2;
        if (pack(clusters, mid).size() <= slices)
            high = mid;
        else
            low = mid + 1;
    }
    return pack(clusters, high);
}

// The slices of `count` rounds, cut between matches or, by seats, between single seats.
struct Slicing {
    size_t count = 0;
    bool bySeat = false;
    std::vector<Cluster> bands;
    QRect across;
};

// The slicing of the first `count` of `rounds` (columns) into bands of the elements, seats
// or matches; none when one is taller than `limit`. The elements are the layout's own.
template <typename Element>
std::optional<Slicing> slice(const std::vector<Element>& elements, const std::vector<int>& rounds, size_t count,
                             bool bySeat, int limit)
{
    Slicing out{count, bySeat, {}, QRect()};
    std::vector<Cluster> spans;
    for (const Element& e : elements)
        if (std::find(rounds.begin(), rounds.begin() + static_cast<long>(count), e.column) !=
            rounds.begin() + static_cast<long>(count)) {
            spans.push_back({e.rect.top(), e.rect.bottom() + 1});
            out.across |= e.rect;
        }
    std::optional<std::vector<Cluster>> bands = bandsOf(std::move(spans), limit);
    if (!bands)
        return std::nullopt;
    out.bands = std::move(*bands);
    return out;
}

// Slices per round shown.
double cost(const Slicing& s) { return static_cast<double>(s.bands.size()) / static_cast<double>(s.count); }

void keepCheaper(std::optional<Slicing>& best, std::optional<Slicing> tried)
{
    if (tried && (!best || cost(*tried) < cost(*best)))
        best = std::move(tried);
}

// A band with room around it, never more than half the gap to the next.
std::pair<int, int> paddedBand(const std::vector<Cluster>& bands, size_t b)
{
    const int above = b == 0 ? bands[b].top : (bands[b].top - bands[b - 1].bottom) / 2;
    const int below = b + 1 == bands.size() ? kSlicePad : (bands[b + 1].top - bands[b].bottom) / 2;
    return {bands[b].top - std::min(kSlicePad, above), bands[b].bottom + std::min(kSlicePad, below)};
}

QRect slotPixels(const ChartLayout& layout, int arrayId, int index)
{
    return layout.hasRect(arrayId, index) ? twipsToPixels(layout.rect(arrayId, index)) : QRect();
}

int seatAt(const std::vector<std::vector<int>>& seatOf, int arrayId, int index)
{
    if (arrayId < 0 || index < 0 || index >= static_cast<int>(at(seatOf, arrayId).size()))
        return -1;
    return at(at(seatOf, arrayId), index);
}

}  // namespace

double displayNameFloor(QSize screen)
{
    return kDisplayNameFloor * screen.height() / static_cast<double>(kDisplayReferenceHeight);
}

DisplayFrameGeometry DisplayLayout::frameGeometry(QSize screen)
{
    const double floor = displayNameFloor(screen);
    const int margin = static_cast<int>(std::lround(floor / 2));
    const int strip = static_cast<int>(std::lround(floor * 2));
    // A heading and five lines of matches, each a name's height and a half.
    const int band = static_cast<int>(std::lround(floor * 1.5 * 6 + margin));
    DisplayFrameGeometry g;
    g.titleStrip = QRect(0, 0, screen.width(), strip);
    g.band = QRect(0, screen.height() - band, screen.width(), band);
    g.chartArea = QRect(margin, strip, screen.width() - 2 * margin, g.band.top() - strip - margin);
    return g;
}

double DisplayLayout::namePixels(const ChartModel& chart) { return chart.font().size * 96.0 / 72.0; }

bool DisplayLayout::hasPlaces(const ChartModel& chart)
{
    const ChartTemplate& t = chart.chartTemplate();
    for (int row = 1; row <= t.placeRows; ++row) {
        if (!chart.text(t.idFinish, row).empty())
            return true;
        const std::string& money = chart.text(t.idPayout, row);
        if (!money.empty() && std::any_of(money.begin(), money.end(), [](char c) { return c >= '1' && c <= '9'; }))
            return true;
    }
    return false;
}

DisplayLayout::DisplayLayout(const ChartModel& chart, QSize screen)
    : m_chart(chart), m_screen(screen), m_frame(frameGeometry(screen))
{
    m_minScale = displayNameFloor(screen) / namePixels(chart);
    collect();
    const QRect whole(QPoint(0, 0), ChartPainter::surfaceSize(chart));
    if (fits(whole)) {
        m_parts.push_back({DisplayPartKind::Whole, whole, tr("The whole chart"), QStringLiteral("whole")});
    } else {
        addSide(false);
        if (chart.chartTemplate().loserRounds > 0)
            addSide(true);
    }
    if (hasPlaces(chart))
        m_parts.push_back({DisplayPartKind::Places, QRect(), tr("Places and payouts"), QStringLiteral("places")});
}

void DisplayLayout::collect()
{
    const std::vector<int> columnOf = addColumns();
    // One element per seat with its own labels; one per match holding both its seats and the
    // labels over it. A slice is cut between matches, or between seats where a match alone is
    // taller than the screen.
    const std::vector<std::vector<int>> seatOf = addSeats(columnOf);
    const std::vector<QRect> matchLabels = attachLabels(seatOf);
    addElements(columnOf, seatOf, matchLabels);
    for (const Element& e : m_elements)
        at(m_columns, e.column).extent |= e.rect;
    markFinishedRounds();
}

// The round columns, first round, winners' rounds, losers' rounds; array id -> column.
std::vector<int> DisplayLayout::addColumns()
{
    const ChartTemplate& t = m_chart.chartTemplate();
    std::vector<int> columnOf(t.arrays.size(), -1);
    auto addColumn = [&](int arrayId, bool losers) {
        if (arrayId < 0)
            return;
        at(columnOf, arrayId) = static_cast<int>(m_columns.size());
        m_columns.push_back({arrayId, losers, false, QRect()});
    };
    addColumn(t.idMain, false);
    for (int r = 1; r < static_cast<int>(t.idWinner.size()); ++r)
        addColumn(at(t.idWinner, r), false);
    for (int r = 1; r < static_cast<int>(t.idLoser.size()); ++r)
        addColumn(at(t.idLoser, r), true);
    return columnOf;
}

// Every seat of the columns; [array id][index] -> seat, -1 for none.
std::vector<std::vector<int>> DisplayLayout::addSeats(const std::vector<int>& columnOf)
{
    const ChartTemplate& t = m_chart.chartTemplate();
    std::vector<std::vector<int>> seatOf(t.arrays.size());
    for (const Column& c : m_columns) {
        const SlotArray& a = t.array(c.arrayId);
        at(seatOf, c.arrayId).assign(a.position.size(), -1);
        for (int index : a.indices) {
            const QRect r = slotPixels(m_chart.layout(), c.arrayId, index);
            if (r.isEmpty())
                continue;
            at(at(seatOf, c.arrayId), index) = static_cast<int>(m_seats.size());
            m_seats.push_back({r, at(columnOf, c.arrayId), r});
        }
    }
    return seatOf;
}

void DisplayLayout::growSeat(int seat, const QRect& r)
{
    if (seat >= 0 && !r.isEmpty())
        at(m_seats, seat).rect |= r;
}

// A note ("Loser of 12") stands beside the seat it is read with, which is not always the
// seat it names.
int DisplayLayout::nearestSeat(const QRect& label) const
{
    int best = -1;
    long bestDistance = 0;
    for (size_t i = 0; i < m_seats.size(); ++i) {
        const QRect& r = m_seats[i].rect;
        const long dx = std::max({0, r.left() - label.right(), label.left() - r.right()});
        const long dy = std::max({0, r.top() - label.bottom(), label.top() - r.bottom()});
        const long distance = dx * dx + dy * dy;
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

// Games figures and notes grow the seats they are read with; table labels and match numbers
// are returned by match.
std::vector<QRect> DisplayLayout::attachLabels(const std::vector<std::vector<int>>& seatOf)
{
    const ChartTemplate& t = m_chart.chartTemplate();
    const ChartLayout& layout = m_chart.layout();
    if (t.idGamesWon >= 0)
        for (size_t pos = 0; pos < t.gamesSlot.size() && pos < t.array(t.idGamesWon).indices.size(); ++pos) {
            const SlotRef& seat = t.gamesSlot[pos];
            growSeat(seatAt(seatOf, seat.array, seat.index),
                     slotPixels(layout, t.idGamesWon, t.array(t.idGamesWon).indices[pos]));
        }
    std::vector<QRect> matchLabels(t.matches.size());
    for (size_t m = 0; m < t.matches.size(); ++m)
        if (t.matches[m].tableIndex >= 0)
            matchLabels[m] = slotPixels(layout, t.idTables, t.matches[m].tableIndex);
    if (t.idMatchNumber >= 0)
        for (const MatchNumberLabel& l : t.matchNumberLabels) {
            if (l.kind == NoteKind::MatchNumber && l.match >= 0)
                at(matchLabels, l.match) |= slotPixels(layout, t.idMatchNumber, l.index);
            else
                growSeat(nearestSeat(slotPixels(layout, t.idMatchNumber, l.index)),
                         slotPixels(layout, t.idMatchNumber, l.index));
        }
    return matchLabels;
}

// One element per match, with its labels; the seats of no match on their own.
void DisplayLayout::addElements(const std::vector<int>& columnOf, const std::vector<std::vector<int>>& seatOf,
                                const std::vector<QRect>& matchLabels)
{
    const ChartTemplate& t = m_chart.chartTemplate();
    std::vector<char> inMatch(m_seats.size(), 0);
    for (size_t m = 0; m < t.matches.size(); ++m) {
        const Match& match = t.matches[m];
        if (at(columnOf, match.array) < 0)
            continue;
        Element e{matchLabels[m], at(columnOf, match.array), QRect()};
        const int first = seatAt(seatOf, match.array, 2 * match.pairIndex - 1);
        growSeat(first, matchLabels[m]);  // the labels stand over the first seat
        for (int seat : {first, seatAt(seatOf, match.array, 2 * match.pairIndex)})
            if (seat >= 0) {
                e.rect |= at(m_seats, seat).rect;
                at(inMatch, seat) = 1;
            }
        m_elements.push_back(e);
    }
    for (size_t seat = 0; seat < m_seats.size(); ++seat)
        if (!inMatch[seat])
            m_elements.push_back(m_seats[seat]);
}

// A round is played once every match in it has sent its winner on.
void DisplayLayout::markFinishedRounds()
{
    const ChartTemplate& t = m_chart.chartTemplate();
    for (Column& c : m_columns) {
        const PressRoute* route = t.routeOf(c.arrayId);
        bool any = false;
        bool done = route != nullptr && !route->winner.empty();
        for (const Match& match : t.matches) {
            if (match.array != c.arrayId)
                continue;
            any = true;
            if (done) {
                const Seat& seat = route->winner.front();
                if (m_chart.text(seat.array, seat.rule.at(match.pairIndex)).empty())
                    done = false;
            }
        }
        c.finished = any && done;
    }
}

bool DisplayLayout::fits(const QRect& r) const
{
    if (r.isEmpty())
        return false;
    const double scale = std::min(m_frame.chartArea.width() / static_cast<double>(r.width()),
                                  m_frame.chartArea.height() / static_cast<double>(r.height()));
    return scale >= m_minScale;
}

double DisplayLayout::scaleOf(const DisplayPart& part) const
{
    if (part.source.isEmpty())
        return 1.0;
    return std::min(m_frame.chartArea.width() / static_cast<double>(part.source.width()),
                    m_frame.chartArea.height() / static_cast<double>(part.source.height()));
}

double DisplayLayout::nameHeight(const DisplayPart& part) const
{
    return part.source.isEmpty() ? displayNameFloor(m_screen) : namePixels(m_chart) * scaleOf(part);
}

QRect DisplayLayout::sideRect(bool losers) const
{
    QRect r;
    for (const Column& c : m_columns)
        if (c.losers == losers)
            r |= c.extent;
    // The boxes standing over the side (headers, the event details above the winners' rounds)
    // go with it rather than being cut at its edge.
    const ChartLayout& layout = m_chart.layout();
    const QRect columns = r;
    for (int i = 0; i < layout.descriptionBoxCount(); ++i) {
        const QRect box = twipsToPixels(layout.descriptionBox(i));
        if (!box.isEmpty() && box.center().x() >= columns.left() && box.center().x() <= columns.right())
            r |= box;
    }
    std::vector<int> own;
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].losers == losers)
            own.push_back(static_cast<int>(i));
    return tidy(r.adjusted(-kSlicePad, -kSlicePad, kSlicePad, kSlicePad)
                    .intersected(QRect(QPoint(0, 0), ChartPainter::surfaceSize(m_chart))),
                own);
}

QRect DisplayLayout::tidy(QRect r, const std::vector<int>& own) const
{
    auto isOwn = [&](const Element& e) { return std::find(own.begin(), own.end(), e.column) != own.end(); };
    // A seat of another round (or a box such as a column's header) reaching into the part is
    // left out whole, by the cut that keeps the most of the part and every seat of its own
    // rounds: a name is never cut at its edge.
    std::vector<QRect> whole;
    for (const Element& seat : m_seats)
        if (!isOwn(seat))
            whole.push_back(seat.slot);
    const ChartLayout& layout = m_chart.layout();
    for (int i = 0; i < layout.descriptionBoxCount(); ++i)
        if (!layout.descriptionBox(i).isEmpty())
            whole.push_back(twipsToPixels(layout.descriptionBox(i)));
    for (const QRect& s : whole) {
        if (!s.intersects(r) || r.contains(s))
            continue;
        QRect best;
        auto consider = [&](const QRect& c) {
            if (c.isEmpty() || (!best.isEmpty() && c.width() * c.height() <= best.width() * best.height()))
                return;
            for (const Element& e : m_seats)
                if (isOwn(e) && e.slot.intersects(r) && !c.contains(e.slot))
                    return;
            best = c;
        };
        consider(QRect(QPoint(s.right() + 1, r.top()), r.bottomRight()));
        consider(QRect(r.topLeft(), QPoint(s.left() - 1, r.bottom())));
        consider(QRect(QPoint(r.left(), s.bottom() + 1), r.bottomRight()));
        consider(QRect(r.topLeft(), QPoint(r.right(), s.top() - 1)));
        if (!best.isEmpty())
            r = best;
    }
    return r;
}

void DisplayLayout::addSide(bool losers)
{
    const QRect side = sideRect(losers);
    if (fits(side)) {
        m_parts.push_back(
            losers ? DisplayPart{DisplayPartKind::LosersSide, side, tr("Losers' side"), QStringLiteral("losers")}
                   : DisplayPart{DisplayPartKind::WinnersSide, side,
                                 m_chart.chartTemplate().loserRounds > 0 ? tr("Winners' side") : tr("The bracket"),
                                 QStringLiteral("winners")});
        return;
    }
    std::vector<int> columns;
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].losers == losers)
            columns.push_back(static_cast<int>(i));
    // Rounds already played drop out; the last round stays, so a side is never left empty.
    size_t first = 0;
    while (first + 1 < columns.size() && at(m_columns, columns[first]).finished)
        ++first;
    while (first < columns.size())
        first += static_cast<size_t>(addGroup(columns, first));
}

QString DisplayLayout::roundName(const Column& c) const
{
    const SlotArray& a = m_chart.chartTemplate().array(c.arrayId);
    return QString::number(c.losers ? a.round : a.round + 1);
}

size_t DisplayLayout::widestGroup(const std::vector<int>& side, size_t first) const
{
    const double maxWidth = m_frame.chartArea.width() / m_minScale;
    size_t widest = 0;
    QRect across;
    while (first + widest < side.size()) {
        const QRect next = across | at(m_columns, side[first + widest]).extent;
        if (widest > 0 && next.width() + 2 * kSlicePad > maxWidth)
            break;
        across = next;
        ++widest;
    }
    return widest;
}

// Whole phrases, so each language can order its words.
QString DisplayLayout::groupTitle(const Column& firstColumn, const Column& lastColumn, bool one) const
{
    const QString from = roundName(firstColumn), to = roundName(lastColumn);
    if (firstColumn.losers)
        return one ? tr("Losers' side, round %1").arg(from) : tr("Losers' side, rounds %1 to %2").arg(from, to);
    if (m_chart.chartTemplate().loserRounds > 0)
        return one ? tr("Winners' side, round %1").arg(from) : tr("Winners' side, rounds %1 to %2").arg(from, to);
    return one ? tr("Round %1").arg(from) : tr("Rounds %1 to %2").arg(from, to);
}

int DisplayLayout::addGroup(const std::vector<int>& side, size_t first)
{
    const int limit = static_cast<int>(m_frame.chartArea.height() / m_minScale) - 2 * kSlicePad;
    const size_t widest = widestGroup(side, first);
    const std::vector<int> rounds(side.begin() + static_cast<long>(first),
                                  side.begin() + static_cast<long>(first + widest));
    std::optional<Slicing> byMatch, bySeat;
    for (size_t count = widest; count > 0; --count) {
        keepCheaper(byMatch, slice(m_elements, rounds, count, false, limit));
        keepCheaper(bySeat, slice(m_seats, rounds, count, true, limit));
    }
    // Slices per round shown: whole matches unless cutting between seats takes less than half
    // as many (the late rounds, whose two seats stand far apart).
    const std::optional<Slicing>& chosen = byMatch && (!bySeat || cost(*byMatch) <= 2 * cost(*bySeat)) ? byMatch
                                                                                                       : bySeat;
    if (!chosen)
        return 1;  // a single seat taller than the screen: no chart has one
    const Slicing& s = *chosen;

    const Column& firstColumn = at(m_columns, side[first]);
    const Column& lastColumn = at(m_columns, side[first + s.count - 1]);
    const QString title = groupTitle(firstColumn, lastColumn, s.count == 1);
    const std::vector<int> own(side.begin() + static_cast<long>(first),
                               side.begin() + static_cast<long>(first + s.count));
    const std::vector<Cluster>& bands = s.bands;
    for (size_t b = 0; b < bands.size(); ++b) {
        const auto [top, bottom] = paddedBand(bands, b);
        DisplayPart part;
        part.kind = DisplayPartKind::Rounds;
        part.source = tidy(QRect(s.across.left() - kSlicePad, top, s.across.width() + 2 * kSlicePad, bottom - top),
                           own);
        part.title = bands.size() == 1 ? title : tr("%1 (%2 of %3)").arg(title).arg(b + 1).arg(bands.size());
        part.key = QStringLiteral("rounds:%1-%2:%3/%4")
                       .arg(firstColumn.arrayId)
                       .arg(lastColumn.arrayId)
                       .arg(b + 1)
                       .arg(bands.size());
        m_parts.push_back(part);
    }
    return static_cast<int>(s.count);
}

int DisplayLayout::partOf(int arrayId, int index) const
{
    const ChartLayout& layout = m_chart.layout();
    if (!layout.hasRect(arrayId, index))
        return -1;
    const QRect slot = twipsToPixels(layout.rect(arrayId, index));
    for (size_t i = 0; i < m_parts.size(); ++i)
        if (m_parts[i].kind != DisplayPartKind::Places && m_parts[i].source.contains(slot))
            return static_cast<int>(i);
    return -1;
}

int DisplayLayout::indexOf(const QString& key) const
{
    for (size_t i = 0; i < m_parts.size(); ++i)
        if (m_parts[i].key == key)
            return static_cast<int>(i);
    return -1;
}

}  // namespace quillon
