// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recordresultdialog.h"

#include "app/chartkeyboard.h"
#include "document/chartdocument.h"
#include "engine/tableassignment.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillon {

// Builds the dialog: a match or table field, two radio buttons for the winner with games fields
// beside them (visible only when the chart tracks games), a message line, and Record/Cancel.
RecordResultDialog::RecordResultDialog(ChartDocument& document, QWidget* parent) : QDialog(parent), m_document(document)
{
    setObjectName("recordResultDialog");
    setWindowTitle(tr("Record Result"));
    auto* grid = new QGridLayout;
    auto* matchLabel = new QLabel(tr("&Match or table:"), this);
    m_match = new QLineEdit(this);
    m_match->setObjectName("matchField");
    m_match->setPlaceholderText(tr("12 or T7"));
    m_match->setAccessibleName(tr("Match number or table"));
    m_match->setAccessibleDescription(tr("A match number, or T and a table number"));
    matchLabel->setBuddy(m_match);
    grid->addWidget(matchLabel, 0, 0);
    grid->addWidget(m_match, 0, 1, 1, 2);
    auto* group = new QButtonGroup(this);
    const bool games = document.model().trackGames();
    for (int i = 0; i < 2; ++i) {
        m_player[i] = new QRadioButton(this);
        m_player[i]->setObjectName(QStringLiteral("player%1").arg(i + 1));
        group->addButton(m_player[i], i + 1);
        // The filter on each player button lets the keys 1 and 2 pick the winner; see eventFilter.
        m_player[i]->installEventFilter(this);
        grid->addWidget(m_player[i], i + 1, 0, 1, 2);
        m_gamesLabel[i] = new QLabel(tr("Games:"), this);
        m_games[i] = new QLineEdit(this);
        m_games[i]->setObjectName(QStringLiteral("games%1").arg(i + 1));
        // Games accept whole numbers from 0 to 999 only.
        m_games[i]->setValidator(new QIntValidator(0, 999, m_games[i]));
        m_games[i]->setMaximumWidth(60);
        m_gamesLabel[i]->setBuddy(m_games[i]);
        m_gamesLabel[i]->setVisible(games);
        m_games[i]->setVisible(games);
        auto* row = new QHBoxLayout;
        row->addWidget(m_gamesLabel[i]);
        row->addWidget(m_games[i]);
        grid->addLayout(row, i + 1, 2);
    }
    m_message = new QLabel(this);
    m_message->setObjectName("message");
    m_message->setAccessibleName(tr("Match found"));
    grid->addWidget(m_message, 3, 0, 1, 3);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("&Record"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_buttons);
    // Reading order: the match, then each player with the games beside them.
    setTabOrder(m_match, m_player[0]);
    setTabOrder(m_player[0], m_games[0]);
    setTabOrder(m_games[0], m_player[1]);
    setTabOrder(m_player[1], m_games[1]);
    setTabOrder(m_games[1], m_buttons->button(QDialogButtonBox::Ok));
    setTabOrder(m_buttons->button(QDialogButtonBox::Ok), m_buttons->button(QDialogButtonBox::Cancel));
    connect(m_match, &QLineEdit::textChanged, this, &RecordResultDialog::findMatch);
    // Run once at start so the player buttons start disabled and the message is empty.
    findMatch();
}

