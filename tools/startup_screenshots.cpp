// SPDX-License-Identifier: GPL-3.0-or-later
// Writes PNG pictures of the start-up windows, New Tournament and the help window into a
// folder, for the user guide and for a person to look at. Runs offscreen; touches no real
// settings.
#include "app/aboutdialog.h"
#include "app/chartwindow.h"
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "app/newtournamentdialog.h"
#include "app/optionsdialog.h"
#include "app/splashscreen.h"
#include "app/welcomedialog.h"
#include "tests/app/charthelpers.h"
#include "tools/screenshottool.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Shows the widget and processes events before grabbing it, then prints "wrote" or "FAILED" with
// the path and returns whether the save worked.
bool save(QWidget& w, const QString& dir, const char* name)
{
    w.show();
    QApplication::processEvents();
    const QString path = QDir(dir).filePath(QString::fromLatin1(name));
    const bool ok = w.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    // ScreenshotTool sets the offscreen platform and scratch settings and needs exactly one
    // argument; without it ready() is false and the program exits with 2.
    quillon::ScreenshotTool tool(argc, argv, "startup_screenshots OUTDIR");
    if (!tool.ready())
        return 2;
    const QString out = tool.outDir();

    // The main window is built first because the dialogs below take it as their parent or owner.
    quillon::MainWindow main;
    bool ok = true;
    quillon::SplashScreen splash;
    ok &= save(splash, out, "startup-splash.png");
    quillon::WelcomeDialog welcome(main);
    ok &= save(welcome, out, "startup-welcome.png");
    quillon::NewTournamentDialog newTournament(&main);
    ok &= save(newTournament, out, "new-tournament.png");
    quillon::OptionsDialog options(&main);
    // The splash option is checked so its picture shows the box ticked.
    options.chkSplash()->setChecked(true);
    ok &= save(options, out, "startup-options.png");
    quillon::AboutDialog about(&main);
    ok &= save(about, out, "startup-about.png");
    quillon::HelpWindow help(&main);
    ok &= save(help, out, "help-contents.png");
    // One help window is saved four times, each time after a different page is shown.
    help.showPage("tournament.html");
    ok &= save(help, out, "help-tournament.png");
    help.showPage("formats.html");
    ok &= save(help, out, "help-formats.png");
    help.showPage("startup.html");
    ok &= save(help, out, "help-startup.png");

    // A chart with a result not yet saved: the caption's mark and Undo naming the step.
    main.resize(1100, 700);
    quillon::ChartWindow* chart = main.newChartWindow("frm16se");
    QStringList names;
    for (const char* n : {"Anna Smith", "Ben Ortiz", "Cleo Park", "Dev Rao", "Eli Stone", "Fay Lund", "Gus Kerr",
                          "Hana Mori", "Ivo Beck", "Jill Yates", "Kai Dunn", "Lea Holt"})
        names << QString::fromLatin1(n);
    quillon::setPlayers(*chart, names);
    chart->document().start(quillon::DrawMode::Entered, [] { return 0.0; });
    // The chart is saved to the scratch folder after the draw and before the press, so that press
    // is the one unsaved change the caption marks and Undo names.
    chart->document().saveTo(QDir(tool.scratchDir()).filePath("spring.qln"), *new QString);
    chart->pressSlot(chart->model().chartTemplate().idMain, 1, Qt::LeftButton, QPoint());
    // The chart is maximized inside the main window, which was sized to 1100x700 above, before the
    // whole main window is grabbed.
    chart->parentWidget()->showMaximized();
    ok &= save(main, out, "main-window-undo.png");
    return ok ? 0 : 1;
}
