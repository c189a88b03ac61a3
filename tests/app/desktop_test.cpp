// SPDX-License-Identifier: GPL-3.0-or-later
// What every desktop program does: shortcuts, recent files, window arrangement, drops,
// the frame's remembered size and one running program per user.
#include "app/chartarea.h"
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "app/recentfiles.h"
#include "app/recentfilesmenu.h"
#include "app/singleinstance.h"
#include "app/windowframe.h"
#include "document/chartdocument.h"
#include "engine/templatecatalog.h"
#include "tests/app/guitest.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quillon;
using Answer = Prompter::Answer;

namespace {

// Waits end as soon as what they wait for happens; the deadline only stops a hung test.
constexpr int kDeadlineMs = 20000;

// Wipes the user-scope native settings stored under "Quillon"/"Quillon". The recent-files list and
// the saved frame geometry live there, so clearing them keeps one test's state out of the next.
void clearSettings() { QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quillon", "Quillon").clear(); }

// Fixture for the desktop behaviour of the main window. Settings are cleared before the window is
// shown and again after the base teardown.
class DesktopTest : public GuiTest {
protected:
    // Holds the chart files saved during one test; it is removed with the fixture.
    QTemporaryDir dir;

    void SetUp() override
    {
        clearSettings();
        main.show();
    }
    void TearDown() override
    {
        GuiTest::TearDown();
        clearSettings();
    }

    // A chart file on disk, written by Save As through the main window.
    QString savedChart(const QString& name)
    {
        // The queued file name answers Save As without a dialog, and saving adds the path to the
        // recent-files list. The chart's subwindow is closed and events are flushed, so only the
        // file remains when this returns.
        ChartWindow* chart = main.newChartWindow("frm16se");
        const QString path = dir.filePath(name);
        prompter.fileNames.push_back(path);
        main.saveAs(*chart);
        chart->parentWidget()->close();
        flushEvents();
        return path;
    }

    QStringList recentEntries(const MainWindow& window)
    {
        // aboutToShow is emitted by hand so the menu's entries match the current list, as when the
        // user opens the menu. Separators are skipped and the "Clear List" entry stays in.
        emit window.recentFiles().menu()->aboutToShow();
        QStringList texts;
        for (QAction* a : window.recentFiles().menu()->actions())
            if (!a->isSeparator())
                texts << a->text();
        return texts;
    }

    // File names of the open charts, in the order main.charts() gives them.
    QStringList openFiles()
    {
        QStringList files;
        for (ChartWindow* chart : main.charts())
            files << chart->document().fileName();
        return files;
    }
};

}  // namespace

TEST_F(DesktopTest, EachShortcutTriggersItsCommandAndShowsInTheMenu)
{
    main.newChartWindow("frm16se");
    main.newChartWindow("frm32se");
    // Key events sent to main only reach the shortcuts once the window is active, so the test
    // waits for that first.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const std::pair<const char*, QKeySequence> cases[] = {
        {"actionNew", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"actionOpen", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"actionSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"actionSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"actionPrint", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"actionClose", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"actionClose", QKeySequence(Qt::CTRL | Qt::Key_F4)},
        {"actionExit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"actionHelpContents", QKeySequence(Qt::Key_F1)},
        {"actionUndo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
    };
    for (const auto& [name, key] : cases) {
        SCOPED_TRACE(name);
        QAction* action = main.action(name);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->shortcuts().contains(key)) << key.toString().toStdString();
        // The command itself stays out of it: only that the key reaches it counts here.
        const bool wasEnabled = action->isEnabled();
        action->setEnabled(true);
        action->blockSignals(false);
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keySequence(&main, key);
        EXPECT_EQ(triggered.count(), 1) << key.toString().toStdString();
        action->setEnabled(wasEnabled);
    }
    // Ctrl+Tab and Ctrl+Shift+Tab from inside a chart go to the next and previous window.
    EXPECT_TRUE(main.action("actionNextWindow")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Tab)));
    EXPECT_TRUE(
        main.action("actionPreviousWindow")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)));
    // With two chart windows open, Ctrl+Tab moves away from the active one and Ctrl+Shift+Tab
    // comes back to it. With Shift held, Tab arrives as Key_Backtab.
    QMdiArea* area = main.chartArea();
    QMdiSubWindow* last = area->activeSubWindow();
    ASSERT_NE(last, nullptr);
    last->widget()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    flushEvents();
    EXPECT_NE(area->activeSubWindow(), last);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    flushEvents();
    EXPECT_EQ(area->activeSubWindow(), last);

    // The menus show the first key of each command.
    const std::pair<const char*, const char*> shown[] = {
        {"actionNew", "Ctrl+N"},          {"actionOpen", "Ctrl+O"},     {"actionSave", "Ctrl+S"},
        {"actionSaveAs", "Ctrl+Shift+S"}, {"actionPrint", "Ctrl+P"},    {"actionClose", "Ctrl+W"},
        {"actionExit", "Ctrl+Q"},         {"actionHelpContents", "F1"},
    };
    // shortcut() returns only the first key, so Close shows Ctrl+W and not its second key Ctrl+F4.
    for (const auto& [name, key] : shown)
        EXPECT_EQ(main.action(name)->shortcut().toString(), key) << name;
}

