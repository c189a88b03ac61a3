// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include "cli/boardcommand.h"
#include "cli/eventcommands.h"
#include "cli/payoutcommand.h"
#include "cli/resultscommand.h"
#include "cli/said.h"
#include "cli/svgpicture.h"
#include "document/filelock.h"
#include "engine/advancement.h"
#include "engine/byetext.h"
#include "engine/chartoperations.h"
#include "engine/draw.h"
#include "engine/indexing.h"
#include "engine/playerroster.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "persistence/fileio.h"
#include "persistence/namelist.h"
#include "persistence/quoted.h"
#include "persistence/resultsexport.h"
#include "persistence/tournamentfile.h"
#include "render/displaylayout.h"
#include "render/displaypainter.h"
#include "render/fontrescaler.h"
#include "render/printlayout.h"
#include "render/tournamentimage.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLocale>
#include <QPdfWriter>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <sys/stat.h>

namespace quillon {
namespace {

// The full command list that --help prints, followed by EventCommands' own usage lines. A usage
// error prints only the short pointer from usage().
const char* const kUsage =
    "usage: quillon-cli COMMAND ...\n"
    "  new TEMPLATE -o FILE [--players PLAYERSFILE] [--force]\n"
    "  start FILE --draw random|entered|seeded [--seed N]\n"
    "  press FILE ARRAY INDEX [--other] [--rename NAME | --remove]\n"
    "  play FILE SCRIPT          SCRIPT: a path or -, one \"ARRAY INDEX left|other\" a line\n"
    "  show FILE [--json]\n"
    "  check FILE\n"
    "  tables FILE --count N [--desc TEXT] [--assign]\n"
    "  tables FILE [--json] | --match M --table K [--force]   the table board\n"
    "  slips FILE -o OUT.pdf     one slip per playable match\n"
    "  export FILE -o OUT.png|.jpg|.svg|.pdf [--scale F]   the chart's picture, or its print on PDF pages\n"
    "         [--paper A4|Letter|A3|Legal] [--orientation portrait|landscape] [--fit-pages 1|2|4]   (PDF)\n"
    "  export FILE -o OUT.png|.jpg --display WxH [--part K]   what the players' display shows\n"
    "  results FILE [--format json|csv] [--what standings|matches] [--bom]\n"
    "  payout --players N --entry N [--added N] [--house-percent N | --house-amount N] [--rows PLACE:PERCENT,...]\n"
    "templates: frm16se frm32se frm64se frm128se frm16de frm32de frm64de frm128de frm16ms frm32ms\n";

// One command's name paired with its --help text. run() searches these by name.
struct CommandHelp {
    const char* command;
    const char* text;
};

// What `quillon-cli COMMAND --help` prints.
const CommandHelp kCommandHelp[] = {
    {"new",
     "usage: quillon-cli new TEMPLATE -o FILE [--players PLAYERSFILE] [--force]\n"
     "  A new, not started chart of TEMPLATE written to FILE.\n"
     "  TEMPLATE       frm16se frm32se frm64se frm128se frm16de frm32de frm64de frm128de frm16ms frm32ms\n"
     "  -o FILE        the tournament file to write; an existing FILE is refused\n"
     "  --force        replaces an existing FILE\n"
     "  --players F    names into the first round in order, from F or - (standard input), a pipe\n"
     "                 or <(...) as well: one name a line, or the first column of a CSV (a file\n"
     "                 called *.csv, a first row \"Name\" or \"Player\" followed by more columns,\n"
     "                 or tab-separated columns); UTF-8 or Windows-1252; names trimmed, blank\n"
     "                 lines and a header row \"Name\" or \"Player\" skipped, Bye/BYE/... become\n"
     "                 \"bye\"; more names than the chart's first round, a player named twice,\n"
     "                 or a file that is not text, is refused\n"},
    {"start",
     "usage: quillon-cli start FILE --draw random|entered|seeded [--seed N]\n"
     "  Draws the first round and starts the tournament; a started chart is refused.\n"
     "  --draw random   players in random order, byes in the fixed bye order\n"
     "  --draw entered  players in the order of the first round, byes in the bye order\n"
     "  --draw seeded   the first round by the seeding table, the top seeds facing the byes\n"
     "  --seed N        fixes the random draw, so it can be repeated\n"},
    {"press",
     "usage: quillon-cli press FILE ARRAY INDEX [--other] [--rename NAME | --remove]\n"
     "  One press on the player slot ARRAY(INDEX), e.g. lblWinner2 3, as a click on the chart.\n"
     "  (default)       the left button: that player wins the match\n"
     "  --other         another button: clears the result (on lblMain: the player menu)\n"
     "  --rename NAME   with --other on lblMain: Change Player Name\n"
     "  --remove        with --other on lblMain: Remove Player (the seat becomes \"bye\")\n"},
    {"play",
     "usage: quillon-cli play FILE SCRIPT\n"
     "  Presses from SCRIPT (a path, or - for standard input), one \"ARRAY INDEX left|other\"\n"
     "  a line; # comments and blank lines are skipped. Every line is checked first; the file\n"
     "  is saved once at the end.\n"},
    {"show",
     "usage: quillon-cli show FILE [--json]\n"
     "  The chart as text: template, status, event details, places, every player slot (* marks\n"
     "  a playable match).\n"
     "  --json   one object with template, started, playableMatches, highlighted, details,\n"
     "           places, slots, tables (every table label that is not \"*@*\", e.g.\n"
     "           \"lblTables(3)\": \"Table 2\"), freeTables (the table numbers no playable\n"
     "           match holds, counted with the description \"Table\") and matches (every\n"
     "           match as quillon-cli results lists it)\n"},
    {"tables",
     "usage: quillon-cli tables FILE --count N [--desc TEXT] [--assign]\n"
     "  Sets the number of tables (0 to 400) and saves the chart.\n"
     "  --count N     the tables available, numbered 1 to N\n"
     "  --desc TEXT   the word before the number, \"Table\" unless given: \"Court\" gives Court 1 ...\n"
     "  --assign      gives the free tables to the playable matches whose table label is \"*@*\",\n"
     "                lowest number first, in calling order: where the chart keeps waiting times\n"
     "                (a name.qln.wait file beside it) the longest waiting first, ties to the lower\n"
     "                round, then the losers' side; otherwise numbered matches by their number, then\n"
     "                the losers' side round by round, top to bottom. A table is busy while it stands on a\n"
     "                playable match; a finished match keeps its label and frees its table.\n"
     "                With no table free the rest stay \"*@*\".\n"},
    {"check",
     "usage: quillon-cli check FILE\n"
     "  Reads FILE; prints what is wrong and on which line and exits 1, or exits 0.\n"},
    {"export",
     "usage: quillon-cli export FILE -o OUT.png|OUT.jpg|OUT.svg|OUT.pdf [--scale F | --display WxH [--part K]]\n"
     "       quillon-cli export FILE -o OUT.pdf [--paper P] [--orientation O] [--fit-pages N]\n"
     "  The kind of file follows OUT's extension.\n"
     "  -o OUT.png    the chart as its window shows it at 100 %, in the chart's own font and colours\n"
     "  -o OUT.jpg    the same picture as a JPEG at quality 90 (.jpeg as well), as Create Tournament\n"
     "                Image makes it\n"
     "  -o OUT.svg    the same picture as SVG, its texts kept as text\n"
     "  -o OUT.pdf    the printed chart, as printing lays it out: names at 7 pt or more, the\n"
     "                chart cut into pages along its sides and rounds, each page with its round\n"
     "                headings and the pages its lines run on to\n"
     "  --paper P     A4, Letter, A3 or Legal; A4, or Letter where the system measures in inches\n"
     "  --orientation portrait (the default) or landscape\n"
     "  --fit-pages N the whole chart on 1 page, 2 halves or 4 quarters instead, as large as\n"
     "                the paper holds it; at the chart's own count in the chart's own orientation\n"
     "  --scale F     a picture F times the window's size, F from 0.5 to 8 (e.g. 2 or 1.5); the\n"
     "                same drawing, sharper, not laid out again. Not for .pdf\n"
     "  --display WxH what the players' display shows on a screen of W x H pixels (e.g. 1920x1080),\n"
     "                as .png or .jpg; a chart too large to read whole comes in parts\n"
     "  --part K      the display's part K, from 1 (the first when not given); a part past the last is refused\n"},
};

// One escaping for every JSON text the program writes.
std::string jsonString(std::string_view s) { return ResultsExport::jsonString(std::string(s)); }

// Indexed by the Detail value cast from 0 to kDetailCount - 1, so the order must follow that enum.
// The keys name the fields in show --json; the captions label them in the plain text.
const char* const kDetailKeys[kDetailCount] = {"players", "title", "director", "date", "entryFee", "purse"};
const char* const kDetailCaptions[kDetailCount] = {"Players:", "Title:", "Director:", "Date:", "Entry:", "Purse:"};

// Each highlighted player slot as "ARRAY(INDEX)", in template order. Arrays that hold no players
// are skipped.
std::vector<std::string> highlightedSlots(const ChartModel& chart)
{
    std::vector<std::string> out;
    const ChartTemplate& t = chart.chartTemplate();
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (a.kind != SlotArrayKind::Player)
            continue;
        for (int index : a.indices)
            if (chart.highlighted(static_cast<int>(id), index))
                out.push_back(a.name + "(" + std::to_string(index) + ")");
    }
    return out;
}

// A whole decimal number, nothing else.
bool parseInt(const std::string& s, long long& value)
{
    // At most 18 characters, so std::stoll cannot overflow: 18 digits stay below 9.2e18. There is
    // an optional leading '-' and nothing else. "-" alone, "+5", " 5" and "1e3" are refused. "007"
    // gives 7.
    if (s.empty() || s.size() > 18)
        return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size())
        return false;
    for (size_t j = i; j < s.size(); ++j)
        if (s[j] < '0' || s[j] > '9')
            return false;
    value = std::stoll(s);
    return true;
}

