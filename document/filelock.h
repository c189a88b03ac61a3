// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lock a window or a writing quillon-cli command holds on a tournament file, so two
// holders never save over each other's results. The lock is a hidden file beside the
// tournament file (".NAME.qln.lock"), so every user and program reaching the file sees it;
// a lock whose process has gone is taken over without a question.
#include <QDateTime>
#include <QString>

#include <memory>

class QLockFile;

namespace quillon {

class FileLock {
public:
    // Who holds a lock: the program's name, its process, host and when it took the lock.
    struct Holder {
        QString program;
        qint64 pid = 0;
        QString host;
        QDateTime since;
        // "Quillon (process 123 on host) since 13/12/2026 10:00"
        QString describe() const;
    };

    enum class Result { Locked, HeldElsewhere, CannotLock };

    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The lock file of a tournament file, beside its canonical path (links lead to the file
    // they name, so every way to it meets the same lock).
    static QString lockPathFor(const QString& path);

    // Takes the lock, waiting up to waitMs for another holder to let go.
    Result lock(int waitMs = 0);
    // Takes the lock from a holder that still runs (the user chose to).
    bool takeOver();
    void unlock();
    bool isLocked() const;
    QString path() const { return m_path; }
    // The holder of the lock as its file tells it; empty program when there is none.
    Holder holder() const;
    // The system's reason when the lock could not be made (CannotLock).
    QString error() const { return m_error; }

private:
    QString m_path;
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
    QString m_error;
};

}  // namespace quillon
