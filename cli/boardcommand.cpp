// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/boardcommand.h"

#include "cli/said.h"
#include "engine/indexing.h"
#include "engine/tableassignment.h"
#include "engine/tableboard.h"
#include "persistence/chartfile.h"
#include "persistence/fileio.h"
#include "persistence/quoted.h"
#include "persistence/resultsexport.h"
#include "render/boardprint.h"

#include <QBuffer>
#include <QPdfWriter>

#include <charconv>
#include <cstdio>

namespace quillon {
namespace {

// Process exit codes. Failed is for a file or chart that cannot be handled; Usage is for a command
// line that is wrong.
enum Exit { Ok = 0, Failed = 1, Usage = 2 };

// Prints the message and then the whole help text of the command, and returns the Usage exit code
// so callers can return it directly.
int usage(std::ostream& err, const std::string& message, const char* help)
{
    err << "quillon-cli: " << message << "\n" << help;
    return Usage;
}

// JSON text escaping, shared with the results export so every command quotes strings the same way.
std::string json(std::string_view s) { return ResultsExport::jsonString(std::string(s)); }

// A numbered match by its number, any match as "ARRAY:N" (the N-th match of that round array).
std::string matchId(const ChartTemplate& t, const Match& m)
{
    // A match with a printed number is named by that number, e.g. "17". A match with number 0 is
    // named by its round array and pair, e.g. "lblLoser1:3". findMatch and matchJson both use
    // this, so the id printed by --json is the one --match accepts.
    return m.number ? std::to_string(m.number) : t.array(m.array).name + ':' + std::to_string(m.pairIndex);
}

// Searches the matches in template order and returns the first whose id equals the text exactly,
// or null. The comparison is on whole text, so "017" does not find match 17.
const Match* findMatch(const ChartTemplate& t, const std::string& id)
{
    for (const Match& m : t.matches)
        if (matchId(t, m) == id)
            return &m;
    return nullptr;
}

// The whole text must be one base-10 int. For example "12" gives 12, but "12a" stops early and is
// refused, and "" is refused too. A value too large for int sets an error and is refused. A sign
// is read as part of the number, so the caller must still check the range.
bool wholeNumber(const std::string& s, int& value)
{
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return !s.empty() && ec == std::errc() && ptr == s.data() + s.size();
}

std::string matchJson(const ChartTemplate& t, const BoardMatch& m)
{
    // Ticks below zero are written as JSON null.
    auto tick = [](std::int64_t v) { return v < 0 ? std::string("null") : std::to_string(v); };
    // One match as a JSON object: its id in matchId form, number, round, side as "winners" or
    // "losers", both player names, its table label, and the two wait ticks.
    return "{\"id\":" + json(matchId(t, at(t.matches, m.match))) + ",\"number\":" + std::to_string(m.number) +
        ",\"round\":" + std::to_string(m.round) + ",\"side\":" + (m.losers ? "\"losers\"" : "\"winners\"") +
        ",\"players\":[" + json(m.first) + "," + json(m.second) + "],\"label\":" + json(m.label) +
        ",\"playableSince\":" + tick(m.wait.playableTick) + ",\"tableSince\":" + tick(m.wait.tableTick) + "}";
}

}  // namespace

const char* BoardCommand::tablesHelp()
{
    return "usage: quillon-cli tables FILE [--json]\n"

           "       quillon-cli tables FILE --match M --table K [--force]\n"
           "  Without options prints the table board: each table with the match on it or \"free\",\n"
           "  then Up next, the playable matches without a table in the order they are called.\n"
           "  --json        the board as one object: tables (table, match or null) and upNext\n"

           "  --match M     a match by its printed number, or ARRAY:N for the N-th match of a\n"
           "                round array (lblLoser1:3), as --json names it\n"
           "  --table K     writes table K on that match's label (or, for a match the chart has no\n"
           "                label for, keeps it beside the chart); a table another playable match\n"
           "                holds is refused unless --force is given\n";
}

const char* BoardCommand::slipsHelp()
{
    return "usage: quillon-cli slips FILE -o OUT.pdf\n"
           "  One slip per playable match, six to a page with cut marks: table, match, round,\n"
           "  both names, games won and signatures to fill in.\n";
}

// Handles both forms of the tables command: it prints the board, or gives a table to one match and
// saves the file. An option that takes a value consumes the next argument, and a repeated option
// keeps its last value. When --match or --table comes last with no value, it falls through to the
// unknown-option branch. Returns 0, 1 or 2 as in Exit.
int BoardCommand::tables(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, char decimal)
{
    std::string path, matchText, tableText;
    bool asJson = false, force = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--match" || a == "--table") && i + 1 < args.size())
            (a == "--match" ? matchText : tableText) = args[++i];
        else if (a == "--json")
            asJson = true;
        else if (a == "--force")
            force = true;
        else if (!a.empty() && a[0] == '-')
            return usage(err, said(QT_TRANSLATE_NOOP("quillon::Cli", "tables: unknown option %1"), quoteForMessage(a)),
                         tablesHelp());
        else if (path.empty())
            path = a;
        else
            return usage(err,
                         said(QT_TRANSLATE_NOOP("quillon::Cli", "tables: unexpected argument %1"), quoteForMessage(a)),
                         tablesHelp());
    }
    if (path.empty())
        return usage(err, said(QT_TRANSLATE_NOOP("quillon::Cli", "tables: needs FILE")), tablesHelp());
    // --match and --table must come together. Either one alone is a usage error, not a silent
    // printing of the board.
    if (matchText.empty() != tableText.empty())
        return usage(err, said(QT_TRANSLATE_NOOP("quillon::Cli", "tables: --match and --table go together")),
                     tablesHelp());
    // --force only makes sense when a table is being given, so using it with the printing forms is
    // refused.
    if (force && matchText.empty())
        return usage(err, said(QT_TRANSLATE_NOOP("quillon::Cli", "tables: --force goes with --match and --table")),
                     tablesHelp());

