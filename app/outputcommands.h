// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Print and Create Tournament Image commands of a chart window.
#include "engine/chartmodel.h"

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

// Prints the chart's print layout on the printer, one to four pages. False when the printer
// could not be started or failed. The chart is only read.
bool printChart(const ChartModel& chart, QPrinter& printer);

// The Print command: at once on the default printer, without a print dialog. A missing
// printer or a failure is told in a message box titled "Quillon".
bool printTourney(QWidget* parent, const ChartModel& chart);

// A preview of the pages printChart puts on the printer, redrawn from the chart whenever the
// preview asks (zoom, page setup). Its Print button opens the print dialog (printer, copies,
// pages) and prints there. Not shown yet; the chart and the printer must outlive it.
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
