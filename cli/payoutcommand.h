// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quillon-cli payout: the payout calculator's Calculate, printed as a table, and with
// --apply its Apply to Chart on a tournament file.
#include <iosfwd>
#include <string>
#include <vector>

namespace quillon {

class PayoutCommand {
public:
    // 0 printed (and applied), 1 the file could not be read or written (left as it was),
    // 2 bad usage. `decimal` is the separator a saved file's numbers use.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, char decimal = '.');
};

}  // namespace quillon
