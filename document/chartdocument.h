// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One chart as the program holds it: the model, the file it belongs to, its undo history
// (whose clean state is the saved state), and every change a director makes to it. Views
// follow its signals; no one refreshes a view by hand.
#include "engine/chartchange.h"
#include "engine/chartoperations.h"
#include "persistence/filestamp.h"
#include "render/fontrescaler.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QUndoStack;
class QWidget;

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

    // Save to the chart's file, or ask for one when it has none; Save As always asks.
    // True once written. Questions and failures go through the prompt seam to `parent`.
    bool save(QWidget* parent);
    bool saveAs(QWidget* parent);
    // Writes the chart to path and takes the name; false with error, the chart unchanged.
    bool saveTo(const QString& path, QString& error);
    // The close question: true when the chart may close (unchanged, saved, or the changes
    // given up); false keeps it.
    bool mayClose(QWidget* parent);

    // The operations; each is one step of the undo history and is followed by the signals.
    bool start(DrawMode mode, const Draw::Uniform& uniform);
    PressResult press(int arrayId, int index, Button button);
    void choosePlayer(int index, const std::string& choice);
    void chooseTable(int index, int item);  // item 1..tableItems().size(), as the popup counts
    void setGamesWon(int index, const std::string& text);
    // Typed fields: the keystrokes of one edit make one step, until finishEdit().
    void setDetail(Detail detail, const std::string& text);
    void setPlace(int row, const std::string& name);
    void setPayout(int row, const std::string& amount);
    void setTableDescription(const std::string& description);
    void finishEdit();
    void setTableCount(const std::string& count);
    void setTrackGames(bool on);
    // Colours shown without a step (the colour dialog's preview), and the chosen set as one
    // step from `from`, the set before the dialog opened.
    void previewColours(const ColourSet& colours);
    void setColours(const ColourSet& colours, const std::optional<ColourSet>& from = std::nullopt);
    // A new font, rescaling the layout from the current one; nullopt when done, or what
    // went wrong.
    std::optional<std::string> applyFont(const ChartFont& font);
    // Runs `edit` (a dialog writing into the model: the player list, the payout
    // calculator) and records what it wrote as one step named `text`.
    void recordEdit(const QString& text, const std::function<void()>& edit);
    // The player list wrote into the model: a started chart is recounted, unless another
    // template was chosen, which is returned (the caller then makes the chart of that
    // template). Call inside recordEdit.
    const ChartTemplate* afterPlayerList();
    const ChartTemplate* switchTarget() const;
    // The model was written by a dialog still open inside recordEdit: show it now.
    void refreshViews();

    // The Tables popup's items for the chart's table count and description. With no tables
    // the list is kept as it was (the labels are hidden then and take no clicks).
    const QStringList& tableItems() const { return m_tableItems; }

    FontRescaler& fontRescaler() { return m_rescaler; }

    // Bytes the undo history holds.
    std::size_t historyBytes() const;

    // Whether the chart's file is no longer what this chart last read or wrote (another
    // program or window saved over it, or it was deleted).
    bool changedOnDisk() const;
    // What the window checks before the chart's file or another is written: go on, stop, or
    // write under another name instead. Set once by the window side.
    enum class SaveCheck { Write, Cancel, SaveAs };
    using SaveGuard = std::function<SaveCheck(ChartDocument& document, const QString& path, QWidget* parent)>;
    static void setSaveGuard(SaveGuard guard);

signals:
    // Texts, highlights or flags changed.
    void changed();
    // Positions and sizes changed (a font change).
    void geometryChanged();
    void coloursChanged();
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString& path);
    void captionChanged(const QString& caption);

private:
    friend class ChartStep;
    // Runs op and keeps what it changed as one step (false when it changed nothing);
    // `mergeKey` > 0 lets the keystrokes of one typed edit join one step.
    bool perform(const QString& text, const std::function<void()>& op, int mergeKey = 0, bool moveLayout = false);
    // After a step is done, undone or redone: the views follow.
    void stepApplied(const ChartChange& change);
    void rebuildTableItems();
    bool write(const QString& path, QWidget* parent);
    void updateModified();

    std::unique_ptr<ChartModel> m_model;
    QUndoStack* m_undo;
    FontRescaler m_rescaler;
    QString m_untitled;
    QStringList m_tableItems;
    bool m_unsaved = false;    // differs from its file whatever the history says
    bool m_modified = false;   // as last signalled
    int m_openEdit = 0;        // merge key of the typed edit in progress
    FileStamp m_stamp;         // the file as last read or written

public:
    // Tournament > Assign Free Tables: the free tables to the playable matches still without
    // one, as one change. True when a label was written.
    bool assignFreeTables();
    // Whether Assign Free Tables has anything to work with: tables, and a started chart.
    bool canAssignTables() const;
};

}  // namespace quillon
