// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print layout of a chart (frm16sePrint ... frm32msPrint): the chart's bracket, results,
// event details and place table on paper, without what only serves play on screen, and the
// plans that put it on pages: at a readable size over as many pages as that takes, or
// fitted to one, two or four pages.
#include "engine/chartmodel.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>

#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace quillon {

// Readable: names at kReadableNamePoints or more, on as many pages as that takes. The others
// fit the whole layout on one page, two halves or four quarters.
enum class PagePlan { Readable, Whole, Halves, Quarters };

// How many pages a fitted plan makes (0 for Readable), and the fitted plan of a count: 1, 2
// or 4, nothing for any other.
int fittedPageCount(PagePlan plan);
std::optional<PagePlan> fittedPlan(int pages);

// The paper a print goes on, and how the chart is laid out on it.
struct PaperChoice {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    PagePlan plan = PagePlan::Readable;
};

// A4, or Letter where the system measures in inches.
QPageSize::PageSizeId defaultPaper();
// The papers offered by name: A4, Letter, A3, Legal (any case); nothing for another name.
std::optional<QPageSize::PageSizeId> paperNamed(const QString& name);
QString paperName(QPageSize::PageSizeId paper);

class PrintLayout {
public:
    // A fresh layout of the chart's template with the chart's texts copied in, for `plan`.
    explicit PrintLayout(const ChartModel& chart, PagePlan plan = PagePlan::Readable);

    // The plan each template fits its chart to: one, two or four pages.
    static PagePlan fitPlanOf(const ChartTemplate& t);

    const std::string& name() const { return m_name; }
    // The layout's own texts, geometry, colours and font.
    const ChartModel& model() const { return m_model; }

    // Unset means the printer's current orientation: always so at a readable size, and where
    // a template's fitted plan leaves it.
    std::optional<QPageLayout::Orientation> orientation() const;
    PagePlan pagePlan() const { return m_plan; }

    // The whole layout in its own pixels, W x H.
    QSize size() const { return m_size; }
    // Where the chart surface sits in it.
    QPoint chartOrigin() const { return m_origin; }
    // The part of the layout each page of a fitted plan shows, in page order.
    std::vector<QRect> parts() const;
    // The part each page shows on a printable area of `page` points, in page order.
    std::vector<QRect> parts(const QSizeF& page) const;
    // Where the footer stands in the layout.
    QRect footerRect() const;

    // Draws the layout at (0, 0) in layout pixels; only what meets `area` when it is given.
    void paint(QPainter& painter, const QRect& area = {}) const;

    // Prints the layout. Fitted: orientation, then one part per page, as large as the
    // printable area holds it without distorting it, centred. Readable: the pages the page
    // planner makes for the device's paper, each with its heading and its joins. False when
    // the device cannot be painted on or refuses a new page.
    bool print(QPagedPaintDevice& device) const;

    // The page a PDF of the print is made on: the paper, its orientation, margins of 10 mm.
    static QPageLayout pdfPage(const PaperChoice& choice);
    // The print as a PDF document, made in memory; empty when the pages could not be made.
    static QByteArray pdf(const ChartModel& chart, const PaperChoice& choice);

    // What the printer queue shows: the chart's file, or its kind while it has none.
    static QString documentName(const ChartModel& chart);

    static constexpr const char* kFooterName = "Quillon";
    static constexpr const char* kFooterVersion = "Version 2.0";

private:
    void placePageJoins();
    std::vector<QRect> inkRects() const;

    bool printReadable(QPagedPaintDevice& device) const;
    void paintModel(QPainter& painter, const ChartModel& model, const QRect& area) const;

    std::string m_name;
    PagePlan m_plan;
    ChartModel m_model;
    QSize m_content;  // chart surface and footer
    QSize m_size;  // with the margins that keep page joins clear of texts
    QPoint m_origin;
    int m_footerHeight = 0;
};

}  // namespace quillon
