#include "cli.h"

#include <QCoreApplication>
#include <QLocale>

#include <iostream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Font sizes are written with the user's decimal separator.
    const QString point = QLocale::system().decimalPoint();
    const char sep = point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode()) : '.';
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    quillon::Cli cli(std::cout, std::cerr, sep);
    return cli.run(args);
}
