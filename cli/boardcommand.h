// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quillon-cli's table board commands: the board printed or as JSON, a table given to one
// match (refusing a busy one), and the match slips as a PDF.
#include <ostream>
#include <string>
#include <vector>

namespace quillon {

class BoardCommand {
public:
    // tables FILE [--json] | tables FILE --match M --table K [--force]
    static int tables(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, char decimal);
    // slips FILE -o OUT.pdf; canDraw is false where no drawing is possible.
    static int slips(const std::vector<std::string>& args, std::ostream& err, bool canDraw);
    static const char* tablesHelp();
    static const char* slipsHelp();
};

}  // namespace quillon
