// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: menus, toolbar and shortcuts built from the command table, each command
// routed to the active chart. Its parts: the charts' area (ChartArea), the frame's title, full
// screen and state (WindowFrame), File > Recent Files (RecentFilesMenu), the zoom in the status
// bar (ZoomStatus) and the Table Board (TableBoardPanel).
#include "app/commandtable.h"
#include "engine/chartmodel.h"

#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <cstdint>
#include <memory>
#include <optional>

class QUndoGroup;

namespace quillon {

class ChartArea;
class ChartColorsDialog;
class ChartDocument;
class ChartWindow;
class NewTournamentDialog;
class RecentFilesMenu;
class RecoveryStore;
class StandingsDialog;
class TableBoardPanel;
class WindowFrame;
class ZoomStatus;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    ChartArea* chartArea() const { return m_area; }
    WindowFrame& frame() const { return *m_frame; }
    RecentFilesMenu& recentFiles() const { return *m_recent; }
    QMenu* windowsMenu() const { return m_commands.menu("windowsMenu"); }
    // An action by its object name (actionSave, actionStart, ...); throws on a name that is
    // no command, so a typo fails at once.
    QAction* action(const QString& name) const { return m_commands.action(name); }
    // Enabled state of the commands, from the active chart.
    void updateActions();

    ChartWindow* activeChart() const;
    QList<ChartWindow*> charts() const;
    // A new chart window of a template (as New Tournament makes it), shown and active.
    ChartWindow* newChartWindow(const QString& templateName);
    // A chart window around a document, shown and active.
    ChartWindow* addChartWindow(std::unique_ptr<ChartDocument> document);
    // "UntitledN" with the lowest N no window has as its caption.
    QString nextUntitledCaption() const;
    // Where the charts keep their copies against a crash; every chart window added from
    // now on is watched by it. None by default.
    void setRecoveryStore(RecoveryStore* store);
    RecoveryStore* recoveryStore() const;

    // File > Open: the open dialog, then the file.
    void open();
    // Opens a file in a new chart window; a file that cannot be read is told in a message.
    bool openFile(const QString& path);
    void showNewTournament();
    // The commands on a chart; the menus give them the active one.
    void save(ChartWindow& chart);
    void saveAs(ChartWindow& chart);
    void showPlayerList(ChartWindow& chart);
    void startTournament(ChartWindow& chart);
    void changeFont(ChartWindow& chart);
    void showColours();
    void showPayout();
    // Random draws from a fixed seed instead of the clock, so a run can be repeated.
    void setDrawSeed(std::uint64_t seed) { m_drawSeed = seed; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The command table's rows (app/mainwindowcommands.cpp) and what is built from them.
    std::vector<Command> commandRows();
    void buildCommands();
    void chartActivated(ChartWindow* chart);
    void chartClosed();
    void showStandings();
    // The font dialog is shared by all charts and keeps the last font chosen in it.
    ChartFont fontDialogPreset(const std::string& templateName);

    ChartArea* m_area = nullptr;
    CommandTable m_commands;
    WindowFrame* m_frame = nullptr;
    RecentFilesMenu* m_recent = nullptr;
    ZoomStatus* m_zoom = nullptr;
    TableBoardPanel* m_tableBoard = nullptr;
    QUndoGroup* m_undoGroup = nullptr;
    QPointer<NewTournamentDialog> m_newTournament;
    QPointer<ChartColorsDialog> m_colours;
    QPointer<StandingsDialog> m_standings;
    QPointer<RecoveryStore> m_recovery;
    QSet<QString> m_toldProblems;  // recovery faults already shown in the status bar
    std::optional<ChartFont> m_dialogFont;
    std::optional<std::uint64_t> m_drawSeed;  // the next draw's seed when not the clock's
    QMetaObject::Connection m_activeChanged;  // the active chart's changes, for updateActions
};

}  // namespace quillon
