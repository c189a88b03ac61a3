// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One chart as the program holds it: the model, the file it belongs to, its undo history
// (whose clean state is the saved state), and every change a director makes to it. Views
// follow its signals; no one refreshes a view by hand. It asks nothing: what needs a
// question (a file name, whether to save) is the caller's, and failures come back as text.
#include "engine/chartchange.h"
#include "engine/chartoperations.h"
#include "engine/lateentry.h"
#include "engine/playerroster.h"
#include "engine/withdrawal.h"
#include "persistence/filestamp.h"
#include "render/fontrescaler.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QUndoStack;

namespace quillon {

class ChartDocument : public QObject {
    Q_OBJECT
public:
    // A document around a chart; a chart read from a file keeps the font it was saved with.
    explicit ChartDocument(std::unique_ptr<ChartModel> model, QObject* parent = nullptr);
    ~ChartDocument() override;

    // A document of a file, or null with a message fit to show a user.
    static std::unique_ptr<ChartDocument> open(const QString& path, QString& error);

    ChartModel& model() { return *m_model; }
    const ChartModel& model() const { return *m_model; }
    QUndoStack& undoStack() { return *m_undo; }

    // The file the chart was opened from or last saved to; empty for a new chart.
    QString fileName() const { return QString::fromStdString(m_model->fileName()); }
    void setFileName(const QString& path);
    // The window caption: the file's name without folder and extension, or the
    // "UntitledN" the main window gave a new chart.
    QString caption() const;
    void setUntitledCaption(const QString& caption);
    static QString captionFor(const QString& path);

    // Whether the chart differs from its file: a step taken or undone since the last open
    // or save, a chart never saved or whose file has gone, or one restored after a crash.
    bool isModified() const;
    bool isStarted() const { return m_model->started(); }
    // A chart whose content differs from its file although no step was taken here (one
    // restored after a crash): modified until saved.
    void markUnsaved();

    // Writes the chart to its own file; false with error when it has none or the write
    // failed, the chart unchanged.
    bool save(QString& error);
    // Writes the chart to path and takes the name; false with error, the chart unchanged.
    bool saveTo(const QString& path, QString& error);
    // Whether closing loses nothing: the chart is unchanged and its file still holds it.
    bool mayCloseWithoutSaving() const;

    // The operations; each is one step of the undo history and is followed by the signals.
    bool start(DrawMode mode, const Draw::Uniform& uniform);
    PressResult press(int arrayId, int index, Button button);
    void choosePlayer(int index, const std::string& choice);
    void chooseTable(int index, int item);  // item 1..tableItems().size(), as the popup counts
    // Table n (1..count) for a match by its place in the template, label or none.
    void giveMatchTable(int match, int table);
    void setGamesWon(int index, const std::string& text);
    // One undo step each; the result says what happened or why nothing did.
    WithdrawResult withdraw(const std::string& name);
    LateEntryResult addLateEntry(const std::string& name);
    // Typed fields: the keystrokes of one edit make one step, until finishEdit().
    void setDetail(Detail detail, const std::string& text);
    void setPlace(int row, const std::string& name);
    void setPayout(int row, const std::string& amount);
    void setTableDescription(const std::string& description);
    void finishEdit();
    void setTableCount(int count);
    void setTrackGames(bool on);
    // Colours shown without a step (the colour dialog's preview), and the chosen set as one
    // step from `from`, the set before the dialog opened.
    void previewColours(const ColourSet& colours);
    void setColours(const ColourSet& colours, const std::optional<ColourSet>& from = std::nullopt);
    // A new font, rescaling the layout from the current one; nullopt when done, or what
    // went wrong.
    std::optional<std::string> applyFont(const ChartFont& font);
    // The player list's first round and Seed Players; a started chart is recounted.
    void setFirstRound(const std::vector<std::string>& names, bool seeded);
    // Another chart type: a new chart of that template takes the names, the event details
    // and Track Games, and keeps the file name; one step, undone back to this chart.
    void requestTemplate(const ChartTemplate& to);
    // What the player list's close asks for, as one step: its first round, and a chart
    // type when another was chosen.
    void applyPlayerList(const PlayerListRequest& request);
    // The payout column, row by row (as the calculator maps it to places).
    void applyPayouts(const std::vector<std::string>& amounts);

