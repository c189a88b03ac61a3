// SPDX-License-Identifier: GPL-3.0-or-later
// The quillon-cli program itself, run as a script or cron runs it: standard error carries
// its own messages and nothing else, whatever the environment holds.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// exitCode stays -1 when the program timed out or did not exit normally.
struct Outcome {
    int exitCode = -1;
    QByteArray err;
};

Outcome runProgram(const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    // Separate channels, so `err` holds only what the program wrote to standard error.
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral(QUILLON_CLI_PROGRAM), args);
    Outcome run;
    // A run that takes over two minutes or crashes is killed, and its standard error gets a "did
    // not finish: " prefix, so any check on `err` fails with the reason.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        // Waits for the killed process to end before its remaining output is read.
        p.waitForFinished();
        run.err = "did not finish: " + p.readAllStandardError();
        return run;
    }
    run.exitCode = p.exitCode();
    run.err = p.readAllStandardError();
    return run;
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    // Only the permission bits; 0 when the path cannot be read with stat.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(CliProgram, StandardErrorStaysEmptyWhateverTheEnvironment)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("t.qln"));
    const QString missing = dir.filePath(QStringLiteral("no-such-runtime"));
    const QString open = dir.filePath(QStringLiteral("open-runtime"));
    ASSERT_TRUE(QDir().mkdir(open));
    // The folder is made readable by everyone on purpose; the test checks the program leaves these
    // bits as they are.
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);

    const struct Environment {
        const char* what;
        std::function<void(QProcessEnvironment&)> set;
    } environments[] = {
        {"no XDG_RUNTIME_DIR", [](QProcessEnvironment& e) { e.remove(QStringLiteral("XDG_RUNTIME_DIR")); }},
        {"XDG_RUNTIME_DIR names a missing folder",
         [&](QProcessEnvironment& e) { e.insert(QStringLiteral("XDG_RUNTIME_DIR"), missing); }},
        {"XDG_RUNTIME_DIR open to everyone",
         [&](QProcessEnvironment& e) { e.insert(QStringLiteral("XDG_RUNTIME_DIR"), open); }},
        {"a desktop platform without a display",
         [](QProcessEnvironment& e) {
             // The xcb platform with neither DISPLAY nor WAYLAND_DISPLAY has no display to connect
             // to.
             e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
             e.remove(QStringLiteral("DISPLAY"));
             e.remove(QStringLiteral("WAYLAND_DISPLAY"));
         }},
    };
    // Every command once; the drawing ones, which start Qt's GUI side, in every environment.
    const QList<QStringList> plain = {
        {"new", "frm32de", "-o", file},
        {"start", file, "--draw", "random", "--seed", "3"},
        {"press", file, "lblMain", "1"},
        {"show", file, "--json"},
        {"payout", "--players", "20", "--entry", "10"},
    };
    const QList<QStringList> drawing = {
        {"export", file, "-o", dir.filePath(QStringLiteral("t.png"))},
        {"export", file, "-o", dir.filePath(QStringLiteral("t.jpg")), "--scale", "0.5"},
        {"export", file, "-o", dir.filePath(QStringLiteral("t.svg"))},
        {"export", file, "-o", dir.filePath(QStringLiteral("t.pdf"))},
    };
    for (const Environment& environment : environments) {
        // Each environment starts from the test's own environment and changes only its own
        // variables.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        environment.set(env);
        // Only the first environment, matched by its address in the array, also runs the plain
        // commands, and they come before the drawing ones. "new" makes the file that every later
        // export, in every environment, reads.
        for (const QStringList& args : &environment == environments ? plain + drawing : drawing) {
            SCOPED_TRACE(std::string(environment.what) + ": " + args.join(QLatin1Char(' ')).toStdString());
            const Outcome run = runProgram(args, env);
            EXPECT_EQ(run.exitCode, 0);
            // Compared as a string, so a failure shows whatever the program wrote.
            EXPECT_EQ(run.err.toStdString(), "");
        }
        // Nothing made or re-permitted outside the program's own files.
        EXPECT_FALSE(QFileInfo::exists(missing));
        // The folder keeps exactly 0755 after every run in this environment.
        EXPECT_EQ(modeOf(open), 0755u);
    }
}

TEST(CliProgram, ItsOwnErrorsStillReachStandardError)
{
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without XDG_RUNTIME_DIR, any Qt warning about it would show up in standard error and fail
    // the checks below.
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Never created, so both commands that read it exit with code 1.
    const QString none = dir.filePath(QStringLiteral("none.qln"));
    const struct Case {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{"export", none, "-o", dir.filePath(QStringLiteral("x.png"))}, 1},
        {{"show", none}, 1},
        {{"export", none, "-o", dir.filePath(QStringLiteral("x.png")), "--scale", "20"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Outcome run = runProgram(c.args, env);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Its own message comes first, in its own voice, and only its own lines follow.
        EXPECT_TRUE(run.err.startsWith("quillon-cli: ")) << run.err.toStdString();
        // Messages from Qt itself, such as QStandardPaths warnings or those of "qt." logging
        // categories, must not appear.
        EXPECT_FALSE(run.err.contains("QStandardPaths")) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("qt.")) << run.err.toStdString();
    }
}

TEST(CliProgram, MessagesFollowTheLocale)
{
    const struct Case {
        const char* locale;
        const char* message;
    } cases[] = {
        {"de_DE.UTF-8", "quillon-cli: unbekannter Befehl \"frobnicate\"\n"},
        {"es_ES.UTF-8", "quillon-cli: orden desconocida \"frobnicate\"\n"},
        // LANG=C and a language nobody translated stay in English.
        {"C", "quillon-cli: unknown command \"frobnicate\"\n"},
        {"sw_KE.UTF-8", "quillon-cli: unknown command \"frobnicate\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LANGUAGE, LC_ALL and LC_MESSAGES would override LANG when the message language is
        // chosen, so they are removed and LANG alone decides.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.locale));
        const Outcome run = runProgram({QStringLiteral("frobnicate")}, env);
        EXPECT_EQ(run.exitCode, 2);
        // Only the first line of standard error is compared, newline included.
        EXPECT_EQ(QString::fromUtf8(run.err).section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n'),
                  QString::fromUtf8(c.message));
    }
}

}  // namespace