// A picture scale: a plain decimal number (the point, or the user's decimal separator)
// within the bounds a picture takes.
bool parseScale(std::string text, char decimal, double& value)
{
    // With ',' as the separator, "1,5" becomes "1.5". After the swap only digits and one point may
    // remain, so signs, exponents and spaces are refused. For example "2" and "1.5" pass, while
    // "1.2.3" fails the count of points.
    if (decimal != '.')
        std::replace(text.begin(), text.end(), decimal, '.');
    if (text.empty() || text.size() > 16 || text.find_first_not_of("0123456789.") != std::string::npos ||
        std::count(text.begin(), text.end(), '.') > 1)
        return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= kMinPictureScale &&
        value <= kMaxPictureScale;
}

// One press parsed from the command line or a script line. array stays -1 until playerSlot finds
// the slot.
struct Press {
    int array = -1;
    int index = 0;
    Button button = Button::Left;
};

// A player slot of the chart's template, or an explanation why not.
bool playerSlot(const ChartTemplate& t, const std::string& array, const std::string& index, Press& press,
                std::string& why)
{
    // The index must parse as a whole number before the array is looked up. The array must exist
    // by name, be a player array, and contain that index. The explanation is set only when false
    // is returned.
    long long k = 0;
    if (!parseInt(index, k)) {
        why = quoteForMessage(index) + " is not a slot index";
        return false;
    }
    press.array = t.arrayId(array);
    if (press.array < 0 || !t.isPlayerArray(press.array) || !t.array(press.array).has(static_cast<int>(k))) {
        why = t.name + " has no player slot " + quoteForMessage(array + "(" + index + ")");
        return false;
    }
    press.index = static_cast<int>(k);
    return true;
}

