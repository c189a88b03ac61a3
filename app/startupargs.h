// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop program's command line, read without any window: whether to start a program
// of its own, which file to open, and the options answered on the terminal alone. Qt Core
// only, so it can be exercised on its own.
#include <QString>
#include <QStringList>

namespace quillon {

struct StartUpArguments {
    bool newInstance = false;  // --new-instance was given
    bool help = false;  // --help or -h: the usage, then exit
    bool version = false;  // --version or -V: the version, then exit
    QStringList unknownOptions;
    QString path;  // the file to open; empty for none
    bool anyArgument = false;  // a file argument at all, even one naming no file
};

// Starts a program of its own even when one is running already.
inline const QString kNewInstanceArgument = QStringLiteral("--new-instance");

// All arguments joined by spaces form one path; one leading and one trailing double quote
// are dropped. Empty when there is nothing left.
QString commandLinePath(const QStringList& args);

// `args` without the program name. Words starting with "-" are options wherever they stand
// (a lone "-" is a name); after "--" every word is a name. The names form the path.
StartUpArguments parseStartUpArguments(const QStringList& args);

// What `quillon --help` and `quillon --version` print.
QString startUpUsage();
QString startUpVersion();

}  // namespace quillon
