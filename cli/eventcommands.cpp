// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/eventcommands.h"

#include "cli/said.h"
#include "engine/chartoperations.h"
#include "engine/lateentry.h"
#include "engine/withdrawal.h"
#include "persistence/chartfile.h"
#include "persistence/quoted.h"

#include <algorithm>
#include <ostream>

namespace quillon {
namespace {

struct Help {
    const char* command;
    const char* text;
};

const Help kHelp[] = {
    {"withdraw",
     "usage: quillon-cli withdraw FILE NAME\n"
     "  NAME withdraws: from now on he forfeits every match he would still play, each as soon as\n"
     "  his opponent is known; what drops into the losers' bracket from a forfeit is \"bye\".\n"
     "  Results already recorded stay, and his place rows are written as a loss would write\n"
     "  them. Before the start the name is simply taken out of the first round.\n"},
    {"add",
     "usage: quillon-cli add FILE NAME\n"
     "  A late entry. After the start NAME takes a first-round bye whose opponent has not yet\n"
     "  played on; the bye's free passes are taken back, so the new match is playable at once,\n"
     "  and where he went is printed (\"NAME plays X in match 12\"). Refused when the chart is\n"
     "  full or every bye's opponent has already played on. Before the start NAME takes the\n"
     "  first empty first-round seat.\n"},
    {"set",
     "usage: quillon-cli set FILE [--title T] [--director D] [--date YYYY-MM-DD] [--entry N]\n"
     "                            [--purse N] [--tables N] [--track-games on|off]\n"
     "  The event details; only the options given change.\n"
     "  --title T              the tournament's name\n"
     "  --director D           the director\n"
     "  --date YYYY-MM-DD      the date, a real calendar day\n"
     "  --entry N, --purse N   the entry fee and the purse: an amount such as 20 or 12.50\n"
     "  --tables N             the number of tables, 0 to 400\n"
     "  --track-games on|off   shows or hides the games-won labels\n"},
    {"games",
     "usage: quillon-cli games FILE ARRAY INDEX N\n"
     "  N games won by the player in slot ARRAY(INDEX), e.g. lblWinner1 3 2; N is 0 to 99, or ?\n"
     "  for not entered. Slots without a games label are refused.\n"},
};

// Accepts one to nine ASCII digits and nothing else, so std::stoll can neither overflow nor throw.
// Leading zeros pass: "0400" with max 400 gives 400 and true. "401", "-1", "4.0" and "" give
// false. After a number that is too large, value already holds it even though false is returned.
bool wholeNumber(const std::string& s, long long max, long long& value)
{
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoll(s);
    return value <= max;
}

// An amount as a director types it: digits, at most two after a point.
bool isAmount(const std::string& s)
{
    // Splits at the first point, so "12.50" gives whole "12" and cents "50". "12." and "1.234" are
    // refused because of their cents part, ".5" because its whole part is empty, and "1.2.3"
    // because its cents hold a point.
    const size_t dot = s.find('.');
    const std::string whole = s.substr(0, dot);
    const std::string cents = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    return !whole.empty() && whole.size() <= 9 && whole.find_first_not_of("0123456789") == std::string::npos &&
        (dot == std::string::npos ||
         (!cents.empty() && cents.size() <= 2 && cents.find_first_not_of("0123456789") == std::string::npos));
}

// The shape is checked first: ten characters with dashes at positions 4 and 7. Each field must
// then be plain digits within its range and at least 1, so "2024-00-10" and "0000-01-01" fail.
bool isCalendarDate(const std::string& s)
{
    if (s.size() != 10 || s[4] != '-' || s[7] != '-')
        return false;
    long long y = 0, m = 0, d = 0;
    if (!wholeNumber(s.substr(0, 4), 9999, y) || !wholeNumber(s.substr(5, 2), 12, m) ||
        !wholeNumber(s.substr(8, 2), 31, d) || y < 1 || m < 1 || d < 1)
        return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: "2024-02-29" passes, "1900-02-29" fails (divisible by 100 but not 400),
    // "2000-02-29" passes, and "2023-04-31" fails against April's 30 days.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

// A lone "-" is not an option, so it is accepted where a FILE or a value is expected.
bool isOption(const std::string& a) { return a.size() > 1 && a[0] == '-'; }

}  // namespace

const char* const EventCommands::kUsageLines =
    "  withdraw FILE NAME        NAME forfeits every match still to come\n"
    "  add FILE NAME             a late entry into a free first-round bye\n"
    "  set FILE [--title T] [--director D] [--date YYYY-MM-DD] [--entry N] [--purse N]\n"
    "           [--tables N] [--track-games on|off]\n"
    "  games FILE ARRAY INDEX N  games won by the player in ARRAY(INDEX)\n";

// Exact, case-sensitive match on the command name; the first matching entry wins.
const char* EventCommands::help(const std::string& cmd)
{
    for (const Help& h : kHelp)
        if (cmd == h.command)
            return h.text;
    return nullptr;
}

// Returns false and leaves result untouched when cmd is none of the four names, so the caller can
// go on to its other commands.
bool EventCommands::run(const std::string& cmd, const std::vector<std::string>& args, int& result)
{
    if (cmd == "withdraw")
        result = withdraw(args);
    else if (cmd == "add")
        result = add(args);
    else if (cmd == "set")
        result = set(args);
    else if (cmd == "games")
        result = games(args);
    else
        return false;
    return true;
}

// Exits with Usage for a wrong argument count or a dash-led FILE. It exits with Failed when the
// file cannot be opened, the withdrawal is refused or the save fails. The engine's message is
// printed only after the save succeeds, so a printed message means the file holds the change.
int EventCommands::withdraw(const std::vector<std::string>& args)
{
    if (args.size() != 2 || isOption(args[0]))
        return m_cli.usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "withdraw: needs FILE NAME")));
    std::string error;
    auto chart = ChartFile::open(args[0], error);
    if (!chart)
        return m_cli.failed(error);
    // The withdrawal changes only the loaded chart in memory; a refusal returns before save, so
    // the file stays as it was.
    const WithdrawResult r = Withdrawal::withdraw(*chart, args[1]);
    if (r.kind == WithdrawResult::Refused)
        return m_cli.failed(r.message);
    if (!m_cli.save(*chart))
        return Cli::Failed;
    m_cli.m_out << r.message << "\n";
    return Cli::Ok;
}

