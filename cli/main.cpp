// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"
#include "cli/cli.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <cstring>
#include <iostream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Scripts take anything on standard error for a failure, so Qt's own notices (a missing
// runtime folder, a substituted font) stay out of it. What stops Qt itself still shows, as
// one of this program's messages.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "quillon-cli: " << message.toLocal8Bit().constData() << std::endl;
}

// Qt's GUI start wants XDG_RUNTIME_DIR to be the user's own folder of mode 0700, and makes or
// re-permits whatever it names otherwise.
bool privateRuntimeFolder(const QByteArray& path)
{
    struct stat st {};
    return !path.isEmpty() && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 07777) == 0700;
}

}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietMessages);
    // Declared before the application, so it is removed only after Qt is done with it.
    std::unique_ptr<QTemporaryDir> runtime;
    // Only export and slips draw. Neither opens a window, so it runs on the offscreen platform
    // whatever desktop (or none) the environment names.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && (std::strcmp(argv[1], "export") == 0 || std::strcmp(argv[1], "slips") == 0)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!privateRuntimeFolder(qgetenv("XDG_RUNTIME_DIR"))) {
            // A folder of this run's own, rather than Qt making one where the variable points.
            runtime = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quillon-cli-XXXXXX"));
            if (runtime->isValid())
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
        }
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    quillon::installTranslations(QLocale::system(), quillon::installedTranslationsDir());
    // Font sizes are written with the user's decimal separator.
    const QString point = QLocale::system().decimalPoint();
    const char sep = point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode()) : '.';
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    quillon::Cli cli(std::cout, std::cerr, sep);
    return cli.run(args);
}
