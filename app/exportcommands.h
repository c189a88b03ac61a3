// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > Export: the chart's results (CSV, JSON), its picture (PNG, JPEG, SVG) and its
// printed pages as PDF, written without a printer. Each writes what quillon-cli writes for
// the same chart.
#include "engine/chartmodel.h"

#include <QString>

class QWidget;

namespace quillon {

enum class ExportKind { StandingsCsv, MatchesCsv, ResultsJson, Png, Jpeg, Svg, Pdf };

// The extension (no dot) and the save dialog's filter of a kind.
QString exportExtension(ExportKind kind);

// The file's bytes written whole or not at all; false with error set.
bool writeExport(const ChartModel& chart, ExportKind kind, const QString& path, QString& error);

// The name the save dialog proposes: the chart's title, else its file's name, else its
// caption, with the characters no file name may hold replaced, and the kind's extension.
QString suggestedExportName(const ChartModel& chart, const QString& caption, ExportKind kind);

// The folder of the last export, remembered across sessions; the user's documents folder
// before the first.
QString lastExportFolder();
void rememberExportFolder(const QString& filePath);

// The command: asks where (in the last folder, under the suggested name), writes, and tells
// a failure in a warning. False when nothing was written.
bool exportChart(QWidget* owner, const ChartModel& chart, const QString& caption, ExportKind kind);

}  // namespace quillon
