// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print layout of a chart (frm16sePrint ... frm32msPrint): the chart's bracket, results,
// event details and place table on paper, without what only serves play on screen, and the
// plan that spreads it over one, two or four pages.
#include "engine/chartmodel.h"

#include <QPageLayout>
#include <QRect>

#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace quillon {

enum class PagePlan { Whole, Halves, Quarters };

class PrintLayout {
public:
    // A fresh layout of the chart's template with the chart's texts copied in.
    explicit PrintLayout(const ChartModel& chart);

    const std::string& name() const { return m_name; }
    // The layout's own texts, geometry, colours and font.
    const ChartModel& model() const { return m_model; }

    // Unset means the printer's current orientation.
    std::optional<QPageLayout::Orientation> orientation() const;
    PagePlan pagePlan() const;

    // The whole layout in its own pixels, W x H.
    QSize size() const { return m_size; }
    // Where the chart surface sits in it.
    QPoint chartOrigin() const { return m_origin; }
    // The part of the layout each page shows, in page order.
    std::vector<QRect> parts() const;

    // Draws the layout at (0, 0) in layout pixels; only what meets `area` when it is given.
    void paint(QPainter& painter, const QRect& area = {}) const;

    // Prints the layout: orientation, then one part per page, as large as the printable area
    // holds it without distorting it, centred. False when the device cannot be painted on or
    // refuses a new page.
    bool print(QPagedPaintDevice& device) const;

    // What the printer queue shows: the chart's file, or its kind while it has none.
    static QString documentName(const ChartModel& chart);

    static constexpr const char* kFooterName = "Quillon";
    static constexpr const char* kFooterVersion = "Version 2.0";

private:
    void placePageJoins();
    std::vector<QRect> inkRects() const;

    std::string m_name;
    ChartModel m_model;
    QSize m_content;  // chart surface and footer
    QSize m_size;  // with the margins that keep page joins clear of texts
    QPoint m_origin;
    int m_footerHeight = 0;
};

}  // namespace quillon
