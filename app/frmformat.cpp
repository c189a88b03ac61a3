/*
 * Builds the New Tournament dialog from catalog options 1 to 10, one radio button each, and on OK
 * emits chosen with the checked option's template name. reset checks the first option, as the
 * constructor does.
 */
#include "frmformat.h"

#include "templatecatalog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillon {

FrmFormat::FrmFormat(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmFormat");
    setWindowTitle("New Tournament");
    setModal(false);
    auto* frame = new QGroupBox("Brackets", this);
    auto* grid = new QGridLayout(frame);
    for (int k = 1; k <= 10; ++k) {
        const ChartTemplate* t = TemplateCatalog::byOption(k);
        auto* b = new QRadioButton(QString::fromStdString(t->displayName), frame);
        b->setObjectName(QStringLiteral("Option1(%1)").arg(k));
        m_options[k - 1] = b;
        // Five rows per column: option 7 lands at row (7-1)%5 = 1, column (7-1)/5 = 1.
        grid->addWidget(b, (k - 1) % 5, (k - 1) / 5);
    }
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("CancelButton");
    connect(ok, &QPushButton::clicked, this, &FrmFormat::accept);
    connect(cancel, &QPushButton::clicked, this, &FrmFormat::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    reset();
}

void FrmFormat::reset() { m_options[0]->setChecked(true); }

void FrmFormat::accept()
{
    for (int k = 1; k <= 10; ++k) {
        if (m_options[k - 1]->isChecked()) {
            // The dialog is hidden before chosen is emitted; with no option checked nothing is
            // emitted, yet the dialog is still accepted.
            hide();
            emit chosen(QString::fromStdString(TemplateCatalog::byOption(k)->name));
            break;
        }
    }
    QDialog::accept();
}

}  // namespace quillon