// Drawing needs a GUI application; one on the offscreen platform needs no display.
bool drawingReady()
{
    // There are three cases. A GUI application already running is used. A plain core application
    // cannot be joined by a second one, so the answer is no. With none at all, one is made on the
    // offscreen platform, unless QT_QPA_PLATFORM already names a platform. argc and argv are
    // static because the application keeps referring to them for as long as it lives.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return true;
    if (QCoreApplication::instance())
        return false;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quillon-cli";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends; destroying it during static destruction is not safe.
    new QGuiApplication(argc, argv);
    return true;
}

}  // namespace

// Prints the message with the program prefix and returns the Failed exit code.
int Cli::failed(const std::string& message)
{
    m_err << "quillon-cli: " << message << "\n";
    return Failed;
}

// Writes the chart back to the file it was opened from, with the user's decimal separator. On
// failure it prints ChartFile's reason.
bool Cli::save(const ChartModel& chart)
{
    std::string error;
    if (!ChartFile::save(chart, chart.fileName(), m_decimal, error)) {
        m_err << "quillon-cli: " << error << "\n";
        return false;
    }
    return true;
}

// An empty message prints only the short pointer to --help.
int Cli::usage(const std::string& message)
{
    if (!message.empty())
        m_err << "quillon-cli: " << message << "\n";
    // The whole list is long; a mistake gets a pointer to it, as GNU programs give.
    m_err << said(QT_TRANSLATE_NOOP(
        "quillon::Cli", "usage: quillon-cli COMMAND ...\nTry 'quillon-cli --help' for more information.\n"));
    return Usage;
}

// Handles commands in a fixed order: version, then help, then payout, then taking the file lock,
// then EventCommands, then the built-in commands. A name none of these know is a usage error. Help
// comes before the lock, so asking for help never waits on a file.
int Cli::run(const std::vector<std::string>& args)
{
    if (args.empty())
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "no command given")));
    const std::string& cmd = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // --help or -h anywhere after the command counts, even where it stands as an option's value.
    // For example, "new -o -h" prints the help for new.
    const bool helpAsked = std::find(rest.begin(), rest.end(), "--help") != rest.end() ||
        std::find(rest.begin(), rest.end(), "-h") != rest.end();
    if (cmd == "--version" || cmd == "-V") {
        m_out << "quillon-cli " QUILLON_VERSION "\n" QUILLON_COPYRIGHT "\n"
                 "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                 "This is free software: you are free to change and redistribute it.\n"
                 "There is NO WARRANTY, to the extent permitted by law.\n";
        return Ok;
    }
    if (cmd == "--help" || cmd == "-h" || cmd == "help" || helpAsked) {
        // "help new" asks about its first argument. "new --help" and "--help" ask about the
        // command word itself.
        const std::string& about = cmd == "help" && !rest.empty() ? rest[0] : cmd;
        for (const CommandHelp& h : kCommandHelp) {
            if (about == h.command) {
                // The tables entry describes setting the count, and the board's own forms are
                // added from BoardCommand. EventCommands may add more for a command it extends.
                m_out << h.text << (about == "tables" ? BoardCommand::tablesHelp() : "");
                if (const char* more = EventCommands::help(about))
                    m_out << more;
                return Ok;
            }
        }
        if (const char* text = EventCommands::help(about)) {
            m_out << text;
            return Ok;
        }
        if (about == "payout")
            return PayoutCommand::run({"--help"}, m_out, m_err);
        if (about == "results") {
            m_out << ResultsCommand::kHelp;
            return Ok;
        }
        if (about == "slips") {
            m_out << BoardCommand::slipsHelp();
            return Ok;
        }
        // A command without help text of its own, or plain --help, gets the whole list.
        m_out << kUsage << EventCommands::kUsageLines << "quillon-cli COMMAND --help describes one command.\n";
        return Ok;
    }
    // payout reads and writes no chart, so it runs before any lock is taken.
    if (cmd == "payout")
        return PayoutCommand::run(rest, m_out, m_err, m_decimal);
    // Every command that writes reads, changes and writes its file under the file's lock,
    // so two commands (or a command and a window) never save over each other's results.
    std::unique_ptr<FileLock> lock;
    // The lock is taken only when the command writes and a file name can be found. Otherwise the
    // command goes on without one.
    if (writesFile(cmd, rest)) {
        const std::string file = fileArgument(cmd, rest);
        if (!file.empty()) {
            lock = std::make_unique<FileLock>(QString::fromStdString(file));
            // A lock that cannot be made at all (no such folder, no right to write there)
            // protects nothing: the command goes on and meets the same fault with its reason.
            if (lock->lock(m_lockWaitMs) == FileLock::Result::HeldElsewhere)
                return failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "%1: in use by %2; try again when it is closed"),
                                   file, lock->holder().describe().toStdString()));
        }
    }
    // EventCommands gets the first chance at every command. It returns true when it handled the
    // command, and then exit holds its result.
    if (int exit = Ok; EventCommands(*this).run(cmd, rest, exit))
        return exit;
    if (cmd == "new")
        return cmdNew(rest);
    if (cmd == "show")
        return cmdShow(rest);
    if (cmd == "check")
        return cmdCheck(rest);
    if (cmd == "start")
        return cmdStart(rest);
    if (cmd == "press")
        return cmdPress(rest);
    if (cmd == "play")
        return cmdPlay(rest);
    if (cmd == "export")
        return cmdExport(rest);
    if (cmd == "tables")
        return cmdTables(rest);
    if (cmd == "results")
        return ResultsCommand::run(rest, m_out, m_err);
    if (cmd == "slips")
        return BoardCommand::slips(rest, m_err, drawingReady());
    return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "unknown command %1"), quoteForMessage(cmd)));
}

