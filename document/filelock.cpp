// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/filelock.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>

namespace quillon {

QString FileLock::Holder::describe() const
{
    QString text = program.isEmpty() ? QStringLiteral("another program") : program;
    text += QStringLiteral(" (process %1 on %2)").arg(pid).arg(host.isEmpty() ? QStringLiteral("this computer") : host);
    if (since.isValid())
        text += QStringLiteral(" since ") + QLocale().toString(since.toLocalTime(), QLocale::ShortFormat);
    return text;
}

FileLock::FileLock(const QString& path) : m_path(path), m_lockPath(lockPathFor(path))
{
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // A lock stays as long as its window; only a gone process makes it stale, never its age.
    m_lock->setStaleLockTime(0);
}

FileLock::~FileLock() = default;

QString FileLock::lockPathFor(const QString& path)
{
    QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        info = QFileInfo(canonical);
    else
        info = QFileInfo(info.absoluteFilePath());
    return info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".lock"));
}

FileLock::Result FileLock::lock(int waitMs)
{
    m_error.clear();
    if (m_lock->isLocked())
        return Result::Locked;
    if (m_lock->tryLock(waitMs))
        return Result::Locked;
    // A wait that ran out leaves no error set: the lock is someone else's then too.
    switch (m_lock->error()) {
    case QLockFile::PermissionError:
        m_error = QStringLiteral("permission denied");
        return Result::CannotLock;
    case QLockFile::UnknownError:
        m_error = QStringLiteral("the lock file %1 cannot be made").arg(QDir::toNativeSeparators(m_lockPath));
        return Result::CannotLock;
    default:
        return Result::HeldElsewhere;
    }
}

bool FileLock::takeOver()
{
    if (m_lock->isLocked())
        return true;
    // The holder still runs but the user chose to take the file: its lock file goes.
    m_lock->removeStaleLockFile();
    if (m_lock->tryLock(0))
        return true;
    QFile::remove(m_lockPath);
    return m_lock->tryLock(0);
}

void FileLock::unlock()
{
    if (m_lock->isLocked())
        m_lock->unlock();
}

bool FileLock::isLocked() const { return m_lock->isLocked(); }

FileLock::Holder FileLock::holder() const
{
    Holder h;
    if (!m_lock->getLockInfo(&h.pid, &h.host, &h.program))
        return {};
    if (h.program.isEmpty())
        h.program = QStringLiteral("another program");
    h.since = QFileInfo(m_lockPath).lastModified();
    return h;
}

}  // namespace quillon
