// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tableboardpanel.h"

#include "app/programsettings.h"
#include "document/chartdocument.h"
#include "engine/indexing.h"
#include "engine/tableassignment.h"
#include "engine/tableboard.h"
#include "render/boardprint.h"

#include <QAction>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quillon {
namespace {

// Holds whether the dock was last shown. It is read once by install() and written only by the
// toggle action.
constexpr char kVisibleKey[] = "view/tableBoard";

// A time of zero or below means the match has no time yet, so its cell stays empty. Any other time
// is shown as a local hour and minute, for example 14:05.
QString clockText(std::int64_t secondsSince1970)
{
    if (secondsSince1970 <= 0)
        return QString();
    return QDateTime::fromSecsSinceEpoch(secondsSince1970).toString(QStringLiteral("HH:mm"));
}

QString players(const BoardMatch& m)
{
    return QString::fromStdString(m.first) + QStringLiteral(" v ") + QString::fromStdString(m.second);
}

// Every column is sized to its contents except column 2, the players, which takes the spare width.
// The last section is told not to stretch so that only column 2 grows.
QTreeWidget* makeList(const QStringList& headers, const char* name, const QString& spoken)
{
    auto* list = new QTreeWidget;
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(spoken);
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The stretched column never narrower than its title, in any language.
    list->header()->setMinimumSectionSize(
        list->header()->fontMetrics().horizontalAdvance(headers.value(2)) +
        2 * list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list->header()));
    return list;
}

// Wide enough by default for the players' names beside the match; a saved window layout or
// the user's own drag still decides the width.
class BoardBody : public QWidget {
public:
    // The width is at least 440 pixels, or the layout's own wider hint. The height is left to the
    // layout.
    QSize sizeHint() const override
    {
        return {std::max(440, QWidget::sizeHint().width()), QWidget::sizeHint().height()};
    }
};

}  // namespace

// rebuild() runs last, after the lists and button exist. With no document yet it shows "No chart"
// and disables Call Next. Tables get three parts of the height to Up next's two.
TableBoardPanel::TableBoardPanel(QWidget* parent) : QDockWidget(tr("Table Board"), parent)
{
    setObjectName(QStringLiteral("tableBoard"));
    auto* body = new BoardBody;
    auto* layout = new QVBoxLayout(body);
    m_summary = new QLabel;
    m_tables = makeList({tr("Table"), tr("Match"), tr("Players"), tr("Since")}, "boardTables", tr("Tables"));
    m_upNext = makeList({tr("#"), tr("Match"), tr("Players"), tr("Waiting since")}, "boardUpNext", tr("Up next"));
    m_upNext->setToolTip(tr("Enter or a double click gives the match the next free table"));
    m_upNext->setAccessibleDescription(m_upNext->toolTip());
    m_tables->setAccessibleDescription(tr("Each table with the match playing on it"));
    m_callNext = new QPushButton(tr("&Call Next"));
    m_callNext->setObjectName(QStringLiteral("callNext"));
    layout->addWidget(m_summary);
    layout->addWidget(m_tables, 3);
    layout->addWidget(new QLabel(tr("Up next")));
    layout->addWidget(m_upNext, 2);
    layout->addWidget(m_callNext);
    setWidget(body);
    connect(m_upNext, &QTreeWidget::itemActivated, this, &TableBoardPanel::itemActivated);
    // Call Next always takes the first Up next row.
    connect(m_callNext, &QPushButton::clicked, this, [this] { callUp(0); });
    rebuild();
}

// The panel and both print actions are parented to the window, which owns them. The panel starts
// hidden unless the setting says it was shown. Status lines stay for 15 seconds.
TableBoardPanel* TableBoardPanel::install(QMainWindow* window)
{
    auto* panel = new TableBoardPanel(window);
    window->addDockWidget(Qt::RightDockWidgetArea, panel);
    QAction* toggle = panel->toggleViewAction();
    toggle->setObjectName(QStringLiteral("actionTableBoard"));
    toggle->setText(tr("&Table Board"));
    panel->setVisible(ProgramSettings().value(QLatin1String(kVisibleKey), false).toBool());
    // Remembered when the user shows or hides it, not when the window closes around it.
    connect(toggle, &QAction::triggered, panel,
            [](bool on) { ProgramSettings().setValue(QLatin1String(kVisibleKey), on); });
    panel->m_printSlips = new QAction(tr("Print Match S&lips..."), window);
    panel->m_printSlips->setObjectName(QStringLiteral("actionPrintSlips"));
    panel->m_printCallSheet = new QAction(tr("Print Call S&heet..."), window);
    panel->m_printCallSheet->setObjectName(QStringLiteral("actionPrintCallSheet"));
    connect(panel->m_printSlips, &QAction::triggered, panel, &TableBoardPanel::printSlips);
    connect(panel->m_printCallSheet, &QAction::triggered, panel, &TableBoardPanel::printCallSheet);
    auto show = [window](const QString& line) { window->statusBar()->showMessage(line, 15000); };
    connect(panel, &TableBoardPanel::announced, window, show);
    connect(panel, &TableBoardPanel::called, window,
            [show](const TableCall& call) { show(tr("Call: ") + QString::fromStdString(call.line)); });
    return panel;
}

// This needs install() to have created both actions. A chart that has not started leaves them
// disabled.
void TableBoardPanel::updatePrintActions()
{
    const bool started = m_document && m_document->isStarted();
    m_printSlips->setEnabled(started);
    m_printCallSheet->setEnabled(started);
}

