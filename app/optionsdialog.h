// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options dialog: whether the splash and the welcome dialog appear at the next start.
#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace quillon {

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(QWidget* parent = nullptr);

    QCheckBox* chkWelcome() const { return m_welcome; }
    QCheckBox* chkSplash() const { return m_splash; }
    QPushButton* okButton() const { return m_ok; }
    QSpinBox* displaySeconds() const { return m_displaySeconds; }

    // Only OK stores; the close button and Escape leave the settings as they were.
    void accept() override;

private:
    QCheckBox* m_welcome = nullptr;
    QCheckBox* m_splash = nullptr;
    QPushButton* m_ok = nullptr;
    QSpinBox* m_displaySeconds = nullptr;
};

}  // namespace quillon
