// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures of the main window's desktop conventions into a folder, for the guide and
// for a person to look at: the File menu with recent files and shortcuts, the Windows menu
// over three cascaded charts, the window with a 32-player double elimination under way, and
// (run with QT_SCALE_FACTOR=2) the window on a high-resolution screen. Runs offscreen; touches no real settings.
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "app/recentfiles.h"
#include "app/recentfilesmenu.h"
#include "tests/app/charthelpers.h"
#include "tools/screenshottool.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The window with its menus painted where they open, one beside the other.
QPixmap withMenus(quillon::MainWindow& main, const std::vector<QMenu*>& menus, QPoint at)
{
    QPixmap picture = main.grab();
    QPainter p(&picture);
    for (QMenu* menu : menus) {
        menu->ensurePolished();
        menu->adjustSize();
        menu->popup(main.mapToGlobal(at));
        QApplication::processEvents();
        const QPixmap shown = menu->grab();
        p.drawPixmap(at, shown);
        // The next (a submenu) opens beside this one, at its entry's height.
        at.rx() += static_cast<int>(shown.width() / shown.devicePixelRatio()) - 4;
        at.ry() += static_cast<int>(shown.height() / shown.devicePixelRatio()) - 60;
        menu->hide();
    }
    return picture;
}

quillon::ChartWindow* chart(quillon::MainWindow& main, const char* templ, int players)
{
    quillon::ChartWindow* c = main.newChartWindow(templ);
    QStringList names;
    for (int i = 1; i <= players; ++i)
        names << QString("Player %1").arg(i);
    quillon::setPlayers(*c, names);
    return c;
}

}  // namespace

int main(int argc, char** argv)
{
    quillon::ScreenshotTool tool(argc, argv,
                                 "desktop_screenshots OUTDIR   (QT_SCALE_FACTOR=2 for the high-resolution picture)");
    if (!tool.ready())
        return 2;
    bool ok = true;

    quillon::MainWindow main;
    main.resize(1000, 640);
    main.show();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2")) {
        chart(main, "frm16se", 12);
        QApplication::processEvents();
        return tool.write(main.grab(), "main-window-2x.png") ? 0 : 1;
    }

    for (const char* f :
         {"/home/director/spring-open.qln", "/home/director/club-night.qln", "/home/director/league/week-12.qln"})
        quillon::RecentFiles::add(QString::fromLatin1(f));
    auto* file = main.menuBar()->findChild<QMenu*>("fileMenu");
    QMenu* recent = main.recentFiles().menu();
    emit file->aboutToShow();
    emit recent->aboutToShow();
    ok &= tool.write(withMenus(main, {file, recent}, QPoint(4, main.menuBar()->height() + 30)), "file-menu-recent.png");

    chart(main, "frm16se", 12);
    chart(main, "frm32de", 24);
    chart(main, "frm16ms", 16);
    QApplication::processEvents();
    auto* windows = main.menuBar()->findChild<QMenu*>("windowsMenu");
    emit windows->aboutToShow();
    ok &= tool.write(withMenus(main, {windows}, QPoint(280, main.menuBar()->height() + 30)),
                     "windows-menu-cascade.png");
    quillon::closeCharts(main);

    // The README's and the guide's first picture: a 32-player double elimination under way.
    main.resize(1200, 800);
    quillon::ChartWindow* played = quillon::startedChartWindow(main, "frm32de", 27, 12);
    played->parentWidget()->showMaximized();
    QApplication::processEvents();
    ok &= tool.write(main.grab(), "main-window.png");
    return ok ? 0 : 1;
}
