// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/welcomedialog.h"
#include "app/splashscreen.h"
#include "app/mainwindow.h"
#include "app/startupsettings.h"

#include <memory>

namespace quillon {

QString StartUp::commandLinePath(const QStringList& args)
{
    QString path = args.join(QLatin1Char(' '));
    if (path.startsWith(QLatin1Char('"')))
        path.remove(0, 1);
    if (path.endsWith(QLatin1Char('"')))
        path.chop(1);
    return path;
}

void StartUp::run(MainWindow& main, const QStringList& args, Timing timing)
{
    const QString path = commandLinePath(args);
    if (!path.isEmpty()) {
        // Shown before the chart opens so the chart window is laid out in the real frame.
        main.show();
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

    if (welcome) {
        main.setEnabled(true);
        main.show();
        auto* dialog = new WelcomeDialog(main);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        return;
    }

    main.updateActions();
    main.show();
}

}  // namespace quillon