// Any command not listed here, including one no part of the program knows, counts as writing.
// tables writes only when one of its changing options appears, so the board's printing forms stay
// unlocked.
bool Cli::writesFile(const std::string& cmd, const std::vector<std::string>& args)
{
    // Reading commands take no lock, so a window holding the file never blocks them.
    if (cmd == "show" || cmd == "check" || cmd == "export" || cmd == "results" || cmd == "slips")
        return false;
    if (cmd == "tables")
        return std::any_of(args.begin(), args.end(), [](const std::string& a) {
            return a == "--count" || a == "--assign" || a == "--match" || a == "--desc";
        });
    return true;
}

// For new, the file is the value after -o. For other commands it is the first argument, unless
// that is an option. An empty result means no lock is taken.
std::string Cli::fileArgument(const std::string& cmd, const std::vector<std::string>& args)
{
    if (cmd == "new") {
        for (size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == "-o")
                return args[i + 1];
        return {};
    }
    // Every other writing command names its file first.
    return !args.empty() && !args[0].empty() && args[0][0] != '-' ? args[0] : std::string();
}

// Writes a new, not started chart of the template. Its first round is optionally filled from a
// names file. Every check on the names happens before the file is written, so a rejected list
// leaves no file behind.
int Cli::cmdNew(const std::vector<std::string>& args)
{
    std::string templ, out, playersFile;
    bool force = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "-o" || a == "--players") && i + 1 < args.size()) {
            (a == "-o" ? out : playersFile) = args[++i];
        } else if (a == "--force") {
            force = true;
        } else if (a == "-o" || a == "--players") {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "new: %1 needs a value"), a));
        } else if (!a.empty() && a[0] == '-') {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "new: unknown option %1"), quoteForMessage(a)));
        } else if (templ.empty()) {
            templ = a;
        } else {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "new: unexpected argument %1"), quoteForMessage(a)));
        }
    }
    // The template and -o are both required. A missing value after -o or --players was already
    // reported above.
    if (templ.empty() || out.empty())
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "new: needs a template and -o FILE")));
    const ChartTemplate* t = TemplateCatalog::byName(templ);
    if (!t)
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "new: unknown template %1"), quoteForMessage(templ)));
    // A running tournament is never replaced by an empty chart by mistake; a dangling link
    // counts as there too.
    struct stat st {};
    // lstat is used rather than stat, so a symbolic link counts as an existing file even when its
    // target is missing.
    if (!force && ::lstat(out.c_str(), &st) == 0)
        return failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "%1: already exists; give --force to replace it"), out));

    ChartModel chart(*t);
    if (!playersFile.empty()) {
        std::string bytes, why;
        // "-" reads standard input, capped at NameList::kMaxBytes like a named file.
        if (playersFile == "-") {
            if (!readInput(bytes, why))
                return failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "standard input: cannot be read: %1"), why));
        } else if (!fileio::readStream(playersFile, bytes, why, NameList::kMaxBytes)) {
            return failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "%1: cannot be read: %2"), playersFile, why));
        }
        const std::string shownName = playersFile == "-" ? std::string("standard input") : playersFile;
        // The CSV reading is chosen by the file's name. An empty result means the bytes are not
        // text in any form NameList reads.
        const auto read = NameList::read(bytes, NameList::isCsvFileName(playersFile));
        if (!read)
            return failed(
                said(QT_TRANSLATE_NOOP(
                         "quillon::Cli",
                         "%1: not a text file (%2); a names file is UTF-8 or Windows-1252 text, one name a line "
                         "or a CSV whose first column holds the names"),
                     shownName, NameList::whyNotText(bytes)));
        std::vector<std::string> names;
        // Each name passes through PlayerRoster::entered before duplicates are counted, so the
        // check and the chart see the same names.
        for (const std::string& name : *read)
            names.push_back(PlayerRoster::entered(name));
        // Every name that occurs twice is listed in one message. The wording is singular for one
        // name and plural for more.
        if (const auto twice = PlayerRoster::duplicates(names); !twice.empty()) {
            std::string listed;
            for (const std::string& name : twice)
                listed += (listed.empty() ? "" : ", ") + quoteForMessage(name);
            return failed(
                twice.size() == 1
                    ? said(QT_TRANSLATE_NOOP("quillon::Cli", "%1 names a player more than once: %2"), shownName, listed)
                    : said(QT_TRANSLATE_NOOP("quillon::Cli", "%1 names players more than once: %2"), shownName,
                           listed));
        }
        // More names than first-round slots are refused. Fewer are taken, and the rest of the
        // slots are left as they are.
        if (static_cast<int>(names.size()) > t->playerCount) {
            m_err << "quillon-cli: "
                  << said(QT_TRANSLATE_NOOP("quillon::Cli", "%1 holds %2 names, but %3 has only %4 first-round slots"),
                          shownName, std::to_string(names.size()), t->name, std::to_string(t->playerCount))
                  << "\n";
            return Failed;
        }
        PlayerRoster::writeFirstRound(chart, names);
    }
    std::string error;
    // The new chart has no file of its own yet, so it is saved to the -o path.
    if (!ChartFile::save(chart, out, m_decimal, error)) {
        m_err << "quillon-cli: " << error << "\n";
        return Failed;
    }
    return Ok;
}

