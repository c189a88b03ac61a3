// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quillon-cli: a headless front end over the engine and the file format.
#include <iosfwd>
#include <iostream>
#include <string>
#include <vector>

namespace quillon {

class Cli {
public:
    enum Exit { Ok = 0, Failed = 1, Usage = 2 };

    Cli(std::ostream& out, std::ostream& err, char decimalSeparator = '.')
        : m_out(out), m_err(err), m_decimal(decimalSeparator)
    {}

    // args excludes the program name.
    int run(const std::vector<std::string>& args);
    // Where `play FILE -` and `new --players -` read; standard input unless set.
    void setInput(std::istream& in) { m_in = &in; }
    // How long a writing command waits for another holder of its file's lock.
    void setLockWait(int milliseconds) { m_lockWaitMs = milliseconds; }

private:
    friend class EventCommands;
    int cmdNew(const std::vector<std::string>& args);
    int cmdShow(const std::vector<std::string>& args);
    int cmdCheck(const std::vector<std::string>& args);
    int cmdStart(const std::vector<std::string>& args);
    int cmdPress(const std::vector<std::string>& args);
    int cmdPlay(const std::vector<std::string>& args);
    int cmdExport(const std::vector<std::string>& args);
    int cmdTables(const std::vector<std::string>& args);
    // All of standard input (setInput's stream), within the size of a names file.
    bool readInput(std::string& bytes, std::string& error);
    int failed(const std::string& message);
    bool save(const class ChartModel& chart);
    int usage(const std::string& message);
    // Whether the command may change its file (and so works under the file's lock).
    static bool writesFile(const std::string& cmd, const std::vector<std::string>& args);
    // The file a writing command changes, or empty when its arguments name none.
    static std::string fileArgument(const std::string& cmd, const std::vector<std::string>& args);

    std::ostream& m_out;
    std::ostream& m_err;
    char m_decimal;
    std::istream* m_in = &std::cin;
    int m_lockWaitMs = 5000;
};

}  // namespace quillon