int EventCommands::add(const std::vector<std::string>& args)
{
    if (args.size() != 2 || isOption(args[0]))
        return m_cli.usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "add: needs FILE NAME")));
    std::string error;
    auto chart = ChartFile::open(args[0], error);
    if (!chart)
        return m_cli.failed(error);
    // Same flow as withdraw: an unplaced entry fails with the engine's message and writes nothing.
    const LateEntryResult r = LateEntry::add(*chart, args[1]);
    if (!r.placed)
        return m_cli.failed(r.message);
    if (!m_cli.save(*chart))
        return Cli::Failed;
    m_cli.m_out << r.message << "\n";
    return Cli::Ok;
}

int EventCommands::set(const std::vector<std::string>& args)
{
    std::string path;
    std::vector<std::pair<std::string, std::string>> options;
    // Known options always take the next argument as their value, even a dash-led one, so "--title
    // -x" sets the title to "-x". Any other dash-led argument is refused, the first bare argument
    // is the file, and a second bare one is refused.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        static const char* const known[] = {"--title", "--director", "--date",       "--entry",
                                            "--purse", "--tables",   "--track-games"};
        if (std::find(std::begin(known), std::end(known), a) != std::end(known)) {
            if (i + 1 >= args.size())
                return m_cli.usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "set: %1 needs a value"), a));
            // Options are kept in the order given, repeats included. When one is given twice, both
            // values are validated and the later one is applied last and stays.
            options.emplace_back(a, args[++i]);
        } else if (isOption(a)) {
            return m_cli.usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "set: unknown option %1"), quoteForMessage(a)));
        } else if (path.empty()) {
            path = a;
        } else {
            return m_cli.usage(
                said(QT_TRANSLATE_NOOP("quillon::Cli", "set: unexpected argument %1"), quoteForMessage(a)));
        }
    }
    if (path.empty() || options.empty())
        return m_cli.usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "set: needs FILE and at least one option")));
    // Every value is checked before the file is read, so a refusal writes nothing.
    for (const auto& [option, value] : options) {
        // n only catches the parsed table count here; the count is parsed again from the text when
        // it is applied.
        long long n = 0;
        if (option == "--date" && !isCalendarDate(value))
            return m_cli.failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "set: --date needs a day as YYYY-MM-DD, not %1"),
                                     quoteForMessage(value)));
        if ((option == "--entry" || option == "--purse") && !isAmount(value))
            return m_cli.failed(
                said(QT_TRANSLATE_NOOP("quillon::Cli", "set: %1 needs an amount such as 20 or 12.50, not %2"), option,
                     quoteForMessage(value)));
        if (option == "--tables" && !wholeNumber(value, 400, n))
            return m_cli.failed(
                said(QT_TRANSLATE_NOOP("quillon::Cli", "set: --tables needs a whole number from 0 to 400, not %1"),
                     quoteForMessage(value)));
        if (option == "--track-games" && value != "on" && value != "off")
            return m_cli.failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "set: --track-games needs on or off, not %1"),
                                     quoteForMessage(value)));
        // This check applies to every option's value, after that option's own format check.
        if (value.find_first_of("\r\n") != std::string::npos)
            return m_cli.failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "set: %1 cannot hold a line break"), option));
    }
    std::string error;
    auto chart = ChartFile::open(path, error);
    if (!chart)
        return m_cli.failed(error);
    // Only the seven known options reach this list, so the final else is always --track-games.
    for (const auto& [option, value] : options) {
        if (option == "--title")
            chart->setDetail(Detail::TourneyName, value);
        else if (option == "--director")
            chart->setDetail(Detail::Director, value);
        else if (option == "--date")
            chart->setDetail(Detail::Date, value);
        else if (option == "--entry")
            chart->setDetail(Detail::EntryFee, value);
        else if (option == "--purse")
            chart->setDetail(Detail::Purse, value);
        else if (option == "--tables")
            chart->setTableCount(static_cast<int>(std::stoll(value)));
        else
            ChartOperations::setTrackGames(*chart, value == "on");
    }
    // Nothing reaches the file unless this save succeeds; until then every detail lives only in
    // the loaded chart.
    return m_cli.save(*chart) ? Cli::Ok : Cli::Failed;
}

