// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/filewatch.h"

#include "document/chartdocument.h"
#include "persistence/chartfile.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <QWidget>

namespace quillon {

FileWatch::FileWatch(ChartDocument& document, QWidget* window)
    : QObject(window), m_document(document), m_window(window), m_watcher(new QFileSystemWatcher(this)),
      m_settle(new QTimer(this))
{
    setObjectName(QStringLiteral("fileWatch"));
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, &FileWatch::check);
    // A saved file is usually replaced, not written in place: the folder tells when a new
    // one takes the name.
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_settle, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle, qOverload<>(&QTimer::start));
    connect(&document, &ChartDocument::fileNameChanged, this, &FileWatch::follow);
    follow(document.fileName());
}

void FileWatch::follow(const QString& path)
{
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    m_seen = path.isEmpty() ? FileStamp{} : FileStamp::read(path.toStdString());
    rewatch();
}

void FileWatch::rewatch()
{
    const QString path = m_document.fileName();
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    const QString file = info.exists() ? info.canonicalFilePath() : QString();
    const QString folder = file.isEmpty() ? info.absolutePath() : QFileInfo(file).absolutePath();
    // A replaced file drops out of the watch; its successor is watched again.
    if (!file.isEmpty() && !m_watcher->files().contains(file))
        m_watcher->addPath(file);
    if (QFileInfo::exists(folder) && !m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
}

void FileWatch::check()
{
    const QString path = m_document.fileName();
    if (m_asking || path.isEmpty())
        return;
    // Not in the middle of something: a dialog, a menu or a drag finishes first.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        QApplication::mouseButtons() != Qt::NoButton) {
        m_settle->start();
        return;
    }
    rewatch();
    if (!m_seen.changedOnDisk(path.toStdString()))
        return;
    m_seen = FileStamp::read(path.toStdString());
    // A file that went is left to the next save; one that is back to what the chart last
    // read or wrote (its own save) is no news.
    if (!m_seen.exists || !m_document.changedOnDisk())
        return;
    if (m_document.isModified()) {
        m_asking = true;
        const QPointer<FileWatch> alive(this);
        const int choice = Prompter::instance().choose(
            m_window, kProgramTitle,
            tr("%1 has been changed by another program.\n\nReload shows the file, and Undo brings "
               "back this chart's unsaved changes; Keep Mine keeps the chart as it is, and its next "
               "save asks before replacing the file.")
                .arg(QDir::toNativeSeparators(path)),
            {tr("Reload"), tr("Keep Mine")}, 1, Prompter::Icon::Question);
        if (!alive)
            return;
        m_asking = false;
        if (choice != 0)
            return;
    }
    reload(path);
}

void FileWatch::reload(const QString& path)
{
    // Stamped before it is read: a write in between shows as a change at the next look.
    const FileStamp stamp = FileStamp::read(path.toStdString());
    std::string error;
    std::unique_ptr<ChartModel> chart = ChartFile::open(path.toStdString(), error);
    // A file that cannot be read (still being written, or broken) is looked at again when
    // it changes next.
    if (!chart)
        return;
    m_document.reloadFrom(std::move(chart), stamp);
    m_seen = stamp;
}

}  // namespace quillon
