// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/newtournamentdialog.h"

#include "engine/templatecatalog.h"
#include "ui/charttypenames.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillon {

NewTournamentDialog::NewTournamentDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("newTournamentDialog");
    setWindowTitle(tr("New Tournament"));
    setModal(false);
    auto* frame = new QGroupBox(tr("Brackets"), this);
    auto* grid = new QGridLayout(frame);
    // Templates are numbered 1 to 10 in the catalog. Option k sits at row (k-1)%5 and column
    // (k-1)/5, so options 1–5 fill the first column and 6–10 the second; option 7 lands at row 1,
    // column 1.
    for (int k = 1; k <= 10; ++k) {
        const ChartTemplate* t = TemplateCatalog::byNewTournamentNumber(k);
        auto* b = new QRadioButton(chartTypeName(*t), frame);
        b->setObjectName(QStringLiteral("templateOption%1").arg(k));
        m_options[k - 1] = b;
        grid->addWidget(b, (k - 1) % 5, (k - 1) / 5);
    }
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName("CancelButton");
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &NewTournamentDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NewTournamentDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttons);
    // Starts with option 1 checked, as reset does each time the dialog is shown again.
    reset();
}

void NewTournamentDialog::reset() { m_options[0]->setChecked(true); }

void NewTournamentDialog::accept()
{
    for (int k = 1; k <= 10; ++k) {
        if (m_options[k - 1]->isChecked()) {
            // The dialog is hidden before chosen is emitted, so the new chart window opens with
            // the dialog already gone. With no option checked, nothing is emitted.
            hide();
            emit chosen(QString::fromStdString(TemplateCatalog::byNewTournamentNumber(k)->name));
            break;
        }
    }
    QDialog::accept();
}

}  // namespace quillon