// Prints the whole chart as text or as one JSON object. It only reads, so it takes no lock.
int Cli::cmdShow(const std::vector<std::string>& args)
{
    std::string path;
    bool json = false;
    for (const std::string& a : args) {
        if (a == "--json")
            json = true;
        else if (!a.empty() && a[0] == '-')
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "show: unknown option %1"), quoteForMessage(a)));
        else if (path.empty())
            path = a;
        else
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "show: unexpected argument %1"), quoteForMessage(a)));
    }
    if (path.empty())
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "show: needs a FILE")));
    std::string error;
    auto chart = ChartFile::open(path, error);
    if (!chart) {
        m_err << "quillon-cli: " << error << "\n";
        return Failed;
    }
    const ChartTemplate& t = chart->chartTemplate();
    const std::vector<std::string> lit = highlightedSlots(*chart);
    // The order of fields is fixed: the template and status, then details, places, the player
    // slots, matches, tables and free tables, and withdrawn last when there are any.
    if (json) {
        m_out << "{\"template\":" << jsonString(t.name) << ",\"displayName\":" << jsonString(t.displayName)
              << ",\"started\":" << (chart->started() ? "true" : "false") << ",\"playableMatches\":" << chart->matches()
              << ",\"highlighted\":[";
        for (size_t i = 0; i < lit.size(); ++i)
            m_out << (i ? "," : "") << jsonString(lit[i]);
        m_out << "],\"details\":{";
        for (int d = 0; d < kDetailCount; ++d)
            m_out << (d ? "," : "") << jsonString(kDetailKeys[d]) << ":"
                  << jsonString(chart->detail(static_cast<Detail>(d)));
        m_out << "},\"places\":[";
        for (int row = 1; row <= t.placeRows; ++row)
            m_out << (row > 1 ? "," : "") << "{\"place\":" << jsonString(at(t.placeLabels, row - 1))
                  << ",\"player\":" << jsonString(chart->text(t.idFinish, row))
                  << ",\"payout\":" << jsonString(chart->text(t.idPayout, row)) << "}";
        m_out << "],\"slots\":{";
        bool firstArray = true;
        for (size_t id = 0; id < t.arrays.size(); ++id) {
            const SlotArray& a = t.arrays[id];
            if (a.kind != SlotArrayKind::Player)
                continue;
            m_out << (firstArray ? "" : ",") << jsonString(a.name) << ":[";
            firstArray = false;
            // Slots are written by position, so each array is a JSON list in the template's index
            // order, not keyed by index.
            for (size_t pos = 0; pos < a.indices.size(); ++pos)
                m_out << (pos ? "," : "") << jsonString(chart->textAt(static_cast<int>(id), static_cast<int>(pos)));
            m_out << "]";
        }
        // Before the tables, which scripts read as the object's last fields.
        m_out << "},\"matches\":" << ResultsExport::matchesJson(ResultsModel::compute(*chart)) << ",\"tables\":{";
        bool firstTable = true;
        // Table labels still showing "*@*" are left out. The others are keyed as "lblTables(N)",
        // with the label's own text as the value.
        for (int index : t.array(t.idTables).indices) {
            const std::string& label = chart->text(t.idTables, index);
            if (label == "*@*")
                continue;
            m_out << (firstTable ? "" : ",") << jsonString("lblTables(" + std::to_string(index) + ")") << ":"
                  << jsonString(label);
            firstTable = false;
        }
        m_out << "},\"freeTables\":[";
        // The numbers of the tables that no playable match holds, as ChartOperations counts them.
        const std::vector<int> free = ChartOperations::freeTables(*chart);
        for (size_t i = 0; i < free.size(); ++i)
            m_out << (i ? "," : "") << free[i];
        m_out << "]";
        // The key appears only when at least one player has withdrawn.
        if (!chart->withdrawn().empty()) {
            m_out << ",\"withdrawn\":[";
            for (size_t i = 0; i < chart->withdrawn().size(); ++i)
                m_out << (i ? "," : "") << jsonString(chart->withdrawn()[i]);
            m_out << "]";
        }
        m_out << "}\n";
        return Ok;
    }
    // The plain form gives one line per detail and one per place. Then comes one line per player
    // array, listing index=name pairs.
    m_out << t.name << " (" << t.displayName << ")\n";
    m_out << "Status: " << chart->statusText() << "\n";
    for (int d = 0; d < kDetailCount; ++d)
        m_out << kDetailCaptions[d] << " " << chart->detail(static_cast<Detail>(d)) << "\n";
    m_out << "Playable Matches: " << chart->matches() << "\n";
    for (const std::string& name : chart->withdrawn())
        m_out << "Withdrawn: " << name << "\n";
    m_out << "Places:\n";
    for (int row = 1; row <= t.placeRows; ++row)
        m_out << "  " << at(t.placeLabels, row - 1) << "\t" << chart->text(t.idFinish, row) << "\t"
              << chart->text(t.idPayout, row) << "\n";
    for (size_t id = 0; id < t.arrays.size(); ++id) {
        const SlotArray& a = t.arrays[id];
        if (a.kind != SlotArrayKind::Player)
            continue;
        m_out << a.name << ":";
        for (size_t pos = 0; pos < a.indices.size(); ++pos) {
            const std::string& s = chart->textAt(static_cast<int>(id), static_cast<int>(pos));
            // An empty slot prints as "-". A trailing "*" marks a slot of a playable match.
            m_out << " " << a.indices[pos] << "=" << (s.empty() ? "-" : s)
                  << (chart->highlighted(static_cast<int>(id), a.indices[pos]) ? "*" : "");
        }
        m_out << "\n";
    }
    return Ok;
}

// Exactly one argument, and it must not look like an option. Success is simply that ChartFile
// opens the file; its error text says what is wrong.
int Cli::cmdCheck(const std::vector<std::string>& args)
{
    if (args.size() != 1 || (!args[0].empty() && args[0][0] == '-'))
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "check: needs exactly one FILE")));
    std::string error;
    if (!ChartFile::open(args[0], error)) {
        m_err << "quillon-cli: " << error << "\n";
        return Failed;
    }
    return Ok;
}

