// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/findplayer.h"

#include "engine/byetext.h"

#include <algorithm>
#include <optional>

namespace quillon {

// Only Player arrays are walked, in template order; each match records the array id and the
// template's index stored at that position, not the position itself.
std::vector<SlotRef> PlayerFinder::seatsOf(const ChartModel& chart, const QString& text)
{
    std::vector<SlotRef> out;
    const QString wanted = text.trimmed();
    // Text that trims to nothing matches no seat rather than every seat.
    if (wanted.isEmpty())
        return out;
    const ChartTemplate& t = chart.chartTemplate();
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (a.kind != SlotArrayKind::Player)
            continue;
        const int arrayId = static_cast<int>(id);
        for (size_t pos = 0; pos < a.indices.size(); ++pos) {
            const std::string& name = chart.textAt(arrayId, static_cast<int>(pos));
            if (ByeText::isRealPlayer(name) && QString::fromStdString(name).contains(wanted, Qt::CaseInsensitive))
                out.push_back({arrayId, a.indices[pos]});
        }
    }
    return out;
}

bool PlayerFinder::search(const ChartModel& chart, const QString& text)
{
    m_text = text.trimmed();
    m_seats = seatsOf(chart, m_text);
    m_current = 0;
    return active();
}

void PlayerFinder::refresh(const ChartModel& chart)
{
    if (m_text.isEmpty())
        return;
    // Example: seats [A, B, C] with C current; if C no longer matches and the new list is [A, B],
    // the index becomes min(2, 1) = 1; an empty list gives max(0, -1) = 0 and active() turns
    // false.
    const std::optional<SlotRef> was = active() ? std::optional(currentSeat()) : std::nullopt;
    m_seats = seatsOf(chart, m_text);
    const auto it = was ? std::find(m_seats.begin(), m_seats.end(), *was) : m_seats.end();
    m_current = it != m_seats.end() ? static_cast<int>(it - m_seats.begin())
                                    : std::min(m_current, std::max(0, static_cast<int>(m_seats.size()) - 1));
}

void PlayerFinder::next()
{
    if (active())
        m_current = (m_current + 1) % static_cast<int>(m_seats.size());
}

void PlayerFinder::previous()
{
    // Adding the size first keeps the sum non-negative: at 0 of 3 seats, (0 + 3 - 1) % 3 = 2, the
    // last seat.
    if (active())
        m_current = (m_current + static_cast<int>(m_seats.size()) - 1) % static_cast<int>(m_seats.size());
}

void PlayerFinder::clear()
{
    m_text.clear();
    m_seats.clear();
    m_current = 0;
}

}  // namespace quillon
