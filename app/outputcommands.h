// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Print and Create Tournament Image commands of a chart window.
#include "engine/chartmodel.h"
#include "render/printlayout.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace quillon {

// Where Print prints: the system's default printer, or null when there is none. Tests
// install a factory that prints to PDF; an empty one restores the default printer.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
void setPrinterFactory(PrinterFactory factory);

// The paper and orientation printing last used (remembered in the settings), at first the
// system's paper, portrait; at a readable size.
PaperChoice rememberedPaper();
void rememberPaper(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation);

// Prints the chart's print layout on the printer's paper: by default at a readable size over
// as many pages as that takes, or fitted to one, two or four pages. False when the printer
// could not be started or failed. The chart is only read.
bool printChart(const ChartModel& chart, QPrinter& printer, PagePlan plan = PagePlan::Readable);

// The Print command: at once on the default printer, without a print dialog, on the
// remembered paper and orientation. A missing
// printer or a failure is told in a message box titled "Quillon".
bool printTourney(QWidget* parent, const ChartModel& chart);

// A preview of the pages printChart puts on the printer, redrawn from the chart whenever the
// preview asks (zoom, paper, orientation, page setup). Its "Fit to N pages" button (N the
// chart's own one, two or four) switches from the readable pages to the fitted plan and
// back. Its Print button opens the print dialog (printer, copies, pages) and prints there.
// The paper and orientation of readable pages are remembered when it closes. Not shown yet;
// the chart and the printer must outlive it.
std::unique_ptr<QPrintPreviewDialog> makePrintPreview(QWidget* parent, const ChartModel& chart, QPrinter& printer);

// The Print Preview command: the preview, modal, on the default printer (or the one the
// factory makes). Without a default printer it still shows the pages, on Qt's PDF printer,
// and the print dialog offers the printers there are.
void printPreview(QWidget* parent, const ChartModel& chart);

// The Create Tournament Image command: the chart's picture is taken, then a save dialog
// asks where to; a failure to write is told in a warning. False when nothing was written.
bool createTournamentImage(QWidget* owner, const ChartModel& chart);

// "QLN.jpg" in the user's pictures folder, or in the home folder when there is none.
QString defaultImagePath();

}  // namespace quillon
