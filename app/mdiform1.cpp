/*
 * Runs the main window that hosts chart windows in an MDI area and routes menu and toolbar
 * commands to the active chart. Menu entries and toolbar buttons are stored by name in one action
 * map. UpdateMenuState uses that map to enable or disable them whenever the active chart changes
 * or a chart window is destroyed. Chart windows call back into it for shared state: the Tables
 * popup fills m_tableNum and the player popup fills m_changedPlayerName, and the matching
 * Update*Label call then applies and clears that pending choice. Saving and opening go through
 * Prompter dialogs and ChartFile, with a wait cursor over the file work.
 */
#include "mdiform1.h"

#include "chartfile.h"
#include "chartwindow.h"
#include "frmabout.h"
#include "frmappoptions.h"
#include "frmcolors.h"
#include "frmpayout.h"
#include "helpwindow.h"
#include "outputcommands.h"
#include "frmformat.h"
#include "advancement.h"
#include "prompter.h"
#include "templatecatalog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>

// Resources of a static library are registered by hand, outside any namespace.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace quillon {
namespace {

const QString kTitle = QStringLiteral("Quillon");

// Returns the default locale's decimal point when it is a single ASCII character, and '.'
// otherwise. A comma locale gives ','; a multi-character or non-ASCII point falls back to '.'.
// writeChart passes the result to ChartFile::save.
char decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode()) : '.';
}

// Keeps the busy pointer up for one file operation, whatever way it ends.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    // Copying is removed, so each push of the override cursor is paired with exactly one restore.
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent)
{
    initResources();
    setObjectName("MDIForm1");
    setWindowTitle(kTitle);
    m_mdi = new QMdiArea(this);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    // The toolbar and menus must exist before UpdateMenuState runs at the end, because it looks
    // their actions up by name in m_actions and calls through them.
    buildToolbar();
    buildMenus();
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MDIForm1::chartActivated);
    resize(1200, 800);
    UpdateMenuState();
}

MDIForm1::~MDIForm1()
{
    // Chart windows still alive when the frame goes must not call back into it.
    disconnect(m_mdi, nullptr, this, nullptr);
    // This also drops the destroyed connections made in addChartWindow, so sub-windows deleted
    // after this point do not call UpdateMenuState on a frame being torn down.
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        sub->disconnect(this);
}

void MDIForm1::buildMenus()
{
    // Creates a menu entry, connects it to slot and stores it in m_actions under name, which is
    // the key that UpdateMenuState and action() use.
    auto add = [this](QMenu* menu, const QString& name, const QString& caption, auto slot) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        m_actions[name] = a;
        return a;
    };
    // Turns a member taking a ChartWindow& into a slot that does nothing when there is no active
    // chart.
    auto withChart = [this](void (MDIForm1::*op)(ChartWindow&)) {
        return [this, op] {
            if (ChartWindow* c = activeChart())
                (this->*op)(*c);
        };
    };
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    add(file, "mnuNew", "&New", [this] { showNewTournament(); });
    add(file, "mnuOpen", "&Open", [this] { OpenTourney(); });
    add(file, "mnuSave", "&Save", withChart(&MDIForm1::SaveTourney));
    add(file, "mnuSaveAs", "Save &As", withChart(&MDIForm1::SaveTourneyAs));
    add(file, "mnuCTI", "Create Tournament Image", [this] {
        if (ChartWindow* c = activeChart())
            createTournamentImage(this, c->model());
    });
    add(file, "mnuClose", "&Close", [this] {
        if (QMdiSubWindow* sub = m_mdi->activeSubWindow())
            sub->close();
        // The menu state is refreshed here, and again by the destroyed connection once the
        // sub-window is deleted.
        UpdateMenuState();
    });
    add(file, "mnuPrint", "&Print", [this] { printActive(); });
    add(file, "mnuExit", "&Exit", [this] { close(); });

    QMenu* tourney = menuBar()->addMenu("&Tournament");
    tourney->setObjectName("mnuTourney");
    add(tourney, "mnuPlayers", "&Players", [this] {
        if (ChartWindow* c = activeChart())
            c->MenuPlayers();
    });
    add(tourney, "mnuStart", "&Start", [this] {
        if (ChartWindow* c = activeChart())
            c->StartTourney();
    });
    add(tourney, "mnuColors", "&Edit Colors", [this] { showColours(); });
    add(tourney, "mnuChangeFont", "&Change Font", [this] {
        if (ChartWindow* c = activeChart())
            c->ChangeFont();
    });

    QMenu* tools = menuBar()->addMenu("T&ools");
    tools->setObjectName("mnuTools");
    add(tools, "mnuPayout", "&Payout Calculator", [this] { showPayout(); });
    add(tools, "mnuOptions", "&Options", [this] {
        FrmAppOptions options(this);
        options.exec();
    });

    m_windowsMenu = menuBar()->addMenu("&Windows");
    m_windowsMenu->setObjectName("mnuWindows");
    connect(m_windowsMenu, &QMenu::aboutToShow, this, &MDIForm1::rebuildWindowsMenu);

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    add(help, "mnuContents", "Contents", [this] { HelpWindow::showContents(this); });
    add(help, "mnuAbout", "&About", [this] {
        FrmAbout about(this);
        about.exec();
    });
}

