// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartcolorsdialog.h"

#include "app/colourpresets.h"
#include "engine/indexing.h"
#include "render/chartpainter.h"
#include "ui/prompter.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace quillon {
namespace {
// Light enough to show on the dialog's dark ground, dark enough to edge a white swatch.
const char* const kSwatchEdge = "rgb(160, 160, 160)";
}  // namespace

// Non-modal and deleted on close. m_saved keeps the colours the chart had on opening, for Cancel
// and for setColours on close, while m_swatches holds what the rows show now.
ChartColorsDialog::ChartColorsDialog(ChartDocument& document, QWidget* parent) : QDialog(parent), m_document(&document)
{
    setObjectName("chartColorsDialog");
    setWindowTitle(QCoreApplication::translate("quillon::ChartColorsDialog", "Form1"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    // White captions on the system's text colour, as the dialog has always looked.
    QPalette pal = palette();
    // The window ground takes the palette's text colour, which is why the captions below are
    // styled white.
    pal.setColor(QPalette::Window, palette().color(QPalette::WindowText));
    setPalette(pal);
    setAutoFillBackground(true);
    m_saved = m_swatches = document.model().colours();
    m_presets = new QComboBox(this);
    m_presets->setObjectName("presetBox");
    for (const ColourPreset& preset : ColourPresets::all())
        m_presets->addItem(ColourPresets::shownName(preset));
    // Custom is the last item; showState selects it when the swatches match no preset.
    m_presets->addItem(QCoreApplication::translate("quillon::ChartColorsDialog", "Custom"));
    connect(m_presets, &QComboBox::activated, this, &ChartColorsDialog::choosePreset);
    auto* presetLabel = new QLabel(QCoreApplication::translate("quillon::ChartColorsDialog", "&Preset:"), this);
    presetLabel->setStyleSheet("color: white;");
    presetLabel->setBuddy(m_presets);
    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(presetLabel);
    presetRow->addWidget(m_presets, 1);
    auto* grid = new QGridLayout;
    // Nine colour rows, each a caption, a swatch and a pick button; the row index k also indexes
    // m_swatches and m_pick.
    for (int k = 0; k < 9; ++k) {
        const QString caption = ColourPresets::rowName(k);
        auto* label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("colourCaption%1").arg(k + 1));
        label->setStyleSheet("color: white;");
        m_swatch[k] = new QFrame(this);
        m_swatch[k]->setObjectName(QStringLiteral("colourSwatch%1").arg(k));
        m_swatch[k]->setFixedSize(48, 18);
        m_swatch[k]->setAccessibleName(caption);
        m_pick[k] = new QPushButton("...", this);
        m_pick[k]->setObjectName(QStringLiteral("colourPick%1").arg(k));
        m_pick[k]->setFixedWidth(32);
        // The button shows only "...", which says nothing when read out.
        m_pick[k]->setAccessibleName(
            QCoreApplication::translate("quillon::ChartColorsDialog", "Choose %1").arg(caption));
        // k is captured by value, so each button picks its own row.
        connect(m_pick[k], &QPushButton::clicked, this, [this, k] { pick(k); });
        grid->addWidget(label, k, 0);
        grid->addWidget(m_swatch[k], k, 1);
        grid->addWidget(m_pick[k], k, 2);
        showSwatch(k);
    }
    m_warning = new QLabel(this);
    m_warning->setObjectName("contrastWarning");
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet("color: rgb(255, 220, 110);");
    auto* okButton = new QPushButton(QCoreApplication::translate("quillon::ChartColorsDialog", "OK"), this);
    okButton->setObjectName("okButton");
    auto* cancelButton = new QPushButton(QCoreApplication::translate("quillon::ChartColorsDialog", "Cancel"), this);
    cancelButton->setObjectName("cancelButton");
    connect(okButton, &QPushButton::clicked, this, &ChartColorsDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &ChartColorsDialog::cancel);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(okButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancelButton, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(presetRow);
    layout->addLayout(grid);
    layout->addWidget(m_warning);
    layout->addWidget(buttons);
    showState();
    // The dialog goes with its chart.
    connect(&document, &QObject::destroyed, this, &QWidget::close);
}

void ChartColorsDialog::showSwatch(int row)
{
    // Edged, so a swatch the colour of the dialog (black on black) still shows.
    const QColor colour = chartColour(at(m_swatches, row));
    m_swatch[row]->setStyleSheet(
        QStringLiteral("QFrame { background-color: %1; border: 1px solid %2; }").arg(colour.name(), kSwatchEdge));
    m_swatch[row]->setToolTip(colour.name());
}

QString ChartColorsDialog::contrastWarning() const
{
    QStringList lines;
    // Each colour pair below the minimum contrast adds a line with its ratio to one decimal, such
    // as "3.2:1"; with no shortfall the text is empty and showState hides the label.
    for (const ContrastShortfall& s : ColourPresets::shortfalls(m_swatches))
        lines << QStringLiteral("%1: %2:1").arg(ColourPresets::describe(s.pair)).arg(s.ratio, 0, 'f', 1);
    if (lines.isEmpty())
        return QString();
    return QCoreApplication::translate("quillon::ChartColorsDialog", "Hard to read (%1:1 or more is needed):\n")
               .arg(ColourPresets::kMinTextContrast, 0, 'f', 1) +
        lines.join(QLatin1Char('\n'));
}

void ChartColorsDialog::showState()
{
    const int preset = ColourPresets::indexOf(m_swatches);
    // A negative index from indexOf means no preset matches, which selects the trailing Custom
    // item.
    m_presets->setCurrentIndex(preset >= 0 ? preset : m_presets->count() - 1);
    const QString warning = contrastWarning();
    m_warning->setText(warning);
    m_warning->setVisible(!warning.isEmpty());
}

// Recolours the chart live without settling it; closeEvent or cancel decides whether the colours
// are kept.
void ChartColorsDialog::preview()
{
    showState();
    if (m_document)
        m_document->previewColours(m_swatches);
}

void ChartColorsDialog::choosePreset(int preset)
{
    const auto& presets = ColourPresets::all();
    // Indexes past the presets are the Custom item; choosing it changes no colour and only puts
    // the combo back to what the rows hold.
    if (preset < 0 || preset >= static_cast<int>(presets.size())) {
        showState();  // "Custom" is only what the rows hold
        return;
    }
    m_swatches = at(presets, preset).colours;
    for (int k = 0; k < 9; ++k)
        showSwatch(k);
    preview();
}

void ChartColorsDialog::pick(int row)
{
    // A cancelled colour prompt returns nothing and leaves the row as it was.
    const auto chosen = Prompter::instance().pickColour(this, at(m_swatches, row));
    if (!chosen)
        return;
    at(m_swatches, row) = *chosen;
    showSwatch(row);
    preview();
}

void ChartColorsDialog::ok() { close(); }

// std::exchange sets m_settled and returns its old value, so the colours are committed only on the
// first close; cancel sets m_settled before closing so its close commits nothing, and no commit
// happens when m_document is null.
void ChartColorsDialog::closeEvent(QCloseEvent* event)
{
    // OK and the close button keep what the preview shows, as one step.
    if (!std::exchange(m_settled, true) && m_document)
        m_document->setColours(m_swatches, m_saved);
    QDialog::closeEvent(event);
}

void ChartColorsDialog::cancel()
{
    // Puts the rows and the chart's preview back to the colours saved on opening, then marks the
    // dialog settled before closing so closeEvent commits nothing.
    m_swatches = m_saved;
    for (int k = 0; k < 9; ++k)
        showSwatch(k);
    showState();
    if (m_document)
        m_document->previewColours(m_saved);
    m_settled = true;
    close();
}

}  // namespace quillon