TEST_F(DesktopTest, RecentFilesOrderLimitMissingFileAndPersistence)
{
    QStringList paths;
    for (int i = 1; i <= 10; ++i)
        paths << savedChart(QStringLiteral("chart%1.qln").arg(i));
    // Newest first, eight at most, numbered 1 to 8.
    QStringList expected;
    // paths[9] is the newest, so entry "&1" is chart10 and entry "&8" is chart3. chart1 and chart2
    // fall off the list.
    for (int i = 0; i < 8; ++i)
        expected << QStringLiteral("&%1 %2").arg(i + 1).arg(paths[9 - i]);
    EXPECT_EQ(recentEntries(main), expected + QStringList{"&Clear List"});

    // Opening a file already listed moves it to the top instead of listing it twice.
    ASSERT_TRUE(main.openFile(paths[4]));
    EXPECT_EQ(RecentFiles::list(),
              (QStringList{paths[4], paths[9], paths[8], paths[7], paths[6], paths[5], paths[3], paths[2]}));

    // Chosen from the menu: the file opens and comes first.
    const auto before = main.charts().size();
    emit main.recentFiles().menu()->aboutToShow();
    // After that move the entries read paths[4], paths[9], paths[8], paths[7], so index 3 is
    // paths[7].
    main.recentFiles().menu()->actions()[3]->trigger();  // paths[7]
    EXPECT_EQ(main.charts().size(), before + 1);
    EXPECT_EQ(main.activeChart()->document().fileName(), paths[7]);
    EXPECT_EQ(RecentFiles::list().front(), paths[7]);

    // A file that has gone is removed with a message, and nothing opens.
    ASSERT_TRUE(QFile::remove(paths[9]));
    prompter.asked.clear();
    main.recentFiles().open(paths[9]);
    EXPECT_EQ(main.charts().size(), before + 1);
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(prompter.asked[0].text.contains(paths[9]));
    EXPECT_FALSE(RecentFiles::list().contains(paths[9]));
    EXPECT_EQ(RecentFiles::list().size(), 7);

    // Kept in the settings: another main window shows the same list.
    {
        // A second window built while the first still exists reads the same settings and shows the
        // same entries.
        MainWindow other;
        EXPECT_EQ(recentEntries(other), recentEntries(main));
    }

    // Clear List empties it for good, leaving the command disabled.
    main.action("actionClearRecent")->trigger();
    EXPECT_EQ(recentEntries(main), QStringList{"&Clear List"});
    EXPECT_FALSE(main.action("actionClearRecent")->isEnabled());
    // Building a new window after Clear List must not bring the old entries back from the
    // settings.
    MainWindow other;
    EXPECT_TRUE(RecentFiles::list().isEmpty());
}

