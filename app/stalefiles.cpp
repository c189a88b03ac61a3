// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/stalefiles.h"

#include "app/recentfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace quillon {

// Folders come in the order of the recent list, each kept at its first appearance: /a/x.qln and
// /a/y.qln give /a once.
QStringList StaleFiles::knownFolders()
{
    QStringList folders;
    for (const QString& file : RecentFiles::list()) {
        const QString folder = QFileInfo(file).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

QStringList StaleFiles::clear(const QStringList& folders, const QDateTime& now)
{
    QStringList removed;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // Hidden is needed because both name patterns start with a dot; NoSymLinks skips links, so
        // a link's target is never locked or removed.
        const QDir::Filters hiddenFiles = QDir::Files | QDir::Hidden | QDir::NoSymLinks;
        for (const QFileInfo& lockFile : dir.entryInfoList({QStringLiteral(".*.qln.lock")}, hiddenFiles)) {
            QLockFile lock(lockFile.absoluteFilePath());
            // Only a lock whose process is gone from this computer is taken; a live holder's
            // (another window, a running command) or another computer's stays.
            lock.setStaleLockTime(0);
            // One try, with no waiting. On success the dead holder's file has been replaced by
            // ours, and unlocking deletes that file.
            if (lock.tryLock(0)) {
                lock.unlock();
                removed << lockFile.absoluteFilePath();
            }
        }
        for (const QFileInfo& save : dir.entryInfoList({QStringLiteral(".quillon-save-*")}, hiddenFiles)) {
            // Exactly 600 s old counts. A file dated after `now` gives a negative age and stays.
            // It is reported only when the removal succeeds.
            if (save.lastModified().secsTo(now) >= kInterruptedSaveSecs && QFile::remove(save.absoluteFilePath()))
                removed << save.absoluteFilePath();
        }
    }
    return removed;
}

}  // namespace quillon