void MDIForm1::buildToolbar()
{
    m_toolbar = addToolBar("Toolbar1");
    m_toolbar->setObjectName("Toolbar1");
    m_toolbar->setMovable(false);
    struct Button {
        const char* key;
        const char* image;
        const char* tip;
    };
    // A null key stands for a separator. The keys double as object names and m_actions keys, and
    // the connects below look them up by these exact strings.
    const Button buttons[] = {{"New", ":/new.bmp", "New Tournament"},
                              {"Open", ":/open.bmp", "Open Tournament"},
                              {"Save", ":/save.bmp", "Save Tournament"},
                              {nullptr, nullptr, nullptr},
                              {nullptr, nullptr, nullptr},
                              {"Print", ":/print.bmp", "Print Tournament"},
                              {nullptr, nullptr, nullptr},
                              {nullptr, nullptr, nullptr},
                              {"Players", ":/players.ico", "Tournament Players"},
                              {"Start Tourney", ":/start.bmp", "Start Tourney"}};
    for (const Button& b : buttons) {
        if (!b.key) {
            m_toolbar->addSeparator();
            continue;
        }
        // A missing image leaves the button without one.
        const QIcon icon(QString::fromLatin1(b.image));
        QAction* a = m_toolbar->addAction(icon, QString::fromLatin1(b.key));
        a->setObjectName(QString::fromLatin1(b.key));
        a->setToolTip(QString::fromLatin1(b.tip));
        a->setStatusTip(QString::fromLatin1(b.tip));
        m_actions[QString::fromLatin1(b.key)] = a;
    }
    connect(m_actions["New"], &QAction::triggered, this, [this] { showNewTournament(); });
    connect(m_actions["Open"], &QAction::triggered, this, [this] { OpenTourney(); });
    connect(m_actions["Save"], &QAction::triggered, this, [this] {
        if (ChartWindow* c = activeChart())
            SaveTourney(*c);
    });
    connect(m_actions["Print"], &QAction::triggered, this, [this] { printActive(); });
    connect(m_actions["Players"], &QAction::triggered, this, [this] {
        if (ChartWindow* c = activeChart())
            c->MenuPlayers();
    });
    connect(m_actions["Start Tourney"], &QAction::triggered, this, [this] {
        if (ChartWindow* c = activeChart())
            c->StartTourney();
    });
}

QAction* MDIForm1::action(const QString& name) const
{
    // Uses find rather than operator[], so an unknown name returns nullptr without adding an entry
    // to the map.
    const auto it = m_actions.find(name);
    return it == m_actions.end() ? nullptr : it->second;
}

void MDIForm1::rebuildWindowsMenu()
{
    // Rebuilt on each opening, so the menu lists the current sub-windows. Only the active one is
    // checked, and each entry activates its own sub-window.
    m_windowsMenu->clear();
    const auto subs = m_mdi->subWindowList();
    for (QMdiSubWindow* sub : subs) {
        QAction* a = m_windowsMenu->addAction(sub->windowTitle());
        a->setCheckable(true);
        a->setChecked(sub == m_mdi->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, sub] { m_mdi->setActiveSubWindow(sub); });
    }
}

