// SPDX-License-Identifier: GPL-3.0-or-later
// The chart surface's keys: a way through the seats and the same presses and popups the mouse
// gives, so a director can run an event without a mouse.
#include "app/chartaccessibility.h"
#include "app/chartkeyboard.h"
#include "app/chartsurface.h"
#include "document/chartdocument.h"
#include "engine/indexing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace quillon {

void ChartSurface::setFocusedSeat(SlotRef seat)
{
    const ChartTemplate& t = m_document.model().chartTemplate();
    // A seat outside the template's player arrays, or an index its array does not hold, is
    // ignored: the focus stays where it was and no signal is emitted.
    if (seat.array < 0 || !t.isPlayerArray(seat.array) || !t.array(seat.array).has(seat.index))
        return;
    // The old seat is repainted before the focus moves, and every repaint rectangle is grown by 4
    // pixels on each side so the area reaches a little past the slot itself.
    if (m_focusSeat)
        update(slotRect(m_focusSeat->array, m_focusSeat->index).adjusted(-4, -4, 4, 4));
    m_focusSeat = seat;
    const QRect r = slotRect(seat.array, seat.index);
    update(r.adjusted(-4, -4, 4, 4));
    // This is emitted even when the seat is unchanged; the window answers by scrolling the
    // rectangle into view.
    emit focusedSeatMoved(r);
    // The announcement is made only while the surface holds the keyboard focus, so a seat set from
    // elsewhere moves silently.
    if (hasFocus())
        announceFocusedSeat(*this);
}

void ChartSurface::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The first focus-in starts at ChartKeyboard::home; later ones return to the last seat, which
    // setFocusedSeat then repaints and scrolls to.
    if (!m_focusSeat)
        m_focusSeat = ChartKeyboard::home(m_document.model());
    setFocusedSeat(*m_focusSeat);
}

void ChartSurface::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // The seat is kept for the next focus-in; only its area is repainted, so its look can follow
    // the lost focus.
    if (m_focusSeat)
        update(slotRect(m_focusSeat->array, m_focusSeat->index).adjusted(-4, -4, 4, 4));
}

void ChartSurface::keyPressEvent(QKeyEvent* event)
{
    const ChartModel& model = m_document.model();
    const ChartTemplate& t = model.chartTemplate();
    // Keys can arrive before any focus-in has set a seat, so the same home default applies here.
    if (!m_focusSeat)
        m_focusSeat = ChartKeyboard::home(model);
    const SlotRef seat = *m_focusSeat;
    const QRect r = slotRect(seat.array, seat.index);
    // Popups opened from the keys appear at the seat's bottom-left corner in global coordinates,
    // as a mouse press would give them a position.
    const QPoint global = mapToGlobal(r.bottomLeft());
    // The keypad flag is dropped, so keypad Enter and keypad arrows pass the NoModifier checks
    // below like the main keys.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    std::optional<SlotRef> to;
    // Home and the arrows only pick a target seat, and the move is made after the switch; every
    // other handled key emits the mouse's signal and returns at once.
    switch (event->key()) {
    case Qt::Key_Home:
        to = ChartKeyboard::home(model);
        break;
    case Qt::Key_Up:
        to = ChartKeyboard::vertical(model, seat, -1);
        break;
    case Qt::Key_Down:
        to = ChartKeyboard::vertical(model, seat, 1);
        break;
    case Qt::Key_Right:
        to = ChartKeyboard::forward(t, seat);
        break;
    case Qt::Key_Left:
        to = ChartKeyboard::back(model, seat);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // With any modifier the key goes to QWidget, which leaves the combination to whatever else
        // handles it.
        if (mods != Qt::NoModifier)
            return QWidget::keyPressEvent(event);
        // This acts as a left click on the seat, so the window's slip check and the first round's
        // Player popup follow as for the mouse.
        emit slotPressed(seat.array, seat.index, Qt::LeftButton, global);
        return event->accept();
    case Qt::Key_Delete:
        emit slotCleared(seat.array, seat.index, global);
        return event->accept();
    case Qt::Key_F10:
        // Only Shift+F10 falls through to the Menu key's case; F10 alone or with other modifiers
        // goes to QWidget.
        if (mods != Qt::ShiftModifier)
            return QWidget::keyPressEvent(event);
        [[fallthrough]];
    case Qt::Key_Menu:
        // The seat's popup is what a non-left press on it opens.
        emit slotPressed(seat.array, seat.index, Qt::RightButton, global);
        return event->accept();
    case Qt::Key_T:
        if (mods != Qt::NoModifier)
            return QWidget::keyPressEvent(event);
        // The label is clicked only when the seat belongs to a match with a table label
        // (tableIndex >= 0) and the chart has tables; otherwise T is still consumed.
        if (const Match* m = ChartKeyboard::matchOf(t, seat); m && m->tableIndex >= 0 && model.tableCount() > 0)
            emit tableLabelClicked(m->tableIndex, global);
        return event->accept();
    case Qt::Key_G:
        if (mods != Qt::NoModifier)
            return QWidget::keyPressEvent(event);
        // A negative result from gamesLabelOf means the seat has no games label; the key is
        // accepted either way.
        if (const int games = ChartKeyboard::gamesLabelOf(t, seat); games >= 0)
            emit gamesLabelClicked(games);
        return event->accept();
    default:
        return QWidget::keyPressEvent(event);
    }
    // An empty target (no seat in that direction) leaves the focus where it is, but the key is
    // still accepted, so it does not propagate to the parent widgets.
    if (to)
        setFocusedSeat(*to);
    event->accept();
}

