// SPDX-License-Identifier: GPL-3.0-or-later
// One tournament file, one holder: every way to reach a file a second time either shows the
// window that has it or asks before anything is replaced, so no result is lost.
#include "app/filehold.h"
#include "app/filewatch.h"
#include "app/recentfiles.h"
#include "app/recentfilesmenu.h"
#include "app/stalefiles.h"
#include "app/startup.h"
#include "document/filelock.h"
#include "document/recoverystore.h"
#include "persistence/chartfile.h"
#include "persistence/fileio.h"
#include "tests/app/guitest.h"

#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStatusBar>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUndoStack>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillon;
using Answer = Prompter::Answer;

namespace {

class HolderTest : public GuiTest {
protected:
    QTemporaryDir dir;
    QString file;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("spring.qln");
        ChartWindow* c = main.newChartWindow("frm16se");
        QStringList names;
        for (int i = 1; i <= 16; ++i)
            names << QString("p%1").arg(i);
        setPlayers(*c, names);
        prompter.answers = {Answer::No};
        main.startTournament(*c);
        prompter.fileNames = {file};
        main.save(*c);
        ASSERT_EQ(c->document().fileName(), file);
        c->parentWidget()->close();
        flushEvents();
        ASSERT_TRUE(main.charts().isEmpty());
        prompter.asked.clear();
    }

    static QByteArray bytes(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A result, as a click gives it: p(2k) wins first-round match k.
    static void win(ChartWindow& c, int match)
    {
        c.pressSlot(c.model().chartTemplate().idMain, 2 * match, Qt::LeftButton, QPoint());
    }
    static QString winner(const QString& path, int match)
    {
        std::string error;
        auto chart = ChartFile::open(path.toStdString(), error);
        return chart ? QString::fromStdString(chart->slotText("lblWinner1", match)) : QString();
    }
    void drop(const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = main.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&main, &enter);
        QDropEvent event(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&main, &event);
    }
};

// Open, Recent Files, a drop, the command line and the hand-over from a second start, by the
// same name, a "./" name and a link: each shows the one window the file has.
TEST_F(HolderTest, EveryWayToAnOpenFileShowsItsWindow)
{
    ASSERT_TRUE(QFile::link(file, dir.filePath("link.qln")));
    const QString dotted = dir.path() + "/./spring.qln";
    const struct Way {
        const char* what;
        std::function<void()> reach;
    } ways[] = {
        {"File > Open",
         [&] {
             prompter.fileNames = {file};
             main.open();
             prompter.asked.clear();  // the open dialog itself
         }},
        {"Open by a ./ name", [&] { main.openFile(dotted); }},
        {"Open by a link", [&] { main.openFile(dir.filePath("link.qln")); }},
        {"Recent Files", [&] { main.recentFiles().open(file); }},
        {"a drop", [&] { drop(dir.filePath("link.qln")); }},
        {"the command line", [&] { StartUp::run(main, {dotted}); }},
        {"the hand-over of a second start", [&] { main.openFile(QFileInfo(file).absoluteFilePath()); }},
    };
    ASSERT_TRUE(main.openFile(file));
    ChartWindow* first = main.activeChart();
    win(*first, 1);  // unsaved: a second window would show the file without it
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        main.newChartWindow("frm32se");  // another chart in front
        ASSERT_NE(main.activeChart(), first);
        way.reach();
        EXPECT_EQ(main.activeChart(), first);
        int showing = 0;
        for (ChartWindow* c : main.charts())
            showing += FileHold::sameFile(c->document().fileName(), file);
        EXPECT_EQ(showing, 1);
        EXPECT_TRUE(first->document().isModified());
        EXPECT_TRUE(prompter.asked.empty()) << prompter.asked.front().text.toStdString();
    }
}

