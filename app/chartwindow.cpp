#include "chartwindow.h"

#include "advancement.h"
#include "chartfile.h"
#include "chartsurface.h"
#include "draw.h"
#include "frmplayers.h"
#include "templatecatalog.h"
#include "mdiform1.h"
#include "prompter.h"
#include "recount.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <chrono>
#include <random>

namespace quillon {
namespace {
const QString kTitle = QStringLiteral("Quillon");
}

ChartWindow::ChartWindow(MDIForm1& main, std::unique_ptr<ChartModel> model)
    : m_main(main), m_model(std::move(model))
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName("FormScroller1");
    m_scroll->setWidgetResizable(false);
    m_surface = new ChartSurface(*this);
    m_scroll->setWidget(m_surface);
    m_timer = new QTimer(this);
    m_timer->setObjectName("Timer1");
    m_timer->setSingleShot(true);
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &ChartWindow::scrollUpdate);
    m_timer->start();
    applyBackground();
    // The layout fits the template font; a chart read from a file may bring another one.
    const ChartFont loaded = m_model->font();
    m_model->setFont(ChartFont{});
    m_resize.FontChanged = [this] {
        m_surface->syncGeometry();
        m_timer->start();
    };
    m_resize.Init(*m_model);
    m_resize.SetForm(*m_model, 0);
    if (!(loaded == ChartFont{}))
        FontFromSavedFile(loaded);
    resize(900, 650);
}

void ChartWindow::applyBackground()
{
    QPalette pal = m_scroll->palette();
    pal.setColor(QPalette::Window, ChartSurface::colour(m_model->colours()[BackgroundColour]));
    m_scroll->setPalette(pal);
    m_scroll->setBackgroundRole(QPalette::Window);
}

void ChartWindow::coloursChanged()
{
    applyBackground();
    m_surface->update();
    emit changed();
}

void ChartWindow::FontFromSavedFile(const ChartFont& font)
{
    m_model->setFont(font);
    m_resize.SetForm(*m_model, 0);
}

void ChartWindow::ChangeFont()
{
    const std::optional<ChartFont> chosen =
        Prompter::instance().pickFont(this, m_main.fontDialogPreset(m_model->chartTemplate().name));
    if (!chosen)
        return;
    m_main.rememberDialogFont(*chosen);
    const std::string status = applyFont(*chosen);
    if (status != "OK")
        Prompter::instance().message(this, "Error", QString::fromStdString(status), Prompter::Icon::Critical);
}

std::string ChartWindow::applyFont(const ChartFont& font)
{
    // The layout fits the current font: measure it first, then rescale to the new one.
    std::string status = m_resize.GetOldFontInfo(*m_model);
    if (status != "OK")
        return status;
    m_model->setFont(font);
    status = m_resize.SetForm(*m_model, 0);
    m_surface->update();
    emit changed();
    return status;
}

ChartWindow::~ChartWindow() = default;

QString ChartWindow::BoardType() const { return QString::fromStdString(m_model->boardType()); }
int ChartWindow::PlayerCount() const { return m_model->playerCount(); }
bool ChartWindow::HasTourneyStarted() const { return m_model->started(); }

void ChartWindow::SetTourneyStarted()
{
    if (m_model->started())
        return;
    m_model->markStarted();
    m_main.UpdateMenuState();
    recount();
}

void ChartWindow::StartTourney()
{
    if (m_model->started())
        return;
    Prompter& prompter = Prompter::instance();
    int mode;
    if (m_model->isSeeded() == 1) {
        const auto answer = prompter.ask(this, kTitle, "You are about to start your seeded tournament. Continue?",
                                         Prompter::Buttons::YesNo, Prompter::Icon::Question);
        if (answer != Prompter::Answer::Yes)
            return;
        mode = 5;
    } else {
        const auto answer = prompter.ask(this, kTitle, "Would you like to randomize the players?",
                                         Prompter::Buttons::YesNoCancel, Prompter::Icon::Question);
        if (answer == Prompter::Answer::Cancel)
            return;
        mode = answer == Prompter::Answer::Yes ? 1 : 3;
    }
    // Seeded from the clock, once per draw.
    std::mt19937_64 rng(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Draw::draw(*m_model, static_cast<DrawMode>(mode), [&] { return unit(rng); });
    SetTourneyStarted();
}

void ChartWindow::MenuPlayers()
{
    {
        frmPlayers dialog(*m_model, this);
        dialog.ReceivePlayers(frmPlayers::firstRoundOf(*m_model));
        dialog.exec();
    }
    afterPlayerList();
}

void ChartWindow::afterPlayerList()
{
    modelChanged();
    const ChartTemplate* target =
        m_model->newBoardType().empty() ? nullptr : TemplateCatalog::byDisplayName(m_model->newBoardType());
    if (target) {
        // The switch: a new chart of the chosen template takes the names, the event details
        // and Track Games; everything else starts as in a new chart.
        ChartWindow* next = m_main.newChartWindow(QString::fromStdString(target->name));
        ChartModel& to = next->model();
        if (m_model->trackGames()) {
            to.setTrackGames(true);
            next->ShowGamesLabels(true);
        }
        const int n = std::min(m_model->playerCount(), to.playerCount());
        for (int i = 1; i <= n; ++i)
            to.setText(to.chartTemplate().idMain, i, m_model->text(m_model->chartTemplate().idMain, i));
        for (Detail d : {Detail::TourneyName, Detail::Director, Detail::Date, Detail::EntryFee, Detail::Players,
                         Detail::Purse})
            to.setDetail(d, m_model->detail(d));
        next->modelChanged();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(next->parentWidget()))
            sub->mdiArea()->setActiveSubWindow(sub);
        m_model->setNewBoardType({});
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        return;
    }
    if (m_model->started())
        recount();
}

