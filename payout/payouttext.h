// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's numbers as the user reads and writes them, in a regional format.
#include "payout/payoutcalculator.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace quillon {

// The digits the calculator's inputs take, in the dialog and in quillon-cli alike. Every
// amount then stays exact to the cent through the whole calculation: the gross purse is
// below 10^10, the total purse below 9 × 10^10, a payout below 9 × 10^11 and Total Payout
// below 7.2 × 10^12, where a double still tells apart a thousandth; the largest product on
// the way (purse in cents × percentage in hundredths × 10^decimals) fits the wide integer
// the payouts are counted in. One digit more for the amounts would take Total Payout past
// 7 × 10^13, where a double no longer holds the cents.
inline constexpr int kAmountDigits = 5;  // # of Players, Entry Fee, Added Money, the house amount
inline constexpr int kPercentDigits = 3;  // the house percentage and the row percentages

enum class PayoutInputKind { Amount, Percent };
int maxDigits(PayoutInputKind kind);

// What both front ends say about a number with too many digits.
QString inputLimitText();

// True when the text is a whole number within its kind's digits (empty counts, as zero).
bool fitsInputLimit(const QString& text, PayoutInputKind kind);

// Up to 15 significant digits, no trailing zeros, no grouping, no currency sign, never an
// exponent: 420, 113.4.
QString plainNumber(double value, const QLocale& locale = QLocale());

// Decimals of the locale's currency (2 for dollars, 0 for yen).
int currencyDecimals(const QLocale& locale = QLocale());

// Currency sign, grouping and the currency's decimals, halves rounded away from zero:
// $1,234.50, negative amounts in the locale's own negative form.
QString currencyAmount(double value, const QLocale& locale = QLocale());

// A payout text read back: currency sign, grouping, a minus sign or parentheses accepted;
// nullopt for empty or unreadable text.
std::optional<double> readAmount(const QString& text, const QLocale& locale = QLocale());

// True when the text is empty or only the digits 0 to 9: the inputs take whole numbers only.
bool isDigitsOnly(const QString& text);

// One Calculate, as texts. `shownPayouts` is what each payout shows beforehand; a row with
// an empty percentage keeps it and it counts towards Total Payout as read back.
struct PayoutTexts {
    QString grossPurse;
    QString totalPurse;
    std::array<QString, kPayoutRows> payout;
    QString totalPercent;
    QString totalPayout;
};
PayoutTexts calculatePayoutTexts(const PayoutInput& in, const std::array<QString, kPayoutRows>& shownPayouts = {},
                                 const QLocale& locale = QLocale());

}  // namespace quillon
