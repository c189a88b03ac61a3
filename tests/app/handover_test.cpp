// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the program: the command line, files handed to the running program, many starts
// at the same moment, and the options answered on the terminal.
#include "app/mainwindow.h"
#include "app/singleinstance.h"
#include "app/startup.h"
#include "app/startupargs.h"
#include "app/welcomedialog.h"
#include "document/chartdocument.h"
#include "engine/templatecatalog.h"
#include "tests/app/guitest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace quillon;

namespace {

// Tests starting the program and handing files to a running one. parseStartUpArguments is checked
// on argument lists. A SingleInstance receiver, wired to a MainWindow by StartUp::receiveFiles, is
// fed paths through handOver, a raw local socket and its fileReceived signal. Child processes
// started with private environments cover ten simultaneous starts and the terminal options.
// HandOverTest points XDG_RUNTIME_DIR at its own temporary folder for each test and puts the old
// value back after it. kDeadlineMs bounds every wait for sockets, processes and polling loops.
constexpr int kDeadlineMs = 60000;

TEST(StartUpArguments, OptionsAreNeverTakenAsFileNames)
{
    // unknown lists the options that were not recognised.
    const struct Case {
        QStringList args;
        QString path;
        bool help, version, newInstance;
        QStringList unknown;
    } cases[] = {
        {{"--help"}, "", true, false, false, {}},
        {{"-h"}, "", true, false, false, {}},
        {{"--version"}, "", false, true, false, {}},
        {{"-V"}, "", false, true, false, {}},
        {{"a.qln", "--help"}, "a.qln", true, false, false, {}},
        {{"--new-instance", "My", "Chart.qln"}, "My Chart.qln", false, false, true, {}},
        {{"--bogus", "a.qln"}, "a.qln", false, false, false, {"--bogus"}},
        {{"-x"}, "", false, false, false, {"-x"}},
        // After "--" and as a lone "-", a word is a name.
        {{"--", "--help"}, "--help", false, false, false, {}},
        {{"-"}, "-", false, false, false, {}},
        {{"\"/tmp/a b.qln\""}, "/tmp/a b.qln", false, false, false, {}},
    };
    // Each list is parsed on its own. For example, --new-instance, My, Chart.qln gives the path My
    // Chart.qln with newInstance set, because the remaining words are joined with spaces; quotes
    // around a whole path are removed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const StartUpArguments got = parseStartUpArguments(c.args);
        EXPECT_EQ(got.path, c.path);
        EXPECT_EQ(got.help, c.help);
        EXPECT_EQ(got.version, c.version);
        EXPECT_EQ(got.newInstance, c.newInstance);
        EXPECT_EQ(got.unknownOptions, c.unknown);
        // anyArgument is set exactly when a path came out, so options alone, even unknown ones, do
        // not count.
        EXPECT_EQ(got.anyArgument, !c.path.isEmpty());
    }
}

// A message box runs its own event loop: this one keeps it running until the connection
// that brought the file has been read, closed and deleted.
class LoopingPrompter : public ScriptedPrompter {
public:
    // Every question first waits in a nested event loop ended by a single-shot timer, so other
    // connections are handled meanwhile; the answer then comes from the scripted list.
    Answer ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons, Icon icon) override
    {
        QEventLoop loop;
        QTimer::singleShot(150, &loop, &QEventLoop::quit);
        loop.exec();
        // Pending deferred deletions are delivered explicitly before the answer is given.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ScriptedPrompter::ask(parent, title, text, buttons, icon);
    }
};

class HandOverTest : public ::testing::Test {
protected:
    QTemporaryDir runtime;
    QTemporaryDir dir;
    // Read when the fixture is built, before SetUp changes it, so TearDown can restore it.
    QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    void SetUp() override { qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8()); }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", savedRuntime); }

    QString savedChart(const QString& name)
    {
        ChartDocument chart(std::make_unique<ChartModel>(*TemplateCatalog::byName("frm16se")));
        QString error;
        const QString path = dir.filePath(name);
        EXPECT_TRUE(chart.saveTo(path, error)) << error.toStdString();
        return path;
    }
};

