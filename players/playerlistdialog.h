// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player list: the names of a chart's first round, the seed choice and the chart type.
// It always works on the chart it was opened for and writes its results into it on closing;
// the chart window then acts on NewBoardType (switch) or, on a started chart, recounts.
#include "engine/chartmodel.h"

#include <QDialog>
#include <QStringList>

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

class PlayerListDialog : public QDialog {
    Q_OBJECT
public:
    explicit PlayerListDialog(ChartModel& chart, QWidget* parent = nullptr);

    // The chart's first-round texts, names[0] being lblMain(1). The constructor already
    // reads them from the chart; calling this again replaces them.
    void receivePlayers(const QStringList& names);
    // lblMain(1..N) of a chart, as receivePlayers takes them.
    static QStringList firstRoundOf(const ChartModel& chart);

    // The ten display names in the order of the Bracket Type list.
    static const QStringList& chartTypes();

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
    void recount();
    int capacity() const;
    int sizeOf(const QString& displayName) const;
    QListWidgetItem* selected() const;
    void warn(const QString& text);
    void inform(const QString& text);

    ChartModel& m_chart;
    const int m_n;
    const bool m_started;
    QStringList m_firstRound;  // [i] is lblMain(i + 1)
    QString m_lateEntryMessage;  // where the last late entry went, or why it could not
    QString m_initialTemplate;
    QString m_pendingTemplate;
    bool m_openingComplete = false;
    bool m_closed = false;

    QLineEdit* m_txtPlayer;
    QPushButton* m_cmdAdd;
    QPushButton* m_cmdChange;
    QPushButton* m_cmdRemove;
    QPushButton* m_cmdClose;
    QPushButton* m_cmdImport;
    QListWidget* m_list;
    QLabel* m_lblPlayerCnt;
    QCheckBox* m_seedPlayers;
    QComboBox* m_cmbChartType;
    QLabel* m_lblStarted;
    QFrame* m_startedLight;
};

}  // namespace quillon