void ChartWindow::SetMatches(int count)
{
    m_model->setMatches(count);
    m_surface->update();
}

void ChartWindow::SetFileName(const QString& path)
{
    m_model->setFileName(path.toStdString());
    const QString caption = captionFor(path);
    setWindowTitle(caption);
    if (parentWidget())
        parentWidget()->setWindowTitle(caption);
}

QString ChartWindow::GetFileName() const { return QString::fromStdString(m_model->fileName()); }

QString ChartWindow::captionFor(const QString& path)
{
    // Both kinds of folder separator count, so a path typed on another system still works.
    const qsizetype slash = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    QString part = path.mid(slash + 1);
    const qsizetype dot = part.lastIndexOf('.');
    if (dot >= 0)
        part.truncate(dot);
    return part;
}

void ChartWindow::UpdatePlayers(const QStringList& names)
{
    for (int i = 0; i < names.size(); ++i)
        m_model->setText(m_model->chartTemplate().idMain, i + 1, names[i].toStdString());
    modelChanged();
}

void ChartWindow::ShowGamesLabels(bool show)
{
    m_model->setAllGamesVisible(show);
    m_surface->update();
}

void ChartWindow::recount()
{
    Recount::run(*m_model);
    modelChanged();
}

void ChartWindow::modelChanged()
{
    m_surface->syncFromModel();
    m_surface->update();
    emit changed();
}

void ChartWindow::tablesChanged()
{
    m_main.BuildTablesMenu(QString::fromStdString(m_model->tables()).toInt(), QString::fromStdString(m_model->tableDesc()));
    m_surface->update();
    emit changed();
}

void ChartWindow::pressSlot(int arrayId, int index, Qt::MouseButton button, const QPoint& globalPos)
{
    if (!m_model->started())
        return;
    const PressResult result =
        Advancement::press(*m_model, arrayId, index, button == Qt::LeftButton ? Button::Left : Button::Other);
    if (result.kind == PressResult::PlayerPopup) {
        m_main.showPlayerPopup(globalPos);
        m_main.UpdatePlayerLabel(*this, result.index);
        recount();
        return;
    }
    modelChanged();
}

void ChartWindow::clickTableLabel(int index, const QPoint& globalPos)
{
    m_main.showTablesPopup(globalPos);
    m_main.UpdateTableLabel(*this, index);
}

void ChartWindow::clickGamesLabel(int index)
{
    if (!m_model->gamesVisible(index))
        return;
    const auto answer = Prompter::instance().input(this, kTitle, "Enter number of games won", QString());
    const QString text = answer.value_or(QString());
    m_model->setText(m_model->chartTemplate().idGames, index, text.isEmpty() ? "?" : text.toStdString());
    modelChanged();
}

bool ChartWindow::closePrompt()
{
    if (m_closingConfirmed)
        return true;
    if (!ChartFile::hasChanged(*m_model)) {
        m_closingConfirmed = true;
        return true;
    }
    // Some templates bring their window to the front before they ask.
    if (m_model->chartTemplate().frontBeforeClosePrompt) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->mdiArea()->setActiveSubWindow(sub);
    }
    const auto answer = Prompter::instance().ask(this, kTitle,
                                                 "Would you like to save your changes to " + windowTitle() + "?",
                                                 Prompter::Buttons::YesNoCancel, Prompter::Icon::Question);
    if (answer == Prompter::Answer::Cancel)
        return false;
    if (answer == Prompter::Answer::Yes) {
        m_main.SaveTourney(*this);
        if (ChartFile::hasChanged(*m_model))
            return false;  // not saved (cancelled or failed): keep the window
    }
    m_closingConfirmed = true;
    return true;
}

void ChartWindow::closeEvent(QCloseEvent* event)
{
    if (closePrompt())
        event->accept();
    else
        event->ignore();
    // An answer holds for this one close only.
    m_closingConfirmed = false;
}

void ChartWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_scroll->setGeometry(rect());
    m_timer->start();
}

void ChartWindow::scrollUpdate()
{
    m_surface->syncGeometry();
    // Position the view once at the template's reference edge; later resizes keep where
    // the director has scrolled to.
    if (!m_positioned) {
        m_positioned = true;
        m_scroll->horizontalScrollBar()->setValue(m_surface->scrollTargetPixels(m_scroll->viewport()->width()));
    }
}

}  // namespace quillon
