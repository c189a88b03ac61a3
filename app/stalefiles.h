// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What programs that ended in the middle of their work left beside tournament files: lock
// files whose process has gone, and the hidden files of saves that never finished. Only
// folders the program knows are looked at, never a whole disk.
#include <QDateTime>
#include <QStringList>

namespace quillon {

class StaleFiles {
public:
    // A save writes its hidden file and renames it within moments; one this old was left by
    // a save that never finished.
    static constexpr qint64 kInterruptedSaveSecs = 10 * 60;

    // The folders of the recent files, each once.
    static QStringList knownFolders();
    // Removes the stale files in folders; what was removed, by path.
    static QStringList clear(const QStringList& folders, const QDateTime& now = QDateTime::currentDateTimeUtc());
};

}  // namespace quillon
