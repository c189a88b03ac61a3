// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/recoverystore.h"

#include "document/chartdocument.h"
#include "persistence/chartfile.h"
#include "persistence/fileio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace quillon {
namespace {

// "<key>-<n>.qln" and "<key>-<n>.json". A key is the process id of the program that wrote
// them, with "_2", "_3" ... when an earlier program with the same id left files behind.
const QRegularExpression kFileName(QStringLiteral("^((\\d+(?:_\\d+)?)-\\d+)\\.(qln|json)$"));

std::unique_ptr<QLockFile> takeLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // Held for as long as the program runs: only a process that is gone makes it stale,
    // never its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    // A lock with this process's own id that this process did not take was left by an
    // earlier program that had the same id. It is free unless someone holds its file lock
    // (another store in this process, as in the tests).
    qint64 pid = 0;
    if (lock->error() == QLockFile::LockFailedError && lock->getLockInfo(&pid, nullptr, nullptr) &&
        pid == QCoreApplication::applicationPid() && lock->removeStaleLockFile() && lock->tryLock(0))
        return lock;
    return nullptr;
}

QString readNote(const QString& path, RecoveryStore::Orphan& orphan)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return path + QStringLiteral(": cannot be read: ") + file.errorString();
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(file.read(qint64{64} * 1024), &parseError);
    const QJsonObject note = json.object();
    orphan.originalPath = note.value(QStringLiteral("path")).toString();
    orphan.caption = note.value(QStringLiteral("caption")).toString();
    orphan.written = QDateTime::fromString(note.value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
    if (parseError.error != QJsonParseError::NoError || !json.isObject() || orphan.caption.isEmpty() ||
        !orphan.written.isValid())
        return path + QStringLiteral(": does not say which chart it belongs to");
    return {};
}

}  // namespace

RecoveryStore::RecoveryStore(const QString& folder, QObject* parent) : QObject(parent), m_folder(folder)
{
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder)) {
        m_problem = QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(m_folder));
        qWarning("No recovery copies: %s", qPrintable(m_problem));
        return;
    }
    const QDir dir(m_folder);
    const QStringList names = dir.entryList(QDir::Files);
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (int n = 1; n <= 100 && !m_lock; ++n) {
        const QString key = n == 1 ? pid : pid + '_' + QString::number(n);
        // Files under this key belong to an earlier program: they are offered, never reused.
        const bool used = std::any_of(names.begin(), names.end(), [&](const QString& name) {
            return name.startsWith(key + '-') || name == key + QStringLiteral(".lock");
        });
        if (used)
            continue;
        m_lock = takeLock(dir.filePath(key + QStringLiteral(".lock")));
        if (m_lock)
            m_key = key;
    }
    if (!m_lock) {
        m_problem = QStringLiteral("nothing can be written in %1").arg(QDir::toNativeSeparators(m_folder));
        qWarning("No recovery copies: %s", qPrintable(m_problem));
    }
}

RecoveryStore::~RecoveryStore()
{
    releaseClaims();
    if (m_lock && m_watched.empty()) {
        // Every chart has closed: nothing of this program may stay behind, not even a copy
        // whose removal failed earlier.
        const QDir dir(m_folder);
        for (const QString& name : dir.entryList(QDir::Files)) {
            const auto match = kFileName.match(name);
            if (match.hasMatch() && match.captured(2) == m_key)
                QFile::remove(dir.filePath(name));
        }
    }
}

QString RecoveryStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

QString RecoveryStore::pathOf(const QString& base, const char* suffix) const
{
    return m_folder + '/' + base + '.' + QLatin1String(suffix);
}

QString RecoveryStore::baseOf(const Watched& entry) const { return m_key + '-' + QString::number(entry.serial); }

void RecoveryStore::watch(ChartDocument& document)
{
    if (!isActive() || m_watched.count(&document))
        return;
    Watched& entry = m_watched[&document];
    entry.serial = m_nextSerial++;
    entry.timer = new QTimer(this);
    entry.timer->setSingleShot(true);
    // A coarse timer may run a twentieth late, past the promised interval.
    entry.timer->setTimerType(Qt::PreciseTimer);
    ChartDocument* watched = &document;
    connect(entry.timer, &QTimer::timeout, this, [this, watched] { due(*watched); });
    // The first change arms the write and later ones ride along with it, so even a steady
    // stream of clicks reaches the disk once every interval.
    QTimer* timer = entry.timer;
    auto arm = [this, timer] {
        if (!timer->isActive())
            timer->start(m_interval);
    };
    connect(watched, &ChartDocument::changed, this, arm);
    connect(watched, &ChartDocument::modifiedChanged, this, [this, watched, arm](bool modified) {
        if (modified) {
            arm();
            return;
        }
        Watched& saved = m_watched[watched];
        saved.timer->stop();
        removeCopy(saved);
    });
    // Closed, saved or not: the chart's content is no longer the program's to keep.
    connect(watched, &QObject::destroyed, this, [this, watched] {
        const auto it = m_watched.find(watched);
        removeCopy(it->second);
        delete it->second.timer;
        m_watched.erase(it);
    });
}

void RecoveryStore::due(ChartDocument& document)
{
    if (document.isModified())
        writeNow(document);
    else
        removeCopy(m_watched[&document]);
}

