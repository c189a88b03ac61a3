// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copies of the charts with unsaved changes, kept in the program's data folder, so a crash
// or a killed program loses a few seconds of work at most. The user's own files are never
// written here.
//
// Every running program holds a lock file named after itself ("<pid>.lock"); the copies of
// its charts carry the same name ("<pid>-<n>.qln" and "<pid>-<n>.json", the chart and where
// it came from). Copies whose lock no running program holds were left by one that ended
// without closing its charts: those are offered at the next start. A live program's copies
// are never offered or touched.
#include "engine/chartmodel.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;
class QTimer;

namespace quillon {

class ChartDocument;

class RecoveryStore : public QObject {
    Q_OBJECT
public:
    // A chart left behind by a program that is no longer running.
    struct Orphan {
        QString copyPath;  // the chart as it was last written
        QString infoPath;  // where it came from and when
        QString originalPath;  // the user's file; empty for a chart never saved
        QString caption;  // the window caption it had ("Untitled2" for a new chart)
        QDateTime written;
        std::unique_ptr<ChartModel> chart;  // read from the copy
    };
    // A copy that cannot be read, moved into the "broken" folder beside the copies.
    struct Broken {
        QString reason;  // names the file
        QString movedTo;
    };

    static constexpr std::chrono::milliseconds kDefaultInterval{5000};

    // The copies live in `folder`, made when missing; without a lock there (a folder that
    // cannot be written) the store keeps nothing and offers nothing.
    explicit RecoveryStore(const QString& folder = defaultFolder(), QObject* parent = nullptr);
    // Releases the lock. Copies of charts still open stay, to be offered at the next start;
    // after a normal exit every chart has closed and taken its copy with it.
    ~RecoveryStore() override;

    // "recovery" in the program's data folder (QStandardPaths::AppDataLocation).
    static QString defaultFolder();
    QString folder() const { return m_folder; }
    bool isActive() const { return m_lock != nullptr; }
    // Why the store keeps no copies at all; empty while it works.
    QString problem() const { return m_problem; }

    // How long after a change its copy is written at the latest.
    std::chrono::milliseconds interval() const { return m_interval; }
    void setInterval(std::chrono::milliseconds interval) { m_interval = interval; }

    // Keeps a copy of the document while it has unsaved changes: written at most one
    // interval after a change, removed when the chart is saved or closed.
    void watch(ChartDocument& document);
    // Writes the copy at once (a restored chart, before the copy it came from goes).
    bool writeNow(ChartDocument& document);
    // The copy of a document, or empty while none is written.
    QString copyPath(const ChartDocument& document) const;
    // Time left until the pending write of a document's copy; nullopt when none is due.
    std::optional<std::chrono::milliseconds> pendingWrite(const ChartDocument& document) const;

    // The charts left by programs no longer running, oldest first. Their locks are taken
    // (no other program takes them meanwhile) until releaseClaims(). Copies that cannot be
    // read are moved aside and listed in `broken`.
    std::vector<Orphan> claimOrphans(std::vector<Broken>& broken);
    // A document of an orphan: its original file name or caption, modified until saved.
    static std::unique_ptr<ChartDocument> restore(Orphan& orphan);
    // Deletes an orphan's files.
    void discard(const Orphan& orphan);
    void releaseClaims();

signals:
    // A chart's copy could not be written: crash protection is off for it until the next
    // copy is. The reason names the cause.
    void copyNotWritten(const QString& reason);

private:
    QString m_problem;
    struct Watched {
        int serial = 0;
        QTimer* timer = nullptr;
        bool written = false;
    };

    QString pathOf(const QString& base, const char* suffix) const;
    QString baseOf(const Watched& entry) const;
    void removeCopy(Watched& entry);
    void due(ChartDocument& document);

    QString m_folder;
    QString m_key;  // the name of this program's lock and copies
    std::unique_ptr<QLockFile> m_lock;
    std::vector<std::unique_ptr<QLockFile>> m_claims;
    std::map<const QObject*, Watched> m_watched;
    std::chrono::milliseconds m_interval = kDefaultInterval;
    int m_nextSerial = 1;
};

}  // namespace quillon