TEST_F(DesktopTest, NewWindowsCascadeAndTileCascadeNextPreviousArrangeThem)
{
    main.resize(1000, 700);
    flushEvents();
    QMdiArea* area = main.chartArea();
    // The viewport rectangle at the origin, in the same coordinates as the subwindow geometries.
    const QRect inside(QPoint(0, 0), area->viewport()->size());
    QList<ChartWindow*> charts;
    for (const char* t : {"frm16se", "frm64de", "frm32ms"})
        charts << main.newChartWindow(t);
    QList<QMdiSubWindow*> subs = area->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(subs.size(), 3);
    // New windows cascade: the first sits at the origin and each later one lies further right and
    // further down.
    EXPECT_EQ(subs[0]->pos(), QPoint(0, 0));
    for (int i = 1; i < 3; ++i) {
        EXPECT_GT(subs[i]->x(), subs[i - 1]->x());
        EXPECT_GT(subs[i]->y(), subs[i - 1]->y());
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(inside.contains(subs[i]->geometry()));
        // No larger than the chart it shows.
        EXPECT_LE(subs[i]->widget()->height(), charts[i]->surface().height() + 8);
    }
    // The small chart fits whole; the large one is cut to the area.
    EXPECT_LT(subs[0]->width(), inside.width());
    EXPECT_LT(subs[1]->height(), charts[1]->surface().height());

    // The menu: the five commands above the list of windows.
    emit main.windowsMenu()->aboutToShow();
    QStringList texts;
    for (QAction* a : main.windowsMenu()->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // Six entries are the five commands and a separator. The total of 9 adds one entry for each of
    // the three open windows.
    EXPECT_EQ(texts.mid(0, 6), (QStringList{"&Tile", "&Cascade", "Ne&xt", "Pre&vious", "C&lose All", "-"}));
    EXPECT_EQ(texts.size(), 9);

    // After Tile, no pair among the three windows (0-1, 0-2, 1-2) overlaps.
    main.action("actionTile")->trigger();
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            EXPECT_FALSE(subs[i]->geometry().intersects(subs[j]->geometry())) << i << " " << j;

    // After Cascade, each window in stacking order sits lower than the one before it.
    main.action("actionCascade")->trigger();
    QList<QPoint> corners;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
        corners << sub->pos();
    for (int i = 1; i < 3; ++i)
        EXPECT_GT(corners[i].y(), corners[i - 1].y());

    // Next and Previous walk the windows in a circle.
    area->setActiveSubWindow(subs[0]);
    QList<QMdiSubWindow*> visited;
    for (int i = 0; i < 3; ++i) {
        main.action("actionNextWindow")->trigger();
        visited << area->activeSubWindow();
    }
    EXPECT_EQ(QSet<QMdiSubWindow*>(visited.begin(), visited.end()).size(), 3);
    EXPECT_EQ(visited.back(), subs[0]);
    main.action("actionNextWindow")->trigger();
    main.action("actionPreviousWindow")->trigger();
    EXPECT_EQ(area->activeSubWindow(), subs[0]);
}

TEST_F(DesktopTest, DroppedChartsOpenEachAndOtherFilesAreRefused)
{
    const QString a = savedChart("a.qln");
    // The upper-case extension ".QLN" is still taken as a chart.
    const QString b = savedChart("b.QLN");
    const QString text = dir.filePath("notes.txt");
    // An empty text file is enough, since only its name decides whether it is refused.
    QFile(text).open(QIODevice::WriteOnly);

    // In a mixed drop only the charts open, in the order dropped: a, then b. With no local chart
    // at all, the drag is refused and nothing opens.
    const std::pair<QList<QUrl>, QStringList> cases[] = {
        {{QUrl::fromLocalFile(a), QUrl::fromLocalFile(text), QUrl::fromLocalFile(b)}, {a, b}},
        {{QUrl::fromLocalFile(text), QUrl("https://example.org/c.qln")}, {}},
    };
    for (const auto& [urls, opened] : cases) {
        // Charts left open by savedChart or an earlier case are closed first, so openFiles() shows
        // only what this drop opened.
        for (ChartWindow* c : main.charts())
            c->parentWidget()->close();
        flushEvents();
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = main.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&main, &enter);
        EXPECT_EQ(enter.isAccepted(), !opened.isEmpty());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&main, &drop);
        EXPECT_EQ(openFiles(), opened);
    }
}

