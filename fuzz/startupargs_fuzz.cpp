// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line as start-up reads it: NUL-separated arguments in the
// system's 8-bit encoding. Stops when --new-instance is missed, an option is left in the
// path, or a path is made from nothing.
#include "app/startupargs.h"
#include "fuzz/fuzzhelp.h"

#include <QFileInfo>

using namespace quillon;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    QStringList args;
    for (const std::string& a : fuzzhelp::splitArgs(std::string_view(reinterpret_cast<const char*>(data), size)))
        args << QString::fromLocal8Bit(a.data(), static_cast<qsizetype>(a.size()));
    const StartUpArguments start = parseStartUpArguments(args);
    // The names: every word after "--", and before it the words that are not options.
    QStringList rest;
    bool namesOnly = false, newInstance = false;
    for (const QString& a : args) {
        if (namesOnly || a.size() < 2 || !a.startsWith(QLatin1Char('-')))
            rest << a;
        else if (a == QLatin1String("--"))
            namesOnly = true;
        else
            newInstance = newInstance || a == kNewInstanceArgument;
    }
    if (start.newInstance != newInstance)
        fuzzhelp::broken("--new-instance missed");
    if (start.path != commandLinePath(rest))
        fuzzhelp::broken("the path is not the rest of the command line");
    if (!start.path.isEmpty() && !start.anyArgument)
        fuzzhelp::broken("a path from an empty command line");
    if (rest.isEmpty() && (start.anyArgument || !start.path.isEmpty()))
        fuzzhelp::broken("something from nothing");
    // What the hand-over to a running program sends.
    if (!start.path.isEmpty())
        (void)QFileInfo(start.path).absoluteFilePath();
    return 0;
}