// Ways that would write over a file someone else holds or changed: each asks or refuses, and
// the file keeps what the other holder wrote.
TEST_F(HolderTest, NoSaveReplacesAFileAnotherHolderWroteWithoutAQuestion)
{
    ASSERT_TRUE(main.openFile(file));
    ChartWindow* holder = main.activeChart();
    win(*holder, 1);
    main.save(*holder);
    ASSERT_EQ(winner(file, 1), "p2");

    // Save As onto the file another window holds is refused; nothing is written.
    ChartWindow* other = main.newChartWindow("frm16se");
    prompter.fileNames = {dir.path() + "/./spring.qln"};
    prompter.answers = {Answer::Yes};  // "This file exists. Do you want to overwrite it?"
    prompter.asked.clear();
    main.saveAs(*other);
    ASSERT_FALSE(prompter.asked.empty());
    EXPECT_TRUE(prompter.asked.back().text.contains("is open in another window"))
        << prompter.asked.back().text.toStdString();
    EXPECT_EQ(winner(file, 1), "p2");
    EXPECT_TRUE(other->document().fileName().isEmpty());

    // quillon-cli while the window holds the file: refused, naming the holder.
    QProcess cli;
    cli.start(QStringLiteral(QUILLON_CLI_PROGRAM), {"press", file, "lblMain", "4"});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_TRUE(cli.readAllStandardError().contains("in use by"));
    EXPECT_EQ(winner(file, 2), "");

    // Another program that ignores the lock writes the file; the window's next save asks,
    // naming the file, and each answer does what it says.
    const QByteArray before = bytes(file);
    const struct Case {
        const char* what;
        int choice;
        QString saveAsName;
        bool fileKeepsTheirs;
    } cases[] = {
        {"Cancel", 2, {}, true},
        {"Save As", 1, dir.filePath("copy.qln"), true},
        {"Save Anyway", 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int match = 4 + static_cast<int>(&c - cases);
        // Save As moved the window to its copy: the file is opened again.
        if (!main.activeChart() || main.activeChart()->document().fileName() != file) {
            ASSERT_TRUE(main.openFile(file));
        }
        ChartWindow* window = main.activeChart();
        {
            std::string error;
            auto chart = ChartFile::open(file.toStdString(), error);
            ASSERT_TRUE(chart) << error;
            chart->setDetail(Detail::TourneyName, std::string("theirs ") + c.what);
            ASSERT_TRUE(ChartFile::save(*chart, file.toStdString(), '.', error)) << error;
        }
        const QByteArray written = bytes(file);
        win(*window, match);
        prompter.asked.clear();
        prompter.choices = {c.choice};
        if (!c.saveAsName.isEmpty())
            prompter.fileNames = {c.saveAsName};
        main.save(*window);
        ASSERT_FALSE(prompter.offered.empty());
        EXPECT_EQ(prompter.offered.back().buttons, (QStringList{"Save Anyway", "Save As", "Cancel"}));
        ASSERT_FALSE(prompter.asked.empty());
        EXPECT_TRUE(prompter.asked.front().text.contains(QDir::toNativeSeparators(file)));
        EXPECT_EQ(bytes(file) == written, c.fileKeepsTheirs);
        const QString mine = "p" + QString::number(2 * match);
        if (!c.saveAsName.isEmpty()) {
            EXPECT_EQ(window->document().fileName(), c.saveAsName);
            EXPECT_EQ(winner(c.saveAsName, match), mine);
        }
        if (!c.fileKeepsTheirs) {
            EXPECT_EQ(winner(file, match), mine);
        }
        prompter.offered.clear();
    }
}

// Another program holds the file: the user is told who and chooses read-only or take over.
TEST_F(HolderTest, AFileAnotherProgramHoldsOpensReadOnlyOrIsTakenOver)
{
    const QByteArray before = bytes(file);
    {
        FileLock elsewhere(file);
        ASSERT_EQ(elsewhere.lock(), FileLock::Result::Locked);

        prompter.choices = {2};  // Cancel
        EXPECT_FALSE(main.openFile(file));
        EXPECT_TRUE(main.charts().isEmpty());
        ASSERT_EQ(prompter.offered.size(), 1u);
        EXPECT_EQ(prompter.offered[0].buttons, (QStringList{"Open Read-Only", "Take Over", "Cancel"}));
        EXPECT_TRUE(prompter.asked.back().text.contains(
            QStringLiteral("(process %1 on ").arg(QCoreApplication::applicationPid())))
            << prompter.asked.back().text.toStdString();

        // Read-only: a save offers another name and never writes the file.
        prompter.choices = {0};
        ASSERT_TRUE(main.openFile(file));
        ChartWindow* c = main.activeChart();
        win(*c, 1);
        prompter.choices = {1};  // Cancel instead of Save As
        main.save(*c);
        EXPECT_EQ(bytes(file), before);
        EXPECT_TRUE(prompter.asked.back().text.contains("opened read-only"));
        prompter.answers = {Answer::No};  // the changes are dropped
        c->parentWidget()->close();
        flushEvents();
        ASSERT_TRUE(main.charts().isEmpty());

        // Take over: the window holds the file and saves it.
        prompter.choices = {1};
        ASSERT_TRUE(main.openFile(file));
        c = main.activeChart();
        EXPECT_TRUE(FileHold::of(c->document()).isLocked());
        win(*c, 2);
        main.save(*c);
        EXPECT_EQ(winner(file, 2), "p4");
    }
}

}  // namespace

