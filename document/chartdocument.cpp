// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/chartdocument.h"

#include "engine/chartpasses.h"
#include "engine/indexing.h"
#include "engine/tableassignment.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QUndoStack>

#include <utility>

namespace quillon {
namespace {

// Passed to ChartFile::save; the locale's point is used only when it is one ASCII character,
// otherwise '.', so a point that is several code units or non-ASCII is never cut down to a single
// byte.
char decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode()) : '.';
}

}  // namespace

// A step of the document's history, measured for the history's size.
class HistoryStep : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;
    // historyBytes casts every command on the stack to HistoryStep, so each step pushed must
    // derive from this class and report its own size here.
    virtual std::size_t bytes() const = 0;
};

// One step of the history: what one operation changed. The operation has already run
// when the step is pushed, so its first redo does nothing.
class ChartStep : public HistoryStep {
public:
    ChartStep(ChartDocument& document, const QString& text, ChartChange change, ChartDocument::MergeKey mergeKey)
        : HistoryStep(text), m_document(document), m_change(std::move(change)), m_mergeKey(mergeKey)
    {}

    void redo() override
    {
        // std::exchange returns the old flag and clears it: the first call comes from
        // QUndoStack::push after perform already ran the operation and called stepApplied, so it
        // is skipped; every later redo reapplies the change.
        if (std::exchange(m_firstRedo, false))
            return;
        m_change.redo(*m_document.m_model);
        // Called after undo too, so waits, table items and the signals follow whichever direction
        // the change went.
        m_document.stepApplied(m_change);
    }
    void undo() override
    {
        m_change.undo(*m_document.m_model);
        m_document.stepApplied(m_change);
    }
    // For steps without a typed edit this is -1, which QUndoStack never merges.
    int id() const override { return m_mergeKey.id(); }
    bool mergeWith(const QUndoCommand* other) override
    {
        // Place 3 typed twice: both steps have id 203 and m_openEdit is {Place,3}, so they join;
        // after finishEdit, a save or another operation m_openEdit no longer matches and the next
        // keystroke starts its own step.
        if (other->id() != id() || m_document.m_openEdit != m_mergeKey)
            return false;
        // TemplateStep keeps QUndoCommand's default id of -1, so an id equal to a typed-edit id
        // here comes only from a ChartStep.
        m_change.absorb(static_cast<const ChartStep*>(other)->m_change);
        return true;
    }
    std::size_t bytes() const override { return sizeof(*this) + m_change.bytes(); }

private:
    ChartDocument& m_document;
    ChartChange m_change;
    ChartDocument::MergeKey m_mergeKey;
    bool m_firstRedo = true;
};

// A chart-type switch: the whole chart of the other template is kept, and undo and redo
// swap it with the document's. The switch has already run when the step is pushed.
class TemplateStep : public HistoryStep {
public:
    TemplateStep(ChartDocument& document, const QString& text, std::unique_ptr<ChartModel> other)
        : HistoryStep(text), m_document(document), m_other(std::move(other))
    {}

    void redo() override
    {
        // The first redo comes from push, after pushTemplateSwitch already put the new chart in
        // place; later redos swap it back in.
        if (!std::exchange(m_firstRedo, false))
            swap();
    }
    void undo() override { swap(); }
    std::size_t bytes() const override
    {
        // An estimate: the step, the held model's own size, and for each position of each array
        // one string object plus its capacity.
        std::size_t n = sizeof(*this) + sizeof(ChartModel);
        const ChartTemplate& t = m_other->chartTemplate();
        for (std::size_t id = 0; id < t.arrays.size(); ++id)
            for (int pos = 0; pos < t.arrays[id].size(); ++pos)
                n += sizeof(std::string) + m_other->textAt(static_cast<int>(id), pos).capacity();
        return n;
    }

private:
    void swap()
    {
        // The file belongs to the document, not to a step: a Save As since the switch stays.
        m_other->setFileName(m_document.m_model->fileName());
        // After the swap m_other holds the chart that was shown until now, ready for the opposite
        // direction.
        std::swap(m_document.m_model, m_other);
        m_document.modelReplaced();
    }

    ChartDocument& m_document;
    std::unique_ptr<ChartModel> m_other;
    bool m_firstRedo = true;
};

