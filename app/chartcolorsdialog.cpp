// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartcolorsdialog.h"

#include "render/chartpainter.h"
#include "ui/prompter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quillon {
namespace {
const char* const kCaptions[9] = {QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Background Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Bracket Line Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Participant's Font Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Description Box Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Playable Matches Box Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Location Font Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Match Number Font Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Description Box Text Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Losing Games Text Color")};
}

ChartColorsDialog::ChartColorsDialog(ChartDocument& document, QWidget* parent) : QDialog(parent), m_document(&document)
{
    setObjectName("chartColorsDialog");
    setWindowTitle(QCoreApplication::translate("quillon::ChartColorsDialog", "Form1"));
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
        auto* label = new QLabel(QCoreApplication::translate("quillon::ChartColorsDialog", kCaptions[k]), this);
        label->setObjectName(QStringLiteral("colourCaption%1").arg(k + 1));
        label->setStyleSheet("color: white;");
        m_swatch[k] = new QFrame(this);
        m_swatch[k]->setObjectName(QStringLiteral("colourSwatch%1").arg(k));
        m_swatch[k]->setFixedSize(48, 18);
        m_swatch[k]->setFrameShape(QFrame::Box);
        m_swatch[k]->setAutoFillBackground(true);
        m_swatch[k]->setAccessibleName(QCoreApplication::translate("quillon::ChartColorsDialog", kCaptions[k]));
        m_pick[k] = new QPushButton("...", this);
        m_pick[k]->setObjectName(QStringLiteral("colourPick%1").arg(k));
        m_pick[k]->setFixedWidth(32);
        // The button shows only "...", which says nothing when read out.
        m_pick[k]->setAccessibleName(QCoreApplication::translate("quillon::ChartColorsDialog", "Choose %1")
                                         .arg(QCoreApplication::translate("quillon::ChartColorsDialog", kCaptions[k])));
        connect(m_pick[k], &QPushButton::clicked, this, [this, k] { pick(k); });
        grid->addWidget(label, k, 0);
        grid->addWidget(m_swatch[k], k, 1);
        grid->addWidget(m_pick[k], k, 2);
        showSwatch(k);
    }
    auto* okButton = new QPushButton(QCoreApplication::translate("quillon::ChartColorsDialog", "OK"), this);
    okButton->setObjectName("okButton");
    auto* cancelButton = new QPushButton(QCoreApplication::translate("quillon::ChartColorsDialog", "Cancel"), this);
    cancelButton->setObjectName("cancelButton");
    connect(okButton, &QPushButton::clicked, this, &ChartColorsDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &ChartColorsDialog::cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The dialog goes with its chart.
    connect(&document, &QObject::destroyed, this, &QWidget::close);
}

void ChartColorsDialog::showSwatch(int row)
{
    QPalette pal = m_swatch[row]->palette();
    pal.setColor(QPalette::Window, chartColour(m_swatches[static_cast<size_t>(row)]));
    m_swatch[row]->setPalette(pal);
}

void ChartColorsDialog::pick(int row)
{
    const auto chosen = Prompter::instance().pickColour(this, m_swatches[static_cast<size_t>(row)]);
    if (!chosen)
        return;
    m_swatches[static_cast<size_t>(row)] = *chosen;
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
