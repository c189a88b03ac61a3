// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startupargs.h"

#include <QCoreApplication>

#ifndef QUILLON_VERSION
#error "QUILLON_VERSION comes from the project's version in CMake"
#endif

namespace quillon {

// Joining with spaces rebuilds a name the shell split apart, and only one quote is dropped at each
// end. For example, {"\"My", "Cup.qln\""} joins to "\"My Cup.qln\"" and returns "My Cup.qln". A
// lone "\"" loses its leading quote, leaves an empty string with no trailing quote to drop, and so
// returns empty.
QString commandLinePath(const QStringList& args)
{
    QString path = args.join(QLatin1Char(' '));
    if (path.startsWith(QLatin1Char('"')))
        path.remove(0, 1);
    if (path.endsWith(QLatin1Char('"')))
        path.chop(1);
    return path;
}

StartUpArguments parseStartUpArguments(const QStringList& args)
{
    StartUpArguments out;
    QStringList names;
    bool namesOnly = false;
    for (const QString& a : args) {
        // A word shorter than two characters is never an option, which is what makes a lone "-" a
        // name. Once "--" has been seen, every later word is a name, even "--help".
        if (namesOnly || a.size() < 2 || !a.startsWith(QLatin1Char('-'))) {
            names << a;
        } else if (a == QLatin1String("--")) {
            namesOnly = true;
        } else if (a == kNewInstanceArgument) {
            out.newInstance = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out.help = true;
        } else if (a == QLatin1String("--version") || a == QLatin1String("-V")) {
            out.version = true;
        } else {
            // The order on the command line is kept, and the caller reports only the first unknown
            // option.
            out.unknownOptions << a;
        }
    }
    out.path = commandLinePath(names);
    // This is taken from the joined names rather than from path, so a lone "\"" still counts as an
    // argument while path is empty.
    out.anyArgument = !names.join(QLatin1Char(' ')).isEmpty();
    return out;
}

QString startUpUsage()
{
    return QCoreApplication::translate(
        "quillon::StartUpArgs",
        "usage: quillon [--new-instance] [FILE.qln]\n"
        "Runs Quillon, the elimination tournament charts, and opens FILE.qln in it.\n"
        "A Quillon already running takes the file over, and this start ends.\n"
        "\n"
        "  --new-instance  a Quillon of its own, even when one is running\n"
        "  -h, --help      this text\n"
        "  -V, --version   the version\n"
        "  --              every word after it is part of the file's name\n"
        "\n"
        "quillon-cli runs the same charts without a window; quillon-cli --help lists its commands.\n");
}

QString startUpVersion()
{
    // The whole text is joined at compile time, so QUILLON_VERSION and QUILLON_COPYRIGHT must both
    // expand to string literals.
    return QStringLiteral("quillon " QUILLON_VERSION "\n" QUILLON_COPYRIGHT "\n"
                          "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
}

}  // namespace quillon
