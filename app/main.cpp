// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillon");
    QApplication::setApplicationName("Quillon");
    // Ties the windows to the installed menu entry and icon, so docks and window lists show
    // Quillon's own; from a build tree the theme lookup finds nothing and Qt's default stays.
    QApplication::setDesktopFileName("app.quillon.Quillon");
    QApplication::setWindowIcon(QIcon::fromTheme("app.quillon.Quillon"));
    quillon::MainWindow window;
    quillon::StartUp::run(window, QApplication::arguments().mid(1));
    return app.exec();
}
