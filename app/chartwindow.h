// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One chart in its own child window: a view of one chart document, its painted surface in
// a scroll area, and the popups its clicks open.
#include "document/chartdocument.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QScrollArea;
class QTimer;

namespace quillon {

class ChartSurface;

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

    // A press on a player slot, as the mouse delivers it.
    void pressSlot(int arrayId, int index, Qt::MouseButton button, const QPoint& globalPos);
    void clickTableLabel(int index, const QPoint& globalPos);
    void clickGamesLabel(int index);

    // The close question, bringing the window to the front first where the chart's kind
    // wants it; false keeps the window open.
    bool mayClose();
    // The next close of this window was already agreed to (the main window asked every
    // chart before closing them all).
    void approveNextClose() { m_closeApproved = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The popups: the chosen item (1-based) of the Tables popup; the new name, "bye" or
    // nothing of the Player popup.
    std::optional<int> askTable(const QPoint& globalPos);
    std::optional<std::string> askPlayer(const QPoint& globalPos);
    void scrollUpdate();
    void applyBackground();
    void bringToFront();

    std::unique_ptr<ChartDocument> m_document;
    QScrollArea* m_scroll = nullptr;
    ChartSurface* m_surface = nullptr;
    QTimer* m_timer = nullptr;  // one-shot scroll update after resizes and font changes
    bool m_closeApproved = false;
    bool m_positioned = false;
};

}  // namespace quillon
