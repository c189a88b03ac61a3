// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What happens between launching the program and the first command: the charts a crash
// left behind, a file named on the command line, or the splash and the welcome dialog as
// the settings say.
#include <QString>
#include <QStringList>

#include <chrono>

namespace quillon {

class MainWindow;
class SingleInstance;

struct StartUpTiming {
    std::chrono::milliseconds first{500};  // splash alone
    std::chrono::milliseconds second{2000};  // splash over the shown main window
};

class StartUp {
public:
    using Timing = StartUpTiming;

    // The whole program, as main() runs it: the application, the recovery copies in the
    // data folder, the main window, run() and the event loop. Returns the exit status.
    static int programMain(int& argc, char** argv);

    // `args` are the command-line arguments after the program name. Returns once the main
    // window is up; a welcome dialog, if shown, is still open (modal) at that point. With a
    // recovery store on the main window, the charts left by programs that are no longer
    // running are offered first (after the splash, before the welcome dialog or the file).
    static void run(MainWindow& main, const QStringList& args, Timing timing = {});

    // Files other starts hand over open in `main`, closing a welcome dialog that is up.
    static void receiveFiles(SingleInstance& instance, MainWindow& main);

    // Starts a program of its own even when one is running already.
    static inline const QString kNewInstanceOption = QStringLiteral("--new-instance");

    // All arguments joined by spaces form one path; one leading and one trailing double
    // quote are dropped. Empty when there is nothing left.
    static QString commandLinePath(const QStringList& args);
};

}  // namespace quillon
