// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "app/singleinstance.h"
#include "app/splashscreen.h"
#include "app/stalefiles.h"
#include "app/startupargs.h"
#include "app/startupsettings.h"
#include "app/welcomedialog.h"
#include "app/windowframe.h"
#include "document/recoverystore.h"
#include "engine/indexing.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>

#include <cstdio>
#include <memory>

namespace quillon {
namespace {

bool hasCaption(const MainWindow& main, const QString& caption)
{
    for (ChartWindow* chart : main.charts())
        if (chart->document().caption() == caption)
            return true;
    return false;
}

// A copy whose file was saved after it: the copy opens as an untitled chart, or for its file
// with the next save asking first (newerFile). False when the user gave no answer.
bool restoreOverNewerFile(MainWindow& main, RecoveryStore::Orphan& orphan, bool& newerFile)
{
    newerFile = false;
    const QFileInfo file(orphan.originalPath);
    if (orphan.originalPath.isEmpty() || !file.exists() || file.lastModified() <= orphan.written)
        return true;
    const QLocale locale;
    const int choice = Prompter::instance().choose(
        &main, kProgramTitle,
        QCoreApplication::translate(
            "quillon::StartUp",
            "%1 was changed on %2, after its recovery copy was made on %3.\n\nOpen as Untitled opens "
            "the copy as a new chart and leaves the file as it is; Restore Anyway opens the copy "
            "for the file, and saving it asks before replacing the newer file.")
            .arg(QDir::toNativeSeparators(orphan.originalPath),
                 locale.toString(file.lastModified().toLocalTime(), QLocale::ShortFormat),
                 locale.toString(orphan.written.toLocalTime(), QLocale::ShortFormat)),
        {QCoreApplication::translate("quillon::StartUp", "Open as Untitled"),
         QCoreApplication::translate("quillon::StartUp", "Restore Anyway")},
        0, Prompter::Icon::Warning);
    if (choice == 0) {
        orphan.originalPath.clear();
        orphan.caption = main.nextUntitledCaption();
    }
    newerFile = choice == 1;
    return choice == 0 || choice == 1;
}

// The charts that programs no longer running left unsaved: copies that cannot be read are
// reported, the others offered one question each.
void offerRecovery(MainWindow& main)
{
    RecoveryStore* store = main.recoveryStore();
    if (!store)
        return;
    std::vector<RecoveryStore::Broken> broken;
    std::vector<RecoveryStore::Orphan> orphans = store->claimOrphans(broken);
    Prompter& prompter = Prompter::instance();
    if (!broken.empty()) {
        QString text = QCoreApplication::translate("quillon::StartUp",
                                                   "These recovery files cannot be read and were moved to %1:\n")
                           .arg(broken.front().movedTo);
        for (const RecoveryStore::Broken& b : broken)
            text += QStringLiteral("\n") + b.reason;
        prompter.message(&main, kProgramTitle, text, Prompter::Icon::Warning);
    }
    if (orphans.empty()) {
        store->releaseClaims();
        return;
    }

    // One question per chart, so each is restored or discarded on its own, with when its
    // last change was made (the copy follows every change within seconds).
    const QLocale locale;
    const int count = static_cast<int>(orphans.size());
    for (int n = 0; n < count; ++n) {
        RecoveryStore::Orphan& orphan = at(orphans, n);
        QString text = count == 1
            ? QCoreApplication::translate("quillon::StartUp",
                                          "Quillon ended without saving this chart. Its changes can be recovered:\n\n")
            : QCoreApplication::translate(
                  "quillon::StartUp",
                  "Quillon ended without saving %1 charts. The changes of chart %2 of %1 can be "
                  "recovered:\n\n")
                  .arg(count)
                  .arg(n + 1);
        text += orphan.caption;
        if (!orphan.originalPath.isEmpty())
            text += QStringLiteral(" (") + QDir::toNativeSeparators(orphan.originalPath) + ')';
        text += QCoreApplication::translate("quillon::StartUp", "\nLast change: %1")
                    .arg(locale.toString(orphan.written.toLocalTime(), QLocale::ShortFormat));
        text += QCoreApplication::translate(
            "quillon::StartUp", "\n\nRestore opens it with its changes, to be saved; Discard deletes the changes.");
        const int choice = prompter.choose(&main, kProgramTitle, text,
                                           {QCoreApplication::translate("quillon::StartUp", "Restore"),
                                            QCoreApplication::translate("quillon::StartUp", "Discard")},
                                           0, Prompter::Icon::Question);
        bool newerFile = false;
        if (choice == 0 && !restoreOverNewerFile(main, orphan, newerFile))
            continue;  // no answer: the copy stays for the next start
        if (choice == 0) {
            std::unique_ptr<ChartDocument> document = RecoveryStore::restore(orphan);
            if (newerFile)
                document->assumeFileChanged();
            // Two programs may each have left an "Untitled1".
            if (document->fileName().isEmpty() && hasCaption(main, document->caption()))
                document->setUntitledCaption(main.nextUntitledCaption());
            ChartWindow* chart = main.addChartWindow(std::move(document));
            // This program's own copy is on disk before the old one goes; a copy that
            // cannot be written (a full disk) leaves the old one for the next start.
            if (!store->writeNow(chart->document()))
                continue;
        }
        // Without an answer (the box went away) the copy stays for the next start.
        if (choice == 0 || choice == 1)
            store->discard(orphan);
    }
    store->releaseClaims();
    main.updateActions();
}

}  // namespace

int StartUp::programMain(int& argc, char** argv)
{
    // Answered on the terminal before any window or display is needed.
    {
        QStringList raw;
        for (int i = 1; i < argc; ++i)
            raw << QString::fromLocal8Bit(argv[i]);
        const StartUpArguments asked = parseStartUpArguments(raw);
        if (asked.help || asked.version) {
            // A core application, which needs no display, so the help is in the user's language.
            QCoreApplication core(argc, argv);
            std::fputs((asked.help ? startUpUsage() : startUpVersion()).toLocal8Bit().constData(), stdout);
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillon");
    QApplication::setApplicationName("Quillon");
    QApplication::setApplicationVersion(QStringLiteral(QUILLON_VERSION));
    // Ties the windows to the installed menu entry and icon, so docks and window lists show
    // Quillon's own; from a build tree the theme lookup finds nothing and Qt's default stays.
    QApplication::setDesktopFileName("app.quillon.Quillon");
    QApplication::setWindowIcon(QIcon::fromTheme("app.quillon.Quillon"));

    // Qt has taken out its own options by now; whatever option is left is a mistake, never
    // a file name.
    const QStringList args = QApplication::arguments().mid(1);
    const StartUpArguments start = parseStartUpArguments(args);
    if (!start.unknownOptions.isEmpty()) {
        std::fputs(QCoreApplication::translate(
                       "quillon::StartUp", "quillon: unknown option %1\nTry 'quillon --help' for more information.\n")
                       .arg(start.unknownOptions.front())
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 2;
    }
    // A file for the program already running opens there, and this start ends; the first
    // start of the user receives the files of later ones.
    SingleInstance instance;
    const QString handed = start.path.isEmpty() ? QString() : QFileInfo(start.path).absoluteFilePath();
    if (instance.claim(handed, !start.newInstance) == SingleInstance::Role::HandedOver)
        return 0;

    StaleFiles::clear(StaleFiles::knownFolders());
    // Made before the main window so it outlives every chart: a chart that closes takes its
    // copy with it, and after a normal exit nothing is left.
    RecoveryStore recovery;
    MainWindow window;
    window.setRecoveryStore(&recovery);
    window.frame().restoreState();
    window.frame().restoreFullScreen();
    receiveFiles(instance, window);
    run(window, args);
    return app.exec();
}

void StartUp::receiveFiles(SingleInstance& instance, MainWindow& main)
{
    QObject::connect(&instance, &SingleInstance::fileReceived, &main, [&main](const QString& file) {
        // A chart handed in answers the welcome question already.
        for (WelcomeDialog* welcome : main.findChildren<WelcomeDialog*>())
            welcome->close();
        main.openFile(file);
        main.frame().bringToFront();
    });
}

QString StartUp::commandLinePath(const QStringList& args) { return quillon::commandLinePath(args); }

void StartUp::run(MainWindow& main, const QStringList& args, Timing timing)
{
    const StartUpArguments start = parseStartUpArguments(args);
    const QString path = start.path;
    // Any file argument at all, even a lone quote that names no file, skips the splash and
    // the welcome dialog.
    if (start.anyArgument) {
        // Shown before the chart opens so the chart window is laid out in the real frame.
        main.show();
        offerRecovery(main);
        if (!path.isEmpty())
            main.openFile(path);
        main.updateActions();
        return;
    }

    const bool splash = StartUpSettings::showSplash();
    const bool welcome = StartUpSettings::showWelcome();

    if (splash) {
        // Owned here, not deleted on close: a key press may close it in the middle of run().
        auto window = std::make_unique<SplashScreen>();
        window->run(main, timing.first, timing.second);
    }

    // A chart handed over by another start during the splash needs no welcome.
    if (welcome && main.charts().isEmpty()) {
        main.setEnabled(true);
        main.show();
        offerRecovery(main);
        auto* dialog = new WelcomeDialog(main);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        return;
    }

    main.updateActions();
    main.show();
    offerRecovery(main);
}

}  // namespace quillon
