// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's frame: the title naming the active chart with its changed mark, View > Full
// Screen (remembered until the user leaves it), the size and place kept between runs, and
// coming in front of other programs' windows.
#include <QList>
#include <QObject>

class QAction;
class QMainWindow;

namespace quillon {

class ChartArea;
class ChartWindow;

class WindowFrame : public QObject {
    Q_OBJECT
public:
    // `fullScreen` is the checkable View > Full Screen command, kept in step with the window.
    WindowFrame(QMainWindow& window, const ChartArea& area, QAction* fullScreen);

    // The title follows this chart's caption and changed mark; null for none.
    void follow(ChartWindow* chart);
    // The title from the area's active chart, or the program's name without one.
    void updateTitle();

    void setFullScreen(bool on);
    // Back in full screen when the last run left it so; true then.
    bool restoreFullScreen();
    // The frame's size, position and maximised state, kept in the settings store.
    void saveState() const;
    bool restoreState();
    // For a file handed over by a second start.
    void bringToFront();

protected:
    // The window manager may leave full screen by itself; the command follows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow& m_window;
    const ChartArea& m_area;
    QAction* m_fullScreen;
    QList<QMetaObject::Connection> m_titleConnections;  // the followed chart's caption and mark
};

}  // namespace quillon
