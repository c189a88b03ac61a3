// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of a chart: its surface as the chart window draws it, with the fields on top,
// in the chart's colours and font, and its JPEG and PNG files.
#include "engine/chartmodel.h"

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

namespace quillon {

inline constexpr int kTournamentImageQuality = 90;

// The bounds of a picture's scale: from half the window's size to eight times it.
inline constexpr double kMinPictureScale = 0.5;
inline constexpr double kMaxPictureScale = 8.0;

// The picture's size in pixels: the chart window's surface at 100 %, times scale.
QSize pictureSize(const ChartModel& chart, double scale = 1.0);

// Draws the picture from the device's origin at the scale, on any device (an image, an
// SVG generator), so every format shows the same drawing.
void paintPicture(QPainter& painter, const ChartModel& chart, double scale = 1.0);

// The picture as an image of pictureSize(chart, scale); null when it is too large to hold.
QImage surfacePicture(const ChartModel& chart, double scale = 1.0);

// The picture as a JPEG at quality 90; error (when given) says why not.
bool writeTournamentImage(const QImage& picture, const QString& path, QString* error = nullptr);

// The picture as a PNG, written whole or not at all; error (when given) says why not.
bool writePngImage(const QImage& picture, const QString& path, QString* error = nullptr);

}  // namespace quillon
