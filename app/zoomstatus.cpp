// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/zoomstatus.h"

#include "app/chartarea.h"
#include "app/chartwindow.h"
#include "app/chartzoom.h"
#include "app/zoom.h"

#include <QAction>
#include <QStatusBar>

#include <cmath>

namespace quillon {

// The label's parent is the bar. A permanent widget sits at the right end and is not hidden by
// temporary messages.
ZoomStatus::ZoomStatus(const ChartArea& area, QStatusBar* bar, QAction* zoomIn, QAction* zoomOut)
    : QLabel(bar), m_area(area), m_zoomIn(zoomIn), m_zoomOut(zoomOut)
{
    setObjectName("zoomStatus");
    setToolTip(tr("Zoom of the active chart"));
    bar->addPermanentWidget(this);
}

void ZoomStatus::follow(ChartWindow* chart)
{
    // Only one chart's zoom is followed at a time. Disconnecting an empty connection does nothing.
    disconnect(m_zoomChanged);
    if (chart)
        m_zoomChanged = connect(&chart->zoom(), &ChartZoom::zoomChanged, this, &ZoomStatus::refresh);
    refresh();
}

void ZoomStatus::refresh()
{
    ChartWindow* chart = m_area.activeChart();
    // With no chart the text is cleared, but the two commands keep their last enabled state.
    if (!chart) {
        clear();
        return;
    }
    // The percentage is rounded, so 66.7 shows "67%". At 400 Zoom In is disabled; at 10 Zoom Out
    // is.
    const QString percent = QStringLiteral("%1%").arg(std::lround(chart->zoom().percent()));
    setText(chart->zoom().mode().fit ? tr("Zoom %1 (fit to window)").arg(percent) : tr("Zoom %1").arg(percent));
    m_zoomIn->setEnabled(chart->zoom().percent() < Zoom::kMaxPercent);
    m_zoomOut->setEnabled(chart->zoom().percent() > Zoom::kMinPercent);
}

}  // namespace quillon
