#pragma once
// One chart in its own child window: the model, its painted surface in a scroll area, and
// the behaviour every template shares.
#include "cautoresize.h"
#include "chartmodel.h"

#include <QString>
#include <QWidget>

#include <memory>

class QScrollArea;
class QTimer;

namespace quillon {

class ChartSurface;
class MDIForm1;

class ChartWindow : public QWidget {
    Q_OBJECT
public:
    ChartWindow(MDIForm1& main, std::unique_ptr<ChartModel> model);
    ~ChartWindow() override;

    ChartModel& model() { return *m_model; }
    const ChartModel& model() const { return *m_model; }
    ChartSurface& surface() { return *m_surface; }

    QString BoardType() const;
    int PlayerCount() const;
    bool HasTourneyStarted() const;
    void SetTourneyStarted();
    void StartTourney();
    void MenuPlayers();
    // What follows the player list: the switch to another template, or the recount.
    void afterPlayerList();
    void SetMatches(int count);
    void SetFileName(const QString& path);
    QString GetFileName() const;
    void UpdatePlayers(const QStringList& names);  // names[0] goes to lblMain(1)
    void ShowGamesLabels(bool show);
    void ChangeFont();
    // A new font for the chart, rescaling from the one it has now; "OK" or what went wrong.
    std::string applyFont(const ChartFont& font);
    // The six font lines of a file, already converted; rescales from the template font.
    void FontFromSavedFile(const ChartFont& font);
    cAutoResize& resizer() { return m_resize; }
    void coloursChanged();
    void recount();
    // A press on a player slot, as the mouse delivers it.
    void pressSlot(int arrayId, int index, Qt::MouseButton button, const QPoint& globalPos);
    void clickTableLabel(int index, const QPoint& globalPos);
    void clickGamesLabel(int index);
    // The close prompt; false keeps the window open.
    bool closePrompt();
    // Forgets an answer given for a close that did not happen.
    void cancelClose() { m_closingConfirmed = false; }
    // Texts of the editable cells changed: the surface repaints and menus follow.
    void modelChanged();
    // Table count or location description changed: the Tables popup is rebuilt.
    void tablesChanged();

    static QString captionFor(const QString& path);

signals:
    void changed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scrollUpdate();
    void applyBackground();

    MDIForm1& m_main;
    std::unique_ptr<ChartModel> m_model;
    QScrollArea* m_scroll = nullptr;
    ChartSurface* m_surface = nullptr;
    QTimer* m_timer = nullptr;  // one-shot scroll update after resizes and font changes
    cAutoResize m_resize;
    bool m_closingConfirmed = false;
    bool m_positioned = false;
};

}  // namespace quillon
