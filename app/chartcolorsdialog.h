// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour dialog: nine rows with a swatch and a picker each, previewing every choice on
// its own chart at once, ready-made sets to start from, and a warning under the rows while
// a text would be hard to read on its ground. Modeless; OK keeps, Cancel restores, the
// close button keeps.
#include "document/chartdocument.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace quillon {

class ChartColorsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChartColorsDialog(ChartDocument& document, QWidget* parent = nullptr);

    ChartDocument* document() const { return m_document; }
    const ColourSet& swatches() const { return m_swatches; }
    QPushButton* pickButton(int row) const { return m_pick[row]; }
    // The "..." of one row: the picker, then the preview.
    void pick(int row);
    // One of ColourPresets::all() for every row at once, previewed like a pick.
    void choosePreset(int preset);
    QComboBox* presetBox() const { return m_presets; }
    QFrame* swatch(int row) const { return m_swatch[row]; }
    // Empty while every text stands out enough from its ground.
    QString contrastWarning() const;
    void ok();
    void cancel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showSwatch(int row);
    // The preset list and the warning follow the swatches.
    void showState();
    void preview();

    QPointer<ChartDocument> m_document;
    ColourSet m_saved{};
    bool m_settled = false;  // kept or restored already
    ColourSet m_swatches{};
    QFrame* m_swatch[9] = {};
    QPushButton* m_pick[9] = {};
    QComboBox* m_presets = nullptr;
    QLabel* m_warning = nullptr;
};

}  // namespace quillon
