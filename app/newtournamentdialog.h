// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The New Tournament dialog: ten bracket choices in two columns.
#include <QDialog>

class QRadioButton;

namespace quillon {

class NewTournamentDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewTournamentDialog(QWidget* parent = nullptr);
    void reset();  // option 1 selected, as on every opening
    QRadioButton* option(int k) const { return m_options[k - 1]; }
    void accept() override;

signals:
    void chosen(const QString& templateName);

private:
    QRadioButton* m_options[10] = {};
};

}  // namespace quillon
