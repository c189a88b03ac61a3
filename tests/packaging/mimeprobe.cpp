// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, for each path, the MIME type Qt finds from name and content, then from content
// alone, so the install test can see what the installed shared-mime-info rules say.
#include <QCoreApplication>
#include <QMimeDatabase>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QMimeDatabase db;
    for (const QString& path : QCoreApplication::arguments().mid(1)) {
        const QString both = db.mimeTypeForFile(path).name();
        const QString content = db.mimeTypeForFile(path, QMimeDatabase::MatchContent).name();
        std::printf("%s %s\n", qPrintable(both), qPrintable(content));
    }
    return 0;
}
