// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/playerlistdialog.h"

#include "engine/byetext.h"
#include "engine/chartpasses.h"
#include "engine/draw.h"
#include "engine/indexing.h"
#include "engine/lateentry.h"
#include "engine/templatecatalog.h"
#include "engine/withdrawal.h"
#include "persistence/fileio.h"
#include "persistence/namelist.h"
#include "ui/charttypenames.h"
#include "ui/prompter.h"
#include "ui/removequestion.h"
#include "ui/shownmessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace quillon {
namespace {
const QString kByeText = QStringLiteral("bye");
const char* const kEmptyName = QT_TRANSLATE_NOOP("quillon::PlayerListDialog",
                                                 "Cannot add empty text into the players list.");
const char* const kDuplicate = QT_TRANSLATE_NOOP("quillon::PlayerListDialog",
                                                 "This player already exist. Please choose another name.");
const char* const kOutOfSync = QT_TRANSLATE_NOOP("quillon::PlayerListDialog",
                                                 "The byes are out of sync, please add the player manually in round 1");
// A message listing every refused name would outgrow the screen.
constexpr int kRefusalsListed = 20;

// The first-round slot an entry stands for after the start; 0 before it.
constexpr int kSlotRole = Qt::UserRole + 1;

QString fullMessage(int size)
{
    switch (size) {
    case 16:
        return QCoreApplication::translate(
            "quillon::PlayerListDialog",
            "This tournament is full! Use the Chart Type dropdown box to upgrade your chart to 32 players.");
    case 32:
        return QCoreApplication::translate(
            "quillon::PlayerListDialog",
            "This tournament is full! Use the Chart Type dropdown box to upgrade your chart to 64 players.");
    case 64:
        return QCoreApplication::translate(
            "quillon::PlayerListDialog",
            "This tournament is full! You should consider dividing the players among two 64 player charts.");
    default:
        return QCoreApplication::translate(
            "quillon::PlayerListDialog",
            "This tournament is full! You should consider dividing the players among two 128 player charts.");
    }
}

// The Paste entry of a line edit's own context menu, known by the text the line edit gives
// it in any language.
QAction* pasteAction(const QMenu& menu)
{
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* a : menu.actions())
        if (a->objectName() == QLatin1String("edit-paste") || a->text().section('\t', 0, 0) == paste)
            return a;
    return nullptr;
}

QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Enter belongs to the name field; no button may swallow it and close the list.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

}  // namespace

std::vector<const ChartTemplate*> PlayerListDialog::chartTypes()
{
    std::vector<const ChartTemplate*> types;
    for (const ChartTemplate& t : TemplateCatalog::all())
        types.push_back(&t);
    std::sort(types.begin(), types.end(), [](auto* a, auto* b) { return a->option < b->option; });
    return types;
}

PlayerListSetup PlayerListSetup::of(const ChartModel& chart)
{
    PlayerListSetup setup{&chart.chartTemplate(), PlayerRoster::firstRound(chart), chart.started(), chart.seeded(), {}};
    if (chart.started())
        setup.startedChart = chart;
    return setup;
}

