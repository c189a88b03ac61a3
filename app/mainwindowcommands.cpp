// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's command table: every menu entry, toolbar button and shortcut, in menu order.
#include "app/aboutdialog.h"
#include "app/chartarea.h"
#include "app/chartfind.h"
#include "app/chartwindow.h"
#include "app/chartzoom.h"
#include "app/commandtable.h"
#include "app/exportcommands.h"
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "app/optionsdialog.h"
#include "app/outputcommands.h"
#include "app/playersdisplay.h"
#include "app/recordresultdialog.h"
#include "app/tableboardpanel.h"
#include "app/tablesettings.h"
#include "app/toolbaricons.h"
#include "app/windowframe.h"
#include "document/chartdocument.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QUndoGroup>

namespace quillon {
namespace {

// The keys named first, so the menus show them; the platform's standard keys for the same
// command are added after them.
QList<QKeySequence> keys(std::initializer_list<QKeySequence> wanted,
                         QKeySequence::StandardKey standard = QKeySequence::UnknownKey)
{
    // For example, keys({Ctrl+S}, Save) starts with [Ctrl+S] and then skips the platform's Ctrl+S
    // as a duplicate. With the default UnknownKey no bindings are added, so only the named keys
    // remain.
    QList<QKeySequence> out(wanted);
    for (const QKeySequence& k : QKeySequence::keyBindings(standard))
        if (!out.contains(k))
            out.append(k);
    return out;
}

// Icons come from the desktop's theme by their freedesktop names, so they match the other
// programs and stay sharp at any scale; the bundled pictures stand in without one.
QIcon themed(const char* name, const QIcon& fallback = QIcon())
{
    // Without a fallback, a name the theme lacks gives a null icon.
    return QIcon::fromTheme(QString::fromLatin1(name), fallback);
}

QIcon toolbarLook(const char* theme, ToolbarPicture picture, const char* bitmap)
{
    // The bundled picture is built from the ToolbarPicture together with its resource path and is
    // used only where the theme has no icon by that name.
    return themed(theme, toolbarIcon(picture, QString::fromLatin1(bitmap)));
}

}  // namespace

std::vector<Command> MainWindow::commandRows()
{
    // A command on the active chart, nothing without one.
    auto onChart = [this](auto command) {
        // The check still matters when an action fires while no chart is active, whatever its
        // enabled state was.
        return [this, command](bool) {
            if (ChartWindow* c = activeChart())
                command(*c);
        };
    };
    // Wraps a member slot without arguments; the action's checked flag is ignored.
    auto run = [this](void (MainWindow::*slot)()) { return [this, slot](bool) { (this->*slot)(); }; };
    // Every export row goes through exportChart with the chart's model and caption, and only the
    // kind differs.
    auto exportAs = [onChart, this](ExportKind kind) {
        return onChart([this, kind](ChartWindow& c) { exportChart(this, c.model(), c.document().caption(), kind); });
    };
    const auto chart = EnabledWhen::Chart;
    // Rows with .make hand over actions built by the Table Board and the undo group. The toolbar
    // groups used are 1, 2, 3 and 5. The rows without .menu are the Windows commands and Clear
    // List, which buildCommands and RecentFilesMenu place themselves.
    return {
        // File
        {.id = "actionNew",
         .text = tr("&New"),
         .menu = "fileMenu",
         .keys = keys({Qt::CTRL | Qt::Key_N}, QKeySequence::New),
         .icon = toolbarLook("document-new", ToolbarPicture::New, ":/new.bmp"),
         .tip = tr("New Tournament"),
         .toolbarGroup = 1,
         .run = run(&MainWindow::showNewTournament)},
        {.id = "actionOpen",
         .text = tr("&Open"),
         .menu = "fileMenu",
         .keys = keys({Qt::CTRL | Qt::Key_O}, QKeySequence::Open),
         .icon = toolbarLook("document-open", ToolbarPicture::Open, ":/open.bmp"),
         .tip = tr("Open Tournament"),
         .toolbarGroup = 1,
         .run = run(&MainWindow::open)},
        {.id = "actionSave",
         .text = tr("&Save"),
         .menu = "fileMenu",
         .keys = keys({Qt::CTRL | Qt::Key_S}, QKeySequence::Save),
         .icon = toolbarLook("document-save", ToolbarPicture::Save, ":/save.bmp"),
         .tip = tr("Save Tournament"),
         .toolbarGroup = 1,
         .enabledWhen = chart,
         .run = onChart([this](ChartWindow& c) { save(c); })},
        {.id = "actionSaveAs",
         .text = tr("Save &As"),
         .menu = "fileMenu",
         .keys = keys({Qt::CTRL | Qt::SHIFT | Qt::Key_S}, QKeySequence::SaveAs),
         .icon = themed("document-save-as"),
         .enabledWhen = chart,
         .run = onChart([this](ChartWindow& c) { saveAs(c); })},
        {.id = "actionCreateImage",
         .text = tr("Create Tournament Image"),
         .menu = "fileMenu",
         .enabledWhen = chart,
         .run = onChart([this](ChartWindow& c) { createTournamentImage(this, c.model()); })},
        {.menu = "fileMenu", .submenu = "exportMenu"},
        {.id = "actionExportStandingsCsv",
         .text = tr("Standings as &CSV…"),
         .menu = "exportMenu",
         .enabledWhen = chart,
         .run = exportAs(ExportKind::StandingsCsv)},
        {.id = "actionExportMatchesCsv",
         .text = tr("&Matches as CSV…"),
         .menu = "exportMenu",
         .enabledWhen = chart,
         .run = exportAs(ExportKind::MatchesCsv)},
        {.id = "actionExportJson",
         .text = tr("Results as &JSON…"),
         .menu = "exportMenu",
         .enabledWhen = chart,
         .run = exportAs(ExportKind::ResultsJson)},
        {.id = "actionExportPng",
         .text = tr("Picture as &PNG…"),
         .menu = "exportMenu",
         .separatorBefore = true,
         .enabledWhen = chart,
         .run = exportAs(ExportKind::Png)},
        {.id = "actionExportJpeg",
         .text = tr("Picture as JP&EG…"),
         .menu = "exportMenu",
         .enabledWhen = chart,
         .run = exportAs(ExportKind::Jpeg)},
        {.id = "actionExportSvg",
         .text = tr("Picture as &SVG…"),
         .menu = "exportMenu",
         .enabledWhen = chart,
         .run = exportAs(ExportKind::Svg)},
        {.id = "actionExportPdf",
         .text = tr("P&DF…"),
         .menu = "exportMenu",
         .separatorBefore = true,
         .enabledWhen = chart,
         .run = exportAs(ExportKind::Pdf)},
        {.id = "actionClose",
         .text = tr("&Close"),
         .menu = "fileMenu",
         .keys = keys({Qt::CTRL | Qt::Key_W, Qt::CTRL | Qt::Key_F4}, QKeySequence::Close),
         .icon = themed("window-close"),
         .enabledWhen = chart,
         .run =
             [this](bool) {
                 // Closing goes through the sub window's own close, so the chart's own handling of
                 // closing runs as it does for the window's close button.
                 if (QMdiSubWindow* sub = m_area->activeSubWindow())
                     sub->close();
                 // The enabled state is refreshed even if the chart stayed open.
                 updateActions();
             }},
        {.id = "actionPrintSlips", .menu = "fileMenu", .make = [this] { return m_tableBoard->printSlipsAction(); }},
        {.id = "actionPrintCallSheet",
         .menu = "fileMenu",
         .make = [this] { return m_tableBoard->printCallSheetAction(); }},
        {.id = "actionPrint",
         .text = tr("&Print"),
         .menu = "fileMenu",
         .keys = keys({Qt::CTRL | Qt::Key_P}, QKeySequence::Print),
         .icon = toolbarLook("document-print", ToolbarPicture::Print, ":/print.bmp"),
         .tip = tr("Print Tournament"),
         .toolbarGroup = 3,
         .enabledWhen = chart,
         .run = onChart([this](ChartWindow& c) { printTourney(this, c.model()); })},
        {.id = "actionPrintPreview",
         .text = tr("Print Pre&view…"),
         .menu = "fileMenu",
         .icon = themed("document-print-preview"),
         .enabledWhen = chart,
         .run = onChart([this](ChartWindow& c) { printPreview(this, c.model()); })},
        {.menu = "fileMenu", .submenu = "recentMenu"},
        {.id = "actionExit",
         .text = tr("&Exit"),
         .menu = "fileMenu",
         .separatorBefore = true,
         .keys = keys({Qt::CTRL | Qt::Key_Q}, QKeySequence::Quit),
         .icon = themed("application-exit"),
         .run = [this](bool) { close(); }},
        // Edit: Undo and Redo name the step they take back or do again.
        {.id = "actionUndo",
         .menu = "editMenu",
         .keys = QKeySequence::keyBindings(QKeySequence::Undo),
         .icon = themed("edit-undo", style()->standardIcon(QStyle::SP_ArrowBack)),
         .toolbarGroup = 2,
         .make = [this] { return m_undoGroup->createUndoAction(this, tr("&Undo")); }},
        {.id = "actionRedo",
         .menu = "editMenu",
         .keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
         .icon = themed("edit-redo", style()->standardIcon(QStyle::SP_ArrowForward)),
         .toolbarGroup = 2,
         .make = [this] { return m_undoGroup->createRedoAction(this, tr("&Redo")); }},
        {.id = "actionFind",
         .text = tr("&Find Player…"),
         .menu = "editMenu",
         .separatorBefore = true,
         .keys = keys({Qt::CTRL | Qt::Key_F}, QKeySequence::Find),
         .icon = themed("edit-find"),
         .enabledWhen = chart,
         .run = onChart([](ChartWindow& c) { c.find().ask(); })},
        {.id = "actionFindNext",
         .text = tr("Find &Next"),
         .menu = "editMenu",
         .keys = keys({Qt::Key_F3}, QKeySequence::FindNext),
         .enabledWhen = chart,
         .run = onChart([](ChartWindow& c) { c.find().next(); })},
        {.id = "actionFindPrevious",
         .text = tr("Find Pre&vious"),
         .menu = "editMenu",
         .keys = keys({Qt::SHIFT | Qt::Key_F3}, QKeySequence::FindPrevious),
         .enabledWhen = chart,
         .run = onChart([](ChartWindow& c) { c.find().previous(); })},
        // View: the zoom buttons also stop at the zoom's limits (ZoomStatus).
        {.id = "actionZoomIn",
         .text = tr("Zoom &In"),
         .menu = "viewMenu",
         .keys = keys({Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, QKeySequence::ZoomIn),
         .icon = themed("zoom-in"),
         .enabledWhen = chart,
         .run = onChart([](ChartWindow& c) { c.zoom().zoomIn(); })},
        {.id = "actionZoomOut",
         .text = tr("Zoom &Out"),
         .menu = "viewMenu",
         .keys = keys({Qt::CTRL | Qt::Key_Minus}, QKeySequence::ZoomOut),
         .icon = themed("zoom-out"),
         .enabledWhen = chart,
         .run = onChart([](ChartWindow& c) { c.zoom().zoomOut(); })},
        {.id = "actionActualSize",
         .text = tr("&Actual Size"),
         .menu = "viewMenu",
         .keys = keys({Qt::CTRL | Qt::Key_0}),
         .icon = themed("zoom-original"),
         .enabledWhen = chart,
         .run = onChart([](ChartWindow& c) { c.zoom().actualSize(); })},
        {.id = "actionFitToWindow",
         .text = tr("&Fit to Window"),
         .menu = "viewMenu",
         .icon = themed("zoom-fit-best"),
         .enabledWhen = chart,
         .run = onChart([](ChartWindow& c) { c.zoom().fitToWindow(); })},
        {.id = "actionTableBoard",
         .menu = "viewMenu",
         .separatorBefore = true,
         .make = [this] { return m_tableBoard->toggleViewAction(); }},
        // The hall's screen: F5 starts and stops it, as a slide show's key does.
        {.id = "actionPlayersDisplay",
         .text = tr("Players' &Display"),
         .menu = "viewMenu",
         .separatorBefore = true,
         .keys = {QKeySequence(Qt::Key_F5)},
         .icon = themed("video-display"),
         .checkable = true,
         .run = [this](bool on) { PlayersDisplay::of(this)->setRunning(on); }},
        {.menu = "viewMenu", .submenu = "displayMenu"},
        {.id = "actionFullScreen",
         .text = tr("F&ull Screen"),
         .menu = "viewMenu",
         .separatorBefore = true,
         .keys = keys({Qt::Key_F11}, QKeySequence::FullScreen),
         .icon = themed("view-fullscreen"),
         .checkable = true,
         .run = [this](bool on) { m_frame->setFullScreen(on); }},
        // Tournament
        {.id = "actionPlayers",
         .text = tr("&Players"),
         .menu = "tournamentMenu",
         .icon = toolbarLook("system-users", ToolbarPicture::Players, ":/players.ico"),
         .tip = tr("Tournament Players"),
         .toolbarGroup = 5,
         .enabledWhen = chart,
         .run = onChart([this](ChartWindow& c) { showPlayerList(c); })},
        {.id = "actionStart",
         .text = tr("&Start"),
         .menu = "tournamentMenu",
         .icon = toolbarLook("media-playback-start", ToolbarPicture::Start, ":/start.bmp"),
         .tip = tr("Start Tourney"),
         .toolbarGroup = 5,
         .enabledWhen = EnabledWhen::NotStarted,
         .run = onChart([this](ChartWindow& c) { startTournament(c); })},
        {.id = "actionWithdraw",
         .text = tr("&Withdraw Player…"),
         .menu = "tournamentMenu",
         .enabledWhen = chart,
         .run = onChart([](ChartWindow& c) { c.askWithdrawal(); })},
        {.id = "actionStandings",
         .text = tr("S&tandings"),
         .menu = "tournamentMenu",
         .run = run(&MainWindow::showStandings)},
        {.id = "actionRecordResult",
         .text = tr("&Record Result…"),
         .menu = "tournamentMenu",
         .separatorBefore = true,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_R)},
         .enabledWhen = EnabledWhen::Started,
         .run = onChart([this](ChartWindow& c) {
             // The started check is repeated here, so the dialog never opens on a chart that has
             // not started, whatever the action's enabled state.
             if (!c.document().isStarted())
                 return;
             // The dialog is modal on the chart's document and is destroyed when this lambda
             // returns.
             RecordResultDialog dialog(c.document(), this);
             dialog.exec();
         })},
        // After the result, where the chart's play goes on.
        {.id = "actionAssignTables",
         .text = tr("Assign &Free Tables"),
         .menu = "tournamentMenu",
         .enabledWhen = EnabledWhen::TablesFree,
         .run = onChart([](ChartWindow& c) { c.document().assignFreeTables(); })},
        {.id = "actionAssignTablesAutomatically",
         .text = tr("Assign Tables &Automatically"),
         .menu = "tournamentMenu",
         .checkable = true,
         .run =
             [this](bool on) {
                 // The saved setting is written first, so charts added later take it through
                 // addChartWindow.
                 TableSettings::setAssignAutomatically(on);
                 // From the next result on; switching it on changes no chart by itself.
                 for (ChartWindow* c : charts())
                     c->model().setAssignsTablesAutomatically(on);
             }},
        {.id = "actionColours",
         .text = tr("&Edit Colors"),
         .menu = "tournamentMenu",
         .separatorBefore = true,
         .enabledWhen = chart,
         .run = run(&MainWindow::showColours)},
        {.id = "actionChangeFont",
         .text = tr("&Change Font"),
         .menu = "tournamentMenu",
         .enabledWhen = chart,
         .run = onChart([this](ChartWindow& c) { changeFont(c); })},
        // Tools
        {.id = "actionPayout",
         .text = tr("&Payout Calculator"),
         .menu = "toolsMenu",
         .run = run(&MainWindow::showPayout)},
        {.id = "actionOptions",
         .text = tr("&Options"),
         .menu = "toolsMenu",
         .run =
             [this](bool) {
                 // Modal, and destroyed when the lambda returns; a new dialog is made each time.
                 OptionsDialog options(this);
                 options.exec();
             }},
        // Windows: listed afresh each time the menu opens (ChartArea::fillWindowsMenu).
        {.id = "actionTile", .text = tr("&Tile"), .run = [this](bool) { m_area->tileSubWindows(); }},
        {.id = "actionCascade", .text = tr("&Cascade"), .run = [this](bool) { m_area->cascade(); }},
        {.id = "actionNextWindow",
         .text = tr("Ne&xt"),
         .keys = keys({Qt::CTRL | Qt::Key_Tab}, QKeySequence::NextChild),
         .run = [this](bool) { m_area->activateNextSubWindow(); }},
        {.id = "actionPreviousWindow",
         .text = tr("Pre&vious"),
         .keys = keys({Qt::CTRL | Qt::SHIFT | Qt::Key_Tab}, QKeySequence::PreviousChild),
         .run = [this](bool) { m_area->activatePreviousSubWindow(); }},
        {.id = "actionCloseAll",
         .text = tr("C&lose All"),
         .run =
             [this](bool) {
                 // Each changed chart asks; one kept stops the rest.
                 if (m_area->closeAll())
                     updateActions();
             }},
        // Placed and run by the recent files' menu (RecentFilesMenu).
        {.id = "actionClearRecent", .text = tr("&Clear List")},
        // Help
        {.id = "actionHelpContents",
         .text = tr("Contents"),
         .menu = "helpMenu",
         .keys = keys({Qt::Key_F1}, QKeySequence::HelpContents),
         .icon = themed("help-contents"),
         .run = [this](bool) { HelpWindow::showContents(this); }},
        {.id = "actionAbout",
         .text = tr("&About"),
         .menu = "helpMenu",
         .icon = themed("help-about"),
         .run =
             [this](bool) {
                 // A new modal About box each time, destroyed on return.
                 AboutDialog about(this);
                 about.exec();
             }},
    };
}

