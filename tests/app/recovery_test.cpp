// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/startupsettings.h"
#include "app/welcomedialog.h"
#include "document/chartdocument.h"
#include "document/recoverystore.h"
#include "engine/chartoperations.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "persistence/tournamentfile.h"
#include "tests/app/scriptedprompter.h"
#include "tests/app/startupwindows.h"
#include "ui/qtprompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

using namespace quillon;
using namespace std::chrono_literals;
using Answer = Prompter::Answer;

namespace {

// Waits end as soon as what they wait for happens; the deadline only stops a hung test.
constexpr int kDeadlineMs = 20000;

// Builds the 16-player template with every name filled and starts it in Entered mode. The random
// source given always returns 0.0, so every call yields the same chart, which the tests compare
// against through its lines.
std::unique_ptr<ChartModel> startedChart()
{
    auto chart = std::make_unique<ChartModel>(*TemplateCatalog::byName("frm16se"));
    for (int i = 1; i <= 16; ++i)
        chart->setText(chart->chartTemplate().idMain, i, "Player " + std::to_string(i));
    ChartOperations::start(*chart, DrawMode::Entered, [] { return 0.0; });
    return chart;
}

// The change every test makes: the first player wins the first match.
void enterResult(ChartDocument& document) { document.press(document.model().chartTemplate().idMain, 1, Button::Left); }

// The expected content after enterResult: the same press applied straight to a model, turned into
// tournament-file lines so it can be compared with recovered or restored charts.
std::vector<std::string> changedChartLines()
{
    std::unique_ptr<ChartModel> chart = startedChart();
    ChartOperations::press(*chart, chart->chartTemplate().idMain, 1, Button::Left);
    return TournamentFile::lines(*chart);
}

// A missing or unreadable file yields an empty array, so a comparison with expected bytes fails
// instead of the helper stopping the test.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ASSERT inside a void helper only leaves this function; the calling test carries on after a
// failed open.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The id of a process that has ended.
qint64 goneProcessId()
{
    // A shell that exits at once; its id is read after start and kept after the wait, so it names
    // a process that has ended.
    QProcess process;
    process.start("sh", {"-c", "exit 0"});
    EXPECT_TRUE(process.waitForStarted());
    const qint64 pid = process.processId();
    EXPECT_TRUE(process.waitForFinished());
    return pid;
}

// A chart a program had open: its file, or the caption of a chart never saved.
struct OpenChart {
    // Empty for a chart never saved; OtherProgram then names the document by the caption instead.
    QString original;
    QString caption;
};

// Another program with changed charts and their copies. end() lets its store go while the
// charts are still open, which leaves the copies as a killed program does, its lock gone.
class OtherProgram {
public:
    // For each chart, starts a fresh model, names it by path or caption, has the store watch it,
    // enters one result so it counts as changed, and writes the copy at once with writeNow instead
    // of waiting for the interval. Copy paths are kept in the order of the charts given.
    OtherProgram(const QString& folder, const std::vector<OpenChart>& charts)
        : m_store(std::make_unique<RecoveryStore>(folder))
    {
        for (const OpenChart& chart : charts) {
            auto document = std::make_unique<ChartDocument>(startedChart());
            if (chart.original.isEmpty())
                document->setUntitledCaption(chart.caption);
            else
                document->setFileName(chart.original);
            m_store->watch(*document);
            enterResult(*document);
            EXPECT_TRUE(m_store->writeNow(*document));
            m_copies << m_store->copyPath(*document);
            m_documents.push_back(std::move(document));
        }
    }
    // Destroying the object ends the store, so a temporary OtherProgram leaves its copies behind
    // as soon as its statement ends.
    ~OtherProgram() { end(); }

