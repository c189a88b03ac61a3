// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player list: the names of a chart's first round, the seed choice and the chart type.
// It works on a copy of what it was opened with and, once closed, says what it asks of the
// chart (request()); the chart's document carries that out.
#include "engine/chartmodel.h"
#include "engine/playerroster.h"

#include <QDialog>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace quillon {

// What the player list opens with.
struct PlayerListSetup {
    const ChartTemplate* chartType = nullptr;
    std::vector<std::string> firstRound;  // [0] is lblMain(1)
    bool started = false;
    bool seeded = false;
    // After the start, a copy of the chart: a late entry is tried on it to tell where he goes.
    std::optional<ChartModel> startedChart;
    static PlayerListSetup of(const ChartModel& chart);
};

class PlayerListDialog : public QDialog {
    Q_OBJECT
public:
    explicit PlayerListDialog(const PlayerListSetup& setup, QWidget* parent = nullptr);

    // The chart's first-round texts, names[0] being lblMain(1). The constructor already
    // reads them from the chart; calling this again replaces them.
    void receivePlayers(const QStringList& names);
    // What closing the list asks of the chart: its first round, Seed Players and another
    // chart type when one was chosen. Complete once the dialog is done.
    const PlayerListRequest& request() const { return m_request; }

    // The ten templates in the order of the Bracket Type list, whose entries carry the
    // template's id (frm16se ...) as their data.
    static std::vector<const ChartTemplate*> chartTypes();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Why a name is not taken into the list.
    enum class Refusal { None, Full, Empty, Duplicate, OutOfSync };

    void add();
    // The import button: a text or CSV file of names, added as paste adds them.
    void importNames();
    // Several lines pasted or dropped into the name field; false when the text is one name,
    // which the field then takes as typed.
    bool pasteLines(const QString& text);
    // Add's rules for every name in turn; the refused ones are told in one message.
    void addNames(const std::vector<std::string>& names);
    // Add's rules for one name: appended and shown, or why not.
    Refusal append(const QString& typed);
    void change();
    void remove();
    void bracketTypeChanged();
    void selectionChanged();
    void closing();

    // Writes name into the bye slot a late entry takes; the slot, or 0 when refused.
    int placeLateEntry(const QString& name);
    void showPlayerCount();
    int capacity() const;
    int sizeOf(const QString& templateName) const;
    QListWidgetItem* selected() const;
    void warn(const QString& text);
    void inform(const QString& text);

    const ChartTemplate& m_chartType;
    const int m_n;
    const bool m_started;
    QStringList m_firstRound;  // [i] is lblMain(i + 1)
    int m_playerCount = 0;
    PlayerListRequest m_request;
    QString m_lateEntryMessage;  // where the last late entry went, or why it could not
    std::optional<ChartModel> m_lateChart;
    std::vector<PlayerListRequest::LateEntryStep> m_lateEntries;
    std::vector<std::string> m_withdrawals;
    QString m_initialTemplate;  // template ids
    QString m_pendingTemplate;
    bool m_openingComplete = false;
    bool m_closed = false;

    QLineEdit* m_nameField;
    QPushButton* m_addButton;
    QPushButton* m_changeButton;
    QPushButton* m_removeButton;
    QPushButton* m_closeButton;
    QPushButton* m_importButton;
    QListWidget* m_list;
    QLabel* m_playerCountText;
    QCheckBox* m_seedPlayers;
    QComboBox* m_chartTypeBox;
    QLabel* m_startedText;
    QFrame* m_startedLight;
};

}  // namespace quillon
