// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include "app/aboutdialog.h"
#include "app/chartarea.h"
#include "app/chartcolorsdialog.h"
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/documentquestions.h"
#include "app/exportcommands.h"
#include "app/filehold.h"
#include "app/filewatch.h"
#include "app/helpwindow.h"
#include "app/newtournamentdialog.h"
#include "app/optionsdialog.h"
#include "app/outputcommands.h"
#include "app/programsettings.h"
#include "app/recentfiles.h"
#include "app/standingsdialog.h"
#include "app/tableboardpanel.h"
#include "app/tablesettings.h"
#include "app/toolbaricons.h"
#include "document/chartdocument.h"
#include "document/recoverystore.h"
#include "engine/templatecatalog.h"
#include "payoutdialog/payoutdialog.h"
#include "players/playerlistdialog.h"
#include "ui/busypointer.h"
#include "ui/filefolders.h"
#include "ui/prompter.h"
#include "ui/shownmessages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoGroup>

#include <cmath>

// Resources of a static library are registered by hand, outside any namespace.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace quillon {
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    initResources();
    setObjectName("mainWindow");
    setWindowTitle(kProgramTitle);
    m_area = new ChartArea(this);
    setCentralWidget(m_area);
    m_undoGroup = new QUndoGroup(this);
    // Every save first checks the file's holder, its mode and whether it changed meanwhile.
    m_tableBoard = TableBoardPanel::install(this);
    buildCommands();
    buildZoomStatus();
    buildWindowCommands();
    connect(m_area, &ChartArea::activeChartChanged, this, &MainWindow::chartActivated);
    connect(m_area, &ChartArea::chartClosed, this, [this] {
        updateActions();
        updateFrameTitle();
    });
    resize(1200, 800);
    setAcceptDrops(true);
    updateActions();
}

MainWindow::~MainWindow()
{
    // Chart windows still alive when the frame goes must not call back into it.
    disconnect(m_activeChanged);
    for (const QMetaObject::Connection& c : m_titleConnections)
        disconnect(c);
    disconnect(m_area, nullptr, this, nullptr);
}

QAction* MainWindow::action(const QString& name) const { return m_commands.action(name); }

void MainWindow::rebuildWindowsMenu()
{
    QList<QAction*> commands;
    for (const char* name :
         {"actionTile", "actionCascade", "actionNextWindow", "actionPreviousWindow", "actionCloseAll"})
        commands << action(name);
    action("actionCloseAll")->setEnabled(!m_area->subWindowList().isEmpty());
    m_area->fillWindowsMenu(m_windowsMenu, commands);
}

ChartWindow* MainWindow::activeChart() const { return m_area->activeChart(); }

QList<ChartWindow*> MainWindow::charts() const { return m_area->charts(); }

void MainWindow::updateActions()
{
    ChartWindow* chart = activeChart();
    const bool any = chart != nullptr;
    m_commands.updateEnabled(any ? &chart->document() : nullptr);
    if (m_standings)
        m_standings->setDocument(any ? &chart->document() : nullptr);
    updateViewActions();
}

QString MainWindow::nextUntitledCaption() const
{
    QStringList captions = m_area->captions();
    for (QWidget* w : QApplication::topLevelWidgets())
        captions << ChartArea::plainTitle(w);
    for (int n = 1;; ++n) {
        const QString caption = QStringLiteral("Untitled") + QString::number(n);
        if (!captions.contains(caption, Qt::CaseSensitive))
            return caption;
    }
}

void MainWindow::showNewTournament()
{
    if (!m_newTournament) {
        m_newTournament = new NewTournamentDialog(this);
        connect(m_newTournament, &NewTournamentDialog::chosen, this,
                [this](const QString& name) { newChartWindow(name); });
    }
    m_newTournament->reset();
    m_newTournament->show();
    m_newTournament->raise();
    m_newTournament->activateWindow();
}

ChartWindow* MainWindow::newChartWindow(const QString& templateName)
{
    const ChartTemplate* t = TemplateCatalog::byName(templateName.toStdString());
    if (!t)
        return nullptr;
    auto document = std::make_unique<ChartDocument>(std::make_unique<ChartModel>(*t));
    document->setUntitledCaption(nextUntitledCaption());
    document->model().setAllGamesVisible(false);
    return addChartWindow(std::move(document));
}