// Draws the first round and starts the chart, in the named mode. The seed is checked before the
// file is opened, so a bad command line never reads the file.
int Cli::cmdStart(const std::vector<std::string>& args)
{
    std::string path, draw, seedText;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--draw" || a == "--seed") && i + 1 < args.size()) {
            (a == "--draw" ? draw : seedText) = args[++i];
        } else if (a == "--draw" || a == "--seed") {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "start: %1 needs a value"), a));
        } else if (!a.empty() && a[0] == '-') {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "start: unknown option %1"), quoteForMessage(a)));
        } else if (path.empty()) {
            path = a;
        } else {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "start: unexpected argument %1"), quoteForMessage(a)));
        }
    }
    if (path.empty() || draw.empty())
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "start: needs a FILE and --draw random|entered|seeded")));
    DrawMode mode;
    if (draw == "random")
        mode = DrawMode::Random;
    else if (draw == "entered")
        mode = DrawMode::Entered;
    else if (draw == "seeded")
        mode = DrawMode::Seeded;
    else
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "start: unknown draw %1"), quoteForMessage(draw)));
    // The seed must be zero or more. Without --seed, no seed goes to Draw::uniformSource.
    long long seed = 0;
    if (!seedText.empty() && (!parseInt(seedText, seed) || seed < 0))
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "start: --seed needs a whole number, not %1"),
                          quoteForMessage(seedText)));

    std::string error;
    auto chart = ChartFile::open(path, error);
    if (!chart)
        return failed(error);
    // A started chart is refused, so a second start can never redraw the tournament.
    if (chart->started())
        return failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "%1: the tournament has already started"), path));
    ChartOperations::start(
        *chart, mode,
        Draw::uniformSource(seedText.empty() ? std::nullopt : std::optional(static_cast<std::uint64_t>(seed))));
    return save(*chart) ? Ok : Failed;
}

// Applies one press to a player slot, as a click on the chart, and saves the file.
int Cli::cmdPress(const std::vector<std::string>& args)
{
    std::vector<std::string> positional;
    bool other = false, remove = false, rename = false;
    std::string name;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--other") {
            other = true;
        } else if (a == "--remove") {
            remove = true;
        } else if (a == "--rename" && i + 1 < args.size()) {
            rename = true;
            name = args[++i];
        } else if (a == "--rename") {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "press: --rename needs a value")));
        } else if (a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9')) {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "press: unknown option %1"), quoteForMessage(a)));
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 3)
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "press: needs FILE ARRAY INDEX")));
    // The two options answer the same popup in opposite ways.
    if (rename && remove)
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "press: --rename and --remove exclude each other")));

    std::string error;
    auto chart = ChartFile::open(positional[0], error);
    if (!chart)
        return failed(error);
    const ChartTemplate& t = chart->chartTemplate();
    Press press;
    std::string why;
    if (!playerSlot(t, positional[1], positional[2], press, why))
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "press: %1"), why));
    press.button = other ? Button::Other : Button::Left;
    // --rename and --remove make sense only where the press opens the player popup: the other
    // button on the main array.
    if ((rename || remove) && !(other && press.array == t.idMain))
        return usage(said(QT_TRANSLATE_NOOP(
            "quillon::Cli", "press: --rename and --remove answer the Player popup of --other on lblMain")));

    const PressResult result = ChartOperations::press(*chart, press.array, press.index, press.button);
    // A press the chart ignores is reported, but the file is still saved. On the popup, --remove
    // answers with the bye text and --rename with its name. With neither, the answer is an empty
    // name.
    if (result.kind == PressResult::Ignored)
        m_err << "quillon-cli: the tournament has not started; the press changes nothing\n";
    else if (result.kind == PressResult::PlayerPopup)
        ChartOperations::choosePlayer(*chart, result.index, remove ? std::string(kBye) : name);
    return save(*chart) ? Ok : Failed;
}

// Applies a script of presses and saves once at the end. An argument starting with '-' and longer
// than one character is refused, so "-" alone can name standard input.
int Cli::cmdPlay(const std::vector<std::string>& args)
{
    for (const std::string& a : args)
        if (a.size() > 1 && a[0] == '-')
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "play: unknown option %1"), quoteForMessage(a)));
    if (args.size() != 2)
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "play: needs FILE SCRIPT")));
    std::string error;
    auto chart = ChartFile::open(args[0], error);
    if (!chart)
        return failed(error);

    std::string script;
    if (args[1] == "-") {
        std::ostringstream all;
        // Standard input is read whole, with no size limit, unlike a names file.
        all << m_in->rdbuf();
        script = all.str();
    } else {
        std::string why;
        if (!fileio::readAll(args[1], script, why))
            return failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "%1: cannot be read: %2"), args[1], why));
    }

    // A script saved by an editor that marks UTF-8 starts with a byte order mark.
    if (script.starts_with("\xEF\xBB\xBF"))
        script.erase(0, 3);

    // Every line is checked before the first press, so a bad script writes nothing.
    const ChartTemplate& t = chart->chartTemplate();
    std::vector<Press> presses;
    std::istringstream lines(script);
    std::string line;
    // number counts every line of the script, blank and comment lines included, so a message
    // points at the line as it stands in the script.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Everything from '#' onward is a comment, even after the three words.
        if (const size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty())
            continue;
        const std::string where = args[1] + ": line " + std::to_string(number) + ": ";
        // A line needs exactly three words, and the third must be left or other in lower case.
        if (w.size() != 3 || (w[2] != "left" && w[2] != "other"))
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "play: %1expected ARRAY INDEX left|other, not %2"),
                              where, quoteForMessage(line)));
        Press press;
        std::string why;
        if (!playerSlot(t, w[0], w[1], press, why))
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "play: %1"), where + why));
        press.button = w[2] == "left" ? Button::Left : Button::Other;
        presses.push_back(press);
    }
    // Presses are applied in script order. A popup opened by the other button is answered with an
    // empty name, like a popup closed without an answer.
    int ignored = 0;
    for (const Press& p : presses) {
        const PressResult result = ChartOperations::press(*chart, p.array, p.index, p.button);
        if (result.kind == PressResult::Ignored)
            ++ignored;
        else if (result.kind == PressResult::PlayerPopup)
            ChartOperations::choosePlayer(*chart, result.index, std::string());  // popup closed unanswered
    }
    // Ignored presses are counted and reported once in total, not once per line.
    if (ignored)
        m_err << "quillon-cli: the tournament has not started; " << ignored << " presses changed nothing\n";
    return save(*chart) ? Ok : Failed;
}

}  // namespace quillon

