// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edit > Find: the seats of the players whose name holds a piece of text, and which of them
// the director is looking at; F3 and Shift+F3 step through them, round the end.
#include "engine/chartmodel.h"
#include "engine/indexing.h"

#include <QString>

#include <vector>

namespace quillon {

class PlayerFinder {
public:
    // Every seat whose name contains the text (letter case aside), winners' side round by
    // round and then the losers' side, as the template lists its rounds. Empty seats and
    // byes are nobody.
    static std::vector<SlotRef> seatsOf(const ChartModel& chart, const QString& text);

    // A new search; the first seat becomes the current one. False when nothing matches.
    bool search(const ChartModel& chart, const QString& text);
    // The same search again after the chart changed, staying on the same seat where it
    // still matches.
    void refresh(const ChartModel& chart);
    void next();
    void previous();
    void clear();

    const QString& text() const { return m_text; }
    const std::vector<SlotRef>& seats() const { return m_seats; }
    bool active() const { return !m_seats.empty(); }
    // -1 with no seats.
    int current() const { return m_seats.empty() ? -1 : m_current; }
    SlotRef currentSeat() const { return at(m_seats, m_current); }

private:
    QString m_text;
    std::vector<SlotRef> m_seats;
    int m_current = 0;
};

}  // namespace quillon