ChartWindow* MDIForm1::activeChart() const
{
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    if (!sub) {
        // Without focus in the main window (tests, another application in front) the
        // frame still remembers the topmost chart.
        const auto subs = m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
        // ActivationHistoryOrder puts the most recently activated sub-window last, so last() is
        // the chart used most recently.
        sub = subs.isEmpty() ? nullptr : subs.last();
    }
    // A sub-window whose widget is not a ChartWindow yields nullptr.
    return sub ? qobject_cast<ChartWindow*>(sub->widget()) : nullptr;
}

QList<ChartWindow*> MDIForm1::charts() const
{
    QList<ChartWindow*> out;
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (auto* c = qobject_cast<ChartWindow*>(sub->widget()))
            out.push_back(c);
    return out;
}

void MDIForm1::UpdateMenuState()
{
    ChartWindow* chart = activeChart();
    const bool any = chart != nullptr;
    // Every command that needs a chart follows whether one is active, menu entries and toolbar
    // buttons alike.
    for (const char* name : {"mnuClose", "mnuSave", "mnuSaveAs", "mnuCTI", "mnuPrint", "mnuPlayers", "mnuColors",
                             "mnuChangeFont", "Save", "Print", "Players"})
        m_actions[name]->setEnabled(any);
    // The && short-circuit keeps chart from being dereferenced when it is null. Start stays off
    // once the active tourney has started.
    const bool canStart = any && !chart->HasTourneyStarted();
    m_actions["mnuStart"]->setEnabled(canStart);
    m_actions["Start Tourney"]->setEnabled(canStart);
}

void MDIForm1::BuildTablesMenu(int count, const QString& description)
{
    // With no tables the labels are hidden (the chart shows none) and the list is kept.
    if (count == 0)
        return;
    // The list holds count+1 entries: the first item, then description with numbers 1..count. With
    // count 3 and "Table" it is "*@*", "Table 1", "Table 2", "Table 3".
    m_tableItems.clear();
    m_tableItems << QStringLiteral("*@*");
    for (int i = 1; i <= count; ++i)
        m_tableItems << description + ' ' + QString::number(i);
}

QString MDIForm1::NextUntitledCaption() const
{
    QStringList captions;
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        captions << sub->windowTitle();
    for (QWidget* w : QApplication::topLevelWidgets())
        captions << w->windowTitle();
    // Counts up from 1 and returns the first Untitled<n> that no sub-window or top-level window
    // uses. With Untitled1 and Untitled3 open, the result is Untitled2.
    for (int n = 1;; ++n) {
        const QString caption = QStringLiteral("Untitled") + QString::number(n);
        if (!captions.contains(caption, Qt::CaseSensitive))
            return caption;
    }
}

void MDIForm1::showTablesPopup(const QPoint& globalPos)
{
    const int chosen = Prompter::instance().popup(this, m_tableItems, globalPos);
    // The popup index is stored one higher so that 0 can mean no choice. Picking index 2 sets
    // m_tableNum to 3, which UpdateTableLabel maps back to m_tableItems[2]. A negative result
    // leaves the previous value.
    if (chosen >= 0)
        m_tableNum = chosen + 1;
}

void MDIForm1::showPlayerPopup(const QPoint& globalPos)
{
    const QStringList items = {QStringLiteral("&Change Player Name"), QStringLiteral("-"),
                               QStringLiteral("&Remove Player")};
    const int chosen = Prompter::instance().popup(this, items, globalPos);
    // Index 1 is the separator entry. Index 0 asks for a name, and a cancelled input leaves an
    // empty name, which UpdatePlayerLabel treats as no change. Index 2 sets the name to "bye".
    if (chosen == 0) {
        const auto name = Prompter::instance().input(this, kTitle, QStringLiteral("Please enter a name:"), QString());
        m_changedPlayerName = name.value_or(QString());
    } else if (chosen == 2) {
        m_changedPlayerName = QStringLiteral("bye");
    }
}

