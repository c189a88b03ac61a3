// SPDX-License-Identifier: GPL-3.0-or-later
// One tournament file, one holder: every way to reach a file a second time either shows the
// window that has it or asks before anything is replaced, so no result is lost.
#include "app/filehold.h"
#include "app/startup.h"
#include "document/filelock.h"
#include "document/recoverystore.h"
#include "persistence/chartfile.h"
#include "persistence/fileio.h"
#include "tests/app/guitest.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <functional>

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
        {"Recent Files", [&] { main.openRecent(file); }},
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
        if (!c.fileKeepsTheirs)
            EXPECT_EQ(winner(file, match), mine);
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
