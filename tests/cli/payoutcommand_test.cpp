// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <sstream>

using namespace quillon;

namespace {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

CliRun payout(std::vector<std::string> args)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    std::ostringstream out, err;
    args.insert(args.begin(), "payout");
    const int code = Cli(out, err).run(args);
    return {code, out.str(), err.str()};
}

}  // namespace

TEST(PayoutCommand, PrintsTheCalculation)
{
    const CliRun r = payout({"--players", "42", "--entry", "10", "--house-percent", "10", "--rows", "1:50,2:30,3-4:20"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Gross Purse:\t420\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Total Purse:\t378\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1\t50\t$189.00\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2\t30\t$113.40\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("3-4\t20\t$37.80\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Total %:\t100\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Total Payout:\t$378.00\n"), std::string::npos) << r.out;

    const CliRun fee = payout({"--players", "10", "--entry", "10", "--house-amount", "150", "--rows", "1:100"});
    ASSERT_EQ(fee.code, 0) << fee.err;
    EXPECT_NE(fee.out.find("Total Purse:\t-50\n"), std::string::npos) << fee.out;
}

TEST(PayoutCommand, BadUsage)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--entry", "10"},
        {"--players", "4"},
        {"--players", "x", "--entry", "10"},
        {"--players", "4", "--entry", "-1"},
        {"--players", "4", "--entry", "10", "--house-percent", "5", "--house-amount", "5"},
        {"--players", "4", "--entry", "10", "--rows", "1:50,17:10"},
        {"--players", "4", "--entry", "10", "--rows", "1:fifty"},
        {"--players", "4", "--entry", "10", "--rows", "1:1,2:1,3:1,4:1,3-4:1,5-6:1,5-8:1,7-8:1,9-12:1"},
        {"--players", "4", "--entry", "10", "--tip", "5"},
        {"--players", "4", "--entry"},
    };
    for (const auto& args : cases) {
        const CliRun r = payout(args);
        EXPECT_EQ(r.code, 2) << args.back();
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

TEST(CliHelp, EveryCommandDescribesItsOptions)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"new", {"-o FILE", "--players"}},
        {"start", {"--draw random", "--draw entered", "--draw seeded", "--seed"}},
        {"press", {"--other", "--rename", "--remove"}},
        {"play", {"SCRIPT", "left|other"}},
        {"show", {"--json"}},
        {"check", {"exits 1"}},
        {"export", {"OUT.jpg", "OUT.pdf"}},
        {"payout", {"--players", "--entry", "--added", "--house-percent", "--house-amount", "--rows"}},
    };
    for (const auto& [command, options] : cases) {
        for (const std::vector<std::string>& args : {std::vector<std::string>{command, "--help"},
                                                     std::vector<std::string>{"help", command}}) {
            std::ostringstream out, err;
            EXPECT_EQ(Cli(out, err).run(args), 0) << command;
            for (const std::string& option : options)
                EXPECT_NE(out.str().find(option), std::string::npos) << command << ": " << option;
        }
    }
    std::ostringstream out, err;
    EXPECT_EQ(Cli(out, err).run({"--help"}), 0);
    for (const auto& [command, options] : cases)
        EXPECT_NE(out.str().find("  " + command + " "), std::string::npos) << command;
}
