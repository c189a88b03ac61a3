// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/chartdocument.h"

#include "engine/recount.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "ui/busypointer.h"
#include "ui/prompter.h"

#include <QFileInfo>
#include <QLocale>
#include <QUndoStack>

namespace quillon {
namespace {

char decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode()) : '.';
}

}  // namespace

// One step of the history: what one operation changed. The operation has already run
// when the step is pushed, so its first redo does nothing.
class ChartStep : public QUndoCommand {
public:
    ChartStep(ChartDocument& document, const QString& text, ChartChange change, int mergeKey)
        : QUndoCommand(text), m_document(document), m_change(std::move(change)), m_mergeKey(mergeKey)
    {
    }

    void redo() override
    {
        if (std::exchange(m_firstRedo, false))
            return;
        m_change.redo(*m_document.m_model);
        m_document.stepApplied(m_change);
    }
    void undo() override
    {
        m_change.undo(*m_document.m_model);
        m_document.stepApplied(m_change);
    }
    int id() const override { return m_mergeKey > 0 ? m_mergeKey : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        if (other->id() != id() || m_document.m_openEdit != m_mergeKey)
            return false;
        m_change.absorb(static_cast<const ChartStep*>(other)->m_change);
        return true;
    }
    std::size_t bytes() const { return sizeof(*this) + m_change.bytes(); }

private:
    ChartDocument& m_document;
    ChartChange m_change;
    int m_mergeKey;
    bool m_firstRedo = true;
};

ChartDocument::ChartDocument(std::unique_ptr<ChartModel> model, QObject* parent)
    : QObject(parent), m_model(std::move(model)), m_undo(new QUndoStack(this))
{
    connect(m_undo, &QUndoStack::cleanChanged, this, &ChartDocument::updateModified);
    m_rescaler.onRescaled = [this] { emit geometryChanged(); };
    m_rescaler.fitOpenedChart(*m_model);
    rebuildTableItems();
    m_modified = isModified();
}

ChartDocument::~ChartDocument()
{
    // The steps refer back to this document: they go first.
    m_undo->disconnect(this);
    m_undo->clear();
}

std::unique_ptr<ChartDocument> ChartDocument::open(const QString& path, QString& error)
{
    std::unique_ptr<ChartModel> model;
    std::string why;
    {
        BusyPointer busy;
        model = ChartFile::open(path.toStdString(), why);
    }
    if (!model) {
        error = QString::fromStdString(why);
        return nullptr;
    }
    auto document = std::make_unique<ChartDocument>(std::move(model));
    document->setFileName(path);
    document->m_stamp = FileStamp::read(path.toStdString());
    return document;
}

namespace {
ChartDocument::SaveGuard& saveGuard()
{
    static ChartDocument::SaveGuard guard;
    return guard;
}
}  // namespace

void ChartDocument::setSaveGuard(SaveGuard guard) { saveGuard() = std::move(guard); }

bool ChartDocument::changedOnDisk() const
{
    // A chart never read or written here (one restored after a crash) has nothing to compare.
    return !fileName().isEmpty() && m_stamp.exists && m_stamp.changedOnDisk(fileName().toStdString());
}

