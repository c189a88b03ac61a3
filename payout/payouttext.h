// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's numbers as the user reads and writes them, in a regional format.
#include "payout/payoutcalculator.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace quillon {

// Up to 15 significant digits, no trailing zeros, no grouping, no currency sign: 420, 113.4.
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