PlayerListDialog::PlayerListDialog(const PlayerListSetup& setup, QWidget* parent)
    : QDialog(parent), m_chartType(*setup.chartType), m_n(setup.chartType->playerCount), m_started(setup.started),
      m_lateChart(setup.startedChart)
{
    setObjectName("PlayerListDialog");
    setWindowTitle(tr("Players"));
    setModal(true);

    auto* nameLabel = new QLabel(tr("Player Name"), this);
    m_nameField = new QLineEdit(this);
    m_nameField->setObjectName("txtPlayer");
    m_nameField->setAccessibleName(tr("Player name"));
    m_nameField->setAccessibleDescription(tr("Enter adds the name to the list"));
    nameLabel->setBuddy(m_nameField);
    m_addButton = button(tr("&Add"), "cmdAdd", this);
    // Close keeps Alt+C; every button has a key of its own.
    m_changeButton = button(tr("C&hange"), "cmdChange", this);
    m_removeButton = button(tr("&Remove"), "cmdRemove", this);
    m_closeButton = button(tr("&Close"), "cmdClose", this);
    m_importButton = button(tr("&Import…"), "cmdImport", this);
    m_importButton->setToolTip(tr("Add the names of a text file, one a line, or of the first column of a CSV file"));
    m_list = new QListWidget(this);
    m_list->setObjectName("playerList");
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumHeight(220);
    m_list->setAccessibleName(tr("Players"));
    m_list->setAccessibleDescription(tr("The players entered, in the order they were entered"));

    auto* countCaption = new QLabel(tr("Player Count:"), this);
    m_playerCountText = new QLabel("0", this);
    m_playerCountText->setObjectName("lblPlayerCnt");

    m_seedPlayers = new QCheckBox(tr("Seed Players"), this);
    m_seedPlayers->setObjectName("seedPlayers");
    m_seedPlayers->setToolTip(
        tr("Select this option if you want the players distributed throughout the field according to "
           "skill level. Enter player names in order of skill level."));
    auto* seedingNote = new QLabel(
        tr("When using the seeding option, enter players from highest to lowest skill level. "
           "Players will be distributed accordingly."),
        this);
    seedingNote->setObjectName("chartTypeCaption");
    seedingNote->setWordWrap(true);

    auto* typeLabel = new QLabel(tr("Bracket Type"), this);
    m_chartTypeBox = new QComboBox(this);
    m_chartTypeBox->setObjectName("cmbChartType");
    // Shown in the user's language, known by the template's id.
    for (const ChartTemplate* t : chartTypes())
        m_chartTypeBox->addItem(chartTypeName(*t), QString::fromStdString(t->name));
    m_chartTypeBox->setAccessibleName(tr("Bracket type"));
    typeLabel->setBuddy(m_chartTypeBox);

    m_startedLight = new QFrame(this);
    m_startedLight->setObjectName("startedLight");
    m_startedLight->setFrameShape(QFrame::Box);
    m_startedLight->setFixedSize(16, 16);
    // The light says by colour alone what the label beside it says in words.
    m_startedLight->setAccessibleName(tr("Tournament status light"));
    m_startedLight->setAutoFillBackground(true);
    QPalette pal = m_startedLight->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    m_startedLight->setPalette(pal);
    m_startedText = new QLabel(tr("Tournement Not Started"), this);
    m_startedText->setObjectName("lblStarted");

    // Names on the left, what acts on them on the right; chart settings below.
    auto* names = new QGridLayout;
    names->addWidget(nameLabel, 0, 0);
    names->addWidget(m_nameField, 1, 0);
    names->addWidget(m_addButton, 1, 1);
    names->addWidget(m_list, 2, 0, 4, 1);
    names->addWidget(m_changeButton, 2, 1);
    names->addWidget(m_removeButton, 3, 1);
    names->addWidget(m_importButton, 5, 1);
    names->setRowStretch(4, 1);
    auto* count = new QHBoxLayout;
    count->addWidget(countCaption);
    count->addWidget(m_playerCountText);
    count->addStretch();
    names->addLayout(count, 6, 0);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    // Close has the role Qt gives Close, so no platform makes it the default and Enter stays
    // with the name field; it still accepts, though the list keeps its names however it closes.
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_closeButton, QDialogButtonBox::RejectRole);
    auto* status = new QHBoxLayout;
    status->addWidget(m_startedLight);
    status->addWidget(m_startedText);
    status->addWidget(buttons, 1);

    auto* top = new QVBoxLayout(this);
    top->addLayout(names);
    top->addWidget(line);
    top->addWidget(m_seedPlayers);
    top->addWidget(seedingNote);
    top->addSpacing(6);
    top->addWidget(typeLabel);
    top->addWidget(m_chartTypeBox);
    top->addSpacing(6);
    top->addLayout(status);
    setMinimumWidth(380);

    setTabOrder(m_nameField, m_addButton);
    setTabOrder(m_addButton, m_list);
    setTabOrder(m_list, m_changeButton);
    setTabOrder(m_changeButton, m_removeButton);
    setTabOrder(m_removeButton, m_importButton);
    setTabOrder(m_importButton, m_seedPlayers);
    setTabOrder(m_seedPlayers, m_chartTypeBox);
    setTabOrder(m_chartTypeBox, m_closeButton);

    connect(m_addButton, &QPushButton::clicked, this, &PlayerListDialog::add);
    connect(m_changeButton, &QPushButton::clicked, this, &PlayerListDialog::change);
    connect(m_removeButton, &QPushButton::clicked, this, &PlayerListDialog::remove);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_importButton, &QPushButton::clicked, this, &PlayerListDialog::importNames);
    connect(m_nameField, &QLineEdit::returnPressed, this, [this] {
        if (m_addButton->isEnabled())
            add();
    });
    connect(m_list, &QListWidget::itemSelectionChanged, this, &PlayerListDialog::selectionChanged);
    connect(m_chartTypeBox, &QComboBox::currentIndexChanged, this, &PlayerListDialog::bracketTypeChanged);
    m_nameField->installEventFilter(this);
    m_list->installEventFilter(this);

    m_seedPlayers->setChecked(setup.seeded);
    m_seedPlayers->setEnabled(!m_started);

    const int typeIndex = m_chartTypeBox->findData(QString::fromStdString(m_chartType.name));
    // The list starts without a selection, so the handler runs for index 0 too.
    m_chartTypeBox->blockSignals(true);
    m_chartTypeBox->setCurrentIndex(typeIndex);
    m_chartTypeBox->blockSignals(false);
    bracketTypeChanged();
    m_initialTemplate = m_chartTypeBox->currentData().toString();

    m_removeButton->setEnabled(false);
    m_changeButton->setEnabled(false);
    m_openingComplete = true;
    // Never without a first round, so closing cannot write an empty one over the chart's.
    QStringList firstRound;
    for (const std::string& name : setup.firstRound)
        firstRound << QString::fromStdString(name);
    receivePlayers(firstRound);
}

