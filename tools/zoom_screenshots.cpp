// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures of zoomed chart windows into a folder, for the guide and for a person to
// look at: the 128-player double chart fitted to the window, and a 16-player chart at 150 %.
// Runs offscreen; touches no real settings.
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "engine/draw.h"
#include "tests/app/charthelpers.h"
#include "tools/screenshottool.h"

#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A started chart of the given size, names in entered order, a few results recorded.
quillon::ChartWindow* started(quillon::MainWindow& main, const char* templ, int players, int results)
{
    quillon::ChartWindow* c = main.newChartWindow(templ);
    QStringList names;
    for (int i = 1; i <= players; ++i)
        names << QString("Player %1").arg(i);
    quillon::setPlayers(*c, names);
    c->document().start(quillon::DrawMode::Entered, [] { return 0.0; });
    const int idMain = c->model().chartTemplate().idMain;
    for (int k = 1; k <= results; ++k)
        c->pressSlot(idMain, 2 * k - (k % 3 == 0 ? 0 : 1), Qt::LeftButton, QPoint());
    return c;
}

void closeAll(quillon::MainWindow& main)
{
    for (quillon::ChartWindow* c : main.charts()) {
        c->approveNextClose();
        c->parentWidget()->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int main(int argc, char** argv)
{
    quillon::ScreenshotTool tool(argc, argv, "zoom_screenshots OUTDIR");
    if (!tool.ready())
        return 2;
    bool ok = true;

    quillon::MainWindow main;
    main.resize(1200, 800);
    main.show();

    quillon::ChartWindow* big = started(main, "frm128de", 128, 40);
    big->parentWidget()->showMaximized();
    big->fitToWindow();
    QApplication::processEvents();
    ok &= tool.write(main.grab(), "zoom-fit-128de.png");
    closeAll(main);

    quillon::ChartWindow* small = started(main, "frm16se", 12, 4);
    small->parentWidget()->showMaximized();
    small->setZoomMode({false, 150});
    QApplication::processEvents();
    ok &= tool.write(main.grab(), "zoom-150-16se.png");
    closeAll(main);
    return ok ? 0 : 1;
}
