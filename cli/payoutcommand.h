// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quillon-cli payout: the payout calculator's Calculate, printed as a table.
#include <iosfwd>
#include <string>
#include <vector>

namespace quillon {

class PayoutCommand {
public:
    // 0 printed, 2 bad usage.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace quillon
