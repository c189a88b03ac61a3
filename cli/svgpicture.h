// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart's picture as an SVG file, for quillon-cli export: the drawing the other picture
// formats show, with its texts kept as text so they stay sharp and can be searched.
#include "engine/chartmodel.h"

#include <string>

namespace quillon {

// False with error set when the file could not be made or written; a failure leaves no
// half-written file behind.
bool writeSvgPicture(const ChartModel& chart, double scale, const std::string& path, std::string& error);

}  // namespace quillon