namespace {

// Crash protection that is off shows in the status bar, once for each cause.
TEST_F(HolderTest, RecoveryCopiesThatCannotBeWrittenAreShown)
{
    // A folder that cannot be made: its parent is a file.
    RecoveryStore blocked(file + "/recovery");
    ASSERT_FALSE(blocked.isActive());
    main.setRecoveryStore(&blocked);
    EXPECT_TRUE(main.statusBar()->currentMessage().startsWith("Recovery copies cannot be written"));
    EXPECT_TRUE(main.statusBar()->currentMessage().contains(QDir::toNativeSeparators(file + "/recovery")));
    main.setRecoveryStore(nullptr);

    // A store that works until its copies fail, as on a full disk.
    QTemporaryDir folder;
    RecoveryStore store(folder.path());
    ASSERT_TRUE(store.isActive());
    main.statusBar()->clearMessage();
    main.setRecoveryStore(&store);
    EXPECT_TRUE(main.statusBar()->currentMessage().isEmpty());
    ASSERT_TRUE(main.openFile(file));
    ChartWindow* c = main.activeChart();
    win(*c, 1);
    fileio::setFaultInjector([](fileio::Step step) { return step == fileio::Step::Write ? ENOSPC : 0; });
    EXPECT_FALSE(store.writeNow(c->document()));
    EXPECT_TRUE(main.statusBar()->currentMessage().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << main.statusBar()->currentMessage().toStdString();
    // The same cause again is not shown again.
    main.statusBar()->clearMessage();
    EXPECT_FALSE(store.writeNow(c->document()));
    EXPECT_TRUE(main.statusBar()->currentMessage().isEmpty());
    fileio::setFaultInjector({});
    EXPECT_TRUE(store.writeNow(c->document()));
    prompter.answers = {Answer::No};
    c->parentWidget()->close();
    flushEvents();
    main.setRecoveryStore(nullptr);
}

}  // namespace

namespace {

// Another program saves over the file of an open, idle window: a chart without unsaved
// changes shows the file, one undo step back to what it showed; one with unsaved changes
// asks first, naming the file.
TEST_F(HolderTest, AFileChangedOnDiskIsReloadedOrAskedAbout)
{
    const struct Case {
        const char* what;
        bool unsaved;  // a result entered in the window and not saved
        bool readOnly;  // another program holds the file
        bool sameBytes;  // the file is only touched, its bytes kept
        int choice;  // the answer to Reload / Keep Mine; -1: no question expected
        bool bySystem;  // noticed by the system's notice rather than a look
        bool showsTheirs;
    } cases[] = {
        {"no unsaved changes: reloaded without a question", false, false, false, -1, false, true},
        {"the same, as the system tells it", false, false, false, -1, true, true},
        {"unsaved changes, Reload", true, false, false, 0, false, true},
        {"unsaved changes, Keep Mine", true, false, false, 1, false, false},
        {"a touch that keeps the bytes", true, false, true, -1, false, false},
        {"a read-only window follows its holder's saves", false, true, false, -1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<FileLock> elsewhere;
        if (c.readOnly) {
            elsewhere = std::make_unique<FileLock>(file);
            ASSERT_EQ(elsewhere->lock(), FileLock::Result::Locked);
            prompter.choices = {0};  // Open Read-Only
        }
        ASSERT_TRUE(main.openFile(file));
        ChartWindow* window = main.activeChart();
        EXPECT_EQ(window->windowTitle().contains("(read-only)"), c.readOnly) << window->windowTitle().toStdString();
        if (c.unsaved)
            win(*window, 1);
        const std::string shownBefore = window->model().slotText("lblWinner1", 1);
        const int stepsBefore = window->document().undoStack().index();
        prompter.asked.clear();
        prompter.offered.clear();

        {
            std::string error;
            auto chart = ChartFile::open(file.toStdString(), error);
            ASSERT_TRUE(chart) << error;
            if (!c.sameBytes)
                chart->setDetail(Detail::TourneyName, "theirs");
            const QByteArray kept = bytes(file);
            ASSERT_TRUE(ChartFile::save(*chart, file.toStdString(), '.', error)) << error;
            if (c.sameBytes) {
                ASSERT_EQ(bytes(file), kept);
            }
        }
        if (c.choice >= 0)
            prompter.choices = {c.choice};
        auto* watch = window->findChild<FileWatch*>();
        ASSERT_TRUE(watch);
        if (c.bySystem) {
            // Waits for the notice, not for a speed.
            QElapsedTimer waited;
            waited.start();
            while (window->model().detail(Detail::TourneyName) != "theirs" && waited.elapsed() < 20000) {
                QApplication::processEvents();
                QThread::msleep(10);
            }
        } else {
            watch->check();
        }

        const bool showsTheirs = window->model().detail(Detail::TourneyName) == "theirs";
        EXPECT_EQ(showsTheirs, c.showsTheirs);
        if (c.choice >= 0) {
            ASSERT_EQ(prompter.offered.size(), 1u);
            EXPECT_EQ(prompter.offered[0].buttons, (QStringList{"Reload", "Keep Mine"}));
            EXPECT_TRUE(prompter.asked[0].text.contains(QDir::toNativeSeparators(file)))
                << prompter.asked[0].text.toStdString();
        } else {
            EXPECT_TRUE(prompter.asked.empty()) << prompter.asked.front().text.toStdString();
        }
        if (c.showsTheirs) {
            // The chart now agrees with its file; one undo shows what the window showed.
            EXPECT_FALSE(window->document().isModified());
            EXPECT_FALSE(window->document().changedOnDisk());
            EXPECT_EQ(window->model().slotText("lblWinner1", 1), "");
            EXPECT_EQ(window->document().undoStack().index(), stepsBefore + 1);
            window->document().undoStack().undo();
            EXPECT_EQ(window->model().slotText("lblWinner1", 1), shownBefore);
            EXPECT_NE(window->model().detail(Detail::TourneyName), "theirs");
            EXPECT_TRUE(window->document().isModified());
        } else {
            EXPECT_EQ(window->model().slotText("lblWinner1", 1), shownBefore);
            EXPECT_EQ(window->document().isModified(), c.unsaved);
            // The same file again asks nothing more.
            prompter.asked.clear();
            watch->check();
            EXPECT_TRUE(prompter.asked.empty());
        }
        if (c.choice == 1) {
            // Kept: the next save still asks before replacing their file.
            const QByteArray theirs = bytes(file);
            prompter.offered.clear();
            prompter.choices = {2};  // Cancel
            main.save(*window);
            ASSERT_FALSE(prompter.offered.empty());
            EXPECT_EQ(prompter.offered.back().buttons, (QStringList{"Save Anyway", "Save As", "Cancel"}));
            EXPECT_EQ(bytes(file), theirs);
        }

        // Back to the saved chart for the next case.
        prompter.answers = {Answer::No};
        window->parentWidget()->close();
        flushEvents();
        ASSERT_TRUE(main.charts().isEmpty());
        elsewhere.reset();
        std::string error;
        auto chart = ChartFile::open(file.toStdString(), error);
        ASSERT_TRUE(chart) << error;
        chart->setDetail(Detail::TourneyName, "");
        ASSERT_TRUE(ChartFile::save(*chart, file.toStdString(), '.', error)) << error;
        prompter.asked.clear();
        prompter.offered.clear();
    }
}

// A recovery copy whose file was saved after it: opened as an untitled chart, or for the file
// with the next save asking first; a copy newer than its file is restored as before.
TEST_F(HolderTest, ARecoveryCopyOlderThanItsFileIsNotRestoredOverIt)
{
    const struct Case {
        const char* what;
        int fileAgeSecs;  // the file's last change, from the copy's (negative: before it)
        int choice;  // Open as Untitled / Restore Anyway; -1: no question expected
        bool forTheFile;  // the restored chart belongs to the file
    } cases[] = {
        {"a file older than the copy", -3600, -1, true},
        {"a newer file, Open as Untitled", 3600, 0, false},
        {"a newer file, Restore Anyway", 3600, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        {
            // A program that ended with the file's chart changed and unsaved: its store goes
            // before the chart, as when it is killed, so the copy stays.
            QString error;
            std::unique_ptr<ChartDocument> document = ChartDocument::open(file, error);
            ASSERT_TRUE(document) << error.toStdString();
            RecoveryStore ended(folder.path());
            ended.watch(*document);
            document->setDetail(Detail::TourneyName, "recovered");
            ASSERT_TRUE(ended.writeNow(*document));
        }
        const QByteArray theirs = bytes(file);
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(
                f.setFileTime(QDateTime::currentDateTime().addSecs(c.fileAgeSecs), QFileDevice::FileModificationTime));
        }
        RecoveryStore store(folder.path());
        main.setRecoveryStore(&store);
        prompter.asked.clear();
        prompter.offered.clear();
        prompter.choices = {0};  // Restore
        if (c.choice >= 0)
            prompter.choices.push_back(c.choice);
        StartUp::run(main, {"\""});  // a command line naming no file: no splash
        ASSERT_EQ(prompter.offered.size(), c.choice >= 0 ? 2u : 1u);
        if (c.choice >= 0) {
            EXPECT_EQ(prompter.offered[1].buttons, (QStringList{"Open as Untitled", "Restore Anyway"}));
            EXPECT_TRUE(prompter.asked[1].text.contains(QDir::toNativeSeparators(file)));
        }
        ASSERT_EQ(main.charts().size(), 1);
        ChartWindow* restored = main.charts().front();
        EXPECT_EQ(restored->model().detail(Detail::TourneyName), "recovered");
        EXPECT_TRUE(restored->document().isModified());
        EXPECT_EQ(restored->document().fileName(), c.forTheFile ? file : QString());
        if (!c.forTheFile) {
            EXPECT_TRUE(restored->document().caption().startsWith("Untitled"));
        }
        // A save asks first where the file is newer, and goes ahead where it is not.
        prompter.offered.clear();
        prompter.choices = {2};  // Cancel
        prompter.fileNames = {};
        if (c.forTheFile) {
            main.save(*restored);
            const bool asked = !prompter.offered.empty();
            EXPECT_EQ(asked, c.choice == 1);
            EXPECT_EQ(bytes(file) == theirs, asked);
        }
        EXPECT_EQ(QDir(folder.path()).entryList({"*.qln"}, QDir::Files).size(),
                  restored->document().isModified() ? 1 : 0);
        prompter.answers = {Answer::No};
        restored->parentWidget()->close();
        flushEvents();
        main.setRecoveryStore(nullptr);
        prompter.choices.clear();
        prompter.asked.clear();
    }
}

// At start, locks whose process is gone and the hidden files of saves that never finished
// are cleared from the folders of the recent files; whatever a live holder or another
// program keeps stays.
TEST_F(HolderTest, StaleLocksAndUnfinishedSavesAreClearedAtStart)
{
    RecentFiles::add(file);
    EXPECT_TRUE(StaleFiles::knownFolders().contains(QFileInfo(file).absolutePath()));

    // A process that has ended, whose number a lock file still names.
    QProcess gone;
    gone.start("/bin/true");
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 gonePid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    auto write = [&](const QString& name, const QByteArray& content, int ageSecs) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.flush();  // a later write would set the time again
        EXPECT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSecs), QFileDevice::FileModificationTime));
        return path;
    };
    const QByteArray goneLock = QByteArray::number(gonePid) + "\nquillon-cli\n" + QSysInfo::machineHostName().toUtf8() +
        "\n";
    FileLock live(dir.filePath("held.qln"));
    ASSERT_EQ(live.lock(), FileLock::Result::Locked);
    const struct Case {
        const char* what;
        QString path;
        bool cleared;
    } cases[] = {
        {"a lock whose process is gone", write(".spring.qln.lock", goneLock, 0), true},
        {"a lock a live holder keeps", FileLock::lockPathFor(dir.filePath("held.qln")), false},
        {"another program's lock", write(".notes.txt.lock", goneLock, 0), false},
        {"a save left an hour ago", write(".quillon-save-a1b2c3", "half", 3600), true},
        {"a save being written now", write(".quillon-save-d4e5f6", "half", 0), false},
        {"the tournament file", file, false},
    };
    const QStringList removed = StaleFiles::clear(StaleFiles::knownFolders());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(!QFileInfo::exists(c.path), c.cleared);
        EXPECT_EQ(removed.contains(QFileInfo(c.path).absoluteFilePath()), c.cleared);
    }
    EXPECT_TRUE(live.isLocked());
}

}  // namespace

