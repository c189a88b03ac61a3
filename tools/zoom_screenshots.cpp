// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures of zoomed chart windows into a folder, for the guide and for a person to
// look at: the 128-player double chart fitted to the window, and a 16-player chart at 150 %.
// Runs offscreen; touches no real settings.
#include "app/chartzoom.h"
#include "tools/screenshottool.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>

int main(int argc, char** argv)
{
    quillon::ScreenshotTool tool(argc, argv, "zoom_screenshots OUTDIR");
    if (!tool.ready())
        return 2;
    bool ok = true;

    quillon::MainWindow main;
    main.resize(1200, 800);
    main.show();

    quillon::ChartWindow* big = quillon::startedChartWindow(main, "frm128de", 128, 40);
    big->parentWidget()->showMaximized();
    big->zoom().fitToWindow();
    QApplication::processEvents();
    ok &= tool.write(main.grab(), "zoom-fit-128de.png");
    quillon::closeCharts(main);

    quillon::ChartWindow* small = quillon::startedChartWindow(main, "frm16se", 12, 4);
    small->parentWidget()->showMaximized();
    // A chart this small opens fitted to its window; the zoom is chosen once it has opened.
    QApplication::processEvents();
    small->zoom().setMode({false, 150});
    // The zoom keeps the middle of the view; the picture starts at the first round.
    if (auto* scroll = small->findChild<QScrollArea*>()) {
        scroll->horizontalScrollBar()->setValue(0);
        scroll->verticalScrollBar()->setValue(0);
    }
    QApplication::processEvents();
    ok &= tool.write(main.grab(), "zoom-150-16se.png");
    quillon::closeCharts(main);
    return ok ? 0 : 1;
}
