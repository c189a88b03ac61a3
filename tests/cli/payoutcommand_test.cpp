// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"
#include "payout/payouttext.h"

#include <QLocale>

#include <gtest/gtest.h>
#include <regex>
#include <sstream>

using namespace quillon;

namespace {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

// The default locale is set to US English so money prints as "$189.00" with thousands commas;
// "payout" is put in front of the arguments, which are taken by value so the caller's list stays
// as it was.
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
    // With 42 players at 10, the gross is 420 and 10% for the house leaves 378; place 1 at 50%
    // gets 189.00, place 2 at 30% gets 113.40, and "3-4" at 20% splits 75.60 over two places,
    // 37.80 each.
    const CliRun r = payout(
        {"--players", "42", "--entry", "10", "--house-percent", "10", "--rows", "1:50,2:30,3-4:20"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Gross Purse:\t420\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Total Purse:\t378\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1\t50\t$189.00\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2\t30\t$113.40\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("3-4\t20\t$37.80\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Total %:\t100\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Total Payout:\t$378.00\n"), std::string::npos) << r.out;

    // A house amount of 150 on a gross of 100 is accepted and prints a purse of -50.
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
        // args.back() names the case when it fails; every case must exit 2, print nothing to
        // standard output and mention usage.
        EXPECT_EQ(r.code, 2) << args.back();
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

TEST(PayoutCommand, TakesTheDialogsDigitsAndSaysSoInItsWords)
{
    // Each refusal must quote this limit text.
    const std::string limit = inputLimitText().toStdString();
    const struct {
        std::vector<std::string> args;
        bool taken;
    } cases[] = {
        {{"--players", "99999", "--entry", "99999", "--added", "99999", "--house-amount", "99999"}, true},
        {{"--players", "100000", "--entry", "1"}, false},
        {{"--players", "1", "--entry", "100000"}, false},
        {{"--players", "1", "--entry", "1", "--added", "000000"}, false},
        {{"--players", "1", "--entry", "1", "--house-amount", "99999999999999999999"}, false},
        {{"--players", "1", "--entry", "1", "--house-percent", "999", "--rows", "1:999,9-16:999"}, true},
        {{"--players", "1", "--entry", "1", "--house-percent", "1000"}, false},
        {{"--players", "1", "--entry", "1", "--rows", "1:50,2:1000"}, false},
    };
    for (const auto& c : cases) {
        // The trace shows the first two option values, such as "99999 99999".
        SCOPED_TRACE(c.args[1] + " " + c.args[3]);
        const CliRun r = payout(c.args);
        if (c.taken) {
            EXPECT_EQ(r.code, 0) << r.err;
            continue;
        }
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(limit), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

TEST(PayoutCommand, AtTheLimitsFiguresAreExactAndWithoutExponent)
{
    // The dialog's figures for the same inputs, worked out by hand on exact fractions.
    CliRun r = payout(
        {"--players", "99999", "--entry", "99999", "--house-percent", "0", "--rows", "1:999,9-16:1,9-16:4"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Gross Purse:\t9999800001\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1\t999\t$99,898,002,009.99\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("9-16\t1\t$12,499,750.00\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("9-16\t4\t$49,999,000.01\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Total Payout:\t$100,397,992,010.07\n"), std::string::npos) << r.out;

    // 9999800001 plus 99999 added gives 9999900000; 999% for the house takes 99,899,001,000 and
    // leaves -89,899,101,000.
    r = payout({"--players", "99999", "--entry", "99999", "--added", "99999", "--house-percent", "999", "--rows",
                "1:999,2:999,3:999,4:999,5-6:999,7-8:999,9-12:999,9-16:999"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Total Purse:\t-89899101000\n"), std::string::npos) << r.out;
    // Figures this large must still print as plain digits, with no exponent, inf or nan.
    EXPECT_FALSE(std::regex_search(r.out, std::regex("[0-9.][eE][-+]?[0-9]"))) << r.out;
    EXPECT_EQ(r.out.find("inf"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("nan"), std::string::npos) << r.out;
}

TEST(CliHelp, EveryCommandDescribesItsOptions)
{
    // Each command's help must name these options.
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
        // Help is reached both as "COMMAND --help" and as "help COMMAND"; both must exit 0.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{command, "--help"}, std::vector<std::string>{"help", command}}) {
            std::ostringstream out, err;
            EXPECT_EQ(Cli(out, err).run(args), 0) << command;
            for (const std::string& option : options)
                EXPECT_NE(out.str().find(option), std::string::npos) << command << ": " << option;
        }
    }
    std::ostringstream out, err;
    EXPECT_EQ(Cli(out, err).run({"--help"}), 0);
    // The top-level help must list every command with two leading spaces and a trailing space.
    for (const auto& [command, options] : cases)
        EXPECT_NE(out.str().find("  " + command + " "), std::string::npos) << command;
}
