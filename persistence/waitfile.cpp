// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/waitfile.h"

#include <sstream>

namespace quillon {
namespace {
constexpr const char* kHeader = "Quillon wait record 1";
}

std::string WaitFile::write(const ChartModel& chart)
{
    const WaitRecord& w = chart.waits();
    std::ostringstream out;
    out << kHeader << '\n' << "template " << chart.chartTemplate().name << '\n' << "clock " << w.clock << '\n';
    for (size_t i = 0; i < w.matches.size(); ++i) {
        const MatchWait& m = w.matches[i];
        if (m.playableTick >= 0)
            out << "match " << i << ' ' << m.playableTick << ' ' << m.playableTime << ' ' << m.tableTick << ' '
                << m.tableTime << '\n';
    }
    return out.str();
}

bool WaitFile::read(const std::string& bytes, ChartModel& chart)
{
    const size_t matchCount = chart.chartTemplate().matches.size();
    WaitRecord record;
    record.kept = true;
    record.matches.resize(matchCount);
    std::istringstream in(bytes);
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        return false;
    if (!std::getline(in, line) || line != "template " + chart.chartTemplate().name)
        return false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "clock") {
            if (!(words >> record.clock) || record.clock < 0)
                return false;
        } else if (key == "match") {
            size_t index = 0;
            MatchWait m;
            if (!(words >> index >> m.playableTick >> m.playableTime >> m.tableTick >> m.tableTime) ||
                index >= matchCount || m.playableTick < 0 || m.playableTick > record.clock ||
                m.tableTick > record.clock)
                return false;
            record.matches[index] = m;
        } else if (!key.empty()) {
            return false;
        }
    }
    chart.mutableWaits() = std::move(record);
    return true;
}

}  // namespace quillon
