// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include "app/chartarea.h"
#include "app/chartcolorsdialog.h"
#include "app/chartdrop.h"
#include "app/chartwindow.h"
#include "app/documentquestions.h"
#include "app/filehold.h"
#include "app/filewatch.h"
#include "app/newtournamentdialog.h"
#include "app/recentfilesmenu.h"
#include "app/standingsdialog.h"
#include "app/tableboardpanel.h"
#include "app/tablesettings.h"
#include "app/windowframe.h"
#include "app/zoomstatus.h"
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
#include <QStatusBar>
#include <QUndoGroup>

// Resources of a static library are registered by hand, outside any namespace.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace quillon {
namespace {

// What Save and Save As propose: the tournament's name, else the chart's caption.
QString suggestedFileName(const ChartWindow& chart)
{
    const ChartDocument& document = chart.document();
    return FileFolders::suggestedName(QString::fromStdString(document.model().detail(Detail::TourneyName)),
                                      document.caption());
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    // Registered before anything else, because buildCommands below asks for bundled pictures by
    // their ":/" paths.
    initResources();
    setObjectName("mainWindow");
    setWindowTitle(kProgramTitle);
    m_area = new ChartArea(this);
    setCentralWidget(m_area);
    m_undoGroup = new QUndoGroup(this);
    // The Table Board and the undo group must exist before buildCommands, whose rows take their
    // actions from both and whose File menu is wired to the Table Board.
    m_tableBoard = TableBoardPanel::install(this);
    // Commands come before the frame, the recent files and the zoom, because each of those is
    // handed actions or a menu by name, and a name that is not yet built throws.
    buildCommands();
    m_frame = new WindowFrame(*this, *m_area, action("actionFullScreen"));
    m_recent = new RecentFilesMenu(this, m_commands.menu("recentMenu"), action("actionClearRecent"));
    // A file picked from Recent Files goes through the same path as File > Open, so an already
    // open file is only brought forward.
    connect(m_recent, &RecentFilesMenu::chosen, this, &MainWindow::openFile);
    m_zoom = new ZoomStatus(*m_area, statusBar(), action("actionZoomIn"), action("actionZoomOut"));
    new ChartDropFilter(*this);
    // These two signals drive all later updating: activation re-points the commands, undo, zoom,
    // table board and frame, and closing refreshes the enabled state and the title.
    connect(m_area, &ChartArea::activeChartChanged, this, &MainWindow::chartActivated);
    connect(m_area, &ChartArea::chartClosed, this, &MainWindow::chartClosed);
    resize(1200, 800);
    setAcceptDrops(true);
    // No chart exists yet, so this sets every command against a null document.
    updateActions();
}

MainWindow::~MainWindow()
{
    // Chart windows still alive (open, or closed and not yet deleted) go down with the frame
    // after its members; what they send on the way must not reach it or its parts.
    disconnect(m_area, nullptr, this, nullptr);
    // This connection has the active document as its sender, so the disconnect from m_area above
    // does not cover it.
    disconnect(m_activeChanged);
    // Detaches the frame and the zoom from any chart, as chartActivated does when no chart is
    // active.
    m_frame->follow(nullptr);
    m_zoom->follow(nullptr);
}

ChartWindow* MainWindow::activeChart() const { return m_area->activeChart(); }

QList<ChartWindow*> MainWindow::charts() const { return m_area->charts(); }

// Called on activation, on closing, after a file opens and on each change to the active document
// through m_activeChanged.
void MainWindow::updateActions()
{
    ChartWindow* chart = activeChart();
    const bool any = chart != nullptr;
    m_commands.updateEnabled(any ? &chart->document() : nullptr);
    // The standings dialog exists only once it has been shown; until then there is nothing to keep
    // in step.
    if (m_standings)
        m_standings->setDocument(any ? &chart->document() : nullptr);
    m_zoom->refresh();
}

// Counts both the area's captions and the plain titles of all top-level windows. For example, with
// Untitled1 and Untitled3 taken, n=1 is found and n=2 is free, so the result is "Untitled2". The
// loop always ends because the list of taken captions is finite.
QString MainWindow::nextUntitledCaption() const
{
    QStringList captions = m_area->captions();
    for (QWidget* w : QApplication::topLevelWidgets())
        captions << ChartArea::plainTitle(w);
    for (int n = 1;; ++n) {
        const QString caption = QStringLiteral("Untitled") + QString::number(n);
        // The match is case-sensitive, so a window titled "untitled2" does not take "Untitled2".
        if (!captions.contains(caption, Qt::CaseSensitive))
            return caption;
    }
}

void MainWindow::showNewTournament()
{
    // The dialog is made once and kept; the QPointer becomes null if it is deleted, and a new one
    // is then made on the next call.
    if (!m_newTournament) {
        m_newTournament = new NewTournamentDialog(this);
        connect(m_newTournament, &NewTournamentDialog::chosen, this,
                [this](const QString& name) { newChartWindow(name); });
    }
    // Reset before each showing, so it opens fresh and not as it was last left.
    m_newTournament->reset();
    m_newTournament->show();
    m_newTournament->raise();
    m_newTournament->activateWindow();
}

ChartWindow* MainWindow::newChartWindow(const QString& templateName)
{
    const ChartTemplate* t = TemplateCatalog::byName(templateName.toStdString());
    // A name that TemplateCatalog does not know gives no window, and the null result reaches the
    // caller.
    if (!t)
        return nullptr;
    auto document = std::make_unique<ChartDocument>(std::make_unique<ChartModel>(*t));
    // The caption is set before the window is added, so the new chart is not among the captions
    // that nextUntitledCaption compares against.
    document->setUntitledCaption(nextUntitledCaption());
    // Only charts made from a template start with all games hidden; opened files keep what they
    // were saved with.
    document->model().setAllGamesVisible(false);
    return addChartWindow(std::move(document));
}

ChartWindow* MainWindow::addChartWindow(std::unique_ptr<ChartDocument> document)
{
    // Both new and opened documents pass through here; for an opened one, openFile has already
    // attached its lock.
    FileHold::of(*document);
    auto* chart = new ChartWindow(std::move(document));
    new FileWatch(chart->document(), chart);
    // The stack joins the group here, but it becomes the one Undo and Redo act on only when
    // chartActivated makes it active.
    m_undoGroup->addStack(&chart->document().undoStack());
    // Charts added before a store is set are not watched later; only windows added after
    // setRecoveryStore are.
    if (m_recovery)
        m_recovery->watch(chart->document());
    // Each new chart takes the saved Assign Tables Automatically setting, the same value the menu
    // toggle writes to every open chart.
    chart->model().setAssignsTablesAutomatically(TableSettings::assignAutomatically());
    // Added to the area last, once the document, its watch, undo stack and recovery are all in
    // place.
    m_area->addChart(chart);
    return chart;
}

void MainWindow::setRecoveryStore(RecoveryStore* store)
{
    // m_recovery is a QPointer, so it reads as null once the store is deleted.
    m_recovery = store;
    if (!store)
        return;
    // Crash protection that is off shows, once for each cause rather than every few seconds.
    auto tell = [this](const QString& why) {
        const QString text =
            tr("Recovery copies cannot be written (%1): changes are not protected against a crash.").arg(why);
        // Messages are told apart by their full text. The same cause with the same reason shows
        // once, while a different reason gives a new text and shows again.
        if (m_toldProblems.contains(text))
            return;
        m_toldProblems.insert(text);
        statusBar()->showMessage(text);
    };
    // A store that is already inactive is reported at once, not only when a copy later fails.
    if (!store->isActive())
        tell(store->problem());
    connect(store, &RecoveryStore::copyNotWritten, this, tell);
}

RecoveryStore* MainWindow::recoveryStore() const { return m_recovery; }

void MainWindow::chartActivated(ChartWindow* chart)
{
    // The old chart's connection is dropped first, so only the active document's changes call
    // updateActions.
    disconnect(m_activeChanged);
    updateActions();
    // With no chart the group has no active stack, and Undo and Redo have nothing to act on.
    m_undoGroup->setActiveStack(chart ? &chart->document().undoStack() : nullptr);
    if (chart)
        m_activeChanged = connect(&chart->document(), &ChartDocument::changed, this, &MainWindow::updateActions);
    m_zoom->follow(chart);
    m_tableBoard->follow(chart ? &chart->document() : nullptr);
    m_frame->follow(chart);
}

void MainWindow::chartClosed()
{
    updateActions();
    m_frame->updateTitle();
}

void MainWindow::open()
{
    // An empty path means the dialog was left without a choice.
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
            m_frame->bringToFront();
            return true;
        }
    }
    std::unique_ptr<FileLock> lock;
    bool readOnly = false;
    // mayOpen may fill the lock and set readOnly. On false nothing is opened and no message is
    // shown here.
    if (!FileHold::mayOpen(path, this, lock, readOnly))
        return false;
    QString error;
    std::unique_ptr<ChartDocument> document;
    {
        // The busy pointer is scoped to the reading alone, so it is gone before any message
        // appears.
        BusyPointer busy;
        document = ChartDocument::open(path, error);
    }
    if (!document) {
        // Let go before the message: its event loop may bring the same file again.
        lock.reset();
        Prompter::instance().message(this, kProgramTitle, shownMessage(error), Prompter::Icon::Warning);
        return false;
    }
    // The lock and the read-only state move into the document and stay with it for as long as the
    // window lives.
    FileHold::attach(*document, std::move(lock), readOnly);
    ChartWindow* chart = addChartWindow(std::move(document));
    // Remembered only after a successful open, and under the document's own file name rather than
    // the path as typed.
    m_recent->remember(chart->document().fileName());
    updateActions();
    return true;
}

