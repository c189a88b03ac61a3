// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How large one chart window shows its chart: the director's zoom commands, Ctrl+wheel, the
// window fitted, and the zoom and place a chart opens at. A view setting of the window, never
// part of the chart; saving the chart remembers the zoom for its file.
#include "app/zoom.h"

#include <QObject>
#include <QSize>

class QPoint;
class QScrollArea;

namespace quillon {

class ChartDocument;
class ChartSurface;

class ChartZoom : public QObject {
    Q_OBJECT
public:
    // Starts at the zoom the document's file was saved with here, or at the chart's own size.
    ChartZoom(const ChartDocument& document, QScrollArea& scroll, ChartSurface& surface, QObject* parent);

    // One step in or out around the middle of the view, the chart's own size, the whole
    // chart in the window.
    void zoomIn();
    void zoomOut();
    void actualSize();
    void fitToWindow();
    // One step per notch of the wheel, keeping the chart's point under the pointer (a point
    // of the scroll area's viewport) where it is.
    void zoomAt(const QPoint& viewportPoint, int steps);
    void setMode(const ZoomMode& mode);
    ZoomMode mode() const { return m_mode; }
    // The percentage shown now (a fitted window's computed one).
    double percent() const { return m_percent; }
    // What the window would like to show: the chart at its zoom, or at its own size when
    // fitted (the window's size decides the zoom then).
    QSize preferredViewSize() const;
    // A fitted window's zoom for its present size and the chart's.
    void refit();
    // Once the window has its size: a chart that would stand small fills it, and the view
    // starts at the first round's top left.
    void openingView();

signals:
    void zoomChanged();

protected:
    // Ctrl+wheel over the viewport or the tables box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the chart at a percentage, keeping the chart's point under a point of the
    // viewport in place.
    void apply(double percent, const QPoint& viewportAnchor);
    void choose(const ZoomMode& mode, const QPoint& viewportAnchor);
    double fitPercent() const;

    QScrollArea& m_scroll;
    ChartSurface& m_surface;
    bool m_fromFile = false;  // the file's saved zoom, not the opening's own choice
    ZoomMode m_mode;
    double m_percent = 100.0;  // shown now; kept apart from the surface's factor to stay exact
    int m_wheelAngle = 0;  // the part of a wheel notch not yet turned into a step
};

}  // namespace quillon
