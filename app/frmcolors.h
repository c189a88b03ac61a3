#pragma once
// The colour dialog: nine rows with a swatch and a picker each, previewing every choice on
// its own chart at once. Modeless; OK keeps, Cancel restores, the close button keeps.
#include "chartmodel.h"

#include <QDialog>
#include <QPointer>

class QFrame;
class QPushButton;

namespace quillon {

class ChartWindow;

class FrmColors : public QDialog {
    Q_OBJECT
public:
    explicit FrmColors(ChartWindow& chart, QWidget* parent = nullptr);

    ChartWindow* chart() const { return m_chart; }
    const ColourSet& swatches() const { return m_swatches; }
    QPushButton* pickButton(int row) const { return m_pick[row]; }
    // The "..." of one row: the picker, then the preview.
    void pick(int row);
    void ok();
    void cancel();

    static ColourSet ReadColourSet(const ChartWindow& chart);
    static void ApplyColourSet(ChartWindow& chart, const ColourSet& set);

private:
    void showSwatch(int row);

    QPointer<ChartWindow> m_chart;
    ColourSet m_saved{};
    ColourSet m_swatches{};
    QFrame* m_swatch[9] = {};
    QPushButton* m_pick[9] = {};
};

}  // namespace quillon