void MainWindow::save(ChartWindow& chart)
{
    // The named object lives until the end of the function, so it exists for the whole of the save
    // question below.
    const FileFolders::SuggestedSaveName name(suggestedFileName(chart));
    // The file is added to Recent Files only when the save went through; a cancelled or failed
    // save leaves the list unchanged.
    if (DocumentQuestions::save(this, chart.document()))
        m_recent->remember(chart.document().fileName());
}

void MainWindow::saveAs(ChartWindow& chart)
{
    const FileFolders::SuggestedSaveName name(suggestedFileName(chart));
    if (DocumentQuestions::saveAs(this, chart.document()))
        m_recent->remember(chart.document().fileName());
}

void MainWindow::showStandings()
{
    // Made on first use and kept afterwards; updateActions keeps it on the active document from
    // then on.
    if (!m_standings)
        m_standings = new StandingsDialog(this);
    ChartWindow* c = activeChart();
    m_standings->setDocument(c ? &c->document() : nullptr);
    m_standings->show();
    m_standings->raise();
    m_standings->activateWindow();
}

void MainWindow::showPlayerList(ChartWindow& window)
{
    // exec below runs an event loop in which the chart can close; the QPointer then reads as null.
    QPointer<ChartWindow> chart = &window;
    PlayerListRequest request;
    {
        // The dialog is scoped so that it is destroyed before the request is applied; the request
        // is copied out first.
        PlayerListDialog dialog(PlayerListSetup::of(window.model()), &window);
        dialog.exec();
        request = dialog.request();
    }
    // The chart may have closed while the list was open.
    if (chart)
        chart->document().applyPlayerList(request);
}

