// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quillon-cli commands that run an event after the draw: withdraw, add (late entry), set
// (event details), games (games won) and tables --match (one table on one match). Each
// loads and saves through the Cli's own helpers and writes nothing when it refuses.
#include "cli/cli.h"

#include <string>
#include <vector>

namespace quillon {

class EventCommands {
public:
    explicit EventCommands(Cli& cli) : m_cli(cli) {}

    // True when cmd is one of these commands (tables only with --match); result is its exit.
    bool run(const std::string& cmd, const std::vector<std::string>& args, int& result);
    // The --help text of a command, or nullptr; for tables the lines its --match form adds.
    static const char* help(const std::string& cmd);
    static const char* const kUsageLines;

private:
    int withdraw(const std::vector<std::string>& args);
    int add(const std::vector<std::string>& args);
    int set(const std::vector<std::string>& args);
    int games(const std::vector<std::string>& args);

    Cli& m_cli;
};

}  // namespace quillon
