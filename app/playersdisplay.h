// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// View > Players' Display: a frameless full-screen window for the hall's screen that shows a
// chart read-only, part after part, with the matches on tables along the bottom. It follows
// the chart's signals, so every change shows at once; no input on it changes anything.
#include "render/boardprint.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QMainWindow;
class QMenu;
class QScreen;

namespace quillon {

class ChartDocument;
class DisplayLayout;
class MainWindow;

// What the display remembers between runs.
namespace PlayersDisplaySettings {
inline constexpr int kDefaultSeconds = 10;
int secondsPerPart();  // 3 to 300
void setSecondsPerPart(int seconds);
QString screenName();  // empty: the first screen the main window is not on
void setScreenName(const QString& name);
bool cycleCharts();  // each open chart in turn, or only one
void setCycleCharts(bool on);
}  // namespace PlayersDisplaySettings

class PlayersDisplay : public QWidget {
    Q_OBJECT
public:
    // The main window's display, made on first use.
    static PlayersDisplay* of(MainWindow* window);

    bool running() const { return isVisible(); }
    // Starts (on the chosen screen) or ends the display.
    void setRunning(bool on);
    // The screen the display opens on.
    QScreen* targetScreen() const;
    // Shows this chart and stays on it; null: the active chart (or each in turn).
    void setChosen(ChartDocument* document);
    ChartDocument* shown() const;
    int part() const { return m_part; }
    int partCount() const;
    // The next part (or chart), as the timer moves on.
    void advance();
    // A call just made, large over the chart for a few seconds.
    void showCall(const TableCall& call);
    const std::optional<TableCall>& call() const { return m_call; }
    // The display's choices as a menu: the chart, cycling, the screen.
    void fillMenu(QMenu* menu);

signals:
    void runningChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit PlayersDisplay(MainWindow* window);
    ~PlayersDisplay() override;
    QList<ChartDocument*> openCharts() const;
    ChartDocument* activeChart() const;
    void follow(ChartDocument* document);
    void chartChanged();
    void remember();
    QString currentKey() const;
    // The parts of the shown chart (one must be shown) for the window's size.
    const DisplayLayout& layout() const;

    MainWindow* m_window;
    QPointer<ChartDocument> m_document;
    QPointer<ChartDocument> m_chosen;
    QList<QMetaObject::Connection> m_connections;
    QTimer m_partTimer;
    QTimer m_callTimer;
    int m_part = 0;
    QString m_key;  // of the part in view, to find it again after a change
    std::optional<TableCall> m_call;
    std::vector<std::vector<std::string>> m_names;  // player seats as last drawn
    mutable std::unique_ptr<DisplayLayout> m_layout;
    mutable QSize m_layoutSize;
};

}  // namespace quillon
