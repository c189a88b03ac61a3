// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/displaylayout.h"

#include "render/chartpainter.h"

#include <algorithm>
#include <cmath>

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
        m_parts.push_back({DisplayPartKind::Whole, whole, QStringLiteral("The whole chart"), QStringLiteral("whole")});
    } else {
        addSide(false);
        if (chart.chartTemplate().loserRounds > 0)
            addSide(true);
    }
    if (hasPlaces(chart))
        m_parts.push_back(
            {DisplayPartKind::Places, QRect(), QStringLiteral("Places and payouts"), QStringLiteral("places")});
}

void DisplayLayout::collect()
{
    const ChartTemplate& t = m_chart.chartTemplate();
    const ChartLayout& layout = m_chart.layout();
    auto slotRect = [&](int arrayId, int index) {
        return layout.hasRect(arrayId, index) ? twipsToPixels(layout.rect(arrayId, index)) : QRect();
    };

    std::vector<int> columnOf(t.arrays.size(), -1);
    auto addColumn = [&](int arrayId, bool losers) {
        if (arrayId < 0)
            return;
        columnOf[static_cast<size_t>(arrayId)] = static_cast<int>(m_columns.size());
        m_columns.push_back({arrayId, losers, false, QRect()});
    };
    addColumn(t.idMain, false);
    for (int r = 1; r < static_cast<int>(t.idWinner.size()); ++r)
        addColumn(t.idWinner[static_cast<size_t>(r)], false);
    for (int r = 1; r < static_cast<int>(t.idLoser.size()); ++r)
        addColumn(t.idLoser[static_cast<size_t>(r)], true);

    // One element per match (both seats and its labels), one per seat that plays no match.
    std::vector<std::vector<int>> elementOf(t.arrays.size());
    for (size_t id = 0; id < t.arrays.size(); ++id)
        if (columnOf[id] >= 0)
            elementOf[id].assign(t.arrays[id].position.size(), -1);
    auto grow = [&](int element, const QRect& r) {
        if (element >= 0 && !r.isEmpty())
            m_elements[static_cast<size_t>(element)].rect |= r;
    };
    auto elementAt = [&](int arrayId, int index) {
        if (arrayId < 0 || columnOf[static_cast<size_t>(arrayId)] < 0 ||
            index >= static_cast<int>(elementOf[static_cast<size_t>(arrayId)].size()) || index < 0)
            return -1;
        return elementOf[static_cast<size_t>(arrayId)][static_cast<size_t>(index)];
    };
    std::vector<int> matchElement(t.matches.size(), -1);
    for (size_t m = 0; m < t.matches.size(); ++m) {
        const Match& match = t.matches[m];
        if (columnOf[static_cast<size_t>(match.array)] < 0)
            continue;
        const int e = static_cast<int>(m_elements.size());
        m_elements.push_back({QRect(), columnOf[static_cast<size_t>(match.array)]});
        for (int index : {2 * match.p - 1, 2 * match.p}) {
            grow(e, slotRect(match.array, index));
            if (index < static_cast<int>(elementOf[static_cast<size_t>(match.array)].size()))
                elementOf[static_cast<size_t>(match.array)][static_cast<size_t>(index)] = e;
        }
        if (match.tableIndex >= 0)
            grow(e, slotRect(t.idTables, match.tableIndex));
        matchElement[m] = e;
    }
    for (const Column& c : m_columns)
        for (int index : t.array(c.arrayId).indices)
            if (elementAt(c.arrayId, index) < 0 && !slotRect(c.arrayId, index).isEmpty()) {
                elementOf[static_cast<size_t>(c.arrayId)][static_cast<size_t>(index)] = static_cast<int>(
                    m_elements.size());
                m_elements.push_back({slotRect(c.arrayId, index), columnOf[static_cast<size_t>(c.arrayId)]});
            }
    // Games labels and match-number labels stay with what they describe.
    if (t.idGames >= 0)
        for (size_t pos = 0; pos < t.gamesSlot.size() && pos < t.array(t.idGames).indices.size(); ++pos) {
            const SlotRef& seat = t.gamesSlot[pos];
            grow(elementAt(seat.array, seat.index), slotRect(t.idGames, t.array(t.idGames).indices[pos]));
        }
    if (t.idMatchNumber >= 0)
        for (const MatchNumberLabel& l : t.matchNumberLabels) {
            const int e = l.kind == NoteKind::MatchNumber && l.match >= 0 ? matchElement[static_cast<size_t>(l.match)]
                                                                          : elementAt(l.seat.array, l.seat.index);
            grow(e, slotRect(t.idMatchNumber, l.index));
        }

    for (const Element& e : m_elements)
        m_columns[static_cast<size_t>(e.column)].extent |= e.rect;

    // A round is played once every match in it has sent its winner on.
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
                if (m_chart.text(seat.array, seat.rule.at(match.p)).empty())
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
    return r.adjusted(-kSlicePad, -kSlicePad, kSlicePad, kSlicePad)
        .intersected(QRect(QPoint(0, 0), ChartPainter::surfaceSize(m_chart)));
}

