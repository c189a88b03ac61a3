// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartzoom.h"

#include "app/chartsurface.h"
#include "document/chartdocument.h"

#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace quillon {

ChartZoom::ChartZoom(const ChartDocument& document, QScrollArea& scroll, ChartSurface& surface, QObject* parent)
    : QObject(parent), m_scroll(scroll), m_surface(surface)
{
    // Ctrl+wheel zooms wherever the pointer is: over the chart (the surface passes wheels
    // on), beside it, or over the tables box, which would otherwise take the wheel itself.
    m_scroll.viewport()->installEventFilter(this);
    m_surface.tablesBox()->installEventFilter(this);
    // A chart opens at the zoom it was saved with here; otherwise at its own size until the
    // window's size is known (openingView).
    const std::optional<ZoomMode> saved = Zoom::savedMode(document.fileName());
    m_fromFile = saved.has_value();
    setMode(saved.value_or(ZoomMode{}));
    connect(&document, &ChartDocument::saved, this,
            [this, &document] { Zoom::rememberSaved(document.fileName(), m_mode); });
}

QSize ChartZoom::preferredViewSize() const { return m_mode.fit ? m_surface.chartSize() : m_surface.size(); }

void ChartZoom::setMode(const ZoomMode& mode)
{
    m_mode = mode;
    if (mode.fit) {
        refit();
    } else {
        m_mode.percent = Zoom::clamp(mode.percent);
        apply(m_mode.percent, m_scroll.viewport()->rect().center());
    }
}

void ChartZoom::choose(const ZoomMode& mode, const QPoint& viewportAnchor)
{
    m_mode = mode;
    if (mode.fit)
        refit();
    else
        apply(mode.percent, viewportAnchor);
}

void ChartZoom::zoomIn() { choose({false, Zoom::stepIn(m_percent)}, m_scroll.viewport()->rect().center()); }

void ChartZoom::zoomOut() { choose({false, Zoom::stepOut(m_percent)}, m_scroll.viewport()->rect().center()); }

void ChartZoom::actualSize() { choose({false, 100.0}, m_scroll.viewport()->rect().center()); }

void ChartZoom::fitToWindow() { choose({true, 100.0}, QPoint()); }

void ChartZoom::zoomAt(const QPoint& viewportPoint, int steps)
{
    double percent = m_percent;
    for (; steps > 0; --steps)
        percent = Zoom::stepIn(percent);
    for (; steps < 0; ++steps)
        percent = Zoom::stepOut(percent);
    choose({false, percent}, viewportPoint);
}

double ChartZoom::fitPercent() const
{
    const QSize chart = m_surface.chartSize();
    const QSize room = m_scroll.maximumViewportSize();
    if (chart.isEmpty() || room.isEmpty())
        return 100.0;
    const double factor = std::min(room.width() / double(chart.width()), room.height() / double(chart.height()));
    // Rounded down, so the zoomed chart never needs a scroll bar.
    return Zoom::clamp(std::floor(factor * 10000.0) / 100.0);
}

void ChartZoom::refit()
{
    if (m_mode.fit)
        apply(fitPercent(), QPoint());
}

void ChartZoom::openingView()
{
    // A chart that would stand small in its window at its own size fills it instead; a large
    // one opens at its own size, never shrunk to a thumbnail.
    if (!m_fromFile && !m_mode.fit) {
        const QSize chart = m_surface.chartSize();
        const QSize room = m_scroll.maximumViewportSize();
        if (chart.width() < room.width() && chart.height() < room.height())
            setMode({true, 100.0});
    }
    // Play starts at the first round: its top left in the view's top left.
    const QPoint corner = m_surface.firstRoundTopLeft();
    m_scroll.horizontalScrollBar()->setValue(corner.x());
    m_scroll.verticalScrollBar()->setValue(corner.y());
}

void ChartZoom::apply(double percent, const QPoint& viewportAnchor)
{
    m_percent = Zoom::clamp(percent);
    const double factor = m_percent / 100.0;
    if (factor != m_surface.zoom()) {
        // The chart's point under the anchor, to bring back under it after the change.
        const QPointF chartPoint = m_surface.toChart(m_surface.mapFromParent(QPointF(viewportAnchor)));
        m_surface.setZoom(factor);
        const QPointF now = chartPoint * factor - QPointF(viewportAnchor);
        m_scroll.horizontalScrollBar()->setValue(static_cast<int>(std::lround(now.x())));
        m_scroll.verticalScrollBar()->setValue(static_cast<int>(std::lround(now.y())));
    }
    emit zoomChanged();
}

bool ChartZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Fine-grained wheels send parts of a notch; a step is taken per whole notch.
            m_wheelAngle += wheel->angleDelta().y();
            const int steps = m_wheelAngle / QWheelEvent::DefaultDeltasPerStep;
            m_wheelAngle -= steps * QWheelEvent::DefaultDeltasPerStep;
            if (steps != 0) {
                const QPoint at = static_cast<QWidget*>(watched)->mapTo(m_scroll.viewport(),
                                                                        wheel->position().toPoint());
                zoomAt(at, steps);
            }
            wheel->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillon
