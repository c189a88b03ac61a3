// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening and saving one chart by path, with messages fit to show a user.
#include "engine/chartmodel.h"

#include <memory>
#include <string>

namespace quillon {

class ChartFile {
public:
    // The chart with its file name set, or null with error naming the file, the line and
    // the problem.
    static std::unique_ptr<ChartModel> open(const std::string& path, std::string& error);
    // Atomic save; on failure error names the file and the system's reason.
    static bool save(const ChartModel& chart, const std::string& path, char decimalSeparator, std::string& error);
    // The unsaved-changes test: true without a file name, or when the file cannot be read.
    static bool hasChanged(const ChartModel& chart);
};

}  // namespace quillon
