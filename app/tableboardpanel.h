// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Table Board dock: each table with the match on it, then Up next; activating an Up next
// row (Enter or a double click) gives it the next free table as one undoable step.
#include <QDockWidget>
#include <QPointer>

class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillon {

class ChartDocument;

class TableBoardPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit TableBoardPanel(QWidget* parent = nullptr);

    // Puts the panel into the window: docked on the right, View > Table Board, File > Print
    // Match Slips and Print Call Sheet, shown as it was last time; calls go to the status bar.
    static TableBoardPanel* install(QMainWindow* window, QMenu* viewMenu, QMenu* fileMenu, QAction* printBefore);

    // The chart the board follows; null for none.
    void follow(ChartDocument* document);
    ChartDocument* document() const { return m_document; }
    QTreeWidget* tablesList() const { return m_tables; }
    QTreeWidget* upNextList() const { return m_upNext; }

    // Gives Up next row `row` the lowest free table; false (and a line saying why) when no
    // table is free or the match has no table label.
    bool callUp(int row);
    void printSlips();
    void printCallSheet();

signals:
    void announced(const QString& line);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void itemActivated(QTreeWidgetItem* item);

    QPointer<ChartDocument> m_document;
    QMetaObject::Connection m_changed;
    QTreeWidget* m_tables = nullptr;
    QTreeWidget* m_upNext = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_callNext = nullptr;
    bool m_stale = true;
};

}  // namespace quillon
