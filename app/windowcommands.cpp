// SPDX-License-Identifier: GPL-3.0-or-later
// The frame's own commands: full screen, Close All and the title naming the active chart.
#include "app/chartarea.h"
#include "app/chartdrop.h"
#include "app/chartwindow.h"
#include "app/filehold.h"
#include "app/mainwindow.h"
#include "app/programsettings.h"
#include "document/chartdocument.h"
#include "ui/filefolders.h"
#include "ui/prompter.h"

#include <QAction>
#include <QEvent>

namespace quillon {
namespace {

const QString kFullScreenKey = QStringLiteral("MainWindow/FullScreen");

}  // namespace

void MainWindow::buildWindowCommands()
{
    new ChartDropFilter(*this);
    updateFrameTitle();
}

void MainWindow::setFullScreen(bool on)
{
    if (on)
        setWindowState(windowState() | Qt::WindowFullScreen);
    else
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    ProgramSettings().setValue(kFullScreenKey, on);
    action("actionFullScreen")->setChecked(on);
}

bool MainWindow::restoreFullScreen()
{
    const bool on = ProgramSettings().value(kFullScreenKey, false).toBool();
    if (on)
        setFullScreen(true);
    return on;
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The window manager may leave full screen by itself; the menu follows.
    if (event->type() == QEvent::WindowStateChange)
        // Before the commands are built there is nothing to follow.
        if (QAction* full = m_commands.find("actionFullScreen"))
            full->setChecked(windowState() & Qt::WindowFullScreen);
}

bool MainWindow::closeAllCharts()
{
    if (!m_area->closeAll())
        return false;
    updateActions();
    return true;
}

QString MainWindow::suggestedFileName(const ChartWindow& chart)
{
    const ChartDocument& document = chart.document();
    return FileFolders::suggestedName(QString::fromStdString(document.model().detail(Detail::TourneyName)),
                                      document.caption());
}

void MainWindow::updateFrameTitle()
{
    ChartWindow* chart = activeChart();
    if (!chart) {
        setWindowTitle(kProgramTitle);
        setWindowModified(false);
        return;
    }
    // The desktop's task bar and window list name the chart the user works on.
    setWindowTitle(FileHold::shownCaption(chart->document()) + QStringLiteral("[*] \u2014 ") + kProgramTitle);
    setWindowModified(chart->document().isModified());
}

void MainWindow::followTitle(ChartWindow* chart)
{
    for (const QMetaObject::Connection& c : m_titleConnections)
        disconnect(c);
    m_titleConnections.clear();
    if (chart) {
        m_titleConnections << connect(&chart->document(), &ChartDocument::captionChanged, this,
                                      &MainWindow::updateFrameTitle);
        m_titleConnections << connect(&chart->document(), &ChartDocument::modifiedChanged, this,
                                      &MainWindow::updateFrameTitle);
    }
    updateFrameTitle();
}

}  // namespace quillon