void MainWindow::buildCommands()
{
    // The rows must be built first, because every action() and menu() lookup below, and those in
    // the constructor, depend on them.
    m_commands.build(this, commandRows());
    // The check mark comes from the saved setting, the same one addChartWindow hands to each new
    // chart.
    m_commands.action("actionAssignTablesAutomatically")->setChecked(TableSettings::assignAutomatically());
    // The entries marked false are exactly the menus that .submenu rows place inside File and
    // View.
    m_commands.buildMenus(menuBar(),
                          {{"fileMenu", tr("&File")},
                           {"exportMenu", tr("E&xport"), false},
                           {"recentMenu", tr("Recent &Files"), false},
                           {"editMenu", tr("&Edit")},
                           {"viewMenu", tr("&View")},
                           {"displayMenu", tr("Players' Display &Shows"), false},
                           {"tournamentMenu", tr("&Tournament")},
                           {"toolsMenu", tr("T&ools")},
                           {"windowsMenu", tr("&Windows")},
                           {"helpMenu", tr("&Help")}});
    // The print entries are brought up to date each time File opens.
    connect(m_commands.menu("fileMenu"), &QMenu::aboutToShow, m_tableBoard, &TableBoardPanel::updatePrintActions);
    QMenu* windows = m_commands.menu("windowsMenu");
    // The Windows menu is rebuilt on each opening; Close All is enabled only while any sub window
    // exists.
    connect(windows, &QMenu::aboutToShow, this, [this, windows] {
        QList<QAction*> commands;
        for (const char* name :
             {"actionTile", "actionCascade", "actionNextWindow", "actionPreviousWindow", "actionCloseAll"})
            commands << action(name);
        action("actionCloseAll")->setEnabled(!m_area->subWindowList().isEmpty());
        m_area->fillWindowsMenu(windows, commands);
    });

    QMenu* display = m_commands.menu("displayMenu");
    // The display submenu is refilled by PlayersDisplay each time it opens.
    connect(display, &QMenu::aboutToShow, this, [this, display] { PlayersDisplay::of(this)->fillMenu(display); });
    // The check mark follows the display, so it stays correct when the display stops by some other
    // way than F5 or the menu.
    connect(PlayersDisplay::of(this), &PlayersDisplay::runningChanged, m_commands.action("actionPlayersDisplay"),
            &QAction::setChecked);

    QToolBar* toolbar = addToolBar(tr("Toolbar"));
    // QMainWindow's saved state identifies toolbars by their object name.
    toolbar->setObjectName("mainToolBar");
    toolbar->setMovable(false);
    // The toolbar cannot be moved and is filled from the rows' toolbar groups.
    m_commands.fillToolbar(toolbar);
}

}  // namespace quillon
