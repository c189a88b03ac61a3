// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Record Result: one match found by its number or its table, its two players, the winner and
// the games each won, recorded as one step.
#include "engine/charttemplate.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quillon {

class ChartDocument;

class RecordResultDialog : public QDialog {
    Q_OBJECT
public:
    explicit RecordResultDialog(ChartDocument& document, QWidget* parent = nullptr);

    QLineEdit* matchField() const { return m_match; }
    QRadioButton* playerButton(int seat) const { return m_player[seat - 1]; }
    QLineEdit* gamesField(int seat) const { return m_games[seat - 1]; }
    QLabel* messageLabel() const { return m_message; }
    // The match the typed text names, null when none is playable under it.
    const Match* match() const { return m_found; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void findMatch();

    ChartDocument& m_document;
    QLineEdit* m_match = nullptr;
    QRadioButton* m_player[2] = {};
    QLineEdit* m_games[2] = {};
    QLabel* m_gamesLabel[2] = {};
    QLabel* m_message = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    const Match* m_found = nullptr;
};

}  // namespace quillon
