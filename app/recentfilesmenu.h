// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > Recent Files: the files of RecentFiles as numbered entries, listed afresh each time the
// menu opens, then Clear List. An entry whose file has gone is taken off the list with a message
// instead of opened.
#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace quillon {

class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    // Fills `menu`; `clear` is the Clear List command placed at its end. Messages go to `window`.
    RecentFilesMenu(QWidget* window, QMenu* menu, QAction* clear);

    QMenu* menu() const { return m_menu; }
    // A chart's file just opened or saved, first in the list.
    void remember(const QString& path);
    // An entry chosen: `chosen` when the file is there, else the message.
    void open(const QString& path);

signals:
    // A file to open.
    void chosen(const QString& path);

private:
    void rebuild();

    QWidget* m_window;
    QMenu* m_menu;
    QAction* m_clear;
};

}  // namespace quillon
