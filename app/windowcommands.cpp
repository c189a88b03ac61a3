// SPDX-License-Identifier: GPL-3.0-or-later
// The frame's own commands: full screen, Close All, the numbered window list, Cascade that
// keeps every chart readable, and the title naming the active chart.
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
#include <QMdiArea>
#include <QMdiSubWindow>

namespace quillon {
namespace {

const QString kFullScreenKey = QStringLiteral("MainWindow/FullScreen");

}  // namespace

QString MainWindow::windowsMenuLabel(int index, const QString& caption)
{
    QString text = caption;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    // The first nine take their number as access key, as the recent files do.
    return index < 9 ? QStringLiteral("&%1 %2").arg(index + 1).arg(text) : text;
}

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
    // Each changed chart asks on its own; Cancel keeps it and every chart after it.
    for (QMdiSubWindow* sub : m_mdi->subWindowList(QMdiArea::StackingOrder))
        if (!sub->close())
            return false;
    updateActions();
    return true;
}

void MainWindow::cascadeCharts()
{
    m_mdi->cascadeSubWindows();
    // Qt's cascade gives each window its size hint wherever it lands; a window that would
    // run off the area is made to fit, but never smaller than a readable part of its chart.
    const QSize area = m_mdi->viewport()->size();
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        const QSize least = sub->minimumSizeHint().expandedTo(kReadableChart);
        QSize size = sub->size().boundedTo(QSize(area.width() - sub->x(), area.height() - sub->y()));
        sub->resize(size.expandedTo(least));
    }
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