namespace quillon {

// Exports the chart as a PNG, JPEG or SVG picture, as the players' display, or as printed PDF
// pages. The kind of output follows the extension of -o. All options are checked before the file
// is opened.
int Cli::cmdExport(const std::vector<std::string>& args)
{
    std::string path, out;
    std::optional<std::string> scaleText, displayText, partText, paperText, orientationText, fitText;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Each of these options takes the next argument as its value, and a repeated option keeps
        // the last one. Only -o is a plain string; the others stay optional, so the code below can
        // tell an option that was given from one that was not.
        if (a == "-o" || a == "--scale" || a == "--display" || a == "--part" || a == "--paper" ||
            a == "--orientation" || a == "--fit-pages") {
            if (i + 1 == args.size())
                return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "export: %1 needs a value"), a));
            const std::string& value = args[++i];
            if (a == "-o")
                out = value;
            else if (a == "--scale")
                scaleText = value;
            else if (a == "--display")
                displayText = value;
            else if (a == "--part")
                partText = value;
            else if (a == "--paper")
                paperText = value;
            else if (a == "--orientation")
                orientationText = value;
            else
                fitText = value;
        } else if (!a.empty() && a[0] == '-') {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "export: unknown option %1"), quoteForMessage(a)));
        } else if (path.empty()) {
            path = a;
        } else {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "export: unexpected argument %1"), quoteForMessage(a)));
        }
    }
    if (path.empty() || out.empty())
        return usage(
            said(QT_TRANSLATE_NOOP("quillon::Cli", "export: needs FILE and -o OUT.png|OUT.jpg|OUT.svg|OUT.pdf")));
    // The last '.' or '/' decides the extension. "out/B.JPG" gives "jpg", while "dir.v2/out" ends
    // at '/' and has none. Case is ignored.
    const size_t dot = out.find_last_of("./");
    std::string ext = dot != std::string::npos && out[dot] == '.' ? out.substr(dot + 1) : std::string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool jpeg = ext == "jpg" || ext == "jpeg";
    if (!jpeg && ext != "png" && ext != "svg" && ext != "pdf")
        return usage(
            said(QT_TRANSLATE_NOOP("quillon::Cli", "export: OUT must end in .png, .jpg, .jpeg, .svg or .pdf, not %1"),
                 quoteForMessage(out)));
    QSize screen;
    int part = 1;
    // --part picks a part of the display, so it has no meaning without --display.
    if (partText && !displayText)
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "export: --part needs --display")));
    if (displayText) {
        if (scaleText || (ext != "png" && !jpeg))
            return usage(said(QT_TRANSLATE_NOOP(
                "quillon::Cli",
                "export: --display draws a .png or .jpg picture of the screen's size, without --scale")));
        // "1920x1080" splits into two numbers. Any other shape leaves both flags false and is
        // refused below.
        const QStringList size = QString::fromStdString(*displayText).split(u'x');
        bool wide = false, high = false;
        if (size.size() == 2)
            screen = QSize(size[0].toInt(&wide), size[1].toInt(&high));
        // For example, 1920x1080 is accepted, while 300x200 and 9000x1000 are refused.
        if (!wide || !high || screen.width() < 320 || screen.height() < 240 || screen.width() > 8192 ||
            screen.height() > 8192)
            return usage(
                said(QT_TRANSLATE_NOOP("quillon::Cli",
                                       "export: --display needs WIDTHxHEIGHT from 320x240 to 8192x8192, not %1"),
                     quoteForMessage(*displayText)));
        bool number = false;
        // Without --part, the first part is drawn.
        if (partText)
            part = QString::fromStdString(*partText).toInt(&number);
        if (partText && (!number || part < 1))
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "export: --part needs a whole number from 1, not %1"),
                              quoteForMessage(*partText)));
    }
    double scale = 1.0;
    if (scaleText) {
        // A PDF takes the paper's size, so --scale is refused for it. For pictures the scale must
        // parse within the picture bounds.
        if (ext == "pdf")
            return usage(said(QT_TRANSLATE_NOOP(
                "quillon::Cli",
                "export: --scale sizes a picture (.png, .jpg, .svg); PDF pages take the paper's size")));
        if (!parseScale(*scaleText, m_decimal, scale))
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "export: --scale needs a number from 0.5 to 8, not %1"),
                              quoteForMessage(*scaleText)));
    }
    // The paper options are refused for pictures rather than ignored.
    if (ext != "pdf" && (paperText || orientationText || fitText))
        return usage(said(
            QT_TRANSLATE_NOOP("quillon::Cli", "export: --paper, --orientation and --fit-pages are for .pdf pages")));
    PaperChoice paper;
    // The default paper comes from defaultPaper and may be changed by --paper.
    paper.paper = defaultPaper();
    if (paperText) {
        const auto id = paperNamed(QString::fromStdString(*paperText));
        if (!id)
            return usage(
                said(QT_TRANSLATE_NOOP("quillon::Cli", "export: --paper needs A4, Letter, A3 or Legal, not %1"),
                     quoteForMessage(*paperText)));
        paper.paper = *id;
    }
    if (orientationText) {
        if (*orientationText != "portrait" && *orientationText != "landscape")
            return usage(
                said(QT_TRANSLATE_NOOP("quillon::Cli", "export: --orientation needs portrait or landscape, not %1"),
                     quoteForMessage(*orientationText)));
        paper.orientation = *orientationText == "landscape" ? QPageLayout::Landscape : QPageLayout::Portrait;
    }
    if (fitText) {
        // Only the texts "1", "2" and "4" map to a page count. Any other text is passed as 0, and
        // an empty plan is refused.
        const auto plan = fittedPlan(*fitText == "1" ? 1 : *fitText == "2" ? 2 : *fitText == "4" ? 4 : 0);
        if (!plan)
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "export: --fit-pages needs 1, 2 or 4, not %1"),
                              quoteForMessage(*fitText)));
        paper.plan = *plan;
    }

    std::string error;
    auto chart = ChartFile::open(path, error);
    if (!chart)
        return failed(error);
    // The file is opened before drawing is set up, so a bad file is reported with its own reason.
    if (!drawingReady())
        return failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "export: drawing needs a GUI application")));
    // Laid out for its font as the window lays it out on opening, so both show one picture.
    FontRescaler().fitOpenedChart(*chart);

    const QString target = QString::fromStdString(out);
    if (displayText) {
        // part is counted from 1 on the command line and from 0 in the frame. A part past the
        // layout's last is refused, with the real count of parts given in the message.
        const DisplayLayout layout(*chart, screen);
        const int parts = static_cast<int>(layout.parts().size());
        if (part > parts)
            return usage(
                parts == 1
                    ? said(QT_TRANSLATE_NOOP("quillon::Cli", "export: the display shows this chart in 1 part, not %1"),
                           std::to_string(part))
                    : said(
                          QT_TRANSLATE_NOOP("quillon::Cli", "export: the display shows this chart in %1 parts, not %2"),
                          std::to_string(parts), std::to_string(part)));
        DisplayFrame frame;
        frame.part = part - 1;
        frame.title = QString::fromStdString(chart->detail(Detail::TourneyName));
        // The display's picture, titled with the tournament name, written as JPEG or PNG according
        // to the extension.
        const QImage picture = DisplayPainter::picture(*chart, screen, frame);
        QString why;
        if (!(jpeg ? writeTournamentImage(picture, target, &why) : writePngImage(picture, target, &why)))
            return failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "cannot write %1: %2"), out, why.toStdString()));
        return Ok;
    }
    // The SVG is written at the same scale as the pictures.
    if (ext == "svg") {
        if (!writeSvgPicture(*chart, scale, out, error))
            return failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "cannot write %1: %2"), out, error));
        return Ok;
    }
    if (ext != "pdf") {
        // A null picture means the size at this scale could not be allocated. The message gives
        // pictureSize's width and height, so the user can pick a smaller --scale.
        const QImage picture = surfacePicture(*chart, scale);
        if (picture.isNull())
            return failed(
                said(QT_TRANSLATE_NOOP(
                         "quillon::Cli",
                         "cannot write %1: a picture of %2 x %3 pixels does not fit in memory; try a smaller --scale"),
                     out, std::to_string(pictureSize(*chart, scale).width()),
                     std::to_string(pictureSize(*chart, scale).height())));
        QString why;
        if (!(jpeg ? writeTournamentImage(picture, target, &why) : writePngImage(picture, target, &why)))
            return failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "cannot write %1: %2"), out, why.toStdString()));
        return Ok;
    }
    // Made in memory and written like every other file, so a failure leaves no half a PDF.
    const QByteArray pdf = PrintLayout::pdf(*chart, paper);
    // An empty result from PrintLayout means no page could be made.
    if (pdf.isEmpty())
        return failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "cannot make the pages of %1"), out));
    if (!fileio::writeAtomically(out, pdf.toStdString(), error))
        return failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "cannot write %1: %2"), out, error));
    return Ok;
}

