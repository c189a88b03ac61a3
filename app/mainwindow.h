// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: one action per command, shared by the menus and the toolbar, each
// routed to the active chart; the chart windows in a multiple-document area.
#include "app/commandtable.h"
#include "engine/chartmodel.h"

#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <cstdint>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class QMenu;
class QToolBar;
class QUndoGroup;

namespace quillon {

class ChartArea;
class ChartColorsDialog;
class ChartDocument;
class ChartWindow;
class NewTournamentDialog;
class RecoveryStore;
class StandingsDialog;
class TableBoardPanel;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    ChartWindow* activeChart() const;
    QList<ChartWindow*> charts() const;
    // A new chart window of a template (as New Tournament makes it), shown and active.
    ChartWindow* newChartWindow(const QString& templateName);
    // A chart window around a document, shown and active.
    ChartWindow* addChartWindow(std::unique_ptr<ChartDocument> document);

    // Where the charts keep their copies against a crash; every chart window added from
    // now on is watched by it. None by default.
    void setRecoveryStore(RecoveryStore* store);
    RecoveryStore* recoveryStore() const;

    // File > Open: the open dialog, then the file.
    void open();
    // Opens a file in a new chart window; a file that cannot be read is told in a message.
    bool openFile(const QString& path);

    // The commands on the active chart; nothing without one.
    void save();
    void saveAs();
    void print();
    void printPreview();
    void createImage();
    // Tournament > Standings (app/standingsdialog).
    void showStandings();
    void showPlayerList();
    void startTournament();
    void changeFont();
    // The same on a given chart.
    void save(ChartWindow& chart);
    void saveAs(ChartWindow& chart);
    void showPlayerList(ChartWindow& chart);
    void startTournament(ChartWindow& chart);
    // Random draws from a fixed seed instead of the clock, so a run can be repeated.
    void setDrawSeed(std::uint64_t seed) { m_drawSeed = seed; }
    void changeFont(ChartWindow& chart);
    void showColours();
    void showPayout();
    void showNewTournament();

    // Enabled state of the commands, from the active chart.
    void updateActions();

    // An action by its object name (actionSave, actionStart, ...); throws on a name that is
    // no command, so a typo fails at once.
    QAction* action(const QString& name) const;

    // "UntitledN" with the lowest N no window has as its caption.
    QString nextUntitledCaption() const;

    // The font dialog is shared by all charts and keeps the last font chosen in it.
    ChartFont fontDialogPreset(const std::string& templateName);

    // --- Desktop conventions: recent files, window arrangement, drops, window state ---
    // File > Recent Files: opens the file, or removes it from the list with a message
    // when it has gone.
    void openRecent(const QString& path);
    QMenu* recentMenu() const { return m_recentMenu; }
    QMenu* windowsMenu() const { return m_windowsMenu; }
    ChartArea* chartArea() const { return m_area; }
    // The frame's size, position and maximised state, kept in the settings store.
    void saveWindowState() const;
    bool restoreWindowState();
    // The .qln files among dropped URLs.
    static QStringList droppedCharts(const QMimeData* data);
    // Brings the frame in front of other programs' windows (a file handed over by a
    // second start).
    void bringToFront();
    // --- end desktop conventions ---

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The command table (app/mainwindowcommands.cpp) and what is built from it.
    std::vector<Command> commandRows();
    void buildCommands();
    void rebuildWindowsMenu();
    void rebuildRecentMenu();
    void rememberFile(const ChartDocument& document);
    void chartActivated(ChartWindow* chart);

    ChartArea* m_area = nullptr;
    QMenu* m_windowsMenu = nullptr;
    QMenu* m_recentMenu = nullptr;
    QToolBar* m_toolbar = nullptr;
    CommandTable m_commands;
    QPointer<NewTournamentDialog> m_newTournament;
    QPointer<ChartColorsDialog> m_colours;
    QPointer<StandingsDialog> m_standings;
    QPointer<RecoveryStore> m_recovery;
    std::optional<ChartFont> m_dialogFont;
    std::optional<std::uint64_t> m_drawSeed;  // the next draw's seed when not the clock's
    QUndoGroup* m_undoGroup = nullptr;
    QMetaObject::Connection m_activeChanged;  // the active chart's changes, for updateActions

public:
    // Tournament > Assign Free Tables on the active chart.
    void assignFreeTables();
    // Tournament > Assign Tables Automatically: kept in the settings and handed to every chart.
    void setAssignTablesAutomatically(bool on);

    // --- Frame commands (app/windowcommands.cpp) ---
    // View > Full Screen; kept in the settings until the user leaves it.
    void setFullScreen(bool on);
    // Back in full screen when the last run left it so; true then.
    bool restoreFullScreen();
    // Windows > Close All: each changed chart asks; false when one was kept.
    bool closeAllCharts();
    // What Save and Save As propose: the tournament's name, else the chart's caption.
    static QString suggestedFileName(const ChartWindow& chart);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildWindowCommands();
    void updateFrameTitle();
    void followTitle(ChartWindow* chart);
    QList<QMetaObject::Connection> m_titleConnections;  // the active chart's caption and mark
    // --- end frame commands ---

private:
    void showRecordResult();

    // View > Zoom In, Zoom Out, Actual Size, Fit to Window on the active chart, and its zoom
    // in the status bar.
    void buildZoomStatus();
    void updateViewActions();
    void followZoom(ChartWindow* chart);
    QLabel* m_zoomStatus = nullptr;
    TableBoardPanel* m_tableBoard = nullptr;
    QSet<QString> m_toldProblems;  // recovery faults already shown in the status bar
    QMetaObject::Connection m_zoomChanged;  // the active chart's zoom, for the status bar
};

}  // namespace quillon
