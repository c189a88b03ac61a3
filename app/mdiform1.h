#pragma once
// The main window: menus, toolbar, the chart windows, and the two popups the charts share.
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <map>
#include <optional>

#include "chartmodel.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace quillon {

class ChartWindow;
class ChartModel;
class FrmColors;
class FrmFormat;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // Shared operations offered to the chart windows.
    void UpdateMenuState();
    void BuildTablesMenu(int count, const QString& description);
    QString NextUntitledCaption() const;
    void UpdateTableLabel(ChartWindow& chart, int index);
    void UpdatePlayerLabel(ChartWindow& chart, int index);
    // The popups at the mouse; the choice waits in TableNum / ChangedPlayerName.
    void showTablesPopup(const QPoint& globalPos);
    void showPlayerPopup(const QPoint& globalPos);

    ChartWindow* activeChart() const;
    QList<ChartWindow*> charts() const;
    // A new chart window of a template (as New Tournament makes it), shown and active.
    ChartWindow* newChartWindow(const QString& templateName);
    // A chart window around a loaded chart, shown and active.
    ChartWindow* addChartWindow(std::unique_ptr<ChartModel> model);

    void SaveTourney(ChartWindow& chart);
    void SaveTourneyAs(ChartWindow& chart);
    void OpenTourney();
    bool OpenTourneyFile(const QString& path);

    QAction* action(const QString& name) const;  // by menu entry or toolbar key, for tests
    const QStringList& tableItems() const { return m_tableItems; }
    int tableNum() const { return m_tableNum; }
    const QString& changedPlayerName() const { return m_changedPlayerName; }

    void showNewTournament();
    void showColours();
    void showPayout();
    void printActive();
    // The font dialog is shared by all charts and keeps the last font chosen in it.
    ChartFont fontDialogPreset(const std::string& templateName);
    void rememberDialogFont(const ChartFont& font) { m_dialogFont = font; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void rebuildWindowsMenu();
    void chartActivated(QMdiSubWindow* sub);
    bool writeChart(ChartWindow& chart, const QString& path);

    QMdiArea* m_mdi = nullptr;
    QMenu* m_windowsMenu = nullptr;
    QToolBar* m_toolbar = nullptr;
    std::map<QString, QAction*> m_actions;
    QPointer<FrmFormat> m_format;
    QPointer<FrmColors> m_colors;
    std::optional<ChartFont> m_dialogFont;
    QStringList m_tableItems;  // the Tables popup items 1..count+1
    int m_tableNum = 0;
    QString m_changedPlayerName;
};

}  // namespace quillon
