// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartcolorsdialog.h"

#include "engine/indexing.h"
#include "render/chartpainter.h"
#include "ui/prompter.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace quillon {
namespace {
const char* const kCaptions[9] = {"Background Color",        "Bracket Line Color",         "Participant's Font Color",
                                  "Description Box Color",   "Playable Matches Box Color", "Location Font Color",
                                  "Match Number Font Color", "Description Box Text Color", "Losing Games Text Color"};
}

ChartColorsDialog::ChartColorsDialog(ChartDocument& document, QWidget* parent) : QDialog(parent), m_document(&document)
{
    setObjectName("chartColorsDialog");
    setWindowTitle("Form1");
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    // White captions on the system's text colour, as the dialog has always looked.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::WindowText));
    setPalette(pal);
    setAutoFillBackground(true);
    m_saved = m_swatches = document.model().colours();
    auto* grid = new QGridLayout;
    for (int k = 0; k < 9; ++k) {
        auto* label = new QLabel(kCaptions[k], this);
        label->setObjectName(QStringLiteral("colourCaption%1").arg(k + 1));
        label->setStyleSheet("color: white;");
        m_swatch[k] = new QFrame(this);
        m_swatch[k]->setObjectName(QStringLiteral("colourSwatch%1").arg(k));
        m_swatch[k]->setFixedSize(48, 18);
        m_swatch[k]->setFrameShape(QFrame::Box);
        m_swatch[k]->setAutoFillBackground(true);
        m_swatch[k]->setAccessibleName(QString::fromLatin1(kCaptions[k]));
        m_pick[k] = new QPushButton("...", this);
        m_pick[k]->setObjectName(QStringLiteral("colourPick%1").arg(k));
        m_pick[k]->setFixedWidth(32);
        // The button shows only "...", which says nothing when read out.
        m_pick[k]->setAccessibleName(QStringLiteral("Choose %1").arg(QString::fromLatin1(kCaptions[k])));
        connect(m_pick[k], &QPushButton::clicked, this, [this, k] { pick(k); });
        grid->addWidget(label, k, 0);
        grid->addWidget(m_swatch[k], k, 1);
        grid->addWidget(m_pick[k], k, 2);
        showSwatch(k);
    }
    auto* okButton = new QPushButton("OK", this);
    okButton->setObjectName("okButton");
    auto* cancelButton = new QPushButton("Cancel", this);
    cancelButton->setObjectName("cancelButton");
    connect(okButton, &QPushButton::clicked, this, &ChartColorsDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &ChartColorsDialog::cancel);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(okButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancelButton, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // The dialog goes with its chart.
    connect(&document, &QObject::destroyed, this, &QWidget::close);
}

void ChartColorsDialog::showSwatch(int row)
{
    QPalette pal = m_swatch[row]->palette();
    pal.setColor(QPalette::Window, chartColour(at(m_swatches, row)));
    m_swatch[row]->setPalette(pal);
}

void ChartColorsDialog::pick(int row)
{
    const auto chosen = Prompter::instance().pickColour(this, at(m_swatches, row));
    if (!chosen)
        return;
    at(m_swatches, row) = *chosen;
    showSwatch(row);
    if (m_document)
        m_document->previewColours(m_swatches);
}

void ChartColorsDialog::ok() { close(); }

void ChartColorsDialog::closeEvent(QCloseEvent* event)
{
    // OK and the close button keep what the preview shows, as one step.
    if (!std::exchange(m_settled, true) && m_document)
        m_document->setColours(m_swatches, m_saved);
    QDialog::closeEvent(event);
}

void ChartColorsDialog::cancel()
{
    m_swatches = m_saved;
    for (int k = 0; k < 9; ++k)
        showSwatch(k);
    if (m_document)
        m_document->previewColours(m_saved);
    m_settled = true;
    close();
}

}  // namespace quillon
