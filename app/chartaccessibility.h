// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The painted chart as assistive technology sees it: one child per seat, table label, games
// label, and the match count and status, each with a name a screen reader can speak.
#include "engine/charttemplate.h"

#include <QString>

class QAccessibleEvent;

namespace quillon {

class ChartSurface;

// What one accessible child of the chart stands for.
struct ChartElement {
    enum Kind { Seat, Table, Games, MatchCount, Status };
    Kind kind = Seat;
    SlotRef slot{};  // the seat, or the table or games label
};

// Makes Qt ask this program for the surface's interface; once per program.
void installChartAccessibility();
// Names the surface's typed fields after what they hold.
void nameChartFields(ChartSurface& surface);
// Tells assistive technology the focused seat moved.
void announceFocusedSeat(ChartSurface& surface);
// Tells assistive technology which seats, labels and counts a step changed.
void announceChartChanges(ChartSurface& surface);
// Sees every announcement as it goes out, whether or not a screen reader listens (tests).
void setChartAnnouncementListener(void (*listener)(QAccessibleEvent* event));

}  // namespace quillon
