// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tournament > Standings: every player of the active chart with his place, wins, losses,
// games and payout, sortable by any column and redrawn on every change of the chart.
#include <QDialog>
#include <QPointer>

class QLabel;
class QStandardItemModel;
class QTableView;
class QPrinter;

namespace quillon {

class ChartDocument;

class StandingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit StandingsDialog(QWidget* parent = nullptr);

    // The chart shown; null shows an empty table. Follows its every change until another
    // is set or it goes away.
    void setDocument(ChartDocument* document);
    ChartDocument* document() const { return m_document; }

    QTableView* table() const { return m_table; }
    // The table as the printed page shows it, sorted as on screen.
    QString pageHtml() const;
    void printOn(QPrinter& printer) const;

private:
    void refresh();
    void printPreview();

    QPointer<ChartDocument> m_document;
    QMetaObject::Connection m_changed;
    QLabel* m_title = nullptr;
    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
};

}  // namespace quillon
