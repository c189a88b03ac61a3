// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <cstring>
#include <iostream>
#include <memory>

int main(int argc, char** argv)
{
    // Only export draws; it runs on the offscreen platform unless told otherwise.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && std::strcmp(argv[1], "export") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Font sizes are written with the user's decimal separator.
    const QString point = QLocale::system().decimalPoint();
    const char sep = point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode()) : '.';
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    quillon::Cli cli(std::cout, std::cerr, sep);
    return cli.run(args);
}