void ChartSurface::orderTabs()
{
    // Tab follows the event's fields as they are read: line by line, left to right (a cell
    // belongs to the line whose top it starts within half a cell of); the place rows, which
    // stand beside them, come after them, name then payout, row by row.
    const ChartLayout& layout = m_document.model().layout();
    const ChartTemplate& t = m_document.model().chartTemplate();
    struct Stop {
        QWidget* widget;
        TwipRect r;
        int line = 0;
    };
    std::vector<Stop> stops;
    const ChartCell detailCells[kDetailCount] = {ChartCell::Players, ChartCell::TourneyName, ChartCell::Director,
                                                 ChartCell::Date,    ChartCell::EntryFee,    ChartCell::Purse};
    for (int d = 0; d < kDetailCount; ++d)
        stops.push_back({at(m_details, d), layout.cell(detailCells[d])});
    stops.push_back({m_tables, layout.cell(ChartCell::Tables)});
    stops.push_back({m_tableDesc, layout.cell(ChartCell::TableDesc)});
    stops.push_back({m_trackGames, layout.cell(ChartCell::TrackGames)});
    // The stops are sorted by top first, so the grouping below can walk down the chart one line at
    // a time.
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.r.top < b.r.top; });
    int line = 0;
    // The vector is never empty here, because nine stops were just pushed.
    int lineTop = stops.front().r.top;
    int lineHalf = stops.front().r.height / 2;
    for (Stop& s : stops) {
        if (s.r.top > lineTop + lineHalf) {
            ++line;
            lineTop = s.r.top;
            lineHalf = s.r.height / 2;
        }
        s.line = line;
    }
    // The sort is stable, so cells on one line with equal left edges keep their top-to-bottom
    // order.
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return a.line != b.line ? a.line < b.line : a.r.left < b.r.left;
    });
    // The place rows go after every detail cell without sorting, each row's name field then its
    // payout field. Rows are 1-based, hence row - 1.
    for (int row = 1; row <= t.placeRows; ++row) {
        stops.push_back({at(m_finish, row - 1), {}});
        stops.push_back({at(m_payout, row - 1), {}});
    }
    // The chain starts at the surface itself, so Tab from the surface reaches the first detail
    // field.
    QWidget* previous = this;
    for (const Stop& s : stops) {
        setTabOrder(previous, s.widget);
        previous = s.widget;
    }
}

}  // namespace quillon
