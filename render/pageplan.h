// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pages at a readable size: a print layout cut into pages along the chart's structure (the
// winners' and the losers' side apart, then groups of rounds, then rows of matches), with
// every match whole on one page, the round headings on every page and, at each edge where
// the bracket runs on, the page (and match) it continues on.
#include <QRect>
#include <QSizeF>
#include <QString>

#include <vector>

namespace quillon {

class PrintLayout;

// The smallest size a name may print at, in points.
inline constexpr double kReadableNamePoints = 7.0;

struct PageHeading {
    int left = 0, right = 0;  // layout pixels, the column it stands over
    QString text;
};

struct PageJoin {
    Qt::Edge edge = Qt::RightEdge;
    int at = 0;  // layout pixels along the edge (y for left and right, x for top and bottom)
    QString text;  // "→ p. 4", with the match's number where it has one
};

struct PlannedPage {
    QRect part;  // of the print layout, in its pixels
    QString side;  // "Winners' side", "Losers' side", or empty for a chart of one side
    std::vector<PageHeading> headings;
    std::vector<PageJoin> joins;
    QRect elsewhere;  // of the part, printed on another page: left blank here
};

struct PageSet {
    // Print size against the layout's own: 1 puts one layout pixel on 1/96 inch.
    double zoom = 1.0;
    // Room on the page around the part, in layout pixels: the heading band above, the
    // margins for the joins on the other sides.
    int headerHeight = 0;
    int margin = 0;
    int bottomMargin = 0;
    // The largest part a page holds. A match taller than that (the last rounds of a large
    // chart on small paper) runs over two pages, each of its players with his own labels.
    QSize room;
    std::vector<PlannedPage> pages;
};

// Where a table, games or match-number label's text prints in the layout, in its pixels;
// empty where it has no text.
QRect labelInk(const PrintLayout& layout, int arrayId, int index);

// How much larger than its own size the layout prints so that its smallest name, fitted
// into its slot, is at least kReadableNamePoints.
double readableZoom(const PrintLayout& layout);

// The pages for a printable area of `page` points.
PageSet planPages(const PrintLayout& layout, const QSizeF& page);

}  // namespace quillon
