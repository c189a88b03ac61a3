// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/resultscommand.h"

#include "cli/said.h"
#include "engine/results.h"
#include "persistence/chartfile.h"
#include "persistence/quoted.h"
#include "persistence/resultsexport.h"

#include <optional>
#include <ostream>

namespace quillon {

const char* const ResultsCommand::kHelp =
    "usage: quillon-cli results FILE [--format json|csv] [--what standings|matches] [--bom]\n"
    "  The results of the chart in FILE, on standard output, as docs/results-schema.md describes.\n"
    "  --format json   (the default) one object: event (title, date, director, entry fee, purse,\n"
    "                  template, players, tables, games tracking), standings (every player with\n"
    "                  his place, e.g. \"9-12\", matches and games won and lost, payout) and\n"
    "                  matches (number or id, round, side, seats, winner, games, table, state)\n"
    "  --format csv    one table with a header row, quoted as RFC 4180 says, lines ending in CR LF\n"
    "  --what T        the CSV table: standings (the default) or matches\n"
    "  --bom           a UTF-8 byte order mark before the CSV, for spreadsheets\n";

// Exits with 2 for a usage problem, printing the message followed by kHelp. It exits with 1 when
// the file cannot be opened, and with 0 after the output is written. The file is only read, never
// saved.
int ResultsCommand::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    auto usage = [&](const std::string& message) {
        err << "quillon-cli: results: " << message << "\n" << kHelp;
        return 2;
    };
    std::string path;
    std::optional<std::string> format, what;
    bool bom = false;
    // A repeated --format or --what keeps the last value. A dash-led argument other than the three
    // options is refused, and only one bare argument, the file, is accepted.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--format" || a == "--what") {
            if (i + 1 >= args.size())
                return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "%1 needs a value"), a));
            (a == "--format" ? format : what) = args[++i];
        } else if (a == "--bom") {
            bom = true;
        } else if (!a.empty() && a[0] == '-') {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "unknown option %1"), quoteForMessage(a)));
        } else if (path.empty()) {
            path = a;
        } else {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "unexpected argument %1"), quoteForMessage(a)));
        }
    }
    if (path.empty())
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "needs a FILE")));
    // Without --format the output is JSON; csv is true only for exactly "csv", so "CSV" is refused
    // as an unknown format.
    const bool csv = format && *format == "csv";
    if (format && !csv && *format != "json")
        return usage(
            said(QT_TRANSLATE_NOOP("quillon::Cli", "unknown format %1 (json or csv)"), quoteForMessage(*format)));
    if (what && *what != "standings" && *what != "matches")
        return usage(
            said(QT_TRANSLATE_NOOP("quillon::Cli", "unknown table %1 (standings or matches)"), quoteForMessage(*what)));
    // --what and --bom are refused with JSON even when their values are valid, because the JSON
    // output always carries both tables.
    if (!csv && (what || bom))
        return usage(said(
            QT_TRANSLATE_NOOP("quillon::Cli", "--what and --bom are for --format csv; the JSON holds both tables")));

    std::string error;
    const auto chart = ChartFile::open(path, error);
    if (!chart) {
        err << "quillon-cli: " << error << "\n";
        return 1;
    }
    const Results results = ResultsModel::compute(*chart);
    if (csv)
        out << ResultsExport::csv(results, what && *what == "matches" ? ResultsTable::Matches : ResultsTable::Standings,
                                  bom);
    else
        out << ResultsExport::json(*chart, results);
    // Flushed so the whole export has been handed to the stream before the exit status is
    // returned.
    out.flush();
    return 0;
}

}  // namespace quillon