// Reads standard input whole, 64 KiB at a time. The loop also keeps a short last read, since
// gcount is still above 0 then. Reading stops with an error as soon as the total passes
// NameList::kMaxBytes.
bool Cli::readInput(std::string& bytes, std::string& error)
{
    bytes.clear();
    char buf[1 << 16];
    while (m_in->read(buf, sizeof buf) || m_in->gcount() > 0) {
        bytes.append(buf, static_cast<size_t>(m_in->gcount()));
        if (bytes.size() > static_cast<size_t>(NameList::kMaxBytes)) {
            // The limit in the message is in whole megabytes.
            error = "it is larger than " + std::to_string(NameList::kMaxBytes / (1024 * 1024)) + " MB";
            return false;
        }
    }
    // The end of input alone is normal. Only a stream in the bad state counts as failing.
    if (m_in->bad()) {
        error = "the stream failed";
        return false;
    }
    return true;
}

// Sets the table count and description and saves the file. With --assign, it also gives free
// tables to the playable matches.
int Cli::cmdTables(const std::vector<std::string>& args)
{
    // Without a count the table board's own forms.
    if (std::find(args.begin(), args.end(), "--count") == args.end())
        return BoardCommand::tables(args, m_out, m_err, m_decimal);
    // "Table" is the default description; --desc replaces it.
    std::string path, countText, description = "Table";
    bool assign = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--count" || a == "--desc") && i + 1 < args.size()) {
            (a == "--count" ? countText : description) = args[++i];
        } else if (a == "--count" || a == "--desc") {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "tables: %1 needs a value"), a));
        } else if (a == "--assign") {
            assign = true;
        } else if (!a.empty() && a[0] == '-') {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "tables: unknown option %1"), quoteForMessage(a)));
        } else if (path.empty()) {
            path = a;
        } else {
            return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "tables: unexpected argument %1"), quoteForMessage(a)));
        }
    }
    if (path.empty() || countText.empty())
        return usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "tables: needs FILE and --count N")));
    // The file holds at most as many tables as the window offers.
    long long count = 0;
    if (!parseInt(countText, count) || count < 0 || count > 400)
        return usage(
            said(QT_TRANSLATE_NOOP("quillon::Cli", "tables: --count needs a whole number from 0 to 400, not %1"),
                 quoteForMessage(countText)));

    std::string error;
    auto chart = ChartFile::open(path, error);
    if (!chart)
        return failed(error);
    // The count and description are set before assigning, so the assignment uses the new tables.
    chart->setTableCount(static_cast<int>(count));
    chart->setTableDesc(description);
    if (assign) {
        // Assigning on a chart that has not started is warned about but still done, and the file
        // is saved either way.
        if (!chart->started())
            m_err << "quillon-cli: the tournament has not started; no match is playable yet\n";
        ChartOperations::assignFreeTables(*chart);
    }
    return save(*chart) ? Ok : Failed;
}

}  // namespace quillon