void MDIForm1::UpdateTableLabel(ChartWindow& chart, int index)
{
    // Applies the pending choice only when it points into m_tableItems. Either way it is reset to
    // 0, so each popup choice is used once.
    if (m_tableNum > 0 && m_tableNum <= m_tableItems.size()) {
        chart.model().setText(chart.model().chartTemplate().idTables, index,
                              m_tableItems[m_tableNum - 1].toStdString());
        chart.modelChanged();
    }
    m_tableNum = 0;
}

void MDIForm1::UpdatePlayerLabel(ChartWindow& chart, int index)
{
    // An empty pending name changes nothing. The name is cleared afterwards, so it is applied at
    // most once.
    if (!m_changedPlayerName.isEmpty()) {
        Advancement::updatePlayerLabel(chart.model(), index, m_changedPlayerName.toStdString());
        chart.modelChanged();
    }
    m_changedPlayerName.clear();
}

void MDIForm1::showNewTournament()
{
    // The format dialog is made once and kept, and its chosen signal opens a chart of the picked
    // template. The QPointer turns null if the dialog is deleted, and a new one is then made.
    if (!m_format) {
        m_format = new FrmFormat(this);
        connect(m_format, &FrmFormat::chosen, this, [this](const QString& name) { newChartWindow(name); });
    }
    m_format->reset();
    m_format->show();
    m_format->raise();
    m_format->activateWindow();
}

void MDIForm1::printActive()
{
    if (ChartWindow* c = activeChart())
        printTourney(this, c->model());
}

void MDIForm1::showPayout()
{
    // The QPointer lets the applied handler skip the refresh if the chart window is deleted while
    // the dialog is open. With no chart, the dialog gets a null model.
    QPointer<ChartWindow> chart = activeChart();
    FrmPayout dialog(chart ? &chart->model() : nullptr, this);
    connect(&dialog, &FrmPayout::applied, this, [chart] {
        if (chart)
            chart->modelChanged();
    });
    dialog.exec();
}

void MDIForm1::showColours()
{
    ChartWindow* chart = activeChart();
    // The colours dialog is built once, around the chart active at that first call, and reused
    // afterwards. With no dialog yet and no chart, nothing opens.
    if (!m_colors) {
        if (!chart)
            return;
        m_colors = new FrmColors(*chart, this);
    }
    m_colors->show();
    m_colors->raise();
    m_colors->activateWindow();
}

ChartFont MDIForm1::fontDialogPreset(const std::string& templateName)
{
    // Before its first use the dialog holds a small screen font; the 64-player single
    // elimination chart never set that preset, so opened from there it shows no face.
    if (!m_dialogFont) {
        ChartFont preset;
        preset.size = 7.0f;
        // For frm64se the empty-face preset is returned without being stored, so m_dialogFont
        // stays empty until rememberDialogFont runs or another template calls this.
        if (templateName == "frm64se")
            return ChartFont{"", 7.0f};
        preset.face = "Small Fonts";
        m_dialogFont = preset;
    }
    return *m_dialogFont;
}

ChartWindow* MDIForm1::newChartWindow(const QString& templateName)
{
    const ChartTemplate* t = TemplateCatalog::byName(templateName.toStdString());
    // An unknown template name opens nothing and returns nullptr.
    if (!t)
        return nullptr;
    const QString caption = NextUntitledCaption();
    ChartWindow* chart = addChartWindow(std::make_unique<ChartModel>(*t));
    chart->setWindowTitle(caption);
    // parentWidget() is the QMdiSubWindow made by addChartWindow; its title is the one shown in
    // the frame and in the Windows menu.
    chart->parentWidget()->setWindowTitle(caption);
    chart->model().setAllGamesVisible(false);
    return chart;
}