void MainWindow::startTournament(ChartWindow& window)
{
    ChartWindow* chart = &window;
    // Starting twice does nothing; a started document returns before any question is asked.
    if (chart->document().isStarted())
        return;
    Prompter& prompter = Prompter::instance();
    DrawMode mode;
    // A seeded chart is asked only Yes or No, and No leaves it unstarted. An unseeded one gets Yes
    // for a random draw, No to keep the entered order and Cancel to leave it unstarted.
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
    // Post-increment: after setDrawSeed(5), the first draw uses 5, the next 6 and so on. Without a
    // seed the optional stays empty.
    if (m_drawSeed)
        seed = (*m_drawSeed)++;
    chart->document().start(mode, Draw::uniformSource(seed));
}

// The first call from any other template stores {"Small Fonts", 7}, and later calls return that. A
// first call from frm64se returns {"", 7} and stores nothing, so a later call from another chart
// still sets the preset. Once a font is picked, the picked font is returned instead.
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

void MainWindow::changeFont(ChartWindow& window)
{
    ChartWindow* chart = &window;
    const std::optional<ChartFont> chosen = Prompter::instance().pickFont(
        chart, fontDialogPreset(chart->model().chartTemplate().name));
    if (!chosen)
        return;
    // The choice is remembered before it is applied, so even a font that fails to apply becomes
    // the next preset.
    m_dialogFont = *chosen;
    // applyFont gives a problem only on failure, and that problem is shown as a critical message
    // over the chart.
    if (const auto problem = chart->document().applyFont(*chosen))
        Prompter::instance().message(chart, tr("Error"), shownMessage(*problem), Prompter::Icon::Critical);
}

void MainWindow::showPayout()
{
    // Captured by the lambda below, so amounts applied after the chart has closed are dropped.
    QPointer<ChartWindow> chart = activeChart();
    // Without an active chart the calculator still opens, with no chart data.
    PayoutDialog dialog(chart ? std::optional(PayoutChart::of(chart->model())) : std::nullopt, this);
    // applied may fire more than once while the dialog runs; each time, the amounts go to the
    // chart as std::string rows.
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
    // Made once, on the document of the chart active at that moment. Later calls show the same
    // dialog without passing a new document, and with neither a dialog nor a chart nothing
    // happens.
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
    // Reached only when every chart agreed, so no chart asks a second time during closeAllAsked.
    for (ChartWindow* chart : all)
        chart->approveNextClose();
    m_area->closeAllAsked();
    // The frame's state is saved only when the close goes ahead; a cancelled close leaves it as it
    // was.
    m_frame->saveState();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Without an accepted proposed action, no dropEvent follows.
    if (!ChartDropFilter::chartFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QStringList files = ChartDropFilter::chartFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // Each file goes through openFile in turn. Files already open are only brought forward, and
    // each unreadable file shows its own message.
    for (const QString& file : files)
        openFile(file);
}

}  // namespace quillon