ChartWindow* MainWindow::addChartWindow(std::unique_ptr<ChartDocument> document)
{
    FileHold::of(*document);
    auto* chart = new ChartWindow(std::move(document));
    new FileWatch(chart->document(), chart);
    m_undoGroup->addStack(&chart->document().undoStack());
    if (m_recovery)
        m_recovery->watch(chart->document());
    chart->model().setAssignsTablesAutomatically(TableSettings::assignAutomatically());
    m_area->addChart(chart);
    return chart;
}

void MainWindow::setRecoveryStore(RecoveryStore* store)
{
    m_recovery = store;
    if (!store)
        return;
    // Crash protection that is off shows, once for each cause rather than every few seconds.
    auto tell = [this](const QString& why) {
        const QString text =
            tr("Recovery copies cannot be written (%1): changes are not protected against a crash.").arg(why);
        if (m_toldProblems.contains(text))
            return;
        m_toldProblems.insert(text);
        statusBar()->showMessage(text);
    };
    if (!store->isActive())
        tell(store->problem());
    connect(store, &RecoveryStore::copyNotWritten, this, tell);
}

RecoveryStore* MainWindow::recoveryStore() const { return m_recovery; }

void MainWindow::chartActivated(ChartWindow* chart)
{
    disconnect(m_activeChanged);
    updateActions();
    m_undoGroup->setActiveStack(chart ? &chart->document().undoStack() : nullptr);
    if (chart)
        m_activeChanged = connect(&chart->document(), &ChartDocument::changed, this, &MainWindow::updateActions);
    followZoom(chart);
    m_tableBoard->follow(chart ? &chart->document() : nullptr);
    followTitle(chart);
}

void MainWindow::open()
{
    const QString path = Prompter::instance().openFileName(this, kProgramTitle, QStringLiteral("*.qln"));
    if (!path.isEmpty())
        openFile(path);
}

bool MainWindow::openFile(const QString& path)
{
    // One window per file: a second way to the same file shows the window that has it.
    for (ChartWindow* open : charts()) {
        if (FileHold::sameFile(open->document().fileName(), path)) {
            m_area->activateChart(open);
            bringToFront();
            return true;
        }
    }
    std::unique_ptr<FileLock> lock;
    bool readOnly = false;
    if (!FileHold::mayOpen(path, this, lock, readOnly))
        return false;
    QString error;
    std::unique_ptr<ChartDocument> document;
    {
        BusyPointer busy;
        document = ChartDocument::open(path, error);
    }
    if (!document) {
        // Let go before the message: its event loop may bring the same file again.
        lock.reset();
        Prompter::instance().message(this, kProgramTitle, shownMessage(error), Prompter::Icon::Warning);
        return false;
    }
    FileHold::attach(*document, std::move(lock), readOnly);
    ChartWindow* chart = addChartWindow(std::move(document));
    rememberFile(chart->document());
    updateActions();
    return true;
}

void MainWindow::save()
{
    if (ChartWindow* c = activeChart())
        save(*c);
}

void MainWindow::saveAs()
{
    if (ChartWindow* c = activeChart())
        saveAs(*c);
}

void MainWindow::save(ChartWindow& chart)
{
    const FileFolders::SuggestedSaveName name(suggestedFileName(chart));
    if (DocumentQuestions::save(this, chart.document()))
        rememberFile(chart.document());
}

void MainWindow::saveAs(ChartWindow& chart)
{
    const FileFolders::SuggestedSaveName name(suggestedFileName(chart));
    if (DocumentQuestions::saveAs(this, chart.document()))
        rememberFile(chart.document());
}

void MainWindow::print()
{
    if (ChartWindow* c = activeChart())
        printTourney(this, c->model());
}

void MainWindow::printPreview()
{
    if (ChartWindow* c = activeChart())
        quillon::printPreview(this, c->model());
}

void MainWindow::showStandings()
{
    if (!m_standings)
        m_standings = new StandingsDialog(this);
    ChartWindow* c = activeChart();
    m_standings->setDocument(c ? &c->document() : nullptr);
    m_standings->show();
    m_standings->raise();
    m_standings->activateWindow();
}

