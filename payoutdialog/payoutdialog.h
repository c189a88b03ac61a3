// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The payout calculator: works out the purse, splits it among up to eight places and can
// hand the payouts, matched to a chart's place rows, to whoever holds the chart.
#include "payout/payoutcalculator.h"
#include "payout/payouttext.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillon {

class ChartModel;

// What the calculator knows of the active chart.
struct PayoutChart {
    std::optional<long long> players;  // when the chart's count is a whole number
    std::optional<long long> entryFee;  // likewise
    std::vector<std::string> placeLabels;  // of its place rows, top down
    static PayoutChart of(const ChartModel& chart);
};

class PayoutDialog : public QDialog {
    Q_OBJECT
public:
    // `chart`: the active chart, or nothing when none is open (Apply then does nothing).
    explicit PayoutDialog(const std::optional<PayoutChart>& chart, QWidget* parent = nullptr);

    // The dialog's fields as they stand, for Calculate.
    PayoutInput input() const;

public slots:
    void calculate();
    void applyToChart();

signals:
    // Apply to Chart: one amount per place row of the chart, top down.
    void applied(const QStringList& amounts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* inputField(const char* name, const QString& text);
    QLineEdit* outputField(const char* name);
    bool isInputField(QObject* o) const;
    PayoutInputKind kindOf(const QLineEdit* field) const;
    // Digits within the field's limit; otherwise the field is refused with the reason.
    bool checkInput(QLineEdit* field);
    void rejectInput(QLineEdit* field, const QString& why);

    std::optional<PayoutChart> m_chart;
    QLabel* m_percentWarning = nullptr;
    QLineEdit* m_players = nullptr;
    QLineEdit* m_entryFee = nullptr;
    QLineEdit* m_added = nullptr;
    QLineEdit* m_percentHouse = nullptr;
    QLineEdit* m_moneyHouse = nullptr;
    QRadioButton* m_optionPercent = nullptr;
    QRadioButton* m_optionMoney = nullptr;
    QLineEdit* m_grossPurse = nullptr;
    QLineEdit* m_totalPurse = nullptr;
    QLineEdit* m_percentTotal = nullptr;
    QLineEdit* m_payoutTotal = nullptr;
    std::array<QComboBox*, kPayoutRows> m_place = {};
    std::array<QLineEdit*, kPayoutRows> m_percent = {};
    std::array<QLineEdit*, kPayoutRows> m_payout = {};
};

}  // namespace quillon