TEST_F(HandOverTest, BadFilesHandedToAProgramWithAChangedChartAreReportedOnceEach)
{
    LoopingPrompter prompter;
    MainWindow main;
    main.show();
    // A changed chart is open first; a handed file must not close it or clear its changed state.
    ChartWindow* changed = main.newChartWindow("frm16se");
    changed->document().setDetail(Detail::TourneyName, "Spring");
    changed->document().finishEdit();
    ASSERT_TRUE(changed->document().isModified());

    SingleInstance receiver;
    ASSERT_TRUE(receiver.listen());
    // The receiver listens and is connected to the window, so handOver from this same process
    // reaches it as another start would.
    StartUp::receiveFiles(receiver, main);

    const QString damaged = dir.filePath("damaged.qln");
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A file whose content is not a chart, so opening it fails while reading rather than while
        // finding it.
        f.write("not a chart\n\x01\x02");
    }
    const QString good = savedChart("good.qln");
    // Three ways to fail: a missing file, a damaged file, and a folder.
    const QString bad[] = {dir.filePath("missing.qln"), damaged, dir.path()};
    // handOver only has to deliver each path; the failures come later, as questions to the
    // prompter.
    for (const QString& path : bad)
        ASSERT_TRUE(SingleInstance::handOver(path));
    // One request naming a bad file and a good one.
    {
        QLocalSocket socket;
        socket.connectToServer(SingleInstance::serverName());
        ASSERT_TRUE(socket.waitForConnected(kDeadlineMs));
        // Two paths in one message, each ended by a newline.
        socket.write((bad[0] + '\n' + good + '\n').toUtf8());
        ASSERT_TRUE(socket.waitForBytesWritten(kDeadlineMs));
        socket.disconnectFromServer();
    }
    QElapsedTimer timer;
    timer.start();
    // Polls until four reports and the good chart have arrived, or the deadline passes. The four
    // are the three bad files plus the missing file again from the two-path request.
    while ((prompter.asked.size() < 4 || main.charts().size() < 2) && timer.elapsed() < kDeadlineMs)
        flushEvents();
    // Extra rounds let any duplicate report arrive, so the exact count below would catch it.
    for (int i = 0; i < 5; ++i)
        flushEvents();

    // Each bad file told once, in whatever order the connections ended.
    ASSERT_EQ(prompter.asked.size(), 4u);
    // bad[0] appears twice because it was handed over alone and again with the good file.
    QStringList expected{bad[0], bad[1], bad[2], bad[0]};
    // Each report removes one matching entry, so a second report for the same path finds nothing
    // left and fails.
    for (const ScriptedPrompter::Asked& a : prompter.asked) {
        const auto it = std::find_if(expected.begin(), expected.end(),
                                     [&](const QString& p) { return a.text.contains(p); });
        EXPECT_NE(it, expected.end()) << a.text.toStdString();
        if (it != expected.end())
            expected.erase(it);
    }
    EXPECT_TRUE(expected.isEmpty()) << expected.join(' ').toStdString();
    // The good file opens as a second chart beside the changed one, which stays changed.
    ASSERT_EQ(main.charts().size(), 2);
    EXPECT_EQ(main.charts()[1]->document().fileName(), good);
    EXPECT_TRUE(changed->document().isModified());

    // No answers the save question for the changed chart; the others close without one.
    prompter.answers.push_back(Prompter::Answer::No);
    changed->parentWidget()->close();
    for (ChartWindow* c : main.charts())
        c->parentWidget()->close();
    flushEvents();
}

TEST_F(HandOverTest, AFileHandedInClosesTheWelcomeDialog)
{
    ScriptedPrompter prompter;
    // Cleared so that nothing stored earlier changes what startup does; a welcome dialog is
    // expected to appear.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quillon", "Quillon").clear();
    MainWindow main;
    // Both timings are a single millisecond, so the delayed parts of startup happen within the
    // flushEvents that follows.
    StartUp::run(main, {}, StartUp::Timing{std::chrono::milliseconds(1), std::chrono::milliseconds(1)});
    flushEvents();
    ASSERT_EQ(main.findChildren<WelcomeDialog*>().size(), 1);

    SingleInstance receiver;
    StartUp::receiveFiles(receiver, main);
    const QString path = savedChart("handed.qln");
    // fileReceived is emitted directly: the window reacts to the signal through receiveFiles, with
    // no socket needed.
    emit receiver.fileReceived(path);
    flushEvents();
    EXPECT_TRUE(main.findChildren<WelcomeDialog*>().isEmpty());
    ASSERT_EQ(main.charts().size(), 1);
    EXPECT_EQ(main.charts()[0]->document().fileName(), path);
    for (ChartWindow* c : main.charts())
        c->parentWidget()->close();
    flushEvents();
}

