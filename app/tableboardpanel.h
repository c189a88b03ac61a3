// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Table Board dock: each table with the match on it, then Up next; activating an Up next
// row (Enter or a double click) gives it the next free table as one undoable step.
#include "render/boardprint.h"

#include <QDockWidget>
#include <QPointer>

class QAction;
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

    // Puts the panel into the window: docked on the right, shown as it was last time; calls and
    // what it announces go to the status bar. Its commands (the toggle, Print Match Slips, Print Call Sheet) are the
    // window's to place in its menus.
    static TableBoardPanel* install(QMainWindow* window);
    QAction* printSlipsAction() const { return m_printSlips; }
    QAction* printCallSheetAction() const { return m_printCallSheet; }
    // The print commands need a started chart; checked as the menu holding them opens.
    void updatePrintActions();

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
    // A match given its table: the status bar and the players' display show it.
    void called(const quillon::TableCall& call);
    // Why a call could not be made, for the status bar.
    void announced(const QString& line);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void itemActivated(QTreeWidgetItem* item);

    QPointer<ChartDocument> m_document;
    QAction* m_printSlips = nullptr;
    QAction* m_printCallSheet = nullptr;
    QMetaObject::Connection m_changed;
    QTreeWidget* m_tables = nullptr;
    QTreeWidget* m_upNext = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_callNext = nullptr;
    bool m_stale = true;
};

}  // namespace quillon
