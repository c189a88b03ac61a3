// SPDX-License-Identifier: GPL-3.0-or-later
// The program as quillon's main() runs it, started by the recovery test as a child process.
// One thing is added: once the chart named on the command line is open, the copy interval
// is shortened (the test stays quick) and the chart's first player slot is pressed with
// the left button, as a click on it does. Then the program runs until it is killed.
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "document/recoverystore.h"

#include <QApplication>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

void pressOnceOpen()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<quillon::MainWindow*>(window);
        quillon::ChartWindow* chart = main ? main->activeChart() : nullptr;
        if (chart && main->recoveryStore()) {
            main->recoveryStore()->setInterval(100ms);
            chart->pressSlot(chart->model().chartTemplate().idMain, 1, Qt::LeftButton, QPoint());
            return;
        }
    }
    QTimer::singleShot(20ms, pressOnceOpen);
}

// Runs as the application object is made, before the program's own start-up.
void schedulePress() { QTimer::singleShot(0, pressOnceOpen); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(schedulePress)

int main(int argc, char** argv) { return quillon::StartUp::programMain(argc, argv); }