// The font is fitted, waits are marked kept and noted, and table items built before m_modified is
// seeded, so the first updateModified signals only a real change; a chart with no file name counts
// as modified from the start.
ChartDocument::ChartDocument(std::unique_ptr<ChartModel> model, QObject* parent)
    : QObject(parent), m_model(std::move(model)), m_undo(new QUndoStack(this))
{
    // Undoing back to the saved step, or away from it, flips cleanChanged and so the modified
    // flag.
    connect(m_undo, &QUndoStack::cleanChanged, this, &ChartDocument::updateModified);
    m_rescaler.onRescaled = [this] { emit geometryChanged(); };
    m_rescaler.fitOpenedChart(*m_model);
    // The window keeps the table board's waiting times from now on.
    m_model->mutableWaits().kept = true;
    TableAssignment::noteWaits(*m_model, false);
    rebuildTableItems();
    m_modified = isModified();
}

// Disconnecting first keeps clear() from calling updateModified through cleanChanged while this
// document is being destroyed.
ChartDocument::~ChartDocument()
{
    // The steps refer back to this document: they go first.
    m_undo->disconnect(this);
    m_undo->clear();
}

std::unique_ptr<ChartDocument> ChartDocument::open(const QString& path, QString& error)
{
    std::string why;
    std::unique_ptr<ChartModel> model = ChartFile::open(path.toStdString(), why);
    if (!model) {
        error = QString::fromStdString(why);
        return nullptr;
    }
    auto document = std::make_unique<ChartDocument>(std::move(model));
    document->setFileName(path);
    // Stamped right after reading, so changedOnDisk later compares the file against the version
    // this chart came from.
    document->m_stamp = FileStamp::read(path.toStdString());
    return document;
}

bool ChartDocument::changedOnDisk() const
{
    // A chart never read or written here (one restored after a crash) has nothing to compare.
    return !fileName().isEmpty() && m_stamp.exists && m_stamp.changedOnDisk(fileName().toStdString());
}

// The file name and the table setting come over from the shown chart; the reload is pushed as a
// template switch with no saved copy, so its undo swaps back to the chart the window showed.
void ChartDocument::reloadFrom(std::unique_ptr<ChartModel> chart, const FileStamp& stamp)
{
    chart->setFileName(m_model->fileName());
    chart->setAssignsTablesAutomatically(m_model->assignsTablesAutomatically());
    chart->mutableWaits().kept = true;
    TableAssignment::noteWaits(*chart, false);
    pushTemplateSwitch(QCoreApplication::translate("quillon::ChartDocument", "Reload"), nullptr, std::move(chart));
    m_unsaved = false;
    // The reload step becomes the clean point: the chart now matches its file, and undoing the
    // reload makes it modified again.
    m_undo->setClean();
    m_stamp = stamp;
    updateModified();
}

void ChartDocument::assumeFileChanged()
{
    // No file has this size, so any file there counts as changed.
    m_stamp = FileStamp{};
    m_stamp.exists = true;
    m_stamp.size = -1;
}

void ChartDocument::setFileName(const QString& path)
{
    // The model takes the name first, so caption() and isModified() below read the new one.
    m_model->setFileName(path.toStdString());
    emit fileNameChanged(path);
    emit captionChanged(caption());
    // isModified depends on whether a file of this name exists.
    updateModified();
}

QString ChartDocument::caption() const
{
    const QString path = fileName();
    return path.isEmpty() ? m_untitled : captionFor(path);
}

void ChartDocument::setUntitledCaption(const QString& caption)
{
    m_untitled = caption;
    emit captionChanged(this->caption());
}

// For "games\cup.final.dat" the last separator is the backslash, giving "cup.final.dat", and the
// last dot leaves "cup.final"; with no separator both searches give -1, so mid(0) keeps the whole
// path, and a name with no dot is kept whole.
QString ChartDocument::captionFor(const QString& path)
{
    // Both kinds of folder separator count, so a path typed on another system still works.
    const qsizetype slash = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    QString part = path.mid(slash + 1);
    const qsizetype dot = part.lastIndexOf('.');
    if (dot >= 0)
        part.truncate(dot);
    return part;
}

bool ChartDocument::isModified() const
{
    // A file that has gone since leaves the chart the only copy.
    return m_unsaved || !m_undo->isClean() || fileName().isEmpty() || !QFileInfo::exists(fileName());
}

