// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The payout calculator: works out the purse, splits it among up to eight places and can
// copy the payouts into a chart's payout column.
#include "payout/payoutcalculator.h"
#include "payout/payouttext.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillon {

class ChartModel;

class PayoutDialog : public QDialog {
    Q_OBJECT
public:
    // `chart` is the active chart, or null when none is open; it must outlive the dialog.
    explicit PayoutDialog(ChartModel* chart, QWidget* parent = nullptr);

    // The dialog's fields as they stand, for Calculate.
    PayoutInput input() const;

public slots:
    void calculate();
    void applyToChart();

signals:
    // The chart's payout column was rewritten; its window should show it again.
    void applied();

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

    ChartModel* m_chart;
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
