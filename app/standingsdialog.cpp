// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/standingsdialog.h"

#include "app/exportcommands.h"
#include "document/chartdocument.h"
#include "engine/results.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace quillon {
namespace {

// The order must match kHeaders and the cell order in refresh, because both index columns by
// position.
enum Column {
    PlaceColumn,
    NameColumn,
    SeatColumn,
    WonColumn,
    LostColumn,
    GamesWonColumn,
    GamesLostColumn,
    PayoutColumn,
    StatusColumn
};
// Only marked for extraction here; each header is translated in the constructor under the same
// context.
const char* const kHeaders[] = {QT_TRANSLATE_NOOP("quillon::StandingsDialog", "Place"),
                                QT_TRANSLATE_NOOP("quillon::StandingsDialog", "Player"),
                                QT_TRANSLATE_NOOP("quillon::StandingsDialog", "Seat"),
                                QT_TRANSLATE_NOOP("quillon::StandingsDialog", "Won"),
                                QT_TRANSLATE_NOOP("quillon::StandingsDialog", "Lost"),
                                QT_TRANSLATE_NOOP("quillon::StandingsDialog", "Games Won"),
                                QT_TRANSLATE_NOOP("quillon::StandingsDialog", "Games Lost"),
                                QT_TRANSLATE_NOOP("quillon::StandingsDialog", "Payout"),
                                QT_TRANSLATE_NOOP("quillon::StandingsDialog", "Status")};
// Sorting reads this role rather than the shown text, so numbers sort as numbers and places by a
// combined key.
constexpr int kSortRole = Qt::UserRole + 1;

// The text is what is shown and the sort key is what orders the row; every cell is centred
// vertically and cannot be edited.
QStandardItem* cell(const QString& text, const QVariant& sortKey, Qt::Alignment align = Qt::AlignLeft)
{
    auto* item = new QStandardItem(text);
    item->setData(sortKey, kSortRole);
    item->setData(QVariant::fromValue(align | Qt::AlignVCenter), Qt::TextAlignmentRole);
    item->setEditable(false);
    return item;
}

// With the value as key, 10 sorts after 9 rather than between 1 and 2.
QStandardItem* number(int value) { return cell(QString::number(value), value, Qt::AlignRight); }

// Checked in this order: a withdrawn player reads "Withdrawn" even when placed, and among placed
// players only those with placeLow 1 are "Champion".
QString status(const Standing& s)
{
    if (s.withdrawn)
        return QCoreApplication::translate("quillon::StandingsDialog", "Withdrawn");
    if (!s.placed)
        return QCoreApplication::translate("quillon::StandingsDialog", "Still in");
    return s.placeLow == 1 ? QCoreApplication::translate("quillon::StandingsDialog", "Champion")
                           : QCoreApplication::translate("quillon::StandingsDialog", "Out");
}

}  // namespace

StandingsDialog::StandingsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("standingsDialog"));
    setWindowTitle(QCoreApplication::translate("quillon::StandingsDialog", "Standings"));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("standingsTitle"));
    m_title->setTextFormat(Qt::PlainText);
    // One column per header, nine in all.
    m_model = new QStandardItemModel(0, static_cast<int>(std::size(kHeaders)), this);
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, QCoreApplication::translate("quillon::StandingsDialog", kHeaders[c]));
    m_model->setSortRole(kSortRole);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("standingsTable"));
    m_table->setAccessibleName(QCoreApplication::translate("quillon::StandingsDialog", "Standings"));
    m_table->setAccessibleDescription(QCoreApplication::translate(
        "quillon::StandingsDialog", "Every player with place, wins, losses, games and payout"));
    m_table->setModel(m_model);
    m_table->setSortingEnabled(true);
    // Also sets the sort indicator that refresh reads to sort rows again.
    m_table->sortByColumn(PlaceColumn, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    // Numbers take what they need, names the rest, on one line each.
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    // The stretched names column never narrower than its title, in any language.
    const QHeaderView* header = m_table->horizontalHeader();
    // Width of the translated Name title plus the header margin on both sides. The minimum applies
    // to every column, never below 48 pixels.
    const int titleRoom = header->fontMetrics().horizontalAdvance(
                              m_model->headerData(NameColumn, Qt::Horizontal).toString()) +
        2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    m_table->horizontalHeader()->setMinimumSectionSize(std::max(48, titleRoom));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* print = buttons->addButton(QCoreApplication::translate("quillon::StandingsDialog", "&Print…"),
                                            QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("standingsPrint"));
    connect(print, &QPushButton::clicked, this, &StandingsDialog::printPreview);
    QPushButton* exportButton = buttons->addButton(QCoreApplication::translate("quillon::StandingsDialog", "&Export"),
                                                   QDialogButtonBox::ActionRole);
    exportButton->setObjectName(QStringLiteral("standingsExport"));
    auto* exportMenu = new QMenu(exportButton);
    // The texts stay untranslated in the pairs and are translated when each action is added.
    for (const auto& [text, kind] :
         {std::pair{QT_TRANSLATE_NOOP("quillon::StandingsDialog", "Standings as CSV…"), ExportKind::StandingsCsv},
          std::pair{QT_TRANSLATE_NOOP("quillon::StandingsDialog", "Results as JSON…"), ExportKind::ResultsJson}}) {
        QAction* a = exportMenu->addAction(QCoreApplication::translate("quillon::StandingsDialog", text));
        // The init-capture copies kind into the lambda. The document is checked when the action
        // fires, since it may be gone by then.
        connect(a, &QAction::triggered, this, [this, kind = kind] {
            if (m_document)
                exportChart(this, m_document->model(), m_document->caption(), kind);
        });
    }
    exportButton->setMenu(exportMenu);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    resize(720, 480);
}

