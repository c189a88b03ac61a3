// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Results as files for other programs: one JSON document with the event, the standings and
// the matches, or one CSV table of either. quillon-cli and the window write through here, so
// both give the same bytes. The fields are described in docs/results-schema.md; a field is
// only ever added.
#include "engine/results.h"

#include <string>

namespace quillon {

enum class ResultsTable { Standings, Matches };

class ResultsExport {
public:
    // The whole document, one object, ending in a line break.
    static std::string json(const ChartModel& chart, const Results& results);
    // The "matches" array alone, as the document holds it.
    static std::string matchesJson(const Results& results);
    // One table with a header row, CR LF line ends and RFC 4180 quoting; with bom, a UTF-8
    // byte order mark first, which spreadsheets take as the encoding.
    static std::string csv(const Results& results, ResultsTable table, bool bom);

    // A JSON string literal: quotes, backslashes and control characters escaped, and the two
    // line-separator characters too, so the text stays one line wherever it is pasted.
    static std::string jsonString(const std::string& s);
    // One CSV field, quoted where it holds a comma, a quote, a line break or a leading or
    // trailing space.
    static std::string csvField(const std::string& s);
};

}  // namespace quillon