void MainWindow::createImage()
{
    if (ChartWindow* c = activeChart())
        createTournamentImage(this, c->model());
}

void MainWindow::showPlayerList()
{
    if (ChartWindow* c = activeChart())
        showPlayerList(*c);
}

void MainWindow::showPlayerList(ChartWindow& window)
{
    QPointer<ChartWindow> chart = &window;
    PlayerListRequest request;
    {
        PlayerListDialog dialog(PlayerListSetup::of(window.model()), &window);
        dialog.exec();
        request = dialog.request();
    }
    // The chart may have closed while the list was open.
    if (chart)
        chart->document().applyPlayerList(request);
}

void MainWindow::startTournament()
{
    if (ChartWindow* c = activeChart())
        startTournament(*c);
}

void MainWindow::startTournament(ChartWindow& window)
{
    ChartWindow* chart = &window;
    if (chart->document().isStarted())
        return;
    Prompter& prompter = Prompter::instance();
    DrawMode mode;
    if (chart->model().seeded()) {
        const auto answer = prompter.ask(chart, kProgramTitle,
                                         tr("You are about to start your seeded tournament. Continue?"),
                                         Prompter::Buttons::YesNo, Prompter::Icon::Question);
        if (answer != Prompter::Answer::Yes)
            return;
        mode = DrawMode::Seeded;
    } else {
        const auto answer = prompter.ask(chart, kProgramTitle, tr("Would you like to randomize the players?"),
                                         Prompter::Buttons::YesNoCancel, Prompter::Icon::Question);
        if (answer == Prompter::Answer::Cancel)
            return;
        mode = answer == Prompter::Answer::Yes ? DrawMode::Random : DrawMode::Entered;
    }
    // From the clock, unless a fixed seed was set: then each draw takes the next one.
    std::optional<std::uint64_t> seed;
    if (m_drawSeed)
        seed = (*m_drawSeed)++;
    chart->document().start(mode, Draw::uniformSource(seed));
}

ChartFont MainWindow::fontDialogPreset(const std::string& templateName)
{
    // Before its first use the dialog holds a small screen font; the 64-player single
    // elimination chart never set that preset, so opened from there it shows no face.
    if (!m_dialogFont) {
        ChartFont preset;
        preset.size = 7.0f;
        if (templateName == "frm64se")
            return ChartFont{"", 7.0f};
        preset.face = "Small Fonts";
        m_dialogFont = preset;
    }
    return *m_dialogFont;
}

void MainWindow::changeFont()
{
    if (ChartWindow* c = activeChart())
        changeFont(*c);
}

void MainWindow::changeFont(ChartWindow& window)
{
    ChartWindow* chart = &window;
    const std::optional<ChartFont> chosen = Prompter::instance().pickFont(
        chart, fontDialogPreset(chart->model().chartTemplate().name));
    if (!chosen)
        return;
    m_dialogFont = *chosen;
    if (const auto problem = chart->document().applyFont(*chosen))
        Prompter::instance().message(chart, tr("Error"), shownMessage(*problem), Prompter::Icon::Critical);
}

void MainWindow::showPayout()
{
    QPointer<ChartWindow> chart = activeChart();
    PayoutDialog dialog(chart ? std::optional(PayoutChart::of(chart->model())) : std::nullopt, this);
    connect(&dialog, &PayoutDialog::applied, this, [chart](const QStringList& amounts) {
        if (!chart)
            return;
        std::vector<std::string> rows;
        for (const QString& amount : amounts)
            rows.push_back(amount.toStdString());
        chart->document().applyPayouts(rows);
    });
    dialog.exec();
}

void MainWindow::showColours()
{
    ChartWindow* chart = activeChart();
    if (!m_colours) {
        if (!chart)
            return;
        m_colours = new ChartColorsDialog(chart->document(), this);
    }
    m_colours->show();
    m_colours->raise();
    m_colours->activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Every chart asks first; a Cancel anywhere keeps everything open, and the answers
    // already given hold for this close only.
    const QList<ChartWindow*> all = charts();
    for (ChartWindow* chart : all) {
        if (!chart->mayClose()) {
            event->ignore();
            return;
        }
    }
    for (ChartWindow* chart : all)
        chart->approveNextClose();
    m_area->closeAllAsked();
    saveWindowState();
    event->accept();
}

