// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startupargs.h"

namespace quillon {

QString commandLinePath(const QStringList& args)
{
    QString path = args.join(QLatin1Char(' '));
    if (path.startsWith(QLatin1Char('"')))
        path.remove(0, 1);
    if (path.endsWith(QLatin1Char('"')))
        path.chop(1);
    return path;
}

StartUpArguments parseStartUpArguments(QStringList args)
{
    StartUpArguments out;
    out.newInstance = args.removeAll(kNewInstanceArgument) > 0;
    out.path = commandLinePath(args);
    out.anyArgument = !args.join(QLatin1Char(' ')).isEmpty();
    return out;
}

}  // namespace quillon
