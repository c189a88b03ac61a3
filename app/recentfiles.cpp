// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recentfiles.h"

#include "app/programsettings.h"

#include <QFileInfo>

namespace quillon {
namespace {

// Holds the list as a string list under this settings key.
const QString kKey = QStringLiteral("RecentFiles/Files");

// An empty list removes the key instead of storing an empty list.
void write(const QStringList& files)
{
    ProgramSettings s;
    if (files.isEmpty())
        s.remove(kKey);
    else
        s.setValue(kKey, files);
}

// One spelling per file, so "./a.qln" and "/home/x/a.qln" do not take two entries.
QString canonical(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

// Empty entries are dropped and at most kLimit (8) are returned, whatever the store holds.
QStringList RecentFiles::list()
{
    ProgramSettings s;
    QStringList files = s.value(kKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, kLimit);
}

void RecentFiles::add(const QString& path)
{
    if (path.isEmpty())
        return;
    // Stored in canonical form, so the same file given relatively and absolutely takes one entry.
    const QString file = canonical(path);
    QStringList files = list();
    files.removeAll(file);
    files.prepend(file);
    // After prepending, the list is cut back to kLimit, so the ninth entry falls off the end.
    write(files.mid(0, kLimit));
}

void RecentFiles::remove(const QString& path)
{
    QStringList files = list();
    // Both the given spelling and the canonical one are removed, so an entry stored either way
    // goes.
    files.removeAll(path);
    files.removeAll(canonical(path));
    write(files);
}

void RecentFiles::clear() { write({}); }

}  // namespace quillon
