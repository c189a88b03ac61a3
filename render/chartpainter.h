// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one painting function of a chart: background, bracket lines, boxes and every label,
// from the chart's geometry, texts, colour set and font. The screen, printing and the
// image export all draw through it.
#include "engine/chartmodel.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <optional>

class QPainter;

namespace quillon {

// The surface is drawn at 15 twips per logical pixel (96 per inch).
inline constexpr int kTwipsPerPixel = 15;

int twipsToPixels(int twips);
int pixelsToTwips(int pixels);
// Edges are rounded one by one, so boxes that touch in twips touch in pixels too.
QRect twipsToPixels(const TwipRect& r);

// A chart colour (red + 256*green + 65536*blue) and back.
QColor chartColour(std::int32_t value);
std::int32_t chartColourValue(const QColor& colour);
// The chart font in logical pixels of a 96-per-inch surface, whatever device it lands on.
QFont chartFont(const ChartFont& font, const QPaintDevice* device);

struct PaintOptions {
    // The screen shows real child widgets for the cells a director types into; printing
    // and the image export draw their texts instead.
    bool editableCells = false;
    // Paper: event details and place rows as plain texts, and none of what only serves play
    // on screen (status, playable matches, locations, Track Games, highlights).
    bool paper = false;
    std::optional<ColourSet> colours;  // drawn in place of the chart's own colour set
    // Names cut with "…" at full size rather than drawn smaller: a display read from afar
    // promises a smallest size.
    bool namesKeepSize = false;
    QRect exposed;  // logical pixels to repaint; empty means all
};

class ChartPainter {
public:
    static void paint(QPainter& painter, const ChartModel& chart, const PaintOptions& options = {});
    // Surface size in logical pixels.
    static QSize surfaceSize(const ChartModel& chart);
    // Dark on white, for paper.
    static ColourSet printColours();
};

}  // namespace quillon