TEST_F(DesktopTest, WindowStateIsRestored)
{
    {
        // Each window lives in its own scope, so its state is saved and the window destroyed
        // before the next one restores.
        MainWindow first;
        first.setGeometry(40, 60, 640, 420);
        first.show();
        flushEvents();
        first.frame().saveState();
    }
    MainWindow second;
    EXPECT_TRUE(second.frame().restoreState());
    EXPECT_EQ(second.size(), QSize(640, 420));
    EXPECT_EQ(second.geometry().topLeft(), QPoint(40, 60));
    EXPECT_FALSE(second.windowState() & Qt::WindowMaximized);

    {
        MainWindow first;
        first.showMaximized();
        flushEvents();
        first.frame().saveState();
    }
    MainWindow third;
    EXPECT_TRUE(third.frame().restoreState());
    EXPECT_TRUE(third.windowState() & Qt::WindowMaximized);

    // A frame left far off every screen comes back onto one.
    {
        MainWindow first;
        first.setGeometry(40, 60, 640, 420);
        first.show();
        flushEvents();
        // A window moved to 30000,30000 and saved there must come back intersecting some screen's
        // available area.
        first.move(30000, 30000);
        first.frame().saveState();
    }
    MainWindow fourth;
    EXPECT_TRUE(fourth.frame().restoreState());
    bool onAScreen = false;
    for (const QScreen* screen : QGuiApplication::screens())
        onAScreen = onAScreen || screen->availableGeometry().intersects(fourth.frameGeometry());
    EXPECT_TRUE(onAScreen) << fourth.frameGeometry().x();

    // Nothing stored, or something unreadable: the default size stays.
    clearSettings();
    MainWindow fresh;
    EXPECT_FALSE(fresh.frame().restoreState());
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quillon", "Quillon")
        .setValue("MainWindow/Geometry", QByteArray("garbage"));
    EXPECT_FALSE(fresh.frame().restoreState());
    EXPECT_EQ(fresh.size(), QSize(1200, 800));
}

// --- one running program ---

class SingleInstanceTest : public ::testing::Test {
protected:
    // Points XDG_RUNTIME_DIR at a fresh folder so each test gets its own socket, and puts the old
    // value back in TearDown.
    QTemporaryDir runtime;
    QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    void SetUp() override { qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8()); }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", savedRuntime); }
};

TEST_F(SingleInstanceTest, SocketIsPerUserInTheRuntimeFolder)
{
    // The server name is a path inside the runtime folder that contains the user's numeric id.
    const QString name = SingleInstance::serverName();
    EXPECT_TRUE(name.startsWith(runtime.path() + '/'));
    EXPECT_TRUE(name.contains(QString::number(::getuid())));
}

// Runs once with a clean folder and once with a stale socket file. In both cases the first
// listener must win and receive the handed-over paths in order.
TEST_F(SingleInstanceTest, HandsFilesToTheListeningProgramAndReplacesAStaleSocket)
{
    const QString name = SingleInstance::serverName();
    const std::pair<const char*, bool> cases[] = {{"fresh", false}, {"socket left by a crash", true}};
    for (const auto& [what, stale] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(SingleInstance::handOver("/tmp/nothing.qln"));  // nobody listens
        if (stale) {
            // A bound socket whose program is gone: the file stays, nobody answers.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(name);
            // addr{} zeroes the struct, so the copied path stays NUL-terminated as long as it is
            // shorter than sun_path.
            std::memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
            ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
            ::close(fd);
            ASSERT_TRUE(QFile::exists(name));
            EXPECT_FALSE(SingleInstance::handOver("/tmp/nothing.qln"));
        }
        SingleInstance first;
        // listen() succeeds even with the stale file present; a second listen while the first is
        // active fails.
        ASSERT_TRUE(first.listen());
        SingleInstance second;
        EXPECT_FALSE(second.listen());  // one listener per user
        QSignalSpy received(&first, &SingleInstance::fileReceived);
        ASSERT_TRUE(SingleInstance::handOver("/home/td/Spring Open.qln"));
        ASSERT_TRUE(SingleInstance::handOver("/home/td/Zürich.qln"));
        // Keeps waiting until both paths have arrived; a wait that times out ends the loop and the
        // count check fails.
        while (received.count() < 2 && received.wait(kDeadlineMs)) {}
        ASSERT_EQ(received.count(), 2);
        EXPECT_EQ(received[0][0].toString(), "/home/td/Spring Open.qln");
        // The non-ASCII name arrives unchanged.
        EXPECT_EQ(received[1][0].toString(), QString::fromUtf8("/home/td/Zürich.qln"));
    }
}