// modifiedChanged is emitted only when the value differs from the one last signalled.
void ChartDocument::updateModified()
{
    const bool now = isModified();
    if (now != m_modified) {
        m_modified = now;
        emit modifiedChanged(now);
    }
}

void ChartDocument::markUnsaved()
{
    m_unsaved = true;
    updateModified();
}

// A preview in progress is saved through a full copy of the model carrying the committed colours,
// so the shown chart keeps the preview.
bool ChartDocument::saveTo(const QString& path, QString& error)
{
    std::string why;
    bool written;
    if (m_committedColours) {
        // Colours being previewed are not chosen yet: the file gets the chart's own.
        ChartModel committed = *m_model;
        committed.setColours(*m_committedColours);
        written = ChartFile::save(committed, path.toStdString(), decimalSeparator(), why);
    } else {
        written = ChartFile::save(*m_model, path.toStdString(), decimalSeparator(), why);
    }
    if (!written) {
        error = QString::fromStdString(why);
        return false;
    }
    // The name is taken only once the file is written, so a failed save leaves the chart
    // as it was (and a close question keeps the window open).
    m_unsaved = false;
    // Closing the typed edit makes the first keystroke after a save start its own step instead of
    // joining the step the saved state ends on.
    m_openEdit = {};
    m_undo->setClean();
    m_stamp = FileStamp::read(path.toStdString());
    if (fileName() != path)
        setFileName(path);
    // Still needed when the name did not change, since setFileName was then not called.
    updateModified();
    emit saved();
    return true;
}

bool ChartDocument::save(QString& error)
{
    // A new chart has no path to write to; the caller has to ask for one and use saveTo.
    if (fileName().isEmpty()) {
        error = QStringLiteral("The chart has no file yet.");
        return false;
    }
    return saveTo(fileName(), error);
}

bool ChartDocument::mayCloseWithoutSaving() const
{
    // The history may be clean while the file holds another chart's save (two windows on
    // one file): the file's content decides then, or closing would lose this chart.
    return !isModified() && !ChartFile::hasChanged(*m_model);
}

// The snapshot is taken before op and diffed after it; an op that changes nothing, including one
// that returns early, leaves no step and emits no signals, and perform returns false.
bool ChartDocument::perform(const QString& text, const std::function<void()>& op, MergeKey mergeKey, bool moveLayout)
{
    const ChartSnapshot before(*m_model, moveLayout);
    op();
    ChartChange change = before.diff(*m_model);
    if (change.empty())
        return false;
    // A different key (or none) ends the open typed edit before the push, so the new step cannot
    // merge into it.
    if (mergeKey != m_openEdit)
        m_openEdit = {};
    // Applied before the push because ChartStep's first redo does nothing.
    stepApplied(change);
    m_undo->push(new ChartStep(*this, text, std::move(change), mergeKey));
    m_openEdit = mergeKey;
    return true;
}

void ChartDocument::stepApplied(const ChartChange& change)
{
    // Waits and table items are brought up to date before any signal, so listeners see the new
    // state.
    TableAssignment::noteWaits(*m_model, false);
    rebuildTableItems();
    if (change.touchesColours())
        emit coloursChanged();
    // Longer names or amounts in the place table widen it.
    const bool roomGiven = FontRescaler::giveValuesRoom(*m_model);
    if (change.touchesLayout() || roomGiven)
        emit geometryChanged();
    emit changed();
}

std::size_t ChartDocument::historyBytes() const
{
    std::size_t n = 0;
    for (int i = 0; i < m_undo->count(); ++i)
        n += static_cast<const HistoryStep*>(m_undo->command(i))->bytes();
    return n;
}

bool ChartDocument::start(DrawMode mode, const Draw::Uniform& uniform)
{
    bool started = false;
    perform(QCoreApplication::translate("quillon::ChartDocument", "Start Tournament"),
            [&] { started = ChartOperations::start(*m_model, mode, uniform); });
    return started;
}

