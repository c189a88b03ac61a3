// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/optionsdialog.h"

#include "app/startupsettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillon {

OptionsDialog::OptionsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("optionsDialog");
    setWindowTitle(QStringLiteral("Vantor Options"));
    setModal(true);

    auto* frame = new QGroupBox(this);
    frame->setObjectName("optionsFrame");
    // Untitled on screen; read out, the group still needs a name.
    frame->setAccessibleName(QStringLiteral("Start-up"));
    m_welcome = new QCheckBox(QStringLiteral("Don't Show Welcome Dialog"), frame);
    m_welcome->setObjectName("chkWelcome");
    m_splash = new QCheckBox(QStringLiteral("Don't Show Splash Screen"), frame);
    m_splash->setObjectName("chkSplash");
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(m_welcome);
    inner->addWidget(m_splash);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName("okButton");
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &OptionsDialog::accept);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_welcome->setChecked(!StartUpSettings::showWelcome());
    m_splash->setChecked(!StartUpSettings::showSplash());
}

void OptionsDialog::accept()
{
    StartUpSettings::setShowSplash(!m_splash->isChecked());
    StartUpSettings::setShowWelcome(!m_welcome->isChecked());
    QDialog::accept();
}

}  // namespace quillon
