// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Follows a chart's file on disk while its window is idle: when another program or window
// saves over it, a chart without unsaved changes shows the file at once (one undo step back
// to what it showed), and a chart with unsaved changes asks first.
#include "persistence/filestamp.h"

#include <QObject>
#include <QPointer>

class QFileSystemWatcher;
class QTimer;
class QWidget;

namespace quillon {

class ChartDocument;

class FileWatch : public QObject {
    Q_OBJECT
public:
    // Watches the file of document, which window shows; lives as long as the window.
    FileWatch(ChartDocument& document, QWidget* window);

    // Looks at the file now, as a notice from the system leads to once writes settle.
    void check();

    // How long notices settle before the file is looked at: a writer is done by then.
    static constexpr int kSettleMs = 300;

private:
    void follow(const QString& path);
    void rewatch();
    void reload(const QString& path);

    ChartDocument& m_document;
    QPointer<QWidget> m_window;
    QFileSystemWatcher* m_watcher;
    QTimer* m_settle;
    FileStamp m_seen;  // the file as last looked at here
    bool m_asking = false;
};

}  // namespace quillon