#ifdef QUILLON_INSTANCE_CHILD
// Ten starts at the same moment, each with its own file, as a file manager opens a
// selection: one program stays and shows all ten, the other nine hand over and end.
TEST_F(HandOverTest, TenStartsAtOnceLeaveOneProgramWithEveryFile)
{
    // A private home with run, config and data folders, given to every child as its XDG folders so
    // the children share them only with each other.
    QTemporaryDir home;
    for (const char* sub : {"run", "config", "data"})
        ASSERT_TRUE(QDir(home.path()).mkpath(sub));
    // The runtime folder is made owner-only, as the XDG base directory rules require of it.
    QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QStringList files;
    for (int i = 0; i < 10; ++i)
        files << savedChart(QStringLiteral("chart%1.qln").arg(i));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    std::vector<std::unique_ptr<QProcess>> starts;
    for (const QString& file : files) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // All ten start without waiting for each other, so they race to become the program that
        // stays.
        p->start(QStringLiteral(QUILLON_INSTANCE_CHILD), {file});
        starts.push_back(std::move(p));
    }

    // The receiver reports the charts it has open; the others end with status 0.
    const QSet<QString> all(files.begin(), files.end());
    QElapsedTimer timer;
    timer.start();
    QProcess* receiver = nullptr;
    QSet<QString> shown;
    std::vector<QByteArray> output(starts.size());
    // Counts the children that have ended.
    auto ended = [&] {
        int n = 0;
        for (auto& p : starts)
            n += p->state() == QProcess::NotRunning;
        return n;
    };
    // Polls until nine children have ended and one has reported all ten files, or the deadline
    // passes.
    while ((ended() < 9 || shown != all) && timer.elapsed() < kDeadlineMs) {
        for (size_t i = 0; i < starts.size(); ++i) {
            starts[i]->waitForReadyRead(20);
            output[i] += starts[i]->readAllStandardOutput();
            // The child that stays prints "charts: " followed by its open files joined by |; only
            // the last complete such line counts.
            const qsizetype at = output[i].lastIndexOf("charts: ");
            if (at < 0)
                continue;
            const qsizetype end = output[i].indexOf('\n', at);
            if (end < 0)
                continue;
            receiver = starts[i].get();
            // at + 8 skips the eight characters of "charts: ", and the length stops before the
            // newline.
            const QStringList names = QString::fromUtf8(output[i].mid(at + 8, end - at - 8)).split('|');
            shown = QSet<QString>(names.begin(), names.end());
        }
    }
    EXPECT_EQ(shown, all);
    ASSERT_NE(receiver, nullptr);
    // The receiver must still be running, and every other child must end on its own, normally and
    // with status 0.
    EXPECT_EQ(receiver->state(), QProcess::Running);
    for (auto& p : starts) {
        if (p.get() == receiver)
            continue;
        EXPECT_TRUE(p->state() == QProcess::NotRunning || p->waitForFinished(kDeadlineMs));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
    }
    // Every child is killed at the end, the receiver included.
    for (auto& p : starts) {
        p->kill();
        p->waitForFinished();
    }
}
#endif

#if defined(QUILLON_PROGRAM) && defined(QUILLON_CLI_PROGRAM)
// --help and --version print and end with status 0, without a window: the platform named
// does not exist, so opening any window would end the program with an error.
// The help speaks the user's language; LANG=C and a language nobody translated give English.
TEST(TerminalOptions, HelpFollowsTheLocale)
{
    const struct Case {
        const char* lang;
        QString starts;
    } cases[] = {
        {"de_DE.UTF-8", "Aufruf: quillon "},
        {"es_ES.UTF-8", "uso: quillon "},
        {"C", "usage: quillon "},
        {"sw_KE.UTF-8", "usage: quillon "},
    };
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "no-such-platform");
    // Removed because any of them would take precedence over LANG when choosing the message
    // language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        env.insert("LANG", QString::fromLatin1(c.lang));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QUILLON_PROGRAM), {QStringLiteral("--help")});
        ASSERT_TRUE(p.waitForFinished(kDeadlineMs));
        EXPECT_EQ(p.exitCode(), 0);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith(c.starts)) << out.toStdString();
    }
}

TEST(TerminalOptions, HelpAndVersionPrintAndEndWithoutAWindow)
{
    const struct Case {
        const char* program;
        const char* option;
        QString starts;
    } cases[] = {
        {QUILLON_PROGRAM, "--help", "usage: quillon "},
        {QUILLON_PROGRAM, "-h", "usage: quillon "},
        {QUILLON_PROGRAM, "--version", "quillon " QUILLON_PROJECT_VERSION "\n"},
        {QUILLON_PROGRAM, "-V", "quillon " QUILLON_PROJECT_VERSION "\n"},
        {QUILLON_CLI_PROGRAM, "--help", "usage: quillon-cli "},
        {QUILLON_CLI_PROGRAM, "-h", "usage: quillon-cli "},
        {QUILLON_CLI_PROGRAM, "--version", "quillon-cli " QUILLON_PROJECT_VERSION "\n"},
        {QUILLON_CLI_PROGRAM, "-V", "quillon-cli " QUILLON_PROJECT_VERSION "\n"},
    };
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "no-such-platform");
    // With no display variables either, the program has no display it could reach.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.option);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QString::fromUtf8(c.program), {c.option});
        ASSERT_TRUE(p.waitForFinished(kDeadlineMs));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith(c.starts)) << out.toStdString();
        // Nothing may be written to the error channel.
        EXPECT_EQ(p.readAllStandardError(), QByteArray());
    }
    // An option the program does not know is refused on the terminal, not opened as a file.
    QTemporaryDir home;
    // The offscreen platform is valid here, so the status 2 below comes from refusing the option,
    // not from a window failing to open.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("XDG_CONFIG_HOME", home.path());
    env.insert("XDG_DATA_HOME", home.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUILLON_PROGRAM), {"--no-such-option"});
    ASSERT_TRUE(p.waitForFinished(kDeadlineMs));
    // The refusal ends with status 2 and names the option on the error channel.
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("unknown option --no-such-option"));
}
#endif

}  // namespace