bool RecoveryStore::writeNow(ChartDocument& document)
{
    const auto it = m_watched.find(&document);
    if (it == m_watched.end())
        return false;
    Watched& entry = it->second;
    entry.timer->stop();
    const QJsonObject note{
        {QStringLiteral("path"), document.fileName()},
        {QStringLiteral("caption"), document.caption()},
        {QStringLiteral("written"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
    };
    // The note goes first: a copy never stands without it, and a note alone (a program
    // that ended between the two writes) is dropped at the next start.
    std::string error;
    if (!fileio::writeAtomically(pathOf(baseOf(entry), "json").toStdString(),
                                 QJsonDocument(note).toJson().toStdString(), error) ||
        !ChartFile::save(document.model(), pathOf(baseOf(entry), "qln").toStdString(), '.', error)) {
        // No message box every few seconds for a copy; the chart itself is untouched.
        qWarning("Recovery copy not written: %s", error.c_str());
        emit copyNotWritten(QString::fromStdString(error));
        return false;
    }
    entry.written = true;
    return true;
}

void RecoveryStore::removeCopy(Watched& entry)
{
    // The copy before its note, for the same reason as when writing.
    QFile::remove(pathOf(baseOf(entry), "qln"));
    QFile::remove(pathOf(baseOf(entry), "qln.wait"));  // the table board's record beside it
    QFile::remove(pathOf(baseOf(entry), "json"));
    entry.written = false;
}

QString RecoveryStore::copyPath(const ChartDocument& document) const
{
    const auto it = m_watched.find(&document);
    return it != m_watched.end() && it->second.written ? pathOf(baseOf(it->second), "qln") : QString();
}

std::optional<std::chrono::milliseconds> RecoveryStore::pendingWrite(const ChartDocument& document) const
{
    const auto it = m_watched.find(&document);
    if (it == m_watched.end() || !it->second.timer->isActive())
        return std::nullopt;
    return it->second.timer->remainingTimeAsDuration();
}

namespace {

// Which of a chart and its note are there.
struct Present {
    bool chart = false;
    bool note = false;
};

// Other programs' copies in the folder: key -> base name -> what is there.
std::map<QString, std::map<QString, Present>> othersFiles(const QDir& dir, const QString& ownKey)
{
    std::map<QString, std::map<QString, Present>> files;
    for (const QString& name : dir.entryList(QDir::Files)) {
        const auto match = kFileName.match(name);
        if (!match.hasMatch() || match.captured(2) == ownKey)
            continue;
        Present& present = files[match.captured(2)][match.captured(1)];
        (match.captured(3) == QLatin1String("qln") ? present.chart : present.note) = true;
    }
    return files;
}

// Reads an orphan's note and chart; why it cannot be offered, or nothing.
QString loadOrphan(RecoveryStore::Orphan& orphan, bool hasNote)
{
    QString reason = hasNote ? readNote(orphan.infoPath, orphan)
                             : orphan.copyPath + QStringLiteral(": does not say which chart it belongs to");
    if (reason.isEmpty()) {
        std::string error;
        orphan.chart = ChartFile::open(orphan.copyPath.toStdString(), error);
        if (!orphan.chart)
            reason = QString::fromStdString(error);
    }
    return reason;
}

// Out of the way, so it is reported once and never stands in the way of a start; kept, so
// someone can still look at it. Returns the folder it went to.
QString moveAside(const QString& folder, const RecoveryStore::Orphan& orphan)
{
    const QString aside = folder + QStringLiteral("/broken");
    QDir().mkpath(aside);
    for (const QString& path : {orphan.copyPath, orphan.infoPath}) {
        const QString name = QFileInfo(path).fileName();
        QString target = aside + '/' + name;
        for (int n = 2; QFileInfo::exists(target); ++n)
            target = aside + '/' + name + '.' + QString::number(n);
        if (QFileInfo::exists(path))
            QFile::rename(path, target);
    }
    return aside;
}

}  // namespace

std::vector<RecoveryStore::Orphan> RecoveryStore::claimOrphans(std::vector<Broken>& broken)
{
    std::vector<Orphan> found;
    if (!isActive())
        return found;
    const QDir dir(m_folder);
    for (const auto& [key, bases] : othersFiles(dir, m_key)) {
        std::unique_ptr<QLockFile> claim = takeLock(dir.filePath(key + QStringLiteral(".lock")));
        if (!claim)
            continue;  // its program is still running
        m_claims.push_back(std::move(claim));
        for (const auto& [base, present] : bases) {
            Orphan orphan;
            orphan.copyPath = pathOf(base, "qln");
            orphan.infoPath = pathOf(base, "json");
            if (!present.chart) {
                QFile::remove(orphan.infoPath);  // ended before the chart was written
                continue;
            }
            const QString reason = loadOrphan(orphan, present.note);
            if (reason.isEmpty())
                found.push_back(std::move(orphan));
            else
                broken.push_back({reason, moveAside(m_folder, orphan)});
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Orphan& a, const Orphan& b) { return a.written < b.written; });
    return found;
}

std::unique_ptr<ChartDocument> RecoveryStore::restore(Orphan& orphan)
{
    orphan.chart->setFileName({});  // the copy's path; the chart belongs to its original file
    auto document = std::make_unique<ChartDocument>(std::move(orphan.chart));
    if (orphan.originalPath.isEmpty())
        document->setUntitledCaption(orphan.caption);
    else
        document->setFileName(orphan.originalPath);
    document->markUnsaved();
    return document;
}

void RecoveryStore::discard(const Orphan& orphan)
{
    QFile::remove(orphan.copyPath);
    QFile::remove(orphan.copyPath + QStringLiteral(".wait"));
    QFile::remove(orphan.infoPath);
}

void RecoveryStore::releaseClaims() { m_claims.clear(); }

}  // namespace quillon
