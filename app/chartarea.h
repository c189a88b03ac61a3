// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's multiple-document area: one child window per chart, placed so each
// new one cascades below the one before, the Windows menu's numbered list, Tile, Cascade
// and Close All, and which chart is active.
#include <QMdiArea>

class QMenu;

namespace quillon {

class ChartWindow;

class ChartArea : public QMdiArea {
    Q_OBJECT
public:
    explicit ChartArea(QWidget* parent = nullptr);
    ~ChartArea() override;

    // The chart the commands act on: the active one, else the one active last (without
    // focus in the frame, as in tests or with another program in front).
    ChartWindow* activeChart() const;
    QList<ChartWindow*> charts() const;
    // Adds a chart in a child window of its own, placed and active.
    void addChart(ChartWindow* chart);
    void activateChart(const ChartWindow* chart);
    // The captions of the child windows, without the modified mark's placeholder.
    QStringList captions() const;

    // Each changed chart asks on its own; Cancel keeps it and every chart after it.
    bool closeAll();
    // Closes every window without asking (their charts have been asked already).
    void closeAllAsked();
    // Qt's cascade, every window kept at least kReadableChart and inside the area if it fits.
    void cascade();
    static constexpr QSize kReadableChart{320, 240};

    // The Windows menu: the given commands, then the numbered list of the windows, the
    // active one checked.
    void fillWindowsMenu(QMenu* menu, const QList<QAction*>& commands);
    // "&1 caption" for the first nine windows of the Windows menu.
    static QString windowsMenuLabel(int index, const QString& caption);
    // A window title without the modified mark's placeholder.
    static QString plainTitle(const QWidget* window);

signals:
    // The active chart changed, to another chart or to none (null).
    void activeChartChanged(ChartWindow* chart);
    // A chart's window has gone.
    void chartClosed();

private:
    // Cascaded below the window before it, as large as its chart or the area allows.
    void placeNewWindow(QMdiSubWindow* sub);
};

}  // namespace quillon