#ifdef QUILLON_INSTANCE_CHILD
namespace {

// A real quillon started with a file, in its own settings, data and runtime folders.
class Program {
public:
    // Runs the program on the offscreen platform, with runtime, config and data folders under the
    // given home. Its stderr is forwarded to the test's own.
    Program(const QTemporaryDir& home, const QStringList& args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(QUILLON_INSTANCE_CHILD), args);
    }
    // Kills a child that is still running, so a failed check does not leave it behind.
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // Waits for the line "charts: ..." naming exactly these files.
    bool shows(const QStringList& files)
    {
        // For files {"/h/one.qln", "/h/two.qln"} the line sought is "charts:
        // /h/one.qln|/h/two.qln" followed by a newline. Output builds up across calls.
        const QByteArray line = "charts: " + files.join('|').toUtf8() + '\n';
        QElapsedTimer timer;
        timer.start();
        while (!m_output.contains(line) && timer.elapsed() < kDeadlineMs) {
            // A child that has exited and has nothing more to read ends the wait before the
            // deadline.
            if (!m_process.waitForReadyRead(500) && m_process.state() == QProcess::NotRunning)
                break;
            m_output += m_process.readAllStandardOutput();
        }
        return m_output.contains(line);
    }
    // Ends on its own (after handing its file over) with status 0.
    bool handsOver()
    {
        // True only when the child exits normally with status 0 within the deadline.
        return m_process.waitForFinished(kDeadlineMs) && m_process.exitStatus() == QProcess::NormalExit &&
            m_process.exitCode() == 0;
    }
    bool running() { return m_process.state() == QProcess::Running; }
    void crash()
    {
        m_process.kill();  // SIGKILL: nothing is cleaned up
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

}  // namespace

TEST(SingleInstanceProcesses, SecondStartHandsItsFileToTheFirst)
{
    QTemporaryDir home;
    // The run folder is made readable, writable and searchable by its owner only.
    for (const char* sub : {"run", "config", "data"})
        ASSERT_TRUE(QDir(home.path()).mkpath(sub));
    QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QStringList files;
    for (const char* name : {"one.qln", "two.qln", "three.qln"}) {
        auto chart = std::make_unique<ChartDocument>(std::make_unique<ChartModel>(*TemplateCatalog::byName("frm16se")));
        QString error;
        files << home.filePath(name);
        ASSERT_TRUE(chart->saveTo(files.back(), error)) << error.toStdString();
    }

    // The first start shows its file. The second hands its file over, exits with status 0, and the
    // first then lists both files.
    Program first(home, {files[0]});
    ASSERT_TRUE(first.shows({files[0]}));
    {
        Program second(home, {files[1]});
        EXPECT_TRUE(second.handsOver());
    }
    EXPECT_TRUE(first.shows({files[0], files[1]}));

    // --new-instance: a program of its own, which the first never hears of.
    {
        // With --new-instance the child shows its own file and stays running instead of handing
        // over.
        Program separate(home, {"--new-instance", files[2]});
        EXPECT_TRUE(separate.shows({files[2]}));
        EXPECT_TRUE(separate.running());
    }

    // The first crashes and leaves its socket; the next start takes over.
    first.crash();
    // After SIGKILL the socket file is still there, named from the user id.
    ASSERT_TRUE(QFile::exists(home.filePath(QStringLiteral("run/quillon-%1.socket").arg(::getuid()))));
    // The next start opens its own file and keeps running, so it has taken over the stale socket.
    // A later start hands its file to it.
    Program next(home, {files[2]});
    ASSERT_TRUE(next.shows({files[2]}));
    EXPECT_TRUE(next.running());
    {
        Program later(home, {files[0]});
        EXPECT_TRUE(later.handsOver());
    }
    EXPECT_TRUE(next.shows({files[2], files[0]}));
}
#endif
