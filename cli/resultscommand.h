// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quillon-cli results: standings and matches of a chart as JSON or CSV.
#include <iosfwd>
#include <string>
#include <vector>

namespace quillon {

class ResultsCommand {
public:
    static const char* const kHelp;
    // 0 written, 1 the file could not be read, 2 bad usage.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace quillon