    // Only the store is reset while m_documents stay alive, so the store ends with charts still
    // watched. A second call does nothing, since resetting an empty pointer is harmless.
    void end() { m_store.reset(); }
    RecoveryStore& store() { return *m_store; }
    const QStringList& copies() const { return m_copies; }
    // The name its lock and copies share.
    QString key() const { return QFileInfo(m_copies.front()).fileName().section('-', 0, 0); }

private:
    // Declared before m_store, so the reverse-order destruction drops the store first and the
    // documents after it, the same order end() produces.
    std::vector<std::unique_ptr<ChartDocument>> m_documents;  // outlive the store
    std::unique_ptr<RecoveryStore> m_store;
    QStringList m_copies;
};

// Clears the settings scope the program reads, so splash and welcome choices made by one test do
// not carry into the next.
void clearSettings() { QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quillon", "Quillon").clear(); }

class RecoveryTest : public ::testing::Test {
protected:
    ScriptedPrompter prompter;
    QTemporaryDir files;  // the director's tournament files
    QTemporaryDir data;  // stands in for the program's data folder
    const StartUp::Timing quick{1ms, 1ms};

    // Both startup windows are off unless a test turns them on; TearDown clears them again.
    void SetUp() override
    {
        clearSettings();
        StartUpSettings::setShowSplash(false);
        StartUpSettings::setShowWelcome(false);
    }
    // Closes a welcome dialog a test left open, then flushes events so the close completes before
    // the settings are cleared.
    void TearDown() override
    {
        if (QWidget* welcome = openWindow<QWidget>("welcomeDialog"))
            welcome->close();
        flushEvents();
        clearSettings();
    }

    // Inside the temporary data folder, so each test's recovery folder is removed with the
    // fixture.
    QString folder() const { return data.filePath("recovery"); }
    // The copies and notes in the recovery folder.
    QStringList copiesOnDisk() const { return QDir(folder()).entryList({"*.qln", "*.json"}, QDir::Files, QDir::Name); }
    // Removes the folder with everything in it, including lock files and the broken subfolder, so
    // each case starts from nothing.
    void emptyFolder() const { QDir(folder()).removeRecursively(); }

    // Saves a started, unchanged chart under the given name in the files folder and returns its
    // path; an existing file of that name is written over.
    QString savedChart(const QString& name)
    {
        const QString path = files.filePath(name);
        std::string error;
        EXPECT_TRUE(ChartFile::save(*startedChart(), path.toStdString(), '.', error)) << error;
        return path;
    }

    // Queues one No before each window's close, so the save question gives the changes up. Answers
    // left over by windows that never asked are cleared afterwards.
    void closeAll(MainWindow& main)
    {
        for (ChartWindow* chart : main.charts()) {
            prompter.answers.push_back(Answer::No);
            chart->parentWidget()->close();
        }
        prompter.answers.clear();
        flushEvents();
    }
};

}  // namespace

TEST_F(RecoveryTest, AChangedChartIsCopiedWithinTheIntervalNeverOverItsFile)
{
    // Checks the default interval before any store here is shortened.
    EXPECT_EQ(RecoveryStore(folder()).interval(), 5s);

    const QString spring = savedChart("Spring Open.qln");
    const QByteArray springBytes = bytesOf(spring);
    struct Case {
        const char* name;
        bool saved;
        bool changed;
    };
    // The unchanged case shows that an opened chart is never copied; the two changed cases cover a
    // chart with a file and one with only a caption.
    const Case cases[] = {
        {"opened, unchanged", true, false},
        {"opened, a result entered", true, true},
        {"new, a result entered", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecoveryStore store(folder());
        // A short interval keeps the wait brief, and pendingWrite must then report no more than
        // this.
        store.setInterval(100ms);
        std::unique_ptr<ChartDocument> document;
        if (c.saved) {
            QString error;
            document = ChartDocument::open(spring, error);
            ASSERT_TRUE(document) << error.toStdString();
        } else {
            document = std::make_unique<ChartDocument>(startedChart());
            document->setUntitledCaption("Untitled4");
        }
        store.watch(*document);
        // Taken before the change so the note's written time can be bounded on both sides.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        if (c.changed)
            enterResult(*document);

        const std::optional<std::chrono::milliseconds> pending = store.pendingWrite(*document);
        if (!c.changed) {
            // With no change there is nothing pending and nothing on disk.
            EXPECT_FALSE(pending);
            EXPECT_TRUE(copiesOnDisk().isEmpty());
            continue;
        }
        ASSERT_TRUE(pending);
        EXPECT_LE(*pending, 100ms);
        // The store reports a copy path only once the delayed write has happened.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !store.copyPath(*document).isEmpty(); }, kDeadlineMs));
        const QDateTime after = QDateTime::currentDateTimeUtc();

        const QString copy = store.copyPath(*document);
        // The copy goes into the recovery folder, never beside the chart's own file.
        EXPECT_EQ(QFileInfo(copy).absolutePath(), QFileInfo(folder()).absoluteFilePath());
        EXPECT_EQ(bytesOf(copy).toStdString(), TournamentFile::write(document->model()));
        // The note has the copy's name with .json in place of .qln and holds the path, the caption
        // and the time written.
        const QJsonObject note = QJsonDocument::fromJson(bytesOf(QString(copy).replace(".qln", ".json"))).object();
        EXPECT_EQ(note["path"].toString(), c.saved ? spring : QString());
        // A saved chart's caption is its file name without the suffix.
        EXPECT_EQ(note["caption"].toString(), c.saved ? "Spring Open" : "Untitled4");
        const QDateTime written = QDateTime::fromString(note["written"].toString(), Qt::ISODateWithMs);
        // One millisecond of slack on each side of the window taken around the wait.
        EXPECT_TRUE(written >= before.addMSecs(-1) && written <= after.addMSecs(1)) << written.toString().toStdString();
        // The original file keeps its bytes: the copy never writes over it.
        EXPECT_EQ(bytesOf(spring), springBytes);
    }
}

TEST_F(RecoveryTest, ChangesInQuickSuccessionDoNotPostponeTheCopy)
{
    RecoveryStore store(folder());
    // With a 10 s interval, elapsed holds once more than 200 ms of the countdown has run; 10 s
    // less 200 ms is 9.8 s.
    store.setInterval(10s);
    ChartDocument document(startedChart());
    store.watch(document);
    enterResult(document);
    const auto elapsed = [&] {
        const auto pending = store.pendingWrite(document);
        return pending && *pending < 10s - 200ms;
    };
    ASSERT_TRUE(QTest::qWaitFor(elapsed, kDeadlineMs));
    // A second change after the countdown began; had it restarted the countdown, pending would be
    // back near 10 s and elapsed would fail.
    document.press(document.model().chartTemplate().idMain, 3, Button::Left);
    EXPECT_TRUE(elapsed());
}

TEST_F(RecoveryTest, SavingClosingOrLeavingTakesTheCopyAway)
{
    enum class Way { Save, CloseGivingUp, CloseSaving, CloseCancelled, Exit };
    struct Case {
        const char* name;
        Way way;
        bool copyKept;
    };
    // Only a cancelled close leaves the chart open and changed, so its copy stays; that is two
    // files, the chart and its note.
    const Case cases[] = {
        {"save", Way::Save, false},
        {"close, changes given up", Way::CloseGivingUp, false},
        {"close, saved on the way", Way::CloseSaving, false},
        {"close cancelled", Way::CloseCancelled, true},
        {"exit, changes given up", Way::Exit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh saved file for each case, since the saving cases change it.
        const QString spring = savedChart("Spring Open.qln");  // afresh: a case may have saved it
        {
            RecoveryStore store(folder());
            store.setInterval(50ms);
            // Store and window live in this inner block so both are destroyed before the folder is
            // checked for leftovers.
            MainWindow main;
            main.setRecoveryStore(&store);
            main.show();
            ASSERT_TRUE(main.openFile(spring));
            ChartWindow* chart = main.activeChart();
            chart->pressSlot(chart->model().chartTemplate().idMain, 1, Qt::LeftButton, QPoint());
            // Waits until the change has been copied, so each way below starts with a copy on
            // disk.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !store.copyPath(chart->document()).isEmpty(); }, kDeadlineMs));

            switch (c.way) {
            case Way::Save:
                main.save(*chart);
                break;
            case Way::CloseGivingUp:
                prompter.answers = {Answer::No};
                chart->parentWidget()->close();
                break;
            case Way::CloseSaving:
                prompter.answers = {Answer::Yes};
                chart->parentWidget()->close();
                break;
            case Way::CloseCancelled:
                prompter.answers = {Answer::Cancel};
                chart->parentWidget()->close();
                break;
            case Way::Exit:
                prompter.answers = {Answer::No};
                main.close();
                break;
            }
            // Closing runs through queued events; flushing lets prompts and removals finish before
            // the checks.
            flushEvents();
            // Every queued answer was used, so each way asked its one question.
            EXPECT_TRUE(prompter.answers.empty());
            EXPECT_EQ(copiesOnDisk().size(), c.copyKept ? 2 : 0) << copiesOnDisk().join(' ').toStdString();
            // Closes whatever is still open, answering No, so the cancelled case also ends with no
            // copy.
            closeAll(main);
        }
        // The program is gone: not even its lock stays.
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST_F(RecoveryTest, OnlyChartsOfProgramsThatAreGoneAreOffered)
{
    enum class Lock { None, OfAGoneProcess, OfThisProcessNotHeld, HeldByARunningProgram };
    struct Case {
        const char* name;
        Lock lock;
        bool offered;
    };
    // Only a lock held by a running program keeps its charts back.
    const Case cases[] = {
        {"no lock left", Lock::None, true},
        {"a lock naming a process that is gone", Lock::OfAGoneProcess, true},
        // An earlier program that had this one's process id; nobody holds its lock.
        {"a lock naming this process, not held", Lock::OfThisProcessNotHeld, true},
        {"a lock held by a running program", Lock::HeldByARunningProgram, false},
    };
    const QString spring = savedChart("Spring Open.qln");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emptyFolder();
        // One changed copy of the saved chart, its lock held until end() is called.
        OtherProgram other(folder(), {{spring, "Spring Open"}});
        const QString lockPath = folder() + '/' + other.key() + ".lock";
        // Every case but the held one drops the lock; the next two cases then write a lock file by
        // hand.
        if (c.lock != Lock::HeldByARunningProgram)
            other.end();
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        if (c.lock == Lock::OfAGoneProcess)
            writeFile(lockPath, QByteArray::number(goneProcessId()) + "\nquillon\n" + host + '\n');
        // Uses this process's own id and executable name, so the file alone looks like this
        // program's lock; only nobody holding it lets the chart be offered.
        if (c.lock == Lock::OfThisProcessNotHeld)
            writeFile(lockPath,
                      QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                          QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' + host + '\n');
        const QStringList before = copiesOnDisk();
        // The chart copy and its note.
        ASSERT_EQ(before.size(), 2);

        RecoveryStore next(folder());
        std::vector<RecoveryStore::Broken> broken;
        // Claiming leaves the copies where they are, checked just below.
        std::vector<RecoveryStore::Orphan> orphans = next.claimOrphans(broken);
        EXPECT_TRUE(broken.empty());
        ASSERT_EQ(orphans.size(), c.offered ? 1u : 0u);
        EXPECT_EQ(copiesOnDisk(), before);
        if (c.offered) {
            EXPECT_EQ(orphans[0].originalPath, spring);
            EXPECT_EQ(orphans[0].caption, "Spring Open");
            EXPECT_EQ(TournamentFile::lines(*orphans[0].chart), changedChartLines());
            // Claimed: a third program starting meanwhile does not take them as well.
            RecoveryStore third(folder());
            // Already claimed by next, so a third store gets nothing.
            EXPECT_TRUE(third.claimOrphans(broken).empty());
        } else {
            EXPECT_TRUE(QFileInfo::exists(lockPath));
            EXPECT_TRUE(other.store().isActive());
        }
        // Gives the claims up before the next case empties the folder.
        next.releaseClaims();
    }
}

TEST_F(RecoveryTest, ABrokenCopyIsReportedAndMovedAsideAndTheStartGoesOn)
{
    enum class Damage { ChartUnreadable, NoteUnreadable, NoteMissing };
    const std::pair<const char*, Damage> cases[] = {
        {"chart unreadable", Damage::ChartUnreadable},
        {"note unreadable", Damage::NoteUnreadable},
        {"note missing", Damage::NoteMissing},
    };
    // Turned on to check that start-up still reaches the welcome dialog after reporting a broken
    // copy.
    StartUpSettings::setShowWelcome(true);
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        emptyFolder();
        QString copy;
        {
            // Two unsaved charts; the store ends when the block closes, so both copies are left as
            // orphans, and the first one is damaged below.
            OtherProgram other(folder(), {{"", "Untitled1"}, {"", "Untitled2"}});
            copy = other.copies().front();
        }
        const QString note = QString(copy).replace(".qln", ".json");
        // Each case spoils the first copy a different way: its chart, its note, or the note
        // removed.
        switch (damage) {
        case Damage::ChartUnreadable:
            writeFile(copy, "this is no chart\r\n");
            break;
        case Damage::NoteUnreadable:
            writeFile(note, "{\"path\": ");
            break;
        case Damage::NoteMissing:
            QFile::remove(note);
            break;
        }

        RecoveryStore store(folder());
        MainWindow main;
        main.setRecoveryStore(&store);
        prompter.asked.clear();
        // One choice, 1 for Discard, answers the offer of the intact chart; the broken report
        // comes first.
        prompter.choices = {1};
        StartUp::run(main, {}, quick);

        // The first question reports the broken copy, the second offers the intact one.
        ASSERT_EQ(prompter.asked.size(), 2u);
        EXPECT_EQ(prompter.asked[0].title, "Quillon");
        EXPECT_TRUE(prompter.asked[0].text.contains(QFileInfo(copy).completeBaseName()))
            << prompter.asked[0].text.toStdString();
        // The report names the broken subfolder the copy was moved to.
        EXPECT_TRUE(prompter.asked[0].text.contains(folder() + "/broken")) << prompter.asked[0].text.toStdString();
        // The intact chart is still offered, the broken one not.
        EXPECT_TRUE(prompter.asked[1].text.contains("Untitled2"));
        EXPECT_FALSE(prompter.asked[1].text.contains("Untitled1"));
        EXPECT_TRUE(QFileInfo::exists(folder() + "/broken/" + QFileInfo(copy).fileName()));
        // The broken copy was moved and the intact one discarded, so none remain in the folder
        // itself.
        EXPECT_TRUE(copiesOnDisk().isEmpty()) << copiesOnDisk().join(' ').toStdString();
        EXPECT_NE(openWindow<WelcomeDialog>("welcomeDialog"), nullptr);
        EXPECT_TRUE(main.isVisible());
        openWindow<WelcomeDialog>("welcomeDialog")->close();
    }
}

TEST_F(RecoveryTest, EachChartIsRestoredOrDiscardedOnItsOwn)
{
    const QString spring = savedChart("Spring Open.qln");
    const QByteArray springBytes = bytesOf(spring);
    struct Case {
        const char* name;
        std::vector<std::vector<OpenChart>> programs;  // what each ended program had open
        // In the order of the questions, the oldest copy first.
        std::vector<int> choices;  // per chart, oldest copy first: 0 Restore, 1 Discard
        QStringList captions;  // the chart windows afterwards
    };
    const Case cases[] = {
        {"a saved chart, restored", {{{spring, "Spring Open"}}}, {0}, {"Spring Open"}},
        {"a new chart, restored under its caption", {{{"", "Untitled3"}}}, {0}, {"Untitled3"}},
        {"an Untitled1 of each of two programs",
         {{{"", "Untitled1"}}, {{"", "Untitled1"}}},
         {0, 0},
         {"Untitled1", "Untitled2"}},
        {"both kinds, discarded", {{{spring, "Spring Open"}, {"", "Untitled3"}}}, {1, 1}, {}},
        {"one restored, the other discarded", {{{spring, "Spring Open"}, {"", "Untitled3"}}}, {1, 0}, {"Untitled3"}},
        {"one discarded, the other restored", {{{spring, "Spring Open"}, {"", "Untitled3"}}}, {0, 1}, {"Spring Open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emptyFolder();
        QStringList leftBehind;
        std::vector<OpenChart> charts;
        for (const std::vector<OpenChart>& program : c.programs) {
            // Each temporary OtherProgram ends at the end of its statement, leaving its copies as
            // orphans.
            leftBehind << OtherProgram(folder(), program).copies();
            charts.insert(charts.end(), program.begin(), program.end());
        }
        // Each copy's last change an hour apart, the first one oldest, so every question
        // shows its own chart's time; the file was saved before them all.
        {
            // The original's modification time is set earlier than any copy's written time.
            QFile f(spring);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(
                f.setFileTime(QDateTime(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC), QFileDevice::FileModificationTime));
        }
        std::vector<QDateTime> changed;
        for (size_t i = 0; i < charts.size(); ++i) {
            // Copy i gets hour 9 plus i at a quarter past, so each copy is an hour after the one
            // before and every question shows its own time.
            changed.push_back(QDateTime(QDate(2026, 3, 1), QTime(9 + static_cast<int>(i), 15), Qt::UTC));
            // chopped(3) removes "qln" and keeps the dot, so appending "json" gives the note's
            // name.
            const QString note = leftBehind[static_cast<qsizetype>(i)].chopped(3) + "json";
            QFile f(note);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
            f.close();
            o["written"] = changed.back().toString(Qt::ISODateWithMs);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QJsonDocument(o).toJson());
        }

        RecoveryStore store(folder());
        MainWindow main;
        main.setRecoveryStore(&store);
        prompter.asked.clear();
        prompter.offered.clear();
        prompter.choices = {c.choices.begin(), c.choices.end()};
        StartUp::run(main, {}, quick);

        // One offer and one question per chart, counted against every chart of every program.
        ASSERT_EQ(prompter.offered.size(), charts.size()) << "one question per chart";
        ASSERT_EQ(prompter.asked.size(), charts.size());
        const QLocale locale;
        for (size_t i = 0; i < charts.size(); ++i) {
            EXPECT_EQ(prompter.offered[i].buttons, QStringList({"Restore", "Discard"}));
            EXPECT_EQ(prompter.offered[i].defaultButton, 0);
            const ScriptedPrompter::Asked& question = prompter.asked[i];
            EXPECT_EQ(question.title, "Quillon");
            EXPECT_TRUE(question.text.contains("can be recovered")) << question.text.toStdString();
            EXPECT_TRUE(question.text.contains(charts[i].caption)) << question.text.toStdString();
            // For an unsaved chart the original is empty, and an empty string is always contained,
            // so this check only bites for saved charts.
            EXPECT_TRUE(question.text.contains(charts[i].original)) << question.text.toStdString();
            EXPECT_TRUE(question.text.contains("Last change: " +
                                               locale.toString(changed[i].toLocalTime(), QLocale::ShortFormat)))
                << question.text.toStdString();
            // The "chart i of n" count appears only when more than one chart is offered, counting
            // from 1.
            if (charts.size() > 1) {
                EXPECT_TRUE(question.text.contains(QString("chart %1 of %2").arg(i + 1).arg(charts.size())))
                    << question.text.toStdString();
            }
        }

        QStringList captions;
        for (ChartWindow* chart : main.charts()) {
            captions << chart->document().caption();
            // The [*] placeholder is where the window shows the modified mark.
            EXPECT_EQ(chart->windowTitle(), chart->document().caption() + "[*]");
            EXPECT_TRUE(chart->isWindowModified()) << "the caption shows the mark";
            EXPECT_EQ(chart->document().fileName(), chart->document().caption() == "Spring Open" ? spring : QString());
            EXPECT_TRUE(chart->document().isModified());
            EXPECT_EQ(TournamentFile::lines(chart->model()), changedChartLines());
            // This program's own copy, should it end before the chart is saved.
            EXPECT_FALSE(store.copyPath(chart->document()).isEmpty());
        }
        // Two Untitled1 charts from different programs: the second one restored is shown as
        // Untitled2.
        EXPECT_EQ(captions, c.captions);
        // Every copy left behind is gone once its chart has been restored or discarded.
        for (const QString& old : leftBehind)
            EXPECT_FALSE(QFileInfo::exists(old)) << old.toStdString();
        EXPECT_EQ(bytesOf(spring), springBytes);

        // Saved, a restored chart is like any other: its copy goes.
        for (ChartWindow* chart : main.charts()) {
            // An unsaved chart asks for a file name, so its path is queued, and a file left there
            // by an earlier case is removed first.
            if (chart->document().fileName().isEmpty()) {
                const QString path = files.filePath(chart->document().caption() + ".qln");
                QFile::remove(path);  // an earlier case's
                prompter.fileNames = {path};
            }
            main.save(*chart);
            EXPECT_FALSE(chart->document().isModified());
        }
        EXPECT_TRUE(copiesOnDisk().isEmpty()) << copiesOnDisk().join(' ').toStdString();
        closeAll(main);
        // Writes the original afresh, undoing the modification time set above, before the next
        // case.
        savedChart("Spring Open.qln");
    }
}

TEST_F(RecoveryTest, TheQuestionComesAfterTheSplashAndBeforeTheWelcomeOrTheFile)
{
    const QString spring = savedChart("Spring Open.qln");
    struct Case {
        const char* name;
        bool splashAndWelcome;
        QStringList args;
        QStringList shownAtQuestion;
        QStringList shownAfter;
    };
    // A file on the command line keeps both splash and welcome away even though both are enabled.
    const Case cases[] = {
        {"splash and welcome",
         true,
         {},
         {"splashScreen", "mainWindow"},
         {"splashScreen", "mainWindow", "welcomeDialog"}},
        {"neither", false, {}, {"mainWindow"}, {"mainWindow"}},
        {"a file on the command line", true, {spring}, {"mainWindow"}, {"mainWindow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emptyFolder();
        // A temporary that ends at once, leaving one orphan.
        OtherProgram(folder(), {{"", "Untitled1"}});
        StartUpSettings::setShowSplash(c.splashAndWelcome);
        StartUpSettings::setShowWelcome(c.splashAndWelcome);

        RecoveryStore store(folder());
        MainWindow main;
        main.setRecoveryStore(&store);
        ShowRecorder recorder;
        QStringList atQuestion;
        qsizetype chartsAtQuestion = -1;
        bool splashAtQuestion = true;
        // Records, at the moment of the recovery question, what has been shown, how many charts
        // are open and whether the splash is up.
        prompter.whenChoosing = [&] {
            atQuestion = recorder.shown;
            chartsAtQuestion = main.charts().size();
            splashAtQuestion = openWindow<QWidget>("splashScreen") != nullptr;
        };
        prompter.choices = {0};
        StartUp::run(main, c.args, quick);
        prompter.whenChoosing = nullptr;

        EXPECT_EQ(atQuestion, c.shownAtQuestion);
        EXPECT_EQ(chartsAtQuestion, 0);
        EXPECT_FALSE(splashAtQuestion);
        EXPECT_EQ(recorder.shown, c.shownAfter);
        // The restored chart, plus the file when one was given.
        ASSERT_EQ(main.charts().size(), c.args.isEmpty() ? 1 : 2);
        // The file asked for comes last, in front.
        EXPECT_EQ(main.activeChart()->document().fileName(), c.args.isEmpty() ? QString() : spring);
        if (QWidget* welcome = openWindow<QWidget>("welcomeDialog"))
            welcome->close();
        closeAll(main);
    }
}

TEST_F(RecoveryTest, TheRealQuestionDefaultsToRestoreAndEscapeChoosesNothing)
{
    QString defaultButton;
    bool openAfterEscape = false;
    // Polls every 10 ms until the message box is the active modal widget, since choose blocks in
    // its own event loop until answered.
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10ms, answer);
            return;
        }
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        // Escape must leave the box open: the test expects it still visible afterwards.
        QTest::keyClick(box, Qt::Key_Escape);
        openAfterEscape = box->isVisible();
        // Then Discard is clicked, so choose returns 1.
        for (QAbstractButton* button : box->buttons())
            if (button->text() == "Discard")
                button->click();
    };
    // Queued before choose so it runs inside choose's event loop.
    QTimer::singleShot(0, answer);
    QtPrompter real;
    EXPECT_EQ(real.choose(nullptr, "Quillon", "Charts can be recovered.", {"Restore", "Discard"}, 0,
                          Prompter::Icon::Question),
              1);
    EXPECT_EQ(defaultButton, "Restore");
    EXPECT_TRUE(openAfterEscape);
}

// The real program on a chart, a result entered, killed; the next start restores it.
TEST_F(RecoveryTest, AKilledProgramsChangeIsRestoredAtTheNextStart)
{
    const QString spring = savedChart("Spring Open.qln");
    const QByteArray springBytes = bytesOf(spring);
    QTemporaryDir home;
    // The child gets its own home, config and data folders, so its settings and recovery folder
    // are kept apart from the user's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    // Where QStandardPaths::AppDataLocation is for organisation and application "Quillon".
    const QString recovery = home.filePath("data/Quillon/Quillon/recovery");
    const auto copies = [&] { return QDir(recovery).entryList({"*.qln"}, QDir::Files); };

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    // The child is started with the saved chart as its only argument; its output goes straight to
    // this test's console.
    program.start(QUILLON_RECOVERY_CHILD, {spring});
    ASSERT_TRUE(program.waitForStarted(kDeadlineMs));
    // Waits for the child's first copy, which shows its change has been written.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !copies().isEmpty(); }, kDeadlineMs));
    {
        // A second program meanwhile leaves the running one's copies alone.
        RecoveryStore second(recovery);
        std::vector<RecoveryStore::Broken> broken;
        // The child still holds its lock, so nothing is claimed and its one copy stays.
        EXPECT_TRUE(second.claimOrphans(broken).empty());
        EXPECT_EQ(copies().size(), 1);
    }
    program.kill();  // SIGKILL: nothing of the program's own runs any more
    ASSERT_TRUE(program.waitForFinished(kDeadlineMs));
    // A crash exit shows it ended by the kill, so nothing it would do on a normal exit has run.
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    // The copy outlives the kill.
    ASSERT_EQ(copies().size(), 1);

    RecoveryStore store(recovery);
    MainWindow main;
    main.setRecoveryStore(&store);
    prompter.choices = {0};
    // Answers Restore for the one chart offered.
    StartUp::run(main, {}, quick);

    ASSERT_EQ(main.charts().size(), 1);
    const ChartDocument& restored = main.activeChart()->document();
    EXPECT_EQ(restored.fileName(), spring);
    EXPECT_EQ(restored.caption(), "Spring Open");
    EXPECT_TRUE(restored.isModified());
    EXPECT_EQ(TournamentFile::lines(restored.model()), changedChartLines());
    EXPECT_EQ(bytesOf(spring), springBytes);
    closeAll(main);
}
