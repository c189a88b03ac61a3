// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/welcomedialog.h"

#include "app/mainwindow.h"
#include "ui/prompter.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillon {

WelcomeDialog::WelcomeDialog(MainWindow& main) : QDialog(&main), m_main(main)
{
    setObjectName("welcomeDialog");
    setWindowTitle(kProgramTitle);
    setModal(true);

    auto* label = new QLabel(tr("Welcome to Quillon"), this);
    label->setObjectName("welcomeText");
    QFont f = label->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);

    m_create = new QPushButton(tr("&Create new tournament"), this);
    m_create->setObjectName("createButton");
    m_create->setDefault(true);
    m_open = new QPushButton(tr("&Open existing tournament"), this);
    m_open->setObjectName("openButton");
    m_open->setAutoDefault(false);
    // Both choices end the dialog; stacked, a button box keeps them in the order added on
    // every platform. They stretch to the dialog's width, as the heading is wider.
    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    buttons->setObjectName("welcomeButtons");
    buttons->addButton(m_create, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_open, QDialogButtonBox::AcceptRole);
    buttons->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(12);
    layout->addWidget(label);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(buttons, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
        m_choice = button == m_create ? Choice::Create : Choice::Open;
        accept();
    });
}

void WelcomeDialog::done(int result)
{
    // Closed first, so the New Tournament dialog or the file dialog comes up on its own.
    // Copies first: the dialog may be deleted on close while the file dialog runs.
    MainWindow& main = m_main;
    const Choice choice = m_choice;
    m_choice = Choice::None;
    QDialog::done(result);
    if (choice == Choice::Create)
        main.showNewTournament();
    else if (choice == Choice::Open)
        main.open();
    main.updateActions();
}

}  // namespace quillon
