// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One frame of the players' display: a title strip, one part of the chart (or the places and
// payouts page) drawn large, and a band of the matches on tables and the next calls. A call
// just made stands large over the chart for a few seconds.
#include "engine/chartmodel.h"
#include "render/boardprint.h"
#include "render/displaylayout.h"

#include <QImage>
#include <QString>

#include <optional>

class QPainter;

namespace quillon {

struct DisplayFrame {
    int part = 0;  // into DisplayLayout::parts(); taken modulo their count
    QString title;  // the tournament's name; the chart's title or its template when empty
    std::optional<TableCall> call;  // a call to show large
};

class DisplayPainter {
public:
    // Draws the frame on a device of the layout's screen size, from its origin.
    static void paint(QPainter& painter, const ChartModel& chart, const DisplayLayout& layout, QSize screen,
                      const DisplayFrame& frame);
    // The frame as a picture of the screen's size.
    static QImage picture(const ChartModel& chart, QSize screen, const DisplayFrame& frame);
};

}  // namespace quillon
