// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of a chart: its surface as the chart window draws it, with the fields on top,
// in the chart's colours and font, and its JPEG file.
#include "engine/chartmodel.h"

#include <QImage>
#include <QString>

namespace quillon {

inline constexpr int kTournamentImageQuality = 90;

QImage surfacePicture(const ChartModel& chart);

// The picture as a JPEG at quality 90; error (when given) says why not.
bool writeTournamentImage(const QImage& picture, const QString& path, QString* error = nullptr);

}  // namespace quillon