void ChartDocument::setFileName(const QString& path)
{
    m_model->setFileName(path.toStdString());
    emit fileNameChanged(path);
    emit captionChanged(caption());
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

bool ChartDocument::saveTo(const QString& path, QString& error)
{
    std::string why;
    if (!ChartFile::save(*m_model, path.toStdString(), decimalSeparator(), why)) {
        error = QString::fromStdString(why);
        return false;
    }
    // The name is taken only once the file is written, so a failed save leaves the chart
    // as it was (and a close question keeps the window open).
    m_unsaved = false;
    m_openEdit = 0;
    m_undo->setClean();
    m_stamp = FileStamp::read(path.toStdString());
    if (fileName() != path)
        setFileName(path);
    updateModified();
    return true;
}

bool ChartDocument::write(const QString& path, QWidget* parent)
{
    if (saveGuard()) {
        switch (saveGuard()(*this, path, parent)) {
        case SaveCheck::Cancel:
            return false;
        case SaveCheck::SaveAs:
            return saveAs(parent);
        case SaveCheck::Write:
            break;
        }
    }
    QString error;
    if (saveTo(path, error))
        return true;
    Prompter::instance().message(parent, kProgramTitle, error, Prompter::Icon::Critical);
    return false;
}

bool ChartDocument::save(QWidget* parent)
{
    BusyPointer busy;
    if (fileName().isEmpty())
        return saveAs(parent);
    return write(fileName(), parent);
}

bool ChartDocument::saveAs(QWidget* parent)
{
    BusyPointer busy;
    for (;;) {
        const QString path = Prompter::instance().saveFileName(parent, kProgramTitle, QStringLiteral("*.qln"), "qln");
        if (path.isEmpty())
            return false;
        if (QFileInfo::exists(path)) {
            const auto answer = Prompter::instance().ask(parent, kProgramTitle,
                                                         QStringLiteral("This file exists. Do you want to overwrite it?"),
                                                         Prompter::Buttons::YesNoCancel, Prompter::Icon::Question);
            if (answer == Prompter::Answer::No)
                continue;
            if (answer != Prompter::Answer::Yes)
                return false;
        }
        return write(path, parent);
    }
}

bool ChartDocument::mayClose(QWidget* parent)
{
    // The history may be clean while the file holds another chart's save (two windows on
    // one file): the file's content decides then, or closing would lose this chart.
    if (!isModified() && !ChartFile::hasChanged(*m_model))
        return true;
    const auto answer = Prompter::instance().ask(parent, kProgramTitle,
                                                 "Would you like to save your changes to " + caption() + "?",
                                                 Prompter::Buttons::YesNoCancel, Prompter::Icon::Question);
    if (answer == Prompter::Answer::Cancel)
        return false;
    if (answer == Prompter::Answer::Yes) {
        save(parent);
        if (isModified())
            return false;  // not saved (cancelled or failed): keep the chart
    }
    return true;
}

bool ChartDocument::perform(const QString& text, const std::function<void()>& op, int mergeKey, bool moveLayout)
{
    const ChartSnapshot before(*m_model, moveLayout);
    op();
    ChartChange change = before.diff(*m_model);
    if (change.empty())
        return false;
    if (mergeKey != m_openEdit)
        m_openEdit = 0;
    stepApplied(change);
    m_undo->push(new ChartStep(*this, text, std::move(change), mergeKey));
    m_openEdit = mergeKey;
    return true;
}

void ChartDocument::stepApplied(const ChartChange& change)
{
    rebuildTableItems();
    if (change.touchesColours())
        emit coloursChanged();
    if (change.touchesLayout())
        emit geometryChanged();
    emit changed();
}

void ChartDocument::recordEdit(const QString& text, const std::function<void()>& edit) { perform(text, edit); }

void ChartDocument::refreshViews() { emit changed(); }

std::size_t ChartDocument::historyBytes() const
{
    std::size_t n = 0;
    for (int i = 0; i < m_undo->count(); ++i)
        n += static_cast<const ChartStep*>(m_undo->command(i))->bytes();
    return n;
}

bool ChartDocument::start(DrawMode mode, const Draw::Uniform& uniform)
{
    bool started = false;
    perform(QStringLiteral("Start Tournament"), [&] { started = ChartOperations::start(*m_model, mode, uniform); });
    return started;
}

PressResult ChartDocument::press(int arrayId, int index, Button button)
{
    const ChartTemplate& t = m_model->chartTemplate();
    const QString name = QString::fromStdString(m_model->text(arrayId, index));
    QString text;
    if (button == Button::Left) {
        const int number = t.matchNumber(arrayId, (index + 1) / 2);
        text = number > 0 ? QStringLiteral("Result: %1 wins match %2").arg(name).arg(number)
                          : QStringLiteral("Result: %1 wins").arg(name);
    } else {
        text = QStringLiteral("Clear Result: %1").arg(name);
    }
    PressResult result;
    perform(text, [&] { result = ChartOperations::press(*m_model, arrayId, index, button); });
    return result;
}

void ChartDocument::choosePlayer(int index, const std::string& choice)
{
    const QString old = QString::fromStdString(m_model->text(m_model->chartTemplate().idMain, index));
    const QString text = choice == "bye" ? QStringLiteral("Remove Player: %1").arg(old)
                                         : QStringLiteral("Rename Player: %1 to %2").arg(old, QString::fromStdString(choice));
    perform(text, [&] { ChartOperations::choosePlayer(*m_model, index, choice); });
}

void ChartDocument::chooseTable(int index, int item)
{
    if (item <= 0 || item > m_tableItems.size())
        return;
    const QString label = m_tableItems[item - 1];
    perform(QStringLiteral("Table: %1").arg(label),
            [&] { ChartOperations::chooseTable(*m_model, index, label.toStdString()); });
}

void ChartDocument::setGamesWon(int index, const std::string& text)
{
    perform(QStringLiteral("Games Won"), [&] { ChartOperations::setGamesWon(*m_model, index, text); });
}

void ChartDocument::setDetail(Detail detail, const std::string& text)
{
    static const char* const kNames[kDetailCount] = {"Players", "Tournament Name", "Director",
                                                      "Date",    "Entry Fee",       "Purse"};
    const int d = static_cast<int>(detail);
    perform(QStringLiteral("Edit %1").arg(QLatin1String(kNames[d])), [&] { m_model->setDetail(detail, text); },
            100 + d);
}

void ChartDocument::setPlace(int row, const std::string& name)
{
    perform(QStringLiteral("Edit Place %1").arg(row),
            [&] { m_model->setText(m_model->chartTemplate().idFinish, row, name); }, 200 + row);
}

void ChartDocument::setPayout(int row, const std::string& amount)
{
    perform(QStringLiteral("Edit Payout %1").arg(row),
            [&] { m_model->setText(m_model->chartTemplate().idPayout, row, amount); }, 300 + row);
}

void ChartDocument::setTableDescription(const std::string& description)
{
    perform(QStringLiteral("Edit Table Description"), [&] { m_model->setTableDesc(description); }, 400);
}

void ChartDocument::finishEdit() { m_openEdit = 0; }

void ChartDocument::setTableCount(const std::string& count)
{
    perform(QStringLiteral("Table Count: %1").arg(QString::fromStdString(count)), [&] { m_model->setTables(count); });
}

void ChartDocument::setTrackGames(bool on)
{
    perform(on ? QStringLiteral("Track Games") : QStringLiteral("Stop Tracking Games"),
            [&] { ChartOperations::setTrackGames(*m_model, on); });
}

void ChartDocument::previewColours(const ColourSet& colours)
{
    m_model->setColours(colours);
    emit coloursChanged();
    emit changed();
}

void ChartDocument::setColours(const ColourSet& colours, const std::optional<ColourSet>& from)
{
    if (from)
        m_model->setColours(*from);  // the step runs from the colours before the preview
    // A preview that ends where it began leaves no step, but the views must show it.
    if (!perform(QStringLiteral("Colors"), [&] { m_model->setColours(colours); })) {
        emit coloursChanged();
        emit changed();
    }
}

std::optional<std::string> ChartDocument::applyFont(const ChartFont& font)
{
    std::optional<std::string> problem;
    perform(
        QStringLiteral("Change Font"),
        [&] {
            // The layout fits the current font: measure it first, then rescale to the new one.
            problem = m_rescaler.measureCurrent(*m_model);
            if (problem)
                return;
            m_model->setFont(font);
            problem = m_rescaler.rescale(*m_model, 0);
        },
        0, true);
    return problem;
}

const ChartTemplate* ChartDocument::afterPlayerList()
{
    const ChartTemplate* target = switchTarget();
    if (!target && m_model->started())
        Recount::run(*m_model);
    return target;
}

const ChartTemplate* ChartDocument::switchTarget() const
{
    const std::string& name = m_model->newBoardType();
    return name.empty() ? nullptr : TemplateCatalog::byDisplayName(name);
}

void ChartDocument::rebuildTableItems()
{
    const int count = ChartOperations::tableCount(*m_model);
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
    perform(QStringLiteral("Assign Free Tables"), [&] { assigned = ChartOperations::assignFreeTables(*m_model); });
    return assigned > 0;
}

bool ChartDocument::canAssignTables() const
{
    return m_model->started() && ChartOperations::tableCount(*m_model) > 0;
}

}  // namespace quillon