namespace {

// Run as root, the test starts itself again as the user "nobody" for this one test: root may
// write any file, so a read-only file only shows what it is to a user the system holds to it.
// Returns false (and sets why) when that is not possible here.
bool rerunAsNobody(const QString& testName, QString& why, QString& output, int& exitCode)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        why = "running as root and there is no user 'nobody' to drop to";
        return false;
    }
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QStringList own = {self, "--gtest_filter=" + testName};
    QString program;
    QStringList args;
    if (QFileInfo(QStringLiteral("/usr/bin/setpriv")).isExecutable()) {
        program = QStringLiteral("/usr/bin/setpriv");
        args = {QStringLiteral("--reuid=%1").arg(nobody->pw_uid), QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                QStringLiteral("--clear-groups")};
    } else {
        for (const char* runuser : {"/usr/sbin/runuser", "/sbin/runuser", "/usr/bin/runuser"})
            if (QFileInfo(QString::fromLatin1(runuser)).isExecutable()) {
                program = QString::fromLatin1(runuser);
                args = {QStringLiteral("-m"), QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")};
                break;
            }
    }
    if (program.isEmpty()) {
        why = "running as root and neither setpriv nor runuser is there to drop to the user 'nobody'";
        return false;
    }
    // A home and a runtime folder of that user's own, for settings, font caches and locks.
    static QTemporaryDir home;
    const QByteArray homePath = QFile::encodeName(home.path());
    QDir(home.path()).mkpath(QStringLiteral("run"));
    for (const QString& p : {home.path(), home.filePath(QStringLiteral("run"))}) {
        const QByteArray local = QFile::encodeName(p);
        if (::chown(local.constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            why = "cannot hand a home folder to the user 'nobody'";
            return false;
        }
        ::chmod(local.constData(), 0700);
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("QUILLON_TEST_AS_NOBODY"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, args << own);
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
    }
    output = QString::fromLocal8Bit(child.readAll());
    exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    return true;
}

}  // namespace

