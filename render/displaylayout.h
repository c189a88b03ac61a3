// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the players' display shows of a chart on a screen of a given size: the whole chart when
// every name stays readable from across the hall, otherwise parts cut along the bracket's
// structure (each side of a double elimination, then groups of the rounds still being played,
// sliced between matches), and a page of places and payouts once any is set. No widgets: the
// display window and `quillon-cli export --display` both ask it.
#include "engine/chartmodel.h"

#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace quillon {

// Names are never drawn smaller than 24 pixels on a screen 1080 pixels high; other screens
// scale that floor with their height (16 pixels on 720, 32 on 1440).
inline constexpr double kDisplayNameFloor = 24.0;
inline constexpr int kDisplayReferenceHeight = 1080;
double displayNameFloor(QSize screen);

enum class DisplayPartKind { Whole, WinnersSide, LosersSide, Rounds, Places };

struct DisplayPart {
    DisplayPartKind kind = DisplayPartKind::Whole;
    QRect source;  // chart pixels at 100 %; empty for the places page
    QString title;  // "Winners' side", "Rounds 3 to 5, top half" ...
    // Stays the same while the chart changes around it, so the display keeps its place.
    QString key;
};

// Where the parts of a frame go on the screen.
struct DisplayFrameGeometry {
    QRect titleStrip;  // tournament title and the part's name
    QRect chartArea;  // the part, scaled to fit and centred
    QRect band;  // matches on tables and the next calls
};

class DisplayLayout {
    Q_DECLARE_TR_FUNCTIONS(quillon::DisplayLayout)

public:
    DisplayLayout(const ChartModel& chart, QSize screen);

    static DisplayFrameGeometry frameGeometry(QSize screen);

    const std::vector<DisplayPart>& parts() const { return m_parts; }
    // The scale a chart part is drawn at: as large as the chart area allows.
    double scaleOf(const DisplayPart& part) const;
    // The height names are drawn at in a part, in screen pixels (the chart font's pixel size
    // times the scale).
    double nameHeight(const DisplayPart& part) const;
    // The part a player slot is shown in; -1 when none shows it (a round already played).
    int partOf(int arrayId, int index) const;
    // The part with this key, -1 when the chart no longer has it.
    int indexOf(const QString& key) const;

    // The chart font's size in pixels at 100 %.
    static double namePixels(const ChartModel& chart);
    // Whether the chart has a place or a payout set.
    static bool hasPlaces(const ChartModel& chart);

private:
    struct Element {
        QRect rect;
        int column = -1;  // position in m_columns
        QRect slot;  // seats: the name's own box
    };
    struct Column {
        int arrayId = -1;
        bool losers = false;
        bool finished = false;
        QRect extent;
    };
    void collect();
    std::vector<int> addColumns();
    std::vector<std::vector<int>> addSeats(const std::vector<int>& columnOf);
    void growSeat(int seat, const QRect& r);
    int nearestSeat(const QRect& label) const;
    std::vector<QRect> attachLabels(const std::vector<std::vector<int>>& seatOf);
    void addElements(const std::vector<int>& columnOf, const std::vector<std::vector<int>>& seatOf,
                     const std::vector<QRect>& matchLabels);
    void markFinishedRounds();
    bool fits(const QRect& r) const;
    QRect sideRect(bool losers) const;
    void addSide(bool losers);
    // The columns from `first` on, as many as fit across, sliced between matches; how many
    // columns it took.
    int addGroup(const std::vector<int>& side, size_t first);
    size_t widestGroup(const std::vector<int>& side, size_t first) const;
    QString groupTitle(const Column& firstColumn, const Column& lastColumn, bool one) const;
    QString roundName(const Column& c) const;
    QRect tidy(QRect r, const std::vector<int>& own) const;

    const ChartModel& m_chart;
    QSize m_screen;
    DisplayFrameGeometry m_frame;
    double m_minScale = 1.0;
    std::vector<Column> m_columns;
    std::vector<Element> m_elements;  // matches, and seats playing none
    std::vector<Element> m_seats;  // every seat with its own labels
    std::vector<DisplayPart> m_parts;
};

}  // namespace quillon
