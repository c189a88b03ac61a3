// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The active chart's zoom in the status bar ("Zoom 150%"), and View > Zoom In and Zoom Out
// stopped at the zoom's limits; both follow the chart's zoom as it changes.
#include <QLabel>

class QAction;
class QStatusBar;

namespace quillon {

class ChartArea;
class ChartWindow;

class ZoomStatus : public QLabel {
    Q_OBJECT
public:
    // Placed at the status bar's right end; tells the zoom of the area's active chart.
    ZoomStatus(const ChartArea& area, QStatusBar* bar, QAction* zoomIn, QAction* zoomOut);

    // The chart whose zoom changes are followed; null for none.
    void follow(ChartWindow* chart);
    // The text and the two commands, from the active chart's zoom.
    void refresh();

private:
    const ChartArea& m_area;
    QAction* m_zoomIn;
    QAction* m_zoomOut;
    QMetaObject::Connection m_zoomChanged;
};

}  // namespace quillon