    std::string error;
    auto chart = ChartFile::open(path, error);
    if (!chart) {
        err << "quillon-cli: " << error << "\n";
        return Failed;
    }
    const ChartTemplate& t = chart->chartTemplate();
    // Records the waits on the chart before it is written. Saving uses the user's decimal
    // separator. The result is an exit code, so the assign branch can return it directly.
    auto save = [&] {
        TableAssignment::noteWaits(*chart, false);
        if (ChartFile::save(*chart, path, decimal, error))
            return Ok;
        err << "quillon-cli: " << error << "\n";
        return Failed;
    };
    if (!matchText.empty()) {
        const Match* m = findMatch(t, matchText);
        if (!m)
            return usage(err,
                         said(QT_TRANSLATE_NOOP("quillon::Cli", "tables: %1 has no match %2"), t.name,
                              quoteForMessage(matchText)),
                         tablesHelp());
        // Tables are numbered from 1 to the chart's count. With a count of 0, every --table is
        // refused.
        const int count = TableAssignment::tableCount(*chart);
        int table = 0;
        if (!wholeNumber(tableText, table) || table < 1 || table > count)
            return usage(err,
                         "tables: --table needs a table from 1 to " + std::to_string(count) + ", not " +
                             quoteForMessage(tableText),
                         tablesHelp());
        // holderOf returns a negative value when no playable match holds the table. self is the
        // match's position in the template's match list, so giving a match the table it already
        // holds is never refused as busy.
        const int holder = TableBoard::holderOf(*chart, table);
        const int self = static_cast<int>(m - t.matches.data());
        if (holder >= 0 && holder != self && !force) {
            err << "quillon-cli: "
                << said(QT_TRANSLATE_NOOP("quillon::Cli", "%1 %2 is busy with match %3; --force gives it anyway"),
                        chart->tableDesc(), std::to_string(table), matchId(t, at(t.matches, holder)))
                << "\n";
            return Failed;
        }
        // A match the chart prints no label for keeps its table beside the chart.
        TableAssignment::giveTable(*chart, *m, table);
        return save();
    }
    // The plain form prints the board exactly as BoardPrint lays it out and leaves the file alone.
    if (!asJson) {
        for (const std::string& line : BoardPrint::boardLines(*chart))
            out << line << "\n";
        return Ok;
    }
    // The JSON form gives the description, the board clock, each table with the list of matches on
    // it, and then Up next in calling order.
    const Board board = TableBoard::build(*chart);
    out << "{\"description\":" << json(chart->tableDesc()) << ",\"clock\":" << board.clock << ",\"tables\":[";
    for (size_t i = 0; i < board.tables.size(); ++i) {
        const BoardTable& bt = board.tables[i];
        out << (i ? "," : "") << "{\"table\":" << bt.number << ",\"matches\":[";
        for (size_t k = 0; k < bt.holders.size(); ++k)
            out << (k ? "," : "") << matchJson(t, bt.holders[k]);
        out << "]}";
    }
    out << "],\"upNext\":[";
    for (size_t i = 0; i < board.upNext.size(); ++i)
        out << (i ? "," : "") << matchJson(t, board.upNext[i]);
    out << "]}\n";
    return Ok;
}

