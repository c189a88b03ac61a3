// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartfind.h"

#include "app/chartsurface.h"
#include "app/chartzoom.h"
#include "document/chartdocument.h"
#include "ui/prompter.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QStatusBar>

#include <algorithm>

namespace quillon {

// The constructor listens for document changes so that, while a search is active, the outlines and
// the current seat follow names being typed, cleared or moved under them.
ChartFind::ChartFind(QWidget& window, const ChartDocument& document, QScrollArea& scroll, ChartSurface& surface,
                     ChartZoom& zoom)
    : QObject(&window), m_window(window), m_document(document), m_scroll(scroll), m_surface(surface), m_zoom(zoom)
{
    // Names change under the outlines of a search: they follow.
    connect(&document, &ChartDocument::changed, this, [this] {
        // An empty finder text means no search has been made or it was cleared, so edits leave the
        // surface as it is.
        if (m_finder.text().isEmpty())
            return;
        m_finder.refresh(m_document.model());
        // The refreshed seats and current index go to the surface together, so the pointer never
        // points past the new list.
        m_surface.setFoundSeats(m_finder.seats(), m_finder.current());
    });
}

void ChartFind::ask()
{
    const auto text = Prompter::instance().input(&m_window, tr("Find Player"), tr("Part of the player's name:"),
                                                 m_finder.text());
    // An empty result from the prompter leaves the current search and its outlines untouched.
    if (!text)
        return;
    // Text of only spaces counts as nothing entered: the finder is cleared and -1 tells the
    // surface that no seat is current.
    if (text->trimmed().isEmpty()) {
        m_finder.clear();
        m_surface.setFoundSeats({}, -1);
        return;
    }
    search(*text);
}

bool ChartFind::search(const QString& text)
{
    if (!m_finder.search(m_document.model(), text)) {
        // Outlines of an earlier search are taken away before the message, so no stale seats stay
        // marked behind it.
        m_surface.setFoundSeats({}, -1);
        Prompter::instance().message(&m_window, tr("Find Player"),
                                     tr("No player's name contains “%1”.").arg(text.trimmed()),
                                     Prompter::Icon::Information);
        return false;
    }
    showFound();
    return true;
}

void ChartFind::next()
{
    // With no active search, F3 opens the question instead of stepping.
    if (!m_finder.active()) {
        ask();
        return;
    }
    m_finder.next();
    showFound();
}

void ChartFind::previous()
{
    if (!m_finder.active()) {
        ask();
        return;
    }
    m_finder.previous();
    showFound();
}

void ChartFind::showFound()
{
    m_surface.setFoundSeats(m_finder.seats(), m_finder.current());
    // Zoom is only raised, never lowered: a view already at or above the readable percent keeps
    // its zoom.
    if (m_zoom.percent() < kReadablePercent)
        m_zoom.setMode({false, kReadablePercent});
    const SlotRef seat = m_finder.currentSeat();
    // The keys go on from the seat found, and a screen reader names it.
    m_surface.setFocus();
    m_surface.setFocusedSeat(seat);
    const QRect r = m_surface.slotRect(seat.array, seat.index);
    const QSize view = m_scroll.viewport()->size();
    // In the middle of the view, with the rounds before and after it around.
    m_scroll.ensureVisible(r.center().x(), r.center().y(), std::max(r.width() / 2, view.width() / 3),
                           std::max(r.height() / 2, view.height() / 3));
    const QString name = QString::fromStdString(m_document.model().text(seat.array, seat.index));
    // Only a chart window inside a QMainWindow frame reports the find on a status bar.
    if (auto* frame = qobject_cast<QMainWindow*>(m_window.window()))
        frame->statusBar()->showMessage(tr("%1: seat %2 of %3 found (F3 for the next)")
                                            .arg(name)
                                            .arg(m_finder.current() + 1)
                                            .arg(m_finder.seats().size()));
}

}  // namespace quillon
