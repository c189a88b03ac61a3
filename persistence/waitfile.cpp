// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/waitfile.h"

#include <sstream>

namespace quillon {
namespace {
constexpr const char* kHeader = "Quillon wait record 1";
}

// Writes the header and the template name. When the record is kept, it also writes a clock line
// and one "match i playableTick playableTime tableTick tableTime" line for each match with
// playableTick of 0 or more. Last come "table i n" lines for matches whose board table is above 0.
std::string WaitFile::write(const ChartModel& chart)
{
    const WaitRecord& w = chart.waits();
    std::ostringstream out;
    out << kHeader << '\n' << "template " << chart.chartTemplate().name << '\n';
    if (w.kept) {
        out << "clock " << w.clock << '\n';
        for (size_t i = 0; i < w.matches.size(); ++i) {
            const MatchWait& m = w.matches[i];
            if (m.playableTick >= 0)
                out << "match " << i << ' ' << m.playableTick << ' ' << m.playableTime << ' ' << m.tableTick << ' '
                    << m.tableTime << '\n';
        }
    }
    const size_t matchCount = chart.chartTemplate().matches.size();
    for (size_t i = 0; i < matchCount; ++i)
        if (const int table = chart.boardTable(static_cast<int>(i)); table > 0)
            out << "table " << i << ' ' << table << '\n';
    return out.str();
}

// Builds a fresh record and table list and applies them to the chart only after every line has
// parsed. Any failure therefore leaves the chart untouched. Empty lines are skipped, and an
// unknown key fails the read.
bool WaitFile::read(const std::string& bytes, ChartModel& chart)
{
    const std::vector<Match>& matches = chart.chartTemplate().matches;
    const size_t matchCount = matches.size();
    WaitRecord record;
    record.matches.resize(matchCount);
    std::vector<int> tables(matchCount, 0);
    std::istringstream in(bytes);
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        return false;
    // The record belongs to one template, so a file written for another chart is refused.
    if (!std::getline(in, line) || line != "template " + chart.chartTemplate().name)
        return false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "clock") {
            // Only a record that times the waits has a clock; one that keeps tables alone has none.
            if (!(words >> record.clock) || record.clock < 0)
                return false;
            record.kept = true;
        } else if (key == "table") {
            size_t index = 0;
            int table = 0;
            // A table is refused for a match whose template tableIndex is 0 or more, and for a
            // table number below 1.
            if (!(words >> index >> table) || index >= matchCount || matches[index].tableIndex >= 0 || table < 1)
                return false;
            tables[index] = table;
        } else if (key == "match") {
            size_t index = 0;
            MatchWait m;
            // A match line is accepted only after a clock line, since only that line sets kept.
            // playableTick must lie from 0 to the clock, and tableTick may not pass the clock.
            if (!record.kept || !(words >> index >> m.playableTick >> m.playableTime >> m.tableTick >> m.tableTime) ||
                index >= matchCount || m.playableTick < 0 || m.playableTick > record.clock ||
                m.tableTick > record.clock)
                return false;
            record.matches[index] = m;
        } else if (!key.empty()) {
            return false;
        }
    }
    chart.mutableWaits() = std::move(record);
    // Every match is set, so a match with no table line gets 0.
    for (size_t i = 0; i < matchCount; ++i)
        chart.setBoardTable(static_cast<int>(i), tables[i]);
    return true;
}

}  // namespace quillon
