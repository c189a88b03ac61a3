// SPDX-License-Identifier: GPL-3.0-or-later
// quillon-cli payout with arbitrary --rows (and, after a NUL, an arbitrary entry fee).
// Stops on an exit status other than printed or refused, on a refusal without the usage, and
// on any figure printed in exponent form or as inf or nan.
#include "cli/payoutcommand.h"
#include "fuzz/fuzzhelp.h"

#include <QLocale>

#include <sstream>

using namespace quillon;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    static const bool once = [] {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return true;
    }();
    (void)once;
    const std::vector<std::string> parts = fuzzhelp::splitArgs(
        std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> args = {"--players", "99999", "--house-percent", "999", "--rows", parts[0]};
    args.push_back("--entry");
    args.push_back(parts.size() > 1 ? parts[1] : "99999");
    std::ostringstream out, err;
    const int code = PayoutCommand::run(args, out, err);
    if (code == 2) {
        if (err.str().find("usage") == std::string::npos || !out.str().empty())
            fuzzhelp::broken("a refusal without the usage");
        return 0;
    }
    if (code != 0)
        fuzzhelp::broken("payout ended with " + std::to_string(code));
    const std::string text = out.str();
    for (const char* bad : {"e+", "e-", "E+", "inf", "nan"})
        if (text.find(bad) != std::string::npos)
            fuzzhelp::broken(std::string("printed ") + bad + ": " + text);
    return 0;
}