// Following the same document again returns early, so nothing is rebuilt. The old document's
// connection is cut before the new one is made, so only the followed chart's changes mark the
// board stale. m_document is a QPointer, so a deleted document reads as null here and in every
// method.
void TableBoardPanel::follow(ChartDocument* document)
{
    if (document == m_document)
        return;
    disconnect(m_changed);
    m_document = document;
    if (document)
        m_changed = connect(document, &ChartDocument::changed, this, [this] {
            // Built only while someone can see it; showing it again catches up.
            m_stale = true;
            if (isVisible())
                rebuild();
        });
    m_stale = true;
    rebuild();
}

// Brings a board that went stale while hidden up to date.
void TableBoardPanel::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    if (m_stale)
        rebuild();
}

// The board is computed again from the model each time, and both lists are refilled from scratch.
// The summary and Call Next are always set in the same pass.
void TableBoardPanel::rebuild()
{
    m_stale = false;
    m_tables->clear();
    m_upNext->clear();
    if (!m_document) {
        m_summary->setText(tr("No chart"));
        m_callNext->setEnabled(false);
        return;
    }
    const ChartModel& chart = m_document->model();
    const Board board = TableBoard::build(chart);
    const QString desc = QString::fromStdString(chart.tableDesc());
    int busy = 0;
    QList<QTreeWidgetItem*> rows;
    for (const BoardTable& t : board.tables) {
        const QString name = desc + QLatin1Char(' ') + QString::number(t.number);
        // A free table gets one row whose "free" text is drawn in the disabled text colour.
        if (t.holders.empty()) {
            auto* row = new QTreeWidgetItem({name, tr("free"), QString(), QString()});
            row->setForeground(1, m_tables->palette().brush(QPalette::Disabled, QPalette::Text));
            rows << row;
            continue;
        }
        ++busy;
        // A table held by several matches shows one row per match but adds only one to busy, so
        // busy counts tables, not matches.
        for (const BoardMatch& m : t.holders) {
            auto* row = new QTreeWidgetItem(
                {name, QString::fromStdString(BoardPrint::matchName(m)), players(m), clockText(m.wait.tableTime)});
            row->setToolTip(2, players(m));  // the whole names where the column cuts them short
            if (t.holders.size() > 1)
                row->setToolTip(0, tr("This table was given to more than one match"));
            rows << row;
        }
    }
    m_tables->addTopLevelItems(rows);
    rows.clear();
    int place = 0;
    for (const BoardMatch& m : board.upNext) {
        auto* row = new QTreeWidgetItem({QString::number(++place), QString::fromStdString(BoardPrint::matchName(m)),
                                         players(m), clockText(m.wait.playableTime)});
        row->setData(0, Qt::UserRole, m.match);
        row->setToolTip(2, players(m));
        rows << row;
    }
    m_upNext->addTopLevelItems(rows);
    // A chart that has not started is reported as such even when it also has no tables.
    if (!chart.started())
        m_summary->setText(tr("The tournament has not started"));
    else if (board.tables.empty())
        m_summary->setText(tr("No tables: set the number of tables in the player list"));
    else
        m_summary->setText(
            tr("%1 of %2 tables busy, %3 up next").arg(busy).arg(board.tables.size()).arg(board.upNext.size()));
    // For example, with 4 tables all busy and 3 matches waiting, Call Next is disabled. With 3 of
    // 4 busy it is enabled.
    m_callNext->setEnabled(!board.upNext.empty() && busy < static_cast<int>(board.tables.size()));
}

// An item that is not a top-level row gives -1, which callUp rejects.
void TableBoardPanel::itemActivated(QTreeWidgetItem* item) { callUp(m_upNext->indexOfTopLevelItem(item)); }

// The board is built anew from the model rather than taken from the shown rows, because the lists
// may be stale while the panel is hidden. Row n therefore means the n-th waiting match in the
// model as it is now.
bool TableBoardPanel::callUp(int row)
{
    if (!m_document)
        return false;
    const ChartModel& chart = m_document->model();
    const Board board = TableBoard::build(chart);
    if (row < 0 || row >= static_cast<int>(board.upNext.size()))
        return false;
    const BoardMatch m = at(board.upNext, row);
    const int table = TableBoard::nextFreeTable(chart);
    // A next free table of 0 means no table is free.
    if (table == 0) {
        emit announced(tr("No table is free for %1").arg(QString::fromStdString(BoardPrint::matchName(m))));
        return false;
    }
    m_document->giveMatchTable(m.match, table);
    // The call text is built from the model after the table has been given, so it already includes
    // the new table.
    emit called(BoardPrint::call(m_document->model(), m, table));
    return true;
}

void TableBoardPanel::printSlips()
{
    if (!m_document)
        return;
    // The preview asks for the pages again whenever it repaints, and each time they are drawn from
    // the chart as it is at that moment.
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, window());
    preview.setWindowTitle(tr("Print Match Slips"));
    const ChartModel& chart = m_document->model();
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&chart](QPrinter* p) { BoardPrint::printSlips(chart, *p); });
    preview.exec();
}

void TableBoardPanel::printCallSheet()
{
    if (!m_document)
        return;
    // Works like printSlips, except that the call sheet is drawn instead of the slips.
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, window());
    preview.setWindowTitle(tr("Print Call Sheet"));
    const ChartModel& chart = m_document->model();
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&chart](QPrinter* p) { BoardPrint::printCallSheet(chart, *p); });
    preview.exec();
}

}  // namespace quillon
