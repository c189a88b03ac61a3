// SPDX-License-Identifier: GPL-3.0-or-later
// The program as quillon's main() runs it, started by the single-instance test as a child
// process. One thing is added: whenever the set of open charts changes, their file names
// are written to standard output as one line "charts: A|B", so the test sees what opened.
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

using namespace std::chrono_literals;

void reportCharts()
{
    static QString last;
    QStringList files;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<quillon::MainWindow*>(window))
            for (quillon::ChartWindow* chart : main->charts())
                files << chart->document().fileName();
    const QString line = QStringLiteral("charts: ") + files.join(QLatin1Char('|'));
    if (!files.isEmpty() && line != last) {
        last = line;
        std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    }
}

void startReporting()
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, reportCharts);
    timer->start(20ms);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startReporting)

int main(int argc, char** argv) { return quillon::StartUp::programMain(argc, argv); }
