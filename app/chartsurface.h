// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart surface: one painted widget for lines, boxes and labels, with real child
// widgets only for the cells the director types into.
#include "engine/charttemplate.h"
#include "engine/indexing.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace quillon {

class ChartDocument;
enum class TextFit;

class ChartSurface : public QWidget {
    Q_OBJECT
public:
    explicit ChartSurface(ChartDocument& document);

    // Editable cells take the model's texts (after a load, a press, a popup choice).
    void syncFromModel();
    // Size and child widgets follow the chart's geometry, font and the zoom.
    void syncGeometry();

    // The view's scale: 1 shows the chart at its own size. Painting, clicks, tooltips and
    // the child widgets all follow it; the chart itself never sees it.
    void setZoom(double factor);
    double zoom() const { return m_zoom; }
    // The chart at its own size, and as large as the zoom shows it.
    QSize chartSize() const;
    // The one mapping between the chart (its pixels at its own size) and this widget.
    QRect toWidget(const QRect& chartRect) const;
    QPointF toChart(const QPointF& widgetPoint) const;

    // The top left of the first round and the labels over its first seat, in widget pixels
    // at the zoom: where a chart opens.
    QPoint firstRoundTopLeft() const;
    // Seats Edit > Find outlines; current is the one it shows (-1: none).
    void setFoundSeats(const std::vector<SlotRef>& seats, int current);
    const std::vector<SlotRef>& foundSeats() const { return m_found; }

    QLineEdit* detailField(int detail) const { return at(m_details, detail); }
    QLineEdit* finishField(int row) const { return at(m_finish, row - 1); }
    QLineEdit* payoutField(int row) const { return at(m_payout, row - 1); }
    QComboBox* tablesBox() const { return m_tables; }
    QLineEdit* tableDescField() const { return m_tableDesc; }
    QCheckBox* trackGamesBox() const { return m_trackGames; }

    // Centre of a slot in widget pixels (at the zoom), for tests and for popups.
    QPoint slotCentre(int arrayId, int index) const;
    QRect slotRect(int arrayId, int index) const;

    // The seat the keys act on while the surface has the focus.
    std::optional<SlotRef> focusedSeat() const { return m_focusSeat; }
    void setFocusedSeat(SlotRef seat);
    const ChartDocument& document() const { return m_document; }

signals:
    // Clicks the window answers with its popups.
    void slotPressed(int arrayId, int index, Qt::MouseButton button, const QPoint& globalPos);
    // The Delete key: a clear without the seat's popup.
    void slotCleared(int arrayId, int index, const QPoint& globalPos);
    void tableLabelClicked(int index, const QPoint& globalPos);
    void gamesLabelClicked(int index);
    // The focused seat moved to this rectangle (widget pixels), to be scrolled into view.
    void focusedSeatMoved(const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The place rows' name and payout fields, for the chart's template.
    void buildPlaceFields();
    QLineEdit* makeField(const QString& name, TextFit fit);
    // Tab goes through the typed cells in reading order.
    void orderTabs();
    // The Track Games tick box grows with its cell.
    void fitTrackGamesBox();

    ChartDocument& m_document;
    std::vector<QLineEdit*> m_details;
    std::vector<QLineEdit*> m_finish;
    std::vector<QLineEdit*> m_payout;
    QComboBox* m_tables = nullptr;
    QLineEdit* m_tableDesc = nullptr;
    QCheckBox* m_trackGames = nullptr;
    bool m_syncing = false;
    double m_zoom = 1.0;
    std::optional<SlotRef> m_focusSeat;
    std::vector<SlotRef> m_found;
    int m_foundCurrent = -1;
};

}  // namespace quillon