PressResult ChartDocument::press(int arrayId, int index, Button button)
{
    const ChartTemplate& t = m_model->chartTemplate();
    // The name is read before perform, because the press itself can change the texts.
    const QString name = QString::fromStdString(m_model->text(arrayId, index));
    QString text;
    if (button == Button::Left) {
        // Seats pair up into matches: indices 1 and 2 give (index+1)/2 = 1, indices 3 and 4 give
        // 2; a number of 0 or less leaves the match out of the label.
        const int number = t.matchNumber(arrayId, (index + 1) / 2);
        text = number > 0
            ? QCoreApplication::translate("quillon::ChartDocument", "Result: %1 wins match %2").arg(name).arg(number)
            : QCoreApplication::translate("quillon::ChartDocument", "Result: %1 wins").arg(name);
    } else {
        text = QCoreApplication::translate("quillon::ChartDocument", "Clear Result: %1").arg(name);
    }
    PressResult result;
    perform(text, [&] { result = ChartOperations::press(*m_model, arrayId, index, button); });
    return result;
}

PressResult ChartDocument::recordResult(int arrayId, int index, const std::vector<std::pair<int, std::string>>& games)
{
    const QString name = QString::fromStdString(m_model->text(arrayId, index));
    const int number = m_model->chartTemplate().matchNumber(arrayId, (index + 1) / 2);
    const QString text = number > 0
        ? QCoreApplication::translate("quillon::ChartDocument", "Result: %1 wins match %2").arg(name).arg(number)
        : QCoreApplication::translate("quillon::ChartDocument", "Result: %1 wins").arg(name);
    PressResult result;
    perform(text, [&] {
        result = ChartOperations::press(*m_model, arrayId, index, Button::Left);
        // Games are written only when the press was applied, inside the same op, so winner and
        // games form one step.
        if (result.kind == PressResult::Applied)
            for (const auto& [label, won] : games)
                ChartOperations::setGamesWon(*m_model, label, won);
    });
    return result;
}

void ChartDocument::choosePlayer(int index, const std::string& choice)
{
    const QString old = QString::fromStdString(m_model->text(m_model->chartTemplate().idMain, index));
    // The choice "bye" is labelled as removing the player, any other choice as a rename.
    const QString text = choice == "bye"
        ? QCoreApplication::translate("quillon::ChartDocument", "Remove Player: %1").arg(old)
        : QCoreApplication::translate("quillon::ChartDocument", "Rename Player: %1 to %2")
              .arg(old, QString::fromStdString(choice));
    perform(text, [&] { ChartOperations::choosePlayer(*m_model, index, choice); });
}

WithdrawResult ChartDocument::withdraw(const std::string& name)
{
    WithdrawResult result;
    perform(
        QCoreApplication::translate("quillon::ChartDocument", "Withdraw Player: %1").arg(QString::fromStdString(name)),
        [&] { result = Withdrawal::withdraw(*m_model, name); });
    return result;
}

LateEntryResult ChartDocument::addLateEntry(const std::string& name)
{
    LateEntryResult result;
    perform(QCoreApplication::translate("quillon::ChartDocument", "Late Entry: %1").arg(QString::fromStdString(name)),
            [&] { result = LateEntry::add(*m_model, name); });
    return result;
}

void ChartDocument::chooseTable(int index, int item)
{
    // item counts from 1 as the popup does; 0 or anything beyond the list is ignored without a
    // step.
    if (item <= 0 || item > m_tableItems.size())
        return;
    const QString label = m_tableItems[item - 1];
    perform(QCoreApplication::translate("quillon::ChartDocument", "Table: %1").arg(label),
            [&] { ChartOperations::chooseTable(*m_model, index, label.toStdString()); });
}

void ChartDocument::giveMatchTable(int match, int table)
{
    const auto& matches = m_model->chartTemplate().matches;
    // A match outside the template's list or a table outside 1..tableCount is ignored without a
    // step.
    if (match < 0 || static_cast<size_t>(match) >= matches.size() || table <= 0 ||
        table > ChartOperations::tableCount(*m_model))
        return;
    const Match& m = at(matches, match);
    perform(QCoreApplication::translate("quillon::ChartDocument", "Table: %1 %2")
                .arg(QString::fromStdString(m_model->tableDesc()))
                .arg(table),
            [&] { TableAssignment::giveTable(*m_model, m, table); });
}

void ChartDocument::setGamesWon(int index, const std::string& text)
{
    perform(QCoreApplication::translate("quillon::ChartDocument", "Games Won"),
            [&] { ChartOperations::setGamesWon(*m_model, index, text); });
}