ChartWindow* MDIForm1::addChartWindow(std::unique_ptr<ChartModel> model)
{
    auto* chart = new ChartWindow(*this, std::move(model));
    QMdiSubWindow* sub = m_mdi->addSubWindow(chart);
    // WA_DeleteOnClose makes closing the sub-window delete it together with its chart, and the
    // destroyed connection then refreshes the menus.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(m_mdi->size());
    connect(sub, &QObject::destroyed, this, [this] { UpdateMenuState(); });
    chart->show();
    m_mdi->setActiveSubWindow(sub);
    // Called directly, so the menus and the Tables list follow the new chart at once rather than
    // depending on the activation signal.
    chartActivated(sub);
    return chart;
}

void MDIForm1::chartActivated(QMdiSubWindow* sub)
{
    UpdateMenuState();
    auto* chart = sub ? qobject_cast<ChartWindow*>(sub->widget()) : nullptr;
    if (!chart)
        return;
    // tables() is text, and toInt gives 0 for text that is not a number; BuildTablesMenu then
    // keeps the previous list. With "8" and "Table", the list becomes "*@*" followed by Table 1 to
    // Table 8.
    BuildTablesMenu(QString::fromStdString(chart->model().tables()).toInt(),
                    QString::fromStdString(chart->model().tableDesc()));
}

bool MDIForm1::writeChart(ChartWindow& chart, const QString& path)
{
    std::string error;
    if (!ChartFile::save(chart.model(), path.toStdString(), decimalSeparator(), error)) {
        Prompter::instance().message(this, kTitle, QString::fromStdString(error), Prompter::Icon::Critical);
        // Returning false after the critical message lets SaveTourneyAs keep the old file name.
        return false;
    }
    return true;
}

void MDIForm1::SaveTourney(ChartWindow& chart)
{
    BusyPointer busy;
    // A chart without a file name goes through Save As.
    if (chart.GetFileName().isEmpty()) {
        SaveTourneyAs(chart);
        return;
    }
    writeChart(chart, chart.GetFileName());
}

void MDIForm1::SaveTourneyAs(ChartWindow& chart)
{
    BusyPointer busy;
    for (;;) {
        const QString path = Prompter::instance().saveFileName(this, kTitle, QStringLiteral("*.qln"), "qln");
        if (path.isEmpty())
            return;
        if (QFileInfo::exists(path)) {
            const auto answer = Prompter::instance().ask(this, kTitle,
                                                         QStringLiteral("This file exists. Do you want to overwrite it?"),
                                                         Prompter::Buttons::YesNoCancel, Prompter::Icon::Question);
            // No asks for another path, Yes writes over the file, and Cancel or any other answer
            // ends without saving.
            if (answer == Prompter::Answer::No)
                continue;
            if (answer != Prompter::Answer::Yes)
                return;
        }
        // The name is taken only once the file is written, so a failed save leaves the
        // chart as it was (and a close prompt keeps the window open).
        if (writeChart(chart, path))
            chart.SetFileName(path);
        return;
    }
}

void MDIForm1::OpenTourney()
{
    const QString path = Prompter::instance().openFileName(this, kTitle, QStringLiteral("*.qln"));
    if (!path.isEmpty())
        OpenTourneyFile(path);
}

bool MDIForm1::OpenTourneyFile(const QString& path)
{
    std::unique_ptr<ChartModel> model;
    std::string error;
    {
        // The wait cursor covers only the load, so it is gone before a warning message appears.
        BusyPointer busy;
        model = ChartFile::open(path.toStdString(), error);
    }
    if (!model) {
        Prompter::instance().message(this, kTitle, QString::fromStdString(error), Prompter::Icon::Warning);
        return false;
    }
    ChartWindow* chart = addChartWindow(std::move(model));
    // Stored so that a later Save writes back to the same path without asking.
    chart->SetFileName(path);
    UpdateMenuState();
    return true;
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // Every chart asks first; a Cancel anywhere keeps everything open.
    const QList<ChartWindow*> all = charts();
    for (ChartWindow* chart : all) {
        if (!chart->closePrompt()) {
            // Charts that already agreed are told to cancel as well, so no window is left half
            // closed.
            for (ChartWindow* c : all)
                c->cancelClose();
            event->ignore();
            return;
        }
    }
    // Reached only when every chart has agreed to close.
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        sub->close();
    event->accept();
}

}  // namespace quillon