void MainWindow::assignFreeTables()
{
    if (ChartWindow* c = activeChart())
        c->document().assignFreeTables();
}

void MainWindow::setAssignTablesAutomatically(bool on)
{
    TableSettings::setAssignAutomatically(on);
    // From the next result on; switching it on changes no chart by itself.
    for (ChartWindow* chart : charts())
        chart->model().setAssignsTablesAutomatically(on);
}

// --- Desktop conventions: shortcuts, icons, recent files, window arrangement, drops,
// window state ---

namespace {

const QString kGeometryKey = QStringLiteral("MainWindow/Geometry");

}  // namespace

void MainWindow::rebuildRecentMenu()
{
    m_recentMenu->clear();
    const QStringList files = RecentFiles::list();
    for (int i = 0; i < files.size(); ++i) {
        QString label = files[i];
        label.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* a = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(label));
        a->setData(files[i]);
        connect(a, &QAction::triggered, this, [this, path = files[i]] { openRecent(path); });
    }
    if (!files.isEmpty())
        m_recentMenu->addSeparator();
    m_recentMenu->addAction(action("actionClearRecent"));
    action("actionClearRecent")->setEnabled(!files.isEmpty());
}

void MainWindow::rememberFile(const ChartDocument& document)
{
    RecentFiles::add(document.fileName());
    rebuildRecentMenu();
}

void MainWindow::openRecent(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        RecentFiles::remove(path);
        rebuildRecentMenu();
        Prompter::instance().message(
            this, kProgramTitle,
            tr("%1 no longer exists. It has been removed from the list of recent files.").arg(path),
            Prompter::Icon::Warning);
        return;
    }
    openFile(path);
}

void MainWindow::saveWindowState() const
{
    ProgramSettings s;
    s.setValue(kGeometryKey, saveGeometry());
}

bool MainWindow::restoreWindowState()
{
    ProgramSettings s;
    const QByteArray state = s.value(kGeometryKey).toByteArray();
    if (state.isEmpty() || !restoreGeometry(state))
        return false;
    // A frame left on a screen that has gone comes back to the primary one.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(frameGeometry()))
            return true;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        move(primary->availableGeometry().topLeft());
    return true;
}

QStringList MainWindow::droppedCharts(const QMimeData* data)
{
    QStringList files;
    if (!data)
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(".qln"), Qt::CaseInsensitive))
            files << url.toLocalFile();
    return files;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedCharts(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QStringList files = droppedCharts(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    for (const QString& file : files)
        openFile(file);
}

void MainWindow::bringToFront()
{
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

// --- end desktop conventions ---

// --- View: zoom ---

void MainWindow::buildZoomStatus()
{
    m_zoomStatus = new QLabel(this);
    m_zoomStatus->setObjectName("zoomStatus");
    m_zoomStatus->setToolTip(tr("Zoom of the active chart"));
    statusBar()->addPermanentWidget(m_zoomStatus);
}

void MainWindow::followZoom(ChartWindow* chart)
{
    disconnect(m_zoomChanged);
    if (chart)
        m_zoomChanged = connect(chart, &ChartWindow::zoomChanged, this, &MainWindow::updateViewActions);
    updateViewActions();
}

void MainWindow::updateViewActions()
{
    ChartWindow* chart = activeChart();
    if (!chart) {
        m_zoomStatus->clear();
        return;
    }
    const QString percent = QStringLiteral("%1%").arg(std::lround(chart->zoomPercent()));
    m_zoomStatus->setText(chart->zoomMode().fit ? tr("Zoom %1 (fit to window)").arg(percent)
                                                : tr("Zoom %1").arg(percent));
    action("actionZoomIn")->setEnabled(chart->zoomPercent() < Zoom::kMaxPercent);
    action("actionZoomOut")->setEnabled(chart->zoomPercent() > Zoom::kMinPercent);
}

// --- end view ---

}  // namespace quillon
