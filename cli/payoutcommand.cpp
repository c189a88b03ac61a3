// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/payoutcommand.h"

#include "cli/said.h"
#include "engine/indexing.h"
#include "payout/payoutcalculator.h"
#include "payout/payouttext.h"
#include "payout/placepayouts.h"
#include "persistence/chartfile.h"
#include "persistence/quoted.h"

#include <QLocale>

#include <algorithm>
#include <ostream>

namespace quillon {
namespace {

// Built at call time so the digit limits it states come from kAmountDigits and kPercentDigits.
std::string payoutUsage()
{
    return "usage: quillon-cli payout --players N --entry N [--added N]\n"
           "                          [--house-percent PERCENT | --house-amount N] [--rows PLACE:PERCENT,...]\n"
           "  whole numbers as the calculator takes them: at most " +
        std::to_string(kAmountDigits) + " digits for N, " + std::to_string(kPercentDigits) +
        " for a PERCENT\n"
        "  places: 1 2 3 4 3-4 5-6 5-8 7-8 9-12 9-16 13-16\n"
        "  --rows replaces the prize table (at most eight rows); without it the calculator's own is used\n"
        "  --apply FILE writes the payouts into FILE's place rows, each row paid by the row of the\n"
        "    prize table whose place covers it (0.00 where none does)\n";
}

// Only ASCII digits count; an empty string, a sign or a point fails.
bool isDigits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number within the calculator's limit for its kind; otherwise why not.
bool wholeNumber(const std::string& s, PayoutInputKind kind, double& out, std::string& problem)
{
    // Format is checked before length, so "-5" is reported as not a whole number. The length limit
    // depends on the kind: amounts and percentages each have their own maxDigits.
    if (!isDigits(s)) {
        problem = "takes a whole number, not " + quoteForMessage(s);
        return false;
    }
    if (s.size() > static_cast<size_t>(maxDigits(kind))) {
        problem = quoteForMessage(s) + " has too many digits. " + inputLimitText().toStdString();
        return false;
    }
    out = std::stod(s);
    return true;
}

// Parses a comma-separated list such as "1:50,2:30,3-4:10" into rows in the order given. The rows
// are cleared first, so any row not listed stays empty, and empty items such as a trailing comma
// are skipped. Each item is split at its last colon; the place must equal a label in kPayoutPlaces
// exactly, and the percentage obeys the Percent digit limit.
bool parseRows(const std::string& text, std::array<PayoutRow, kPayoutRows>& rows, std::string& problem)
{
    rows = {};
    size_t pos = 0;
    int n = 0;
    // The <= lets the last item, which has no comma after it, be read; after that item pos becomes
    // size()+1 and the loop ends.
    while (pos <= text.size()) {
        size_t comma = text.find(',', pos);
        if (comma == std::string::npos)
            comma = text.size();
        const std::string item = text.substr(pos, comma - pos);
        pos = comma + 1;
        if (item.empty())
            continue;
        const size_t colon = item.rfind(':');
        const std::string place = item.substr(0, colon);
        const bool known = std::any_of(kPayoutPlaces.begin(), kPayoutPlaces.end(),
                                       [&](const PayoutPlace& p) { return p.label == place; });
        double percent = 0;
        std::string why;
        if (colon == std::string::npos || !known) {
            problem = "bad row " + quoteForMessage(item) + ": a row is PLACE:PERCENT with one of the places below";
            return false;
        }
        if (!wholeNumber(item.substr(colon + 1), PayoutInputKind::Percent, percent, why)) {
            problem = "bad row " + quoteForMessage(item) + ": the percentage " + why;
            return false;
        }
        // A row past the limit is still validated first, so a malformed extra row reports its
        // format rather than the count.
        if (n == kPayoutRows) {
            problem = "more than eight rows";
            return false;
        }
        at(rows, n++) = PayoutRow{place, percent};
    }
    return true;
}

}  // namespace

// Every argument except --help is taken as an option followed by one value, and --help returns 0
// at once wherever it appears in option position. Rows start as the calculator's default table,
// and --rows replaces all of them. Each usage problem prints its reason and the full usage through
// bad.
int PayoutCommand::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, char decimal)
{
    std::string applyTo;
    PayoutInput in;
    in.rows = defaultPayoutRows();
    bool players = false, entry = false, housePercent = false, houseAmount = false;
    auto bad = [&](const std::string& why) {
        err << "quillon-cli: payout: " << why << "\n" << payoutUsage();
        return 2;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help")
            return out << payoutUsage(), 0;
        if (i + 1 >= args.size())
            return bad(quoteForMessage(a) + " needs a value");
        const std::string& v = args[++i];
        double number = 0;
        std::string why;
        if (a == "--apply") {
            applyTo = v;
            continue;
        }
        if (a == "--rows") {
            std::string problem;
            if (!parseRows(v, in.rows, problem))
                return bad(problem);
            continue;
        }
        // The value is checked as a number before the option name is checked. An unrecognised
        // option is therefore reported as unknown only when its value is a valid whole number;
        // otherwise the number message names it.
        const bool percent = a == "--house-percent";
        if (!wholeNumber(v, percent ? PayoutInputKind::Percent : PayoutInputKind::Amount, number, why))
            return bad(a + " " + why);
        // A repeated option overwrites the earlier value. If both house options are given,
        // in.house takes the later one, but the check after the loop refuses the pair.
        if (a == "--players")
            in.players = number, players = true;
        else if (a == "--entry")
            in.entryFee = number, entry = true;
        else if (a == "--added")
            in.added = number;
        else if (a == "--house-percent")
            in.housePercent = number, in.house = HouseFee::Percent, housePercent = true;
        else if (a == "--house-amount")
            in.houseAmount = number, in.house = HouseFee::Amount, houseAmount = true;
        else
            return bad("unknown option " + quoteForMessage(a));
    }
    if (!players || !entry)
        return bad("--players and --entry are needed");
    if (housePercent && houseAmount)
        return bad("give the house fee as a percentage or as an amount, not both");

    const QLocale locale;
    const PayoutTexts t = calculatePayoutTexts(in, {}, locale);
    out << "Gross Purse:\t" << t.grossPurse.toStdString() << "\n";
    out << "Total Purse:\t" << t.totalPurse.toStdString() << "\n";
    out << "Place\t%\tPayout\n";
    for (int r = 0; r < kPayoutRows; ++r) {
        const PayoutRow& row = at(in.rows, r);
        // Rows with neither a place nor a percentage are left out of the printed table. --apply
        // below still passes all rows, and payout indices stay aligned with in.rows.
        if (row.place.empty() && !row.percent)
            continue;
        out << row.place << "\t" << (row.percent ? plainNumber(*row.percent, locale).toStdString() : "") << "\t"
            << at(t.payout, r).toStdString() << "\n";
    }
    out << "Total %:\t" << t.totalPercent.toStdString() << "\n";
    out << "Total Payout:\t" << t.totalPayout.toStdString() << "\n";
    if (applyTo.empty())
        return 0;

    std::string error;
    auto chart = ChartFile::open(applyTo, error);
    if (!chart) {
        err << "quillon-cli: " << error << "\n";
        return 1;
    }
    std::vector<CalculatorPayout> rows;
    for (int r = 0; r < kPayoutRows; ++r)
        rows.push_back({at(in.rows, r).place, at(t.payout, r).toStdString()});
    const ChartTemplate& tmpl = chart->chartTemplate();
    const PlacePayouts matched = payoutsByPlace(tmpl.placeLabels, rows);
    // Place rows in the chart are numbered from 1, so amounts[0] is written to row 1.
    for (size_t i = 0; i < matched.amounts.size(); ++i)
        chart->setText(tmpl.idPayout, static_cast<int>(i + 1), matched.amounts[i]);
    // A place paid by more than one row only draws a warning on standard error: the file is still
    // saved and the exit is 0.
    for (const std::string& place : matched.coveredTwice)
        err << "quillon-cli: "
            << said(QT_TRANSLATE_NOOP("quillon::Cli",
                                      "payout: more than one row pays place %1; the first of them was applied"),
                    place)
            << "\n";
    // Saved back under the name it was opened with, using decimal as the separator; until then the
    // payouts exist only in memory.
    if (!ChartFile::save(*chart, chart->fileName(), decimal, error)) {
        err << "quillon-cli: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace quillon
