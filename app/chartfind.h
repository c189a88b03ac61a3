// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edit > Find Player in one chart window: asks for part of a name, outlines the seats found
// on the surface and brings the current one into view at a readable zoom.
#include "app/findplayer.h"

#include <QObject>
#include <QString>

class QScrollArea;
class QWidget;

namespace quillon {

class ChartDocument;
class ChartSurface;
class ChartZoom;

class ChartFind : public QObject {
    Q_OBJECT
public:
    // `window` is the chart window: the questions' parent, and its frame shows what was found.
    ChartFind(QWidget& window, const ChartDocument& document, QScrollArea& scroll, ChartSurface& surface,
              ChartZoom& zoom);

    // Asks for the text (nothing entered takes the outlines away).
    void ask();
    // Outlines every seat of the players whose name holds the text and shows the first;
    // tells the director when nobody matches.
    bool search(const QString& text);
    // The next or previous seat found, round the end; asks first when nothing was searched.
    void next();
    void previous();
    const PlayerFinder& finder() const { return m_finder; }
    // Below this a found name would be too small to read where the view jumps to.
    static constexpr double kReadablePercent = 100.0;

private:
    void showFound();

    QWidget& m_window;
    const ChartDocument& m_document;
    QScrollArea& m_scroll;
    ChartSurface& m_surface;
    ChartZoom& m_zoom;
    PlayerFinder m_finder;
};

}  // namespace quillon