// Writes one PDF of match slips. It needs a file and -o; an -o with no value after it counts as an
// unknown option. Returns 0, 1 or 2 as in Exit.
int BoardCommand::slips(const std::vector<std::string>& args, std::ostream& err, bool canDraw)
{
    std::string path, target;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o" && i + 1 < args.size())
            target = args[++i];
        else if (!a.empty() && a[0] == '-')
            return usage(err, said(QT_TRANSLATE_NOOP("quillon::Cli", "slips: unknown option %1"), quoteForMessage(a)),
                         slipsHelp());
        else if (path.empty())
            path = a;
        else
            return usage(err,
                         said(QT_TRANSLATE_NOOP("quillon::Cli", "slips: unexpected argument %1"), quoteForMessage(a)),
                         slipsHelp());
    }
    if (path.empty() || target.empty())
        return usage(err, said(QT_TRANSLATE_NOOP("quillon::Cli", "slips: needs FILE and -o OUT.pdf")), slipsHelp());
    std::string error;
    auto chart = ChartFile::open(path, error);
    if (!chart) {
        err << "quillon-cli: " << error << "\n";
        return Failed;
    }
    // The drawing check comes after opening the file. A file that cannot be read is reported
    // first, with its own reason.
    if (!canDraw) {
        err << "quillon-cli: " << said(QT_TRANSLATE_NOOP("quillon::Cli", "slips: drawing needs a GUI application"))
            << "\n";
        return Failed;
    }
    // A chart with no playable match is refused before any page is made, so no empty PDF is
    // written.
    if (BoardPrint::slipTexts(*chart).empty()) {
        err << "quillon-cli: "
            << said(QT_TRANSLATE_NOOP("quillon::Cli", "slips: no match is playable, so there is no slip to print"))
            << "\n";
        return Failed;
    }
    // Made in memory and written at once, so a failure leaves no half a PDF.
    QBuffer pdf;
    // The writer lives in its own block, so it is gone before the buffer's bytes are taken below.
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(QStringLiteral("Match slips"));
        writer.setCreator(QStringLiteral("Quillon"));
        // A4 portrait with 10 mm margins on every side, whatever the system's paper.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        if (!BoardPrint::printSlips(*chart, writer)) {
            err << "quillon-cli: " << said(QT_TRANSLATE_NOOP("quillon::Cli", "cannot make the pages of %1"), target)
                << "\n";
            return Failed;
        }
    }
    // The file is written only when the PDF was made in full. The write goes through fileio's
    // atomic write, as the chart files do.
    if (!fileio::writeAtomically(target, pdf.data().toStdString(), error)) {
        err << "quillon-cli: " << said(QT_TRANSLATE_NOOP("quillon::Cli", "cannot write %1: %2"), target, error) << "\n";
        return Failed;
    }
    return Ok;
}

}  // namespace quillon