void PlayerListDialog::receivePlayers(const QStringList& names)
{
    if (m_started) {
        m_startedText->setText(tr("Tournament Started"));
        QPalette pal = m_startedLight->palette();
        pal.setColor(QPalette::Window, QColor(255, 0, 0));
        m_startedLight->setPalette(pal);
    }
    m_firstRound = names.mid(0, m_n);
    while (m_firstRound.size() < m_n)
        m_firstRound << QString();
    m_list->clear();
    for (int i = 0; i < m_n; ++i) {
        const QString& name = m_firstRound[i];
        if (name.isEmpty() || name == kByeText)
            continue;
        auto* item = new QListWidgetItem(name, m_list);
        item->setData(kSlotRole, m_started ? i + 1 : 0);
    }
    showPlayerCount();
}

bool PlayerListDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_nameField) {
        // A list pasted or dropped into the name field is many names, not one joined name.
        // Every way text gets in is caught: the paste keys, the context menu, the middle
        // button's selection and a drop.
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
                pasteLines(QApplication::clipboard()->text()))
                return true;
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                QApplication::clipboard()->supportsSelection() &&
                pasteLines(QApplication::clipboard()->text(QClipboard::Selection)))
                return true;
            break;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->mimeData()->hasText() && pasteLines(drop->mimeData()->text())) {
                drop->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::ContextMenu: {
            std::unique_ptr<QMenu> menu(m_nameField->createStandardContextMenu());
            if (QAction* paste = pasteAction(*menu)) {
                paste->disconnect();
                connect(paste, &QAction::triggered, this, [this] {
                    if (!pasteLines(QApplication::clipboard()->text()))
                        m_nameField->paste();
                });
            }
            menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        default:
            break;
        }
    }
    if (watched == m_nameField && event->type() == QEvent::FocusIn) {
        // Typing a name is adding one: no entry stays marked as if Change or Remove applied.
        m_list->clearSelection();
        m_addButton->setEnabled(true);
        m_removeButton->setEnabled(false);
        m_changeButton->setEnabled(false);
    } else if (watched == m_list && event->type() == QEvent::KeyPress) {
        // The list is worked from the keyboard as well: Delete removes, F2 renames.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete && m_removeButton->isEnabled()) {
            remove();
            return true;
        }
        if (key == Qt::Key_F2 && m_changeButton->isEnabled()) {
            change();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PlayerListDialog::selectionChanged()
{
    const bool any = selected() != nullptr;
    m_removeButton->setEnabled(any);
    m_changeButton->setEnabled(any);
    m_addButton->setEnabled(!any);
}

QListWidgetItem* PlayerListDialog::selected() const
{
    const auto items = m_list->selectedItems();
    return items.isEmpty() ? nullptr : items.front();
}

void PlayerListDialog::warn(const QString& text)
{
    Prompter::instance().ask(this, kProgramTitle, text, Prompter::Buttons::Ok, Prompter::Icon::Warning);
}

void PlayerListDialog::inform(const QString& text)
{
    Prompter::instance().ask(this, kProgramTitle, text, Prompter::Buttons::Ok, Prompter::Icon::Information);
}

int PlayerListDialog::sizeOf(const QString& templateName) const
{
    const ChartTemplate* t = TemplateCatalog::byName(templateName.toStdString());
    return t ? t->playerCount : m_n;
}

int PlayerListDialog::capacity() const
{
    // A smaller template waiting for the switch only takes its own size across, so the
    // list may not outgrow it; a larger one first needs the switch to make room.
    return m_pendingTemplate.isEmpty() ? m_n : std::min(m_n, sizeOf(m_pendingTemplate));
}

void PlayerListDialog::showPlayerCount()
{
    std::vector<std::string> entries;
    for (int i = 0; i < m_list->count(); ++i)
        entries.push_back(m_list->item(i)->text().toStdString());
    m_playerCount = PlayerRoster::countPlayers(entries);
    m_playerCountText->setText(QString::number(m_playerCount));
}

void PlayerListDialog::add()
{
    switch (append(m_nameField->text())) {
    case Refusal::None:
        m_nameField->setFocus();
        m_nameField->clear();
        if (m_started && !m_lateEntryMessage.isEmpty())
            inform(std::exchange(m_lateEntryMessage, QString()));
        break;
    case Refusal::Full:
        warn(fullMessage(capacity()));
        break;
    case Refusal::Empty:
        warn(tr(kEmptyName));
        break;
    case Refusal::Duplicate:
        warn(tr(kDuplicate));
        break;
    case Refusal::OutOfSync:
        // The field keeps what the list would have taken: a bye spelt otherwise is "bye".
        if (ByeText::isOtherSpelling(PlayerRoster::trimmed(m_nameField->text().toStdString())))
            m_nameField->setText(kByeText);
        inform(m_lateEntryMessage.isEmpty() ? tr(kOutOfSync) : std::exchange(m_lateEntryMessage, QString()));
        break;
    }
}

PlayerListDialog::Refusal PlayerListDialog::append(const QString& typed)
{
    if (m_playerCount >= capacity())
        return Refusal::Full;
    const QString name = QString::fromStdString(PlayerRoster::entered(typed.toStdString()));
    if (name.isEmpty())
        return Refusal::Empty;
    if (PlayerRoster::isPlayer(name.toStdString()) &&
        !m_list->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        return Refusal::Duplicate;
    int slot = 0;
    if (m_started) {
        slot = placeLateEntry(name);
        if (slot == 0)
            return Refusal::OutOfSync;
    }
    auto* item = new QListWidgetItem(name, m_list);
    item->setData(kSlotRole, slot);
    m_list->scrollToItem(item);
    showPlayerCount();
    return Refusal::None;
}

bool PlayerListDialog::pasteLines(const QString& text)
{
    const std::string bytes = text.toStdString();
    const auto names = NameList::read(bytes, false);
    if (!names)
        return false;
    // A line break around a single name is what copying one cell brings along.
    int lines = 0;
    for (const QString& line : text.split(QRegularExpression("\\r\\n|\\n|\\r")))
        lines += !PlayerRoster::trimmed(line.toStdString()).empty();
    if (lines < 2)
        return false;
    addNames(*names);
    return true;
}

void PlayerListDialog::importNames()
{
    const QString path = Prompter::instance().openFileName(this, tr("Import Players"),
                                                           tr("Lists of names (*.txt *.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    std::string bytes, why;
    if (!fileio::readAll(path.toStdString(), bytes, why)) {
        warn(tr("%1 cannot be read: %2").arg(path, shownMessage(why)));
        return;
    }
    const auto names = bytes.size() > static_cast<size_t>(NameList::kMaxBytes)
        ? std::nullopt
        : NameList::read(bytes, NameList::isCsvFileName(path.toStdString()));
    if (!names) {
        const std::string notText = NameList::whyNotText(bytes);
        warn(notText.empty() ? tr("%1 is not a list of names. Import reads text: one name a line, or a CSV file "
                                  "whose first column holds the names.")
                                   .arg(path)
                             : tr("%1 is not a list of names (%2). Import reads text: one name a line, or a CSV "
                                  "file whose first column holds the names.")
                                   .arg(path, shownMessage(notText)));
        return;
    }
    if (names->empty()) {
        inform(path + " holds no names.");
        return;
    }
    addNames(*names);
}

void PlayerListDialog::addNames(const std::vector<std::string>& names)
{
    QStringList listed;
    int refused = 0;
    bool full = false;
    for (const std::string& name : names) {
        const QString text = QString::fromStdString(name);
        const Refusal why = append(text);
        if (why == Refusal::None)
            continue;
        ++refused;
        full |= why == Refusal::Full;
        const char* reason = why == Refusal::Full ? QT_TRANSLATE_NOOP("quillon::PlayerListDialog", "the list is full")
            : why == Refusal::Duplicate ? QT_TRANSLATE_NOOP("quillon::PlayerListDialog", "already in the list")
            : why == Refusal::OutOfSync
            ? QT_TRANSLATE_NOOP("quillon::PlayerListDialog", "no bye is free for a late entry")
            : QT_TRANSLATE_NOOP("quillon::PlayerListDialog", "empty");
        if (listed.size() < kRefusalsListed)
            listed << text + " (" + tr(reason) + ")";
    }
    if (refused == 0)
        return;
    QString message = refused == 1 ? tr("1 of the %1 names was not added:\n").arg(names.size())
                                   : tr("%1 of the %2 names were not added:\n").arg(refused).arg(names.size());
    for (const QString& line : listed)
        message += "\n" + line;
    if (refused > listed.size())
        message += QString("\nand %1 more").arg(refused - listed.size());
    if (full)
        message += "\n\n" + fullMessage(capacity());
    warn(message);
}

int PlayerListDialog::placeLateEntry(const QString& name)
{
    if (name != kByeText && m_lateChart) {
        // A real name takes a bye whose free pass can still be taken back. Tried on a copy of
        // the chart that first takes this session's changes, so both agree on the byes; the
        // chart replays the same steps once the list closes.
        PlayerListRequest::LateEntryStep entry;
        for (const QString& text : m_firstRound)
            entry.firstRoundBefore.push_back(text.toStdString());
        entry.name = name.toStdString();
        PlayerRoster::writeFirstRound(*m_lateChart, entry.firstRoundBefore);
        ChartPasses::run(*m_lateChart);
        const LateEntryResult r = LateEntry::add(*m_lateChart, entry.name);
        m_lateEntryMessage = shownMessage(r.message);
        if (!r.placed)
            return 0;
        m_firstRound[r.index - 1] = name;
        m_lateEntries.push_back(std::move(entry));
        return r.index;
    }
    // The draw gave the byes to the first b slots of the bye order, so with L entries the
    // last bye placed stands at order(N - L). Anything else means the first round was edited
    // by hand. With no bye left by that count (d < 1) there is no slot to take.
    const int d = m_n - m_list->count();
    const std::vector<int> order = Draw::byeOrder(m_n);
    bool inSync = d >= 1;
    for (int k = 0; inSync && k < d; ++k)
        inSync = m_firstRound[at(order, k) - 1] == kByeText;
    if (!inSync)
        return 0;
    const int slot = at(order, d - 1);
    m_firstRound[slot - 1] = name;
    return slot;
}

void PlayerListDialog::change()
{
    QListWidgetItem* item = selected();
    if (!item)
        return;
    const QString old = item->text();
    const QString answer = QString::fromStdString(
        PlayerRoster::trimmed(Prompter::instance()
                                  .input(this, tr("Name Change"), tr("Enter player's name"), old)
                                  .value_or(QString())
                                  .toStdString()));
    if (answer.isEmpty()) {
        warn(tr(kEmptyName));
        return;
    }
    if (!m_started) {
        // Two entries of one name would stand for one player after the start: a withdrawal
        // would then take both out.
        if (answer != kByeText && answer != old &&
            !m_list->findItems(answer, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
            warn(tr(kDuplicate));
            return;
        }
        item->setText(answer);
        showPlayerCount();
        return;
    }
    if (answer != kByeText && m_firstRound.contains(answer)) {
        warn(tr(kDuplicate));
        return;
    }
    if (old == kByeText) {
        // Renaming a bye entry fills only the seat it stands for, not every bye of the round.
        const int slot = item->data(kSlotRole).toInt();
        if (slot < 1 || m_firstRound[slot - 1] != kByeText) {
            inform(tr(kOutOfSync));
            return;
        }
        m_firstRound[slot - 1] = answer;
    } else {
        for (QString& text : m_firstRound)
            if (text == old)
                text = answer;
    }
    item->setText(answer);
    showPlayerCount();
}

void PlayerListDialog::remove()
{
    QListWidgetItem* item = selected();
    if (!item)
        return;
    const int row = m_list->row(item);
    if (!m_started) {
        delete m_list->takeItem(row);
        // Keep a selection so the next entry can be removed from the keyboard straight away.
        if (m_list->count() > 0)
            m_list->setCurrentRow(std::min(row, m_list->count() - 1));
    } else {
        const QString old = item->text();
        const bool withdrawn = std::find(m_withdrawals.begin(), m_withdrawals.end(), old.toStdString()) !=
            m_withdrawals.end();
        if (!withdrawn && m_lateChart && !m_lateChart->isWithdrawn(old.toStdString()) &&
            Withdrawal::hasPlayed(*m_lateChart, old.toStdString())) {
            const RemoveAnswer answer = askRemovingAPlayerWhoPlayed(this, old);
            if (answer == RemoveAnswer::Withdraw) {
                // His name stays in the first round, struck through; the chart withdraws him
                // when the list closes.
                m_withdrawals.push_back(old.toStdString());
                QFont f = item->font();
                f.setStrikeOut(true);
                item->setFont(f);
                item->setToolTip(QStringLiteral("Withdraws when the list closes: forfeits the matches still to come"));
            }
            if (answer != RemoveAnswer::Remove)
                return;
        }
        std::erase(m_withdrawals, old.toStdString());
        item->setFont(m_list->font());
        item->setToolTip(QString());
        item->setText(kByeText);
        for (QString& text : m_firstRound)
            if (text == old)
                text = kByeText;
    }
    showPlayerCount();
}

void PlayerListDialog::bracketTypeChanged()
{
    if (m_started) {
        m_chartTypeBox->setEnabled(false);
        return;
    }
    if (!m_openingComplete)
        return;
    const QString chosen = m_chartTypeBox->currentData().toString();
    if (chosen == m_initialTemplate)
        return;  // an earlier choice stays pending
    const int size = sizeOf(chosen);
    if (size < 128 && m_playerCount > size) {
        inform(tr("There are too many players for a %1 player chart").arg(size));
        return;
    }
    m_pendingTemplate = chosen;
}

void PlayerListDialog::done(int result)
{
    closing();
    QDialog::done(result);
}

void PlayerListDialog::closing()
{
    if (m_closed)
        return;
    m_closed = true;
    QStringList names;
    if (m_started) {
        names = m_firstRound;
    } else {
        for (int i = 0; i < m_list->count(); ++i)
            names << m_list->item(i)->text();
        // Bye entries count for nothing before the draw; drop the last of them when the
        // entries would not fit, so no player is pushed past the last slot taken across.
        const int room = capacity();
        for (qsizetype i = names.size() - 1; i >= 0 && names.size() > room; --i)
            if (names[i] == kByeText)
                names.removeAt(i);
        names = names.mid(0, m_n);
        while (names.size() < m_n)
            names << QString();
    }
    m_request.firstRound.clear();
    for (const QString& name : names)
        m_request.firstRound.push_back(name.toStdString());
    m_request.seeded = m_seedPlayers->isChecked();
    m_request.lateEntries = m_lateEntries;
    m_request.withdrawals = m_withdrawals;
    // Null unless another template was accepted.
    m_request.chartType = m_pendingTemplate.isEmpty() ? nullptr
                                                      : TemplateCatalog::byName(m_pendingTemplate.toStdString());
}

}  // namespace quillon