void DisplayLayout::addSide(bool losers)
{
    const QRect side = sideRect(losers);
    if (fits(side)) {
        m_parts.push_back(losers ? DisplayPart{DisplayPartKind::LosersSide, side, QStringLiteral("Losers' side"),
                                               QStringLiteral("losers")}
                                 : DisplayPart{DisplayPartKind::WinnersSide, side,
                                               m_chart.chartTemplate().loserRounds > 0 ? QStringLiteral("Winners' side")
                                                                                       : QStringLiteral("The bracket"),
                                               QStringLiteral("winners")});
        return;
    }
    std::vector<int> columns;
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].losers == losers)
            columns.push_back(static_cast<int>(i));
    // Rounds already played drop out; the last round stays, so a side is never left empty.
    size_t first = 0;
    while (first + 1 < columns.size() && m_columns[static_cast<size_t>(columns[first])].finished)
        ++first;
    while (first < columns.size())
        first += static_cast<size_t>(addGroup(columns, first));
}

QString DisplayLayout::roundName(const Column& c) const
{
    const SlotArray& a = m_chart.chartTemplate().array(c.arrayId);
    return QString::number(c.losers ? a.round : a.round + 1);
}

int DisplayLayout::addGroup(const std::vector<int>& side, size_t first)
{
    const double maxWidth = m_frame.chartArea.width() / m_minScale;
    const int maxHeight = static_cast<int>(m_frame.chartArea.height() / m_minScale);
    size_t count = 0;
    QRect across;
    while (first + count < side.size()) {
        const QRect next = across | m_columns[static_cast<size_t>(side[first + count])].extent;
        if (count > 0 && next.width() + 2 * kSlicePad > maxWidth)
            break;
        across = next;
        ++count;
    }
    for (; count > 0; --count) {
        QRect x;
        std::vector<Cluster> clusters;
        std::vector<Cluster> spans;
        for (const Element& e : m_elements)
            for (size_t k = 0; k < count; ++k)
                if (e.column == side[first + k]) {
                    spans.push_back({e.rect.top(), e.rect.bottom() + 1});
                    x |= e.rect;
                }
        std::sort(spans.begin(), spans.end(), [](const Cluster& a, const Cluster& b) { return a.top < b.top; });
        // Matches whose seats overlap in height stay in one slice: a cut never runs through one.
        for (const Cluster& s : spans) {
            if (!clusters.empty() && s.top < clusters.back().bottom)
                clusters.back().bottom = std::max(clusters.back().bottom, s.bottom);
            else
                clusters.push_back(s);
        }
        const int limit = maxHeight - 2 * kSlicePad;
        const bool tooTall = std::any_of(clusters.begin(), clusters.end(),
                                         [&](const Cluster& c) { return c.bottom - c.top > limit; });
        if (tooTall && count > 1)
            continue;
        // As few slices as the height needs, then as even as they go.
        const size_t slices = pack(clusters, limit).size();
        int low = 1, high = std::max(limit, 1);
        while (low < high) {
            const int mid = (low + high) / 2;
            if (pack(clusters, mid).size() <= slices)
                high = mid;
            else
                low = mid + 1;
        }
        const std::vector<Cluster> bands = pack(clusters, high);
        const Column& firstColumn = m_columns[static_cast<size_t>(side[first])];
        const Column& lastColumn = m_columns[static_cast<size_t>(side[first + count - 1])];
        QString title = firstColumn.losers            ? QStringLiteral("Losers' side, ")
            : m_chart.chartTemplate().loserRounds > 0 ? QStringLiteral("Winners' side, ")
                                                      : QString();
        const QString from = roundName(firstColumn), to = roundName(lastColumn);
        title += count == 1 ? QStringLiteral("round %1").arg(from) : QStringLiteral("rounds %1 to %2").arg(from, to);
        if (!title.isEmpty())
            title[0] = title[0].toUpper();
        for (size_t b = 0; b < bands.size(); ++b) {
            const int above = b == 0 ? bands[b].top : (bands[b].top - bands[b - 1].bottom) / 2;
            const int below = b + 1 == bands.size() ? kSlicePad : (bands[b + 1].top - bands[b].bottom) / 2;
            const int top = bands[b].top - std::min(kSlicePad, above);
            const int bottom = bands[b].bottom + std::min(kSlicePad, below);
            DisplayPart part;
            part.kind = DisplayPartKind::Rounds;
            part.source = QRect(x.left() - kSlicePad, top, x.width() + 2 * kSlicePad, bottom - top);
            part.title = bands.size() == 1 ? title
                                           : QStringLiteral("%1 (%2 of %3)").arg(title).arg(b + 1).arg(bands.size());
            part.key = QStringLiteral("rounds:%1-%2:%3/%4")
                           .arg(firstColumn.arrayId)
                           .arg(lastColumn.arrayId)
                           .arg(b + 1)
                           .arg(bands.size());
            m_parts.push_back(part);
        }
        return static_cast<int>(count);
    }
    return 1;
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
