// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/chartdocument.h"

#include "engine/recount.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "ui/busypointer.h"
#include "ui/prompter.h"

#include <QFileInfo>
#include <QLocale>

namespace quillon {
namespace {

char decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode()) : '.';
}

}  // namespace

ChartDocument::ChartDocument(std::unique_ptr<ChartModel> model, QObject* parent)
    : QObject(parent), m_model(std::move(model))
{
    // The layout fits the template font; a chart read from a file may bring another one.
    const ChartFont loaded = m_model->font();
    m_model->setFont(ChartFont{});
    m_rescaler.onRescaled = [this] { emit geometryChanged(); };
    m_rescaler.init(*m_model);
    m_rescaler.rescale(*m_model, 0);
    if (!(loaded == ChartFont{})) {
        m_model->setFont(loaded);
        m_rescaler.rescale(*m_model, 0);
    }
    rebuildTableItems();
}

ChartDocument::~ChartDocument() = default;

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
    return document;
}

void ChartDocument::setFileName(const QString& path)
{
    m_model->setFileName(path.toStdString());
    emit fileNameChanged(path);
    emit captionChanged(caption());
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

bool ChartDocument::isModified() const { return m_unsaved || ChartFile::hasChanged(*m_model); }

void ChartDocument::markUnsaved()
{
    m_unsaved = true;
    if (!m_touched) {
        m_touched = true;
        emit modifiedChanged(true);
    }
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
    if (fileName() != path)
        setFileName(path);
    m_unsaved = false;
    if (m_touched) {
        m_touched = false;
        emit modifiedChanged(false);
    }
    return true;
}

bool ChartDocument::write(const QString& path, QWidget* parent)
{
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
    if (!isModified())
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

void ChartDocument::edited()
{
    emit changed();
    if (!m_touched) {
        m_touched = true;
        emit modifiedChanged(true);
    }
}

bool ChartDocument::start(DrawMode mode, const Draw::Uniform& uniform)
{
    if (!ChartOperations::start(*m_model, mode, uniform))
        return false;
    edited();
    return true;
}

PressResult ChartDocument::press(int arrayId, int index, Button button)
{
    const PressResult result = ChartOperations::press(*m_model, arrayId, index, button);
    if (result.kind == PressResult::Applied)
        edited();
    return result;
}

void ChartDocument::choosePlayer(int index, const std::string& choice)
{
    ChartOperations::choosePlayer(*m_model, index, choice);
    edited();
}

void ChartDocument::chooseTable(int index, int item)
{
    if (item <= 0 || item > m_tableItems.size())
        return;
    ChartOperations::chooseTable(*m_model, index, m_tableItems[item - 1].toStdString());
    edited();
}

void ChartDocument::setGamesWon(int index, const std::string& text)
{
    ChartOperations::setGamesWon(*m_model, index, text);
    edited();
}

void ChartDocument::setDetail(Detail detail, const std::string& text)
{
    m_model->setDetail(detail, text);
    edited();
}

void ChartDocument::setPlace(int row, const std::string& name)
{
    m_model->setText(m_model->chartTemplate().idFinish, row, name);
    edited();
}

void ChartDocument::setPayout(int row, const std::string& amount)
{
    m_model->setText(m_model->chartTemplate().idPayout, row, amount);
    edited();
}

void ChartDocument::setTableCount(const std::string& count)
{
    m_model->setTables(count);
    rebuildTableItems();
    edited();
}

void ChartDocument::setTableDescription(const std::string& description)
{
    m_model->setTableDesc(description);
    rebuildTableItems();
    edited();
}

void ChartDocument::setTrackGames(bool on)
{
    ChartOperations::setTrackGames(*m_model, on);
    edited();
}

void ChartDocument::setColours(const ColourSet& colours)
{
    m_model->setColours(colours);
    emit coloursChanged();
    edited();
}

std::optional<std::string> ChartDocument::applyFont(const ChartFont& font)
{
    // The layout fits the current font: measure it first, then rescale to the new one.
    std::optional<std::string> problem = m_rescaler.measureCurrent(*m_model);
    if (problem)
        return problem;
    m_model->setFont(font);
    problem = m_rescaler.rescale(*m_model, 0);
    edited();
    return problem;
}

const ChartTemplate* ChartDocument::playerListClosed()
{
    const ChartTemplate* target = switchTarget();
    if (!target && m_model->started())
        Recount::run(*m_model);
    edited();
    return target;
}

const ChartTemplate* ChartDocument::switchTarget() const
{
    const std::string& name = m_model->newBoardType();
    return name.empty() ? nullptr : TemplateCatalog::byDisplayName(name);
}

void ChartDocument::modelEdited() { edited(); }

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
    if (!canAssignTables() || ChartOperations::assignFreeTables(*m_model) == 0)
        return false;
    edited();
    return true;
}

bool ChartDocument::canAssignTables() const
{
    return m_model->started() && ChartOperations::tableCount(*m_model) > 0;
}

}  // namespace quillon
