// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour dialog: nine rows with a swatch and a picker each, previewing every choice on
// its own chart at once. Modeless; OK keeps, Cancel restores, the close button keeps.
#include "document/chartdocument.h"

#include <QDialog>
#include <QPointer>

class QFrame;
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
    void ok();
    void cancel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showSwatch(int row);

    QPointer<ChartDocument> m_document;
    ColourSet m_saved{};
    bool m_settled = false;  // kept or restored already
    ColourSet m_swatches{};
    QFrame* m_swatch[9] = {};
    QPushButton* m_pick[9] = {};
};

}  // namespace quillon
