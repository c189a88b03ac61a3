// SPDX-License-Identifier: GPL-3.0-or-later
#include "payout/payouttext.h"

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

double noNegativeZero(double v) { return v == 0 ? 0.0 : v; }

}  // namespace

int maxDigits(PayoutInputKind kind) { return kind == PayoutInputKind::Amount ? kAmountDigits : kPercentDigits; }

QString inputLimitText()
{
    return QStringLiteral("The number of players and the amounts take whole numbers of at most %1 digits, the "
                          "percentages of at most %2 digits.")
        .arg(kAmountDigits)
        .arg(kPercentDigits);
}

bool fitsInputLimit(const QString& text, PayoutInputKind kind)
{
    return isDigitsOnly(text) && text.size() <= maxDigits(kind);
}

QString plainNumber(double value, const QLocale& locale)
{
    QLocale l = locale;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    value = noNegativeZero(value);
    if (!std::isfinite(value))
        return l.toString(value);
    // Fixed notation with as many decimals as leave 15 significant digits; 'g' would switch
    // to an exponent from 10^15 on.
    const int whole = value == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    QString s = l.toString(value, 'f', std::clamp(15 - whole, 0, 30));
    const QString point = l.decimalPoint();
    if (s.contains(point)) {
        while (s.endsWith(l.zeroDigit()))
            s.chop(l.zeroDigit().size());
        if (s.endsWith(point))
            s.chop(point.size());
    }
    // A tiny negative number rounds to zero; it shows without a sign.
    if (s == l.negativeSign() + l.zeroDigit())
        s = l.zeroDigit();
    return s;
}

int currencyDecimals(const QLocale& locale)
{
    // QLocale keeps the currency's digits to itself; count them in a formatted zero.
    const QString zero = locale.toCurrencyString(0.0);
    const auto point = zero.lastIndexOf(locale.decimalPoint());
    if (point < 0)
        return 0;
    int n = 0;
    for (auto i = point + 1; i < zero.size() && zero[i] == locale.zeroDigit()[0]; ++i)
        ++n;
    return n;
}

QString currencyAmount(double value, const QLocale& locale)
{
    const int decimals = currencyDecimals(locale);
    return locale.toCurrencyString(roundHalfAway(value, decimals), QString(), decimals);
}

std::optional<double> readAmount(const QString& text, const QLocale& locale)
{
    QString t = text;
    t.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
    t = t.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    // The sign may stand on either side of the number, before or after the minus.
    const QString minuses[] = {locale.negativeSign(), QStringLiteral("-"), QStringLiteral("\u2212")};
    const QString signs[] = {locale.currencySymbol(QLocale::CurrencySymbol),
                             locale.currencySymbol(QLocale::CurrencyIsoCode)};
    auto strip = [&t](const auto& candidates) {
        for (const QString& c : candidates) {
            if (c.isEmpty())
                continue;
            if (t.startsWith(c))
                t.remove(0, c.size());
            else if (t.endsWith(c))
                t.chop(c.size());
            else
                continue;
            t = t.trimmed();
            return true;
        }
        return false;
    };
    bool minus = strip(minuses);
    strip(signs);
    if (!minus)
        minus = strip(minuses);
    if (minus)
        negative = !negative;
    // One minus at most: what is left must start with the number itself.
    if (t.isEmpty() || !(t[0].isDigit() || t.startsWith(locale.decimalPoint())))
        return std::nullopt;
    bool ok = false;
    const double v = locale.toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return noNegativeZero(negative ? -v : v);
}

bool isDigitsOnly(const QString& text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

PayoutTexts calculatePayoutTexts(const PayoutInput& in, const std::array<QString, kPayoutRows>& shownPayouts,
                                 const QLocale& locale)
{
    const PayoutResult r = calculatePayout(in, currencyDecimals(locale));
    PayoutTexts out;
    out.grossPurse = plainNumber(r.grossPurse, locale);
    out.totalPurse = plainNumber(r.totalPurse, locale);
    out.totalPercent = plainNumber(r.totalPercent, locale);
    std::array<std::optional<double>, kPayoutRows> shown;
    for (size_t i = 0; i < kPayoutRows; ++i) {
        out.payout[i] = r.payout[i] ? currencyAmount(*r.payout[i], locale) : shownPayouts[i];
        // The total goes by the texts as shown, so it adds up the rounded payouts.
        shown[i] = readAmount(out.payout[i], locale);
    }
    out.totalPayout = currencyAmount(payoutTotal(shown, in.rows), locale);
    return out;
}

}  // namespace quillon
