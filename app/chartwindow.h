// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One chart in its own child window: a view of one chart document, its painted surface in
// a scroll area, and the popups its clicks open.
#include "document/chartdocument.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

class QScrollArea;
class QTimer;

namespace quillon {

class ChartFind;
class ChartSurface;
class ChartZoom;

class ChartWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChartWindow(std::unique_ptr<ChartDocument> document, QWidget* parent = nullptr);
    ~ChartWindow() override;

    ChartDocument& document() { return *m_document; }
    const ChartDocument& document() const { return *m_document; }
    ChartModel& model() { return m_document->model(); }
    const ChartModel& model() const { return m_document->model(); }
    ChartSurface& surface() { return *m_surface; }

    // A press on a player slot, as the mouse delivers it. The other button on a player's seat
    // past the first round opens its popup (Clear Result, Withdraw Player…).
    void pressSlot(int arrayId, int index, Qt::MouseButton button, const QPoint& globalPos);
    // The other button's clear without the popup, as the Delete key gives it.
    void clearSlot(int arrayId, int index, const QPoint& globalPos);
    void clickTableLabel(int index, const QPoint& globalPos);
    void clickGamesLabel(int index);
    // Withdraw Player: asks which player, then whether he withdraws (default No).
    void askWithdrawal();
    void withdraw(const std::string& name);
    // A left press that looks like a slip is made only after a Yes (default No).
    bool confirmLeftPress(int arrayId, int index);

    // The close question, bringing the window to the front first where the chart's kind
    // wants it; false keeps the window open.
    bool mayClose();
    // The next close of this window was already agreed to (the main window asked every
    // chart before closing them all).
    void approveNextClose() { m_closeApproved = true; }

    // Edit > Find Player and the chart's zoom, the window's two view tools.
    ChartFind& find() { return *m_find; }
    ChartZoom& zoom() { return *m_zoom; }
    const ChartZoom& zoom() const { return *m_zoom; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // The chart at its zoom, up to a comfortable window on a laptop screen, and never less
    // than enough to read a corner of it: arranging the windows starts from these.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The popups: the chosen item (1-based) of the Tables popup; the new name, "bye" or
    // nothing of the Player popup.
    std::optional<int> askTable(const QPoint& globalPos);
    // "Match 12, round 2, Ann v Bob" for a match of the template, as a busy table names it.
    std::string holderText(int match) const;
    std::optional<std::string> askPlayer(const QPoint& globalPos, int index);
    // The engine's press, and the first-round seat's Player popup when it asks for it.
    void applyPress(int arrayId, int index, Button button, const QPoint& globalPos);
    void scrollUpdate();
    void applyBackground();
    void bringToFront();

    std::unique_ptr<ChartDocument> m_document;
    QScrollArea* m_scroll = nullptr;
    ChartSurface* m_surface = nullptr;
    QTimer* m_timer = nullptr;  // one-shot scroll update after resizes and font changes
    bool m_closeApproved = false;
    bool m_positioned = false;
    ChartZoom* m_zoom = nullptr;
    ChartFind* m_find = nullptr;
};

}  // namespace quillon
