// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The welcome dialog: start a new tournament or open a saved one.
#include <QDialog>

class QLabel;
class QPushButton;

namespace quillon {

class MainWindow;

class WelcomeDialog : public QDialog {
    Q_OBJECT
public:
    explicit WelcomeDialog(MainWindow& main);

    QPushButton* createButton() const { return m_create; }
    QPushButton* openButton() const { return m_open; }

    // However the dialog ends (either button, its close button, Escape), the menus are
    // brought up to date afterwards.
    void done(int result) override;

private:
    enum class Choice { None, Create, Open };

    MainWindow& m_main;
    QPushButton* m_create = nullptr;
    QPushButton* m_open = nullptr;
    Choice m_choice = Choice::None;
};

}  // namespace quillon