void StandingsDialog::setDocument(ChartDocument* document)
{
    // Setting the same document again does nothing, so it is never connected twice; setting null
    // always runs and clears the table.
    if (document == m_document && document)
        return;
    // Disconnecting an empty connection, on the first call, does nothing.
    disconnect(m_changed);
    m_document = document;
    if (document) {
        m_changed = connect(document, &ChartDocument::changed, this, &StandingsDialog::refresh);
        // Gone with its window: an empty table rather than a stale one.
        connect(document, &QObject::destroyed, this, &StandingsDialog::refresh, Qt::UniqueConnection);
    }
    refresh();
}

void StandingsDialog::refresh()
{
    // Rows go first, so a null document leaves an empty table under its message.
    m_model->removeRows(0, m_model->rowCount());
    if (!m_document) {
        m_title->setText(QCoreApplication::translate("quillon::StandingsDialog", "No chart is open."));
        return;
    }
    const ChartModel& chart = m_document->model();
    const QString title = QString::fromStdString(chart.detail(Detail::TourneyName));
    // The tourney name, or the caption when it is empty, then the template's name, as in "Spring
    // Open — " followed by that name.
    m_title->setText((title.isEmpty() ? m_document->caption() : title) + QStringLiteral(" — ") +
                     QString::fromStdString(chart.chartTemplate().displayName));
    const Results results = ResultsModel::compute(chart);
    for (const Standing& s : results.standings) {
        const QString games = s.gamesNoted ? QString() : QStringLiteral("—");
        m_model->appendRow(
            {cell(QString::fromStdString(s.placeText()), s.placeLow * 1000 + s.placeHigh, Qt::AlignRight),
             cell(QString::fromStdString(s.name), QString::fromStdString(s.name).toCaseFolded()), number(s.seat),
             number(s.matchesWon), number(s.matchesLost),
             s.gamesNoted ? number(s.gamesWon) : cell(games, -1, Qt::AlignRight),
             s.gamesNoted ? number(s.gamesLost) : cell(games, -1, Qt::AlignRight),
             cell(QString::fromStdString(s.payout), QString::fromStdString(s.payout).toDouble(), Qt::AlignRight),
             cell(status(s), status(s))});
    }
    // New rows keep the order the director chose.
    const QHeaderView* header = m_table->horizontalHeader();
    // Appended rows are not sorted on their own, so they are sorted by the column and direction
    // the header shows.
    m_model->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

// Rows are written in the model's order, which refresh has sorted as the view shows it. Every text
// is escaped, so a name containing < or & prints as typed.
QString StandingsDialog::pageHtml() const
{
    QString html = QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                       .arg(m_title->text().toHtmlEscaped());
    for (int c = 0; c < m_model->columnCount(); ++c)
        html += QStringLiteral("<th>%1</th>").arg(m_model->headerData(c, Qt::Horizontal).toString().toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int r = 0; r < m_model->rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < m_model->columnCount(); ++c)
            html += QStringLiteral("<td>%1</td>").arg(m_model->item(r, c)->text().toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

void StandingsDialog::printOn(QPrinter& printer) const
{
    QTextDocument page;
    // The text document lays the HTML table out and splits it over the printer's pages.
    page.setHtml(pageHtml());
    page.print(&printer);
}

void StandingsDialog::printPreview()
{
    // The preview works without a printer (on Qt's PDF printer) and its own Print button
    // offers the printers there are.
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QCoreApplication::translate("quillon::StandingsDialog", "Print Preview - Standings"));
    // The preview asks for this again each time it must redraw, for example after a change of page
    // setup.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { printOn(*target); });
    preview.exec();
}

}  // namespace quillon
