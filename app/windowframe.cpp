// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowframe.h"

#include "app/chartarea.h"
#include "app/chartwindow.h"
#include "app/filehold.h"
#include "app/programsettings.h"
#include "document/chartdocument.h"
#include "ui/prompter.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

namespace quillon {
namespace {

// This is the same key MainWindow's own full-screen commands use, so each reads what the other
// stored.
const QString kFullScreenKey = QStringLiteral("MainWindow/FullScreen");
const QString kGeometryKey = QStringLiteral("MainWindow/Geometry");

}  // namespace

// As a child of the window, the frame is deleted with it. The event filter watches the window's
// state changes, and the title is set at once, before any chart is followed.
WindowFrame::WindowFrame(QMainWindow& window, const ChartArea& area, QAction* fullScreen)
    : QObject(&window), m_window(window), m_area(area), m_fullScreen(fullScreen)
{
    m_window.installEventFilter(this);
    updateTitle();
}

// Old connections are dropped first, so a previously followed chart stops changing the title. A
// null chart leaves nothing connected but still refreshes the title.
void WindowFrame::follow(ChartWindow* chart)
{
    for (const QMetaObject::Connection& c : m_titleConnections)
        disconnect(c);
    m_titleConnections.clear();
    if (chart) {
        m_titleConnections << connect(&chart->document(), &ChartDocument::captionChanged, this,
                                      &WindowFrame::updateTitle);
        m_titleConnections << connect(&chart->document(), &ChartDocument::modifiedChanged, this,
                                      &WindowFrame::updateTitle);
    }
    updateTitle();
}

// The title comes from the area's active chart, not from the followed one. "[*]" is where Qt shows
// the changed mark while windowModified is set, and removes it otherwise.
void WindowFrame::updateTitle()
{
    ChartWindow* chart = m_area.activeChart();
    if (!chart) {
        m_window.setWindowTitle(kProgramTitle);
        m_window.setWindowModified(false);
        return;
    }
    // The desktop's task bar and window list name the chart the user works on.
    m_window.setWindowTitle(FileHold::shownCaption(chart->document()) + QStringLiteral("[*] \u2014 ") + kProgramTitle);
    m_window.setWindowModified(chart->document().isModified());
}

// Only the full-screen bit is changed, so a maximised state survives the round trip. The stored
// value is what restoreFullScreen reads at the next start.
void WindowFrame::setFullScreen(bool on)
{
    if (on)
        m_window.setWindowState(m_window.windowState() | Qt::WindowFullScreen);
    else
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowFullScreen);
    ProgramSettings().setValue(kFullScreenKey, on);
    m_fullScreen->setChecked(on);
}

bool WindowFrame::restoreFullScreen()
{
    const bool on = ProgramSettings().value(kFullScreenKey, false).toBool();
    if (on)
        setFullScreen(true);
    return on;
}

// Returning false lets the window handle every event as usual; the filter only observes.
bool WindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::WindowStateChange)
        m_fullScreen->setChecked(m_window.windowState() & Qt::WindowFullScreen);
    return false;
}

void WindowFrame::saveState() const
{
    ProgramSettings s;
    s.setValue(kGeometryKey, m_window.saveGeometry());
}

// An empty value means nothing was saved yet, and restoreGeometry refuses data it cannot read;
// either case returns false. If no screen's available area meets the restored frame, only its
// position moves, and its size stays.
bool WindowFrame::restoreState()
{
    ProgramSettings s;
    const QByteArray state = s.value(kGeometryKey).toByteArray();
    if (state.isEmpty() || !m_window.restoreGeometry(state))
        return false;
    // A frame left on a screen that has gone comes back to the primary one.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(m_window.frameGeometry()))
            return true;
    // primaryScreen() can be null when there is no screen, which leaves the frame where it is.
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        m_window.move(primary->availableGeometry().topLeft());
    return true;
}

// Clearing the minimised bit restores the window before it is shown, raised above others and asked
// to take focus.
void WindowFrame::bringToFront()
{
    if (m_window.isMinimized())
        m_window.setWindowState((m_window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}

}  // namespace quillon
