// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One chart in its own child window: a view of one chart document, its painted surface in
// a scroll area, and the popups its clicks open.
#include "app/findplayer.h"
#include "app/zoom.h"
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

    // --- Find a player by part of the name ---
    // Asks for the text (nothing entered takes the outlines away).
    void askFind();
    // Outlines every seat of the players whose name holds the text and shows the first at a
    // readable zoom; tells the director when nobody matches.
    bool find(const QString& text);
    // The next or previous seat found, round the end; asks first when nothing was searched.
    void findNext();
    void findPrevious();
    const PlayerFinder& finder() const { return m_finder; }
    // Below this a found name would be too small to read where the view jumps to.
    static constexpr double kReadablePercent = 100.0;

    // --- Zoom: a view setting of this window, never part of the chart ---
    // The director's commands: one step in or out around the middle of the view, the
    // chart's own size, the whole chart in the window. Saving the chart remembers the zoom for its file.
    void zoomIn();
    void zoomOut();
    void actualSize();
    void fitToWindow();
    // One step per notch of the wheel, keeping the chart's point under the pointer (a point
    // of the scroll area's viewport) where it is.
    void zoomAt(const QPoint& viewportPoint, int steps);
    // Sets the mode; the file remembers the mode it was last saved with.
    void setZoomMode(const ZoomMode& mode);
    ZoomMode zoomMode() const { return m_zoomMode; }
    // The percentage shown now (a fitted window's computed one).
    double zoomPercent() const;
    QScrollArea* scrollArea() const { return m_scroll; }
    // What the window would like to show: the chart at its zoom, or at its own size when
    // fitted (the window's size decides the zoom then).
    QSize preferredViewSize() const;
    // The chart at its zoom, up to a comfortable window on a laptop screen, and never less
    // than enough to read a corner of it: arranging the windows starts from these.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void zoomChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    // The zoom and scroll position a chart opens at, once the window has its size.
    void openingView();
    void showFound();
    void applyBackground();
    void bringToFront();
    // Shows the chart at a percentage, keeping the chart's point under a point of the
    // viewport in place.
    void applyZoom(double percent, const QPoint& viewportAnchor);
    // A fitted window's zoom for its present size.
    void refit();
    double fitPercent() const;
    void chooseZoom(const ZoomMode& mode, const QPoint& viewportAnchor);

    std::unique_ptr<ChartDocument> m_document;
    QScrollArea* m_scroll = nullptr;
    ChartSurface* m_surface = nullptr;
    QTimer* m_timer = nullptr;  // one-shot scroll update after resizes and font changes
    bool m_closeApproved = false;
    bool m_positioned = false;
    bool m_zoomFromFile = false;  // the file's saved zoom, not the opening's own choice
    PlayerFinder m_finder;
    ZoomMode m_zoomMode;
    double m_percent = 100.0;  // shown now; kept apart from the surface's factor to stay exact
    int m_wheelAngle = 0;  // the part of a wheel notch not yet turned into a step
};

}  // namespace quillon