// Runs on every keystroke in the match field: "T" followed by a number looks for a playable match
// at that table, and a plain number looks for a match of that number. m_found is cleared first, so
// stale text never leaves an old match selected.
void RecordResultDialog::findMatch()
{
    const ChartModel& chart = m_document.model();
    const ChartTemplate& t = chart.chartTemplate();
    const QString typed = m_match->text().trimmed();
    m_found = nullptr;
    QString problem;
    if (typed.startsWith(QLatin1Char('T'), Qt::CaseInsensitive)) {
        bool ok = false;
        const int table = typed.mid(1).trimmed().toInt(&ok);
        const QStringList& items = m_document.tableItems();
        // Table numbers start at 1 and must be below the count of table items, since items[table]
        // names the table in the message.
        if (!ok || table < 1 || table >= items.size() || chart.tableCount() == 0) {
            problem = tr("There is no table %1.").arg(typed.mid(1).trimmed());
        } else {
            // When several playable matches are at that table, the last one in template order is
            // kept.
            for (const Match& m : t.matches)
                if (ChartKeyboard::playable(chart, m) && TableAssignment::tableOf(chart, m) == table)
                    m_found = &m;
            if (!m_found)
                problem = tr("No match is playing at %1.").arg(items[table]);
        }
    } else if (!typed.isEmpty()) {
        bool ok = false;
        const int number = typed.toInt(&ok);
        const Match* any = nullptr;
        // A number that does not parse, or zero or below, matches nothing and gives "There is no
        // match".
        if (ok && number > 0)
            for (const Match& m : t.matches)
                if (m.number == number) {
                    any = &m;
                    if (ChartKeyboard::playable(chart, m))
                        m_found = &m;
                }
        // "Not ready" is told apart from "no such match" by whether any match had the number.
        if (!any)
            problem = tr("There is no match %1.").arg(typed);
        else if (!m_found)
            problem = tr("Match %1 is not ready to be played.").arg(number);
    }
    for (int i = 0; i < 2; ++i) {
        QString name;
        if (m_found) {
            // The two players of a match are the slots 2 * pairIndex - 1 and the one after it: for
            // pairIndex 3, slots 5 and 6.
            name = QString::fromStdString(chart.text(m_found->array, 2 * m_found->pairIndex - 1 + i));
            const int label = ChartKeyboard::gamesLabelOf(t, {m_found->array, 2 * m_found->pairIndex - 1 + i});
            // A games field is enabled only when that player's slot has a games label.
            m_games[i]->setEnabled(label >= 0);
            m_games[i]->setAccessibleName(tr("Games won by %1").arg(name));
        }
        // Without a match the buttons still read "&1" and "&2", so the shortcuts stay the same.
        m_player[i]->setText(name.isEmpty() ? QStringLiteral("&%1").arg(i + 1)
                                            : QStringLiteral("&%1  %2").arg(i + 1).arg(name));
        m_player[i]->setAccessibleName(name.isEmpty() ? tr("Player %1").arg(i + 1)
                                                      : tr("Player %1: %2 wins").arg(i + 1).arg(name));
        m_player[i]->setEnabled(m_found != nullptr);
    }
    if (m_found) {
        // The message names the round, then the match number when it is positive, then the table
        // when there is one.
        const QString table = ChartKeyboard::tableOf(chart, *m_found);
        QString where = ChartKeyboard::roundName(t, m_found->array);
        if (m_found->number > 0)
            where += tr(", match %1").arg(m_found->number);
        if (!table.isEmpty())
            where += QStringLiteral(", ") + table;
        m_message->setText(where);
    } else {
        m_message->setText(problem);
    }
}

bool RecordResultDialog::eventFilter(QObject* watched, QEvent* event)
{
    // 1 or 2 picks the winner while a player has the focus; digits elsewhere are typed.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only with a match found; otherwise the key goes on as usual. The filter is installed
        // only on the player buttons, so digits typed in the match or games fields still reach
        // those fields.
        if ((key == Qt::Key_1 || key == Qt::Key_2) && m_found) {
            QRadioButton* b = m_player[key == Qt::Key_1 ? 0 : 1];
            b->setChecked(true);
            b->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RecordResultDialog::accept()
{
    // With no match, the problem already shown stays, or a prompt appears when nothing was typed;
    // the dialog stays open.
    if (!m_found) {
        m_message->setText(m_match->text().trimmed().isEmpty() ? tr("Type a match number or a table.")
                                                               : m_message->text());
        m_match->setFocus();
        return;
    }
    // 0 or 1 for the checked player, -1 when none is checked.
    const int winner = m_player[0]->isChecked() ? 0 : m_player[1]->isChecked() ? 1 : -1;
    if (winner < 0) {
        m_message->setText(tr("Choose the winner: 1 or 2."));
        m_player[0]->setFocus();
        return;
    }
    const ChartModel& chart = m_document.model();
    const ChartTemplate& t = chart.chartTemplate();
    std::vector<std::pair<int, std::string>> games;
    // Games are sent only for a player whose slot has a games label and whose field is not empty;
    // blank fields are left out.
    if (chart.trackGames())
        for (int i = 0; i < 2; ++i) {
            const int label = ChartKeyboard::gamesLabelOf(t, {m_found->array, 2 * m_found->pairIndex - 1 + i});
            if (label >= 0 && !m_games[i]->text().trimmed().isEmpty())
                games.emplace_back(label, m_games[i]->text().trimmed().toStdString());
        }
    // The winner's slot is the pair's first slot plus 0 or 1: with pairIndex 3 and the second
    // player winning, slot 6.
    m_document.recordResult(m_found->array, 2 * m_found->pairIndex - 1 + winner, games);
    QDialog::accept();
}

}  // namespace quillon