int EventCommands::games(const std::vector<std::string>& args)
{
    if (args.size() != 4 || isOption(args[0]))
        return m_cli.usage(said(QT_TRANSLATE_NOOP("quillon::Cli", "games: needs FILE ARRAY INDEX N")));
    // N is validated before the file is opened, so a bad count writes nothing. "?" skips the check
    // and leaves won at 0, which is then not used.
    long long won = 0;
    if (args[3] != "?" && !wholeNumber(args[3], 99, won))
        return m_cli.failed(
            said(QT_TRANSLATE_NOOP("quillon::Cli", "games: N is a number of games from 0 to 99, or ?, not %1"),
                 quoteForMessage(args[3])));
    std::string error;
    auto chart = ChartFile::open(args[0], error);
    if (!chart)
        return m_cli.failed(error);
    const ChartTemplate& t = chart->chartTemplate();
    // A negative id marks an array name the template does not know. It is refused below, together
    // with any slot that has no games label.
    const int array = t.arrayId(args[1]);
    long long index = 0;
    // The index must be plain digits up to 1000; "-1" or "2a" fail here, after the file has
    // already been read but before anything changes.
    if (!wholeNumber(args[2], 1000, index))
        return m_cli.failed(
            said(QT_TRANSLATE_NOOP("quillon::Cli", "games: %1 is not a slot index"), quoteForMessage(args[2])));
    // gamesSlot lists the slots that have a games label. The position found there picks the label
    // at the same position in the games-won array: if lblWinner1(3) is the sixth entry of
    // gamesSlot, the sixth index of that array is the label set.
    const auto at = std::find(t.gamesSlot.begin(), t.gamesSlot.end(), SlotRef{array, static_cast<int>(index)});
    if (array < 0 || at == t.gamesSlot.end())
        return m_cli.failed(said(QT_TRANSLATE_NOOP("quillon::Cli", "games: %1 has no games label beside %2"), t.name,
                                 quoteForMessage(args[1] + "(" + args[2] + ")")));
    const int label = t.array(t.idGamesWon).indices[static_cast<size_t>(at - t.gamesSlot.begin())];
    // "?" stores an empty text, meaning not entered. Otherwise the parsed count is written back,
    // so "07" is stored as "7".
    ChartOperations::setGamesWon(*chart, label, args[3] == "?" ? std::string() : std::to_string(won));
    return m_cli.save(*chart) ? Cli::Ok : Cli::Failed;
}

}  // namespace quillon
