// SPDX-License-Identifier: GPL-3.0-or-later
// A tournament file has one writer at a time: writing commands take the file's lock, wait
// for a holder and then give up naming it; a new chart never replaces an existing file by
// accident; a file the user may not write stays as it is.
#include "cli/cli.h"
#include "document/filelock.h"
#include "persistence/chartfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

#include <filesystem>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillon;
namespace fs = std::filesystem;

namespace {

class CliLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
            ("quillon-lock-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    int run(const std::vector<std::string>& args, int lockWaitMs = 300)
    {
        out.str("");
        err.str("");
        Cli cli(out, err, '.');
        cli.setLockWait(lockWaitMs);
        return cli.run(args);
    }

    static std::string read(const std::string& p)
    {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    static void write(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

    // A chart of the template with players p1..pn, started in entered order.
    std::string started(const std::string& tmpl, int n)
    {
        std::string names;
        for (int i = 1; i <= n; ++i)
            names += "p" + std::to_string(i) + "\n";
        write(path("players.txt"), names);
        const std::string f = path(tmpl + ".qln");
        EXPECT_EQ(run({"new", tmpl, "-o", f, "--players", path("players.txt")}), Cli::Ok) << err.str();
        EXPECT_EQ(run({"start", f, "--draw", "entered"}), Cli::Ok) << err.str();
        return f;
    }

    fs::path m_dir;
    std::ostringstream out, err;
};

TEST_F(CliLockTest, WritingCommandsWaitForTheHolderThenGiveUpNamingIt)
{
    const std::string f = started("frm16se", 16);
    write(path("script.txt"), "lblMain 2 left\n");
    FileLock window(QString::fromStdString(f));
    ASSERT_EQ(window.lock(), FileLock::Result::Locked);
    const std::string before = read(f);

    const struct Case {
        const char* what;
        std::vector<std::string> args;
        int exit;
    } cases[] = {
        {"start", {"start", f, "--draw", "random"}, Cli::Failed},
        {"press", {"press", f, "lblMain", "2"}, Cli::Failed},
        {"play", {"play", f, path("script.txt")}, Cli::Failed},
        {"tables", {"tables", f, "--count", "4"}, Cli::Failed},
        {"new --force", {"new", "frm16se", "-o", f, "--force"}, Cli::Failed},
        // Reading needs no lock.
        {"show", {"show", f}, Cli::Ok},
        {"check", {"check", f}, Cli::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.args), c.exit) << err.str();
        if (c.exit == Cli::Failed) {
            EXPECT_NE(err.str().find(f + ": in use by "), std::string::npos) << err.str();
            EXPECT_NE(err.str().find("process " + std::to_string(::getpid())), std::string::npos) << err.str();
        }
        EXPECT_EQ(read(f), before);
    }

    // Once the holder lets go, the same command goes through and leaves no lock behind.
    window.unlock();
    ASSERT_EQ(run({"press", f, "lblMain", "2"}), Cli::Ok) << err.str();
    std::string error;
    auto chart = ChartFile::open(f, error);
    ASSERT_TRUE(chart) << error;
    EXPECT_EQ(chart->slotText("lblWinner1", 1), "p2");
    EXPECT_FALSE(QFileInfo::exists(FileLock::lockPathFor(QString::fromStdString(f))));
}

TEST_F(CliLockTest, ALockWhoseProcessHasGoneIsTakenOverWithoutAWord)
{
    const std::string f = started("frm16se", 16);
    // The lock of a process that has ended, as a crash leaves it.
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    QFile lock(FileLock::lockPathFor(QString::fromStdString(f)));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nquillon\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    EXPECT_EQ(run({"press", f, "lblMain", "4"}), Cli::Ok) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_FALSE(lock.exists());
}

TEST_F(CliLockTest, NewRefusesAnExistingFileUnlessForced)
{
    const std::string f = started("frm16se", 16);
    ASSERT_EQ(run({"press", f, "lblMain", "2"}), Cli::Ok);
    const std::string before = read(f);
    fs::create_symlink(path("nowhere.qln"), path("dangling.qln"));

    const struct Case {
        const char* what;
        std::string target;
    } refused[] = {{"a started tournament", f}, {"a link to nothing yet", path("dangling.qln")}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run({"new", "frm32se", "-o", c.target}), Cli::Failed);
        EXPECT_EQ(err.str(), "quillon-cli: " + c.target + ": already exists; give --force to replace it\n");
    }
    EXPECT_EQ(read(f), before);
    EXPECT_FALSE(fs::exists(path("nowhere.qln")));

    ASSERT_EQ(run({"new", "frm32se", "-o", f, "--force"}), Cli::Ok) << err.str();
    std::string error;
    auto chart = ChartFile::open(f, error);
    ASSERT_TRUE(chart) << error;
    EXPECT_EQ(chart->chartTemplate().name, "frm32se");
    EXPECT_FALSE(chart->started());
}

// Two scripts pressing results into one file at the same time, as two scorers' loops would.
TEST_F(CliLockTest, ConcurrentPressLoopsKeepEveryResult)
{
    const std::string f = started("frm64se", 64);
    // Match k is won by p(2k): the first loop takes the odd matches, the second the even.
    auto loop = [&](int first) {
        QString script;
        for (int k = first; k <= 32; k += 2)
            script += QStringLiteral("\"$0\" press \"$1\" lblMain %1 || exit 1\n").arg(2 * k);
        auto* p = new QProcess;
        p->start(QStringLiteral("sh"),
                 {QStringLiteral("-c"), script, QStringLiteral(QUILLON_CLI_PROGRAM), QString::fromStdString(f)});
        return p;
    };
    std::unique_ptr<QProcess> a(loop(1)), b(loop(2));
    for (QProcess* p : {a.get(), b.get()}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    std::string error;
    auto chart = ChartFile::open(f, error);
    ASSERT_TRUE(chart) << error;
    int kept = 0;
    for (int k = 1; k <= 32; ++k)
        kept += chart->slotText("lblWinner1", k) == "p" + std::to_string(2 * k);
    EXPECT_EQ(kept, 32);
}

// The atomic save must not work around a file's read-only mode, which only shows for a
// user the system holds to it.
TEST_F(CliLockTest, AReadOnlyFileIsRefusedToItsOwnerAndStaysAsItWas)
{
    std::vector<std::string> asUser;
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || ::access("/usr/bin/setpriv", X_OK) != 0)
            GTEST_SKIP() << "running as root without a user 'nobody' and setpriv to drop to it";
        asUser = {"/usr/bin/setpriv", "--reuid=" + std::to_string(nobody->pw_uid),
                  "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups"};
    }
    const std::string f = started("frm16se", 16);
    const std::string before = read(f);
    // The folder is the user's own, so only the file's mode stands in the way.
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        ASSERT_EQ(::chown(m_dir.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        ASSERT_EQ(::chown(f.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        // The test folder's parents must let that user through.
        ASSERT_EQ(::chmod(m_dir.c_str(), 0755), 0);
    }
    ASSERT_EQ(::chmod(f.c_str(), 0444), 0);
    struct stat was {};
    ASSERT_EQ(::stat(f.c_str(), &was), 0);

    QStringList args;
    for (size_t i = 1; i < asUser.size(); ++i)
        args << QString::fromStdString(asUser[i]);
    args << QStringLiteral(QUILLON_CLI_PROGRAM) << QStringLiteral("press") << QString::fromStdString(f)
         << QStringLiteral("lblMain") << QStringLiteral("2");
    QProcess p;
    const QString program = args.takeFirst();
    p.start(asUser.empty() ? program : QString::fromStdString(asUser[0]),
            asUser.empty() ? args : (QStringList{program} << args));
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(p.readAllStandardError().toStdString(), "quillon-cli: " + f + ": cannot be written: it is read-only\n");
    struct stat now {};
    ASSERT_EQ(::stat(f.c_str(), &now), 0);
    EXPECT_EQ(read(f), before);
    EXPECT_EQ(now.st_ino, was.st_ino);
    EXPECT_EQ(now.st_mode & 07777, 0444u);
}

// A replaced file keeps its owner and group where the writer may keep them (here, root
// writing another user's file).
TEST_F(CliLockTest, AReplacedFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a root writer can save a file another user owns";
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        GTEST_SKIP() << "no user 'nobody' to own the file";
    const std::string f = started("frm16se", 16);
    ASSERT_EQ(::chown(f.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(::chmod(f.c_str(), 0640), 0);
    ASSERT_EQ(run({"press", f, "lblMain", "2"}), Cli::Ok) << err.str();
    struct stat now {};
    ASSERT_EQ(::stat(f.c_str(), &now), 0);
    EXPECT_EQ(now.st_uid, nobody->pw_uid);
    EXPECT_EQ(now.st_gid, nobody->pw_gid);
    EXPECT_EQ(now.st_mode & 07777, 0640u);
}

}  // namespace