void ChartDocument::setDetail(Detail detail, const std::string& text)
{
    // Indexed by the Detail value, so the order must follow the enum; QT_TRANSLATE_NOOP only marks
    // the texts for lupdate, and they are translated at the call below.
    static const char* const kNames[kDetailCount] = {QT_TRANSLATE_NOOP("quillon::ChartDocument", "Players"),
                                                     QT_TRANSLATE_NOOP("quillon::ChartDocument", "Tournament Name"),
                                                     QT_TRANSLATE_NOOP("quillon::ChartDocument", "Director"),
                                                     QT_TRANSLATE_NOOP("quillon::ChartDocument", "Date"),
                                                     QT_TRANSLATE_NOOP("quillon::ChartDocument", "Entry Fee"),
                                                     QT_TRANSLATE_NOOP("quillon::ChartDocument", "Purse")};
    const int d = static_cast<int>(detail);
    perform(QCoreApplication::translate("quillon::ChartDocument", "Edit %1")
                .arg(QCoreApplication::translate("quillon::ChartDocument", kNames[d])),
            [&] { m_model->setDetail(detail, text); }, {TypedEdit::Detail, d});
}

void ChartDocument::setPlace(int row, const std::string& name)
{
    perform(QCoreApplication::translate("quillon::ChartDocument", "Edit Place %1").arg(row),
            [&] { m_model->setText(m_model->chartTemplate().idFinish, row, name); }, {TypedEdit::Place, row});
}

void ChartDocument::setPayout(int row, const std::string& amount)
{
    perform(QCoreApplication::translate("quillon::ChartDocument", "Edit Payout %1").arg(row),
            [&] { m_model->setText(m_model->chartTemplate().idPayout, row, amount); }, {TypedEdit::Payout, row});
}

void ChartDocument::setTableDescription(const std::string& description)
{
    perform(QCoreApplication::translate("quillon::ChartDocument", "Edit Table Description"),
            [&] { m_model->setTableDesc(description); }, {TypedEdit::TableDescription, 0});
}

// The next typed keystroke then starts a new step.
void ChartDocument::finishEdit() { m_openEdit = {}; }

void ChartDocument::setTableCount(int count)
{
    perform(QCoreApplication::translate("quillon::ChartDocument", "Table Count: %1").arg(count),
            [&] { m_model->setTableCount(count); });
}

void ChartDocument::setTrackGames(bool on)
{
    perform(on ? QCoreApplication::translate("quillon::ChartDocument", "Track Games")
               : QCoreApplication::translate("quillon::ChartDocument", "Stop Tracking Games"),
            [&] { ChartOperations::setTrackGames(*m_model, on); });
}

// The first preview records the committed colours; previews make no undo step, and saveTo writes
// the recorded set while one is shown.
void ChartDocument::previewColours(const ColourSet& colours)
{
    if (!m_committedColours)
        m_committedColours = m_model->colours();
    m_model->setColours(colours);
    // Back at the chosen colours (the dialog's Cancel): no preview is shown any more.
    if (colours == *m_committedColours)
        m_committedColours.reset();
    emit coloursChanged();
    emit changed();
}

void ChartDocument::setColours(const ColourSet& colours, const std::optional<ColourSet>& from)
{
    // The dialog has ended, so no preview is recorded any more.
    m_committedColours.reset();
    if (from)
        m_model->setColours(*from);  // the step runs from the colours before the preview
    // A preview that ends where it began leaves no step, but the views must show it.
    if (!perform(QCoreApplication::translate("quillon::ChartDocument", "Colors"),
                 [&] { m_model->setColours(colours); })) {
        emit coloursChanged();
        emit changed();
    }
}

std::optional<std::string> ChartDocument::applyFont(const ChartFont& font)
{
    std::optional<std::string> problem;
    // moveLayout is true so the snapshot also covers positions, which the rescale changes.
    perform(
        QCoreApplication::translate("quillon::ChartDocument", "Change Font"),
        [&] {
            // The layout fits the current font: measure it first, then rescale to the new one.
            problem = m_rescaler.measureCurrent(*m_model);
            // Returning before setFont leaves the model unchanged, so no step is kept when
            // measuring fails.
            if (problem)
                return;
            m_model->setFont(font);
            problem = m_rescaler.rescale(*m_model, 0);
        },
        {}, true);
    return problem;
}

void ChartDocument::setFirstRound(const std::vector<std::string>& names, bool seeded)
{
    perform(QCoreApplication::translate("quillon::ChartDocument", "Player List"), [&] {
        PlayerRoster::writeFirstRound(*m_model, names);
        m_model->setSeeded(seeded);
        // The passes run only on a started chart; before the start only the names change.
        if (m_model->started())
            ChartPasses::run(*m_model);
    });
}

