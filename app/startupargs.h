// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop program's command line, read without any window: whether to start a program
// of its own and which file to open. Qt Core only, so it can be exercised on its own.
#include <QString>
#include <QStringList>

namespace quillon {

struct StartUpArguments {
    bool newInstance = false;  // --new-instance was given
    QString path;              // the file to open; empty for none
    bool anyArgument = false;  // a command line at all, even one naming no file
};

// Starts a program of its own even when one is running already.
inline const QString kNewInstanceArgument = QStringLiteral("--new-instance");

// All arguments joined by spaces form one path; one leading and one trailing double quote
// are dropped. Empty when there is nothing left.
QString commandLinePath(const QStringList& args);

// `args` without the program name. --new-instance is taken out wherever it stands; the
// rest is the path.
StartUpArguments parseStartUpArguments(QStringList args);

}  // namespace quillon
