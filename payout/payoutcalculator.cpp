// SPDX-License-Identifier: GPL-3.0-or-later
#include "payout/payoutcalculator.h"

#include <algorithm>
#include <cmath>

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
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::fabs(value) * scale;
    double whole = std::floor(scaled);
    // Relative tolerance: a product like 1.005 * 100 lands just under the half it stands for.
    if (scaled - whole >= 0.5 - 1e-9 * std::max(1.0, scaled))
        whole += 1;
    const double r = whole / scale;
    if (r == 0)
        return 0.0;
    return value < 0 ? -r : r;
}

PayoutResult calculatePayout(const PayoutInput& in)
{
    PayoutResult out;
    out.grossPurse = in.added + in.entryFee * in.players;
    out.totalPurse = in.house == HouseFee::Percent ? out.grossPurse - out.grossPurse * in.housePercent / 100
                                                   : out.grossPurse - in.houseAmount;
    for (int r = 0; r < kPayoutRows; ++r) {
        const PayoutRow& row = in.rows[static_cast<size_t>(r)];
        if (!row.percent)
            continue;
        const double p = roundHalfAway(*row.percent, 2);
        out.payout[static_cast<size_t>(r)] = out.totalPurse * p / 100 / playersSharing(row.place);
        out.totalPercent += *row.percent;
    }
    return out;
}

double payoutTotal(const std::array<std::optional<double>, kPayoutRows>& shown,
                   const std::array<PayoutRow, kPayoutRows>& rows)
{
    double sum = 0;
    for (int r = 0; r < kPayoutRows; ++r)
        if (const auto& v = shown[static_cast<size_t>(r)])
            sum += *v * playersSharing(rows[static_cast<size_t>(r)].place);
    return sum;
}

}  // namespace quillon
