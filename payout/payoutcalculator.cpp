// SPDX-License-Identifier: GPL-3.0-or-later
#include "payout/payoutcalculator.h"

#include "engine/indexing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace quillon {

int playersSharing(std::string_view placeLabel)
{
    for (const PayoutPlace& p : kPayoutPlaces)
        if (p.label == placeLabel)
            return p.sharing;
    return 1;
}

std::array<PayoutRow, kPayoutRows> defaultPayoutRows()
{
    return {{
        {"1", 50},
        {"2", 30},
        {"3", 20},
        {"4", 0},
        {"5-6", 0},
        {"7-8", 0},
        {"9-12", 0},
        {"9-16", 0},
    }};
}

double roundHalfAway(double value, int decimals)
{
    if (!std::isfinite(value) || decimals < 0 || decimals > 15)
        return value;
    // The shortest decimal text that reads back as this double is the number it stands
    // for: 1.005 is "1.005" although its binary value is a hair below. Rounded as text.
    char buf[400];
    const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    if (written.ec != std::errc())
        return value;
    std::string digits(buf, written.ptr);
    const size_t point = digits.find('.');
    const size_t intEnd = point == std::string::npos ? digits.size() : point;
    std::string kept = digits.substr(0, intEnd);
    std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    fraction.resize(static_cast<size_t>(decimals) + 1, '0');
    const bool up = fraction.back() >= '5';
    fraction.pop_back();
    kept += fraction;
    if (up) {
        size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    const std::string text = kept.substr(0, kept.size() - static_cast<size_t>(decimals)) + '.' +
        kept.substr(kept.size() - static_cast<size_t>(decimals));
    double r = 0;
    std::from_chars(text.data(), text.data() + text.size(), r);
    if (r == 0)
        return 0.0;
    return value < 0 ? -r : r;
}

namespace {

// Wide enough for purse × percentage × 10^decimals at any input the limits let through.
__extension__ typedef __int128 Wide;  // NOLINT(modernize-use-using): __extension__ needs a typedef

// A whole number the exact path can take without overflowing.
std::optional<Wide> whole(double v, double bound)
{
    if (!std::isfinite(v) || std::floor(v) != v || std::fabs(v) > bound)
        return std::nullopt;
    return static_cast<Wide>(v);
}

Wide power10(int n)
{
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// num / den rounded half away from zero; den > 0.
Wide divideRounded(Wide num, Wide den)
{
    const bool negative = num < 0;
    const Wide a = negative ? -num : num;
    Wide q = a / den;
    if (2 * (a % den) >= den)
        ++q;
    return negative ? -q : q;
}

// The total purse in hundredths, exact, when every input is a whole number of a sane size.
std::optional<Wide> totalPurseHundredths(const PayoutInput& in)
{
    constexpr double kBound = 1e15;
    const auto players = whole(in.players, kBound), fee = whole(in.entryFee, kBound), added = whole(in.added, kBound);
    if (!players || !fee || !added)
        return std::nullopt;
    const Wide gross = *added + *fee * *players;
    if (in.house == HouseFee::Percent) {
        const auto percent = whole(in.housePercent, 1e9);
        if (!percent)
            return std::nullopt;
        return gross * (100 - *percent);
    }
    const auto amount = whole(in.houseAmount, kBound);
    if (!amount)
        return std::nullopt;
    return (gross - *amount) * 100;
}

}  // namespace

PayoutResult calculatePayout(const PayoutInput& in, std::optional<int> decimals)
{
    PayoutResult out;
    out.grossPurse = in.added + in.entryFee * in.players;
    // G × (100 − h) / 100 rather than G − G × h / 100: one rounding instead of three, and
    // none while the product is a whole number a double holds.
    out.totalPurse = in.house == HouseFee::Percent ? out.grossPurse * (100 - in.housePercent) / 100
                                                   : out.grossPurse - in.houseAmount;
    const std::optional<Wide> purse100 = decimals && *decimals >= 0 && *decimals <= 6 ? totalPurseHundredths(in)
                                                                                      : std::nullopt;
    for (int r = 0; r < kPayoutRows; ++r) {
        const PayoutRow& row = at(in.rows, r);
        if (!row.percent)
            continue;
        const double p = roundHalfAway(*row.percent, 2);
        const int sharing = playersSharing(row.place);
        auto& payout = at(out.payout, r);
        const auto p100 = whole(std::round(p * 100), 1e9);
        if (purse100 && p100) {
            // payout = T/100 × p100/100 / 100 / n, counted in units of the last place.
            const Wide num = *purse100 * *p100 * power10(*decimals);
            const Wide units = divideRounded(num, Wide(1000000) * sharing);
            payout = static_cast<double>(units) / static_cast<double>(power10(*decimals));
        } else {
            payout = out.totalPurse * p / 100 / sharing;
            if (decimals)
                payout = roundHalfAway(*payout, *decimals);
        }
        out.totalPercent += *row.percent;
    }
    return out;
}

double payoutTotal(const std::array<std::optional<double>, kPayoutRows>& shown,
                   const std::array<PayoutRow, kPayoutRows>& rows)
{
    // Summed wider than a double, so eight large payouts still add up to the cent.
    long double sum = 0;
    for (int r = 0; r < kPayoutRows; ++r)
        if (const auto& v = at(shown, r))
            sum += static_cast<long double>(*v) * playersSharing(at(rows, r).place);
    return static_cast<double>(sum);
}

}  // namespace quillon
