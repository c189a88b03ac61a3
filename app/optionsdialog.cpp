// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/optionsdialog.h"

#include "app/playersdisplay.h"
#include "app/startupsettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quillon {

OptionsDialog::OptionsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("optionsDialog");
    setWindowTitle(tr("Vantor Options"));
    setModal(true);

    auto* frame = new QGroupBox(this);
    frame->setObjectName("optionsFrame");
    // Untitled on screen; read out, the group still needs a name.
    frame->setAccessibleName(tr("Start-up"));
    // The boxes are worded as Don't Show, so each one stands for the opposite of the start-up
    // setting it edits.
    m_welcome = new QCheckBox(tr("Don't Show Welcome Dialog"), frame);
    m_welcome->setObjectName("chkWelcome");
    m_splash = new QCheckBox(tr("Don't Show Splash Screen"), frame);
    m_splash->setObjectName("chkSplash");
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(m_welcome);
    inner->addWidget(m_splash);

    auto* display = new QGroupBox(tr("Players' Display"), this);
    m_displaySeconds = new QSpinBox(display);
    m_displaySeconds->setObjectName("spinDisplaySeconds");
    // Seconds per part range from 3 to 300. A stored value outside that range is clamped by
    // QSpinBox when it is set.
    m_displaySeconds->setRange(3, 300);
    m_displaySeconds->setSuffix(tr(" s"));
    m_displaySeconds->setValue(PlayersDisplaySettings::secondsPerPart());
    auto* displayForm = new QFormLayout(display);
    displayForm->addRow(tr("Each part shown for:"), m_displaySeconds);

    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setObjectName("okButton");
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &OptionsDialog::accept);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(display);
    layout->addWidget(buttons);
    // The fixed size makes the dialog take exactly the size its contents need.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Loaded after the widgets exist: checked means the start-up setting is off.
    m_welcome->setChecked(!StartUpSettings::showWelcome());
    m_splash->setChecked(!StartUpSettings::showSplash());
}

void OptionsDialog::accept()
{
    // All three settings are written here and nowhere else, each checkbox stored inverted.
    StartUpSettings::setShowSplash(!m_splash->isChecked());
    StartUpSettings::setShowWelcome(!m_welcome->isChecked());
    PlayersDisplaySettings::setSecondsPerPart(m_displaySeconds->value());
    QDialog::accept();
}

}  // namespace quillon
