// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table board's wait record, kept in a small text file beside the chart ("name.qln" has
// "name.qln.wait"), so the chart file itself stays exactly as any reader expects it.
#include "engine/chartmodel.h"

#include <string>

namespace quillon {

class WaitFile {
public:
    static std::string pathFor(const std::string& chartPath) { return chartPath + ".wait"; }
    static std::string write(const ChartModel& chart);
    // Fills the chart's record from bytes; false (and the record left as it was) for a file of
    // another template or one that does not parse.
    static bool read(const std::string& bytes, ChartModel& chart);
};

}  // namespace quillon