std::unique_ptr<ChartModel> ChartDocument::switchedChart(const ChartTemplate& to) const
{
    // Everything else starts as in a new chart of that template.
    auto next = std::make_unique<ChartModel>(to);
    next->setAllGamesVisible(false);
    next->setAssignsTablesAutomatically(m_model->assignsTablesAutomatically());
    next->setFileName(m_model->fileName());
    ChartOperations::carryOver(*m_model, *next);
    return next;
}

// The new chart is fitted and installed before the step is pushed; the step keeps `before` when
// given, otherwise the chart that was shown, and its first redo does nothing.
void ChartDocument::pushTemplateSwitch(const QString& text, std::unique_ptr<ChartModel> before,
                                       std::unique_ptr<ChartModel> after)
{
    m_openEdit = {};
    // Fitted before it is shown, so no view sees the new chart with the old one's fields.
    m_rescaler.fitOpenedChart(*after);
    std::unique_ptr<ChartModel> current = std::exchange(m_model, std::move(after));
    modelReplaced();
    m_undo->push(new TemplateStep(*this, text, before ? std::move(before) : std::move(current)));
}

void ChartDocument::requestTemplate(const ChartTemplate& to)
{
    std::unique_ptr<ChartModel> next = switchedChart(to);
    pushTemplateSwitch(QCoreApplication::translate("quillon::ChartDocument", "Chart Type: %1")
                           .arg(QString::fromStdString(to.displayName)),
                       nullptr, std::move(next));
}

void ChartDocument::applyPlayerList(const PlayerListRequest& request)
{
    if (!request.chartType) {
        perform(QCoreApplication::translate("quillon::ChartDocument", "Player List"),
                [&] { PlayerRoster::apply(*m_model, request); });
        return;
    }
    // The names go across with the switch, in the same step.
    auto before = std::make_unique<ChartModel>(*m_model);
    PlayerRoster::writeFirstRound(*m_model, request.firstRound);
    m_model->setSeeded(request.seeded);
    std::unique_ptr<ChartModel> next = switchedChart(*request.chartType);
    pushTemplateSwitch(QCoreApplication::translate("quillon::ChartDocument", "Chart Type: %1")
                           .arg(QString::fromStdString(request.chartType->displayName)),
                       std::move(before), std::move(next));
}

void ChartDocument::applyPayouts(const std::vector<std::string>& amounts)
{
    perform(QCoreApplication::translate("quillon::ChartDocument", "Apply Payouts"), [&] {
        const ChartTemplate& t = m_model->chartTemplate();
        // A template without a payout array makes op change nothing, so no step is kept.
        if (t.idPayout < 0)
            return;
        const std::vector<int>& rows = t.array(t.idPayout).indices;
        // Amounts go to the payout rows in template order; extra amounts or extra rows are left
        // alone.
        for (std::size_t i = 0; i < rows.size() && i < amounts.size(); ++i)
            m_model->setText(t.idPayout, rows[i], amounts[i]);
    });
}

void ChartDocument::modelReplaced()
{
    // The new chart has its own colours, so any preview record from the old one no longer applies.
    m_committedColours.reset();
    rebuildTableItems();
    emit templateChanged();
    emit coloursChanged();
    emit geometryChanged();
    emit changed();
}

void ChartDocument::rebuildTableItems()
{
    const int count = ChartOperations::tableCount(*m_model);
    // With no tables the old list stays, as the header describes for hidden labels.
    if (count == 0)
        return;
    m_tableItems.clear();
    for (const std::string& item : ChartOperations::tableItems(count, m_model->tableDesc()))
        m_tableItems << QString::fromStdString(item);
}

bool ChartDocument::assignFreeTables()
{
    if (!canAssignTables())
        return false;
    int assigned = 0;
    perform(QCoreApplication::translate("quillon::ChartDocument", "Assign Free Tables"),
            [&] { assigned = ChartOperations::assignFreeTables(*m_model); });
    // True only when the operation reports at least one table given.
    return assigned > 0;
}

bool ChartDocument::canAssignTables() const { return m_model->started() && ChartOperations::tableCount(*m_model) > 0; }

}  // namespace quillon