// A file the user may not write (made read-only by its owner): Save offers Save As instead and
// never replaces it, whatever is answered; Save As puts the chart in a new file.
TEST_F(HolderTest, AReadOnlyFileIsNeverReplacedAndSaveOffersSaveAs)
{
    if (::geteuid() == 0) {
        ASSERT_TRUE(qEnvironmentVariableIsEmpty("QUILLON_TEST_AS_NOBODY")) << "still root after dropping";
        QString why, output;
        int exitCode = -1;
        if (!rerunAsNobody(
                QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + '.' +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                why, output, exitCode))
            GTEST_SKIP() << why.toStdString();
        EXPECT_EQ(exitCode, 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return;
    }
    const QByteArray path = QFile::encodeName(file);
    ASSERT_EQ(::chmod(path.constData(), 0444), 0);
    struct stat was {};
    ASSERT_EQ(::stat(path.constData(), &was), 0);
    const QByteArray before = bytes(file);

    ASSERT_TRUE(main.openFile(file));
    ChartWindow* c = main.activeChart();
    win(*c, 1);
    const QString copy = dir.filePath("copy.qln");
    const struct Case {
        const char* what;
        int choice;  // Save As, Cancel; -1: the box closed
        QString saveAsName;
    } cases[] = {{"Cancel", 1, {}}, {"the box closed", -1, {}}, {"Save As", 0, copy}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        prompter.asked.clear();
        prompter.offered.clear();
        prompter.choices = {tc.choice};
        if (!tc.saveAsName.isEmpty())
            prompter.fileNames = {tc.saveAsName};
        main.save(*c);
        ASSERT_EQ(prompter.offered.size(), 1u);
        EXPECT_EQ(prompter.offered[0].buttons, (QStringList{"Save As", "Cancel"}));
        EXPECT_TRUE(prompter.asked[0].text.contains(QDir::toNativeSeparators(file) + " is read-only"))
            << prompter.asked[0].text.toStdString();
        struct stat now {};
        ASSERT_EQ(::stat(path.constData(), &now), 0);
        EXPECT_EQ(bytes(file), before);
        EXPECT_EQ(now.st_ino, was.st_ino);
        EXPECT_EQ(now.st_mode & 07777, 0444u);
        EXPECT_EQ(c->document().isModified(), tc.saveAsName.isEmpty());
    }
    EXPECT_EQ(c->document().fileName(), copy);
    EXPECT_EQ(winner(copy, 1), "p2");
}
