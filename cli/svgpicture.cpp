// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/svgpicture.h"

#include "persistence/fileio.h"
#include "render/tournamentimage.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace quillon {

// Draws into an in-memory buffer and writes the finished bytes in one call, so a failure while
// painting returns before any file at path is touched.
bool writeSvgPicture(const ChartModel& chart, double scale, const std::string& path, std::string& error)
{
    const QSize size = pictureSize(chart, scale);
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(size);
    // The view box equals the pixel size, so one SVG unit is one painted pixel at this scale.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // The screen's 96 dots per inch, so the file's stated size is the window's at 100 %.
    generator.setResolution(96);
    generator.setTitle(QString::fromStdString(chart.chartTemplate().displayName));
    generator.setDescription(QStringLiteral("Quillon"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        error = "the SVG drawing could not be started";
        return false;
    }
    paintPicture(painter, chart, scale);
    if (!painter.end()) {
        error = "the SVG drawing could not be finished";
        return false;
    }
    // Reached only after painter.end() succeeded; the file is written from the whole buffer at
    // once.
    return fileio::writeAtomically(path, svg.data().toStdString(), error);
}

}  // namespace quillon
