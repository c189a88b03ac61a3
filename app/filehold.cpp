// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/filehold.h"

#include "ui/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace quillon {
namespace {

// Resolves links and "./" so two spellings of one file compare equal; canonicalFilePath is empty
// for a file not yet on disk, so a path about to be created falls back to its cleaned absolute
// form instead.
QString canonical(const QString& path)
{
    const QFileInfo info(path);
    const QString c = info.canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : c;
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// A file that does not exist yet counts as writable here, and its folder is not checked; an
// existing one is asked of the system through access with W_OK, on the name encoded as the file
// system expects.
bool mayWrite(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    return !QFileInfo::exists(path) || ::access(name.constData(), W_OK) == 0;
}

}  // namespace

// Parented to the document, so the hold lives exactly as long as it; the object name is how of and
// attach find it again, and following fileNameChanged moves the lock along whenever the document
// is saved under another name.
FileHold::FileHold(ChartDocument& document) : QObject(&document), m_document(document)
{
    setObjectName(QStringLiteral("fileHold"));
    connect(&document, &ChartDocument::fileNameChanged, this, &FileHold::follow);
}

FileHold& FileHold::of(ChartDocument& document)
{
    // Only direct children are searched, so a hold belonging to some object nested inside the
    // document is never taken for this one's.
    if (auto* hold = document.findChild<FileHold*>(QStringLiteral("fileHold"), Qt::FindDirectChildrenOnly))
        return *hold;
    auto* hold = new FileHold(document);
    // A chart with no file yet gets a hold with no lock, not read-only.
    if (!document.fileName().isEmpty()) {
        hold->m_lock = std::make_unique<FileLock>(document.fileName());
        // Only HeldElsewhere marks the chart read-only; any other outcome of lock() leaves it
        // writable.
        hold->setReadOnly(hold->m_lock->lock() == FileLock::Result::HeldElsewhere);
    }
    return *hold;
}

// Two empty names never match, so an unsaved chart is never the own file of any path.
bool FileHold::sameFile(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && canonical(a) == canonical(b);
}

// The lock out-parameter is replaced with a fresh lock on path on every call, even when false is
// returned, and readOnly is reset before anything is asked.
bool FileHold::mayOpen(const QString& path, QWidget* parent, std::unique_ptr<FileLock>& lock, bool& readOnly)
{
    lock = std::make_unique<FileLock>(path);
    readOnly = false;
    // A lock that cannot be made (a folder the user may not write) guards nothing to save.
    if (lock->lock() != FileLock::Result::HeldElsewhere)
        return true;
    const QString text = QCoreApplication::translate(
                             "quillon::FileHold",
                             "%1 is in use by %2.\n\nOpen Read-Only shows the chart without saving over the file; "
                             "Take Over opens it here, and results the other program saves later may be lost.")
                             .arg(shown(path), lock->holder().describe());
    // Open Read-Only is the default choice (index 0); closing the prompt or choosing Cancel falls
    // through to false.
    const int choice = Prompter::instance().choose(parent, kProgramTitle, text,
                                                   {QCoreApplication::translate("quillon::FileHold", "Open Read-Only"),
                                                    QCoreApplication::translate("quillon::FileHold", "Take Over"),
                                                    QCoreApplication::translate("quillon::FileHold", "Cancel")},
                                                   0, Prompter::Icon::Warning);
    if (choice == 0) {
        readOnly = true;
        return true;
    }
    // Take Over only opens the file when takeOver succeeds; a failed takeover ends like Cancel.
    if (choice == 1 && lock->takeOver())
        return true;
    return false;
}

// Unlike of, this never tries the lock itself: it keeps the one mayOpen took, replacing any lock
// an earlier call to of had made.
void FileHold::attach(ChartDocument& document, std::unique_ptr<FileLock> lock, bool readOnly)
{
    auto* hold = document.findChild<FileHold*>(QStringLiteral("fileHold"), Qt::FindDirectChildrenOnly);
    if (!hold)
        hold = new FileHold(document);
    hold->m_lock = std::move(lock);
    hold->setReadOnly(readOnly);
}

void FileHold::setReadOnly(bool readOnly)
{
    // Only a real change re-emits the caption, since shownCaption reads m_readOnly.
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    // Every view of the caption follows it, the mark included.
    emit m_document.captionChanged(m_document.caption());
}

QString FileHold::shownCaption(ChartDocument& document)
{
    // Goes through of, so the first call for a document makes its hold and tries its file's lock.
    return of(document).readOnly()
        ? document.caption() + QCoreApplication::translate("quillon::FileHold", " (read-only)")
        : document.caption();
}

void FileHold::follow(const QString& path)
{
    // Saving to the file already held, under any spelling, keeps both the lock and the read-only
    // state.
    if (m_lock && sameFile(m_lock->path(), path))
        return;
    // Saved under another name: that file is this window's now, and the old one is free.
    m_lock.reset();
    setReadOnly(false);
    if (!path.isEmpty()) {
        m_lock = std::make_unique<FileLock>(path);
        m_lock->lock();
    }
}

FileHold::SaveCheck FileHold::checkSave(ChartDocument& document, const QString& path, QWidget* parent)
{
    using Check = SaveCheck;
    Prompter& prompter = Prompter::instance();
    // False whenever the document has no file name yet, since sameFile rejects empty names.
    const bool ownFile = sameFile(path, document.fileName());
    auto offerSaveAs = [&](const QString& why) {
        const int choice = prompter.choose(
            parent, kProgramTitle,
            why + QCoreApplication::translate("quillon::FileHold", "\n\nSave the chart under another name?"),
            {QCoreApplication::translate("quillon::FileHold", "Save As"),
             QCoreApplication::translate("quillon::FileHold", "Cancel")},
            0, Prompter::Icon::Warning);
        return choice == 0 ? Check::SaveAs : Check::Cancel;
    };

    // The checks run in order: own file held read-only, target held by someone else, no write
    // permission, own file changed on disk; the first that applies decides, and only when none
    // does is Write returned.
    if (ownFile && of(document).readOnly())
        return offerSaveAs(
            QCoreApplication::translate("quillon::FileHold", "%1 was opened read-only: another program holds it.")
                .arg(shown(path)));
    if (!ownFile) {
        // Another chart of this program, or another program, holds that file.
        FileLock probe(path);
        if (probe.lock() == FileLock::Result::HeldElsewhere) {
            const FileLock::Holder holder = probe.holder();
            // A holder with this process's id is another window of this program, so the message
            // suggests closing it; either way no Save As is offered, only Cancel.
            const bool here = holder.pid == QCoreApplication::applicationPid();
            prompter.message(
                parent, kProgramTitle,
                here ? QCoreApplication::translate("quillon::FileHold",
                                                   "%1 is open in another window. Save the chart under another "
                                                   "name, or close that window first.")
                           .arg(shown(path))
                     : QCoreApplication::translate("quillon::FileHold",
                                                   "%1 is in use by %2. Save the chart under another name.")
                           .arg(shown(path), holder.describe()),
                Prompter::Icon::Warning);
            return Check::Cancel;
        }
    }
    if (!mayWrite(path))
        return offerSaveAs(QCoreApplication::translate("quillon::FileHold", "%1 is read-only: it cannot be replaced.")
                               .arg(shown(path)));
    // Only the document's own, still existing file can have been changed under it; a new or
    // different target skips this question.
    if (ownFile && QFileInfo::exists(path) && document.changedOnDisk()) {
        const int choice = prompter.choose(
            parent, kProgramTitle,
            QCoreApplication::translate(
                "quillon::FileHold",
                "%1 has been changed by another program since this chart was opened or saved.\n\n"
                "Save Anyway replaces those changes with this chart; Save As keeps the file and "
                "saves the chart under another name.")
                .arg(shown(path)),
            {QCoreApplication::translate("quillon::FileHold", "Save Anyway"),
             QCoreApplication::translate("quillon::FileHold", "Save As"),
             QCoreApplication::translate("quillon::FileHold", "Cancel")},
            1, Prompter::Icon::Warning);
        // Save As (index 1) is the default, so a prompt closed without a choice leaves the file on
        // disk untouched.
        return choice == 0 ? Check::Write : choice == 1 ? Check::SaveAs : Check::Cancel;
    }
    return Check::Write;
}

}  // namespace quillon
