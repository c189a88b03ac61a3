// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures of zoomed chart windows into a folder, for the guide and for a person to
// look at: the 128-player double chart fitted to the window, and a 16-player chart at 150 %.
// Runs offscreen; touches no real settings.
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "engine/draw.h"
#include "tests/app/charthelpers.h"

#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool write(const QPixmap& picture, const QString& dir, const char* name)
{
    const QString path = QDir(dir).filePath(QString::fromLatin1(name));
    const bool ok = picture.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zoom_screenshots OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    bool ok = true;

    quillon::MainWindow main;
    main.resize(1200, 800);
    main.show();

    quillon::ChartWindow* big = started(main, "frm128de", 128, 40);
    big->parentWidget()->showMaximized();
    big->fitToWindow();
    QApplication::processEvents();
    ok &= write(main.grab(), out, "zoom-fit-128de.png");
    closeAll(main);

    quillon::ChartWindow* small = started(main, "frm16se", 12, 4);
    small->parentWidget()->showMaximized();
    small->setZoomMode({false, 150});
    QApplication::processEvents();
    ok &= write(main.grab(), out, "zoom-150-16se.png");
    closeAll(main);
    return ok ? 0 : 1;
}