    // The Tables popup's items for the chart's table count and description. With no tables
    // the list is kept as it was (the labels are hidden then and take no clicks).
    const QStringList& tableItems() const { return m_tableItems; }

    FontRescaler& fontRescaler() { return m_rescaler; }

    // Bytes the undo history holds.
    std::size_t historyBytes() const;

    // Whether the chart's file is no longer what this chart last read or wrote (another
    // program or window saved over it, or it was deleted).
    bool changedOnDisk() const;
    // The chart as its file now holds it (stamped as read), as one step whose undo goes back
    // to what the window showed; the chart then agrees with its file.
    void reloadFrom(std::unique_ptr<ChartModel> chart, const FileStamp& stamp);
    // The file may hold something newer than this chart (a recovery copy older than its
    // file): the next save asks before replacing it.
    void assumeFileChanged();

signals:
    // Texts, highlights or flags changed.
    void changed();
    // Positions and sizes changed (a font change).
    void geometryChanged();
    // The chart became one of another template (a chart-type switch, or its undo): views
    // built for the old template's fields rebuild them.
    void templateChanged();
    void coloursChanged();
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString& path);
    void captionChanged(const QString& caption);
    // The chart was written to its file.
    void saved();

private:
    friend class ChartStep;
    friend class TemplateStep;
    // The typed edits whose keystrokes join one undo step.
    enum class TypedEdit { None = 0, Detail = 100, Place = 200, Payout = 300, TableDescription = 400 };
    // A step merges with the one before only for the same edit of the same field. No member
    // initialisers, so `{}` can be perform's default: that is TypedEdit::None.
    struct MergeKey {
        TypedEdit edit;
        int field;  // the detail, or the place or payout row
        // QUndoCommand::id(): -1 for a step that never merges.
        int id() const { return edit == TypedEdit::None ? -1 : static_cast<int>(edit) + field; }
        bool operator==(const MergeKey& other) const { return id() == other.id(); }
    };
    // Runs op and keeps what it changed as one step (false when it changed nothing);
    // a `mergeKey` lets the keystrokes of one typed edit join one step.
    bool perform(const QString& text, const std::function<void()>& op, MergeKey mergeKey = {}, bool moveLayout = false);
    // After a step is done, undone or redone: the views follow.
    void stepApplied(const ChartChange& change);
    void rebuildTableItems();
    void updateModified();
    // After the chart was swapped for one of another template.
    void modelReplaced();
    // A chart of `to` made from the current one, as a chart-type switch makes it.
    std::unique_ptr<ChartModel> switchedChart(const ChartTemplate& to) const;
    // Shows `after` and keeps `before` (null: the chart shown until now) for undo.
    void pushTemplateSwitch(const QString& text, std::unique_ptr<ChartModel> before, std::unique_ptr<ChartModel> after);

    std::unique_ptr<ChartModel> m_model;
    QUndoStack* m_undo;
    FontRescaler m_rescaler;
    QString m_untitled;
    QStringList m_tableItems;
    bool m_unsaved = false;  // differs from its file whatever the history says
    bool m_modified = false;  // as last signalled
    MergeKey m_openEdit{};  // of the typed edit in progress
    // The colours before a preview began, while one is shown; a save writes these.
    std::optional<ColourSet> m_committedColours;
    FileStamp m_stamp;  // the file as last read or written

public:
    // Tournament > Assign Free Tables: the free tables to the playable matches still without
    // one, as one change. True when a label was written.
    bool assignFreeTables();
    // Whether Assign Free Tables has anything to work with: tables, and a started chart.
    bool canAssignTables() const;
    // A left press on the winner's seat with the games each player won (games label index
    // and what was typed), as one step.
    PressResult recordResult(int arrayId, int index, const std::vector<std::pair<int, std::string>>& games);
};

}  // namespace quillon
